/*
 * Shows the pictures that an enemy wears or leaves on the ground. `showMark` makes a skeleton on
 * first use and keeps it in `marks`; after that it is only hidden, shown and replayed. Effects are
 * marks too, reached through `markOf`, and can be moved from the enemy to its layer. Control comes
 * back through `onMarkComplete`, where the end of a mark's animation hides the mark or moves the
 * enemy to its next stage. Muzzle flashes are kept apart, one for each body skeleton.
 */
#include <utility>

#include "foundation/enum_util.h"
#include "world/enemy.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

constexpr int kMarkDepth = 100;

struct MarkSpec {
    std::string_view folder;
    std::string_view name;
    // How far above the enemy's origin the mark hangs. `Anger` ignores it and uses the enemy's own
    // `upperBodyHeight`.
    float height = 0;
};

// By `Enemy::Mark`.
constexpr std::array kMarkSpecs{
    MarkSpec{kBulletFolder, "baozha_40", 50},  MarkSpec{kBulletFolder, "sfx_r_butterslow", 50},
    MarkSpec{kBulletFolder, "jizhong_30", 50}, MarkSpec{kBulletFolder, "jizhong_31", 50},
    MarkSpec{kBulletFolder, "jizhong_32", 50}, MarkSpec{kElementFolder, "direnbeijizhong_1", 50},
    MarkSpec{kElementFolder, "hurt_6", 50},    MarkSpec{kElementFolder, "eneffect_6"},
    MarkSpec{kElementFolder, "direnchuxian"},  MarkSpec{kItemFolder, "common_dust_small"},
    MarkSpec{kItemFolder, "item_1ufo_baozha"}, MarkSpec{kItemFolder, "item_2storm_ice"},
    MarkSpec{kSkillFolder, "partner_skill_2"}, MarkSpec{kSkillFolder, "partner_skill_2"},
    MarkSpec{kElementFolder, "shikongmen"},
};

}  // namespace

SpineUtils& Enemy::showMark(Mark which, std::string_view animation, bool loop) {
    // Catches a missing or extra row, but not two rows that have changed places.
    static_assert(std::ssize(kMarkSpecs) == toInt(Mark::Count));
    auto& skeleton = marks.at(toInt(which));
    if (!skeleton) {
        const MarkSpec& spec = kMarkSpecs.at(toInt(which));
        skeleton = loadDrivenSkeleton(spec.folder, spec.name);
        skeleton->setName(std::string(spec.name));
        skeleton->onComplete([this, which](int, const std::string& ended) { onMarkComplete(which, ended); });
        // The portal hangs on the first body skeleton, so that must be loaded before a portal is
        // shown.
        Node& wearer = which == Mark::Portal ? static_cast<Node&>(*bodySkeletons.front()) : *this;
        wearer.add(skeleton, {.z = kMarkDepth, .at = {0, which == Mark::Anger ? upperBodyHeight : spec.height}});
    }
    skeleton->setVisible(true);
    replay(*skeleton, animation, loop);
    return *skeleton;
}

void Enemy::hideMark(Mark which) {
    // A mark that was never shown has no skeleton yet, so callers may hide any mark without asking
    // first.
    if (const auto& skeleton = marks.at(toInt(which))) skeleton->setVisible(false);
}

bool Enemy::showsMark(Mark which) const {
    const auto& skeleton = marks.at(toInt(which));
    return skeleton && skeleton->isVisible();
}

void Enemy::putOnGround(SpineUtils& mark, Vec2 at, int z) {
    // The layer shares ownership with `marks`, so the enemy can still hide or replay a mark that
    // lies on the ground.
    ownerLayer.lock()->add(mark.shared_from_this(), {.z = z, .at = at});
}

void Enemy::onMarkComplete(Mark which, std::string_view animation) {
    switch (which) {
        case Mark::Laser30:
        case Mark::Laser31:
        case Mark::Laser32:
        case Mark::HurtFlash:
        case Mark::LauncherHurtFlash: hideMark(which); break;
        case Mark::Spawn:
            hideMark(which);
            // Only an enemy that takes part goes about: one switched off waits for its trigger, and a bear already
            // on its catapult stays there.
            if (isActive && !isOnLauncher) setStage(EnemyStage::Patrol);
            break;
        case Mark::Landing: onLandingComplete(animation); break;
        case Mark::Portal:
            // The portal's animation can also end in another stage, such as `Summon`, and must not
            // start the chase then.
            if (enemyStage == EnemyStage::SummonEnd) setStage(EnemyStage::Chase);
            break;
        default: break;
    }
}

Enemy::Mark Enemy::markOf(EnemyEffect effect) {
    // Relies on the marks from `Dust` on standing in the same order as `EnemyEffect`; a new effect
    // needs its mark at the matching place.
    return static_cast<Mark>(toInt(Mark::Dust) + toInt(effect));
}

void Enemy::addEffect(EnemyEffect effect, std::string_view animation, bool attached, bool loop) {
    SpineUtils& mark = showMark(markOf(effect), animation, loop);
    // Only a mark still worn by the enemy is moved; one that already lies on the ground has
    // another parent and keeps its place.
    if (!attached && mark.parent() == this) putOnGround(mark, position(), kMarkDepth);
}

void Enemy::removeEffect(EnemyEffect effect) {
    hideMark(markOf(effect));
}

void Enemy::showLaserMark(int laser) {
    // Lasers count from 0, so 1 gives `Laser31`; a number above 2 would pick an unrelated mark.
    showMark(static_cast<Mark>(toInt(Mark::Laser30) + laser), "1_chixu", false);
}

void Enemy::markAsKey() {
    // Marking the enemy again must not hang a second picture on it.
    if (std::exchange(isKeyMarked, true)) return;
    add(loadSkeleton(kElementFolder, "090_ani_mubiao"), {.z = 1, .at = {0, 100}})->play("1_chixu", true);
}

void Enemy::showMuzzleFlash(const Muzzle& muzzle) {
    const std::string name = "qianghuo_enemy_" + std::to_string(enemyNumber(kind));
    auto& flash = muzzleFlashes.at(skeletonIndex);
    if (!flash) {
        flash = currentSkeleton->add(loadDrivenSkeleton(kMuzzleFlashFolder, name), {.z = kMarkDepth});
        // Holds a plain pointer, since a flash that owned itself through its own callback would
        // never be freed.
        flash->onComplete([self = flash.get()](int, const std::string&) { self->setVisible(false); });
    }
    flash->setPosition(muzzle.position);
    flash->setRotation(muzzle.rotation);
    flash->setVisible(true);
    replay(*flash, name, false);
}
