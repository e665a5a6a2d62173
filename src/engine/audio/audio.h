#pragma once

#include <functional>
#include <string>
#include <vector>

// One piece of music and many effects. Without a sound card everything works, silently; a missing file is reported
// as an asset error either way.
namespace engine::audio {

// Never 0 for an effect that was started.
using EffectId = unsigned;

struct EffectOptions {
    bool loop = false;
    float pitch = 1;
    float pan = 0;  // -1 is left, 1 is right
    float gain = 1;
};

// The director does this for a window.
void openDevice();
// Stops everything.
void close();

// Replaces the music, paused or not.
void playMusic(const std::string& file, bool loop);
void pauseMusic();
void resumeMusic();
void stopMusic();
// From 0 to 1.
void setMusicVolume(float volume);
float musicVolume();
// Empty when stopped.
const std::string& currentMusic();
bool isMusicPaused();

// With all channels taken it replaces the oldest paused effect, or else the oldest that does not loop.
EffectId playEffect(const std::string& file, const EffectOptions& options = {});
// An id whose effect has ended is ignored.
void pauseEffect(EffectId effect);
void resumeEffect(EffectId effect);
void stopEffect(EffectId effect);
void pauseAllEffects();
// Pauses the looping effects that are playing, and gives them, to be resumed later.
std::vector<EffectId> pauseLoopingEffects();
void stopAllEffects();
// Looping effects that are neither paused nor stopped.
int loopingEffectCount();

// Is told the file of every effect that starts; an empty function ends that.
void setEffectListener(std::function<void(const std::string& file)> listener);

}  // namespace engine::audio
