/*
 * Runs the lucky wheel from the roll of the prize to its handover. drawBegin rolls the result and
 * works out how many steps the marker needs, drawing then counts frames and calls stepMarker, and
 * the last step leads through drawEnd to showPrize. Input stays locked from the start of the spin
 * until the prize is shown. The prize is claimed by the confirm button, by leaving the screen or
 * by the next spin, whichever comes first. A marquee scrolls independently of all this.
 */
#include "Classes/View/UI/UI_Draw.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/View/Common/Items.h"
#include "engine/input/Input.h"
#include "platform/services/Analytics.h"

#include <fmt/core.h>

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr std::string_view SPIN_KEY = "drawing";
constexpr int FIRST_INTERVAL = 7;
constexpr int SHORTEST_INTERVAL = 2;
constexpr int FULL_TURNS = 2;
constexpr float PRIZE_DELAY = 1;

constexpr float MARQUEE_SPEED = 1.5f;
constexpr float MARQUEE_START = 700;
constexpr float MARQUEE_END = -250;
/// Beyond the end, so that the first frame picks a text.
constexpr float MARQUEE_PARKED = -10000;

} // namespace

void UI_Draw::onInitFinish()
{
    addGeneralBackGround();
    m_marker = findWidget("C_Image_Selected");
    m_marquee = findWidget("Image_69/C_Label_70");
    // scroll uses the label without testing it, so it is scheduled only when the label exists.
    if (log::check(m_marquee != nullptr)) {
        setText(m_marquee, "");
        m_marquee->setPositionX(MARQUEE_PARKED);
        schedule("scroll", 0, [this](float) { scroll(); });
    }
    m_prizeCount = static_cast<int>(XMLReader::rows<XmlInfo_DrawInfo>().size());
    log::check(m_prizeCount > 0);

    setText("Image_Bg2/C_Label_Time", Ht2pHp::getInstance()->getLotteryPeriod());
    showPoints();
    bindTouchEventListener("C_Button_CJ", [this] { drawBegin(); });
    bindTouchEventListener("C_Panel_82/C_Button_Sure", [this] {
        showChildDialog("C_Panel_82", false);
        takePrize();
    });
    playActionByName("Idle");
}

void UI_Draw::onExit()
{
    BaseWidgetLayer::onExit();
    // Claims a prize whose dialog was not confirmed before the screen was left.
    takePrize();
}

void UI_Draw::drawBegin()
{
    if (gameData().getTotalKillMonsterNum() < DRAW_POINTS) {
        showTip(TIP_DRAW_NEEDS_KILLS);
        return;
    }
    // Each ramp takes half the prizes, so an odd number would leave the two ramps one step short
    // of a full turn and the marker beside the prize.
    if (!log::check(m_prizeCount > 0 && m_prizeCount % 2 == 0))
        return;
    // The last prize is claimed before the roll, because the claim names no prize and the roll
    // sets a new result.
    takePrize();
    gameData().calcNextDrawResult();
    // Prizes count from 1 and m_current from 0, hence the - 1 in the steady phase. With 12 prizes,
    // the marker at 3 and prize 6, it takes 24 - 3 + 6 - 1 = 26 steps; the ramps add 12, and (3 +
    // 38) % 12 = 5, which is the sixth prize.
    const int prize = gameData().getCurDrawResultIndex();
    platform::TDCCTalkingDataGA::onEvent("Event_Draw", {{"DrawResultIndex", std::to_string(prize)}});
    log::debug(LOG_TAG, "m_nFinalDrawResult {}", prize);

    // The two ramps make one turn between them, so the steady phase alone decides where the marker stops.
    m_spin = {.accelerating = m_prizeCount / 2,
              .steady = FULL_TURNS * m_prizeCount - m_current + prize - 1,
              .slowing = m_prizeCount / 2,
              .interval = FIRST_INTERVAL};
    Input::instance().lock(this);
    schedule(SPIN_KEY, 0, [this](float) { drawing(); });
    showPoints();
}

void UI_Draw::drawing()
{
    // The interval changes only inside stepMarker, and the count restarts right after it, so the
    // equality cannot be missed.
    if (m_spin.waited == m_spin.interval) {
        stepMarker();
        m_spin.waited = 0;
    }
    ++m_spin.waited;
}

void UI_Draw::stepMarker()
{
    m_current = (m_current + 1) % m_prizeCount;
    showCurSelectedItem();
    SoundHelper::getInstance()->playEff(SOUND_DRAW1);

    if (m_spin.accelerating > 0) {
        // Each step cuts at least 2 frames, so the pace goes from 7 to the floor of 2 in three
        // steps at most, as in 7, 5, 3, 2.
        m_spin.interval = std::max(SHORTEST_INTERVAL, m_spin.interval - Tools::getRandom(2, 5));
        --m_spin.accelerating;
    } else if (m_spin.steady > 0) {
        --m_spin.steady;
    } else {
        m_spin.interval += Tools::getRandom(0, 5);
        // The marker has already moved in this call, so the spin ends with it on the prize.
        if (--m_spin.slowing == 0)
            drawEnd();
    }
}

void UI_Draw::drawEnd()
{
    unschedule(SPIN_KEY);
    SoundHelper::getInstance()->playEff(SOUND_DRAW2);
    playActionByName("Stop");
    delayExeFunc(PRIZE_DELAY, [this] {
        // Unlocked only now, so no touch can start another spin during the pause after the marker
        // stops.
        Input::instance().unlock(this);
        showPrize();
    });
}

void UI_Draw::showPrize()
{
    const auto prizes = XMLReader::rows<XmlInfo_DrawInfo>();
    const int position = gameData().getCurDrawResultIndex();
    // The result counts from 1: position 1 is the first row, and 0 or a number beyond the table
    // opens no dialog.
    if (!log::check(position >= 1 && position <= std::ssize(prizes)))
        return;
    const XmlInfo_DrawInfo& prize = *prizes[position - 1];
    Widget* panel = findWidget("C_Panel_82");
    showChildDialog(panel, true);
    setImage(panel, "C_Image_Item", itemPicture(prize.getItemID()));
    showItemName(*this, panel, prize.getItemID());
    setTextAtlas(panel, "C_AtlasLabel_86", prize.getCount());
    setWidgetVisible(panel, "C_AtlasLabel_86", prize.getCount() > 1);
    playActionByName("Prize");
}

void UI_Draw::showCurSelectedItem()
{
    const Widget* prize = findOptionalWidget({"Image_Bg1", fmt::format("Image_Item{}", m_current + 1)});
    if (m_marker && prize)
        m_marker->setPosition(prize->getPosition());
}

void UI_Draw::showPoints()
{
    setTextAtlas("Image_Num/C_AtlasLabel_82", gameData().getTotalKillMonsterNum());
}

void UI_Draw::scroll()
{
    // Moves a fixed distance per frame. From 700, 634 frames take the text to -251, past the end,
    // where it returns to the start with a random new line. An empty table leaves the text as it
    // was.
    m_marquee->setPositionX(m_marquee->getPositionX() - MARQUEE_SPEED);
    if (m_marquee->getPositionX() >= MARQUEE_END)
        return;
    m_marquee->setPositionX(MARQUEE_START);
    if (const auto lines = XMLReader::rows<XmlInfo_DrawMsg>(); !lines.empty())
        setText(m_marquee, lines[Tools::getRandom(0, static_cast<int>(lines.size()) - 1)]->getType());
}

} // namespace ZQ_Game
