/*
 * Turns a manifest into entries that are ready to paint. Continued lines are joined, ranges are
 * expanded into one line per name, and each line is split into words and parsed into layers. A
 * layer that names a definition gets that definition's layers as parts, recursively. This happens
 * as the line is read, so a definition must stand before the first entry that uses it, though
 * definitions may name later ones.
 */
#include "tools/content/Manifest.h"

#include "tools/content/StringRows.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>

namespace content {
namespace {

constexpr int kDeepestDefinition = 12;
// {0..999} still counts as numbers; a longer range is taken as a single choice.
constexpr int kLongestRange = 1000;

using Words = std::vector<std::string>;

/// Splits at blanks outside double quotes. The quotes stay, so that a quoted "+" or "=" is not taken for syntax.
Words splitWords(std::string_view text) {
    // The word being built is always the last one. Runs of blanks add no further words, but "" in
    // quotes is kept as an empty value.
    Words words(1);
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted || (c != ' ' && c != '\t')) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

std::string unquote(std::string word) {
    std::erase(word, '"');
    return word;
}

/// A `{0..7}` or `{a|b|c}` in a line.
struct Range {
    // Start and length include the braces, so replacing them removes the whole range.
    size_t start;
    size_t length;
    Words choices;
};

std::optional<Range> findRange(const std::string& text) {
    // A double brace is skipped and left in the text: in "{{name}} {a|b}" the range is {a|b}.
    size_t open = text.find('{');
    while (open != std::string::npos && text[open + 1] == '{') open = text.find('{', open + 2);
    const size_t close = text.find('}', open);
    if (close == std::string::npos) return std::nullopt;

    const std::string inside = text.substr(open + 1, close - open - 1);
    Range range{open, close - open + 1, {}};
    int first = 0, last = 0;
    // Six characters a number keep the difference within an int. A falling range such as 7..0 is
    // read as a choice.
    if (std::sscanf(inside.c_str(), "%6d..%6d", &first, &last) == 2 && first <= last && last - first < kLongestRange) {
        for (int number = first; number <= last; ++number) range.choices.push_back(std::to_string(number));
    } else {
        for (const std::string& choice : split(inside, '|')) range.choices.push_back(trim(choice));
    }
    return range;
}

/// Joins each line that starts with "+" to the one before it.
std::vector<Line> readStatements(const Path& file, Problems& problems) {
    std::vector<Line> statements;
    for (Line& line : readLines(file, problems)) {
        // The joined text keeps its "+", which starts a new layer if it stands as a word of its
        // own. The statement keeps the place of its first line.
        if (line.text[0] == '+' && !statements.empty()) {
            statements.back().text += ' ' + line.text;
        } else {
            statements.push_back(std::move(line));
        }
    }
    return statements;
}

// Holds what outlasts a line: the definitions, the open sheet and the place that complaints name.
// One reader must therefore go through the shared files and the manifest.
class Reader {
public:
    explicit Reader(Problems& problems) : m_problems(problems) {}

    void read(const Path& file) {
        for (const Line& line : readStatements(file, m_problems)) {
            m_where = line.where;
            const Words words = splitWords(line.text);
            if (words[0] == "define") {
                define(words);
            } else if (words[0] == "sheet" && words.size() == 2) {
                m_sheet = words[1];
            } else if (words == Words{"end"}) {
                m_sheet.clear();
            } else {
                // The text is passed on unsplit, since a range such as {a | b} may contain blanks.
                expand(line.text);
            }
        }
        if (!m_sheet.empty()) complain("the sheet " + m_sheet + " has no \"end\"");
    }

    std::vector<Entry> takeEntries() { return std::move(m_entries); }

private:
    void complain(const std::string& message) { m_problems.add(m_where, message); }

    void define(const Words& words) {
        if (words.size() < 4 || words[2] != "=") return complain("a definition is: define name = recipe ...");
        // On a duplicate name the first definition stays.
        if (!m_definitions.emplace(words[1], Words(words.begin() + 3, words.end())).second) {
            complain("the recipe " + words[1] + " is already defined");
        }
    }

