/*
 * Sets player fields by command in one run and reads them back in the next, then sends requests
 * whose JSON results, and refusals, show in the replies.
 */
#include "tests/support/GameTest.h"

namespace {

using DataCommandsTest = GameTest;

TEST_F(DataCommandsTest, WhatIsSetOutlivesANormalExit)
{
    // Two values test the width of what is stored: 5'000'000'000 cut to 32 bits would come back as
    // 705'032'704, and 0xffffffff in a signed 32-bit field as -1.
    const std::pair<const char*, std::int64_t> fields[] = {
        {"userId", 5'000'000'000},
        {"level", 12},
        {"exp", 34},
        {"gold", 5600},
        {"vitality", 178},
        {"stage", 9},
        {"guide", 0xffffffff},
        {"hero", 2},
        {"kills", 250},
    };
    options.server = "none";
    earlierRun([&] {
        start();
        step();
        run(R"(request 3 {"heroId":2,"heroLv":1})");
        for (const auto& [field, value] : fields)
            set(field, value);
        return Json();
    });
    start();
    step();
    for (const auto& [field, value] : fields)
        EXPECT_EQ(player(field), value) << field;
}

TEST_F(DataCommandsTest, RequestsTakeAndGiveJson)
{
    start();
    step();
    run(R"(request 11 {"itemId":3,"itemNum":7})");
    run(R"(request 4 "1,5")");
    EXPECT_EQ(run("request 10 3")["out"], Json(7));
    EXPECT_EQ(run("request 14")["out"], Json("3/7,"));
    EXPECT_EQ(run("request 27 1")["out"], Json(true));
    EXPECT_EQ(run("request 1 1")["out"]["heroExp"], Json(5));
    EXPECT_EQ(run("request 1 2")["out"], Json());
    EXPECT_EQ(run("request 39")["handled"], Json(false));

    for (const char* command : {"request", "request 10 three", R"(request 11 {"itemId":3,"count":1})",
                                R"(request 11 {"itemId":3,"itemNum":"1"})", "set gold", "set squad 1"})
        EXPECT_FALSE(tryRun(command)["ok"].boolOr()) << command;
    // Both refused forms of request 11 named item 3, so a count still at 7 shows that neither was
    // half carried out.
    EXPECT_EQ(run("request 10 3")["out"], Json(7));
}

} // namespace
