#pragma once

#include <iterator>
#include <random>

/// The monkey's own source of chance, which leaves the game's alone and rolls the same with any standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    int below(int count) { return static_cast<int>(m_engine() % static_cast<unsigned>(count)); }
    bool oneIn(int count) { return below(count) == 0; }
    /// Between 0 and 1, and neither of them.
    float fraction() { return (static_cast<float>(below(kSteps)) + 0.5f) / kSteps; }
    /// From 1 to 2^bits, and about as often below 10 as between 100 and 1000.
    int magnitude(int bits) { return 1 + below(2 << below(bits)); }

    template <class List>
    const auto& among(const List& list) {
        return list[below(static_cast<int>(std::size(list)))];
    }

    /// One of a list whose entries have a `weight`.
    template <class List>
    const auto& byWeight(const List& list) {
        int total = 0;
        for (const auto& entry : list) total += entry.weight;
        auto chosen = std::begin(list);
        for (int rest = below(total); rest >= chosen->weight; ++chosen) rest -= chosen->weight;
        return *chosen;
    }

private:
    static constexpr int kSteps = 10'000;

    std::mt19937 m_engine;
};
