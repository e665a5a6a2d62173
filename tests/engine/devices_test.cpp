/*
 * Exercises HTTP, sound, display and input through the real libraries: a local httplib server,
 * SDL's dummy sound driver, whatever video driver SDL finds, and hand-made SDL events. HTTP
 * transfers run apart from the frames and their callbacks fire in step(), so the tests wait or
 * close first, then step, then look at the results. Http and Audio name the same fixture, which
 * gives the tests separate suite names.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <httplib.h>

#include <future>

#include "engine/audio/audio.h"
#include "engine/engine_test.h"
#include "engine/http/http.h"
#include "engine/platform/remote.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Http = EngineTest;
using Audio = EngineTest;

TEST_F(Http, SendsInOrderOverOneConnectionAndCompletesInAFrame) {
    httplib::Server server;
    std::set<int> clientPorts;
    server.Post("/echo", [&](const httplib::Request& request, httplib::Response& response) {
        // Runs on a server thread; the set is read only after listener.join(). Requests over one
        // kept connection share one client port.
        clientPorts.insert(request.remote_port);
        response.set_content(request.body, "text/plain");
    });
    server.Get("/picture.png", [](const httplib::Request&, httplib::Response& response) {
        // The explicit length keeps the zero byte, at which a plain C string would end.
        response.set_content(std::string("\x89PNG\0", 5), "image/png");
    });
    server.Post("/slow", [](const httplib::Request&, httplib::Response&) { std::this_thread::sleep_for(500ms); });
    const std::string url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread listener([&] { server.listen_after_bind(); });

    std::vector<std::string> results;
    const auto note = [&](const http::Response& reply) {
        results.push_back(reply.succeeded() ? reply.body : reply.error);
    };
    http::send({.url = url + "/echo", .body = "a=1&b=猫"}, note);
    http::send({.url = url + "/echo", .body = "second"}, note);
    http::send({.method = http::Method::Get, .url = url + "/picture.png"}, note);
    http::send({.url = url + "/nothing"}, note);
    http::send({.url = "file:///etc/hostname"}, note);
    // The handler sleeps 500 ms and the client waits 50 ms, so this ends as a time-out.
    http::send({.url = url + "/slow", .readTimeout = 50ms}, note);
    http::waitUntilIdle();
    server.stop();
    listener.join();

    // Idle means transferred, not reported: the callbacks wait for the next frame.
    EXPECT_TRUE(results.empty());
    step();
    EXPECT_THAT(results, ElementsAre("a=1&b=猫", "second", std::string("\x89PNG\0", 5), "HTTP status 404",
                                     HasSubstr("protocol"), HasSubstr("Timeout")));
    EXPECT_EQ(clientPorts.size(), 1U);
}

// The server answers at once, but a request to /hang only when the test lets it, long after any grace. The time-out
// is longer than the test waits, so that a close that waited for the answer would still be waiting.
TEST_F(Http, ClosingTakesWhatIsAnsweredAtOnceCutsOffWhatHangsAndSendsNothingBehindIt) {
    httplib::Server server;
    std::mutex mutex;
    std::condition_variable released;
    bool isSilent = true;
    std::vector<std::string> received;
    server.Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        received.push_back(request.path + " " + request.body);
        // wait() gives up the mutex while it blocks, so the test can take it to end the silence.
        if (request.path == "/hang") released.wait(lock, [&] { return !isSilent; });
        response.set_content("kept " + request.body, "text/plain");
    });
    const std::string url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread listener([&] { server.listen_after_bind(); });

    std::vector<std::string> results;
    const auto note = [&](const http::Response& reply) {
        results.push_back(reply.succeeded() ? reply.body : reply.error);
    };
    const LogCapture log;
    // Two requests are answered, the third blocks the connection and the fourth stays queued
    // behind it.
    for (const auto& [path, body] :
         {std::pair{"/save", "first"}, {"/save", "second"}, {"/hang", "third"}, {"/save", "fourth"}}) {
        http::send({.url = url + path, .body = body, .readTimeout = 120s}, note);
    }
    auto closing = std::async(std::launch::async, [] { http::close(); });
    const bool closedWhileSilent = closing.wait_for(60s) == std::future_status::ready;
    {
        // The handler must return before server.stop() and join() can finish, so it is let go once
        // the measurement is taken.
        const std::lock_guard lock(mutex);
        isSilent = false;
        released.notify_all();
    }
    closing.wait();
    server.stop();
    listener.join();

    EXPECT_TRUE(closedWhileSilent);
    EXPECT_THAT(received, ElementsAre("/save first", "/save second", "/hang third"));
    // Requests that were cut off or dropped still get their callback, in a frame after the close.
    step();
    EXPECT_THAT(results, ElementsAre("kept first", "kept second", "cut off before its answer came", "dropped unsent"));
    EXPECT_THAT(log.text, AllOf(HasSubstr("failed as the program ended: cut off"),
                                HasSubstr("failed as the program ended: dropped unsent")));
}

TEST_F(Audio, ReusesTheChannelsOfEffectsThatWerePausedAndForgotten) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in the header; without it the string would end at the
    // first one.
    write("hum.wav", "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\x10\0\0"s +
                         std::string(4096, 'x'));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::openDevice();
    const audio::EffectId kept = audio::playEffect("hum.wav", {.loop = true});
    for (int i = 0; i < 100; ++i) audio::pauseEffect(audio::playEffect("hum.wav", {.loop = true}));
    audio::playEffect("hum.wav", {.loop = true, .pitch = 2});

    // SDL_mixer counts paused channels as playing, hence the subtraction: the kept effect and the
    // pitched one remain.
    EXPECT_EQ(Mix_Playing(-1) - Mix_Paused(-1), 2);
    // The id must still name its own channel after the hundred others came and went.
    audio::stopEffect(kept);
    EXPECT_EQ(Mix_Playing(-1) - Mix_Paused(-1), 1);
    EXPECT_TRUE(assetErrors().empty());
}

TEST(Display, IsRefusedWhenThereIsNoneAndNobodyAskedToDoWithout) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    try {
        director().open({.mode = DisplayMode::Window});
        // Asked before close(), because SDL names no driver once its video subsystem has shut
        // down.
        const std::string driver = SDL_GetCurrentVideoDriver();
        director().close();
        EXPECT_EQ(driver, "KMSDRM") << "only a bare console is a display without those variables";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("a display is needed"));
    }
}

TEST(Remote, HoldsAKeyWhileAnyControlDoesAndLetsGoWithTheFocus) {
    Remote remote;
    KeyQueue keys;
    const auto type = [&](Uint32 kind, SDL_Scancode key) {
        SDL_Event event{.type = kind};
        event.key = {kind, 0, 0, 0, 0, 0, 0, {key, 0, 0, 0}};
        remote.handle(event, keys);
    };
    const auto tilt = [&](Sint16 amount) {
        remote.handle({.caxis = {SDL_CONTROLLERAXISMOTION, 0, 3, SDL_CONTROLLER_AXIS_LEFTX, 0, 0, 0, amount, 0}}, keys);
    };
    type(SDL_KEYDOWN, SDL_SCANCODE_A);
    // Key A and the stick now both hold Left, so releasing A alone must not release it.
    tilt(-30000);
    type(SDL_KEYUP, SDL_SCANCODE_A);
    EXPECT_TRUE(keys.isDown(KeyCode::Left));
    // The stick jumps from one side to the other without a centre event; Left must still be let
    // go.
    tilt(30000);
    EXPECT_FALSE(keys.isDown(KeyCode::Left));
    EXPECT_TRUE(keys.isDown(KeyCode::Right));
    // Device 3 is the one that tilt() speaks for; unplugged, it can send no event that would
    // release Right.
    remote.handle({.cdevice = {SDL_CONTROLLERDEVICEREMOVED, 0, 3}}, keys);
    EXPECT_FALSE(keys.isDown(KeyCode::Right));

    type(SDL_KEYDOWN, SDL_SCANCODE_1);
    EXPECT_TRUE(keys.isDown(KeyCode::Digit1));
    remote.handle({.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_FOCUS_LOST, 0, 0, 0, 0, 0}}, keys);
    EXPECT_FALSE(keys.isDown(KeyCode::Digit1));
}

}  // namespace
}  // namespace engine
