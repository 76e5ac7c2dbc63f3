#pragma once
/// Binds a plain function to a request or a control command, reading its parameters from the input.

#include <functional>
#include <tuple>
#include <type_traits>

namespace standin {

struct Player;

/// Made from `void f(Source&, [Player&,] Parameters...)`. The parameters are read in order from `source.in`, each by
/// its `read` overload, and `f` is called only when all were there.
template <class Source>
struct Action {
    Action() = default;

    template <class... Parameters>
    Action(void (*function)(Source&, Parameters...))
        : run([function](Source& source) { callWith<Parameters...>(function, source); }) {}

    template <class... Parameters>
    Action(void (*function)(Source&, Player&, Parameters...))
        : run([function](Source& source) { callWith<Parameters...>(function, source, *source.player); }),
          needsPlayer(true) {}

    std::function<void(Source&)> run;
    bool needsPlayer = false;

private:
    template <class... Parameters>
    static void callWith(auto function, Source& source, auto&... leading) {
        std::apply(
            [&](auto&&... values) {
                (read(source.in, values), ...);
                if (!source.in.bad()) function(source, leading..., values...);
            },
            std::tuple<std::remove_cvref_t<Parameters>...>());
    }
};

} // namespace standin
