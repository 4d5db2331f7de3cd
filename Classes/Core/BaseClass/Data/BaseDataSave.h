#pragma once

#include "Classes/Core/BaseClass/Data/SaveRecord.h"
#include "Classes/Core/MsgType.h"
#include "Classes/Core/Prelude.h"
#include "Classes/Model/GuideIds.h"
#include "Classes/Model/PlayerIds.h"
#include "engine/base/Geometry.h"

#include <array>
#include <string>

namespace ZQ_Game {

/// The message that a saving setter posts once it has stored its value:
/// `setSelectHeroId(id, {MSG_PLAYER_CHANGED})`. Leave it out when there is nobody to tell.
struct Notice
{
    eMsgType type = MSG_NONE;
    int param = 0;
    Ref* obj = nullptr;
};

/// Owns the player's record, "BaseData.db": loads and checks it at start-up, and writes it back some frames
/// after a change, or at once for what must not be lost. It also keeps what the host reported at start-up and
/// the lucky wheel's last results. The base of GameData.
class BaseDataSave
{
public:
    /// A burst of changes is written this many frames after the first.
    static constexpr int FLUSH_FRAMES = 150;

    virtual ~BaseDataSave() = default;

    virtual void init();
    virtual void logic(float dt);

    /// Arms the deferred write, unless it is armed already.
    void flushData();
    /// Writes now, whole or not at all; a write that fails is tried again later. Before init() it does
    /// nothing, so any exit may call it.
    bool realFlushData();
    void resetData(int = 0);
    /// Whether gold or vitality differ from what the file holds.
    bool countersUnsaved() const;

    // The account.
    std::int64_t getUserId() const { return m_record.get(record::USER_ID); }
    void setUserId(std::int64_t id, const Notice& notice = {}) { save(record::USER_ID, id, notice); }
    std::string getUserPassword() const;
    /// 1 to 19 characters. It goes to the credential store, or into the record while the store refuses it,
    /// and the record is written.
    void setUserPassword(const std::string& password);
    std::string getUserName() const;
    void setUserName(const std::string& name);
    std::string getUserTele() const;
    void setUserTele(const std::string& number);
    bool getSex() const { return m_record.isOn(record::SEX); }
    void setSex(bool male, const Notice& notice = {}) { save(record::SEX, male, notice); }
    int getRecentlyOkUrlIndex() const { return m_record.get(record::URL_INDEX); }
    void setRecentlyOkUrlIndex(int index, const Notice& notice = {})
    {
        save(record::URL_INDEX, index, notice);
    }

    // The switches.
    bool getIsOpenVirbrate() const { return m_record.isOn(record::VIBRATION); }
    void setIsOpenVirbrate(bool on, const Notice& notice = {}) { save(record::VIBRATION, on, notice); }
    bool getMusicOpen() const { return m_record.isOn(record::MUSIC); }
    void setMusicOpen(bool on);
    bool getSoundEffectOpen() const { return m_record.isOn(record::SOUND_EFFECTS); }
    void setSoundEffectOpen(bool on);

    // Progress.
    int getNotPassLevelId() const { return m_record.get(record::NOT_PASSED_STAGE); }
    void setNotPassLevelId(int id, const Notice& notice = {}) { save(record::NOT_PASSED_STAGE, id, notice); }
    int getBattleAnimId() const { return m_record.get(record::BATTLE_ANIM); }
    void setBattleAnimId(int id, const Notice& notice = {}) { save(record::BATTLE_ANIM, id, notice); }
    std::uint32_t getGuideResult() const { return m_record.get(record::GUIDE_MASK); }
    void setGuideResult(std::uint32_t mask, const Notice& notice = {})
    {
        save(record::GUIDE_MASK, mask, notice);
    }
    bool getGuideByMask(GameGuideMask step) const { return (getGuideResult() & step) != 0; }
    /// Marks one step as done, and writes the record.
    void setGuidedByMask(GameGuideMask step);
    void skipGuide();

