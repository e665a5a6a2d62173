/*
 * Fills the table that `Screens::show` relies on, which is why `GameApplication::launch` calls it
 * before it shows the first screen.
 */
#include "app/screen_table.h"

#include "battle/game_scene.h"
#include "equipment/partner_scene.h"
#include "equipment/shop_scene.h"
#include "equipment/suit_scene.h"
#include "equipment/weapon_scene.h"
#include "frontend/achievement_scene.h"
#include "frontend/index_scene.h"
#include "frontend/login_scene.h"
#include "frontend/main_scene.h"
#include "frontend/map_scene.h"

// The `create` functions are passed on, not called, so no scene is built here. A new `SceneId`
// needs its own line before it can be shown.
void defineScreens() {
    Screens::define(SceneId::Login, LoginScene::create);
    Screens::define(SceneId::Title, IndexScene::create);
    Screens::define(SceneId::Hub, MainScene::create);
    Screens::define(SceneId::StageMap, MapScene::create);
    Screens::define(SceneId::Achievements, AchievementScene::create);
    Screens::define(SceneId::Shop, ShopScene::create);
    Screens::define(SceneId::Weapon, WeaponScene::create);
    Screens::define(SceneId::Partner, PartnerScene::create);
    Screens::define(SceneId::Costume, SuitScene::create);
    Screens::define(SceneId::Battle, GameScene::create);
}
