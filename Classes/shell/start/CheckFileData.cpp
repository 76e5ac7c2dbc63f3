/*
 * Reads a local XML list of files and compares a listed file with its MD5 digest. Entries keep the
 * order of the list.
 */
#include "shell/start/CheckFileData.h"

#include "data/XmlElement.h"
#include "data/settings/OwnFiles.h"
#include "engine/core/Log.h"
#include "protocol/update/ProtocolQueryResListFile.h"
#include "yk/util/Utils.h"

std::vector<CheckFileData> CheckFileData::readList() {
    std::vector<CheckFileData> list;
    int accepted = 0;
    const auto readFile = [&](const XmlElement& xml) {
        CheckFileData file;
        // An entry without a name or a digest is skipped and uses up no number.
        if (!xml.require("file_path_name", file.m_filePathName) || !xml.require("md5", file.m_md5)) return true;
        xml.optional("length", file.m_length);
        file.m_length = std::max(0, file.m_length);
        // If the second of three complete entries is refused, the other two keep the numbers 0 and
        // 2.
        file.m_index = accepted++; // the server counts a refused name too
        if (own_files::admitsDownload(file.m_filePathName)) list.push_back(std::move(file));
        return true;
    };
    const auto readRoot = [&](const XmlElement& root) {
        return root.name() == "res_files" && root.forEachChild("res_file", readFile);
    };

    const auto text = Utils::getFileData(ProtocolQueryResListFile::kFileName);
    // A list that cannot be read gives an empty result without a call to failedToInit.
    if (text && !XmlElement::parse(*text, readRoot)) failedToInit(ProtocolQueryResListFile::kFileName);
    return list;
}

bool CheckFileData::isCurrent() const {
    const auto digest = Utils::md5File(m_filePathName);
    // A missing digest equals no listed one, so such a file is not current and is logged as "0".
    if (digest == m_md5) return true;
    logLine("Checking file %s[%s-%s]", m_filePathName.c_str(), digest.value_or("0").c_str(), m_md5.c_str());
    return false;
}
