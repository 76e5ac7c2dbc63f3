#pragma once
/// The one text entry under way: an edit box opens it, and the host's keyboard or a test types into it.

#include "engine/core/Geometry.h"

#include <cstddef>
#include <string>
#include <string_view>

/// What may be typed. The numbers are the ones that screens pass around.
enum class InputMode { Any = 0, Numeric = 2, Phone = 3 };

/// The host asks `isOpen` each frame to switch its keyboard on and off. While closed, typing does nothing.
class TextInput {
public:
    /// Whoever shows the text being typed.
    class Client {
    public:
        virtual ~Client() = default;
        /// The text, the caret or the composition has changed.
        virtual void onInputChanged() = 0;
        virtual void onInputClosed(bool submitted) = 0;
        /// Where the text is shown, in world space.
        virtual Rect getInputArea() const = 0;
    };

    struct Rules {
        InputMode mode = InputMode::Any;
        int maxLength = 0; ///< In characters; 0 or less is no limit.
        bool secret = false;
    };

    enum class Key { Backspace, Delete, Left, Right, Home, End };

    static TextInput& shared();

    /// Closes the entry of any other client first.
    void open(Client& client, const std::string& text, const Rules& rules);
    bool isOpenFor(const Client& client) const { return m_client == &client; }
    /// Replaces the text, whatever the rules, and puts the caret at its end. The client is not told.
    void setText(const std::string& text);

    bool isOpen() const { return m_client != nullptr; }
    /// Where an input method should show its candidates, in world space.
    Rect getArea() const { return m_client ? m_client->getInputArea() : Rect{}; }
    /// A secret text must not reach the clipboard.
    bool isSecret() const { return m_rules.secret; }
    const std::string& getText() const { return m_text; }
    const std::string& getComposition() const { return m_composition; }
    /// In bytes from the start of the text.
    std::size_t getCaret() const { return m_caret; }

    /// Typed or pasted UTF-8, which ends a composition. What the rules forbid, and broken bytes, are left out.
    void insert(std::string_view text);
    /// What an input method is still composing at the caret; empty when it has stopped.
    void compose(std::string_view text);
    void press(Key key);
    /// The return key: ends the entry.
    void submit() { finish(true); }
    /// Ends the entry; the text stays as it was typed.
    void close() { finish(false); }

private:
    void finish(bool submitted);

    Client* m_client = nullptr;
    Rules m_rules;
    std::string m_text;
    std::string m_composition;
    std::size_t m_caret = 0;
};
