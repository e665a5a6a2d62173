/*
 * Plays the sign's animations and keeps two counts as labels of their own beside the skeleton, so
 * they are faded and hidden separately from it. update() copies both numbers from DataManager each
 * time it runs, so nobody has to announce a change. The free function at the end builds the key
 * pictures, which share no state with the sign.
 */
#include "widgets/top_bar.h"

#include "data/data_manager.h"

using namespace engine;

namespace {
constexpr const char* DROP_IN = "000_ani_zs_1xialuo";
constexpr const char* HANG = "000_ani_zs_2jingzhi";
constexpr const char* RISE_OUT = "000_ani_zs_3shangsheng";
}  // namespace

TopBar::TopBar() {
    topBarSkeleton = add(skeleton(art::TOP_BAR), {.at = PLACE});
    topBarSkeleton->setVisible(false);
    topInfoLabelVector = {add(label(), {.anchor = Center, .at = {210, 635}, .opacity = 0}),
                          add(label(), {.anchor = Center, .at = {430, 635}, .opacity = 0})};
    // The labels are created without text and get their numbers in update(), so they would stay
    // blank without this.
    setUpdating(true);
}

void TopBar::dropIn(float countFadeTime) {
    playThenLoop(*topBarSkeleton, DROP_IN, HANG);
    topBarSkeleton->onComplete([this, countFadeTime](int, const std::string& animation) {
        // The handler stays on the skeleton and also hears HANG and RISE_OUT complete; only the
        // landing may fade the counts in.
        if (animation != DROP_IN) return;
        for (const auto& count : topInfoLabelVector) count->run(fadeIn(countFadeTime));
    });
}

void TopBar::riseOut() {
    topBarSkeleton->play(RISE_OUT, false);
    for (const auto& count : topInfoLabelVector) count->setVisible(false);
}

void TopBar::update(float /*dt*/) {
    topInfoLabelVector[0]->setText(std::to_string(DataManager::itemCount(ItemId::Biscuits)));
    topInfoLabelVector[1]->setText(std::to_string(DataManager::itemCount(ItemId::Cheese)));
}

NodePtr keyHints(bool backOpensMenu) {
    auto hints = group();
    hints->add(picture("mainScene/000_icon_queren.png"), {.anchor = BottomLeft, .at = {1015, 630}});
    hints->add(picture(backOpensMenu ? "mainScene/000_icon_caidan.png" : "mainScene/000_icon_fanhui.png"),
               {.anchor = BottomLeft, .at = {1130, 630}});
    return hints;
}
