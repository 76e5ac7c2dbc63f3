/*
 * Converts the state to JSON and back by walking the members that SAVED_FIELDS lists, so a new
 * struct needs no code here. toJson() and fromJson() recurse through the same kinds of types in
 * step, and a change to one needs its match in the other. openStateFile() loads the world and sets
 * the path that saveState() writes to, while getField() and setField() use the same conversion to
 * reach a single value of a player.
 */
#include "standin/state/StateFile.h"

#include "standin/core/Text.h"
#include "standin/state/State.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace standin {
namespace {

using Json = nlohmann::json;

// Stays empty until a file has been opened successfully. Until then saveState() writes nothing and
// reports success, so a file that could not be read is not overwritten.
std::string s_path;

template <class T>
concept Record = requires(T value) {
    value.fields([](const char*, auto&...) {});
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
// Compares the whole type because std::string has a value_type too and must not be taken for a
// list.
template <class T>
concept Vector = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

std::vector<std::string> fieldNames(std::string list) {
    std::erase(list, ' ');
    return split(list, ',');
}

void forEachField(Record auto& record, auto visit) {
    record.fields([&](const char* list, auto&... members) {
        // Each record type gets its own lambda and thus its own list, split once. The fold below
        // runs from left to right, which pairs each name with its member.
        static const std::vector<std::string> kNames = fieldNames(list);
        std::size_t index = 0;
        (visit(kNames[index++], members), ...);
    });
}

std::string keyText(const std::string& key) {
    return key;
}
std::string keyText(std::int64_t key) {
    return std::to_string(key);
}

template <class T>
Json toJson(T& value) {
    Json json;
    if constexpr (Record<T>) {
        forEachField(value, [&](const std::string& name, auto& member) { json[name] = toJson(member); });
    } else if constexpr (Map<T>) {
        // Without this an empty map would be saved as null, which fromJson() refuses. The same
        // goes for an empty vector.
        json = Json::object();
        for (auto& [key, entry] : value) json[keyText(key)] = toJson(entry);
    } else if constexpr (Vector<T>) {
        json = Json::array();
        for (auto& entry : value) json.push_back(toJson(entry));
    } else if constexpr (Optional<T>) {
        if (value) json = toJson(*value);
    } else if constexpr (std::is_enum_v<T>) {
        // Saved as a number, so renumbering the enumerators changes what existing files mean.
        json = static_cast<int>(value);
    } else {
        json = value;
    }
    return json;
}

/// Throws where the JSON is of another type than `value`.
template <class T>
void fromJson(const Json& json, T& value) {
    if constexpr (Record<T>) {
        const auto& object = json.get_ref<const Json::object_t&>();
        forEachField(value, [&](const std::string& name, auto& member) {
            // Names in the file that the struct does not have are passed over, and are gone after
            // the next save.
            if (const auto found = object.find(name); found != object.end()) fromJson(found->second, member);
        });
    } else if constexpr (Map<T>) {
        // The target may already hold entries, as the copy in setField() does, and those absent
        // from the JSON must not survive.
        value.clear();
        for (const auto& [key, entry] : json.get_ref<const Json::object_t&>()) {
            if constexpr (std::is_integral_v<typename T::key_type>)
                fromJson(entry, value[static_cast<typename T::key_type>(std::stoll(key))]);
            else
                fromJson(entry, value[key]);
        }
    } else if constexpr (Vector<T>) {
        value.clear();
        for (const Json& entry : json.get_ref<const Json::array_t&>()) fromJson(entry, value.emplace_back());
    } else if constexpr (Optional<T>) {
        value.reset();
        if (!json.is_null()) fromJson(json, value.emplace());
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.get<int>());
    } else {
        value = json.get<T>();
    }
}

/// Texts come from clients, which need not send valid UTF-8.
std::string print(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool replaceFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    // A short write counts as a failure. The data is flushed before the rename, so that a crash
    // leaves either the old file or the complete new one under the real name.
    const bool written = ::write(file, text.data(), text.size()) == std::ssize(text) && ::fdatasync(file) == 0;
    return ::close(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace

bool openStateFile(const std::string& path) {
    try {
        const std::filesystem::path file = std::filesystem::absolute(path);
        create_directories(file.parent_path());
        // A file that does not exist leaves the state at its defaults and is no error. One that
        // cannot be read becomes an empty text, which the parser rejects with an exception.
        if (exists(file)) fromJson(Json::parse(readFile(path).value_or("")), state());
    } catch (const std::exception& error) {
        logLine("cannot use the state file " + path + " (move it away to start a new world): " + error.what());
        return false;
    }
    s_path = path;
    return true;
}

bool saveState() {
    if (s_path.empty() || replaceFile(s_path, print(toJson(state())))) return true;
    logLine("cannot write " + s_path + ": " + std::strerror(errno));
    return false;
}

std::optional<std::string> getField(Player& player, const std::string& path) {
    try {
        // A path such as hero/level becomes the pointer /hero/level. Strings come back as JSON, in
        // quotes.
        return print(toJson(player).at(Json::json_pointer('/' + path)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool setField(Player& player, const std::string& path, const std::string& value) {
    try {
        const Json::json_pointer pointer('/' + path);
        const Json parsed = Json::parse(value, nullptr, false);
        Json json = toJson(player);
        // Text that is not JSON is taken as a plain string: 5 sets a number, abc a string, and a
        // string of digits needs its own quotes.
        json[pointer] = parsed.is_discarded() ? Json(value) : parsed;
        // Starting from a copy keeps the members that are not saved, and leaves the player
        // untouched if the conversion throws.
        Player changed = player;
        fromJson(json, changed);
        // The id is also the player's key in the state, so it may not change. A misspelt path such
        // as hero/levl is lost in fromJson(), and its absence afterwards gives it away.
        if (changed.id != player.id || !toJson(changed).contains(pointer)) return false;
        player = changed;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace standin
