#pragma once

#include "Classes/Control/Context.h"
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsgId.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Model/GameData.h"
#include "engine/scene/Director.h"
#include "platform/services/HostChannel.h"
#include "tests/support/FaultLog.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <map>

namespace ZQ_Game {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A screen that adds nothing to its base.
class PlainScreen : public BaseWidgetLayer
{
    void onInitFinish() override {}
};

/// The game on a handful of tiny resources, none of them a real screen. The layout "Plain" has the buttons
/// "A" and "B", a button "Edge" at the right edge, and the panels "Left" and "Right" with a text "Label"
/// each.
class CoreFixture : public testing::Test, public platform::HostChannel
{
protected:
    CoreFixture();
    ~CoreFixture() override;

    void launch(Size frame = {960, 540});
    /// Launches, and runs until the menu control is up.
    void launchToMenus(Size frame = {960, 540});
    static void step(int frames = 1);
    static void wait(float seconds);
    /// The number of frames that it took; fails the test after a thousand.
    static int stepUntil(const std::function<bool()>& isReached);
    static void tap(const Widget* widget);
    static void pressBack();

    static BaseControl& control() { return *BaseControl::running(); }
    static PlainScreen* makeScreen(int tag);
    /// Pushed, and up for long enough to take taps.
    static PlainScreen* openScreen(int tag);

    /// An armature whose animations last that long and do not loop.
    void writeArmature(const std::string& name, float seconds,
                       const std::vector<std::string>& animations = {"Play"});
    /// Every frame is 10 by 16 points.
    void writeSheet(const std::string& name, const std::vector<std::string>& frames);
    int timesHeard(eMsgType type) const
    {
        return static_cast<int>(std::count(m_heard.begin(), m_heard.end(), type));
    }

    TempDir m_resources;
    TempDir m_saves;
    FaultLog m_faults;
    std::vector<eMsgType> m_heard;
    std::vector<int> m_sentToHost;
    std::map<int, int> m_hostNumbers;
    std::vector<std::string> m_analytics;

private:
    std::string askText(std::string_view message) override;
    std::int32_t askNumber(std::string_view message) override;

    RefPtr<Ref> m_listener = make<Ref>();
};

} // namespace ZQ_Game
