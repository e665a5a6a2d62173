/*
 * Builds a battle behind a loading picture, spread over many frames. updateLoading raises a step
 * counter, and the steps named in LoadingStep make the interface and the hero, then the map and
 * its grid, then the map's objects, then the partners, and at last lift the cover. The order
 * matters, since each stage uses what the ones before it made. If the map can't be loaded,
 * giveUpLoading sets a flag and the next update leaves the scene.
 */
#include <algorithm>

#include "battle/game_scene.h"
#include "battle/map_objects.h"
#include "battle/object_state.h"
#include "characters/partner.h"
#include "characters/player.h"
#include "engine/audio/audio.h"
#include "engine/files/asset_error.h"
#include "engine/tilemap/tile_map.h"
#include "foundation/globe.h"
#include "foundation/message_scene.h"
#include "foundation/string_util.h"
#include "services/http_utils.h"

using namespace engine;

namespace {

// One step a frame. Those in between let the loading picture play, and a long step skips some of them.
enum class LoadingStep {
    Hero = 1,
    // Written into the counter once the hero is done. The next frame makes it 10, an empty step,
    // and the one after that reaches Map.
    AfterHero = 9,
    Map = 11,
    Objects = 21,
    AfterObjects = 29,
    Team = 31,
    Done = 61,
};

// Where the hero stands on a map that has no start point.
constexpr Vec2 kDefaultStart{100, 100};
constexpr Size kHeroSize{80, 260};  // before scaling

struct TileLayerDepth {
    const char* name;
    int z;
};

// A tile layer of any other name is never shown.
constexpr TileLayerDepth kTileLayers[] = {
    {"Ground", -2},      {"Ground1", -2},     {"Ground2", -2},     {"Ground3", -2},       {"Background", -1},
    {"Background1", -1}, {"Background2", -1}, {"Background3", -1}, {"Foreground", 10000},
};

struct PlaceMusic {
    std::string_view folder;
    Sound music;
};

constexpr PlaceMusic kMusic[] = {
    {"town", Sound::TownMusic},     {"city", Sound::CityMusic}, {"tvstation", Sound::TvStationMusic},
    {"market", Sound::MarketMusic}, {"lake", Sound::LakeMusic}, {"park", Sound::ParkMusic},
};

void playMusicOf(std::string_view mapName) {
    // Takes the part before the slash: "town/3" gives "town". Without a slash, find returns npos
    // and the whole name is compared.
    const auto* place = std::ranges::find(kMusic, mapName.substr(0, mapName.find('/')), &PlaceMusic::folder);
    if (place == std::end(kMusic)) {
        audio::stopMusic();
    } else {
        Globe::playBgSound(place->music);
    }
}

}  // namespace

void GameScene::updateLoading() {
    if (hasLoadFailed) {
        startScene(false);
        return endAndSwitchScene(SceneId::StageMap, false);
    }

    // Runs before the counter goes up, so the picture is brought up to date before a slow step
    // holds the frame.
    if (loadingPicture) loadingPicture->showProgress(loadingStep);
    switch (static_cast<LoadingStep>(++loadingStep)) {
        case LoadingStep::Hero:
            HttpUtils::getInstance()->getGameData(SaveType::Achievements);
            HttpUtils::getInstance()->getGameData(SaveType::Hero);
            // Has to come before initPlayer, which needs the physics layer and the ammo counter
            // made here.
            initUI();
            initPlayer();
            loadingStep = toInt(LoadingStep::AfterHero);
            break;
        case LoadingStep::Map: loadMap(); break;
        case LoadingStep::Objects:
            // Both exist by now: had loadMap failed, the check at the top would have left before
            // this step.
            createMapObjects(*gameMap, *grid);
            loadingStep = toInt(LoadingStep::AfterObjects);
            break;
        case LoadingStep::Team:
            playMusicOf(mapName);
            createPartner();
            // The partners start where the hero stands, so this waits until the map's objects have
            // put him in his place.
            updateParPos();
            warmUp();
            break;
        case LoadingStep::Done: finishLoading(); break;
        default:
            // The frames between the named steps load resources ahead of play, but not before
            // there is a map.
            if (gameMap) preloader.loadNext();
            break;
    }
    // Repeated in each loading frame because playMusicOf may start a track in the middle of
    // loading. finishLoading sets isLoaded and so ends this.
    if (!isLoaded) audio::pauseMusic();
}

