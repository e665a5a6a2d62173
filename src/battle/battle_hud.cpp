/*
 * Builds the battle's panels and copies the state of the fight into them. The constructor looks up
 * the nodes of the layout file by tag and keeps them; from then on `updatePlayerInfo` redraws the
 * hero and passes on to `updatePartnerInfo`. The partners' half goes through `BattleState`: each
 * partner first writes the flags of his slot, and the panels are then drawn from those flags. A
 * partner panel stays hidden until `setPortrait` has named its partner.
 */
#include "battle/battle_hud.h"

#include <type_traits>

#include "characters/partner.h"
#include "characters/player.h"
#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/files/asset_error.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/digit_text.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/progress_bar.h"
#include "foundation/spine_utils.h"
#include "world/battle_state.h"

using namespace engine;

namespace {

constexpr const char* kLayoutFile = "gameScene/ui/csb/Scene_battleui.csb";

// These numbers must match the tags in the layout file. The portrait and the hit point bar of a
// partner are looked up inside his own panel, so both panels use the same two tags.
enum class HudTag {
    HpFrameCap = 116,
    Button = 359,
    HeroPanel = 361,
    ExpBar = 389,
    HpFrame = 392,
    HpBar = 393,
    Level = 397,
    Biscuits = 398,
    PartnerHpBar = 418,
    Portrait = 419,
    FirstPartnerPanel = 420,
    SecondPartnerPanel = 622,
};

// Indexed by `partnerIndex`, so the order must follow it.
constexpr std::array<const char*, PARTNER_COUNT> partnerIconInGameResName = {
    "1tefu", "2pimu", "3weina", "4duoluo", "5xiaodi", "6gaomu",
};

// The child with that tag, or else a stand-in that is never shown.
template <class Widget = Node>
std::shared_ptr<Widget> widget(const Node& parent, HudTag tag) {
    // Also fails when the tag belongs to a node of another type. Callers get an object in every
    // case and need no null checks.
    if (auto found = parent.child<Widget>(toInt(tag))) return found;
    reportAssetError({kLayoutFile, concat("no fitting node with the tag ", toInt(tag))});
    if constexpr (std::is_same_v<Widget, DigitText>) {
        return std::make_shared<DigitText>(nullptr, Size{}, '0');
    } else {
        return std::make_shared<Widget>();
    }
}

float percentOf(float part, float whole) {
    // 30 of 120 gives 25. A whole of zero gives 0 in place of a division by zero.
    return whole > 0 ? part / whole * 100 : 0;
}

BattleHud::PartnerPanel makePartnerPanel(const std::shared_ptr<Node>& root) {
    const auto portrait = widget<Sprite>(*root, HudTag::Portrait);
    const Vec2 middle{portrait->width() / 2, portrait->height() / 2};
    // The glow and the death portrait become children of the portrait, so they move and hide with
    // it. The glow's animation loops from the start, and later only its visibility changes.
    const auto glow =
        portrait->add(SpineUtils::create("gameScene/ui/battleui_ani_tbtouxiang"), {.z = 1, .at = {32, 32}});
    glow->setName("skillSpine");
    glow->play("1_chixu", true);
    root->setVisible(false);
    return {.root = root,
            .portrait = portrait,
            .deathPortrait = portrait->add(Sprite::create(), {.at = middle}),
            .skillGlow = glow,
            .hpBar = widget<ProgressBar>(*root, HudTag::PartnerHpBar)};
}

}  // namespace

BattleHud::BattleHud(Node& uiLayer) {
    // Both covers start fully transparent. The black one lies above the panels, which have a z of
    // 10, and the hurt flash lies beneath them.
    blackCover =
        uiLayer.add(ColorLayer::create(colors::Black, {kScreenWidth, kScreenHeight}), {.z = 100, .opacity = 0});
    hurtFlash = uiLayer.add(Sprite::create("gameScene/effect/battle/explodeSceneEffect.png"),
                            {.z = -1, .anchor = BottomLeft, .scale = 2, .opacity = 0});
    hurtFlash->setName("redLayerColor");
    initCsbUI(uiLayer);
}

