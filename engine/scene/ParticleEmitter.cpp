/*
 * Moves and draws a cloud of short-lived particles. update() ages the living, drops the dead and
 * then calls emit() for each whole birth that has built up in m_due. Positions are in the parent's
 * space: emit() puts each birth through the node's transform, and draw() takes that transform out
 * again.
 */
#include "engine/scene/ParticleEmitter.h"

#include "engine/io/Document.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

namespace {

constexpr int MAX_PARTICLES = 10'000;
constexpr float MIN_LIFE = 0.01f;

Color mix(Color from, Color to, float t)
{
    // The cast drops the fraction: from 255 to 0 at t 0.5, -127.5 becomes -127 and the result is
    // 128.
    const auto channel = [t](int a, int b) { return a + static_cast<int>((b - a) * t); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

ParticleEmitter::ParticleEmitter(Settings settings) : m_settings(std::move(settings))
{
    m_settings.count = std::clamp(m_settings.count, 0, MAX_PARTICLES);
    // update() divides by this, so it must stay above zero.
    m_settings.life = std::max(m_settings.life, MIN_LIFE);
    if (!m_settings.picture.empty())
        m_frame = SpriteFrameCache::instance().getPicture(m_settings.picture);
}

ParticleEmitter* ParticleEmitter::createFromFile(std::string_view file)
{
    const Json json = readDocument(file);
    if (json.isNull())
        return nullptr;

    Settings settings;
    // The pairs refer to the fields of `settings`, so the loop below writes straight into them,
    // and a name that the file lacks keeps its default.
    const std::pair<std::string_view, float&> numbers[] = {
        {"duration", settings.duration},       {"life", settings.life},
        {"lifeSpread", settings.lifeSpread},   {"angle", settings.angle},
        {"angleSpread", settings.angleSpread}, {"speed", settings.speed},
        {"speedSpread", settings.speedSpread}, {"startSize", settings.startSize},
        {"endSize", settings.endSize},
    };
    for (const auto& [name, number] : numbers)
        number = json[name].floatOr(number);
    settings.picture = json["image"].stringOr();
    settings.count = json["count"].intOr(settings.count);
    settings.positionSpread = toVec2(json["positionSpread"]);
    settings.gravity = toVec2(json["gravity"]);
    settings.startColor = toColor(json["startColor"]).withAlpha(json["startOpacity"].intOr(255));
    settings.endColor = toColor(json["endColor"]).withAlpha(json["endOpacity"].intOr(0));
    settings.blend = json["additive"].boolOr(true) ? Blend::Additive : Blend::Normal;
    return create(std::move(settings));
}

void ParticleEmitter::update(float dt)
{
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity += m_settings.gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // The dead go before the count is taken below, so their places can be filled in the same
    // update.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Once the duration is over nothing more is born, but the living play out their time.
    if (m_settings.duration > 0 && m_elapsed >= m_settings.duration)
        return;
    m_elapsed += dt;
    // With count 50, life 1 and dt 0.05, 2.5 births fall due: two happen now and 0.5 waits. With
    // 49 alive, the cap cuts that to 1, so a long frame can't overshoot the count.
    m_due = std::min<float>(m_due + dt * m_settings.count / m_settings.life,
                            m_settings.count - getParticleCount());
    while (m_due >= 1) {
        emit();
        --m_due;
    }
}

// Takes five random numbers in a fixed order; reordering these lines would change every run's
// particles.
void ParticleEmitter::emit()
{
    const Vec2 offset{around(0, m_settings.positionSpread.x), around(0, m_settings.positionSpread.y)};
    const float angle = around(m_settings.angle, m_settings.angleSpread);
    const float speed = around(m_settings.speed, m_settings.speedSpread);
    // A spread wider than the life could otherwise give zero or less, and draw() divides by it.
    const float life = std::max(around(m_settings.life, m_settings.lifeSpread), MIN_LIFE);
    m_particles.push_back(
        {getLocalTransform().apply(offset), Vec2(0, speed).rotated(-toRadians(angle)), life});
}

float ParticleEmitter::around(float middle, float spread)
{
    // The random number becomes a factor from -1 to 1, so 180 with a spread of 20 gives 160 to
    // 200.
    return middle + spread * (2.f * m_random() / static_cast<float>(std::minstd_rand::max()) - 1);
}

void ParticleEmitter::draw(DrawList& list, const DrawState& state)
{
    // Removing the node's own transform also removes its scale, so the size below is multiplied by
    // getScale().
    const Affine parentSpace = state.transform * getLocalTransform().inverse();
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const Size size = Size(1, 1) * std::lerp(m_settings.startSize, m_settings.endSize, t) * getScale();
        const Rect target(particle.position - size.center(), size);
        const Paint paint(mix(m_settings.startColor, m_settings.endColor, t) * state.color, m_settings.blend);
        if (m_frame)
            list.addFrame(*m_frame, target, parentSpace, paint);
        else
            list.addRect(target, parentSpace, paint);
    }
}

} // namespace engine
