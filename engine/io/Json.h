#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value that is safe to read whatever was sent: anything absent or of the wrong type reads as
/// nothing, so lookups chain freely. It also builds and writes documents, keeping members in order.
///
///     const int result = message["Pay"]["Result"].intOr(-1);
///     send(Json::object({{"JniMsgId", id}, {"Text", text}}).dump());
class Json
{
public:
    using Member = std::pair<std::string, Json>;

    /// Arrays and objects may nest this deep in parsed text.
    static constexpr std::size_t MAX_DEPTH = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : m_value(value) {}
    template <std::integral T>
    Json(T value) : m_value(static_cast<std::int64_t>(value))
    {}
    Json(double value) : m_value(value) {}
    Json(std::string value) : m_value(std::move(value)) {}
    Json(std::string_view value) : m_value(std::string(value)) {}
    Json(const char* value) : m_value(std::string(value ? value : "")) {}

    static Json array(std::initializer_list<Json> items = {});
    static Json object(std::initializer_list<Member> members = {});
    /// Nothing when the text is malformed or too deep; `error` then says why.
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isBool() const { return std::holds_alternative<bool>(m_value); }
    bool isInt() const { return asInt().has_value(); }
    bool isNumber() const { return asDouble().has_value(); }
    bool isString() const { return std::holds_alternative<std::string>(m_value); }
    bool isArray() const { return std::holds_alternative<Items>(m_value); }
    bool isObject() const { return std::holds_alternative<Members>(m_value); }

    std::optional<bool> asBool() const;
    /// Only a number written without fraction or exponent, and in range, is an integer.
    std::optional<int> asInt() const;
    std::optional<std::int64_t> asInt64() const;
    std::optional<double> asDouble() const;
    std::optional<std::string> asString() const;

    bool boolOr(bool fallback = false) const { return asBool().value_or(fallback); }
    int intOr(int fallback = 0) const { return asInt().value_or(fallback); }
    std::int64_t int64Or(std::int64_t fallback = 0) const { return asInt64().value_or(fallback); }
    double doubleOr(double fallback = 0) const { return asDouble().value_or(fallback); }
    /// A number too large for a float gives the fallback too.
    float floatOr(float fallback = 0) const;
    std::string stringOr(std::string_view fallback = {}) const;

    /// True for a member that is present, even as null.
    bool has(std::string_view name) const;
    /// The first member of that name, or null.
    const Json& operator[](std::string_view name) const;
    /// An array's item, or null.
    const Json& at(std::size_t index) const;
    /// Empty unless this is an array.
    std::span<const Json> items() const;
    /// Empty unless this is an object.
    std::span<const Member> members() const;

    /// Adds or replaces a member. Any other value first becomes an empty object.
    Json& set(std::string_view name, Json value);
    /// Appends an item. Any other value first becomes an empty array.
    Json& push(Json item);

    /// Compact text on one line. A number that JSON cannot hold is written as null.
    std::string dump() const;

    bool operator==(const Json& other) const;

private:
    class Builder;
    using Items = std::vector<Json>;
    using Members = std::vector<Member>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> m_value;
};

} // namespace engine
