#include "engine/scene/director.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/graphics/render_target.h"
#include "engine/http/http.h"
#include "engine/platform/display.h"

namespace engine {
namespace {

// Pictures come and go in blocks of megabytes. Left to itself the C library soon takes such blocks from its heap, from
// where they never go back to the system.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * LargeBlock);
#endif
}

}  // namespace

Director& director() {
    // Never destroyed: other threads and the destructors of statics may use it until the very end.
    static auto* const instance = new Director;
    return *instance;
}

Director::Director() = default;
Director::~Director() = default;

void Director::open(const DisplayOptions& options) {
    if (options.mode != DisplayMode::None) {
        returnLargeBlocksToTheSystem();
        display_ = std::make_unique<Display>(options, designSize_);
        renderer_ = std::make_unique<Renderer>();
    }
    if (options.mode == DisplayMode::Window) audio::openDevice();
    open_ = true;
}

void Director::close() {
    // An exception may have cut a frame short.
    inFrame_ = false;
    kept_.clear();
    for (std::shared_ptr<Scene>* slot : {&nextCover_, &cover_, &nextScene_, &scene_}) {
        if (*slot) (*slot)->end();
        slot->reset();
    }
    frameHook = onBackground = onForeground = nullptr;
    audio::close();
    Texture::releaseUnused();
    renderer_.reset();
    // The window goes before the network's grace, so that the player never sees it stand still.
    display_.reset();
    http::close();
    {
        const std::lock_guard lock(tasksMutex_);
        tasks_.clear();
    }
    keys_ = {};
    timeScale_ = 1;
    frameNumber_ = 0;
    open_ = stopped_ = ended_ = false;
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    keepThroughFrame(std::exchange(nextScene_, std::move(scene)));
    if (!scene_) changeScenes();
}

void Director::setCover(std::shared_ptr<Scene> cover) {
    nextCover_ = std::move(cover);
}

void Director::run() {
    using Clock = std::chrono::steady_clock;
    auto due = Clock::now();
    while (!ended_) {
        step();
        due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(frameInterval_));
        // A machine that falls behind plays slower; it does not race to catch up.
        due = std::max(due, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Director::step() {
    advance();
    if (!stopped_) draw();
}

void Director::advance() {
    pollDisplay();
    if (stopped_) return;
    ++frameNumber_;
    inFrame_ = true;
    runPostedTasks();
    runScene();
    inFrame_ = false;
    kept_.clear();
    changeScenes();
}

void Director::runScene() {
    const float dt = cover_ ? frameInterval_ : deltaTime();
    const std::shared_ptr<Scene> active = cover_ ? cover_ : scene_;
    for (const KeyEvent& event : keys_.takeFrame()) {
        if (active) active->deliver(event);
        // A key that was held when the cover came must not stay held behind it.
        if (cover_ && scene_ && !event.pressed) scene_->deliver(event);
    }
    // A copy, since the hook may replace itself.
    if (const auto hook = frameHook) hook();
    if (!active) return;
    active->runActions(dt);
    active->runUpdates(dt);
    active->reportContacts();
}

void Director::pollDisplay() {
    if (!display_) return;
    for (const Display::Notice notice : display_->poll(keys_)) {
        if (notice == Display::Notice::Closed) end();
        if (notice == Display::Notice::Minimised && onBackground) onBackground();
        if (notice == Display::Notice::Restored && onForeground) onForeground();
    }
}

void Director::post(std::function<void()> task) {
    const std::lock_guard lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

void Director::runPostedTasks() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(tasksMutex_);
        due.swap(tasks_);
    }
    for (const auto& task : due) task();
}

void Director::keepThroughFrame(std::shared_ptr<void> object) {
    if (inFrame_ && object) kept_.push_back(std::move(object));
}

void Director::changeScenes() {
    if (cover_ != nextCover_) {
        if (cover_) cover_->end();
        cover_ = nextCover_;
        if (cover_) cover_->begin();
    }
    if (!nextScene_) return;
    if (scene_) scene_->end();
    // The old scene is gone, and its destructors have run, before the new one enters.
    std::exchange(scene_, std::exchange(nextScene_, nullptr)).reset();
    scene_->begin();
    Texture::releaseUnused();
}

void Director::draw() {
    if (!display_) return;
    Texture::uploadOneDecoded();
    const auto [width, height] = display_->pixelSize();
    renderer_->begin({designSize_, width, height});
    renderScenes();
    renderer_->end();
    display_->present();
}

void Director::renderScenes() {
    if (scene_) scene_->render(*renderer_, {});
    if (cover_) cover_->render(*renderer_, {});
}

Image Director::screenshot() {
    if (!renderer_) throw std::logic_error("a screenshot needs a display");
    RenderTarget target(static_cast<int>(designSize_.width), static_cast<int>(designSize_.height));
    target.paint(*renderer_, colors::Black, [this] { renderScenes(); });
    return target.read();
}

int Director::drawCalls() const {
    return renderer_ ? renderer_->drawCalls() : 0;
}

void Director::finishDrawing() {
    if (renderer_) glFinish();
}

void Director::showMessageBox(const std::string& title, const std::string& text) {
    if (!display_ || !display_->showMessageBox(title, text)) logWarning(title, ": ", text);
}

}  // namespace engine
