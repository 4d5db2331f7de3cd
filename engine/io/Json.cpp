/*
 * Parses, looks up, edits and writes JSON trees. For parsing, RapidJSON's reader sends events to a
 * Builder, which assembles nested containers on a stack and hands over the finished root. Writing
 * walks the tree recursively into a RapidJSON writer. Lookups that find nothing share one static
 * null, and typed reads inspect the variant without throwing, which is what lets them be chained.
 */
#include "engine/io/Json.h"

#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The address of this one object means "absent". has() compares against it, which tells a missing
// member from one that is present as null.
const Json& nothing()
{
    static const Json null;
    return null;
}

template <class T, class Variant>
std::optional<T> valueAs(const Variant& variant)
{
    const T* value = std::get_if<T>(&variant);
    return value ? std::optional<T>(*value) : std::nullopt;
}

// Integers are tested before doubles because asDouble() accepts them as well; the other way round,
// 3 would be written as 3.0. NaN and the infinities fail isfinite() and end in the null branch.
void write(rapidjson::Writer<rapidjson::StringBuffer>& writer, const Json& value)
{
    if (value.isObject()) {
        writer.StartObject();
        for (const auto& [name, member] : value.members()) {
            writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
            write(writer, member);
        }
        writer.EndObject();
    } else if (value.isArray()) {
        writer.StartArray();
        for (const Json& item : value.items())
            write(writer, item);
        writer.EndArray();
    } else if (const auto text = value.asString()) {
        writer.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
    } else if (const auto flag = value.asBool()) {
        writer.Bool(*flag);
    } else if (const auto integer = value.asInt64()) {
        writer.Int64(*integer);
    } else if (const auto number = value.asDouble(); number && std::isfinite(*number)) {
        writer.Double(*number);
    } else {
        writer.Null();
    }
}

} // namespace

/// Turns the parser's events into a tree. Numbers arrive as text, which keeps their conversion exact.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder>
{
public:
    bool Null() { return add({}); }
    bool Bool(bool value) { return add(value); }
    // The parse flag makes the reader deliver numbers here, as their original text.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        return addNumber(text, text + length);
    }
    bool String(const char* text, rapidjson::SizeType length, bool) { return add(std::string(text, length)); }
    bool StartObject() { return open(Json::object()); }
    bool StartArray() { return open(Json::array()); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        // The null is a placeholder that add() overwrites when the value arrives. A repeated name
        // is appended again, and lookups by name then find the first.
        std::get<Members>(m_open.back().m_value).emplace_back(std::string(text, length), Json());
        return true;
    }

    Json takeRoot() { return std::move(m_root); }

private:
    // Tries an integer first, and accepts it only if it uses up the whole text. "12" becomes an
    // integer; "1.5" stops at the point and becomes a double, as does 9223372036854775808, one
    // above the 64-bit range. "1e400" fits neither, and the false stops the parse.
    bool addNumber(const char* begin, const char* end)
    {
        std::int64_t integer = 0;
        if (const auto read = std::from_chars(begin, end, integer); read.ec == std::errc() && read.ptr == end)
            return add(integer);
        double number = 0;
        return std::from_chars(begin, end, number).ec == std::errc() && add(number);
    }

    // Puts a finished value where it belongs: the root when nothing is open, the latest key of an
    // open object, or the end of an open array.
    bool add(Json value)
    {
        if (m_open.empty())
            m_root = std::move(value);
        else if (auto* members = std::get_if<Members>(&m_open.back().m_value))
            members->back().second = std::move(value);
        else
            m_open.back().push(std::move(value));
        return true;
    }

    bool open(Json container)
    {
        m_open.push_back(std::move(container));
        // False makes the reader stop. With a limit of 64, the 64th nested container is accepted
        // and the 65th refused.
        return m_open.size() <= MAX_DEPTH;
    }

    bool close()
    {
        // The container leaves the stack before add() runs, so that add() sees its parent on top.
        Json finished = std::move(m_open.back());
        m_open.pop_back();
        return add(std::move(finished));
    }

    // The containers still open, outermost first. Each joins its parent only when it closes.
    std::vector<Json> m_open;
    Json m_root;
};

