/*
 * Plays a story as a dialogue of up to three lines, one touch for each. What follows the story is
 * started when its last line appears, not when that line is dismissed: a guide, a sequel or a
 * recorded step. The current row and line number are the whole state, and advance() moves them on
 * before initUi() redraws.
 */
#include "Classes/View/UI/UI_NewPlayer.h"

#include "Classes/Control/MissionNames.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "platform/services/Analytics.h"

namespace ZQ_Game {
namespace {

constexpr int POSITION_LEFT = 1;

struct Line
{
    int role = 0;
    int position = POSITION_LEFT;
    std::string text = {};
};

/// Without a role beyond the story's end.
Line lineOf(const XmlInfo_Story& story, int number)
{
    switch (number) {
    case 1: return {story.getRoleID1(), story.getPosition1(), story.getDialogue1()};
    case 2: return {story.getRoleID2(), story.getPosition2(), story.getDialogue2()};
    case 3: return {story.getRoleID3(), story.getPosition3(), story.getDialogue3()};
    default: return {};
    }
}

} // namespace

bool UI_NewPlayer::init(LayerDelegate* delegate, std::string_view name, int story)
{
    // The row has to be set before the base class initialises, as onInitFinish() reads it. A
    // missing row makes init() fail without calling the base class.
    m_story = XMLReader::row<XmlInfo_Story>(story);
    return log::check(m_story != nullptr) && BaseWidgetLayer::init(delegate, name, story);
}

void UI_NewPlayer::onInitFinish()
{
    setIsIngnoreKeyBack(true);
    bindTouchEventListener(
        "C_Panel_1", [this] { advance(); }, SOUND_NONE);
    initUi();
}

void UI_NewPlayer::initUi()
{
    // This is a copy, because finishStory() may switch m_story to the sequel before the line is
    // drawn.
    const Line line = lineOf(*m_story, m_line);
    const bool last = lineOf(*m_story, m_line + 1).role == 0;
    // On the last line before a guide the touch panel goes away, so that the dialogue cannot be
    // advanced any further.
    setWidgetVisible("C_Panel_1", !last || m_story->getGuidanceID() == 0);
    if (last)
        finishStory();
    if (line.role == 0)
        return;

    const bool left = line.position == POSITION_LEFT;
    // The numbers cross over: a speaker on the left uses Role2 with Talk1, one on the right Role1
    // with Talk2.
    setImage(left ? "C_Image_Role2" : "C_Image_Role1", fmt::format("Guide_Img_Npc_{}.png", line.role));
    setWidgetVisible("C_Image_Role2", left);
    setWidgetVisible("C_Image_Talk1", left);
    setWidgetVisible("C_Image_Role1", !left);
    setWidgetVisible("C_Image_Talk2", !left);
    setText("C_Label_1", line.text);
    playActionByName("Line");
}

void UI_NewPlayer::finishStory()
{
    if (m_story->getGuidanceID() != 0) {
        postMessage(MSG_START_GUIDE, m_story->getGuidanceID());
    } else if (m_story->getID() == GUIDE_ID_08) {
        gameData().setGuidedByMask(GUIDE_MASK_08);
        if (const auto* sequel = XMLReader::row<XmlInfo_Story>(GUIDE_ID_09); log::check(sequel != nullptr)) {
            m_story = sequel;
            // The next touch raises this to 1, the sequel's first line, while the last line of the
            // old story is still on screen.
            m_line = 0;
            platform::TDCCMission::onBegin(missions::story(GUIDE_ID_09));
        }
    } else if (m_story->getID() == GUIDE_ID_15) {
        gameData().setGuidedByMask(GUIDE_MASK_15);
    }
}

void UI_NewPlayer::advance()
{
    // Step 15 was recorded when the last line appeared, so the touch after it ends the story here,
    // resumes and closes.
    if (m_story->getID() == GUIDE_ID_15 && gameData().getGuideByMask(GUIDE_MASK_15)) {
        gameData().setIntoStory(false);
        sendEvent(EVENT_RESUME);
        closeSelf();
        return;
    }
    ++m_line;
    initUi();
}

} // namespace ZQ_Game