    // Gold and vitality.
    int getConsumeNum(eConsumeType type) const { return m_record.getCounter(type); }
    void setConsumeNum(eConsumeType type, int value, const Notice& notice = {});
    /// Stops at 0 and at the largest int, and posts MSG_CONSUME_CHANGED.
    void addConsume(eConsumeType type, int delta);
    bool checkConsumeEnough(eConsumeType type, int need) const { return getConsumeNum(type) >= need; }
    int getGold() const { return getConsumeNum(CONSUME_GOLD); }
    int getVitality() const { return getConsumeNum(CONSUME_VITALITY); }
    /// Gives a prize: gold and vitality to their counters, any other item to the backpack.
    void grantItem(int itemId, int count);

    /// On a new day, offers the daily gift again. True when an earlier day was on record.
    bool dailyRefreash();
    /// Whether the daily gift is on offer.
    bool canBsg() const;

    // The lucky wheel. Results are row positions, counted from 1; 0 is none.
    /// Spends a spin's points and rolls the prize.
    void calcNextDrawResult();
    /// Grants the rolled prize, unless that has been done.
    void receiveDrawAward();
    int getPreDrawResultIndex() const { return m_previousDraw; }
    int getCurDrawResultIndex() const { return m_currentDraw; }

    // The screen, in design points.
    const Vec2& getScreenCenter() const { return m_screenCenter; }
    void setScreenCenter(const Vec2& center) { m_screenCenter = center; }
    const Vec2& getScreenOrigin() const { return m_screenOrigin; }
    void setScreenOrigin(const Vec2& origin) { m_screenOrigin = origin; }
    const Size& getScreenSize() const { return m_screenSize; }
    void setScreenSize(const Size& size) { m_screenSize = size; }
    const Rect& getObjValidRect() const { return m_objValidRect; }
    void setObjValidRect(const Rect& rect) { m_objValidRect = rect; }
    const Rect& getObjVisibleRect() const { return m_objVisibleRect; }
    void setObjVisibleRect(const Rect& rect) { m_objVisibleRect = rect; }

    // What the host offers.
    bool getShowMoreGame() const { return m_showMoreGame; }
    void setShowMoreGame(bool show) { m_showMoreGame = show; }
    bool getShowTavikAboutTag() const { return m_showAboutTag; }
    void setShowTavikAboutTag(bool show) { m_showAboutTag = show; }
    bool getWeixinLoginSupport() const { return m_weixinLoginSupport; }
    void setWeixinLoginSupport(bool supported) { m_weixinLoginSupport = supported; }
    bool getShowBuyBtnTag() const { return m_showBuyButtonTag; }
    void setShowBuyBtnTag(bool show) { m_showBuyButtonTag = show; }
    bool getIsTestVersion() const { return m_testVersion; }
    void setIsTestVersion(bool test) { m_testVersion = test; }

    static std::string getImei();
    /// Renames a save file that cannot be read to "<path>.damaged", so that it might still be rescued.
    static bool setAsideDamaged(const std::string& path);
    /// The text scrambled, in hexadecimal.
    static std::string getHexInfo(std::string_view text);
    /// Unscrambles stored bytes.
    static std::string dds(std::string_view bytes);

protected:
    /// Fills a zeroed record with a new player's values.
    virtual void firstInitData() = 0;

    template <class T>
    void save(record::Field<T> field, std::int64_t value, const Notice& notice)
    {
        m_record.set(field, value);
        changed(notice);
    }
    void save(record::Switch bit, bool on, const Notice& notice);

    SaveRecord m_record;

private:
    void changed(const Notice& notice);
    void askHostFlags();
    void loadRecord();
    void moveStoredPassword();
    void rememberSavedCounters();
    void measureScreen();
    void applySoundSetting();

    std::string m_path;
    int m_flushCountdown = 0;
    std::array<int, record::COUNTER_COUNT + 1> m_savedCounters{};
    int m_previousDraw = 0;
    int m_currentDraw = 0;
    bool m_drawUnclaimed = false;

    Vec2 m_screenCenter;
    Vec2 m_screenOrigin;
    Size m_screenSize;
    Rect m_objValidRect;
    Rect m_objVisibleRect;

    bool m_showMoreGame = false;
    bool m_showAboutTag = false;
    bool m_weixinLoginSupport = true;
    bool m_showBuyButtonTag = false;
    bool m_testVersion = false;
};

} // namespace ZQ_Game
