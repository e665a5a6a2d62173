/*
 * Turns touches between bodies into damage, knock-back and pickups. When a contact begins,
 * `onContactBegin` wraps each body and its shape in a `Side`, and `dispatch` picks one handler by
 * what the first side is; the handler then asks the second side what it can be. While a contact
 * lasts, `onContactPreSolve` repeats the hit for the few shots that go on hurting. Both do nothing
 * unless `takesContacts` agrees.
 */
#include "battle/game_scene.h"
#include "characters/partner.h"
#include "characters/player.h"
#include "data/achievement.h"
#include "data/data_manager.h"
#include "engine/contacts/contact_world.h"
#include "engine/core/log.h"
#include "foundation/globe.h"
#include "world/animation_object.h"
#include "world/bullet.h"
#include "world/drop.h"
#include "world/effect.h"
#include "world/enemy.h"

using namespace engine;

namespace {

constexpr int kKnockBackFrames = 10;

// One side of a contact. The older body is the first, and some rules hold only in one of the two orders.
class Side {
public:
    // The tag belongs to the shape, not the body, so one enemy can be hit through its hurt box and
    // strike through its attack box. A `Side` only refers to the node and must not outlive the
    // callback.
    Side(Node& node, const Shape& shape) : node(node), tag(shape.filter.tag) {}

    bool isHurtBox() const { return tag == kHurtBoxTag; }
    bool isAttackBox() const { return tag == kAttackBoxTag; }

    // Each is null when this side is something else.
    Enemy* enemy() const { return as<Enemy>(ContactNodeName::Enemy); }
    Player* hero() const { return as<Player>(ContactNodeName::Player); }
    Partner* partner() const { return as<Partner>(ContactNodeName::Partner); }
    Bullet* bullet() const { return as<Bullet>(ContactNodeName::Bullet); }
    AnimationObject* scenery() const { return as<AnimationObject>(ContactNodeName::Scenery); }
    Drop* drop() const { return as<Drop>(ContactNodeName::Drop); }
    Effect* effect() const { return isAttackBox() ? as<Effect>(ContactNodeName::Effect) : nullptr; }
    Bullet* friendlyBullet() const { return bullet() && !bullet()->isHostile() ? bullet() : nullptr; }
    Bullet* hostileBullet() const { return bullet() && bullet()->isHostile() ? bullet() : nullptr; }
    // Null for a ranged partner and for a touch by the hurt box, so only the blow itself does
    // damage.
    Partner* strikingPartner() const {
        return partner() && partner()->isMelee() && isAttackBox() ? partner() : nullptr;
    }

private:
    template <class Object>
    Object* as(std::string_view name) const {
        // Name and class must both fit; a node that carries the name but is of another class gives
        // null, not a bad cast.
        return node.name() == name ? dynamic_cast<Object*>(&node) : nullptr;
    }

