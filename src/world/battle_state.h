#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "world/battle.h"

class AnimationObject;
class BornZone;
class Bullet;
class CameraCollision;
class Chest;
class Effect;
class Enemy;
class EnemyHurtEffect;
class MapPoint;
class Partner;
class Player;
class SpecialObject;
class Trigger;

enum class BattleStage {
    Loading = -4,
    Playing = -2,
    Starting = 1,
    Cutscene = 3,
    ChestOpening = 4,
    RescueItem = 5,
    CameraPan = 6,
    PartnerSkill = 7,
    Result = 9,
    Pause = 10,
    TutorialPicture = 11,
};

// The way from the hero's last animation to the result overlay.
enum class ResultStage { NotAsked = 0, Asked = 1, Shown = 2, Done = 3 };

// What a battle shares with everything on its map; `GameScene` derives from it.
//
// The lists own their objects. An update may append to the list that is being walked (a summoner, a launcher),
// so such a walk goes by index and holds its own copy of the pointer.
struct BattleState {
    template <class Object>
    using List = std::vector<std::shared_ptr<Object>>;

    // The live battle; null on every other screen.
    static inline Battle* m_pInstanceGameScene = nullptr;

    // Changed through `enterStage` and `leaveStage`; only a new battle assigns it.
    static inline BattleStage stage = BattleStage::Loading;
    static inline ResultStage resultStage = ResultStage::NotAsked;

    static inline std::shared_ptr<Player> player;
    static inline List<Partner> partnerVector;
    static inline List<Enemy> enemyVector;
    static inline List<Bullet> bulletVector;
    static inline List<Drop> dropVector;
    static inline List<Chest> chestVector;
    static inline List<AnimationObject> animationObjectVector;
    static inline List<SpecialObject> specialObjectVector;
    static inline List<Effect> effectVector;
    static inline List<EnemyHurtEffect> enemyHurtEffectVector;
    static inline List<MapPoint> mapPointVector;
    static inline List<CameraCollision> cameraCollisionVector;
    static inline List<BattleZone> battleZoneVector;
    static inline List<BornZone> bornZoneVector;
    static inline List<Trigger> triggerVector;
    // The key-enemy ids of each battle zone.
    static inline std::vector<std::vector<int>> enemyInfoVectors;

    // Holds the whole world; its position is the camera offset.
    static inline std::shared_ptr<engine::Node> physicsLayer;
    // Fixed to the screen, above the world.
    static inline std::shared_ptr<engine::Node> uiLayer;

    static inline float mapWidth = 0;
    static inline float mapHeight = 0;
    static inline float mapX = 0;
    static inline float mapY = 0;
    static inline float mapSpeedX = 0;
    static inline float mapSpeedY = 0;
    static inline bool isShake = false;
    static inline bool isDialog = false;

    static inline std::array<bool, 2> partnerDeath{};
    static inline std::array<bool, 2> parSkillComplete{};
    static inline int currentParNum = 0;

    // The hurt blink shows on every `blinkNum`th frame, drawn with `hurtShader`.
    static constexpr int blinkNum = 7;
    static inline std::shared_ptr<engine::Shader> hurtShader;

    static inline int weaponSlotIndex = 0;
    static inline bool canExchange = false;
    static inline bool isForceChangeWeapon = false;
    static inline bool canUseItem = false;

    // This battle continues the one before it, after a map exit.
    static inline bool m_bInOneChapter = false;

    // False when the change is refused: nothing replaces a result that is due, and a partner's skill waits for a
    // cut-scene, a chest or a tutorial picture.
    static bool enterStage(BattleStage next);
    // Play resumes, unless another stage has taken over from `finished` meanwhile.
    static void leaveStage(BattleStage finished);

    // Enters an object into its list and the object table. False outside a battle, and when the table is
    // full, which also takes the object off the map.
    template <class Object>
    static bool enlist(List<Object>& list, const std::shared_ptr<Object>& object) {
        if (!m_pInstanceGameScene) return false;
        if (!m_pInstanceGameScene->addObject(object)) {
            object->retire();
            return false;
        }
        list.push_back(object);
        return true;
    }

    // Lets go of the hero, the layers and every object.
    static void releaseWorld();
};
