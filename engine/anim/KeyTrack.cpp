/*
 * Reads keyframes from JSON and samples them at a given time. parse() refuses a track with a bad
 * key, so sampling can count on every key having an ease and on times that never decrease.
 */
#include "engine/anim/KeyTrack.h"

#include "engine/io/Json.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using EaseFunction = float (*)(float);

float overshoot(float t)
{
    // At t = 0.5, left is -0.5 and the result 1 + 0.25 * 0.35, about 1.09: past the target before
    // it settles at 1.
    constexpr float TENSION = 1.7f;
    const float left = t - 1;
    return 1 + left * left * ((TENSION + 1) * left + TENSION);
}

EaseFunction easeNamed(std::string_view name)
{
    static constexpr std::pair<std::string_view, EaseFunction> EASES[] = {
        {"linear", [](float t) { return t; }},
        {"in", [](float t) { return t * t; }},
        {"out", [](float t) { return t * (2 - t); }},
        {"inOut", [](float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
        {"back", overshoot},
        {"step", [](float) { return 0.0f; }},
    };
    for (const auto& [easeName, function] : EASES) {
        if (easeName == name)
            return function;
    }
    return nullptr;
}

} // namespace

std::optional<KeyTrack> KeyTrack::parse(const Json& keys)
{
    KeyTrack track;
    for (const Json& entry : keys.items()) {
        // The fallbacks are values that the check below refuses. Equal times pass, which allows a
        // sudden jump.
        const Key key{entry.at(0).floatOr(-1), entry.at(1).floatOr(NAN),
                      easeNamed(entry.at(2).stringOr("linear"))};
        if (key.time < track.getDuration() || std::isnan(key.value) || !key.ease)
            return std::nullopt;
        track.m_keys.push_back(key);
    }
    return track.isEmpty() ? std::nullopt : std::optional(std::move(track));
}

float KeyTrack::valueAt(float time, float rest) const
{
    if (m_keys.empty())
        return rest;
    const auto from = keyAt(time);
    const auto to = from + 1;
    // Past this line, to->time is greater than from->time even where keys share a time, so the
    // division is never by zero.
    if (to == m_keys.end() || time <= from->time)
        return from->value;
    return std::lerp(from->value, to->value, from->ease((time - from->time) / (to->time - from->time)));
}

float KeyTrack::stepAt(float time, float rest) const
{
    return m_keys.empty() ? rest : keyAt(time)->value;
}

std::vector<KeyTrack::Key>::const_iterator KeyTrack::keyAt(float time) const
{
    // Needs at least one key. Leaving the first out of the search makes it the answer for earlier
    // times: with keys at 0, 1 and 2, a time of -1 gives the first, 1 the second and 5 the last.
    return std::ranges::upper_bound(m_keys.begin() + 1, m_keys.end(), time, {}, &Key::time) - 1;
}

} // namespace engine
