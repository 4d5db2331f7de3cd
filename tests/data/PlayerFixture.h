#pragma once

#include "Classes/Core/Utils/KDJniHelper/JniMsgId.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SqliteHelper/SqliteHelper.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "platform/services/HostChannel.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace ZQ_Game {

using testing::ElementsAre;
using testing::IsEmpty;

/// A type and its parameter.
using Message = std::pair<int, int>;

inline Message message(eMsgType type, int param = NO_PARAM)
{
    return {type, param};
}

inline Message tip(eTipId id)
{
    return {MSG_SHOW_TIP, id};
}

/// Small tables, an empty save directory, a scripted host and clock. The game has not started.
class SaveFilesTest : public testing::Test, private platform::HostChannel
{
protected:
    static constexpr std::int64_t START_TIME = 1'800'000'000;
    static constexpr int TODAY = 20833;
    static constexpr int DAY = 86400;
    static constexpr const char* RECORD = "BaseData.db";
    static constexpr const char* DATABASE = "gameuserinfo.db";

    SaveFilesTest();
    ~SaveFilesTest() override;

    static SqliteHelper& database() { return *SqliteHelper::getInstance(); }
    /// Every row of every table, as text.
    static std::string allRows();
    static void runFrames(int frames);
    /// Starts the game in a process of its own, and gives what `play` answers; nothing if the process died
    /// first. This process must not have started the game yet.
    static std::optional<std::string> inAnotherRun(const std::function<std::string()>& play,
                                                   const std::function<void()>& beforeStart = {});

    /// Those since the last call, without MSG_NONE.
    std::vector<Message> messages() { return std::exchange(m_messages, {}); }
    /// Those since the last call, each as its name and its arguments.
    std::vector<std::string> analytics() { return std::exchange(m_analytics, {}); }
    SaveRecord recordOnDisk() const { return SaveRecord::decode(m_dir.read(RECORD)).value_or(SaveRecord()); }

    TempDir m_dir;
    GameData& m_player = gameData();
    std::map<int, std::string> m_hostAnswers;

private:
    std::string askText(std::string_view message) override;
    std::int32_t askNumber(std::string_view message) override;

    RefPtr<Ref> m_listener = make<Ref>();
    std::vector<Message> m_messages;
    std::vector<std::string> m_analytics;
};

/// The same, with a new player started.
class PlayerTest : public SaveFilesTest
{
protected:
    PlayerTest()
    {
        m_player.init();
        messages();
    }

    void setGold(int gold) { m_player.setConsumeNum(CONSUME_GOLD, gold); }
};

} // namespace ZQ_Game
