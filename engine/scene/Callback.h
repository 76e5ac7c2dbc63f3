#pragma once
/// A callback that is told who sends it, and that may just as well be written without that argument.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

/// Takes `[](Sender* sender) {...}`, `[] {...}` or nullptr. Calling an empty one does nothing.
template <class Sender>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_v<Function&, Sender*>) Callback(Function function)
        : m_function(std::move(function)) {}

    template <class Function>
    requires(!std::is_invocable_v<Function&, Sender*> && std::is_invocable_v<Function&>) Callback(Function function) {
        if (std::function<void()> plain = std::move(function)) m_function = [plain](Sender*) { plain(); };
    }

    explicit operator bool() const { return static_cast<bool>(m_function); }

    /// Runs a copy, so the function may replace the callback that holds it.
    void operator()(Sender* sender) const {
        if (const auto function = m_function) function(sender);
    }

private:
    std::function<void(Sender*)> m_function;
};
