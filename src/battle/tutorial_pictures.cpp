/*
 * Drives one sprite through arriving, waiting and leaving. `update` polls it: a finished slide-in
 * becomes waiting, which lasts until `dismiss` starts the slide-out, and a finished slide-out
 * either shows the next number or reports the end.
 */
#include "battle/tutorial_pictures.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/scene/sprite.h"
#include "world/battle_state.h"

using namespace engine;

namespace {

// Picture 4 leads through 5 and 6 to 7, which ends the chain; 2 leads to 3.
constexpr int kFollowedByTheNext[] = {2, 4, 5, 6};
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void TutorialPictures::show(int number) {
    if (introSprite) introSprite->removeFromParent();
    Texture::releaseUnused();  // these pictures are large, and up to four come in a row
    introSpriteIndex = number;
    introSprite = BattleState::uiLayer->add(Sprite::create(concat("gameScene/intro/000_pic_xinshou_", number, ".png")),
                                            {.z = 100, .at = {-1280, 360}});
    introSprite->run(moveTo(kSlideSeconds, {640, 360}));
    phase = Phase::Arriving;
}

bool TutorialPictures::update() {
    if (!introSprite) return true;
    if (introSprite->hasActions()) return false;
    if (phase != Phase::Leaving) {
        phase = Phase::Waiting;
        return false;
    }
    if (std::ranges::count(kFollowedByTheNext, introSpriteIndex) == 0) return true;
    show(introSpriteIndex + 1);
    return false;
}

void TutorialPictures::dismiss() {
    phase = Phase::Leaving;
    // `introSprite` still holds the sprite after it has left the scene, so `update` can see that
    // its actions are over.
    introSprite->run(sequence(moveTo(kSlideSeconds, {3000, 360}), removeSelf()));
}
