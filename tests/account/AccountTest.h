#pragma once

#include "Classes/Core/Utils/KDJniHelper/JniMsgId.h"
#include "Classes/Model/GameData.h"
#include "engine/ui/Widget.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Stage.h"

#include <algorithm>

/// A game with the steps that the account's screens share.
class AccountTest : public GameTest
{
protected:
    void offerWeChat() { options.answers[JNI_MSG_WX_SUPPORTED] = "1"; }

    void startAtLogin()
    {
        offerWeChat();
        start();
        ZQ_Game::gameData().skipGuide();
        waitFor("UI_Login");
    }

    void waitUntilGone(std::string_view layer)
    {
        stepUntil([&] { return !hasLayer(layer); });
    }

    /// The host's answer to a request for WeChat authorisation, and the server's to what follows from it.
    void authorise(std::string_view code, int result = 0)
    {
        run(R"(java {{"JniMsgId":{},"Result":{},"Code":"{}"}})", int{JNI_MSG_WX_LOGIN_RESULT}, result, code);
        step(5);
    }

    void openProfile()
    {
        tap("UI_Main/C_Button_PlayerInfo");
        waitFor("UI_PlayerInfo");
    }

    void type(std::string_view field, std::string_view typed)
    {
        tap(field);
        run("type {}", typed);
    }

    void redeem(std::string_view code)
    {
        type("C_TextField_Skin", code);
        tap("UI_ExchangeCode/C_Button_Sure");
        step(2);
    }

    std::ptrdiff_t requestsSent(int action)
    {
        return std::ranges::count(journal("http"), action,
                                  [](const Json& entry) { return entry["action"].intOr(); });
    }

    /// The texts of all shown widgets on that path.
    static std::vector<std::string> texts(std::string_view path)
    {
        std::vector<std::string> found;
        for (const driver::ShownWidget& shown : driver::findWidgets(path))
            found.push_back(shown.widget->getText());
        return found;
    }

    /// Taps one of several widgets on that path.
    void tapRow(std::string_view path, std::size_t index)
    {
        step(20);
        game().tap(driver::findWidgets(path).at(index).centre());
    }
};