    /// All ranges of a line advance together, so they must be equally long.
    void expand(const std::string& text) {
        const auto first = findRange(text);
        const size_t count = first ? first->choices.size() : 1;
        for (size_t i = 0; i < count; ++i) {
            std::string line = text;
            // "f{1..3}.png {a|b|c}" gives f1.png with a, f2.png with b and f3.png with c, at
            // progress 0, 0.5 and 1.
            while (const auto range = findRange(line)) {
                // A difference in length already shows in the first round, before an entry is
                // added.
                if (range->choices.size() != count) return complain("the ranges of this line differ in length");
                line.replace(range->start, range->length, range->choices[i]);
            }
            addEntry(line, count > 1 ? double(i) / double(count - 1) : 0);
        }
    }

    void addEntry(const std::string& line, double progress) {
        const Words words = splitWords(line);
        if (words.size() < 3) return complain("a line is: name size recipe arguments");
        if (words[0].find('/') != std::string::npos) return complain("a name has no folder");
        m_entries.push_back({words[0], words[1], parseLayers(std::span(words).subspan(2), 0), m_sheet, progress,
                             namesString(line), m_where});
    }

    std::vector<Layer> parseLayers(std::span<const std::string> words, int depth) {
        // There is one layer from the start, so callers may use layers[0].
        std::vector<Layer> layers(1);
        for (const std::string& word : words) {
            const size_t equals = word.find('=');
            if (word == "+") {
                layers.emplace_back();
            } else if (layers.back().recipe.empty()) {
                // The first word of a layer is its recipe.
                layers.back().recipe = word;
            } else if (equals < word.find('"')) {
                // An equals sign makes an option only if it comes before the first quote: fill=red
                // is an option, "a=b" in quotes is a value.
                layers.back().options[word.substr(0, equals)] = unquote(word.substr(equals + 1));
            } else {
                layers.back().values.push_back(unquote(word));
            }
        }
        for (Layer& layer : layers) resolveDefinition(layer, depth);
        return layers;
    }

    void resolveDefinition(Layer& layer, int depth) {
        const auto definition = m_definitions.find(layer.recipe);
        // A name without a definition is left for the painter to look up.
        if (definition == m_definitions.end()) return;
        // A definition that names itself would otherwise recurse without end.
        if (depth == kDeepestDefinition) return complain("the recipe " + layer.recipe + " contains itself");
        // Works on a copy, as the definition must keep its $1 for the next use. The layer's values
        // are cleared only after they have been put in.
        Words words = definition->second;
        for (std::string& word : words) substitute(word, layer);
        layer.parts = parseLayers(words, depth + 1);
        layer.values.clear();
    }

    /// Replaces $1 to $9 by the values that the layer gives.
    void substitute(std::string& word, const Layer& layer) {
        for (size_t at = word.find('$'); at != std::string::npos; at = word.find('$', at + 1)) {
            // $1 is index 0. For $0, or a $ at the end of the word, the subtraction wraps to a
            // huge number and fails the same test.
            const size_t index = size_t(word[at + 1] - '1');
            if (index >= layer.values.size()) return complain(layer.recipe + " lacks a value for " + word);
            word.replace(at, 2, layer.values[index]);
        }
    }

    Problems& m_problems;
    std::map<std::string, Words> m_definitions;
    std::vector<Entry> m_entries;
    std::string m_sheet;
    std::string m_where;
};

} // namespace

std::vector<Entry> readManifest(const Path& file, Problems& problems) {
    Reader reader(problems);
    // The shared recipes go first, so that the manifest's lines find them.
    for (const Path& shared : listFiles(file.parent_path(), ".recipes")) reader.read(shared);
    reader.read(file);
    return reader.takeEntries();
}

std::string sheetTextureName(const std::string& sheet) {
    // "icons.plist" has its texture in "icons.png".
    return Path(sheet).replace_extension(".png").string();
}

} // namespace content
