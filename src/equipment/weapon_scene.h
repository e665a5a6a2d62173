#pragma once

#include <vector>

#include "data/ownership.h"
#include "equipment/buy_scene.h"
#include "equipment/loadout_screen.h"
#include "equipment/weapon_demo.h"
#include "equipment/weapon_panel.h"
#include "widgets/price_tag.h"

enum class WeaponButton { Equip, OneKeyUpgrade, Power, BulletNum, Reload };

// The weapon screen: a row of cards for each family, the focused weapon's attributes, and a demo of it firing. OK buys
// a weapon, or does the next thing that a locked one needs; on an owned one it opens the sub-menu to carry and
// upgrade it, whose code is in weapon_upgrades.cpp.
class WeaponScene : public LoadoutScreen, public WeaponOwnership {
public:
    static std::shared_ptr<WeaponScene> create() { return make<WeaponScene>(); }
    // Null while there is no weapon screen.
    static std::shared_ptr<WeaponScene> getInstance() { return m_pInstanceWeaponScene.lock(); }
    ~WeaponScene() override;

    bool init() override;
    void initPhysicsWorld(engine::ContactWorld& world) override;
    // Also saves which new weapons have been looked at.
    void clear() override;

    CardRow& row() const override { return families->currentRow(); }
    WeaponFamily family() const { return static_cast<WeaponFamily>(families->currentIndex()); }
    // The focused weapon's index.
    int calcuIndexWeapon() const { return families->focusOverall(); }
    const WeaponPanel& attributes() const { return *attributePanel; }
    const WeaponDemo& firingDemo() const { return *demo; }
    // Shown, and not under the price tag.
    bool showsNewBadge(int weapon) const;

private:
    // What comes and goes on a weapon's card.
    struct Badges {
        NodePtr onBattleSprite;
        NodePtr priceTag;
        NodePtr lockSprite;
        NodePtr newSprite;
    };

    void updateLoading() override;
    void addWeapons();
    void addWeaponCard(CardRow& familyRow, int weapon);
    void addDisplays();
    void onCardsLanded() override;
    void refresh() override;
    void refreshBadges();

    void browse() override;
    Routine changeFamily(int step);
    void onFocusMoved();
    void showFocusedWeapon();
    void onBuyWeapon();
    void followUnlockHint();
    Routine offerDeal(WeaponDeal deal);
    std::string description() const override;
    WeaponId focusedId() const;

    void addSubButtons();
    void gotoPropScene();
    std::string subButtonDescription() const override;
    // The levels that the focused button would give the weapon.
    WeaponLevels previewedLevels() const;
    void refreshStepPrice();
    void pressSubButton() override;
    void equip();
    std::string slotPicture(int slot) const override;
    void putIntoSlot(int slot) override;
    // Offers the one-key upgrade of the focused weapon, or of one that stands in its way.
    void updateHotUpgrade(WeaponId weaponId);
    void upgradeOneStep();
    Routine showWeaponUpgradeAni(WeaponAttribute raised, const char* attributeName);
    void decorateCelebration(engine::Node& icon) override;

    static inline std::weak_ptr<WeaponScene> m_pInstanceWeaponScene;

    std::shared_ptr<CardShelf> families;
    std::vector<Badges> badges;  // by weapon index
    std::shared_ptr<PriceTag> stepPrice;
    std::shared_ptr<WeaponPanel> attributePanel;
    std::shared_ptr<WeaponDemo> demo;
    SpritePtr largePicture;
    SpritePtr familyTitle;
    LabelPtr nameLabel;
    LabelPtr levelLabel;
};
