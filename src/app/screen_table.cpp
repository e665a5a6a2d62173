#include "app/screen_table.h"

#include "battle/game_scene.h"
#include "equipment/shop_scene.h"
#include "frontend/achievement_scene.h"
#include "frontend/index_scene.h"
#include "frontend/login_scene.h"
#include "frontend/main_scene.h"
#include "frontend/map_scene.h"

void defineScreens() {
    Screens::define(SceneId::Login, LoginScene::create);
    Screens::define(SceneId::Title, IndexScene::create);
    Screens::define(SceneId::Hub, MainScene::create);
    Screens::define(SceneId::StageMap, MapScene::create);
    Screens::define(SceneId::Achievements, AchievementScene::create);
    Screens::define(SceneId::Shop, ShopScene::create);
    Screens::define(SceneId::Battle, GameScene::create);
}
