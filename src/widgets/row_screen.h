#pragma once

#include "widgets/backdrop.h"
#include "widgets/card_row.h"
#include "widgets/staged_screen.h"
#include "widgets/tip_bar.h"
#include "widgets/top_bar.h"

// The hub and the five screens that look like it: a top bar with the currencies, and a row of cards that flies in over
// the bottom bar, slides under the focus frame, and tips over on leaving.
class RowScreen : public StagedScreen {
public:
    ~RowScreen() override;
    void clear() override;

    // The row that the arrow keys move.
    virtual CardRow& row() const = 0;
    int index() const { return row().focus(); }

    const TopBar& currencies() const { return *topBar; }
    // Empty on a screen without a tip bar.
    std::string tipText() const { return tipBar ? tipBar->text() : ""; }

protected:
    // In seconds.
    struct Timing {
        float bar = 0.5f;
        float flyInStagger = 0.2f;
        float fadeIn = 0.5f;
        float fadeOut = 0.5f;
        Tilt tilt{};
        bool tiltsAfterTopBar = false;
    };

    // The part of `init` that all of them share.
    void open(Usage counter);
    void addFocusFrame(engine::Vec2 center, int z);
    void addTipBar(std::string text);

    Routine enter() override;
    // The cards have landed and the details start to fade in.
    virtual void onCardsLanded() {}
    Routine leaveFor(SceneId next);

    bool isMoving() const override { return row().isMoving(); }
    void refresh() override;
    virtual bool showsFocus() const { return stage == SceneStage::TakingKeys && !isMoving(); }

    // The middle of the focused card of a row along the bottom bar.
    static constexpr engine::Vec2 FOCUS_CENTER{447, 148};

    Timing timing;
    bool backOpensMenu = false;
    bool dimsBackground = true;
    std::shared_ptr<Backdrop> background;
    std::shared_ptr<TopBar> topBar;
    std::shared_ptr<TipBar> tipBar;
    SpritePtr focusFrame;
    SkeletonPtr arrowSkeleton;
};
