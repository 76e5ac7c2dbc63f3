/*
 * Edits one UTF-8 text for one client at a time. open sets the client, the rules and the starting
 * text; insert, compose and press then change the state and call onInputChanged, where the client
 * can read it back; finish ends the entry. m_caret counts bytes and must stay on a character
 * boundary.
 */
#include "engine/widgets/TextInput.h"

#include "engine/core/Utf8.h"

#include <utility>

namespace {

bool isAllowed(std::string_view character, InputMode mode) {
    const auto lead = static_cast<unsigned char>(character.front());
    switch (mode) {
    case InputMode::Numeric: return lead >= '0' && lead <= '9';
    case InputMode::Phone: return std::string_view("0123456789+-*#").find(character) != std::string_view::npos;
    case InputMode::Any: break;
    }
    // The lead byte is unsigned, so multi-byte characters pass; control characters such as a
    // newline do not.
    return lead >= ' ' && lead != 0x7F;
}

} // namespace

TextInput& TextInput::shared() {
    static TextInput input;
    return input;
}

void TextInput::open(Client& client, const std::string& text, const Rules& rules) {
    close();
    m_client = &client;
    m_rules = rules;
    setText(text);
}

void TextInput::setText(const std::string& text) {
    m_text = text;
    m_caret = text.size();
    m_composition.clear();
}

void TextInput::insert(std::string_view text) {
    if (!m_client) return;
    m_composition.clear();
    int length = utf8::length(m_text);
    // Characters left out do not count towards the limit: with a limit of 3 and "12" present, a
    // numeric "a345" adds just the 3.
    for (std::size_t at = 0; at < text.size() && (m_rules.maxLength <= 0 || length < m_rules.maxLength);) {
        const std::string_view character = text.substr(at, utf8::next(text, at) - at);
        at += character.size();
        if (!utf8::isCharacter(character) || !isAllowed(character, m_rules.mode)) continue;
        m_text.insert(m_caret, character);
        m_caret += character.size();
        ++length;
    }
    m_client->onInputChanged();
}

void TextInput::compose(std::string_view text) {
    if (!m_client) return;
    m_composition = text;
    m_client->onInputChanged();
}

void TextInput::press(Key key) {
    if (!m_client || !m_composition.empty()) return; // the keys belong to the input method meanwhile
    const std::size_t before = utf8::previous(m_text, m_caret);
    const std::size_t after = utf8::next(m_text, m_caret);
    switch (key) {
    case Key::Backspace:
        m_text.erase(before, m_caret - before);
        m_caret = before;
        break;
    case Key::Delete: m_text.erase(m_caret, after - m_caret); break;
    case Key::Left: m_caret = before; break;
    case Key::Right: m_caret = after; break;
    case Key::Home: m_caret = 0; break;
    case Key::End: m_caret = m_text.size(); break;
    }
    m_client->onInputChanged();
}

void TextInput::finish(bool submitted) {
    // The client is detached and the text cleared before the callback. The client may therefore
    // open another entry from it, but must have copied the text earlier.
    Client* client = std::exchange(m_client, nullptr);
    setText({});
    if (client) client->onInputClosed(submitted);
}
