/*
 * Passes keys, actions, updates and contact checks on to a tree of nodes. Each pass first collects
 * the matching nodes as shared pointers, so callbacks can change the tree without disturbing the
 * walk. The passes that call nodes back then test each one again, since an earlier callback may
 * have changed it.
 */
#include "engine/scene/scene.h"

#include "engine/contacts/contact_world.h"

namespace engine {
namespace {

// An earlier callback of the same frame may have removed or frozen the node.
bool isLive(const Node& node) {
    return node.isInScene() && !node.isFrozen();
}

bool hasShapes(const Node& node) {
    return node.body() && !node.body()->shapes().empty();
}

}  // namespace

std::shared_ptr<Scene> Scene::create() {
    return std::make_shared<Scene>();
}

std::shared_ptr<Scene> Scene::createWithContacts() {
    auto scene = create();
    scene->contacts_ = std::make_unique<ContactWorld>();
    return scene;
}

Scene::Scene() = default;
Scene::~Scene() = default;

void Scene::end() {
    leaveScene();
    stopSubtree();
}

void Scene::deliver(const KeyEvent& event) {
    for (const auto& node : collect([](const Node& node) { return node.listeningToKeys_; })) {
        if (!isLive(*node) || !node->listeningToKeys_) continue;
        if (event.pressed) {
            node->onKeyPressed(event.key);
        } else {
            node->onKeyReleased(event.key);
        }
    }
}

void Scene::runActions(float dt) {
    const Filter hasActions = [](const Node& node) { return node.hasActions(); };
    std::vector<std::shared_ptr<Node>> found;
    collect(*this, hasActions, found, Away::Included);
    for (const auto& node : found) {
        // isLive asks for a node in the scene, so one that acts away from its home gets in by the
        // second test.
        if (isLive(*node) || node->isActingAway()) node->advanceActions(dt);
    }
}

void Scene::runUpdates(float dt) {
    const Filter needsTime = [](const Node& node) {
        return node.updating_ || node.animating_ || !node.timers_.empty();
    };
    for (const auto& node : collect(needsTime)) {
        if (node->updating_ && isLive(*node)) node->update(dt);
        // Each step asks anew, because the one before may have removed or frozen the node or
        // changed its flags.
        if (node->animating_ && isLive(*node)) node->animate(dt);
        if (!node->timers_.empty() && isLive(*node)) node->advanceTimers(dt);
    }
}

void Scene::reportContacts() {
    if (contacts_) contacts_->step(collect(hasShapes));
}

void Scene::drawWithChildren(Renderer& renderer, const DrawState& state) {
    Node::drawWithChildren(renderer, state);
    // Drawn after the whole tree, so the shapes lie on top.
    if (contacts_ && contacts_->debugDrawing_) ContactWorld::drawShapes(renderer, collect(hasShapes));
}

std::vector<std::shared_ptr<Node>> Scene::collect(Filter wanted) {
    std::vector<std::shared_ptr<Node>> found;
    collect(*this, wanted, found, Away::Left);
    return found;
}

void Scene::collect(Node& node, Filter wanted, std::vector<std::shared_ptr<Node>>& found, Away away) {
    // Sorting here, and not only when drawing, gives a run without drawing the same order.
    node.sortChildren();
    // A frozen node keeps its whole subtree out of the list, along with the nodes that act away
    // from it.
    if (node.frozen_) return;
    // shared_from_this throws for a node that no shared_ptr owns. The walk starts at the scene, so
    // this holds for the scene too.
    if (wanted(node)) found.push_back(node.shared_from_this());
    for (const auto& child : node.children_) collect(*child, wanted, found, away);
    if (away == Away::Left) return;

    // Whoever names a node away from the scene its home does not act, so the walk looks no further.
    std::erase_if(node.awayNodes_, [&node](const std::weak_ptr<Node>& entry) {
        // Drops entries whose node is gone or now names another home.
        const auto awayNode = entry.lock();
        return !awayNode || awayNode->home_.lock().get() != &node;
    });
    for (const auto& entry : std::vector(node.awayNodes_)) {
        const auto awayNode = entry.lock();
        // A node that has a parent is left to the walk through that parent, or it could be listed
        // twice.
        if (awayNode && !awayNode->parent_) collect(*awayNode, wanted, found, Away::Left);
    }
}

}  // namespace engine
