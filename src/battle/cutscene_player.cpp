/*
 * Moves the actors and the camera of a cut-scene along the waypoints of a command list. initCG
 * loads the list, and each playFrame call runs the commands whose frame has come, pairing them
 * with the next SetPosition of the same actor. run then sends a command on by its layer: actors
 * are moved, turned or animated, the view travels, and basic commands fade the cover or fire a
 * battle trigger. Legs are chained through cutscenePosition and the camera's offset, which hold
 * the goal of the leg under way. GameScene calls resetToLogic when it leaves the cut-scene for
 * anything but the result.
 */
#include "battle/cutscene_player.h"

#include <algorithm>

#include "battle/battle_camera.h"
#include "characters/player.h"
#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "foundation/globe.h"
#include "foundation/spine_utils.h"
#include "world/battle_state.h"
#include "world/enemy.h"
#include "world/skeletons.h"
#include "world/special_object.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 15 / Globe::currentFrame;
// The trigger's code, three numbers and a text. runBasic ignores an event that carries more values
// than it can pass on.
constexpr std::size_t kMostEventValues = 5;

// Whom a layer moves. Its waypoints name its left edge, which lies that far from its position.
struct Actor {
    // Null when the command names nobody on the map; runOnActor then drops the command.
    std::shared_ptr<FacingObject> object;
    // Stays 0 for the hero, so his waypoints name his position itself.
    float halfWidth = 0;
};

template <class Object>
std::shared_ptr<Object> findById(const BattleState::List<Object>& list, int id) {
    const auto found = std::ranges::find(list, id, [](const auto& object) { return object->id; });
    return found == list.end() ? nullptr : *found;
}

// An enemy that is not found drops through to the warning. A layer other than Hero and Enemy is
// looked up among the special objects, so run must send only actor layers here.
Actor actorOf(const SceneFrame& command) {
    if (command.layer == CutsceneLayer::Hero) return {BattleState::player};
    if (command.layer == CutsceneLayer::Enemy) {
        if (const auto enemy = findById(BattleState::enemyVector, command.objectId)) {
            return {enemy, enemy->mapSize.width / 2};
        }
    } else if (const auto special = findById(BattleState::specialObjectVector, command.objectId)) {
        return {special, special->contentWidth / 2};
    }
    logWarning("a cut-scene names the actor ", command.objectId, ", who is not on the map");
    return {};
}

// Waypoints count y downwards from the top of the map, while positions count it upwards. On a map
// 1000 high, the waypoint (200, 300) becomes the point (200, 700).
Vec2 mapPointOf(const SceneFrame& waypoint) {
    return {waypoint.number(0), BattleState::mapHeight - static_cast<float>(waypoint.number(1))};
}

// A camera waypoint names the top left corner of the view.
Vec2 cameraOffsetOf(const SceneFrame& waypoint) {
    // The result is where the map's layer must stand. With a screen 600 high, the point (200, 700)
    // gives the offset (-200, -100), which brings that point to (0, 600), the screen's top left
    // corner.
    return Vec2{0, kScreenHeight} - mapPointOf(waypoint);
}

// At frame 0 every command starts a leg, from wherever its actor then is.
bool isAnchor(const SceneFrame& command) {
    return command.command == CutsceneCommand::SetPosition || command.frame == 0;
}

// Later SetPosition commands do not jump, since the leg before them has already led to that
// waypoint.
bool placesAtOnce(const SceneFrame& anchor) {
    return anchor.command == CutsceneCommand::SetPosition && anchor.frame == 0;
}

// The move takes one frame less than the gap, so that it can end before the next leg begins: from
// frame 10 to frame 40 it lasts 29 frames. Earlier actions are stopped first, or an unfinished
// move would pull the node elsewhere.
void travel(Node& node, Vec2 goal, const SceneFrame& anchor, const SceneFrame& next) {
    const int frames = std::max(next.frame - anchor.frame - 1, 0);
    node.stopActions();
    node.run(moveTo(static_cast<float>(frames) / Globe::currentFrame, goal));
}

