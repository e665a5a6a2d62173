/*
 * Drives the engine through its test fixture, mostly one fixed frame at a time, and checks what
 * the scene did by that frame. A frame lasts a thirtieth of a second, so 30 steps make one second
 * of actions, timers and animation. Handlers write words into a Story in the order they run, and a
 * test compares the whole list, so a missing, extra or misplaced call fails it. The tests go from
 * the order of work within a frame, through actions on and off the scene, to contacts between
 * boxes.
 */
#include <thread>

#include "engine/actions/actions.h"
#include "engine/contacts/contact_world.h"
#include "engine/engine_test.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;
using Frames = EngineTest;
using Actions = EngineTest;
using Contacts = EngineTest;

// Writes down what happens to it.
struct Witness : Node {
    explicit Witness(Story& story) : story(story) {
        setUpdating(true);
        setListeningToKeys(true);
    }
    ~Witness() override { story.emplace_back("destroyed"); }
    void update(float /*dt*/) override { story.emplace_back("update"); }
    void onKeyPressed(KeyCode /*key*/) override { story.emplace_back("pressed"); }
    void onKeyReleased(KeyCode /*key*/) override { story.emplace_back("released"); }

    // Held by reference, so the story has to outlive the node: the destructor writes to it as
    // well.
    Story& story;
};

// The box reaches 100 to the right of the node's position and 5 above and below it. As the
// position lies on the left edge, turning the node swings the box like a bar about that end.
std::shared_ptr<Node> boxAt(Vec2 position, const ShapeFilter& filter = {.contactTest = 1}) {
    auto node = Node::create();
    node->setPosition(position);
    node->createBody().add(Shape::box({0, -5, 100, 10}, filter));
    return node;
}

// A listener that writes down each report.
ContactListener recordIn(Story& story) {
    // The handlers hold the story itself and nothing of the listener, so a single one can be taken
    // out of a temporary listener, as the tests do with begin. A node without a name adds nothing,
    // which leaves the bare word.
    const auto note = [&story](const char* what) {
        return [&story, what](const Contact& contact) {
            story.push_back(what + contact.nodeA->name() + contact.nodeB->name());
            return true;
        };
    };
    return {note("begin"), note("touch"), note("solid"), note("part")};
}

TEST_F(Frames, RunInTheirFixedOrderAndChangeTheSceneLast) {
    Story story;
    // The scene alone owns the witness, so replacing the scene destroys it. The action asks for
    // the replacement in the middle of the frame, yet update and begin still follow: the old scene
    // finishes its frame first.
    scene->add(std::make_shared<Witness>(story))->run(call([&] {
        story.emplace_back("action");
        director().replaceScene(Scene::create());
    }));
    // Two boxes at the same place overlap from the start and give the frame its contact.
    scene->add(boxAt({}));
    scene->add(boxAt({}));
    scene->contacts()->setListener({.begin = recordIn(story).begin});
    director().frameHook = [&] { story.emplace_back("hook"); };
    director().keys().press(KeyCode::Up);
    // Joining before the step makes sure that the task is already waiting when the frame begins.
    std::thread([&] { director().post([&] { story.emplace_back("task"); }); }).join();

    step();
    EXPECT_THAT(story, ElementsAre("task", "pressed", "hook", "action", "update", "begin", "destroyed"));
}

TEST_F(Frames, SpreadATapOverTwoAndDropKeyRepeat) {
    Story story;
    scene->add(std::make_shared<Witness>(story));
    // Press, repeat and release all arrive before the first frame. The second press is dropped,
    // and the release is held back to the second frame, so that an update sees the key down.
    director().keys().press(KeyCode::Enter);
    director().keys().press(KeyCode::Enter);
    director().keys().release(KeyCode::Enter);
    step(2);
    EXPECT_THAT(story, ElementsAre("pressed", "update", "released", "update"));
    // The witness writes to the story when it goes, so it must go while this local story still
    // exists.
    scene->removeAllChildren();
}

TEST_F(Frames, FollowTheTimeScaleAndStandStillWhileStoppedOrCovered) {
    int once = 0;
    int repeats = 0;
    scene->after(1, [&] { ++once; });
    scene->every(0.2f, [&] { ++repeats; });
    // Two hundred frames pass here, first stopped and then covered. Neither timer may gain any
    // time from them.
    director().stop();
    step(100);
    director().start();
    director().setCover(Scene::create());
    step(100);
    EXPECT_EQ(repeats, 0);

    director().setCover(nullptr);
    director().setTimeScale(2);
    // At double speed 31 frames make about 2.07 seconds. That holds ten intervals of 0.2, the
    // eleventh being due only at 2.2, and takes the one-second timer past its single call.
    step(1 + 30);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 10);
}

