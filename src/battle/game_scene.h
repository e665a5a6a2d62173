#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ammo_counter.h"
#include "battle/battle_camera.h"
#include "battle/battle_hud.h"
#include "battle/cutscene_player.h"
#include "battle/dialog_lines.h"
#include "battle/guide_arrow.h"
#include "battle/item_wheel.h"
#include "battle/loading_picture.h"
#include "battle/my_map.h"
#include "battle/object_manager.h"
#include "battle/preloader.h"
#include "battle/tutorial_pictures.h"
#include "battle/weapon_slots.h"
#include "engine/audio/audio.h"
#include "foundation/scene_utils.h"
#include "world/battle_state.h"

namespace engine {
struct Contact;
class TileMap;
}  // namespace engine

// What a battle hands on to the next map of its chapter. The arrays go by partner slot.
struct GameSaveData {
    std::array<bool, 2> parSkillComplete{};
    std::array<bool, 2> partnerDeath{};
    std::array<int, 2> partnerHp{};
    int currentParNum = 0;
    int battleCoins = 0;
    int heroCoins = 0;
    int killCount = 0;
    int heroHp = 0;
};

// The battle screen: one map of the selected stage, from the loading picture to the result. Nothing on the map runs by
// itself; every frame this screen reads the keys, moves the hero and the camera, and updates each object.
//
// Its code is spread by concern over the files named in the groups below. A map exit builds a whole new battle, so
// what has to survive that is static.
class GameScene : public SceneUtils, public BattleState, public DialogLines, public Battle {
public:
    // The map to load, and the state to restore, when `m_bInOneChapter` is set.
    static inline std::string m_strMapName;
    static inline GameSaveData m_stGameSaveData;

    static std::shared_ptr<GameScene> create() { return make<GameScene>(); }
    // The live battle, or null.
    static GameScene* getInstance();

    ~GameScene() override;
    bool init() override;
    void initPhysicsWorld(engine::ContactWorld& world) override;
    void update(float dt) override;
    // Saves the achievements, banks a free map's biscuits and lets go of the world.
    void clear() override;

    // In battle a key counts for as long as it is held, and makes no click.
    void onKeyPressed(engine::KeyCode key) override;
    void onKeyReleased(engine::KeyCode key) override;
    bool isKeyPressed(int mask) override;
    void keyReset() override;

    bool addObject(const std::shared_ptr<MapObject>& object) override { return objectTable->addObject(object); }
    void removeObject(MapObject& object) override { objectTable->removeObject(object); }
    std::vector<Collision*> getCollisions(const engine::Rect& area, bool firstOnly) const override;
    void activeTrigger(TriggerCommand command, int p1 = 0, int p2 = 0, int p3 = 0,
                       const std::string& text = {}) override;
    void onGetCoin(Drop& coin) override;
    void onBattleZoneDisappear(float seconds, const std::shared_ptr<BattleZone>& zone) override;
    void onPartnerSkillStart() override { isPartnerSkillOn = true; }
    void onPartnerSkillEnd() override { isPartnerSkillOn = false; }
    void onRescueItemStart() override { itemWheel->putAway(); }
    void onHeroHurt() override { hud->flashHurt(); }
    // The hero takes up the weapon whose icon is then in front.
    void initWeaponUI() override;

    // The parts of the screen. Those of the HUD exist from the loader's first step, the others once the map is read.
    std::unique_ptr<ObjectManager> objectTable;
    std::unique_ptr<BattleHud> hud;
    std::unique_ptr<WeaponSlots> weaponSlots;
    std::unique_ptr<AmmoCounter> ammoCounter;
    std::unique_ptr<ItemWheel> itemWheel;
    std::unique_ptr<GuideArrow> guideArrow;
    TutorialPictures tutorial;
    std::shared_ptr<engine::TileMap> gameMap;
    std::unique_ptr<MyMap> grid;
    std::unique_ptr<BattleCamera> camera;
    std::unique_ptr<CutscenePlayer> cutscene;

    int battleFrames = 0;  // of play on this map
    int battleCoins = 0;
    int killCount = 0;
    bool isChestInReach = false;

private:
    // The second between the clearing of a zone and what follows it.
    struct ZoneCountdown {
        float secondsLeft = 0;
        std::shared_ptr<BattleZone> zone;
    };

    // game_scene.cpp: the frame loop and the end of a battle.
    void initObjectManager() { objectTable = ObjectManager::create(); }
    void initVariables();
    static void resetGameData() { partnerDeath = {}; }
    void updateZoneCountdown(float dt);
    void updateStage(float dt);
    void startBattle();
    void updatePlaying(float dt);
    void updateCutscene(float dt);
    void updateCG();
    void updateChestDisplay(float dt);
    void updateRescueItem(float dt);
    void updateCameraPan(float dt);
    void updatePartnerSkill(float dt);
    void updateResult();
    void openPause();
    void thawWorld();
    void updateTutorial();
    void redrawHud();
    void closeDialogs();
    void bankCoins();

    // loader.cpp
    void initLoading() { loadingPicture.emplace(*fadeCover); }
    void updateLoading();
    void initUI();
    void initLayerUI();
    void initPlayer();
    static void updatePlayerPos();
    static void updateParPos();
    void loadMap();
    void initMyMap();
    void warmUp();
    void finishLoading();
    void giveUpLoading();

    // input.cpp
    void updateNextReleaseKey();
    void updateControl();
    void switchWeapon();
    std::optional<Direction> heldDirection();
    void playerMove(Direction direction);
    void pressOk();
    static void myupdatePlayerMove();

    // world_pass.cpp
    void updateMapElements(float dt);
    void updateCGElements(float dt);
    void updateEnemies(float dt);
    void updatePartners(float dt);
    void updateChest(float dt);
    static void updateBullet(float dt);
    void openChest();
    static void sortElements();
    static void updateSpine(float dt);

    // map_collisions.cpp
    void stopHeroAtObstacles();
    void collisionWithMapElements();
    void fireTriggers();
    void switchMap(const std::string& nextMap);
    void restoreCarryOver();

    // contacts.cpp
    bool onContactBegin(const engine::Contact& contact) const;
    bool onContactPreSolve(const engine::Contact& contact) const;
    bool takesContacts() const;

    // trigger_commands.cpp
    void commandObject(TriggerCommand command, int id, int p2, int p3);
    void activate(MapObject& object);
    void startCutscene(int number, int frames);
    void showDialogLine(int corner, int speakerId, int lineNumber);
    void giveTutorialGift(int gift);

    // team.cpp
    void createPartner();
    void initPartner(PartnerId id, int slot);
    void changePartner(PartnerId id, int slot);
    void setPartner(PartnerId id, int teamSlot);
    void dismissPartners();

    // The story may lend and dismiss partners; afterwards the player has the team that he chose.
    static inline std::array<PartnerId, 2> chosenTeam{};

    std::shared_ptr<engine::Node> baseLayer = engine::Layer::create();
    std::optional<LoadingPicture> loadingPicture;
    Preloader preloader;
    std::string mapName;
    bool isFreePlay = false;
    bool isLoaded = false;
    bool hasLoadFailed = false;
    bool isSwitchingMap = false;
    bool isPartnerSkillOn = false;
    int bankedCoins = 0;
    int heldKeys = 0;
    int releasedKeys = 0;
    std::optional<ZoneCountdown> zoneCountdown;
    std::vector<engine::audio::EffectId> silencedLoops;  // by the pause
};
