/*
 * Pins down how JSON values are read, refused and written in the awkward cases: wrong types,
 * malformed or too deep text, and the round trip through text.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {

TEST(Json, WrongTypesReadAsAbsent)
{
    const Json json =
        Json::parse(R"({"n":7,"big":3000000000,"real":1.5,"s":"7","list":[1],"nil":null})").value();

    EXPECT_EQ(json["n"].asInt(), 7);
    EXPECT_EQ(json["n"].asDouble(), 7.0);
    EXPECT_EQ(json["big"].asInt64(), 3'000'000'000);
    // 3000000000 is above the int limit of 2147483647 and 1.5 is not whole, so both give the
    // fallback instead of being cut to fit.
    for (const char* name : {"big", "real", "s", "list", "nil", "absent"})
        EXPECT_EQ(json[name].intOr(-1), -1) << name;
    EXPECT_EQ(json["n"].stringOr("none"), "none");
    EXPECT_TRUE(json["n"]["deeper"].at(3).isNull());
    EXPECT_TRUE(json["list"].at(1).isNull());
    EXPECT_TRUE(json.has("nil"));
    EXPECT_FALSE(json.has("absent"));
}

TEST(Json, RefusesMalformedAndTooDeepText)
{
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::parse(nested(Json::MAX_DEPTH)));

    // 1e999 is more than a double can hold. A million brackets would exhaust the stack of a parser
    // that recursed without checking its depth.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} x"),
                                    std::string("[1e999]"), nested(Json::MAX_DEPTH + 1), nested(1'000'000)}) {
        std::string error;
        EXPECT_FALSE(Json::parse(text, &error)) << text.substr(0, 20);
        EXPECT_FALSE(error.empty());
    }
}

TEST(Json, WritesMembersInOrderAndReadsThemBack)
{
    Json json = Json::object({{"z", 1}, {"text", "a\"\n\\"}, {"list", Json::array({true, 0.25, nullptr})}});
    // Replacing z keeps its place at the front, while a new member goes to the end.
    json.set("z", -2).set("empty", Json::object());

    EXPECT_EQ(json.dump(), R"({"z":-2,"text":"a\"\n\\","list":[true,0.25,null],"empty":{}})");
    EXPECT_EQ(Json::parse(json.dump()), std::optional(json));
    EXPECT_EQ(Json::array({NAN}).dump(), "[null]");
}

} // namespace engine