void GameScene::initUI() {
    // The widgets below attach themselves to uiLayer, so the layers come first.
    initLayerUI();
    hud = std::make_unique<BattleHud>(*uiLayer);
    guideArrow = std::make_unique<GuideArrow>(*uiLayer);
    weaponSlots = std::make_unique<WeaponSlots>(*uiLayer);
    itemWheel = std::make_unique<ItemWheel>(*uiLayer);
    ammoCounter = std::make_unique<AmmoCounter>(*uiLayer);
}

void GameScene::initLayerUI() {
    // Drawn behind the cover, the world would make the loading wait for its pictures.
    baseLayer->setVisible(false);
    const auto gameLayer = add(baseLayer)->add(Layer::create());
    physicsLayer = gameLayer->add(Layer::create());
    // A sibling of the game layer and above it, so moving the physics layer for the camera leaves
    // the interface in place.
    uiLayer = baseLayer->add(Layer::create(), {.z = 1});
}

void GameScene::initPlayer() {
    player = Player::create(physicsLayer);
    player->loadRes();
    player->setContent(kDefaultStart.x, kDefaultStart.y, kHeroSize.width, kHeroSize.height, toInt(ObjectState::Always));
    player->id = 0;
    addObject(player);
    ammoCounter->initBulletNum(player->weapon->bulletsLeft, player->weapon->id);
}

void GameScene::updatePlayerPos() {
    // The parent check lets this be called again without adding the hero twice.
    if (!player->parent()) physicsLayer->add(player, {.at = {0, 0}});
}

void GameScene::updateParPos() {
    for (const auto& partner : partnerVector) {
        if (!partner->parent()) physicsLayer->add(partner, {.at = player->position()});
    }
}

void GameScene::loadMap() {
    gameMap = loadOrReport([this] { return TileMap::load("gameScene/map/" + mapName + ".tmx"); });
    if (!gameMap) return giveUpLoading();

    updatePlayerPos();
    mapWidth = static_cast<float>(gameMap->columns()) * gameMap->tileSize().width;
    mapHeight = static_cast<float>(gameMap->rows()) * gameMap->tileSize().height;
    for (const auto& [name, z] : kTileLayers) {
        // A map need not have all of these layers; a missing one is skipped.
        if (const auto layer = gameMap->layer(name)) physicsLayer->add(layer, {.z = z});
    }
    // The camera is built on the grid and the cutscene player on the camera, so these three keep
    // their order.
    initMyMap();
    camera = std::make_unique<BattleCamera>(*grid);
    cutscene = std::make_unique<CutscenePlayer>(*camera, hud->blackCover);
}

void GameScene::initMyMap() {
    grid = MyMap::create(gameMap->rows(), gameMap->columns(), gameMap->tileSize(), physicsLayer);
}

std::vector<Collision*> GameScene::getCollisions(const Rect& area, bool firstOnly) const {
    // Before the map is loaded there is no grid, and the answer is an empty list.
    return grid ? grid->getCollisions(area, firstOnly) : std::vector<Collision*>{};
}

// One frame of play that takes no time and no keys, so that everything is in place when the cover lifts.
void GameScene::warmUp() {
    // Keys pressed during loading would otherwise move the hero or open the pause screen in this
    // frame. Since isLoaded is still false, collisionWithMapElements fires no triggers in it
    // either.
    keyReset();
    stage = BattleStage::Playing;
    isEntered = true;
    update(0);
    stage = BattleStage::Loading;
    isEntered = false;
}

void GameScene::finishLoading() {
    if (loadingPicture) loadingPicture->remove();
    baseLayer->setVisible(true);
    if (Globe::isPlaySound) audio::resumeMusic();
    if (HttpUtils::introStage > 0) canUseItem = true;
    isLoaded = true;
    enterStage(BattleStage::Starting);
}

// The tip holds this screen still; the next update, when it has been closed, leaves for the stage map.
void GameScene::giveUpLoading() {
    hasLoadFailed = true;
    // When the hero came from an earlier map, his coins are still in the carried-over data, so
    // they are taken from there before they are banked. Clearing the flag keeps the next battle
    // from restoring that data.
    if (std::exchange(m_bInOneChapter, false)) {
        battleCoins = m_stGameSaveData.battleCoins;
        bankCoins();
    }
    if (loadingPicture) loadingPicture->remove();
    MessageBox_Tip(gbk("地图加载失败"));
}
