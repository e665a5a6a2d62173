#pragma once

#include "data/achievement.h"
#include "widgets/row_screen.h"

// The fifty achievements as a row of tall cards. OK on a completed one claims its reward, once.
class AchievementScene : public RowScreen, public AchievementRecords {
public:
    static std::shared_ptr<AchievementScene> create() { return make<AchievementScene>(); }

    bool init() override;
    CardRow& row() const override { return *cards; }

private:
    void updateLoading() override;
    void addCards();
    void handleKeys() override;
    void claim();

    std::shared_ptr<CardRow> cards;
};
