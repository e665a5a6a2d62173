#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// The durations of many runs of something.
class Timings {
public:
    template <typename Work>
    void time(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        add(std::chrono::steady_clock::now() - start);
    }

    void add(std::chrono::duration<double, std::milli> duration) { milliseconds.push_back(duration.count()); }

    // In milliseconds; 50 is the median and 100 the longest.
    double percentile(int percent) {
        std::ranges::sort(milliseconds);
        return milliseconds.empty() ? 0 : milliseconds[(milliseconds.size() - 1) * percent / 100];
    }

private:
    std::vector<double> milliseconds;
};
