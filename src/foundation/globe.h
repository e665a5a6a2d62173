#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "foundation/sound.h"

namespace engine {
class Node;
}

// What every part of the game shares: music and effects, the sound switch, random numbers and a little geometry.
class Globe {
public:
    static inline bool isPlaySound = true;
    static constexpr float currentFrame = 30;  // frames a second
    static constexpr float maxFrame = 60;      // no rule uses this or the version
    static constexpr std::uint32_t version = 0;
    static inline bool isDebug = false;  // draws collision shapes and object labels
    static inline int gameFrame = 0;     // advanced by the battle
    // An invisible child of the newest screen, whose opacity stands for the music's volume during a fade.
    static inline std::weak_ptr<engine::Node> bgMusicSprite;

    // A name is a path without its extension. With the sound off nothing plays and the effect id is 0.
    static void playBgSound(const std::string& name, bool loop = true);
    static void playBgSound(Sound music, bool loop = true) { playBgSound(SoundTable::path(music), loop); }
    static std::uint32_t playEffect(const std::string& name, bool loop = false);
    static std::uint32_t playEffect(Sound effect, bool loop = false) {
        return playEffect(SoundTable::path(effect), loop);
    }
    static void pauseSoundEffect(std::uint32_t effectId);
    // The sound switch; it also resumes or pauses the music.
    static void setSound(bool on);

    // A fade is heard only while updateMusicVolume runs every frame.
    static void bgMusicFadeIn();
    static void bgMusicFadeOut();
    static void updateMusicVolume();

    // 0 to |n| - 1, and 0 when n is 0.
    static int getRandom(int n);

    // The direction from b to a in degrees, between -90 and 270.
    static float getAngle(engine::Vec2 a, engine::Vec2 b);
    static float getDistance(engine::Vec2 a, engine::Vec2 b);
    // True when the turn from a to b about the centre is clockwise.
    static bool pointCmp(engine::Vec2 a, engine::Vec2 b, engine::Vec2 centre);
    static std::vector<engine::Vec2> clockwiseSortPoints(std::vector<engine::Vec2> points);
};
