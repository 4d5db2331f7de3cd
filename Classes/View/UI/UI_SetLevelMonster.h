#pragma once

#include "Classes/Control/LayerFactory.h"

#include <deque>
#include <string>
#include <vector>

namespace engine::ui {
class ScrollView;
}

namespace ZQ_Game {

struct WavePlan;

/// A designer's editor for the waves of one record of the table AppearMonster. It keeps its records in a file
/// of its own (see WaveFile), and previews them with walking monsters. Nothing in the game opens it.
class UI_SetLevelMonster final : public Screen<UI_SetLevelMonster>
{
public:
    /// In place of a row: all of them, or as the selection, none.
    static constexpr int NO_ROW = -1;

    enum TIPS_TYPE {
        TIPS_READ_FAILED,
        TIPS_SAVE_FAILED,
        TIPS_INSERT_FAILED,
        TIPS_ADD_FAILED,
        TIPS_UP_FAILED,
        TIPS_DOWN_FAILED,
        TIPS_DELETE_FAILED,
    };

    void update(float dt) override;

    int getSelectMonsterId() const { return m_monsterId; }
    int getSelectWaveId() const { return m_selectedRow; }
    bool getShowAllEffect() const { return m_previewsAll; }
    int getWaveIndex() const { return m_nextPreviewRow; }
    int getAppearCD() const { return m_framesToNextWave; }

    // The number fields. One that holds no number reads as 0.
    int GetWaveId() const { return readField("C_TextField_WaveID"); }
    void SetShowId(int id) { writeField("C_TextField_WaveID", id); }
    int GetStarInterval() const { return readField("C_TextField_StartInterval"); }
    void SetStarInterval(int frames) { writeField("C_TextField_StartInterval", frames); }
    int GetMinInterval() const { return readField("C_TextField_MinInterval"); }
    void SetMinInterval(int frames) { writeField("C_TextField_MinInterval", frames); }
    int GetReduceInterval() const { return readField("C_TextField_IntervalAttenuation"); }
    void SetReduceInterval(int frames) { writeField("C_TextField_IntervalAttenuation", frames); }
    int GetMonsterNum() const { return readField("C_TextField_MonsterCount"); }
    void SetMonsterNum(int count) { writeField("C_TextField_MonsterCount", count); }
    int GetBigMonsterNum() const { return readField("C_TextField_BigMonsterCount"); }
    void SetBigMonsterNum(int count) { writeField("C_TextField_BigMonsterCount", count); }

private:
    // UI_SetLevelMonster.cpp
    void onInitFinish() override;
    void bindButtons();
    int readField(std::string_view name) const;
    void writeField(std::string_view name, int number);
    void ShowTips(TIPS_TYPE type);
    void InitMonsterIconList();
    void selectMonster(int id);
    void TouchToReadXml();
    void TouchToSaveXml();
    bool WriteToMxl(int id, const WavePlan& plan) const;

    // UI_SetLevelMonster_Waves.cpp
    int rowCount() const { return static_cast<int>(m_waves.size()); }
    std::string GetNewWaveMonsterStr() const;
    std::string GetSelectWaveStringValue(int row) const;
    void SetMonsterText(int row, const std::string& text);
    void ShowSelectWave(int row);
    void InsertWave();
    void AddForOnceWave();
    void MoveUpWave();
    void MoveDownWave();
    void swapSelectedWith(int row);
    void DelectWave();
    void showWaves();

    // UI_SetLevelMonster_Preview.cpp
    void startPreview(bool allWaves);
    void updateAppearMonsterCD();
    void ShowMonsterEffect(int row);
    void releaseMonsters();
    void addPreviewMonster(int signedId);
    Vec2 GetRandMonsterPos() const;

    int m_monsterId = 0;
    int m_selectedRow = NO_ROW;
    std::vector<std::string> m_waves;
    std::vector<Widget*> m_rows;
    ui::ScrollView* m_waveList = nullptr;
    Widget* m_rowPattern = nullptr;

    Widget* m_preview = nullptr;
    bool m_previewsAll = false;
    int m_nextPreviewRow = NO_ROW;
    /// 0 while no wave is due.
    int m_framesToNextWave = 0;
    /// The monsters still to come, wave by wave.
    std::deque<std::deque<int>> m_pendingWaves;
};

} // namespace ZQ_Game
