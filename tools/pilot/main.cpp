/*
 * Turns the command line into options, runs the one chosen command and prints its figures as a
 * line of JSON. Parsing only fills the members of CommandLine and stores a function in `chosen`;
 * the work begins afterwards, in run(). There, a standard exception or an asset error becomes a
 * figure and a failing exit status, so the output keeps its form for whoever reads it.
 */
#include <json/writer.h>

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>

#include "data/stage_table.h"
#include "engine/core/log.h"
#include "engine/files/asset_error.h"
#include "pilot/commands.h"

namespace {

using Command = std::function<Report()>;

// The command line: it fills the options and chooses the command to run.
class CommandLine {
public:
    CommandLine() {
        // Exactly one subcommand is needed. Subcommands take over the fallthrough setting when
        // they are added, so it has to be set before the add calls below; it is what allows `stage
        // 3 --seed 5` as well as `--seed 5 stage 3`.
        app.require_subcommand(1)->fallthrough();
        app.add_option("--seed", options.seed, "Makes the game's clock; the same seed gives the same game");
        app.add_option("--profile", options.profile, "Saves to start from")->check(CLI::ExistingFile);
        app.add_option("--shots", options.shots, "Draws, and saves pictures in this folder");
        app.add_option("--assets", options.assets, "The asset folder");
        app.add_flag_callback(
            "--verbose", [] { engine::setVerboseLog(true); }, "Shows the game's whole log");
        addStage();
        addCampaign();
        addTour();
        addMonkey();
        addSheet();
        addBench();
    }

    CLI::App app{"Drives Tamo by its keys, and measures and draws it."};
    Command chosen;

private:
    CLI::App* add(const std::string& name, const std::string& description, const Command& command) {
        // The inner function copies `command`, since the parameter is gone by the time parsing
        // calls it. It also holds `this`, so the object must stay where it is.
        return app.add_subcommand(name, description)->callback([this, command] { chosen = command; });
    }

    void addSkillTo(CLI::App& command) {
        const std::map<std::string, Skill> skills = {
            {"fair", Skill::Fair}, {"clumsy", Skill::Clumsy}, {"still", Skill::Still}};
        // Replaces the word by its enum value before conversion, so "clumsy" arrives as
        // Skill::Clumsy, and an unknown word is a parse error. Without the option the default in
        // PilotOptions stands.
        command.add_option("--skill", options.skill, "How well the pilot fights (default: fair)")
            ->transform(CLI::CheckedTransformer(skills).description("{fair,clumsy,still}"));
    }

    void addStage() {
        auto* command = add("stage", "Plays one battle", [this] { return playStage(options, stage); });
        command->add_option("N", stage.number, "A story stage from 1 to 20, or a free map from 21 to 24")
            ->required()
            ->check(CLI::Range(1, STORY_STAGE_COUNT + FREE_STAGE_COUNT));
        command->add_flag("--starting-gear", stage.startingGear, "Upgrades nothing first");
        addSkillTo(*command);
    }

    void addCampaign() {
        auto* command = add("campaign", "Takes a new account through the story",
                            [this] { return playCampaign(options, everything); });
        command->add_flag("--everything", everything, "Then earns every achievement and costume, with reward videos");
        addSkillTo(*command);
    }

    void addTour() {
        // The list is split at the commas first, so each name is checked by itself. tourStops()
        // runs whenever a CommandLine is made, whatever the command, and so before any game
        // exists.
        add("tour", "Visits every screen, page and overlay", [this] { return tour(options, stops); })
            ->add_option("--only", stops, "Only these stops, separated by commas")
            ->delimiter(',')
            ->check(CLI::IsMember(tourStops()));
    }

    void addMonkey() {
        add("monkey", "Presses random keys, and watches for what must never happen",
            [this] { return runMonkey(options, frames); })
            ->add_option("--frames", frames, "For at least this many frames")
            ->required()
            ->check(CLI::PositiveNumber);
    }

    void addSheet() {
        auto* command = add("sheet", "Draws a whole map, or a skeleton's animations frame by frame",
                            [this] { return drawSheet(options, sheet); });
        command->add_option("FILE", sheet.file, "A .tmx map or a skeleton's .json")->required();
        command->add_option("--out", sheet.out, "The PNG to write")->required();
        command->add_option("--scale", sheet.scale, "The skeleton's scale (default: to fit)");
        command->add_option("--skin", sheet.skin, "The skeleton's skin");
    }

    void addBench() {
        auto* command = add("bench", "Measures the time and memory of frames", [this] { return bench(); });
        // Exactly one of the four subjects must be given, which bench() relies on.
        auto* subject = command->add_option_group("subject")->require_option(1);
        subject->add_option("--enemies", enemies, "A battle with this many enemies")->check(CLI::PositiveNumber);
        subject->add_option("--sprites", sprites, "This many moving sprites")->check(CLI::PositiveNumber);
        // The description spells out its own 5, which has to follow FEWEST_BENCH_BATTLES if that
        // changes.
        subject->add_option("--battles", battles, "The memory after this many battles")
            ->check(CLI::Range(FEWEST_BENCH_BATTLES, std::numeric_limits<int>::max()).description("AT LEAST 5"));
        // Bound to no variable: bench() knows this choice by the other three being zero.
        subject->add_flag("--loading")->description("The launch, and the loading of every screen and map");
    }

    // Zero means that the option was not given, as the checks on the command line let no zero
    // through. A new subject needs its test before the last line, which takes whatever is left.
    Report bench() const {
        if (enemies > 0) return benchEnemies(options, enemies);
        if (sprites > 0) return benchSprites(sprites);
        if (battles > 0) return benchBattles(options, battles);
        return benchLoading(options);
    }

    // The stored functions read these members when the command runs, by which time parsing has
    // filled them in.
    PilotOptions options;
    StageOptions stage;
    SheetOptions sheet;
    std::vector<std::string> stops;
    int frames = 0;
    bool everything = false;
    int enemies = 0;
    int sprites = 0;
    int battles = 0;
};

Report run(const Command& command) {
    Report report;
    try {
        // If the command throws, nothing is assigned, and the report holds the error without any
        // figures the command had gathered.
        report = command();
    } catch (const std::exception& error) {
        report.figures["error"] = error.what();
        report.succeeded = false;
    }
    // Looked at even after a command that returned normally, so a picture or battle that came
    // through with a missing asset still fails the run.
    for (const std::string& error : engine::assetErrors()) {
        report.figures["asset_errors"].append(error);
        report.succeeded = false;
    }
    return report;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine commandLine;
    try {
        commandLine.app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too; exit() prints the text and returns 0 for it, and an
        // error code for a real mistake.
        return commandLine.app.exit(error);
    }
    const Report report = run(commandLine.chosen);

    // No indentation keeps the figures on one line. Five significant digits turn 16.666667 into
    // 16.667, and texts beyond ASCII are written as they are instead of as escapes.
    Json::StreamWriterBuilder oneLine;
    oneLine["indentation"] = "";
    oneLine["precision"] = 5;
    oneLine["emitUTF8"] = true;
    std::cout << Json::writeString(oneLine, report.figures) << '\n';
    return report.succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
