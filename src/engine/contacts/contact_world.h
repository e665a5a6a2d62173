#pragma once

#include <functional>

#include "engine/contacts/body.h"

namespace engine {

class Renderer;

// Two shapes that touch. A belongs to the older body.
struct Contact {
    std::shared_ptr<Node> nodeA;
    std::shared_ptr<Node> nodeB;
    std::shared_ptr<Shape> shapeA;
    std::shared_ptr<Shape> shapeB;

    // Whether each shape's category meets the other's collision mask.
    bool isSolid() const;
};

// Any of these may be empty.
struct ContactListener {
    // When the shapes start to touch. False mutes the next two until they have separated.
    std::function<bool(const Contact&)> begin{};
    // In every frame in which they touch, the first included. False skips `postSolve`.
    std::function<bool(const Contact&)> preSolve{};
    // After `preSolve`, for solid contacts.
    std::function<void(const Contact&)> postSolve{};
    // When they no longer touch or one has left the scene; not when a node or shape has been destroyed.
    std::function<void(const Contact&)> separate{};
};

// Finds the shapes of a scene that touch. It first collects all pairs and then reports them, ordered by the age of
// their bodies, so a handler may add and remove shapes and nodes; a pair that has lost either is skipped.
// Frozen nodes keep the contacts they have and report nothing.
class ContactWorld {
public:
    ContactWorld();
    ~ContactWorld();

    // A handler may set another listener, or none, which takes over from the next report on.
    void setListener(ContactListener listener) {
        listener_ = std::make_shared<const ContactListener>(std::move(listener));
    }
    void setDebugDrawing(bool on) { debugDrawing_ = on; }

private:
    friend class Scene;
    struct Pair;

    // `nodes` are the scene's unfrozen nodes that have shapes.
    void step(const std::vector<std::shared_ptr<Node>>& nodes);
    void report(Pair& pair, bool isNew);
    static std::vector<Pair> findPairs(const std::vector<std::shared_ptr<Node>>& nodes);
    static void drawShapes(Renderer& renderer, const std::vector<std::shared_ptr<Node>>& nodes);

    std::shared_ptr<const ContactListener> listener_ = std::make_shared<const ContactListener>();
    std::vector<Pair> touching_;  // in the order of reporting
    bool debugDrawing_ = false;
};

}  // namespace engine
