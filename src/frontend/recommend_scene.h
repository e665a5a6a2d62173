#pragma once

#include <vector>

#include "frontend/recommendation.h"
#include "widgets/drop_in_panel.h"
#include "widgets/staged_screen.h"

// The battle's result overlay derives from this.
struct ResultState {
    // From when the result hands over to a recommendation until that has gone.
    static inline bool isResult = false;
};

// What the two recommendation overlays share: a panel that shows what is now in the slot concerned.
class RecommendOverlay : public StagedScreen {
public:
    explicit RecommendOverlay(const Recommendation& offer) : recommendation(offer) {}
    ~RecommendOverlay() override;

    bool init() override;
    void clear() override;
    const Recommendation& offer() const { return recommendation; }

protected:
    // Adds the rest of the panel's content.
    virtual void fill(engine::Node& page) = 0;
    // Hands back to the screen beneath; a battle that has ended is left for the stage map.
    Routine close();

    std::shared_ptr<DropInPanel> panel;

private:
    void updateLoading() override;
    void addContent();
    Routine enter() override;

    Recommendation recommendation;
    NodePtr content;
};

// The offer before a battle. OK takes it and right declines it, both on the way to the battle; left asks for a reward
// video, and back returns to the stage map.
class RecommendScene : public RecommendOverlay {
public:
    static constexpr int PARTNER_PRICE = 150;  // cheese; cheaper than on the partner screen

    using RecommendOverlay::RecommendOverlay;
    static std::shared_ptr<RecommendScene> create(const Recommendation& offer) { return make<RecommendScene>(offer); }

    // Empty for something that is owned already.
    std::vector<ItemAmount> price() const;
    bool wasCancelled() const { return leaveFlag; }

private:
    void fill(engine::Node& page) override;
    void handleKeys() override;
    void takeOffer();
    // Puts what is offered into its slot and goes on to the battle. After a purchase it runs once the purchase has been
    // saved, and saves again.
    Routine takeIntoSlot();
};

// The advice after a lost battle. It sells nothing: OK asks for a reward video, and back goes on to the stage map.
class RecommendScene_Ads : public RecommendOverlay {
public:
    using RecommendOverlay::RecommendOverlay;
    static std::shared_ptr<RecommendScene_Ads> create(const Recommendation& offer) {
        return make<RecommendScene_Ads>(offer);
    }

    bool fromResult = false;  // then there is no battle for right to go on to

private:
    void fill(engine::Node& page) override;
    void handleKeys() override;
};
