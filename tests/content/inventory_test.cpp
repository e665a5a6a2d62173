// Everything that the game's tables and the story can ask for is there, and every file that is there can be read.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "battle/ammo_counter.h"
#include "battle/dialog_lines.h"
#include "battle/scene_frame.h"
#include "data/data_manager.h"
#include "data/stage_table.h"
#include "engine/core/log.h"
#include "engine/files/asset_error.h"
#include "engine/files/files.h"
#include "engine/graphics/image.h"
#include "engine/particles/emitter_settings.h"
#include "engine/text/label.h"
#include "engine/tilemap/tile_map.h"
#include "equipment/pictures.h"
#include "foundation/layout.h"
#include "foundation/sound.h"
#include "foundation/string_util.h"
#include "support/test_battle.h"
#include "world/drop.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

// Names come back relative to the asset root even when a folder is given, so they can be compared
// with the paths that StoryWalk builds. Finding nothing is a failure, because a loop over an empty
// list would otherwise pass without testing anything.
std::vector<std::string> assetsOfType(std::string_view extension, const std::string& folder = "") {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(concat(TAMO_ASSETS, "/", folder))) {
        if (file.path().extension() == extension) names.push_back(file.path().lexically_relative(TAMO_ASSETS));
    }
    EXPECT_FALSE(names.empty()) << extension;
    return names;
}

void expectFile(const std::string& name) {
    EXPECT_TRUE(files::exists(name)) << name;
}

// Every test ends by requiring that no asset error was recorded. That is why many of them just
// load or show something and hold no check of their own.
class Inventory : public testing::Test {
    void TearDown() override { EXPECT_THAT(assetErrors(), testing::IsEmpty()); }
};

TEST_F(Inventory, EveryPictureSkeletonAndParticleFileLoads) {
    TestBattle battle;
    for (const std::string& file : assetsOfType(".png")) Image::load(file);
    for (const std::string& file : assetsOfType(".plist")) EmitterSettings::load(file);
    for (const std::string& atlas : assetsOfType(".atlas")) {
        // An atlas is paired with the JSON file of the same path and name, so "a/b.atlas" needs
        // "a/b.json" beside it.
        const auto skeleton = SkeletonData::load(std::filesystem::path(atlas).replace_extension(".json"), atlas, 1);
        EXPECT_FALSE(skeleton->slots.empty()) << atlas;
    }
}

TEST_F(Inventory, EverySoundOfTheTableAndEveryEnemysDeathHasItsFile) {
    TestBattle battle;
    for (const char* sound : SoundTable::musicResName) expectFile(concat(sound, SoundTable::musicFormat));
    for (int enemy = 1; enemy <= kEnemyKindCount; ++enemy) {
        expectFile(concat("music/sfx_bat_enemy", enemy, "_dead", SoundTable::musicFormat));
    }
}

// The tour sees every card of the screens; these show only for what is carried, deployed or won.
TEST_F(Inventory, EveryWeaponPartnerAndItemHasItsSmallPicture) {
    TestBattle battle;
    for (const WeaponInfo& weapon : DataManager::weaponInfo) {
        // Each weapon takes its turn in slot 0, and the slot must be set before the picture is
        // asked for and the weapon display is built again.
        DataManager::weaponIdInGame[0] = weapon.id;
        expectFile(carriedWeaponPicture(0));
        battle.scene().initWeaponUI();
        battle.scene().ammoCounter->initBulletNum(1, weapon.id);
    }
    for (int index = 0; index < PARTNER_COUNT; ++index) {
        DataManager::partnerIdInGame[0] = partnerAt(index);
        expectFile(teamSlotPicture(0));
        battle.scene().hud->setPortrait(0, partnerAt(index));
    }
    for (const ItemInfo& item : DataManager::itemInfo) expectFile(smallItemIcon(item.id));
    for (const ItemId item : {ItemId::UfoSupport, ItemId::StormRemote, ItemId::HellChili}) {
        // Clears the counts of the previous round, so that the wheel is updated with this one item
        // in hand.
        DataManager::itemNumInGame = {};
        DataManager::itemCount(item) = 1;
        battle.scene().itemWheel->updateItemNum();
    }

    // Empty slots ask for pictures too, so both lists are reset and both slots are tried.
    DataManager::weaponIdInGame = {};
    DataManager::partnerIdInGame = {};
    for (const int slot : {0, 1}) {
        expectFile(carriedWeaponPicture(slot));
        expectFile(teamSlotPicture(slot));
    }
}

