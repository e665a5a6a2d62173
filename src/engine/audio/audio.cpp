/*
 * Plays one piece of music and up to 32 overlapping effects through SDL_mixer, and keeps its own
 * record of them so that questions about music and loops have answers without a sound card too. An
 * effect's file is decoded once for each pitch into a cached sample, given a channel and a fresh
 * id, and handed to SDL_mixer if it has anything to hear. Later calls find the effect by searching
 * the channels for that id. All state lives in the one `mixer`, and nothing is audible before
 * openDevice has succeeded.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/files/asset_error.h"
#include "engine/files/files.h"

namespace engine::audio {
namespace {

// Sizes both the records here and SDL_mixer's channels, so one index serves for both.
constexpr int ChannelCount = 32;
constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;

// A decoded effect. Without a sound card, or from a faulty file, it has no frames.
struct Sample {
    using Frame = std::array<Sint16, 2>;

    // `chunk` points into this memory, so the frames must not change once it is set.
    std::vector<Frame> frames;
    Mix_Chunk chunk{};
};

struct Channel {
    // 0 until an effect starts here. An effect that ends by itself leaves its id behind until the
    // channel is stopped or reused.
    EffectId effect = 0;
    bool loops = false;
    bool paused = false;
};

struct Mixer {
    bool hasDevice = false;
    std::array<Channel, ChannelCount> channels;
    // A map keeps its entries in place as it grows, which matters because a playing channel holds
    // a pointer to its sample's chunk.
    std::map<std::pair<std::string, float>, Sample> samples;  // by file and pitch
    EffectId lastEffect = 0;
    std::function<void(const std::string&)> effectListener;

    Mix_Music* music = nullptr;
    // Also set when there is no sound card or the file could not be loaded.
    std::string musicFile;
    bool musicPaused = false;
    float musicVolume = 1;
};

// Never destroyed: the sound card's thread may still be reading a sample when the program exits.
Mixer& mixer = *new Mixer;

// Half volume, 0.5, gives 64 of SDL_mixer's 128.
int volumeOf(float share) {
    return static_cast<int>(std::clamp(share, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

std::string requireFile(const std::string& file) {
    std::string path = files::fullPath(file);
    if (path.empty()) reportAssetError({file, "there is no such file"});
    return path;
}

// Another pitch is the same sound read faster or slower.
std::vector<Sample::Frame> decode(const std::string& file, const std::string& path, float pitch) {
    // Mix_LoadWAV converts to the format of the open device, which openDevice fixes at 16-bit
    // stereo. Only so can the bytes be read as frames.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (!chunk) {
        reportAssetError({file, Mix_GetError()});
        return {};
    }
    const auto* source = reinterpret_cast<const Sample::Frame*>(chunk->abuf);
    const std::size_t count = chunk->alen / sizeof(Sample::Frame);
    // The limits also keep a pitch of 0 from dividing by zero.
    const double stride = std::clamp(pitch, 0.25f, 4.0f);
    // At pitch 2, 1000 frames become 500 and frame 10 is read from 20; at pitch 0.5 they become
    // 2000 and each is read twice. Rounding down keeps the last index inside the source.
    std::vector<Sample::Frame> frames(static_cast<std::size_t>(static_cast<double>(count) / stride));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i] = source[static_cast<std::size_t>(static_cast<double>(i) * stride)];
    }
    return frames;
}

Sample& sampleOf(const std::string& file, float pitch) {
    const auto [entry, isNew] = mixer.samples.try_emplace({file, pitch});
    Sample& sample = entry->second;
    // A file that failed is remembered with no frames, so it is reported once and not at every
    // play.
    if (!isNew) return sample;
    const std::string path = requireFile(file);
    if (!path.empty() && mixer.hasDevice) sample.frames = decode(file, path, pitch);
    // The leading 0 tells SDL_mixer that it does not own the memory; the vector does.
    sample.chunk = {0, reinterpret_cast<Uint8*>(sample.frames.data()),
                    static_cast<Uint32>(sample.frames.size() * sizeof(Sample::Frame)), MIX_MAX_VOLUME};
    return sample;
}

// A free channel, or else the one that will be missed least.
int chooseChannel() {
    // Tuples compare from the left and false sorts before true: idle channels go first, then
    // paused ones, then those that do not loop, then the lowest id. A paused loop is therefore
    // given up before a playing effect that does not loop.
    const auto worth = [](int index) {
        const Channel& channel = mixer.channels[index];
        // Mix_Playing also counts paused channels. Without a device nothing tells when an effect
        // ends, so only loops hold their channel.
        const bool busy = mixer.hasDevice ? Mix_Playing(index) != 0 : channel.loops;
        return std::tuple(busy, !channel.paused, channel.loops, channel.effect);
    };
    int chosen = 0;
    for (int index = 1; index < ChannelCount; ++index) {
        if (worth(index) < worth(chosen)) chosen = index;
    }
    return chosen;
}

void setPaused(int index, bool paused) {
    mixer.channels[index].paused = paused;
    if (mixer.hasDevice) (paused ? Mix_Pause : Mix_Resume)(index);
}

// Clearing the record makes the old id unknown, so later calls with it do nothing.
void stopChannel(int index) {
    mixer.channels[index] = {};
    if (mixer.hasDevice) Mix_HaltChannel(index);
}

void withChannelOf(EffectId effect, void (*act)(int index)) {
    for (int index = 0; index < ChannelCount; ++index) {
        // Unused channels carry 0, so without the first test an id of 0 would act on all of them.
        if (effect != 0 && mixer.channels[index].effect == effect) act(index);
    }
}

}  // namespace

void openDevice() {
    if (mixer.hasDevice) return;
    // Allowing no changes of format makes SDL convert for the hardware, and samples stay 16-bit
    // stereo as `decode` needs.
    mixer.hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0;
    if (!mixer.hasDevice) return logVerbose("playing without sound: ", SDL_GetError());
    Mix_AllocateChannels(ChannelCount);
    // Samples requested before there was a device have no frames; dropping them lets the next play
    // decode them.
    mixer.samples.clear();
}

void close() {
    stopMusic();
    stopAllEffects();
    if (mixer.hasDevice) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Only now may the samples be freed, as the sound thread reads them until the device is
    // closed. This also drops the listener, resets the volume and starts the ids again.
    mixer = {};
}

void playMusic(const std::string& file, bool loop) {
    std::string name = file;  // `file` may be the current music's name, which stopping clears
    stopMusic();
    mixer.musicFile = std::move(name);
    const std::string& music = mixer.musicFile;
    const std::string path = requireFile(music);
    if (path.empty() || !mixer.hasDevice) return;
    mixer.music = Mix_LoadMUS(path.c_str());
    if (!mixer.music) return reportAssetError({music, Mix_GetError()});
    // Here -1 repeats forever and 1 plays once, whereas for an effect's channel 0 plays once.
    Mix_PlayMusic(mixer.music, loop ? -1 : 1);
    Mix_ResumeMusic();
}

void pauseMusic() {
    // With no current music there is nothing to pause, and the flag stays false.
    mixer.musicPaused = !mixer.musicFile.empty();
    if (mixer.music) Mix_PauseMusic();
}

void resumeMusic() {
    mixer.musicPaused = false;
    if (mixer.music) Mix_ResumeMusic();
}

void stopMusic() {
    // Freeing music also halts it.
    if (mixer.music) Mix_FreeMusic(mixer.music);
    mixer.music = nullptr;
    mixer.musicFile.clear();
    mixer.musicPaused = false;
}

void setMusicVolume(float volume) {
    mixer.musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mixer.hasDevice) Mix_VolumeMusic(volumeOf(volume));
}

float musicVolume() {
    return mixer.musicVolume;
}

const std::string& currentMusic() {
    return mixer.musicFile;
}

bool isMusicPaused() {
    return mixer.musicPaused;
}

EffectId playEffect(const std::string& file, const EffectOptions& options) {
    Sample& sample = sampleOf(file, options.pitch);
    if (mixer.effectListener) mixer.effectListener(file);
    const int index = chooseChannel();
    stopChannel(index);
    // An effect without frames still gets a channel and an id, so a silent loop can be paused,
    // stopped and counted.
    mixer.channels[index] = {++mixer.lastEffect, options.loop, false};
    if (!sample.frames.empty()) {
        const auto side = [](float share) { return static_cast<Uint8>(std::clamp(share, 0.0f, 1.0f) * 255); };
        Mix_Volume(index, volumeOf(options.gain));
        // Panning only quietens the far side: 0 gives 255 on both, 0.5 gives 127 on the left and
        // 255 on the right.
        Mix_SetPanning(index, side(1 - options.pan), side(1 + options.pan));
        Mix_PlayChannel(index, &sample.chunk, options.loop ? -1 : 0);
    }
    return mixer.lastEffect;
}

void pauseEffect(EffectId effect) {
    withChannelOf(effect, [](int index) { setPaused(index, true); });
}

void resumeEffect(EffectId effect) {
    withChannelOf(effect, [](int index) { setPaused(index, false); });
}

void stopEffect(EffectId effect) {
    withChannelOf(effect, stopChannel);
}

void pauseAllEffects() {
    for (int index = 0; index < ChannelCount; ++index) setPaused(index, true);
}

std::vector<EffectId> pauseLoopingEffects() {
    std::vector<EffectId> paused;
    for (const Channel& channel : mixer.channels) {
        // Loops that were already paused are left out, so resuming the returned ids does not wake
        // them.
        if (channel.loops && !channel.paused) paused.push_back(channel.effect);
    }
    std::ranges::for_each(paused, pauseEffect);
    return paused;
}

void stopAllEffects() {
    for (int index = 0; index < ChannelCount; ++index) stopChannel(index);
}

int loopingEffectCount() {
    return static_cast<int>(
        std::ranges::count_if(mixer.channels, [](const Channel& channel) { return channel.loops && !channel.paused; }));
}

void setEffectListener(std::function<void(const std::string& file)> listener) {
    mixer.effectListener = std::move(listener);
}

}  // namespace engine::audio
