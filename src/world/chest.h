#pragma once

#include "engine/scene/sprite.h"
#include "world/drop.h"

enum class ChestStage { Closed = -100, Opening = 1, Done = 2, Display = 3, DisplayClosed = 4 };

// A treasure box that OK opens. It throws out drops, or presents a picture in the middle of the screen until OK is
// pressed again; then it may start a cut-scene.
class Chest : public MapObject {
public:
    // Every kind above these two only shows the picture of its number.
    static constexpr int kDrops = 0;
    static constexpr int kSecondWeapon = 1;

    struct Treasure {
        int chestKind = kDrops;
        DropKind dropKind = DropKind::Coin;
        int dropCount = 0;
        int cinema = 0;
        int cinemaFrames = 0;
    };

    using MapObject::MapObject;
    static std::shared_ptr<Chest> create(const std::shared_ptr<engine::Node>& layer);

    void setContent(const MapContent& content, const Treasure& inside);
    void loadRes(const std::string& name);
    engine::Rect getRect() const override;
    void updatePosition();
    void update(float dt) override;

    ChestStage getStage() const { return static_cast<ChestStage>(stage); }
    void setStage(ChestStage next);
    bool showsPicture() const { return treasure.chestKind > kDrops; }

    // The picture may be closed; the battle clears this on OK.
    static inline bool canEndChestAni = false;

    // Set by the battle while the hero stands by the closed chest.
    bool inReach = false;

private:
    enum class IconPhase { Growing, Flying, Waiting };

    void leaveMap() override;
    void loadIcon();
    void open();
    void updateDisplay();
    void finish();

    Treasure treasure;
    std::shared_ptr<engine::Sprite> openTip;
    std::shared_ptr<engine::Sprite> itemIcon;
    std::shared_ptr<engine::Sprite> unlockTip;
    std::shared_ptr<SpineUtils> glowSkeleton;
    IconPhase iconPhase = IconPhase::Growing;
};
