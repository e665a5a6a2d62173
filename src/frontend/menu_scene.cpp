/*
 * Builds the menu on a drop-in panel over several loading steps, then lets keys choose between the
 * row of items and a page. pageHolder is the switch: while it is set, keys go to the page,
 * otherwise to the items. Each change between the two lifts the panel out, swaps its content and
 * drops it in again. selectedItem stays as it is meanwhile, so that a closing page still knows
 * which item opened it.
 */
#include "frontend/menu_scene.h"

#include <array>

#include "engine/scene/director.h"
#include "foundation/globe.h"
#include "services/http_utils.h"

using namespace engine;

namespace {

constexpr PanelLook ITEMS_LOOK{"10_080caidan_luoxia", "11_080caidan_chixu", "12_080caidan_shangsheng"};
constexpr PanelLook INSTRUCTIONS_LOOK{"13_081shuoming_luoxia", "14_081shuoming_chixu", "15_081shuoming_shangsheng"};
constexpr PanelLook ABOUT_LOOK{"19_083guanyu_luoxia", "20_083guanyu_chixu", "21_083guanyu_shangsheng"};
constexpr PanelLook EXIT_LOOK{"22_084tuichu_luoxia", "23_084tuichu_chixu", "24_084tuichu_shangsheng"};

constexpr const char* SOUND_ON = "menuScene/080_icon_caidan_3yinxiao.png";
constexpr const char* SOUND_OFF = "menuScene/080_icon_caidan_3yinxiao_r.png";
// The order must match MenuItem, because the index of an icon is cast to that enum to find the
// selected item.
constexpr std::array ITEM_ICONS = {"menuScene/080_icon_caidan_1shuoming.png", SOUND_ON,
                                   "menuScene/080_icon_caidan_4guanyu.png", "menuScene/080_icon_caidan_5tuichu.png"};
constexpr int ITEM_COUNT_IN_MENU = ITEM_ICONS.size();

constexpr const char* CREDITS =
    "塔莫猫 Tamo\n"
    "用遥控器就能玩的射击游戏\n"
    "字体：得意黑 Smiley Sans\n"
    "音色库：TimGM6mb\n"
    "谢谢你来玩！";

constexpr Vec2 PAGE_CORNER{-245, 117};
constexpr Vec2 PAGE_CENTER{0, 237};
constexpr Vec2 HIGHLIGHT_OFFSET{-40, -38};
constexpr float ACCOUNT_ROOM = 510;

// Item 0 lies at x = -245 and item 3 at -245 + 390 = 145.
Vec2 cornerOf(int item) {
    return {-245 + 130 * item, 70};
}

}  // namespace

void MenuScene::updateLoading() {
    // The panel has to exist before addItems() puts content on it, so the order of these steps
    // matters.
    switch (++loadingStep) {
        case 5: panel = add(std::make_shared<DropInPanel>()); break;
        case 8: addItems(); break;
        case 12: isEntered = true; break;
        default: break;
    }
}

void MenuScene::addItems() {
    items = panel->addContent();
    for (int item = 0; item < ITEM_COUNT_IN_MENU; ++item) {
        const auto frame =
            items->add(picture("menuScene/080_icon_caidan_bg.png"), {.anchor = BottomLeft, .at = cornerOf(item)});
        const auto icon = frame->add(picture(ITEM_ICONS[item]), AT_CORNER);
        if (item == toInt(MenuItem::Sound)) soundSprite = icon;
    }
    const auto account = items->add(label("账号:" + HttpUtils::account), {.anchor = BottomLeft, .at = {-255, 27}});
    shrinkToFit(*account, ACCOUNT_ROOM);
    highlight = items->add(picture("menuScene/080_icon_caidan_bg_r.png"), {.anchor = BottomLeft});
    highlight->run(pulse());
}

Routine MenuScene::enter() {
    co_await panel->darken(FADE_TIME);
    co_await panel->dropIn(ITEMS_LOOK, items);
}

void MenuScene::refresh() {
    // Icon and highlight are worked out afresh from the sound setting and selectedItem, so the key
    // handlers change just those values and touch no sprite.
    soundSprite->setTexture(Globe::isPlaySound ? SOUND_ON : SOUND_OFF);
    highlight->setPosition(cornerOf(selectedItem) + HIGHLIGHT_OFFSET);
    highlight->setVisible(stage == SceneStage::TakingKeys);
}

void MenuScene::handleKeys() {
    if (showsPage()) {
        handlePageKeys();
    } else if (const int step = sidewaysKey()) {
        // Adding the count keeps the sum from going negative: left from item 0 gives (0 - 1 + 4) %
        // 4 = 3, and right from item 3 gives 8 % 4 = 0.
        selectedItem = (selectedItem + step + ITEM_COUNT_IN_MENU) % ITEM_COUNT_IN_MENU;
    } else if (isKeyPressed(KEYBIT_OK)) {
        if (selected() == MenuItem::Sound) {
            Globe::setSound(!Globe::isPlaySound);
        } else {
            perform(openPage());
        }
    } else if (isKeyPressed(KEYBIT_BACK)) {
        leave(close());
    }
}

void MenuScene::handlePageKeys() {
    if (isKeyPressed(KEYBIT_OK)) {
        perform(closePage(true));
    } else if (isKeyPressed(KEYBIT_BACK)) {
        perform(closePage(false));
    }
}

Routine MenuScene::openPage() {
    co_await panel->riseOut();
    // The page is added once the items have risen out of view, and before initSubLayer(), which
    // writes into pageHolder.
    pageHolder = panel->addContent();
    const PanelLook look = initSubLayer();
    co_await panel->dropIn(look, pageHolder);
}

PanelLook MenuScene::initSubLayer() {
    const auto write = [this](const char* text) {
        pageHolder->add(label(text), {.anchor = Center, .at = PAGE_CENTER})->setAlignment(Align::Center);
    };
    switch (selected()) {
        case MenuItem::Instructions:
            countUsage(Usage::InstructionsOpened);
            pageHolder->add(picture("menuScene/081_pic_shuoming.png"), {.anchor = BottomLeft, .at = PAGE_CORNER});
            return INSTRUCTIONS_LOOK;
        case MenuItem::About:
            countUsage(Usage::AboutOpened);
            write(CREDITS);
            return ABOUT_LOOK;
        // This is the exit page. Sound does not get here, since OK switches it in place without
        // opening a page.
        default: write("是否要退出游戏?"); return EXIT_LOOK;
    }
}

Routine MenuScene::closePage(bool confirmed) {
    co_await panel->riseOut();
    // Clearing pageHolder makes showsPage() false, which returns the keys to the items.
    std::exchange(pageHolder, nullptr)->removeFromParent();
    // On the other pages OK does the same as back: both bring the items in again through enter().
    if (confirmed && selected() == MenuItem::Exit) {
        director().end();
        co_return;
    }
    co_await enter();
}

Routine MenuScene::close() {
    co_await panel->close();
    currentScene = fatherScene;
    closeOverlay();
}
