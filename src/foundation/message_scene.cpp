/*
 * Shows one message at a time over the game and holds its owner still meanwhile. Creating a pop-up
 * records it in m_pInstance, entering the scene suspends the owner, and leaving resumes it. The
 * key handlers only note a request to close, which the next update carries out. An ending message
 * replaces a tip or shop message, while a tip is dropped if anything is showing.
 */
#include "foundation/message_scene.h"

#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "foundation/scene_utils.h"
#include "foundation/spine_utils.h"
#include "foundation/string_util.h"

using namespace engine;

// The text set here is only a first value; each pop-up overwrites it in init.
void SharedMessageLabel::initBuyMessage() {
    m_pBuyMessage = Label::create(TEXT_FONT, StringUtil::GBKToUTF(gbk("购买成功")));
}

// The recorded pointer is weak, so the caller must add the result to a scene or it is destroyed.
// The owner is not suspended until then.
std::shared_ptr<MessageScene> MessageScene::create(const std::shared_ptr<SceneUtils>& owner, const std::string& text,
                                                   eMessageType mode) {
    auto popup = std::make_shared<MessageScene>();
    popup->init(owner, text, mode);
    m_pInstance = popup;
    return popup;
}

void MessageScene::init(const std::shared_ptr<SceneUtils>& owner, const std::string& text, eMessageType mode) {
    popupOwner = owner;
    messageMode = mode;

    // The shade sets the message off from a panel that is open beneath it.
    add(ColorLayer::create({0, 0, 0, 150}, DESIGN_SIZE));
    const auto frame = add(SpineUtils::create("000_ani_tanchuang1", "mainScene/000_ani_tanchuang1.json",
                                              "mainScene/000_ani_tanchuang1.atlas", 1),
                           {.z = 1, .at = {640, 125}});
    frame->play(mode == eMessageType::Shop ? "41_060shangdian_chixu" : "44_000tishi_chixu", true);

    if (!SharedMessageLabel::m_pBuyMessage) SharedMessageLabel::initBuyMessage();
    const auto label = frame->add(SharedMessageLabel::m_pBuyMessage, {.z = 3, .anchor = Center, .at = {0, 235}});
    label->setText(StringUtil::GBKToUTF(text));

    setListeningToKeys(true);
    setUpdating(true);
}

void MessageScene::onEnter() {
    if (const auto owner = popupOwner.lock()) owner->suspend();
}

// The shared label needs no care here: the next pop-up takes it from whichever frame still holds it.
void MessageScene::onExit() {
    // Clears the record only if it still names this pop-up, so that a newer one stays recorded.
    if (m_pInstance.lock().get() == this) m_pInstance.reset();
    if (const auto owner = popupOwner.lock()) owner->resume();
}

void MessageScene::onKeyPressed(KeyCode /*key*/) {
    keySeen = true;
}

void MessageScene::onKeyReleased(KeyCode key) {
    // A release counts only after a press that arrived here, and keys without a bit give 0 and
    // never match.
    if (keySeen && (keyBitOf(key) & (KEYBIT_OK | KEYBIT_BACK)) != 0) closeRequested = true;
}

void MessageScene::update(float /*dt*/) {
    if (!closeRequested) return;
    if (messageMode == eMessageType::NetError) {
        director().end();
    } else {
        removeFromParent();
    }
}

namespace {

// In a scene of its own over the game, because the screen in view may be about to leave and would take it along.
void showEndingMessage(const std::string& text) {
    // The first ending message stays up, so a failed store after a network error changes nothing.
    // Another pop-up is removed before the new one is made, so its label is free and its own
    // suspend is paired with a resume.
    if (const auto shown = MessageScene::m_pInstance.lock()) {
        if (shown->mode() == eMessageType::NetError) return;
        shown->removeFromParent();
    }
    auto cover = Scene::create();
    cover->add(MessageScene::create(SceneUtils::screenInView(), text, eMessageType::NetError));
    director().setCover(std::move(cover));
}

}  // namespace

void MessageBox_NetError() {
    showEndingMessage(gbk("网络无法连接导致游戏中断，请检查网络并重试"));
}

void MessageBox_StoreFailed() {
    showEndingMessage(gbk("存档无法写入导致游戏中断，请检查磁盘空间并重试"));
}

void MessageBox_Tip(const std::string& text) {
    const auto owner = SceneUtils::screenInView();
    if (!owner || !MessageScene::m_pInstance.expired()) return;
    owner->add(MessageScene::create(owner, text, eMessageType::Tip), {.z = POPUP_Z_ORDER});
}
