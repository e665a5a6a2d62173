/*
 * Opens an SDL window with an OpenGL ES 2 context, passes on its events and takes it all down
 * again. Construction starts the video driver, then makes the window and the context, and gives
 * the context its number only when both exist. A step that fails cleans up by hand before it
 * throws, because a constructor that throws gets no destructor call. The error box at the end
 * needs no Display: it starts SDL and quits it by itself.
 */
#include "engine/platform/display.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/files/asset_error.h"
#include "engine/graphics/gl_context.h"
#include "engine/graphics/sdl_surface.h"
#include "engine/platform/error_box.h"

namespace engine {
namespace {

bool isUnseenDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

// A dialog does not wrap its text, and grows wider than the screen. Lines end after a colon or a sentence.
std::string inShortLines(std::string text) {
    for (auto end = text.find_first_of(":."); end != std::string::npos; end = text.find_first_of(":.", end + 1)) {
        // Only a mark with a space behind it breaks the line, so "icon.png" stays whole. For a
        // mark at the very end, compare starts at the text's length, which is allowed and matches
        // nothing.
        if (text.compare(end + 1, 1, " ") == 0) text[end + 1] = '\n';
    }
    return text;
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before that, but after video has started.
void askForGlEs2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

Display::Display(const DisplayOptions& options, Size size) {
    // Numbers start at 1 and are not reused, so one kept from an earlier context does not match a
    // later one; 0 stands for no context.
    static int contexts = 0;
    startVideo(options.mode);
    createWindow(options, size);
    gl::currentContext = ++contexts;
    if (options.mode == DisplayMode::Window) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Display::~Display() {
    shutDown();
}

void Display::startVideo(DisplayMode mode) {
    if (mode == DisplayMode::OffScreen) {
        // The override priority beats a driver named in the environment. Both hints must be set
        // before SDL starts video.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(std::string("a display is needed: ") + SDL_GetError());

    // With no display SDL quietly takes a driver that shows nothing. That is fine only when it was asked for.
    seen_ = !isUnseenDriver(SDL_GetCurrentVideoDriver());
    // The hint also reflects the SDL_VIDEODRIVER environment variable, so a user who sets it to
    // "dummy" gets past this check.
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!seen_ && !(wanted && isUnseenDriver(wanted))) {
        fail("a display is needed, and none was found (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

void Display::createWindow(const DisplayOptions& options, Size size) {
    askForGlEs2();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // This catches a failed window as well, since the context then stays null.
    if (!context_) fail(std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError());

    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // or an input method would swallow the letter keys
    if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
    if (!options.icon.empty()) {
        const Image icon = loadOrReport([&] { return Image::load(options.icon); });
        if (!icon.pixels.empty()) SDL_SetWindowIcon(window_, viewAsSurface(icon).get());
    }
}

// Callers build the message beforehand, while SDL_GetError still holds the cause.
void Display::fail(const std::string& message) {
    shutDown();
    throw std::runtime_error(message);
}

// The context goes before its window, and SDL last. The pointers are not reset, so this may run
// only once for an object: from fail during construction, or else from the destructor.
void Display::shutDown() {
    gl::currentContext = 0;
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::vector<Display::Notice> Display::poll(KeyQueue& keys) {
    std::vector<Notice> notices;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        remote_.handle(event, keys);
        if (event.type == SDL_QUIT) notices.push_back(Notice::Closed);
    }
    // Compared once, after all events are taken, so a window minimised and restored within one
    // poll gives no notice.
    const bool minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    if (std::exchange(minimised_, minimised) != minimised) {
        notices.push_back(minimised ? Notice::Minimised : Notice::Restored);
    }
    return notices;
}

// In pixels, which can outnumber the window's own units on a high-density screen: 800 by 600 at a
// scale of 2 gives 1600 by 1200.
std::pair<int, int> Display::pixelSize() const {
    std::pair<int, int> size;
    SDL_GL_GetDrawableSize(window_, &size.first, &size.second);
    return size;
}

void Display::present() {
    SDL_GL_SwapWindow(window_);
}

bool Display::showMessageBox(const std::string& title, const std::string& text) {
    return seen_ && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_) == 0;
}

void showErrorBox(const std::string& title, const std::string& text) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // or the dialog would ignore Ctrl+C
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !isUnseenDriver(SDL_GetCurrentVideoDriver())) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), inShortLines(text).c_str(), nullptr);
    }
    // This ends every SDL subsystem, so the function is only for times when no Display is open.
    SDL_Quit();
}

}  // namespace engine
