/*
 * Sets up the wave editor and carries wave plans between its widgets and the file. TouchToReadXml
 * spreads a plan over the number fields and the wave rows, and TouchToSaveXml gathers the same
 * values again. Choosing an icon only stores m_monsterId, which the wave buttons use later. The
 * buttons and the frame update are started only once the row pattern and the preview are found,
 * because the code behind them uses both without checking again.
 */
#include "Classes/View/UI/UI_SetLevelMonster.h"

#include "Classes/Core/BaseClass/Obj/ObjectIds.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/WaveFile.h"
#include "engine/action/Actions.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

#include <array>

namespace ZQ_Game {
namespace {

constexpr int ICON_COLUMNS = 5;
constexpr float ICON_GAP = 10;
constexpr float TIP_SECONDS = 2;

constexpr std::string_view MONSTER_LIST = "C_ScrollView_Monster";

// ShowTips indexes this by TIPS_TYPE, so the texts must keep the order of that enum, and a new tip
// needs an entry in both.
constexpr std::array TIP_TEXTS = {
    "读取失败，输入正确ID",     "保存失败，输入正确ID",     "插入失败，请选择怪物",
    "叠加失败，请选择波次",     "上移失败，请选择正确波次", "下移失败，请选择正确波次",
    "删除失败，请选择正确波次",
};

void showMonsterIcon(BaseWidgetLayer& screen, BaseWidgetLayer::Where button, int id)
{
    const std::string picture = fmt::format("Image_Monster_Avatar_{}.png", id);
    screen.setButtonImage(button, picture, picture);
}

} // namespace

void UI_SetLevelMonster::onInitFinish()
{
    m_waveList = findWidget<ui::ScrollView>("C_ScrollView_WaveList");
    m_rowPattern = findWidget(m_waveList, "C_Button_List");
    m_preview = findWidget("Image_Show");
    // Bound before the check below, so that the screen can be closed even if its layout lacks a
    // widget.
    bindCloseEvent("C_Button_Back");
    if (!log::check(m_rowPattern && m_preview))
        return;
    // The pattern itself stays hidden; showWaves clones it and makes each clone visible.
    m_rowPattern->setVisible(false);
    setIsIngnoreKeyBack(true);
    scheduleUpdate();
    InitMonsterIconList();
    bindButtons();
}

void UI_SetLevelMonster::bindButtons()
{
    bindTouchEventListener("C_Button_Load", [this] { TouchToReadXml(); });
    bindTouchEventListener("C_Button_Save", [this] { TouchToSaveXml(); });
    bindTouchEventListener("C_Button_ChouseMonster", [this] { setWidgetVisible(MONSTER_LIST, true); });
    bindTouchEventListener("C_Button_InsertWave", [this] { InsertWave(); });
    bindTouchEventListener("C_Button_AddWave", [this] { AddForOnceWave(); });
    bindTouchEventListener("C_Button_Up", [this] { MoveUpWave(); });
    bindTouchEventListener("C_Button_Down", [this] { MoveDownWave(); });
    bindTouchEventListener("C_Button_DeleWave", [this] { DelectWave(); });
    bindTouchEventListener("C_Button_OneWave", [this] { startPreview(false); });
    bindTouchEventListener("C_Button_AllWave", [this] { startPreview(true); });
}

int UI_SetLevelMonster::readField(std::string_view name) const
{
    const auto* field = findWidget<ui::TextField>(name);
    // A missing field reads as 0, which loading and saving refuse as a wave id.
    return field ? Tools::toInt(field->getText()) : 0;
}

void UI_SetLevelMonster::writeField(std::string_view name, int number)
{
    if (auto* field = findWidget<ui::TextField>(name))
        field->setText(std::to_string(number));
}

void UI_SetLevelMonster::ShowTips(TIPS_TYPE type)
{
    Widget* plate = findWidget("C_Image_Tips");
    if (!plate)
        return;
    setText(plate, "C_Label_Tips", TIP_TEXTS.at(type));
    // A fade left over from an earlier tip would go on dimming this one, so it is stopped before
    // the opacity is restored.
    plate->stopAllActions();
    plate->setVisible(true);
    plate->setOpacity(255);
    plate->runAction(act::fadeOut(TIP_SECONDS));
}

void UI_SetLevelMonster::InitMonsterIconList()
{
    auto* list = findWidget<ui::ScrollView>(MONSTER_LIST);
    Widget* pattern = findWidget(list, "C_Button_Monster");
    if (!pattern)
        return;
    std::vector<int> ids;
    for (const XmlInfo_MonsterInfo* monster : XMLReader::rows<XmlInfo_MonsterInfo>()) {
        // The preview applies the same limit before it creates a monster.
        if (monster->getID() < BOSS_ID_BASE)
            ids.push_back(monster->getID());
    }

    const Vec2 pitch{pattern->getContentSize().width + ICON_GAP, pattern->getContentSize().height + ICON_GAP};
    // Rounds up, so a partly filled line gets its space: 11 icons give 15 / 5 = 3 lines, and 10
    // give 14 / 5 = 2.
    const int lines = (static_cast<int>(ids.size()) + ICON_COLUMNS - 1) / ICON_COLUMNS;
    const Size before = list->getInnerSize();
    list->setInnerSize({before.width, static_cast<float>(lines) * pitch.y + ICON_GAP});
    // Positions count from the bottom, so the first icon rises by as much as the inner area grew:
    // from 300 to 500 lifts it by 200. The size is read back from the list instead of being
    // assumed equal to the one requested.
    const Vec2 first = pattern->getPosition() + Vec2{0, list->getInnerSize().height - before.height};

    for (int index = 0; const int id : ids) {
        // The pattern serves as the first icon and is already in the list, so only the clones are
        // added below.
        Widget* button = index == 0 ? pattern : pattern->clone();
        const int column = index % ICON_COLUMNS;
        const int line = index / ICON_COLUMNS;
        button->setPosition(first +
                            Vec2{static_cast<float>(column) * pitch.x, static_cast<float>(-line) * pitch.y});
        showMonsterIcon(*this, button, id);
        bindTouchEventListener(button, [this, id] { selectMonster(id); });
        if (index++ > 0)
            list->addChild(button);
    }
}

void UI_SetLevelMonster::selectMonster(int id)
{
    if (id <= 0)
        return;
    m_monsterId = id;
    setWidgetVisible(MONSTER_LIST, false);
    showMonsterIcon(*this, "C_Button_ChouseMonster", id);
}

void UI_SetLevelMonster::TouchToReadXml()
{
    WavePlan plan;
    // The id is tested before the file is read. On failure the fields and waves stay as they were,
    // since only the local plan was touched.
    if (GetWaveId() <= 0 || !gameData().ReadToMxl(GetWaveId(), plan)) {
        ShowTips(TIPS_READ_FAILED);
        return;
    }
    SetStarInterval(plan.startInterval);
    SetMinInterval(plan.minInterval);
    SetReduceInterval(plan.attenuation);
    // NO_ROW replaces the whole list and drops the selection.
    SetMonsterText(NO_ROW, plan.dispatch);
}

void UI_SetLevelMonster::TouchToSaveXml()
{
    // The values go in by position: the joined waves, the start interval, the minimum, then the
    // reduction. With no tip on success, only a failed save is reported.
    const WavePlan plan{GetSelectWaveStringValue(NO_ROW), GetStarInterval(), GetMinInterval(),
                        GetReduceInterval()};
    if (GetWaveId() <= 0 || !WriteToMxl(GetWaveId(), plan))
        ShowTips(TIPS_SAVE_FAILED);
}

bool UI_SetLevelMonster::WriteToMxl(int id, const WavePlan& plan) const
{
    return WaveFile::write(id, plan);
}

} // namespace ZQ_Game
