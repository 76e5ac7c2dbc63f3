/// The content tool. The build runs it once for each step; see content/CMakeLists.txt and docs/art.md.

#include "tools/content/Steps.h"

#include <cstdio>

using namespace content;

namespace {

constexpr const char* kUsage = "usage: content_tool texts CONTENT_FOLDER ROOT\n"
                               "       content_tool art MANIFEST ROOT [STAMP]\n"
                               "       content_tool sound MANIFEST ROOT\n"
                               "       content_tool names CONTENT_FOLDER\n";

/// Tells the build which further files the step read, so that only pictures with words are redrawn for a new string.
void writeDependencies(const std::string& stamp, const std::vector<Path>& inputs, Problems& problems) {
    const auto escaped = [](const std::string& path) {
        std::string text;
        for (const char c : path) text += c == ' ' ? std::string("\\ ") : std::string(1, c);
        return text;
    };
    std::string rule = escaped(stamp) + ":";
    for (const Path& input : inputs) rule += " " + escaped(input.string());
    writeFile(stamp + ".d", rule + "\n", problems);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const std::string step = words.empty() ? "" : words[0];
    Problems problems;
    if (step == "texts" && words.size() == 3) {
        buildTexts(words[1], words[2], problems);
    } else if (step == "art" && (words.size() == 3 || words.size() == 4)) {
        std::vector<Path> inputs = buildArt(words[1], words[2], problems);
        inputs.emplace_back(words[1]);
        if (words.size() == 4) writeDependencies(words[3], inputs, problems);
    } else if (step == "sound" && words.size() == 3) {
        buildSound(words[1], words[2], problems);
    } else if (step == "names" && words.size() == 2) {
        checkNames(words[1], problems);
    } else {
        std::fputs(kUsage, stderr);
        return 2;
    }
    for (const std::string& line : problems.lines()) std::fprintf(stderr, "%s\n", line.c_str());
    return problems.empty() ? 0 : 1;
}
