#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "foundation/host.h"
#include "foundation/key_bits.h"
#include "foundation/layout.h"
#include "foundation/screens.h"
#include "foundation/sound.h"

namespace engine {
class ContactWorld;
}

// The stages that a screen goes through; each screen keeps its own.
enum class SceneStage { Building = -4, Entering = -3, TakingKeys = -2, Leaving = -1, Waiting = 100 };

// The base of every screen and overlay: the remote's keys as a mask to poll, a black cover to fade with, the way to
// another screen, and the way an overlay takes over from its father and hands back.
//
// A screen polls with isKeyPressed and ends each update with keyReset, so every press is reported once.
class SceneUtils : public engine::Layer, public SoundTable {
public:
    // The newest screen that is not an overlay.
    static inline std::weak_ptr<SceneUtils> currentScene;
    // The screen or overlay in view, the battle and the weapon screen included.
    static inline std::weak_ptr<SceneUtils> m_pCurShowScene;
    // From a reported press until any key is released.
    static inline bool isKeyDown = false;

    // The body of each screen's create(): constructs and initialises; null when init fails.
    template <typename Screen, typename... Arguments>
    static std::shared_ptr<Screen> make(Arguments&&... arguments) {
        auto screen = std::make_shared<Screen>(std::forward<Arguments>(arguments)...);
        return static_cast<SceneUtils&>(*screen).init() ? screen : nullptr;
    }

    static void setCurShowScene(const std::shared_ptr<SceneUtils>& screen) { m_pCurShowScene = screen; }
    // m_pCurShowScene, or else the running scene's screen; null only when nothing runs.
    static std::shared_ptr<SceneUtils> screenInView();
    // Where notices go: currentScene, or the screen in view when that one has gone.
    static std::shared_ptr<SceneUtils> screenForNotices();

    // Sends a HostCommand and returns the reply.
    static std::string myCallJava(const std::string& command);
    static void countUsage(Usage counter, int amount = 1);

    // Adds the cover, still opaque, and starts the keys and the per-frame update. Every override calls it.
    virtual bool init();
    // Called on the battle and the weapon screen after init, with the contacts of the scene they are about to enter.
    virtual void initPhysicsWorld(engine::ContactWorld& /*world*/) {}
    // Releases what the screen holds; a screen that overrides it calls it from its destructor.
    virtual void clear() {}

    void onKeyPressed(engine::KeyCode key) override;
    void onKeyReleased(engine::KeyCode key) override;
    // True when every key of the mask is down. A single key also makes its click, except during a battle.
    virtual bool isKeyPressed(int mask);
    // Forgets the keys that are down, if a press has been reported since the last reset.
    virtual void keyReset();
    // Forgets them in any case.
    void discardKeys();

    // Takes the cover away, in half a second or at once.
    void startScene(bool fade);
    // Leaves through the router, so this screen is gone before the next is built. Ignored while the cover shows.
    void endAndSwitchScene(SceneId id, bool fade);
    // Builds the next screen at once; this one is destroyed at the end of the frame.
    void switchTo(SceneId id);

    // Shows the overlay over this screen, which has no update and no keys until the overlay calls closeOverlay.
    void openOverlay(const std::shared_ptr<SceneUtils>& overlay);
    void closeOverlay();
    void setFatherScene(const std::shared_ptr<SceneUtils>& father) { fatherScene = father; }

    // Stops the update and the keys until each suspend has had its resume. Actions and skeletons go on.
    void suspend();
    void resume();
    bool isSuspended() const { return suspensions > 0; }

    int keyMask = 0;
    bool keyConsumed = false;
    std::uint32_t okEffectId = 0;  // of the last OK click

    std::shared_ptr<engine::Node> fadeCover;
    bool isEntered = false;  // the entry fade, or the last building step, is done
    bool isReady = true;     // no fade is running
    int loadingStep = 0;
    int subStage = 0;
    int frameCount = 0;
    bool leaveFlag = false;  // keeps a choice until the leave animation has ended

    bool isOverlay = false;  // set before init, so that the overlay does not become currentScene
    std::weak_ptr<SceneUtils> fatherScene;

private:
    void playClick(int mask);
    void stopForGood();
    void onStartFadeDone();
    void onEndFadeDone(SceneId id);

    int suspensions = 0;
    bool hasLeft = false;
};
