#include "pilot/monkey/monkey.h"

#include <filesystem>
#include <iostream>

#include "battle/game_scene.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "pilot/commands.h"
#include "pilot/monkey/random_profile.h"
#include "pilot/monkey/watch.h"
#include "pilot/play/battle_pilot.h"

using engine::concat;
using engine::director;
using enum engine::KeyCode;

namespace {

// A key is as likely as it is frequent here.
constexpr engine::KeyCode KEYS[] = {Left, Left, Left,  Right, Right, Right, Right, Up,   Up,     Down,
                                    Down, Menu, Enter, Enter, Enter, Enter, Enter, Back, Digit1, DpadCenter};
// The chance that a key changes in a frame: from an idle thumb to a cat on the remote.
constexpr int HASTE_PERCENTS[] = {5, 15, 40, 90};
constexpr Skill SKILLS[] = {Skill::Fair, Skill::Clumsy, Skill::Still};

constexpr int FRAMES_PER_PLAYER = framesOf(10 * 60);
constexpr int FRAMES_BETWEEN_DRAWINGS = 7;
constexpr int MOST_SEED = 1'000'000;

bool isFreeToMove() {
    return GameRun::screen<GameScene>() && BattleState::stage == BattleStage::Playing && !GameRun::hasEnded();
}

}  // namespace

void Monkey::act() {
    constexpr int ACTS_PER_CLOSED_WINDOW = 150;
    if (GameRun::hasEnded() || dice.below(ACTS_PER_CLOSED_WINDOW) == 0) return relaunch();
    isFreeToMove() ? actInBattle() : actOnScreens();
}

void Monkey::relaunch() {
    ++launches;
    game.restart();
}

void Monkey::actInBattle() {
    const int whim = dice.below(100);
    if (whim < 45) return fight(dice.between(1, framesOf(25)));
    if (whim < 75) return mash(dice.between(1, framesOf(5)));
    if (whim < 90) return holdOk();
    if (whim < 96) return game.step(dice.between(1, framesOf(8)));
    finishBattle();
}

void Monkey::actOnScreens() {
    constexpr int ERRAND_PERCENT = 30;
    if (!GameScene::getInstance() && dice.chance(ERRAND_PERCENT)) goSomewhere();
    mash(dice.between(1, framesOf(GameScene::getInstance() ? 2 : 12)));
    // Whatever waits for OK must get it before the watch loses patience.
    game.releaseAll();
    game.tap(Enter);
}

void Monkey::mash(int frames) {
    const int haste = dice.oneOf(HASTE_PERCENTS);
    for (; frames > 0; --frames) {
        while (dice.chance(haste / 2)) touchKey();
        if (dice.chance(haste / 4)) game.releaseAll();
        game.step();
    }
}

void Monkey::touchKey() {
    constexpr int TAP_PERCENT = 60;
    const engine::KeyCode key = dice.oneOf(KEYS);
    const bool wasDown = director().keys().isDown(key);
    game.hold(key);
    if (wasDown || dice.chance(TAP_PERCENT)) game.release(key);
}

// Long enough to turn the item wheel, and not let go of: the next fit finds it open.
void Monkey::holdOk() {
    game.releaseAll();
    game.hold(Enter);
    game.step(dice.between(1, framesOf(4)));
}

// Whatever interrupts the fight, be it a skill, a cut-scene or a death, meets with random keys.
void Monkey::fight(int frames) {
    const int lastFrame = game.frames() + frames;
    game.releaseAll();
    HeroPilot pilot(game, *GameScene::getInstance(), {.skill = dice.oneOf(SKILLS)}, dice.between(1, MOST_SEED));
    while (isFreeToMove() && game.frames() < lastFrame) pilot.act();
}

