#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

namespace engine {

inline constexpr float PI = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees)
{
    return degrees * (PI / 180);
}

constexpr float toDegrees(float radians)
{
    return radians * (180 / PI);
}

/// A point or a displacement; y points up.
struct Vec2
{
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, since the game's tables hold whole ones.
    template <class X, class Y>
    constexpr Vec2(X px, Y py) requires(std::is_arithmetic_v<X>&& std::is_arithmetic_v<Y>)
        : x(static_cast<float>(px)), y(static_cast<float>(py))
    {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// Of length 1, or zero when there is no direction.
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2(); }
    /// Turned anticlockwise about the origin.
    Vec2 rotated(float radians) const
    {
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

inline constexpr Vec2 ANCHOR_CENTER{0.5f, 0.5f};

struct Size
{
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) requires(std::is_arithmetic_v<W>&& std::is_arithmetic_v<H>)
        : width(static_cast<float>(w)), height(static_cast<float>(h))
    {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point that lies at those fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at(ANCHOR_CENTER); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

/// An upright rectangle, from its corner with the least coordinates. Its edges belong to it.
struct Rect
{
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height)
    {}

    static constexpr Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    /// Larger by `margin` on every side.
    constexpr Rect grown(float margin) const
    {
        return {origin - Vec2(margin, margin), {size.width + 2 * margin, size.height + 2 * margin}};
    }

    constexpr bool contains(Vec2 point) const
    {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
               other.minY() <= maxY();
    }
    /// What the two have in common; its size is empty when that is nothing.
    constexpr Rect intersection(const Rect& other) const
    {
        return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                       {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
    }
};

/// The borders of a nine-slice picture, which keep their size when it is stretched.
struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// A colour with straight alpha.
struct Color
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha))
    {}

    constexpr bool operator==(const Color&) const = default;
    /// One colour tinted by another.
    constexpr Color operator*(Color tint) const
    {
        return {r * tint.r / 255, g * tint.g / 255, b * tint.b / 255, a * tint.a / 255};
    }
    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }

    static const Color WHITE, BLACK, GRAY, RED, GREEN, BLUE, YELLOW;

private:
    static constexpr std::uint8_t channel(int value)
    {
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
};

inline constexpr Color Color::WHITE{255, 255, 255};
inline constexpr Color Color::BLACK{0, 0, 0};
inline constexpr Color Color::GRAY{160, 160, 160};
inline constexpr Color Color::RED{255, 0, 0};
inline constexpr Color Color::GREEN{0, 255, 0};
inline constexpr Color Color::BLUE{0, 0, 255};
inline constexpr Color Color::YELLOW{255, 255, 0};

/// A map of the plane, given by where it takes the two unit vectors and the origin.
struct Affine
{
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Affine translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    /// Scales, turns by `degrees` clockwise, then moves to `position`.
    static Affine place(Vec2 position, float degrees = 0, float scaleX = 1, float scaleY = 1)
    {
        const Vec2 right = degrees == 0 ? Vec2(1, 0) : Vec2(1, 0).rotated(-toRadians(degrees));
        return {right * scaleX, Vec2(-right.y, right.x) * scaleY, position};
    }

    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const
    {
        const Vec2 across = xAxis * rect.size.width;
        const Vec2 up = yAxis * rect.size.height;
        const Vec2 low(std::min(across.x, 0.f) + std::min(up.x, 0.f),
                       std::min(across.y, 0.f) + std::min(up.y, 0.f));
        return {apply(rect.origin) + low,
                {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
    }

    /// `inner` first, then this: `parent * child`.
    constexpr Affine operator*(const Affine& inner) const
    {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }

    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that flattens the plane has no inverse; the result then takes everything to the origin.
    constexpr Affine inverse() const
    {
        const float factor = determinant() != 0 ? 1 / determinant() : 0;
        Affine result{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor, {}};
        result.origin = -result.applyToVector(origin);
        return result;
    }
};

} // namespace engine
