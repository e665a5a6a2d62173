/*
 * Checks that a routine runs on to its next wait at each `advance`, through nested routines too,
 * and that it frees what it holds when it is dropped.
 */
#include "widgets/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

Routine inner(std::string& trace, bool waits) {
    trace += "(";
    if (waits) co_await nextFrame();
    trace += ")";
}

Routine outer(std::string& trace, Condition gate) {
    co_await inner(trace, false);
    co_await inner(trace, true);
    co_await gate;
    trace += "end";
}

Routine holding(std::shared_ptr<int> treasure) {
    co_await nextFrame();
    ++*treasure;
}

Routine around(std::shared_ptr<int> treasure) {
    co_await holding(treasure);
}

}  // namespace

TEST(Routine, RunsFromWaitToWaitThroughInnerRoutines) {
    std::string trace;
    bool isOpen = false;
    Routine routine = outer(trace, [&] { return isOpen; });
    for (int frame = 0; frame < 4; ++frame) {
        trace += "|";
        EXPECT_FALSE(routine.advance());
    }
    isOpen = true;
    EXPECT_TRUE(routine.advance());
    EXPECT_TRUE(routine.advance());
    // Each bar comes before an `advance`: the first runs to the inner wait, the second to the
    // closed gate, and the next two find it still closed.
    EXPECT_EQ(trace, "|()(|)||end");
}

TEST(Routine, DroppedHalfwayLetsGoOfEverything) {
    const auto treasure = std::make_shared<int>(0);
    // The temporary dies at the end of this statement, while both routines are suspended.
    around(treasure).advance();
    EXPECT_EQ(treasure.use_count(), 1);
    EXPECT_EQ(*treasure, 0);
}
