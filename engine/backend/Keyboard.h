/// Turns the keyboard, the input method and the clipboard into text entry and the back key.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>

union SDL_Event;
struct SDL_KeyboardEvent;
class Window;

class Keyboard {
public:
    Keyboard();

    void handle(const SDL_Event& event);
    /// Switches the platform's text input on and off with the entry, and shows the input method where it is.
    void followEntry(const Window& window);

private:
    void press(const SDL_KeyboardEvent& key);
    void edit(const SDL_KeyboardEvent& key);
    void setComposition(const char* text, std::uint32_t time);
    bool belongsToComposition(const SDL_KeyboardEvent& key) const;

    std::optional<Rect> m_area; ///< of the open entry
    std::optional<std::uint32_t> m_compositionEnd;
};
