#include "tools/content/Manifest.h"
#include "tools/content/Steps.h"
#include "tools/content/StringRows.h"

#include <set>

namespace content {
namespace {

struct TextFile {
    Path source;
    Path name; ///< under the resource root or a language folder
};

std::vector<TextFile> listTextFiles(const Path& contentFolder) {
    std::vector<TextFile> files;
    const Path definitions = contentFolder / "definitions";
    for (const Path& file : listFiles(definitions)) files.push_back({file, file.lexically_relative(definitions)});
    for (const Path& file : listFiles(contentFolder / "help", ".hlp")) files.push_back({file, file.filename()});
    return files;
}

/// Writes the file to the root or to each language folder, and removes what an earlier build left in the other place.
void copyTextFile(const TextFile& file, const StringRows& rows, const Path& root, Problems& problems) {
    const std::string text = readFile(file.source, problems);
    std::error_code absent;
    if (namesString(text)) {
        std::filesystem::remove(root / file.name, absent);
        for (size_t i = 0; i < kLanguages.size(); ++i) {
            const std::string filled = rows.fill(text, i, StringRows::Escape::Xml, file.source.string());
            writeFile(root / kLanguages[i] / file.name, filled, problems);
        }
    } else {
        for (const char* language : kLanguages) std::filesystem::remove(root / language / file.name, absent);
        writeFile(root / file.name, text, problems);
    }
}

} // namespace

void buildTexts(const Path& contentFolder, const Path& root, Problems& problems) {
    const StringRows rows(contentFolder / "strings", problems);
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        writeFile(root / kLanguages[i] / "stringsRes.xml", rows.toXml(i), problems);
    }
    for (const TextFile& file : listTextFiles(contentFolder)) copyTextFile(file, rows, root, problems);
}

void checkNames(const Path& contentFolder, Problems& problems) {
    std::map<std::string, std::string> owners;
    const auto claim = [&](const std::string& name, const std::string& where) {
        const auto [owner, isNew] = owners.emplace(name, where);
        if (!isNew) problems.add(where, '"' + name + "\" is already defined at " + owner->second);
    };
    const auto claimEntries = [&](const Path& manifest) {
        std::set<std::string> sheets;
        for (const Entry& entry : readManifest(manifest, problems)) {
            // Frames are looked up apart from files, so a picture may be both.
            claim(entry.sheet.empty() ? entry.name : "frame " + entry.name, entry.where);
            if (entry.sheet.empty() || !sheets.insert(entry.sheet).second) continue;
            claim(entry.sheet, entry.where);
            claim(sheetTextureName(entry.sheet), entry.where);
        }
    };
    for (const TextFile& file : listTextFiles(contentFolder)) claim(file.name.string(), file.source.string());
    for (const Path& manifest : listFiles(contentFolder / "art", ".art")) claimEntries(manifest);
    for (const Path& manifest : listFiles(contentFolder / "sound", ".sound")) claimEntries(manifest);
}

} // namespace content
