#pragma once

#include <mutex>
#include <string>

// What a host says when a reward video is over; any other text means that it had none to show.
namespace VideoReply {
constexpr const char* REWARD = "reward";
constexpr const char* NO_REWARD = "no reward";
}  // namespace VideoReply

enum class VideoChannel { First = 1, Second = 2 };

// Reward videos: the player watches one that the host shows, and earns cheese.
class MyVedioAds {
public:
    static constexpr int REWARD_CHEESE = 20;

    static MyVedioAds* getInstance();
    // Installs `update` as the director's frame hook; every request sees to that.
    static void init();

    static bool getHasVedioAds() { return true; }
    // Pauses the music and asks the host for a video.
    static void requestAds();
    // For any thread: records the outcome for the next update. Ignored unless a video is awaited.
    static void onResult(VideoChannel channel, const std::string& text);
    // Acts on a recorded outcome and starts the menu music again.
    static void update();

private:
    enum class Result { None, Reward, NoReward, Failed };

    static void onReward(VideoChannel channel);
    static void onNoReward();
    static void onRequestFailed();

    static inline std::mutex mutex;  // guards the three below
    static inline bool isWaiting = false;
    static inline Result videoResult = Result::None;
    static inline VideoChannel videoChannel = VideoChannel::First;
};