TEST_F(Frames, LeaveAFrozenSubtreeAloneAndKeepItsContacts) {
    Story story;
    scene->contacts()->setListener({.begin = recordIn(story).begin, .separate = recordIn(story).separate});
    const auto world = scene->add(Node::create());
    world->add(boxAt({}));
    const auto mover = world->add(boxAt({}));
    const auto figure = world->add(Skeleton::create("figure.json", "figure.atlas"));
    const auto sparks = world->add(ParticleSystem::create("sparks.plist"));
    // One unit a frame: the mover stands at 3 after three frames, and the boxes, 100 long, go on
    // overlapping throughout.
    mover->run(moveBy(1, {30, 0}));
    figure->play("swing", false);
    step(3);

    world->setFrozen(true);
    const int particles = sparks->particleCount();
    // Two seconds would finish the move and shift the animation if the freeze let any time
    // through.
    step(60);
    EXPECT_THAT(mover->position(), isAt(3, 0));
    EXPECT_NEAR(figure->animationTime(), 0.1, 0.001);
    EXPECT_EQ(sparks->particleCount(), particles);

    world->setFrozen(false);
    step(3);
    // The move goes on from 3 and does not catch up on the frozen time.
    EXPECT_THAT(mover->position(), isAt(6, 0));
    // One begin and no part: freezing does not end the contact, and thawing does not begin it
    // anew.
    EXPECT_THAT(story, ElementsAre("begin"));
}