Json Json::array(std::initializer_list<Json> items)
{
    Json result;
    // The emplace matters even for an empty list: without it the result would be null, not an
    // empty array.
    result.m_value.emplace<Items>(items);
    return result;
}

Json Json::object(std::initializer_list<Member> members)
{
    Json result;
    result.m_value.emplace<Members>(members);
    return result;
}

std::optional<Json> Json::parse(std::string_view text, std::string* error)
{
    Builder builder;
    rapidjson::MemoryStream stream(text.data(), text.size());
    // The stream carries its own length, so the text needs no terminating zero.
    const rapidjson::ParseResult result =
        rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
    if (!result.IsError())
        return builder.takeRoot();
    if (error) {
        // This code means that a Builder method returned false, which happens for excessive depth
        // or a number that no double can hold.
        const bool refused = result.Code() == rapidjson::kParseErrorTermination;
        const char* reason =
            refused ? "Too deep or out of range." : rapidjson::GetParseError_En(result.Code());
        *error = fmt::format("at byte {}: {}", result.Offset(), reason);
    }
    return std::nullopt;
}

std::optional<bool> Json::asBool() const
{
    return valueAs<bool>(m_value);
}

std::optional<int> Json::asInt() const
{
    const auto value = asInt64();
    // 3000000000 fits 64 bits but not a 32-bit int, so it gives nothing instead of wrapping.
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::int64_t> Json::asInt64() const
{
    return valueAs<std::int64_t>(m_value);
}

// Integers count as doubles too; beyond 2^53 the conversion may round.
std::optional<double> Json::asDouble() const
{
    const auto integer = asInt64();
    return integer ? static_cast<double>(*integer) : valueAs<double>(m_value);
}

std::optional<std::string> Json::asString() const
{
    return valueAs<std::string>(m_value);
}

float Json::floatOr(float fallback) const
{
    const auto value = asDouble();
    // The range is checked as a double, because converting an out-of-range value to float is
    // undefined. 1e39 gives the fallback, and so does NaN, whose comparison is false.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value)
                                                                          : fallback;
}

std::string Json::stringOr(std::string_view fallback) const
{
    const auto* text = std::get_if<std::string>(&m_value);
    return text ? *text : std::string(fallback);
}

bool Json::has(std::string_view name) const
{
    return &(*this)[name] != &nothing();
}

// A linear search, so the cost grows with the number of members. The reference points into this
// tree, and a later set() or push() may invalidate it.
const Json& Json::operator[](std::string_view name) const
{
    for (const Member& member : members()) {
        if (member.first == name)
            return member.second;
    }
    return nothing();
}

const Json& Json::at(std::size_t index) const
{
    return index < items().size() ? items()[index] : nothing();
}

std::span<const Json> Json::items() const
{
    const auto* items = std::get_if<Items>(&m_value);
    return items ? std::span(*items) : std::span<const Json>();
}

std::span<const Json::Member> Json::members() const
{
    const auto* members = std::get_if<Members>(&m_value);
    return members ? std::span(*members) : std::span<const Member>();
}

// Replacing a member keeps its position. The value is a separate object by the time the old
// contents are dropped, so it may be copied from this same tree.
Json& Json::set(std::string_view name, Json value)
{
    Members& members = isObject() ? std::get<Members>(m_value) : m_value.emplace<Members>();
    const auto found = std::ranges::find(members, name, &Member::first);
    if (found == members.end())
        members.emplace_back(name, std::move(value));
    else
        found->second = std::move(value);
    return *this;
}

Json& Json::push(Json item)
{
    Items& items = isArray() ? std::get<Items>(m_value) : m_value.emplace<Items>();
    items.push_back(std::move(item));
    return *this;
}

std::string Json::dump() const
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    write(writer, *this);
    return {buffer.GetString(), buffer.GetSize()};
}

// The stored type counts, so the integer 1 differs from the double 1.0. Objects are compared as
// lists: the same members in another order are unequal.
bool Json::operator==(const Json& other) const
{
    return m_value == other.m_value;
}

} // namespace engine
