#pragma once

#include "engine/scene/node.h"

namespace engine {

class ContactWorld;

// The root of a tree of nodes. The director runs one scene at a time, and the scene passes each frame on to its nodes:
// parents before children, siblings in drawing order, and the nodes that act away from a home after its children.
class Scene : public Node {
public:
    static std::shared_ptr<Scene> create();
    // A scene that reports which of its nodes' shapes touch.
    static std::shared_ptr<Scene> createWithContacts();

    Scene();
    ~Scene() override;

    // Null unless made with contacts.
    ContactWorld* contacts() const { return contacts_.get(); }

private:
    friend class Director;
    using Filter = bool (*)(const Node&);

    void begin() { enterScene(); }
    void end();
    void deliver(const KeyEvent& event);
    void runActions(float dt);
    void runUpdates(float dt);
    void reportContacts();
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

    // Whether a walk takes in the subtrees of the nodes that act away from a home it passes.
    enum class Away { Left, Included };

    std::vector<std::shared_ptr<Node>> collect(Filter wanted);
    static void collect(Node& node, Filter wanted, std::vector<std::shared_ptr<Node>>& found, Away away);

    std::unique_ptr<ContactWorld> contacts_;
};

}  // namespace engine
