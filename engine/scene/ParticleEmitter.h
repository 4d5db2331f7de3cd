#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <random>

namespace engine {

/// Throws out small pictures that drift, change and die. They stay where they were born in the parent's
/// space, so a moving emitter leaves a trail. Its randomness is its own and the same in every run.
class ParticleEmitter : public Node
{
public:
    /// A spread is how far a particle's own value may lie to either side.
    struct Settings
    {
        /// Empty for plain squares.
        std::string picture;
        /// How many are alive at once.
        int count = 50;
        /// For how long it emits; 0 is for ever.
        float duration = 0;
        float life = 1;
        float lifeSpread = 0;
        Vec2 positionSpread;
        /// Degrees clockwise from straight up.
        float angle = 0;
        float angleSpread = 180;
        float speed = 0;
        float speedSpread = 0;
        Vec2 gravity;
        float startSize = 16;
        float endSize = 16;
        Color startColor = Color::WHITE;
        Color endColor = Color::WHITE.withAlpha(0);
        Blend blend = Blend::Additive;
    };

    explicit ParticleEmitter(Settings settings);

    static ParticleEmitter* create(Settings settings) { return make<ParticleEmitter>(std::move(settings)); }
    /// From a particle file (see docs/content.md). Null, and logged, when it is missing or malformed.
    static ParticleEmitter* createFromFile(std::string_view file);

    int getParticleCount() const { return static_cast<int>(m_particles.size()); }

    void update(float dt) override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Particle
    {
        Vec2 position;
        Vec2 velocity;
        float life;
        float age = 0;
    };

    void emit();
    float around(float middle, float spread);

    Settings m_settings;
    RefPtr<SpriteFrame> m_frame;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    float m_elapsed = 0;
    float m_due = 0;
};

} // namespace engine
