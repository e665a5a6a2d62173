/*
 * Runs the screen on which partners are bought, levelled and put into the team. init() opens it
 * with the focus on Pim, updateLoading() builds the nodes in steps, and refresh() rewrites tags,
 * badges, attribute rows and sub-buttons from DataManager and isBought, so that buying and
 * levelling need not touch those nodes. browse() turns keys into sliding, buying, opening the
 * sub-menu or leaving; from the sub-menu pressSubButton() goes to deployOrWithdraw() or levelUp().
 * Both purchases keep one order: canPay(), change the data, savePartners(), charge().
 */
#include "equipment/partner_scene.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/graphics/shader.h"
#include "equipment/pictures.h"
#include "equipment/purchases.h"
#include "foundation/globe.h"
#include "foundation/string_util.h"
#include "services/http_utils.h"

using namespace engine;

namespace {

// Looked up by index(), so the rows of TEXTS have to stay in partner order. The skill text holds
// the skill's name, a line break and its effect.
struct PartnerTexts {
    const char* buttonDescriptionString;
    const char* skillDescriptionString;
};

constexpr std::array<PartnerTexts, PARTNER_COUNT> TEXTS = {{
    {"塔莫猫的主人，实际上却处处服侍着塔莫猫。", "美味馅饼\n使塔莫猫不会受伤"},
    {"是一只没脑子的小笨狗，是塔莫猫最好的伙伴。经常被虐待，但毫无怨言。", "吸引注意\n吸引敌人的注意力"},
    {"塔莫猫的女友，但并不住在一起。是所有伙伴中唯一能开塔莫猫玩笑的人。", "爱的治愈\n回复塔莫猫全部体力"},
    {"自恋而又骄傲，经常参加可爱喵咪评选比赛，自认为是高贵而又可爱喵咪。", "超级绒线球\n大范围杀伤性武器"},
    {"经常会和塔莫猫一起聊天吃东西，虽然是老鼠但从来不害怕作为猫的塔莫。", "超级火箭弹\n爽快的导弹轰炸"},
    {"是居住在城里的流浪猫，虽然看上去很凶，但实际上却是个善良的黑猫。", "猫牌气功\n攻击一直线敌人的气功"},
}};

// By PartnerButton.
constexpr std::array subButtonDescriptionString = {"更换出阵的伙伴，最多可以派遣2名伙伴",
                                                   "提升伙伴1级等级，小幅提升伙伴能力"};

struct AttributeInfo {
    // A pointer to member, so that one loop can read the same field from the current values and
    // from the next level's row.
    float PartnerLevelRow::*value;
    const char* title;
};

// By PartnerAttribute.
constexpr std::array<AttributeInfo, 4> ATTRIBUTES = {{
    {&PartnerLevelRow::hp, "partnerScene/040_icon_xx_2shengming.png"},
    {&PartnerLevelRow::power, "partnerScene/040_icon_xx_3weili.png"},
    {&PartnerLevelRow::shootSpeed, "partnerScene/040_icon_xx_4shesu.png"},
    {&PartnerLevelRow::shootDistance, "partnerScene/040_icon_xx_5fanwei.png"},
}};

constexpr const char* DEPLOY_ICON = "partnerScene/040_icon_xb_2shangzhen.png";
constexpr const char* WITHDRAW_ICON = "partnerScene/040_icon_xb_4likaiduiwu.png";
constexpr PartnerId FIRST_FOCUS = PartnerId::Pim;
constexpr int STARS = 3;
constexpr float ATTRIBUTE_PITCH = 40;

// An alias for the model, not a copy: writing a place here changes the team at once, and
// savePartners() has to follow for the change to last. PartnerId::None marks a free place.
auto& team = DataManager::partnerIdInGame;

bool isDeployed(PartnerId partner) {
    return std::ranges::count(team, partner) > 0;
}

void savePartners() {
    HttpUtils::getInstance()->saveGameData(SaveType::Partners);
}

}  // namespace

bool PartnerScene::init() {
    open(Usage::PartnerScreenOpened);
    background->setRoom("partnerScene/room.png");
    partnerButtons = background->add(std::make_shared<CardRow>(), {.z = Backdrop::CARDS});
    partnerButtons->setFocus(partnerIndex(FIRST_FOCUS));
    return true;
}

void PartnerScene::updateLoading() {
    // Counted up before the test, so the first call is step 1. refresh() reads nodes from all four
    // add steps and must not run before the last of them.
    switch (++loadingStep) {
        case 5: addPartners(); break;
        case 10: addSubButtons(); break;
        case 15: addDisplays(); break;
        case 20: addAttributePanel(); break;
        case 25: isEntered = true; break;
        default: break;
    }
}

