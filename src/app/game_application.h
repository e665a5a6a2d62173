#pragma once

#include <optional>

#include "app/settings.h"
#include "foundation/screens.h"

// Brings the game up, in a fixed order, and takes it down again. Running the frames in between is up to the host.
class GameApplication {
public:
    GameApplication() = default;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;
    ~GameApplication() { shutDown(); }

    // Throws std::runtime_error, with a message for the player, when there is no display or a level table is unusable.
    // A display that is already open is used as it is.
    void launch(const Settings& settings, std::optional<SceneId> firstScreen = SceneId::Login);
    // Destroys the screens, closes the display, and gives the saves on their way a short grace before it cuts them
    // off (`engine::http::close`).
    void shutDown();

    // The frames stop and start again; nothing else happens.
    static void enterBackground();
    static void enterForeground();

private:
    bool isLaunched = false;
};
