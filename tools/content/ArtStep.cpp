/*
 * Builds the art that a manifest describes: particle files, single pictures, one picture per
 * language, and sheets of frames with a list of their places. Most kinds are written as soon as
 * their entry is met. Frames are painted but held back by sheet name until the manifest is done,
 * because packing needs the sizes of all frames of a sheet.
 */
#include "tools/content/Painter.h"
#include "tools/content/Steps.h"
#include "tools/content/StringRows.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr int kFrameGap = 2; // keeps a scaled frame from showing its neighbour's edge

// The properties go in as they are, so callers must have escaped them.
std::string propertyList(const std::string& properties) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + properties
           + "</dict></plist>\n";
}

std::string property(const std::string& key, const std::string& type, const std::string& value) {
    return "<key>" + escapeXml(key) + "</key><" + type + ">" + escapeXml(value) + "</" + type + ">";
}

std::string integer(const std::string& key, double value) {
    return property(key, "integer", std::to_string(std::lround(value)));
}

struct Frame {
    std::string name;
    Canvas picture;
    // Set by pack; until then it is 0, 0.
    Vec corner;
};

/// Lays the frames out in rows, tallest first, and returns the size that they take, which is roughly square.
Vec pack(std::vector<Frame>& frames) {
    // Tallest first lets the first frame of a row set the row's height. The stable sort keeps
    // frames of equal height in manifest order, so the same manifest gives the same layout.
    std::ranges::stable_sort(frames, std::greater(), [](const Frame& frame) { return frame.picture.height(); });
    double area = 0;
    for (const Frame& frame : frames) area += frame.picture.width() * frame.picture.height();
    Vec next{kFrameGap, kFrameGap}, size;
    for (Frame& frame : frames) {
        // The test looks at where a frame starts, so a row may run past the root. Three frames of
        // 10 by 10 have the root 17.3: they land at 2,2 and 14,2, then at 2,14, and the size is 26
        // by 26.
        if (next.x > std::sqrt(area)) next = {kFrameGap, size.y};
        frame.corner = next;
        next.x += frame.picture.width() + kFrameGap;
        size = {std::max(size.x, next.x), std::max(size.y, next.y + frame.picture.height() + kFrameGap)};
    }
    return size;
}

void writeSheet(const std::string& name, std::vector<Frame>& frames, const Path& root, Problems& problems) {
    // Must come first: it sets the corners used below and reorders the frames.
    const Vec size = pack(frames);
    Canvas texture(int(size.x), int(size.y));
    std::string list = property("image", "string", sheetTextureName(name)) + "\n<key>frames</key><dict>\n";
    for (const Frame& frame : frames) {
        texture.draw(frame.picture, frame.corner);
        list += "<key>" + escapeXml(frame.name) + "</key><dict>" + integer("x", frame.corner.x)
                + integer("y", frame.corner.y) + integer("width", frame.picture.width())
                + integer("height", frame.picture.height()) + "</dict>\n";
    }
    writeFile(root / sheetTextureName(name), texture.toPng(), problems);
    writeFile(root / name, propertyList(list + "</dict>\n"), problems);
}

/// A particle file has a count in place of a size.
std::string describeBurst(const Entry& entry, Problems& problems) {
    Arguments arguments(entry.layers[0], entry, problems);
    std::string list = property("image", "string", arguments.text()) + property("count", "integer", entry.size) + "\n";
    for (const char* key :
         {"life", "lifeSpread", "angle", "angleSpread", "speed", "speedSpread", "gravity", "startSize", "endSize"}) {
        list += property(key, "real", std::to_string(arguments.number(key, 0))) + "\n";
    }
    for (const char* key : {"startColor", "endColor"}) {
        const Rgba c = arguments.colour(key, palette::kWhite);
        // Eight hex digits and the closing zero. Orange with the channels 1, 0.5, 0, 1 becomes
        // FF8000FF.
        char hex[9];
        const auto byte = [](double channel) { return static_cast<unsigned char>(std::lround(channel * 255)); };
        std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        list += property(key, "string", hex) + "\n";
    }
    if (arguments.flag("additive")) list += "<key>additive</key><true/>\n";
    // Comes after the last read, or options still to be read would be reported as unknown.
    arguments.rejectUnread();
    return propertyList(list);
}

void translate(std::vector<Layer>& layers, const StringRows& rows, size_t language, const std::string& where) {
    for (Layer& layer : layers) {
        for (std::string& value : layer.values) value = rows.fill(value, language, StringRows::Escape::None, where);
        // A defined recipe has its values in its parts, where they were filled in when the
        // manifest was read.
        translate(layer.parts, rows, language, where);
    }
}

void writeTranslations(const Entry& entry, const StringRows& rows, const Path& root, Problems& problems) {
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        // Each language starts from a fresh copy, because translate overwrites the placeholders
        // that the next language still needs.
        Entry translated = entry;
        translate(translated.layers, rows, i, entry.where);
        writeFile(root / kLanguages[i] / entry.name, paint(translated, problems).toPng(), problems);
    }
}

} // namespace

// Returns the string files if a translated entry made them an input of the build, and otherwise an
// empty list.
std::vector<Path> buildArt(const Path& manifest, const Path& root, Problems& problems) {
    const Path stringsFolder = manifest.parent_path() / "../strings";
    std::optional<StringRows> rows;
    std::map<std::string, std::vector<Frame>> sheets;
    for (const Entry& entry : readManifest(manifest, problems)) {
        if (entry.name.ends_with(".plist") && entry.layers[0].recipe == "burst") {
            writeFile(root / entry.name, describeBurst(entry, problems), problems);
        } else if (!entry.name.ends_with(".png")) {
            problems.add(entry.where, "a picture's name ends in .png");
        } else if (!entry.sheet.empty()) {
            // The frame is still painted and packed, with its text untranslated, so that later
            // problems are found in the same run.
            if (entry.translated) problems.add(entry.where, "a frame of a sheet cannot be translated");
            sheets[entry.sheet].push_back({entry.name, paint(entry, problems), {}});
        } else if (entry.translated) {
            // The strings are loaded at the first translated entry and shared by the later ones.
            if (!rows) rows.emplace(stringsFolder, problems);
            writeTranslations(entry, *rows, root, problems);
        } else {
            writeFile(root / entry.name, paint(entry, problems).toPng(), problems);
        }
    }
    for (auto& [name, frames] : sheets) writeSheet(name, frames, root, problems);
    return rows ? listFiles(stringsFolder.lexically_normal(), ".txt") : std::vector<Path>();
}

} // namespace content
