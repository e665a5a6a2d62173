#pragma once

#include <deque>
#include <string>
#include <vector>

// Reads the skeletons that a battle may come to need, a few in each idle frame of the loading, so that neither a
// loading step nor the first sight of an enemy holds the game up. They stay in the skeleton cache.
class Preloader {
public:
    Preloader();

    // Does nothing once all are read.
    void loadNext();

private:
    struct Batch {
        std::vector<std::string> skeletons;
        float scale = 1;
    };

    void addFigure(const std::string& stem);

    std::deque<Batch> batches;
};
