// Feeds libFuzzer's inputs to one reader of outside data, chosen by TAMO_FUZZ_TARGET. tools/fuzz/run starts it.

#include <json/writer.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "battle/scene_frame.h"
#include "data/data_manager.h"
#include "data/file_manager.h"
#include "engine/files/asset_error.h"
#include "engine/files/files.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"
#include "engine/tilemap/tile_map.h"
#include "engine/ui/layout_file.h"
#include "pilot/game_run.h"
#include "server/signed_form.h"
#include "services/host_bridge.h"
#include "services/http_utils.h"
#include "services/saved_progress.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

using Text = const std::string&;

struct Target {
    std::vector<std::string> seeds;
    std::function<void(Text)> feed;
};

// A reader of asset files. Each input takes the place of `file` in our own copy of the assets.
Target assetTarget(Text file, const std::function<void(Text)>& read) {
    return {{files::read(file)}, [file, read, path = files::fullPath(file)](Text input) {
                std::ofstream(path, std::ios::binary) << input;
                try {
                    read(file);
                } catch (const AssetError&) {
                    // This is how a reader refuses a file.
                }
                forgetAssetErrors();
            }};
}

void playThrough(Text json, Text atlas) {
    Skeleton skeleton(SkeletonData::load(json, atlas, 1));
    for (const Animation& animation : skeleton.data()->animations) {
        skeleton.play(animation.name, true);
        skeleton.advance(0.2f);
        skeleton.pictureBounds();
    }
}

void emitParticles(Text file) {
    director().scene()->add(ParticleSystem::create(file));
    director().advance();
    director().scene()->removeAllChildren();
}

void readLevelTables(Text /*file*/) {
    FileManager::init();
    DataManager::updateAllWeaponInfo();
}

// The real font is too long to vary quickly, so the seed is a font of two characters on the same page.
Target fonts() {
    Target target = assetTarget("fonts/000_wenzi_26.fnt", [](Text file) {
        Label::create(file, "a猫 aa")->setBox({30, 0});
    });
    target.seeds = {R"(common lineHeight=26
page id=0 file="000_wenzi_26.png"
chars count=2
char id=97 x=0 y=0 width=9 height=9 xoffset=0 yoffset=2 xadvance=10 page=0
char id=29483 x=9 y=0 width=20 height=20 xoffset=0 yoffset=2 xadvance=20 page=0
kerning first=97 second=97 amount=-1
)"};
    return target;
}

std::string loadReply(int type, Text gameData) {
    Json::Value description;
    description["Type"] = type;
    description["GameData"] = gameData;
    Json::Value reply;
    reply["Result"] = 0;
    reply["Description"] = Json::FastWriter().write(description);
    return Json::FastWriter().write(reply);
}

Target replies() {
    Target target{{}, [](Text input) { HttpUtils::handleData(RequestTag::LOAD, input); }};
    for (const SaveType type : SAVE_TYPES) target.seeds.push_back(loadReply(toInt(type), progressText(type)));
    return target;
}

// The saved texts inside a reply, which lie too deep in quotes for a fuzzer to vary well.
Target savedTexts() {
    Target target{{}, [](Text input) {
                      for (const SaveType type : SAVE_TYPES) {
                          restoreProgress(type, input);
                          progressText(type);
                      }
                  }};
    for (const SaveType type : SAVE_TYPES) target.seeds.push_back(progressText(type));
    return target;
}

// An action's name, a line break and its parameter.
Target hostActions() {
    const std::string relayed =
        "httpConnection\ngetGameData#" + loadReply(5, progressText(SaveType::Items)) + "|true|1";
    return {{"login\nplayer", "endVideo\n0", "requestVedioAds1\n1", "requestVedioAds2\n0", relayed}, [](Text input) {
                const std::size_t end = std::min(input.find('\n'), input.size());
                backAction(input.substr(0, end), input.substr(std::min(end + 1, input.size())));
                director().advance();
            }};
}

Target requestBodies() {
    return {
        {"BossId=300&GameID=g&Account=a&NickName=&Type=5&GameData={}&Extend=&sign=0123456789abcdef&zqv=0"},
        [](Text input) {
            try {
                const SignedForm form(input, {"BossId", "GameID", "Account", "NickName", "Type", "GameData", "Extend"});
                form.isSignedWith("key");
                form.number("Type");
            } catch (const MalformedForm&) {
                // The server answers this with an error status.
            }
        }};
}

std::map<std::string, Target> allTargets() {
    static const std::string chest = "gameScene/elements/obj_common_treasurebox";
    const auto playChest = [](Text) { playThrough(chest + ".json", chest + ".atlas"); };
    return {
        {"reply", replies()},
        {"save", savedTexts()},
        {"host", hostActions()},
        {"request", requestBodies()},
        {"tmx", assetTarget("gameScene/map/town/1_town_1.tmx", TileMap::load)},
        {"skeleton", assetTarget(chest + ".json", playChest)},
        {"atlas", assetTarget(chest + ".atlas", playChest)},
        {"cutscene", assetTarget("gameScene/cutscene json/cutscene_100.json", SceneFrame::createWithSceneFrameFile)},
        {"plist", assetTarget("gameScene/elements/enemy_4_lizi.plist", emitParticles)},
        {"font", fonts()},
        {"layout", assetTarget("gameScene/ui/csb/Scene_battleui.csb", createFromLayout)},
        {"levels", assetTarget("xml/partner/lv.xml", readLevelTables)},
    };
}

// The game with a copy of the assets to spoil, and the chosen target with its seeds written to the corpus folder.
class Fuzzer {
public:
    Fuzzer(Text name, const fs::path& corpus)
        : game({.firstScreen = std::nullopt, .assets = copyAssets()}), target(allTargets().at(name)) {
        for (std::size_t i = 0; i < target.seeds.size(); ++i) {
            std::ofstream(corpus / ("seed-" + std::to_string(i)), std::ios::binary) << target.seeds[i];
        }
    }

    void feed(Text input) const { target.feed(input); }

private:
    fs::path copyAssets() const {
        fs::copy(TAMO_ASSETS, assets.path(), fs::copy_options::recursive);
        return assets.path();
    }

    TempFolder assets;
    GameRun game;
    Target target;
};

const Fuzzer* fuzzer = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* name = std::getenv("TAMO_FUZZ_TARGET");
    const char* corpus = std::getenv("TAMO_FUZZ_CORPUS");
    if (!name || !corpus) throw std::runtime_error("start this through tools/fuzz/run");
    static const Fuzzer instance(name, corpus);
    fuzzer = &instance;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzzer->feed(std::string(bytes, bytes + size));
    return 0;
}
