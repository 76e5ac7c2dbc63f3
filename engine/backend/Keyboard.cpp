/*
 * Sends key presses to the open text entry, or turns Escape into the back key when none is open.
 * Typed text comes by separate SDL text events, and an unfinished composition is mirrored in the
 * entry until it is committed or dropped. Keys that belong to a composition are kept from editing
 * the entry. The platform's text input follows the entry only when followEntry is called, which
 * compares the entry's area with the one it saw last.
 */
#include "engine/backend/Keyboard.h"

#include "engine/backend/Window.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TextInput.h"

#include <SDL.h>

namespace {

/// Input methods differ in whether the key that ends a composition arrives before or just after its end.
constexpr std::uint32_t kCompositionEchoMillis = 30;

std::optional<TextInput::Key> editingKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_BACKSPACE: return TextInput::Key::Backspace;
    case SDLK_DELETE: return TextInput::Key::Delete;
    case SDLK_LEFT: return TextInput::Key::Left;
    case SDLK_RIGHT: return TextInput::Key::Right;
    case SDLK_HOME: return TextInput::Key::Home;
    case SDLK_END: return TextInput::Key::End;
    default: return std::nullopt;
    }
}

void useClipboard(SDL_Keycode code) {
    TextInput& entry = TextInput::shared();
    if (code == SDLK_c && !entry.isSecret()) SDL_SetClipboardText(entry.getText().c_str());
    if (code != SDLK_v) return;
    char* text = SDL_GetClipboardText();
    entry.insert(text);
    SDL_free(text);
}

} // namespace

Keyboard::Keyboard() {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1"); // a long composition in one piece
    SDL_StopTextInput();
}

void Keyboard::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: press(event.key); break;
    case SDL_TEXTEDITING: setComposition(event.edit.text, event.edit.timestamp); break;
    case SDL_TEXTEDITING_EXT:
        setComposition(event.editExt.text, event.editExt.timestamp);
        SDL_free(event.editExt.text);
        break;
    case SDL_TEXTINPUT:
        // The composition goes before the committed text is inserted, so that the text does not
        // appear twice.
        setComposition("", event.text.timestamp);
        TextInput::shared().insert(event.text.text);
        break;
    default: break;
    }
}

void Keyboard::followEntry(const Window& window) {
    const TextInput& entry = TextInput::shared();
    const auto area = entry.isOpen() ? std::optional(entry.getArea()) : std::nullopt;
    if (area == m_area) return;
    // Input starts and stops only as the entry opens or closes; an entry that merely moved just
    // gets a new rectangle.
    if (!area) SDL_StopTextInput();
    if (area && !m_area) SDL_StartTextInput();
    m_area = area;
    if (!area) return;

    const Point topLeft = window.toWindow({area->x, area->top()});
    const Point extent = window.toWindow({area->right(), area->y}) - topLeft;
    const SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(extent.x),
                        static_cast<int>(extent.y)};
    SDL_SetTextInputRect(&rect);
}

void Keyboard::press(const SDL_KeyboardEvent& key) {
    if (TextInput::shared().isOpen()) {
        if (!belongsToComposition(key)) edit(key);
    } else if (key.keysym.sym == SDLK_ESCAPE && !key.repeat) {
        Director::shared().getInput().backKey();
    }
}

void Keyboard::edit(const SDL_KeyboardEvent& key) {
    TextInput& entry = TextInput::shared();
    const SDL_Keycode code = key.keysym.sym;
    // Editing keys and shortcuts come before the repeat check, so holding Backspace keeps
    // deleting, while a held Return submits once.
    if (const auto editing = editingKey(code)) return entry.press(*editing);
    if (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) return useClipboard(code);
    if (key.repeat) return;
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) entry.submit();
    if (code == SDLK_ESCAPE) entry.close();
}

void Keyboard::setComposition(const char* text, std::uint32_t time) {
    TextInput& entry = TextInput::shared();
    // Plain typing also passes an empty text; returning here keeps it from setting an end time
    // that would swallow the next key.
    if (entry.getComposition() == text) return;
    if (*text == '\0') m_compositionEnd = time;
    entry.compose(text);
}

bool Keyboard::belongsToComposition(const SDL_KeyboardEvent& key) const {
    // With an end at 1000, a key at 1020 is dropped and one at 1040 counts. The subtraction is
    // unsigned, so a key stamped before the end gives a huge difference and counts too.
    return !TextInput::shared().getComposition().empty()
           || (m_compositionEnd && key.timestamp - *m_compositionEnd <= kCompositionEchoMillis);
}
