#include "foundation/screens.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "foundation/loading_scene.h"

namespace {

std::map<SceneId, Screens::Factory> factories;

}  // namespace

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
    auto scene = contacts == Contacts::Yes ? engine::Scene::createWithContacts() : engine::Scene::create();
    if (scene->contacts()) screen->initPhysicsWorld(*scene->contacts());
    screen->setTag(SCENE_LAYER_TAG);
    scene->add(screen);
    SceneUtils::setCurShowScene(screen);
    engine::director().replaceScene(std::move(scene));
}