TEST_F(Inventory, EveryLessonHasItsPicture) {
    constexpr int lessons = 7;
    TestBattle battle;
    // Showing the lesson is the whole test; a picture that cannot be loaded surfaces in the
    // fixture's final check.
    for (int lesson = 1; lesson <= lessons; ++lesson) battle.scene().tutorial.show(lesson);
}

TEST_F(Inventory, TheFontHoldsEveryLetterOfTheStory) {
    TestBattle battle;
    // Texts are stored in GBK and converted before they are drawn. A label must have a width
    // exactly when there is text: an empty line is allowed but must take up no room.
    const auto spell = [](const std::string& text) {
        EXPECT_EQ(Label::create(TEXT_FONT, StringUtil::GBKToUTF(text))->width() > 0, !text.empty());
    };
    std::ranges::for_each(DialogLines::dialogData(), spell);
    for (const StageInfo& stage : StageSelection::mapInfo) spell(stage.story);
}

// Follows the stages through their exits, triggers, chests and fights, and acts out what the cut-scenes ask for.
class StoryWalk {
public:
    // Walks depth first through the exits. A map already in the set ends the branch, which keeps
    // maps that lead back to each other from recursing forever. The script is read before the
    // exits are followed, because entering the next map replaces the models of this one.
    void enter(const std::string& mapName) {
        const std::string file = "gameScene/map/" + mapName + ".tmx";
        if (!maps.insert(file).second) return;
        const auto map = TileMap::load(file);
        readScript(*map);
        for (const Value& exit : map->objects("MapPoint")) enter(exit["NextMap"].asString());
    }

    // They serve both as the record of what was visited, which stops repeats, and as the result
    // that is compared with the files on disk.
    std::set<std::string> maps, cutscenes;

private:
    static constexpr int kHeroId = 1;

    // Enemies and special objects are registered first, because the chests, zones and triggers
    // read further down can start cut-scenes and dialogue that look actors up by id.
    void readScript(const TileMap& map) {
        models = {{kHeroId, "p1"}};
        for (const Value& enemy : map.objects("Enemies")) {
            models[enemy["id"].asInt()] = "enemy_" + enemy["Type"].asString();
        }
        for (const Value& actor : map.objects("Special Object")) {
            models[actor["id"].asInt()] = actor["Animation"].asString();
            animate(actor["id"].asInt(), actor["Direction"].asInt(), actor["Frame"].asString());
        }
        for (const Value& picture : map.objects("Object"))
            expectFile("gameScene/map/" + picture["Animation"].asString() + ".png");
        for (const Value& chest : map.objects("Treasurebox")) fill(chest);
        for (const Value& zone : map.objects("Battle Zone")) play(zone["Cinema"].asInt());
        for (const Value& trigger : map.objects("Trigger")) {
            // Packs a map trigger as a scene command, so that obey serves both maps and
            // cut-scenes. The command becomes argument 0 and Param1 to Param4 become arguments 1
            // to 4.
            obey({.args = {trigger["Command"].asString(), trigger["Param1"].asString(), trigger["Param2"].asString(),
                           trigger["Param3"].asString(), trigger["Param4"].asString()}});
        }
    }

