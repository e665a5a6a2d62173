#pragma once

#include <iterator>
#include <random>

// Random choices that are the same for a seed with every standard library.
class Dice {
public:
    explicit Dice(int seed) : numbers(seed) {}

    int below(int limit) { return static_cast<int>(numbers() % limit); }
    int between(int least, int most) { return least + below(most - least + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename Choices>
    const auto& oneOf(const Choices& choices) {
        return choices[below(static_cast<int>(std::size(choices)))];
    }

private:
    std::mt19937 numbers;
};
