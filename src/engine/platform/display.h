#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/platform/display_options.h"
#include "engine/platform/remote.h"

struct SDL_Window;

namespace engine {

// The SDL window, seen or off screen, with its GL ES 2 context and its events.
class Display {
public:
    enum class Notice { Closed, Minimised, Restored };

    // Throws std::runtime_error.
    Display(const DisplayOptions& options, Size size);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Takes the waiting events: keys go into the queue, the rest is returned.
    std::vector<Notice> poll(KeyQueue& keys);
    std::pair<int, int> pixelSize() const;
    void present();
    // False when nobody could see it.
    bool showMessageBox(const std::string& title, const std::string& text);

private:
    void startVideo(DisplayMode mode);
    void createWindow(const DisplayOptions& options, Size size);
    [[noreturn]] void fail(const std::string& message);
    void shutDown();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool seen_ = false;
    bool minimised_ = false;
    Remote remote_;
};

}  // namespace engine