    void fill(const Value& chest) {
        // A non-zero command means a find with a picture of its own. With zero the chest throws
        // out a drop, whose kind counts from 1 in the map but from 0 in the enum: Param1 of 3
        // gives kind 2.
        if (const int find = chest["Command"].asInt()) {
            expectFile(concat(kElementFolder, "090_pic_daoju_", find, ".png"));
        } else {
            Drop::throwOut(TestBattle::hero(), static_cast<DropKind>(chest["Param1"].asInt() - 1), 1);
        }
        play(chest["Cinema"].asInt());
    }

    void play(int number) {
        const std::string file = concat("gameScene/cutscene json/cutscene_", number, ".json");
        // Zero means that no cut-scene is attached. Others are acted out once in the whole walk,
        // with the actors of the map that reached them first, and this also ends chains of
        // cut-scenes that call each other.
        if (number == 0 || !cutscenes.insert(file).second) return;
        SCOPED_TRACE(file);
        const auto commands = SceneFrame::createWithSceneFrameFile(file);
        EXPECT_FALSE(commands.empty());
        for (const SceneFrame& command : commands) {
            EXPECT_NE(command.layer, CutsceneLayer::Unknown);
            // Events are obeyed before the layers are sorted out, so one sent from the Basic or
            // Camera layer still counts although those layers have no actor.
            if (command.command == CutsceneCommand::SendEvent) obey(command);
            if (command.layer == CutsceneLayer::Basic || command.layer == CutsceneLayer::Camera) continue;
            const int actor = command.layer == CutsceneLayer::Hero ? kHeroId : command.objectId;
            // A fatal failure leaves only this cut-scene, and it keeps animate from looking up an
            // id that is not there.
            ASSERT_TRUE(models.contains(actor)) << actor;
            if (command.command == CutsceneCommand::SetAnim) animate(actor, command.number(0), command.text(1));
        }
    }

    void obey(const SceneFrame& event) {
        using enum TriggerCommand;
        switch (static_cast<TriggerCommand>(event.number(0))) {
            case Cutscene: return play(event.number(1));
            case Music:
            // Music and sound share this check, with the file's name in the last argument.
            case Sound: return expectFile("music/" + event.text(4) + SoundTable::musicFormat);
            case DialogLine:
                EXPECT_TRUE(models.contains(event.number(2))) << "speaker " << event.number(2);
                // A line that does not exist and a line that is empty both fail here.
                EXPECT_NE(DialogLines::line(event.number(3)).value_or(""), "") << "line " << event.number(3);
                break;
            default: break;
        }
    }

    // The model's prefix picks the folder. Hero, enemies and partners have one skeleton per view,
    // so "enemy_5" in view 2 loads "enemy_5_2"; other models load under their plain name and
    // ignore the view. The actor must already be in models, or at() throws.
    void animate(int actor, int view, const std::string& animation) const {
        const std::string& model = models.at(actor);
        const std::string inView = concat(model, "_", view);
        const auto skeleton = actor == kHeroId                ? loadSkeleton("gameScene/player/", inView)
                              : model.starts_with("enemy_")   ? loadSkeleton(kEnemyFolder, inView)
                              : model.starts_with("partner_") ? loadSkeleton(kPartnerFolder, inView)
                                                              : loadSkeleton(kElementFolder, model);
        skeleton->play(animation, true);
    }

    std::map<int, std::string> models;  // of the present map's actors, by id
};

TEST_F(Inventory, TheStoryReachesEveryMapAndCutsceneAndFindsAllThatTheyName) {
    TestBattle battle{{.realMap = true}};  // a generated map would stand in for the first stage's
    StoryWalk walk;
    for (const StageInfo& stage : StageSelection::mapInfo) walk.enter(stage.mapName);
    // The walk has to be complete by now. This is the reverse check: a map or cut-scene on disk
    // that no stage leads to fails.
    for (const std::string& map : assetsOfType(".tmx")) EXPECT_TRUE(walk.maps.contains(map)) << map;
    for (const std::string& cutscene : assetsOfType(".json", "gameScene/cutscene json")) {
        EXPECT_TRUE(walk.cutscenes.contains(cutscene)) << cutscene;
    }
}

}  // namespace
