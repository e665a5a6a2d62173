#pragma once

#include <functional>
#include <memory>

class SceneUtils;

constexpr int SCENE_LAYER_TAG = 2016;  // of a screen within its engine scene

enum class SceneId {
    Hub = 0,
    Partner = 2,
    Battle = 3,
    Achievements = 4,
    StageMap = 5,
    Login,
    Title,
    Weapon,
    Costume,
    Shop,
};

// Lets screens open each other by id, without knowing each other's classes. The application fills the table.
class Screens {
public:
    using Factory = std::function<std::shared_ptr<SceneUtils>()>;

    static void define(SceneId id, Factory factory);
    static bool isDefined(SceneId id);

    // Builds the screen and presents it. One that is not defined or fails to build is logged and changes nothing.
    static void show(SceneId id);

    enum class Contacts { No, Yes };
    // Puts a screen into a new scene, which replaces the running one at the end of the frame, and records it as the
    // screen in view. The screen before it is therefore destroyed after this one has been built.
    static void present(const std::shared_ptr<SceneUtils>& screen, Contacts contacts = Contacts::No);
};
