/*
 * Plays music and effects while isPlaySound is set, and fades the music by way of a node's
 * opacity. A fade only runs an action on bgMusicSprite; the volume follows when updateMusicVolume
 * copies the opacity, so that has to be called again and again while a fade runs.
 */
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "foundation/globe.h"

namespace {

constexpr float MUSIC_FADE_IN_SECONDS = 5;
constexpr float MUSIC_FADE_OUT_SECONDS = 0.5f;

// Does nothing once the node is gone, because bgMusicSprite does not keep it alive.
void fadeMusic(int fromOpacity, engine::ActionPtr fade) {
    if (const auto sprite = Globe::bgMusicSprite.lock()) {
        sprite->setOpacity(fromOpacity);
        sprite->run(std::move(fade));
    }
}

}  // namespace

void Globe::playBgSound(const std::string& name, bool loop) {
    if (isPlaySound) engine::audio::playMusic(name + SoundTable::musicFormat, loop);
}

std::uint32_t Globe::playEffect(const std::string& name, bool loop) {
    return isPlaySound ? engine::audio::playEffect(name + SoundTable::musicFormat, {.loop = loop}) : 0;
}

void Globe::pauseSoundEffect(std::uint32_t effectId) {
    engine::audio::pauseEffect(effectId);
}

void Globe::setSound(bool on) {
    isPlaySound = on;
    if (on) {
        engine::audio::resumeMusic();
    } else {
        engine::audio::pauseMusic();
    }
}

void Globe::bgMusicFadeIn() {
    fadeMusic(0, engine::fadeIn(MUSIC_FADE_IN_SECONDS));
}

void Globe::bgMusicFadeOut() {
    fadeMusic(engine::Opaque, engine::fadeOut(MUSIC_FADE_OUT_SECONDS));
}

void Globe::updateMusicVolume() {
    if (const auto sprite = bgMusicSprite.lock()) {
        // The cast makes this a fraction: half of Opaque gives 0.5.
        engine::audio::setMusicVolume(static_cast<float>(sprite->opacity()) / engine::Opaque);
    }
}
