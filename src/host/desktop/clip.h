#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "foundation/sound.h"

namespace engine {
class Skeleton;
}

// The desktop's stand-in for a video: a full-screen skeleton, played once in front of the game, which stands still.
class Clip : public engine::Layer {
public:
    enum class SkipWith { AnyKey, Back };

    struct Script {
        std::string skeleton;
        Sound music;
        SkipWith skipWith;
        std::string skipHint;  // GBK
    };
    using Ending = std::function<void(bool wasWatchedToTheEnd)>;

    static void show(const Script& script, Ending ending);

    Clip(const Script& script, Ending ending);

    void update(float dt) override;
    void onKeyPressed(engine::KeyCode key) override;

private:
    void finish(bool wasWatchedToTheEnd);

    std::shared_ptr<engine::Skeleton> film;
    SkipWith skipWith;
    Ending ending;
};