void PartnerScene::addPartners() {
    for (int partner = 0; partner < PARTNER_COUNT; ++partner) {
        const auto card = partnerButtons->addCard(framed(art::CARD_FRAME, partnerIcon(partnerAt(partner))));
        addStars(*card, STARS);
        // Both lists grow by one for each card, in partner order, which lets refresh() index them
        // by partner.
        priceTags.push_back(card->add(std::make_shared<PriceTag>(ItemAmount{ItemId::Cheese, PRICE})));
        onBattleSprites.push_back(card->add(picture(art::IN_USE_BADGE), {.anchor = BottomLeft, .at = {150, 0}}));
    }
    addFocusFrame(FOCUS_CENTER, Backdrop::PANELS);
    addTipBar(description());
}

void PartnerScene::addSubButtons() {
    deployIcon = addSubButton(DEPLOY_ICON);
    levelUpIcon = addSubButton("partnerScene/040_icon_xb_1putongshengji.png");
    levelPrice = levelUpIcon->add(std::make_shared<PriceTag>());
    grayProgram = Shader::create("shader/sprite.vsh", "shader/gray.fsh");
}

void PartnerScene::addDisplays() {
    previewPanel = background->addDetail(std::make_shared<PartnerPreview>(PREVIEW_CENTER), {.z = Backdrop::PANELS});
    previewPanel->show(focusedPartner());
    namePicture =
        background->addDetail(picture(partnerPortrait(focusedPartner())), {.anchor = TopLeft, .at = PORTRAIT_CORNER});
}

void PartnerScene::addAttributePanel() {
    const auto attributePanel = background->addDetail(group(), {.z = Backdrop::PANELS, .at = ATTRIBUTES_CORNER});
    levelRow = attributePanel->add(std::make_shared<AttributeRow>("partnerScene/040_icon_xx_1dengji.png"));
    levelRow->addLevelBar(MAX_PARTNER_LEVEL);
    // The rows land at y -55, -95, -135 and -175. A fifth would come at -215, onto the heading
    // placed at -216 below, so a new attribute means moving that as well.
    Vec2 place{0, -55};
    for (const AttributeInfo& info : ATTRIBUTES) {
        attributeRows.push_back(attributePanel->add(std::make_shared<AttributeRow>(info.title), {.at = place}));
        place.y -= ATTRIBUTE_PITCH;
    }
    attributePanel->add(picture("partnerScene/040_icon_xx_6miaoshu.png"), {.anchor = TopLeft, .at = {0, -216}});
    skillLabel =
        attributePanel->add(label(TEXTS[index()].skillDescriptionString), {.anchor = TopLeft, .at = {12, -247}});
}

Routine PartnerScene::enter() {
    co_await LoadoutScreen::enter();
    Globe::playEffect(Sound::Partner1Voice + index());
}

void PartnerScene::onCardsLanded() {
    previewPanel->unfold([this] { previewPanel->onPartnerPanelAnimationComplete(); });
}

int PartnerScene::level() const {
    return DataManager::partnerLv[index()];
}

void PartnerScene::refresh() {
    LoadoutScreen::refresh();
    previewPanel->tick();
    for (int partner = 0; partner < PARTNER_COUNT; ++partner) {
        priceTags[partner]->setVisible(partner == index() && !isBought[partner] && !isMoving());
        onBattleSprites[partner]->setVisible(isDeployed(partnerAt(partner)));
    }
    refreshAttributes();
    refreshSubButtons();
}

void PartnerScene::refreshAttributes() {
    // The next level is previewed only while the sub-menu is open on the level-up button, and not
    // at the top level, which has no next row to show.
    const bool showsNextLevel = mode == Mode::SubMenu && subIndex() == toInt(PartnerButton::LevelUp) && !isAtTopLevel();
    levelRow->show(std::to_string(level()), level());
    if (showsNextLevel) {
        levelRow->showPreview(concat("=> ", level() + 1), level() + 1);
    } else {
        levelRow->hidePreview();
    }

    for (std::size_t place = 0; place < ATTRIBUTES.size(); ++place) {
        // Fractions show as they are: cut to a whole number, a fire interval of 0.8 seconds would read 0.
        const auto textOf = [&](const PartnerLevelRow& values) {
            return StringUtil::float2Str(values.*ATTRIBUTES[place].value);
        };
        AttributeRow& line = *attributeRows[place];
        line.show(textOf(DataManager::partnerAtt[index()]));
        if (showsNextLevel) {
            // Levels count from 1 and rows from 0, so the current level is the index of the next
            // one: at level 3 the level line previews 4, and row 3 holds the values of level 4.
            line.showPreview("=>" + textOf(DataManager::partnerAllAtt[index()][level()]));
        } else {
            line.hidePreview();
        }
    }
}