// Starts the leg from this anchor to the next waypoint. Without a next waypoint, a move already
// under way is left to run out.
void moveActor(const Actor& actor, const SceneFrame& anchor, const SceneFrame* next) {
    FacingObject& object = *actor.object;
    const Vec2 shift{actor.halfWidth, 0};
    if (placesAtOnce(anchor)) object.setPosition(mapPointOf(anchor) + shift);
    if (anchor.frame == 0) object.cutscenePosition = object.position();
    if (!next) return;

    if (!object.parent()) BattleState::physicsLayer->add(actor.object);
    // Snaps to the goal of the last leg, so that a move which has not quite arrived adds no error
    // to this one. At frame 0 this is the position just stored.
    object.setPosition(object.cutscenePosition);
    object.cutscenePosition = mapPointOf(*next) + shift;
    travel(object, object.cutscenePosition, anchor, *next);
}

// The view, counted from 0, that a turning or animating command asks for.
int viewOf(const SceneFrame& command) {
    // Scripts count views from 1, so 1 becomes 0. A 0 becomes -1, which directHero turns away.
    return command.number(0) - 1;
}

// The mirrored side view is reached by facing the opposite side, not by flipping a skeleton. If
// there were 8 directions, view 2 would become direction 6. Down and Up have no such counterpart
// and ignore the flag.
void turnHero(Player& hero, int view) {
    const bool isSideView = view != viewOf(Direction::Down) && view != viewOf(Direction::Up);
    const bool mirrored = isSideView && hero.isCutsceneFlippedX;
    hero.changeDirection(static_cast<Direction>(mirrored ? kDirectionCount - view : view));
}

void directHero(Player& hero, const SceneFrame& command) {
    const int view = viewOf(command);
    // The range check must come before bodySkeletons is indexed and before the view is cast to a
    // direction.
    if (view < 0 || view >= kViewCount) return logWarning("a cut-scene asks for a view that the hero lacks");

    const bool isSet = command.command == CutsceneCommand::AddFlags;
    if (command.command == CutsceneCommand::SetAnim) {
        turnHero(hero, view);
        hero.bodySkeletons.at(view)->play(command.text(1), true);
    } else if (command.text(1) == "flip_x") {
        // The flag is kept on the hero, so a later SetAnim still turns him to the mirrored side.
        hero.isCutsceneFlippedX = isSet;
        turnHero(hero, view);
    } else if (command.text(1) == "flip_y") {
        hero.isCutsceneFlippedY = isSet;
    }
}

// showView has to succeed first, because it decides which skeleton is current. Unlike the hero's,
// a figure's flips are set on that skeleton directly.
void directFigure(FacingObject& figure, const SceneFrame& command) {
    if (!figure.showView(viewOf(command))) return logWarning("a cut-scene asks for a view that ", figure.id, " lacks");

    SpineUtils& skeleton = *figure.currentSkeleton;
    const bool isSet = command.command == CutsceneCommand::AddFlags;
    if (command.command == CutsceneCommand::SetAnim) {
        // From the set-up pose, so that nothing of the pose before, such as a blow's hit box, lingers.
        replay(skeleton, command.text(1), true);
    } else if (command.text(1) == "flip_x") {
        skeleton.setFlippedX(isSet);
    } else if (command.text(1) == "flip_y") {
        skeleton.setFlippedY(isSet);
    }
}

bool isPose(CutsceneCommand command) {
    using enum CutsceneCommand;
    return command == AddFlags || command == RemoveFlags || command == SetAnim;
}

void runOnActor(const SceneFrame& command, const SceneFrame* nextWaypoint) {
    const Actor actor = actorOf(command);
    if (!actor.object) return;
    // Anchors are taken first, so at frame 0 even a pose command is handled as the start of a leg.
    if (isAnchor(command)) return moveActor(actor, command, nextWaypoint);
    if (!isPose(command.command)) return;
    if (command.layer == CutsceneLayer::Hero) return directHero(*BattleState::player, command);
    directFigure(*actor.object, command);
}

}  // namespace

