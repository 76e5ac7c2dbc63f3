#pragma once

#include <string>
#include <vector>

/// One file of the update server's resource list.
class CheckFileData {
public:
    /// The local list in its order, without the names that no download may have. Empty if it cannot be read.
    static std::vector<CheckFileData> readList();

    /// The number by which the server knows the file.
    int getIndex() const { return m_index; }
    const std::string& getFilePathName() const { return m_filePathName; }
    /// Only for showing progress; 0 when the list does not say.
    int getLength() const { return m_length; }
    const std::string& getMd5() const { return m_md5; }

    /// Whether the file that the game would read is the listed one. A difference is logged.
    bool isCurrent() const;

private:
    int m_index = 0;
    std::string m_filePathName;
    int m_length = 0;
    std::string m_md5;
};