void PartnerScene::refreshSubButtons() {
    deployIcon->setTexture(isDeployed(focusedPartner()) ? WITHDRAW_ICON : DEPLOY_ICON);
    levelUpIcon->setShader(isAtTopLevel() ? grayProgram : nullptr);
    // The icon's parent gets the same shader, null included, so that the two turn gray and back
    // together.
    levelUpIcon->parent()->setShader(levelUpIcon->shader());

    levelPrice->setVisible(subIndex() == toInt(PartnerButton::LevelUp) && !isAtTopLevel());
    // levelUpCost is indexed by the level being left, so it is read only below the top. With 0
    // biscuits and 50 cheese the tag takes the cheese; on a tie max keeps the first entry, the
    // biscuits.
    if (isAtTopLevel()) return;
    // A step costs one currency or the other. The free last step reads 0 without a currency, rather than keeping the
    // price of the step before it.
    levelPrice->setPrice(std::ranges::max(amountsOf(levelUpCost[level()]), {}, &ItemAmount::count));
}

void PartnerScene::browse() {
    if (const int step = sidewaysKey()) {
        if (partnerButtons->slide(step)) showFocusedPartner();
    } else if (isKeyPressed(KEYBIT_OK)) {
        if (isBought[index()]) {
            // At the top level the sub-menu opens on Deploy, because levelUp() does not test for
            // that level itself and canLeaveSubButton() is then false.
            perform(openSubMenu(toInt(isAtTopLevel() ? PartnerButton::Deploy : PartnerButton::LevelUp)));
        } else {
            buy();
        }
    } else if (isKeyPressed(KEYBIT_BACK)) {
        leave(leaveFor(SceneId::Hub));
    }
}

void PartnerScene::showFocusedPartner() {
    Globe::playEffect(Sound::Partner1Voice + index());
    namePicture->setTexture(partnerPortrait(focusedPartner()));
    previewPanel->show(focusedPartner());
    showPartnerDescription();
}

void PartnerScene::showPartnerDescription() {
    tipBar->swapText(description());
    skillLabel->setText(TEXTS[index()].skillDescriptionString);
}

std::string PartnerScene::description() const {
    return TEXTS[index()].buttonDescriptionString;
}

void PartnerScene::buy() {
    const std::vector<ItemAmount> price{{ItemId::Cheese, PRICE}};
    if (!canPay(price)) return;
    Globe::playEffect(Sound::Friends);
    isBought[index()] = true;
    // Has to stay before charge(), whose own save waits for the saves made before it.
    savePartners();
    charge(price);
    perform(welcomePartner());
}

Routine PartnerScene::welcomePartner() {
    // With no place free the partner is bought but stays out of the team until he is deployed from
    // the sub-menu.
    if (const auto free = std::ranges::find(team, PartnerId::None); free != team.end()) *free = focusedPartner();
    // The team is saved with the new partner in it, so that his place is kept even when nothing else is saved.
    savePartners();
    co_await showGetWeaponAni();
}

Routine PartnerScene::showGetWeaponAni() {
    return celebrate(partnerIcon(focusedPartner()), "获得伙伴");
}

std::string PartnerScene::subButtonDescription() const {
    return subButtonDescriptionString.at(subIndex());
}

void PartnerScene::pressSubButton() {
    if (subIndex() == toInt(PartnerButton::Deploy)) {
        deployOrWithdraw();
    } else {
        levelUp();
    }
}

void PartnerScene::deployOrWithdraw() {
    countUsage(Usage::PartnerDeployed);
    if (!isDeployed(focusedPartner())) {
        // Reached only for a partner outside the team, which keeps putIntoSlot() from giving him
        // two places.
        chooseSlot();
        return;
    }
    // The place is emptied, not closed up: withdrawing the partner in slot 0 leaves None there,
    // and the one in slot 1 stays where he is.
    std::ranges::replace(team, focusedPartner(), PartnerId::None);
    savePartners();
}

std::string PartnerScene::slotPicture(int slot) const {
    return teamSlotPicture(slot);
}

void PartnerScene::putIntoSlot(int slot) {
    // Overwrites whoever held the slot; he stays bought and keeps his level but leaves the team.
    team.at(slot) = focusedPartner();
    savePartners();
}

void PartnerScene::levelUp() {
    countUsage(Usage::PartnerLevelled);
    // Copied before the level rises: going from level 2 to 3 costs entry 2, and after the
    // increment level() would point at entry 3.
    const LevelUpCost cost = levelUpCost.at(level());
    const std::vector<ItemAmount> price = amountsOf(cost);
    if (!canPay(price)) return;
    countUsage(Usage::BiscuitsSpent, cost.biscuits);
    countUsage(Usage::CheeseSpent, cost.cheese);
    Globe::playEffect(Sound::Upgrade);
    ++DataManager::partnerLv[index()];
    DataManager::updateCurPartnerInfo(focusedPartner());
    // At the top level the focus goes to the deploy button and the tip with it, so that the tip never describes the
    // gray level-up button.
    if (isAtTopLevel()) slideSubButtons(-1);
    savePartners();
    charge(price);
}