void CutscenePlayer::initCG(int number, int frames) {
    const std::string file = concat("gameScene/cutscene json/cutscene_", number, ".json");
    sceneFrameVector = std::make_shared<Commands>(SceneFrame::createWithSceneFrameFile(file));
    cgFrame = 0;
    // An empty list gives length 0, so hasEnded is true before any frame is played.
    maxCGFrame = sceneFrameVector->empty() ? 0 : frames;

    // A first leg that has no anchor at frame 0 starts where its actor stands.
    BattleState::player->cutscenePosition = BattleState::player->position();
    for (const auto& enemy : BattleState::enemyVector) enemy->cutscenePosition = enemy->position();
    for (const auto& special : BattleState::specialObjectVector) special->cutscenePosition = special->position();
}

void CutscenePlayer::playFrame() {
    const auto commands = sceneFrameVector;
    // Counted up before the commands run: if one of them calls initCG, the new cut-scene keeps its
    // cgFrame of 0 and loses no frame.
    const int frame = cgFrame++;
    // The walk stops once the list has been replaced, or the remaining commands of the old
    // cut-scene would act on the new one.
    for (auto command = commands->begin(); command != commands->end() && commands == sceneFrameVector; ++command) {
        if (command->frame != frame) continue;
        // The search goes by place in the list and not by frame, so an actor's waypoints must
        // stand in the order of their frames.
        const auto next = std::find_if(command + 1, commands->end(), [&](const SceneFrame& later) {
            return later.command == CutsceneCommand::SetPosition && later.hasSameActor(*command);
        });
        run(*command, next == commands->end() ? nullptr : &*next);
    }
}

void CutscenePlayer::resetToLogic() {
    Player& hero = *BattleState::player;
    // Covers the skeletons of all views, not just the one on show, so that no flip turns up later
    // when the hero turns.
    for (const auto& skeleton : hero.bodySkeletons) {
        skeleton->setFlippedX(false);
        skeleton->setFlippedY(false);
    }
    hero.changeDirection(hero.direction);
    // The script has played animations of its own, so idling must start afresh.
    hero.currentAction = HeroAction::None;
    hero.updateIdle();
}

void CutscenePlayer::run(const SceneFrame& command, const SceneFrame* nextWaypoint) {
    switch (command.layer) {
        case CutsceneLayer::Hero:
        case CutsceneLayer::Enemy:
        case CutsceneLayer::SpecialObject: runOnActor(command, nextWaypoint); break;
        case CutsceneLayer::Camera:
            if (isAnchor(command)) moveCamera(command, nextWaypoint);
            break;
        case CutsceneLayer::Basic: runBasic(command); break;
        case CutsceneLayer::Unknown: break;
    }
}

void CutscenePlayer::runBasic(const SceneFrame& command) {
    if (command.command == CutsceneCommand::Blackout) fadeCover(0, Opaque);
    if (command.command == CutsceneCommand::Blackin) fadeCover(Opaque, 0);
    if (command.command == CutsceneCommand::SendEvent && command.args.size() <= kMostEventValues) {
        BattleState::m_pInstanceGameScene->activeTrigger(static_cast<TriggerCommand>(command.number(0)),
                                                         command.number(1), command.number(2), command.number(3),
                                                         command.text(4));
    }
}

// The camera's offset is its last waypoint: it is set to the goal at once, while the layer travels there.
void CutscenePlayer::moveCamera(const SceneFrame& anchor, const SceneFrame* next) {
    if (placesAtOnce(anchor)) camera.setPhysicsLayerPos(cameraOffsetOf(anchor));
    if (!next) return;

    // The offset still holds the last goal here, so the layer starts the new leg from there even
    // if its move fell short.
    camera.setPhysicsLayerPos(BattleCamera::offset());
    BattleCamera::setOffset(cameraOffsetOf(*next));
    travel(*BattleState::physicsLayer, BattleCamera::offset(), anchor, *next);
}

// Setting the starting opacity makes the fade independent of how far an interrupted one had got.
void CutscenePlayer::fadeCover(int from, int to) {
    blackCover->stopActions();
    blackCover->setOpacity(from);
    blackCover->run(fadeTo(kFadeSeconds, to));
}
