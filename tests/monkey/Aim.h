#pragma once

#include "engine/core/Geometry.h"
#include "monkey/Dice.h"

#include <map>
#include <optional>
#include <string>

/// Finds what takes touches just now, and prefers what it has chosen least often, which leads deep into the screens.
class Aim {
public:
    struct Spot {
        Point point;
        /// The screen, the control's caption or picture, and roughly its place.
        std::string name;
    };
    enum class Kind { Anything, Draggable };

    explicit Aim(Dice& dice) : m_dice(dice) {}

    /// None while nothing of that kind can be reached.
    std::optional<Spot> choose(Kind kind = Kind::Anything);

private:
    Dice& m_dice;
    std::map<std::string, int> m_timesChosen;
};

/// The class of the topmost popup, or else of the scene.
std::string nameOfScreen();