void BattleHud::initCsbUI(Node& uiLayer) {
    rootNode = uiLayer.add(createFromLayout(kLayoutFile), {.z = 10});

    const auto heroPanel = widget(*rootNode, HudTag::HeroPanel);
    levelDigits = widget<DigitText>(*heroPanel, HudTag::Level);
    biscuitDigits = widget<DigitText>(*heroPanel, HudTag::Biscuits);
    expBar = widget<ProgressBar>(*heroPanel, HudTag::ExpBar);
    hpBar = widget<ProgressBar>(*heroPanel, HudTag::HpBar);
    hpFrame = widget(*heroPanel, HudTag::HpFrame);
    hpFrameCap = widget(*heroPanel, HudTag::HpFrameCap);
    // Looked up without `widget`, so a layout that lacks this button is accepted without a report.
    if (const auto button = heroPanel->child<Button>(toInt(HudTag::Button))) button->setPressed(false);

    // The place in this array is the partner's `slotIndex`.
    partnerPanels = {makePartnerPanel(widget(*rootNode, HudTag::FirstPartnerPanel)),
                     makePartnerPanel(widget(*rootNode, HudTag::SecondPartnerPanel))};
}

void BattleHud::updatePlayerInfo() {
    const Player& hero = *BattleState::player;
    expBar->setPercent(percentOf(hero.exp, hero.expToLevel));
    levelDigits->setText(std::to_string(hero.level));
    biscuitDigits->setText(std::to_string(hero.coinTotal));

    // The frame widens as the hero's hit points grow with his level.
    if (hero.baseHp > 0) hpFrame->setScaleX(static_cast<float>(hero.maxHp) / hero.baseHp);
    // With 100 base and 150 maximum hit points, a frame 200 wide is scaled by 1.5 to 300. The cap
    // moves to the new end, and the bar is stretched to the same 300, so a full bar still fills
    // its frame.
    const float frameWidth = hpFrame->width() * hpFrame->scaleX();
    hpFrameCap->setX(hpFrame->x() + frameWidth + hpFrameCap->width() / 2);
    if (hpBar->width() > 0) hpBar->setScaleX(frameWidth / hpBar->width());
    hpBar->setPercent(percentOf(hero.hp, hero.maxHp));

    updatePartnerInfo();
}

void BattleHud::updatePartnerInfo() {
    // Must run before the loop below, which reads the flags set here; otherwise a death or a
    // charged skill would show one update late.
    for (const auto& partner : BattleState::partnerVector) initPartnerInfo(*partner);

    for (int slot = 0; slot < std::ssize(partnerPanels); ++slot) {
        const PartnerPanel& panel = partnerPanels[slot];
        const bool isDead = BattleState::partnerDeath[slot];
        panel.root->setVisible(slot < BattleState::currentParNum && panel.partner != PartnerId::None);
        panel.deathPortrait->setVisible(isDead);
        panel.skillGlow->setVisible(!isDead && BattleState::parSkillComplete[slot]);
        // Empties the bar even when `partnerVector` no longer lists the dead partner and nothing
        // else sets it.
        if (isDead) panel.hpBar->setPercent(0);
    }
}

void BattleHud::initPartnerInfo(const Partner& partner) {
    const int slot = partner.slotIndex;
    partnerPanels.at(slot).hpBar->setPercent(percentOf(partner.hp, partner.maxHp));
    BattleState::parSkillComplete.at(slot) = partner.isSkillCharged();
    // Only ever raised here: once set, the slot stays dead for this class, whatever later updates
    // bring.
    if (partner.isDeathFinished) BattleState::partnerDeath.at(slot) = true;
}

void BattleHud::setPortrait(int slot, PartnerId partner) {
    PartnerPanel& panel = partnerPanels.at(slot);
    // The living and the dead portrait share this stem and differ in the ending, so both files
    // must exist for each partner.
    const std::string picture =
        concat("gameScene/ui/battleui_tbtouxiang_", partnerIconInGameResName.at(partnerIndex(partner)));
    panel.partner = partner;
    panel.portrait->setTexture(picture + ".png");
    panel.deathPortrait->setTexture(picture + "_h.png");
}

void BattleHud::flashHurt() {
    // A second hit can come before the 1.1 seconds of the last flash are over. Without the stop,
    // two fades would set the opacity at the same time.
    hurtFlash->stopActions();
    hurtFlash->setOpacity(0);
    hurtFlash->run(sequence(fadeIn(0.1f), sineOut(fadeOut(1))));
}
