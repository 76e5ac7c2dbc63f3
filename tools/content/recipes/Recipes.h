#pragma once
/// The recipes that a manifest can name. Each file of this folder holds one family; docs/art.md lists their arguments.

#include "tools/content/Canvas.h"

#include <cstdint>

namespace content {

/// Draws into `box`, whose top left corner is the origin.
using Recipe = void (*)(Canvas& canvas, Box box, Arguments& arguments);
using RecipeBook = std::map<std::string, Recipe>;

RecipeBook surfaceRecipes();
RecipeBook figureRecipes();
RecipeBook letteringRecipes();
RecipeBook masonryRecipes();
RecipeBook landRecipes();

/// Makes the largest square in the middle of the box 100 units wide, with the origin at its top left.
inline void useFigureUnits(Canvas& canvas, Box box) {
    const double side = box.width < box.height ? box.width : box.height;
    canvas.translate(box.centre()).scale(side / 100, side / 100).translate({-50, -50});
}

/// Random numbers that are the same on every machine, so that a manifest always gives the same files.
class Dice {
public:
    explicit Dice(double seed) : m_state(uint64_t(int64_t(seed * 1000)) * 0x9e3779b97f4a7c15 + 1) {}

    double roll(double low = 0, double high = 1) {
        m_state = m_state * 6364136223846793005 + 1442695040888963407;
        return low + (high - low) * double(m_state >> 40) / double(1 << 24);
    }
    Vec pointIn(Box box) { return {roll(box.x, box.right()), roll(box.y, box.bottom())}; }
    /// The colour, up to `amount` lighter or darker.
    Rgba vary(Rgba colour, double amount) {
        const double change = roll(-amount, amount);
        return change > 0 ? colour.lighter(change) : colour.darker(-change);
    }

private:
    uint64_t m_state;
};

} // namespace content
