/*
 * Puts a black layer with a one-shot skeleton in front of the game as the director's cover.
 * Updates watch for the film's end and key presses for a skip; both lead to finish, which takes
 * the cover away and tells the Ending which of the two it was.
 */
#include "host/desktop/clip.h"

#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"
#include "foundation/globe.h"
#include "foundation/layout.h"
#include "foundation/message_scene.h"
#include "foundation/string_util.h"

using namespace engine;

void Clip::show(const Script& script, Ending ending) {
    auto cover = Scene::create();
    cover->add(std::make_shared<Clip>(script, std::move(ending)));
    director().setCover(std::move(cover));
    Globe::playBgSound(script.music);
}

Clip::Clip(const Script& script, Ending ending) : skipWith(script.skipWith), ending(std::move(ending)) {
    add(ColorLayer::create(colors::Black, DESIGN_SIZE));
    film = add(Skeleton::create(script.skeleton + ".json", script.skeleton + ".atlas"), {.at = DESIGN_CENTER});
    film->play("play", false);
    add(Label::create(TEXT_FONT, StringUtil::GBKToUTF(script.skipHint)), {.anchor = BottomRight, .at = {1250, 20}});
    setUpdating(true);
    setListeningToKeys(true);
}

void Clip::update(float /*dt*/) {
    if (!film->isPlaying()) finish(true);
}

void Clip::onKeyPressed(KeyCode key) {
    // With SkipWith::Back every other key is ignored. A skip counts as not watched, whatever had
    // been seen by then.
    if (skipWith == SkipWith::AnyKey || key == KeyCode::Back) finish(false);
}

void Clip::finish(bool wasWatchedToTheEnd) {
    // The network-error pop-up may have claimed the cover in this very frame.
    const auto popup = MessageScene::m_pInstance.lock();
    // Clearing the cover now would take down the pop-up, so the clip leaves it alone and its
    // ending is not called.
    if (popup && popup->mode() == eMessageType::NetError) return;
    setUpdating(false);
    setListeningToKeys(false);
    director().setCover(nullptr);
    ending(wasWatchedToTheEnd);
}
