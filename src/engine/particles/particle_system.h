#pragma once

#include <random>

#include "engine/scene/node.h"

namespace engine {

struct EmitterSettings;

// A stream of small pictures, as a property list describes it. It starts at once and runs by itself.
class ParticleSystem : public Node {
public:
    static constexpr float Endless = -1;

    // What the particles already on their way do when things move.
    enum class Follow {
        Nothing,  // they stay where they are on the screen (at first)
        Parent,   // they move with the emitter's parent
        Emitter,  // they move with the emitter
    };

    static std::shared_ptr<ParticleSystem> create(const std::string& plistFile);

    explicit ParticleSystem(std::shared_ptr<const EmitterSettings> settings);
    ~ParticleSystem() override;

    // For how many seconds it emits, or Endless.
    void setDuration(float seconds) { duration_ = seconds; }
    void setFollow(Follow follow) { follow_ = follow; }
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }

    // Emits no more; the particles on their way live on.
    void stopEmitting() { emitting_ = false; }
    void restart();
    bool isEmitting() const { return emitting_; }
    int particleCount() const;

protected:
    void animate(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle;

    void emit(float dt);
    Particle newParticle();
    void move(Particle& particle, float dt) const;
    Vec2 emitterPlace() const;

    std::shared_ptr<const EmitterSettings> settings_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;  // its own, so that a decoration never changes the game's luck
    float duration_ = 0;
    float elapsed_ = 0;
    float owed_ = 0;  // particles due but not yet emitted
    Follow follow_ = Follow::Nothing;
    bool emitting_ = true;
    bool removeWhenFinished_ = false;
};

}  // namespace engine
