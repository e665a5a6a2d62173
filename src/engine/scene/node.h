#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/input/keys.h"

namespace engine {

class Body;
class Renderer;
class Shader;

// A point that may be left out, and that can be written `{x, y}`.
struct OptionalPoint : std::optional<Vec2> {
    using optional::optional;
    template <typename X, typename Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr OptionalPoint(X x, Y y) : optional(Vec2{x, y}) {}
};

// How a child is put into its parent. What is left out stays as it is.
struct Placement {
    std::optional<int> z{};
    OptionalPoint anchor{};
    OptionalPoint at{};
    std::optional<float> scale{};
    std::optional<int> opacity{};
};

// What becomes of the actions, timers and per-frame updates of a removed subtree.
enum class Cleanup { Stop, Keep };

// Where and how a node is drawn.
struct DrawState {
    Transform transform;  // from the node's coordinates to the screen
    Color tint;           // its colour, with its effective opacity as the alpha
};

// An element of the scene tree. A parent owns its children and draws them by z order, then in the order they were
// added, those with a negative z behind itself. A child's position counts from the lower left corner of its parent's
// size.
//
// Actions, timers, updates, keys and contacts reach a node only while it is in the running scene and not frozen.
// One exception is opted into: a node that acts while away (`actWhileAway`) goes on with its actions, and those of its
// subtree, when it has no parent, in time with the home it names, that is, while that home is in the running scene and
// not frozen. A node that is removed during a frame lives until that frame ends, so any callback may remove anything.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int NoTag = -1;

    static std::shared_ptr<Node> create() { return std::make_shared<Node>(); }

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // This node as a pointer to its own class. Not for constructors.
    template <typename T>
    std::shared_ptr<T> sharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    // Takes the child from its former parent, if any. The position is set last, through setPosition.
    template <typename T>
    std::shared_ptr<T> add(std::shared_ptr<T> child, const Placement& placement = {}) {
        adopt(child, placement);
        return child;
    }
    void removeFromParent(Cleanup cleanup = Cleanup::Stop);
    void removeAllChildren(Cleanup cleanup = Cleanup::Stop);

    Node* parent() const { return parent_; }
    // Copy the list before a loop that adds or removes children.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    // The first direct child with that tag or name; null when there is none or it is no T.
    template <typename T = Node>
    std::shared_ptr<T> child(int tag) const {
        return std::dynamic_pointer_cast<T>(findChild(tag));
    }
    template <typename T = Node>
    std::shared_ptr<T> child(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(findChild(name));
    }
    bool isInScene() const { return inScene_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int z() const { return z_; }
    void setZ(int z);

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    // Every change of position, an action's too, comes through here.
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }

    // Sprites, labels and bars have a size and start with a centre anchor; other nodes have none.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }

    // Clockwise, in degrees.
    float rotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    // Leans the upright axis alone, clockwise, as a card that tips over while its lower edge stays put.
    float rotationX() const { return rotationX_; }
    void setRotationX(float degrees) { rotationX_ = degrees; }

    Transform localTransform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform() * local; }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse() * world; }
    // The upright rectangle around the node's size, in its parent's coordinates.
    Rect bounds() const;

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Multiplies what the node itself draws; the alpha is ignored.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    // Off at first: the node's opacity then does not reach its children.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    // For what the node itself draws; null is the standard shader.
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void setShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    void run(ActionPtr action, int tag = NoTag);
    // Lets the node's actions, and its subtree's, go on while it has no parent, as if it were the last child of `home`:
    // they stand still while `home` is out of the running scene or frozen. Attached again, the node runs as any other.
    // The home does not own the node. Null opts out, and so does a removal with `Cleanup::Stop`, also of a node that
    // is already away, which stops its subtree. Timers, updates, keys, skeletons and contacts still wait for a parent.
    void actWhileAway(const std::shared_ptr<Node>& home);
    // True from `run` until the frame in which the last action has made its last change.
    bool hasActions() const;
    void stopActions();
    void stopActions(int tag);

    // Whether `update` is called every frame; off at first.
    bool isUpdating() const { return updating_; }
    void setUpdating(bool updating) { updating_ = updating; }
    virtual void update(float /*dt*/) {}

    // Timers. They do not count as actions.
    void after(float seconds, std::function<void()> callback);
    void every(float seconds, std::function<void()> callback);
    void stopTimers();

    // Whether the two key handlers are called; off at first.
    void setListeningToKeys(bool listening) { listeningToKeys_ = listening; }
    virtual void onKeyPressed(KeyCode /*key*/) {}
    virtual void onKeyReleased(KeyCode /*key*/) {}

    // A frozen subtree is still drawn, but its time stands still: actions, timers, updates, keys, skeletons, particles
    // and contacts.
    void setFrozen(bool frozen) { frozen_ = frozen; }
    // True also when an ancestor is frozen.
    bool isFrozen() const;

    // Gives the node a new, empty body for contacts, in place of any it had.
    Body& createBody();
    // Null until createBody.
    Body* body() const { return body_.get(); }

    // Draws the subtree. `inheritedOpacity` is what the ancestors let through.
    void render(Renderer& renderer, const Transform& parentTransform, int inheritedOpacity = Opaque);

protected:
    // The node has come into, or is about to leave, the running scene.
    virtual void onEnter() {}
    virtual void onExit() {}

    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    // Draws the node between its children behind and its children in front.
    virtual void drawWithChildren(Renderer& renderer, const DrawState& state);

    // For nodes that animate by themselves, such as skeletons and particles. Unlike `update` it survives a clean-up.
    void setAnimating(bool animating) { animating_ = animating; }
    virtual void animate(float /*dt*/) {}

private:
    friend class Scene;
    struct RunningAction;
    struct Timer;

    void adopt(const std::shared_ptr<Node>& child, const Placement& placement);
    std::shared_ptr<Node> findChild(int tag) const;
    std::shared_ptr<Node> findChild(std::string_view name) const;
    void sortChildren();
    void enterScene();
    void leaveScene();
    void stopSubtree();
    void advanceActions(float dt);
    // Has no parent, nor an ancestor with one, and its home lets it act.
    bool isActingAway() const;
    void advanceTimers(float dt);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::weak_ptr<Node> home_;                    // of a node that acts while away
    std::vector<std::weak_ptr<Node>> awayNodes_;  // those that may name this node their home
    std::uint64_t arrival_ = 0;                   // orders children of equal z
    int z_ = 0;
    int tag_ = NoTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float rotationX_ = 0;
    Color color_;
    int opacity_ = Opaque;

    bool visible_ = true;
    bool cascadeOpacity_ = false;
    bool childrenSorted_ = true;
    bool inScene_ = false;
    bool frozen_ = false;
    bool updating_ = false;
    bool animating_ = false;
    bool listeningToKeys_ = false;

    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::shared_ptr<Shader> shader_;
    std::unique_ptr<Body> body_;
};

// A node that only groups others.
using Layer = Node;

}  // namespace engine
