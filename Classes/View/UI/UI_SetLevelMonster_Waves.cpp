/*
 * Edits the list of waves and keeps its rows in step. m_waves holds one text per wave and m_rows
 * the widget at the same index. The edits change m_waves or m_selectedRow first and then call
 * showWaves, which matches the number of widgets to the waves and rewrites them all. In the text,
 * '#' separates waves and a comma joins groups within one wave.
 */
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Model/WaveGroup.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/UI/UI_SetLevelMonster.h"
#include "engine/ui/ScrollView.h"

namespace ZQ_Game {
namespace {

constexpr char WAVE_SEPARATOR = '#';
constexpr float ROW_GAP = 10;
constexpr Color TINT_SELECTED{12, 238, 242};

} // namespace

std::string UI_SetLevelMonster::GetNewWaveMonsterStr() const
{
    return WaveGroup{m_monsterId, GetMonsterNum(), GetBigMonsterNum()}.toText();
}

std::string UI_SetLevelMonster::GetSelectWaveStringValue(int row) const
{
    // NO_ROW joins every wave, so "a" and "b" become "a#b". A row past the end gives an empty
    // text.
    if (row == NO_ROW)
        return Tools::recoverStringByChar(m_waves, WAVE_SEPARATOR);
    return row < rowCount() ? m_waves[row] : std::string();
}

void UI_SetLevelMonster::SetMonsterText(int row, const std::string& text)
{
    if (row == NO_ROW) {
        m_waves = Tools::splitStringByChar(text, WAVE_SEPARATOR);
        // The old row number means nothing in the new list.
        m_selectedRow = NO_ROW;
    } else {
        m_waves[row] = text;
    }
    showWaves();
}

void UI_SetLevelMonster::ShowSelectWave(int row)
{
    m_selectedRow = row;
    showWaves();
    // The row can be revealed only after showWaves has placed it.
    m_waveList->reveal(*m_rows[row]);
}

void UI_SetLevelMonster::InsertWave()
{
    if (m_monsterId <= 0) {
        ShowTips(TIPS_INSERT_FAILED);
        return;
    }
    m_waves.push_back(GetNewWaveMonsterStr());
    showWaves();
    // A new wave goes to the end whatever is selected, so the list scrolls there.
    m_waveList->jumpToBottom();
}

void UI_SetLevelMonster::AddForOnceWave()
{
    if (m_selectedRow == NO_ROW)
        ShowTips(TIPS_ADD_FAILED);
    else if (m_monsterId <= 0)
        ShowTips(TIPS_INSERT_FAILED);
    else
        SetMonsterText(m_selectedRow, m_waves[m_selectedRow] + ',' + GetNewWaveMonsterStr());
}

void UI_SetLevelMonster::MoveUpWave()
{
    // NO_ROW is -1, so this one test refuses both a missing selection and the top row.
    if (m_selectedRow > 0)
        swapSelectedWith(m_selectedRow - 1);
    else
        ShowTips(TIPS_UP_FAILED);
}

void UI_SetLevelMonster::MoveDownWave()
{
    // NO_ROW needs its own test here, because -1 + 1 = 0 would pass as a valid row.
    if (m_selectedRow != NO_ROW && m_selectedRow + 1 < rowCount())
        swapSelectedWith(m_selectedRow + 1);
    else
        ShowTips(TIPS_DOWN_FAILED);
}

void UI_SetLevelMonster::swapSelectedWith(int row)
{
    std::swap(m_waves[m_selectedRow], m_waves[row]);
    // The selection follows the wave to its new place, so repeated taps keep moving the same one.
    ShowSelectWave(row);
}

void UI_SetLevelMonster::DelectWave()
{
    if (m_selectedRow == NO_ROW) {
        ShowTips(TIPS_DELETE_FAILED);
        return;
    }
    // The exchange hands the old row to erase and clears the selection in the same step, so no
    // deleted row stays selected.
    m_waves.erase(m_waves.begin() + std::exchange(m_selectedRow, NO_ROW));
    showWaves();
}

void UI_SetLevelMonster::showWaves()
{
    // Widgets are removed only from the end, whichever wave was deleted. The index that each
    // handler captured below therefore stays right, and the texts move up between the remaining
    // rows.
    for (; m_rows.size() > m_waves.size(); m_rows.pop_back())
        m_rows.back()->removeFromParent();
    while (m_rows.size() < m_waves.size()) {
        Widget* row = m_rowPattern->clone();
        row->setVisible(true);
        bindTouchEventListener(row,
                               [this, index = static_cast<int>(m_rows.size())] { ShowSelectWave(index); });
        m_waveList->addChild(row);
        m_rows.push_back(row);
    }
    setWidgetVisible("Label_Empty", m_waves.empty());

    const Size view = m_waveList->getContentSize();
    const float pitch = m_rowPattern->getContentSize().height + ROW_GAP;
    m_waveList->setInnerSize({view.width, static_cast<float>(rowCount()) * pitch + ROW_GAP});
    // The start is worked out afresh from the pattern and the taller inner area, so repeated calls
    // do not make the rows drift.
    const Vec2 first =
        m_rowPattern->getLayoutPosition() + Vec2{0, m_waveList->getInnerSize().height - view.height};
    for (int index = 0; index < rowCount(); ++index) {
        Widget* row = m_rows[index];
        row->setPosition(first - Vec2{0, static_cast<float>(index) * pitch});
        // Rows are reused, so the tint has to be cleared as well as set.
        row->setColor(index == m_selectedRow ? TINT_SELECTED : TINT_NONE);
        setTextAtlas(row, "C_AtlasLabel_Number", index + 1);
        setText(row, "C_Label_EnemyDispatch", m_waves[index]);
    }
}

} // namespace ZQ_Game
