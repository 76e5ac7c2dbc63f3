/*
 * Paints bitmaps in memory, saves them as PNG files in the sandbox's data folder and loads them
 * from there by name.
 */
#include "support/Pictures.h"

#include "engine/backend/ImageFile.h"
#include "engine/render/TextureCache.h"
#include "support/Sandbox.h"

Bitmap pictures::paint(int width, int height, const Painter& painter) {
    Bitmap bitmap(width, height);
    // Pixels run row by row from the top: with a width of 4, index 6 is x 2, y 1.
    for (int i = 0; i < width * height; ++i) bitmap.pixels[i] = painter ? painter(i % width, i / width) : kWhite;
    return bitmap;
}

void pictures::write(const std::string& name, int width, int height, const Painter& painter) {
    images::savePng(paint(width, height, painter), sandbox::dataFolder() + name);
}

Texture* pictures::load(const std::string& name, int width, int height, const Painter& painter) {
    write(name, width, height, painter);
    return TextureCache::shared().addImage(name);
}
