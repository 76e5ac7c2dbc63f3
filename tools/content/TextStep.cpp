/*
 * Expands the repeat comments in definition and help files, fills in strings where a text names
 * them, and writes each file either once under the root or once in each language folder.
 * buildTexts loads the string rows first, because the language tables and the filled copies both
 * come from them. checkNames writes nothing: it goes through the same list of text files, then the
 * art and sound manifests, and reports a name that is claimed twice. Both add what goes wrong to
 * the caller's Problems and carry on.
 */
#include "tools/content/Manifest.h"
#include "tools/content/Steps.h"
#include "tools/content/StringRows.h"

#include <regex>
#include <set>

namespace content {
namespace {

struct TextFile {
    Path source;
    Path name; ///< under the resource root or a language folder
};

// Definitions keep their subfolders in the target name, while help files are placed by their bare
// file name.
std::vector<TextFile> listTextFiles(const Path& contentFolder) {
    std::vector<TextFile> files;
    const Path definitions = contentFolder / "definitions";
    for (const Path& file : listFiles(definitions)) files.push_back({file, file.lexically_relative(definitions)});
    for (const Path& file : listFiles(contentFolder / "help", ".hlp")) files.push_back({file, file.filename()});
    return files;
}

/// Raises the element's attributes by steps that are written as "id+1 time+500".
std::string advanced(std::string element, const std::string& steps) {
    // Fifteen digits at most, so std::stoll cannot overflow.
    static const std::regex kStep(R"((\w+)\+(\d{1,15}))");
    for (std::sregex_iterator step(steps.begin(), steps.end(), kStep), end; step != end; ++step) {
        // The leading blank keeps "id" from matching inside grid="4". Only the first such
        // attribute in the element is raised.
        const std::string opening = ' ' + step->str(1) + "=\"";
        const size_t place = element.find(opening);
        if (place == std::string::npos) continue;
        const size_t value = place + opening.size();
        // atoll stops at the closing quote: id="7" with id+1 becomes id="8". A value that is no
        // number counts as 0.
        const long long raised = std::atoll(element.c_str() + value) + std::stoll(step->str(2));
        element.replace(value, element.find('"', value) - value, std::to_string(raised));
    }
    return element;
}

/// Writes out each element that follows a comment like `<!-- repeat 3: id+1 -->`.
std::string expandRepeats(std::string text) {
    // The third group includes the blanks before the element, so copies keep its line breaks. It
    // ends at the first closing tag of that name, so an element must not contain another of its
    // own kind.
    static const std::regex kRepeat(R"(<!-- repeat (\d{1,4}):([^>]*)-->(\s*<(\w+)[^]*?</\4>))");
    // Searching from the start again also expands repeats that were copied inside an outer
    // element.
    for (size_t start; (start = text.find("<!-- repeat ")) != std::string::npos;) {
        std::smatch match;
        if (!std::regex_search(text.cbegin() + start, text.cend(), match, kRepeat)) break;
        std::string copies;
        std::string element = match[3];
        // The first copy is unchanged: "repeat 3: id+1" on id="7" gives 7, 8 and 9. A count of 0
        // drops the element.
        for (int left = std::stoi(match[1]); left > 0; --left, element = advanced(element, match[2])) copies += element;
        text.replace(start + match.position(), match.length(), copies);
    }
    return text;
}

/// Writes the file to the root or to each language folder, and removes what an earlier build left in the other place.
void copyTextFile(const TextFile& file, const StringRows& rows, const Path& root, Problems& problems) {
    const std::string text = expandRepeats(readFile(file.source, problems));
    // Takes the errors of the removals, so a file that was not there is no problem.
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
    // emplace keeps the first owner, so a third claim is also reported against the first.
    const auto claim = [&](const std::string& name, const std::string& where) {
        const auto [owner, isNew] = owners.emplace(name, where);
        if (!isNew) problems.add(where, '"' + name + "\" is already defined at " + owner->second);
    };
    const auto claimEntries = [&](const Path& manifest) {
        std::set<std::string> sheets;
        for (const Entry& entry : readManifest(manifest, problems)) {
            // Frames are looked up apart from files, so a picture may be both.
            claim(entry.sheet.empty() ? entry.name : "frame " + entry.name, entry.where);
            // Only the first entry of a sheet claims the sheet's own names. The set is new for
            // each manifest, so a sheet used in two manifests is reported.
            if (entry.sheet.empty() || !sheets.insert(entry.sheet).second) continue;
            claim(entry.sheet, entry.where);
            claim(sheetTextureName(entry.sheet), entry.where);
        }
    };
    // Claims the target name, so definitions/a.hlp and help/a.hlp clash.
    for (const TextFile& file : listTextFiles(contentFolder)) claim(file.name.string(), file.source.string());
    for (const Path& manifest : listFiles(contentFolder / "art", ".art")) claimEntries(manifest);
    for (const Path& manifest : listFiles(contentFolder / "sound", ".sound")) claimEntries(manifest);
}

} // namespace content
