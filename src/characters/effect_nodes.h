#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/particles/particle_system.h"

// For the short-lived nodes of items and skills.

// Takes a node, if there is one, off its parent and lets go of it.
template <class NodeType>
void discardNode(std::shared_ptr<NodeType>& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

template <class NodeType>
std::shared_ptr<NodeType> hidden(std::shared_ptr<NodeType> node) {
    node->setVisible(false);
    return node;
}

inline std::shared_ptr<engine::ParticleSystem> endlessParticles(std::string_view folder, const char* file) {
    auto particles = engine::ParticleSystem::create(std::string(folder) + file);
    particles->setDuration(engine::ParticleSystem::Endless);
    return particles;
}
