#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {

class Json;

/// One number that changes over time, as eased keys. Rigs and UI animations are both made of these.
class KeyTrack
{
public:
    /// Frame times that should add up to a duration may fall short of it by this much.
    static constexpr double TIME_TOLERANCE = 1e-4;

    /// Reads `[[time, value, ease], ...]`. Nothing unless there are keys, all well formed and in order.
    static std::optional<KeyTrack> parse(const Json& keys);

    bool isEmpty() const { return m_keys.empty(); }
    float getDuration() const { return m_keys.empty() ? 0 : m_keys.back().time; }

    /// The first and last keys hold outside their span; a track without keys gives `rest`.
    float valueAt(float time, float rest = 0) const;
    /// The same, ignoring the eases: each key holds until the next.
    float stepAt(float time, float rest = 0) const;

private:
    struct Key
    {
        float time;
        float value;
        float (*ease)(float);
    };

    std::vector<Key>::const_iterator keyAt(float time) const;

    std::vector<Key> m_keys;
};

/// An animated opacity or colour channel, which an ease may have taken out of range.
inline int toByte(float value)
{
    return static_cast<int>(std::lround(std::clamp(value, 0.f, 255.f)));
}

} // namespace engine
