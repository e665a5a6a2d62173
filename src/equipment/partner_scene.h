#pragma once

#include <array>
#include <vector>

#include "data/ownership.h"
#include "equipment/attribute_row.h"
#include "equipment/loadout_screen.h"
#include "equipment/partner_preview.h"
#include "widgets/price_tag.h"

enum class PartnerButton { Deploy, LevelUp };
enum class PartnerAttribute { Hp, Power, FireInterval, Range };

// The partner screen: the six partners, and the focused one's attributes and skill. OK buys a partner; on an owned one
// it opens the sub-menu to deploy, withdraw and level it.
class PartnerScene : public LoadoutScreen, public PartnerOwnership {
public:
    static constexpr int PRICE = 260;  // cheese

    static std::shared_ptr<PartnerScene> create() { return make<PartnerScene>(); }

    bool init() override;
    CardRow& row() const override { return *partnerButtons; }
    PartnerId focusedPartner() const { return partnerAt(index()); }
    const AttributeRow& attribute(PartnerAttribute which) const { return *attributeRows.at(toInt(which)); }
    const PartnerPreview& preview() const { return *previewPanel; }

private:
    void updateLoading() override;
    void addPartners();
    void addSubButtons();
    void addAttributePanel();
    void addDisplays();
    Routine enter() override;
    void onCardsLanded() override;

    void refresh() override;
    void refreshAttributes();
    void refreshSubButtons();
    int level() const;
    bool isAtTopLevel() const { return level() >= MAX_PARTNER_LEVEL; }

    void browse() override;
    void showFocusedPartner();
    void showPartnerDescription();
    std::string description() const override;
    void buy();
    // Once the purchase has been saved: takes the new partner into a free place in the team and celebrates him.
    Routine welcomePartner();
    // Celebrates the partner that has just been bought.
    Routine showGetWeaponAni();

    std::string subButtonDescription() const override;
    bool canLeaveSubButton() const override { return !isAtTopLevel(); }
    void pressSubButton() override;
    void deployOrWithdraw();
    std::string slotFrame() const override { return "partnerScene/030_icon_xbqiang_bg.png"; }
    std::string slotPicture(int slot) const override;
    void putIntoSlot(int slot) override;
    void levelUp();

    std::shared_ptr<CardRow> partnerButtons;
    std::vector<NodePtr> priceTags;        // by partner
    std::vector<NodePtr> onBattleSprites;  // by partner
    SpritePtr deployIcon;
    SpritePtr levelUpIcon;
    std::shared_ptr<PriceTag> levelPrice;
    std::shared_ptr<engine::Shader> grayProgram;

    std::shared_ptr<AttributeRow> levelRow;
    std::vector<std::shared_ptr<AttributeRow>> attributeRows;
    LabelPtr skillLabel;
    SpritePtr namePicture;
    std::shared_ptr<PartnerPreview> previewPanel;
};
