#pragma once

#include "foundation/scene_utils.h"

namespace engine {
class Scene;
}

// The router: a black screen that stands between two others for a frame, so that the one is destroyed before the
// other is built.
class LoadingScene : public SceneUtils {
public:
    // What the router builds next. It stays Battle for as long as one runs, which silences the key clicks.
    static inline SceneId sceneId = SceneId::Hub;

    static std::shared_ptr<LoadingScene> create() { return make<LoadingScene>(); }

    void update(float /*dt*/) override {
        if (Screens::isDefined(sceneId)) switchTo(sceneId);
    }
};

// A new scene that holds only a router.
std::shared_ptr<engine::Scene> createLoadingWrapper();
