#pragma once

#include <array>
#include <vector>

#include "world/map_object.h"
#include "world/mover.h"

// A map object drawn by one skeleton for each view, of which one shows at a time.
class FacingObject : public MapObject {
public:
    using MapObject::MapObject;

    // Shows the view of a facing, mirrored for the left-hand ones.
    void face(Direction facing);
    // Shows view 0 to 4 and leaves its mirroring as it is. False when there is no such view.
    bool showView(int view);

    std::vector<std::shared_ptr<SpineUtils>> bodySkeletons;
    std::shared_ptr<SpineUtils> currentSkeleton;
    Direction direction = Direction::Down;
    int skeletonIndex = 0;
    // Where a cut-scene last sent the object.
    engine::Vec2 cutscenePosition{};

protected:
    // Loads `folder + name + "_1"` to `"_5"` as children; the first one shows.
    void loadViews(std::string_view folder, const std::string& name, float scale);
    // Adds a single skeleton as the next view.
    void addView(const std::shared_ptr<SpineUtils>& skeleton);
};

// The hero, a partner or an enemy: someone who stands on a pair of feet.
class Figure : public FacingObject {
public:
    static constexpr int kFeet = 0;
    static constexpr int kBody = 1;
    // The scale of every figure in a battle.
    static constexpr float kBattleScale = 0.35f;

    // The figure has its body for contacts from the start.
    Figure(const std::shared_ptr<engine::Node>& layer, float scale);

    // Moves the feet and body rectangles to the present position.
    const std::array<engine::Rect, 2>& getRects();
    // This frame's step, with the feet as last refreshed.
    Mover moverFor(engine::Vec2 velocity) const;

    // The drawn muzzle of the visible view, in layer coordinates.
    engine::Vec2 muzzlePoint() const;

    // Draws the visible view with the battle's hurt shader, or every view plainly.
    void showHurtFlash(bool flash);

    const float skeletonScale;
    // From the position down to the bottom of both rectangles.
    const float footOffset;
    // The part of the body above the feet.
    const float upperBodyHeight;
    std::array<engine::Rect, 2> collisionRects{};

protected:
    // Stores the values, whose size is in pixels, builds both rectangles and their debug outlines, and places the
    // figure.
    void placeFigure(const MapContent& content);
    // Takes the hurt box from the visible view if there is none, and moves `hitBoxCenter` to it.
    void keepHurtBox();

private:
    void createDrawRects();

    bool isFlashing = false;
};

// The second of protection that follows a hit on the hero or a partner.
class HurtBlink {
public:
    void start() { running = true; }
    bool isRunning() const { return running; }
    // Counts one frame. While it runs it sets `invulnerable`, and its end clears it.
    void update(bool& invulnerable);
    // The count is at a frame on which the figure flashes.
    bool isFlashFrame() const;

private:
    bool running = false;
    int frame = 0;
};