// Nothing that has gone before may have made the stage impossible to win or lose. Keys mashed faster than the frames
// take them come first, and they may well pause the battle or leave it.
void Monkey::finishBattle() {
    game.releaseAll();
    while (director().keys().isBehind() && !GameRun::hasEnded()) game.step();
    if (!isFreeToMove()) return;
    const BattleOrders orders{
        .seed = dice.between(1, MOST_SEED), .hasHadEnough = [](int) { return true; }, .givesUpAnEndlessStory = true};
    const BattleRecord record = BattlePilot(game, orders).play();
    if (record.outcome != Outcome::Stuck) return;
    throw Fault(concat("stage ", StageSelection::selectedStage().number, " cannot be finished: ", record.standstill));
}

void Monkey::goSomewhere() {
    constexpr int STORY_PERCENT = 45;
    constexpr int FREE_MAP_PERCENT = 15;
    game.releaseAll();
    try {
        walk.goToHub();
        if (dice.chance(STORY_PERCENT)) {
            walk.startStage(StageRow::Story, dice.between(0, StageSelection::chapterIndex));
        } else if (dice.chance(FREE_MAP_PERCENT)) {
            walk.startStage(StageRow::Free, dice.below(FREE_STAGE_COUNT));
        } else {
            walk.open(static_cast<HubButton>(dice.below(HUB_BUTTON_COUNT)));
        }
    } catch (const std::runtime_error& error) {
        // The way may be locked for this player, or lead through a dialog that the walk does not know.
        engine::logVerbose("the monkey's errand ends early: ", error.what());
    }
}

namespace {

// One player's turn, which depends on nothing but its seed.
class Turn {
public:
    Turn(const PilotOptions& options, int seed, Watch& watch)
        : pictureFolder(options.shots), watch(watch), dice(seed), game(runOptions(options, seed)) {
        game.afterFrame = [this] { lookAtFrame(); };
    }

    void play(int frames) {
        while (game.frames() < frames) monkey.act();
    }
    int frames() const { return game.frames(); }
    int launches() const { return monkey.launches; }
    void takePicture(const std::string& name) const {
        if (!pictureFolder.empty()) GameRun::screenshot(pictureFolder / (name + ".png"));
    }

private:
    RunOptions runOptions(const PilotOptions& options, int seed) {
        const Profile saves = options.profile.empty() ? randomProfile(dice) : readProfile(options.profile);
        return {.profile = saves,
                .intro = saves.empty(),
                .seed = seed,
                .display = pictureFolder.empty() ? engine::DisplayMode::None : engine::DisplayMode::OffScreen,
                .assets = options.assets};
    }

    void lookAtFrame() {
        constexpr int FRAMES_BETWEEN_PICTURES = framesOf(60);
        watch.checkFrame();
        if (game.frames() % FRAMES_BETWEEN_DRAWINGS == 0) director().draw();
        if (game.frames() % FRAMES_BETWEEN_PICTURES == 0) takePicture(watch.screenName());
    }

    std::filesystem::path pictureFolder;
    Watch& watch;
    Dice dice;
    GameRun game;
    Monkey monkey{game, dice};
};

}  // namespace

Report runMonkey(const PilotOptions& options, int frames) {
    Report report;
    Watch watch;
    int framesDone = 0;
    int launches = 0;
    for (int seed = options.seed; framesDone < frames && report.succeeded; ++seed) {
        // Written first, so that a crash leaves the seed that repeats it.
        std::cout << "seed " << seed << std::endl;
        Turn turn(options, seed, watch);
        try {
            turn.play(std::min(FRAMES_PER_PLAYER, frames - framesDone));
        } catch (const std::exception& fault) {
            turn.takePicture("fault");
            report.figures["error"] = concat("seed ", seed, ", frame ", turn.frames(), ": ", fault.what());
            report.succeeded = false;
        }
        framesDone += turn.frames();
        launches += turn.launches();
        report.figures["last_seed"] = seed;
    }
    report.figures["frames"] = framesDone;
    report.figures["launches"] = launches;
    watch.report(report.figures);
    return report;
}
