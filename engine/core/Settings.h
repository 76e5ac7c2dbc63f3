#pragma once

#include <map>
#include <string>

/// A small key-value store in one file. Changes reach the file at `flush`.
class Settings {
public:
    /// The shared store's name in the writable directory.
    static constexpr const char* kFileName = "settings.txt";

    /// The store in the writable directory, read on first use.
    static Settings& shared();

    /// A missing or damaged file gives an empty store.
    explicit Settings(std::string path);

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);

    /// Replaces the file whole; a failure is logged and leaves the old one.
    bool flush() const;

private:
    std::string m_path;
    std::map<std::string, std::string> m_values;
};