    Node& node;
    int tag;
};

void strikeHero(Enemy& enemy, Player& hero) {
    if (enemy.isBomber()) {
        // The angle points from the hero to the bomber, so the code that moves him has to go by
        // that direction.
        hero.knockBackAngle = (enemy.position() - hero.position()).angle();
        hero.knockBackFrames = kKnockBackFrames;
    }
    enemy.attackPlayer(hero, enemy.damage);
}

void strikeScenery(const Partner& partner, AnimationObject& scenery) {
    scenery.flinch();
    scenery.updateHp(partner.roundedDamage());
}

void pickUp(Drop& drop) {
    // The hero and a partner can touch the same drop, and it must pay only once.
    if (drop.isTaken()) return;
    // Returns at once because `onGetCoin` sets the `Collected` stage itself.
    if (drop.isCoin()) return BattleState::m_pInstanceGameScene->onGetCoin(drop);
    if (drop.isMaterial()) {
        DataManager::addItem(drop.material(), 1);
    } else {
        logWarning("a drop of the unknown kind ", toInt(drop.kind), " gives nothing");
    }
    // Reached by an unknown kind as well, so such a drop is cleared away and does not warn at
    // every touch.
    drop.setStage(DropStage::Collected);
}

// For a touch on the enemy's hurt box; callers check that first. `other` fits at most one of the
// three cases.
void enemyIsTouched(Enemy& enemy, const Side& other) {
    if (Bullet* bullet = other.friendlyBullet()) bullet->shootEnemy(enemy, bullet->damage);
    if (const Partner* partner = other.strikingPartner()) enemy.updateHp(partner->roundedDamage());
    if (Effect* effect = other.effect()) effect->attackEnemy(enemy, effect->skillDamage);
}

void enemyStrikes(Enemy& enemy, const Side& other) {
    // An attack box that meets the hero's own attack box does nothing; only his hurt box can be
    // struck.
    if (Player* hero = other.hero(); hero && other.isHurtBox()) strikeHero(enemy, *hero);
    if (Partner* partner = other.partner()) enemy.attackPartner(*partner, enemy.damageToPartners());
}

void heroIsTouched(Player& hero, const Side& other) {
    if (Bullet* bullet = other.hostileBullet()) bullet->shootPlayer(hero, bullet->damage);
    // The mirror of `enemyStrikes`, for a hero who is the older body. Both end in `strikeHero`, so
    // the knock-back is the same in either order.
    if (Enemy* enemy = other.enemy(); enemy && other.isAttackBox()) strikeHero(*enemy, hero);
    if (Drop* drop = other.drop()) pickUp(*drop);
}

void bulletTouches(Bullet& bullet, const Side& other) {
    // The bullet's side decides whom it can hurt: a hostile one passes over enemies and scenery, a
    // friendly one over the hero and his partners.
    if (bullet.isHostile()) {
        if (Player* hero = other.hero()) bullet.shootPlayer(*hero, bullet.damage);
        if (Partner* partner = other.partner()) bullet.shootPartner(*partner, bullet.damage);
    } else {
        if (Enemy* enemy = other.enemy()) bullet.shootEnemy(*enemy, bullet.damage);
        if (AnimationObject* scenery = other.scenery()) bullet.shootAnimationObject(*scenery, bullet.damage);
    }
}

void sceneryIsTouched(AnimationObject& scenery, const Side& other) {
    if (Bullet* bullet = other.friendlyBullet()) bullet->shootAnimationObject(scenery, bullet->damage);
    if (const Partner* partner = other.strikingPartner()) strikeScenery(*partner, scenery);
    if (Effect* effect = other.effect()) effect->attackAnimationObject(scenery, effect->skillDamage);
}

void partnerTouches(Partner& partner, const Side& own, const Side& other) {
    if (Bullet* bullet = other.hostileBullet()) bullet->shootPartner(partner, bullet->damage);
    if (Enemy* enemy = other.enemy()) {
        // The enemy's handlers are reused with the roles swapped, so the partner's own side is
        // passed as the other one. In the second case `strikingPartner` still asks for a melee
        // partner's attack box.
        if (own.isHurtBox() && other.isAttackBox()) enemyStrikes(*enemy, own);
        if (other.isHurtBox()) enemyIsTouched(*enemy, own);
    }
    // In this order either box of any partner strikes scenery, while `sceneryIsTouched` asks for a
    // melee partner's attack box.
    if (AnimationObject* scenery = other.scenery()) strikeScenery(partner, *scenery);
    if (Drop* drop = other.drop()) pickUp(*drop);
}

// Exactly one branch runs, and never a second time with the sides swapped, or each hit would count
// twice. A new rule must therefore be added for both orders: a friendly bullet that is older than
// the enemy goes through `bulletTouches`, a younger one through `enemyIsTouched`, and both end in
// `shootEnemy`.
void dispatch(const Side& first, const Side& second) {
    if (Enemy* enemy = first.enemy()) {
        // Every enemy shape that is not a hurt box counts as striking.
        first.isHurtBox() ? enemyIsTouched(*enemy, second) : enemyStrikes(*enemy, second);
    } else if (Player* hero = first.hero()) {
        if (first.isHurtBox()) heroIsTouched(*hero, second);
    } else if (Bullet* bullet = first.bullet()) {
        bulletTouches(*bullet, second);
    } else if (AnimationObject* scenery = first.scenery()) {
        sceneryIsTouched(*scenery, second);
    } else if (Partner* partner = first.partner()) {
        partnerTouches(*partner, first, second);
    } else if (Drop* drop = first.drop()) {
        // An older drop goes to the hero alone; a partner takes a drop only when he is the older
        // body.
        if (second.hero()) pickUp(*drop);
    } else if (first.effect()) {
        // An effect has no handler of its own: the target's handler is called with the effect as
        // the other side.
        if (second.enemy() && second.isHurtBox()) enemyIsTouched(*second.enemy(), first);
        if (second.scenery()) sceneryIsTouched(*second.scenery(), first);
    }
}

// The soda laser and the flames go on hitting for as long as they touch; a flame also hits scenery. This holds for
// the flames of both sprayers: a flame stays on what it burns, and hitting at the first touch alone would burn an
// enemy that stands in it only once.
void keepHitting(const Side& shot, const Side& target) {
    Bullet* bullet = shot.friendlyBullet();
    if (!bullet || !target.isHurtBox()) return;
    const bool isFlame = bullet->flight() == BulletFlight::Flame;
    // `bulletTouches` finds the target again. A flame may hit enemies and scenery there, while
    // soda gets this far only for an enemy.
    if (isFlame || (bullet->kind == BulletKind::Soda && target.enemy())) bulletTouches(*bullet, target);
}

}  // namespace

void GameScene::initPhysicsWorld(ContactWorld& world) {
    // The listeners hold `this`, so the scene must live for as long as the world may call them.
    world.setListener({.begin = [this](const Contact& contact) { return onContactBegin(contact); },
                       .preSolve = [this](const Contact& contact) { return onContactPreSolve(contact); }});
    world.setDebugDrawing(Globe::isDebug);
}

// Once the outcome is settled, nothing may change it.
bool GameScene::takesContacts() const {
    // While a map is loading or being switched, the objects of a contact may belong to a battle
    // that is not ready or is on its way out.
    return isLoaded && !isSwitchingMap && stage != BattleStage::Result;
}

bool GameScene::onContactBegin(const Contact& contact) const {
    if (takesContacts()) dispatch({*contact.nodeA, *contact.shapeA}, {*contact.nodeB, *contact.shapeB});
    return true;
}

// Always false: nothing is pushed, since the battle keeps things apart by its own rectangles.
bool GameScene::onContactPreSolve(const Contact& contact) const {
    if (!takesContacts()) return false;
    const Side first{*contact.nodeA, *contact.shapeA};
    const Side second{*contact.nodeB, *contact.shapeB};
    // The shot can be on either side, so both orders are tried; the one whose first side is no
    // friendly bullet returns at once.
    keepHitting(first, second);
    keepHitting(second, first);
    return false;
}

void GameScene::onGetCoin(Drop& coin) {
    // Added before the report, so the record includes this coin: 120 and a coin worth 5 report
    // 125. `battleCoins` rises by the same value but is never reported here.
    player->coinTotal += coin.value;
    battleCoins += coin.value;
    AchievementRecords::reportBiscuits(player->coinTotal);
    coin.setStage(DropStage::Collected);
}