TEST_F(Frames, LetACallbackRemoveItsOwnNodeAndItsParent) {
    using Arm = std::function<void(Node & parent, const std::function<void()>& remove)>;
    // Four ways for a callback to run inside a node that it removes: an action with another one
    // still to follow, a timer due every frame, an animation event and a contact. The lambdas that
    // handle events and contacts copy remove, because the function passed to them is a temporary
    // that is gone before the step.
    const Arm arms[] = {
        [](Node& parent, const auto& remove) { parent.add(Node::create())->run(sequence(call(remove), fadeOut(1))); },
        [](Node& parent, const auto& remove) { parent.add(Node::create())->every(0, remove); },
        [](Node& parent, const auto& remove) {
            const auto figure = parent.add(Skeleton::create("figure.json", "figure.atlas"));
            figure->play("swing", true);
            figure->onEvent([remove](int, const AnimationEvent&) { remove(); });
        },
        [this](Node& parent, const auto& remove) {
            // Three boxes at one spot make three pairs, so further contacts are due when the first
            // one removes them all.
            for (int i = 0; i < 3; ++i) parent.add(boxAt({}));
            // The listener also takes itself away.
            scene->contacts()->setListener({.begin = [this, remove](const Contact&) {
                scene->contacts()->setListener({});
                return remove(), true;
            }});
        },
    };
    for (const Arm& arm : arms) {
        // Only a weak pointer is kept, since a shared one here would keep the parent alive and the
        // check for its end would fail.
        const std::weak_ptr<Node> watched = scene->add(Node::create());
        Node* parent = watched.lock().get();
        int calls = 0;
        arm(*parent, [&] {
            ++calls;
            // The node whose callback is running goes first, then its parent.
            parent->removeAllChildren();
            parent->removeFromParent();
        });
        step(2);
        // The second frame would show a timer, event or contact that outlived its node as another
        // call.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(Actions, PassThroughTheirMiddleAndEndOnTheExactFrame) {
    const auto position = [](const Node& node) { return node.position(); };
    // A turn takes the shorter way round: from 0 to 300 it goes back by 60, so it passes -30
    // halfway, yet it ends with 300 as its reading.
    const auto turns = [](const Node& node) { return Vec2{node.rotation(), node.rotationX()}; };
    // Visibility becomes 1 or 0 so that it fits into a Vec2.
    const auto looks = [](const Node& node) { return Vec2{node.opacity(), node.isVisible()}; };
    const auto scale = [](const Node& node) { return Vec2{node.scaleX(), node.scaleY()}; };
    const auto tint = [](const Node& node) { return Vec2{node.color().r, node.color().g}; };
    // Gives 1.5 at half time and 1 at the end. Green, going from 255 to 155, is then at 255 - 150
    // = 105, while red would be below zero and stays at 0.
    const auto overshoot = [](float t) { return t + std::sin(Pi * t); };
    struct Case {
        ActionPtr action;
        // A plain function pointer, which the lambdas above turn into as they capture nothing.
        Vec2 (*read)(const Node&);
        Vec2 middle, end;
    };
    // Nodes start at (10, 10), and each action lasts one second. Squaring by easeIn makes 0.5 into
    // 0.25, so 100 gives 25 and x is 35. The sine makes it 0.7071: the first half of the sequence
    // is done, and 0.2071 of the 0.5 left is 41.42 percent, so y is 51.42. The curve passes (10 +
    // 3 * 10 + 3 * 110 + 110) / 8 = 60 and (10 + 3 * 90 + 3 * 90 + 10) / 8 = 70.
    Case cases[] = {
        {moveTo(1, {110, 10}), position, {60, 10}, {110, 10}},
        {jumpBy(1, {100, 0}, 40, 1), position, {60, 50}, {110, 10}},
        {bezierTo(1, {{10, 90}, {110, 90}, {110, 10}}), position, {60, 70}, {110, 10}},
        {easeIn(moveBy(1, {100, 0}), 2), position, {35, 10}, {110, 10}},
        {sineOut(sequence(moveBy(0.5f, {100, 0}), moveBy(0.5f, {0, 100}))), position, {110, 51.42}, {110, 110}},
        {together(moveBy(0.5f, {100, 0}), moveBy(1, {0, 100})), position, {110, 60}, {110, 110}},
        {repeat(sequence(moveBy(0.05f, {10, 0}), delay(0.05f)), 10), position, {60, 10}, {110, 10}},
        {together(rotateTo(1, 300), rotateXTo(1, 45)), turns, {-30, 22.5}, {300, 45}},
        {scaleTo(1, 3, 5), scale, {2, 3}, {3, 5}},
        {together(fadeTo(1, 55), blink(1, 3)), looks, {155, 0}, {55, 1}},
        {ease(tintTo(1, {0, 155, 255}), overshoot), tint, {0, 105}, {0, 155}},
    };
    for (Case& each : cases) {
        // Names the row by its index when a check fails.
        SCOPED_TRACE(&each - cases);
        const auto node = scene->add(Node::create(), {.at = {10, 10}});
        node->run(std::move(each.action));
        step(15);
        // The plus turns the lambda into the pointer that the row holds, so the two can be
        // compared. For this row only the opacity is checked halfway; the 0 given for visibility
        // is not read.
        if (each.read != +looks) {
            EXPECT_THAT(each.read(*node), isAt(each.middle.x, each.middle.y));
        } else {
            EXPECT_EQ(node->opacity(), each.middle.x);
        }
        step(14);
        // After 29 frames the action must still be there, and the thirtieth must end it: neither a
        // frame early nor one late.
        EXPECT_TRUE(node->hasActions());
        step();
        EXPECT_FALSE(node->hasActions());
        EXPECT_THAT(each.read(*node), isAt(each.end.x, each.end.y));
    }
}

TEST_F(Actions, WaitOffTheSceneUnlessCleanedUp) {
    const auto node = scene->add(Node::create());
    // Three units in three frames, so the position counts the frames in which the action ran.
    node->run(repeatForever(moveBy(0.1f, {3, 0})));
    step(10);
    node->removeFromParent(Cleanup::Keep);
    step(10);
    scene->add(node);
    step(10);
    // Ten frames before and ten after. The ten spent off the scene add nothing, and Keep has saved
    // the action itself.
    EXPECT_THAT(node->position(), isAt(20, 0));
    // Without Keep, removal ends the actions for good.
    node->removeFromParent();
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, GoOnAwayFromTheSceneOnlyForANodeThatActsWhileAwayAndInTimeWithItsHome) {
    const auto home = scene->add(Node::create());
    const auto plain = home->add(Node::create());
    const auto away = home->add(Node::create());
    const auto awayChild = away->add(Node::create());
    // Told to the parent alone; the child acts along with it.
    away->actWhileAway(home);
    // Again one unit a frame, lasting 60 frames, so that the move outlasts the checks up to the
    // clean-up.
    for (const auto& node : {plain, away, awayChild}) node->run(moveBy(2, {60, 0}));
    step(10);
    plain->removeFromParent(Cleanup::Keep);
    away->removeFromParent(Cleanup::Keep);
    step(10);
    EXPECT_THAT(plain->position(), isAt(10, 0));
    EXPECT_THAT(away->position(), isAt(20, 0));
    EXPECT_THAT(awayChild->position(), isAt(20, 0));

    // The away node stops with its home in both cases, first while the home is frozen and then
    // while the home is itself off the scene, so it stays at 20.
    home->setFrozen(true);
    step(10);
    home->setFrozen(false);
    home->removeFromParent(Cleanup::Keep);
    step(10);
    scene->add(home);
    EXPECT_THAT(away->position(), isAt(20, 0));

    // Back on a parent it takes one step a frame, as any node does.
    home->add(away);
    step(10);
    // Stepping both as a child and as an away node would bring it to 40 here.
    EXPECT_THAT(away->position(), isAt(30, 0));
    away->removeFromParent(Cleanup::Keep);
    step(10);
    EXPECT_THAT(away->position(), isAt(40, 0));

    // The node has no parent at this point, but the call still cleans up its actions and those of
    // its child.
    away->removeFromParent();
    EXPECT_FALSE(away->hasActions());
    EXPECT_FALSE(awayChild->hasActions());
    away->run(moveBy(1, {30, 0}));
    step(10);
    EXPECT_THAT(away->position(), isAt(40, 0)) << "the clean-up has ended its acting away";

    auto other = Node::create();
    other->actWhileAway(home);
    // An endless action, so the node cannot go merely because its action has run out.
    other->run(repeatForever(moveBy(1, {30, 0})));
    step();
    EXPECT_THAT(other->position(), isAt(1, 0)) << "never attached, it acts all the same";
    const std::weak_ptr<Node> gone = other;
    other.reset();
    step();
    EXPECT_TRUE(gone.expired()) << "a home does not keep its away nodes";
}

TEST_F(Contacts, AreReportedOlderBodyFirstFromBeginToSeparation) {
    Story story;
    scene->contacts()->setListener(recordIn(story));
    const auto older = boxAt({0, 0});
    // With collision 0 the pair is still reported as touching, but no solid is noted.
    const auto younger = boxAt({50, 0}, {.collision = 0, .contactTest = 1});
    older->setName("A");
    younger->setName("B");
    // Added in the reverse order, to show that A comes first for its older body and not for its
    // place in the scene.
    scene->add(younger);
    scene->add(older);
    step(2);
    // The older box ends at x 100, so 101 leaves a gap of one.
    younger->setX(101);
    step();
    EXPECT_THAT(story, ElementsAre("beginAB", "touchAB", "touchAB", "partAB"));
}

TEST_F(Contacts, BeginOnlyAfterTheThawWhenAnEarlierHandlerFreezesThem) {
    const auto world = scene->add(Node::create());
    // Two overlapping pairs, too far apart to touch each other, so two begins are due in the same
    // frame.
    for (const float y : {0, 0, 100, 100}) world->add(boxAt({0, y}));
    int begun = 0;
    scene->contacts()->setListener({.begin = [&](const Contact&) {
        // True only for the first contact. The second begin has to wait for the thaw, and then
        // this call leaves the world unfrozen.
        world->setFrozen(++begun == 1);
        return true;
    }});
    step(3);
    EXPECT_EQ(begun, 1);
    world->setFrozen(false);
    step(3);
    EXPECT_EQ(begun, 2);
}

TEST_F(Contacts, NeedBothMasksDifferentGroupsAndTrueOverlap) {
    struct Case {
        ShapeFilter filter;
        int group;
        float rotation;
        bool touches;
    };
    // The second box starts 50 above the first: only turned downwards does it reach it.
    for (const auto& [filter, group, rotation, touches] : {
             Case{{.contactTest = 1}, 0, 90, true},
             Case{{.contactTest = 1}, 0, -90, false},
             Case{{.contactTest = 1}, 0, 30, false},  // the bounds meet, the shapes do not
             Case{{.contactTest = 0}, 0, 90, false},
             Case{{.category = 2, .contactTest = 1}, 0, 90, false},
             Case{{.contactTest = 1}, 4, 90, false},
         }) {
        Story story;
        scene->contacts()->setListener(recordIn(story));
        scene->add(boxAt({-50, 0}))->body()->group = 4;
        // The parent's 20 and the box's 30 make up the 50, so contacts have to go by the place in
        // the scene and not in the parent.
        const auto other = scene->add(Node::create(), {.at = {0, 20}})->add(boxAt({0, 30}, filter));
        other->body()->group = group;
        other->setRotation(rotation);
        step();
        EXPECT_EQ(!story.empty(), touches) << rotation << " degrees";
        // Takes both boxes away, so that the next row meets only its own.
        scene->removeAllChildren();
    }
}

}  // namespace
}  // namespace engine
