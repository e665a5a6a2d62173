#pragma once

#include "data/ids.h"
#include "widgets/preview_frame.h"

// The partner screen's little stage, on which the focused partner runs and shows its skill by turns.
class PartnerPreview : public PreviewFrame {
public:
    enum class Phase { Run, Skill };
    static constexpr int PHASE_FRAMES = 90;

    explicit PartnerPreview(engine::Vec2 center) : PreviewFrame(center, "yard", ZOOM) {}

    // Starts with the run.
    void show(PartnerId newPartner);
    void onPartnerPanelAnimationComplete() { startPhase(Phase::Run); }
    // Once a frame.
    void tick();

    Phase phase() const { return previewPhase; }
    // The skeletons of the skill's effect that are on the stage now.
    int effectCount() const { return static_cast<int>(effects->children().size()); }

private:
    static constexpr float ZOOM = 1.25f;

    void startPhase(Phase next);
    std::string showAniName() const;
    void startSkill();
    // Acts on the first "attack" event of this phase.
    void onFirstAttack(void (PartnerPreview::*effect)());
    SkeletonPtr addEffect(engine::Vec2 place);
    // Adds one and plays its animations in turn.
    SkeletonPtr playEffect(engine::Vec2 place);
    void onPreviewAttackEvent();
    void previewMissileSkill();

    PartnerId partner = PartnerId::None;
    Phase previewPhase = Phase::Run;
    int frameCounter = 0;
    bool attackEventSeen = false;
    SkeletonPtr figure;
    NodePtr effects;
};
