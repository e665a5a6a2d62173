/*
 * Shows the notice for a completed achievement on the screen that SceneUtils offers, as a
 * three-part animation with the title as its child label.
 */
#include "data/achievement.h"
#include "engine/actions/actions.h"
#include "engine/text/label.h"
#include "foundation/scene_utils.h"
#include "foundation/spine_utils.h"
#include "foundation/string_util.h"

using namespace engine;

void Achievement::addAchievementTip() const {
    const auto screen = SceneUtils::screenForNotices();
    // Without a screen the notice is dropped, not kept for later; updateState has already recorded
    // the completion.
    if (!screen) return;

    const auto notice =
        screen->add(SpineUtils::create("achievementScene/000_ani_chengjiu"), {.z = 1000, .at = {640, 490}});
    const auto label = notice->add(Label::create(TEXT_FONT, StringUtil::GBKToUTF(title)),
                                   {.anchor = BottomCenter, .at = {100, 0}, .opacity = 0});
    label->setKerning(2);

    notice->play("1_chuxian", false);
    notice->queue("2_chixu", false);
    notice->queue("3_jieshu", false);
    notice->onComplete([label](int, const std::string& animation) {
        // The label starts transparent and waits for the first animation to end, then shows for
        // 0.5 + 3.5 + 0.3 = 4.3 seconds.
        if (animation == "1_chuxian") label->run(sequence(fadeIn(0.5f), delay(3.5f), fadeOut(0.3f)));
    });
}
