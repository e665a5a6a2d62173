#include "foundation/screens.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "foundation/loading_scene.h"

namespace {

std::map<SceneId, Screens::Factory> factories;

std::shared_ptr<engine::Scene> sceneAround(const std::shared_ptr<SceneUtils>& screen, Screens::Contacts contacts) {
    auto scene = contacts == Screens::Contacts::Yes ? engine::Scene::createWithContacts() : engine::Scene::create();
    if (scene->contacts()) screen->initPhysicsWorld(*scene->contacts());
    screen->setTag(SCENE_LAYER_TAG);
    scene->add(screen);
    return scene;
}

}  // namespace

std::shared_ptr<engine::Scene> createLoadingWrapper() {
    return sceneAround(LoadingScene::create(), Screens::Contacts::No);
}

void Screens::define(SceneId id, Factory factory) {
    factories[id] = std::move(factory);
}

bool Screens::isDefined(SceneId id) {
    return factories.contains(id);
}

void Screens::show(SceneId id) {
    if (id == SceneId::Battle) LoadingScene::sceneId = id;
    const auto screen = isDefined(id) ? factories.at(id)() : nullptr;
    if (!screen) {
        engine::logWarning("screen ", toInt(id), " could not be built");
        return;
    }
    engine::logVerbose("showing screen: ", toInt(id));
    const bool hasBullets = id == SceneId::Battle || id == SceneId::Weapon;
    present(screen, hasBullets ? Contacts::Yes : Contacts::No);
}

void Screens::present(const std::shared_ptr<SceneUtils>& screen, Contacts contacts) {
    auto scene = sceneAround(screen, contacts);
    // Every screen is the one in view from here on, the battle and the weapon screen too: the network error stops
    // the screen in view and a tip is added to it, so a screen left out would play on under the error, and its tips
    // would go to a screen that has gone.
    SceneUtils::setCurShowScene(screen);
    engine::director().replaceScene(std::move(scene));
}
