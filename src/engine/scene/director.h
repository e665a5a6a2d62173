#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/input/keys.h"
#include "engine/platform/display_options.h"
#include "engine/scene/scene.h"

namespace engine {

class Display;
class Renderer;

// Runs the frames. Each is a fixed step of time, in this order: posted tasks (host actions and HTTP completions), keys,
// the frame hook, actions, updates, contacts, the scene change, drawing. Only `post` and `end` are for other threads.
class Director {
public:
    Director();
    ~Director();

    // Opens the window or the off-screen surface, and the sound card for a window. Throws std::runtime_error with
    // a message for the player. A director that was never opened runs without drawing.
    void open(const DisplayOptions& options);
    bool isOpen() const { return open_; }
    // Destroys the scenes, closes the display, ends the HTTP queue (`http::close`) and returns to the state before
    // `open`.
    void close();

    // The area that the scenes draw on; it is stretched to fill the window.
    void setDesignSize(Size size) { designSize_ = size; }
    Size designSize() const { return designSize_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }
    // What updates are given in this frame: the frame interval times the time scale.
    float deltaTime() const { return frameInterval_ * timeScale_; }
    std::int64_t frameNumber() const { return frameNumber_; }

    // The scene takes over at the end of this frame, which destroys the one before it; the first one starts at once.
    void replaceScene(std::shared_ptr<Scene> scene);
    const std::shared_ptr<Scene>& scene() const { return scene_; }
    // A scene that is drawn over the running one and takes all keys, while that one stands still: for what a host
    // shows in front of the game. Null removes it at the end of the frame.
    void setCover(std::shared_ptr<Scene> cover);
    const std::shared_ptr<Scene>& cover() const { return cover_; }

    // Runs frames at the frame rate until `end`.
    void run();
    // Runs one frame, with drawing if there is a display; nothing while stopped.
    void step();
    // The two halves of a step, for drivers that draw only some frames.
    void advance();
    void draw();
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    // Holds and resumes the frames.
    void stop() { stopped_ = true; }
    void start() { stopped_ = false; }

    // Runs the task on the main thread at the start of the next frame.
    void post(std::function<void()> task);
    // Keeps something alive until the frame that is running has ended.
    void keepThroughFrame(std::shared_ptr<void> object);

    KeyQueue& keys() { return keys_; }

    // Draws the scene and reads it back, at the design size. Needs a display.
    Image screenshot();
    // Of the last frame drawn.
    int drawCalls() const;
    // Waits until the GPU has drawn everything; for benchmarks.
    void finishDrawing();
    // Null without a display.
    Renderer* renderer() const { return renderer_.get(); }

    // A native dialog over the window, or a line in the log where there is no window.
    void showMessageBox(const std::string& title, const std::string& text);

    std::function<void()> frameHook;     // once a frame, before the actions
    std::function<void()> onBackground;  // the window was minimised
    std::function<void()> onForeground;  // and restored

private:
    void pollDisplay();
    void runPostedTasks();
    void changeScenes();
    void runScene();
    void renderScenes();

    std::unique_ptr<Display> display_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<Scene> scene_;
    std::shared_ptr<Scene> nextScene_;
    std::shared_ptr<Scene> cover_;
    std::shared_ptr<Scene> nextCover_;
    KeyQueue keys_;

    Size designSize_{1280, 720};
    float frameInterval_ = 1.0f / 30;
    float timeScale_ = 1;
    std::int64_t frameNumber_ = 0;
    bool open_ = false;
    bool inFrame_ = false;
    bool stopped_ = false;
    std::atomic<bool> ended_ = false;

    std::vector<std::shared_ptr<void>> kept_;
    std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;
};

// The one director; it lives as long as the process.
Director& director();

}  // namespace engine
