/*
 * Keeps the player's record in memory and carries it to and from its file. Setters change m_record
 * and arm a countdown, logic counts it down once a call, and realFlushData writes when it runs
 * out; code that cannot wait calls realFlushData itself. The user name and telephone go to the
 * preferences instead, and the password to the credential store where possible. init comes first,
 * because it sets the path that writing needs.
 */
#include "Classes/Core/BaseClass/Data/BaseDataSave.h"

#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Director.h"
#include "platform/services/Credentials.h"

#include <cstdio>

namespace ZQ_Game {
namespace {

constexpr const char* FILE_NAME = "BaseData.db";
constexpr const char* USER_NAME_KEY = "UserName";
constexpr const char* TELEPHONE_KEY = "Telephone";
constexpr const char* PASSWORD_NAME = "account-password";

constexpr std::size_t IMEI_LENGTH = 15;
/// How far beyond the screen a battle object still counts.
constexpr float VALID_MARGIN = 200;

// Only ids of equal length are compared. A record with a 15-character id still loads when the
// device reports an empty one, so a host that withholds the id does not cost the player the save.
bool isFromAnotherDevice(const SaveRecord& loaded, const std::string& deviceImei)
{
    const std::string imei = loaded.getText(record::IMEI);
    return imei.size() == deviceImei.size() && imei != deviceImei;
}

} // namespace

// The path must be known before the record is loaded, and the record loaded before the sound
// setting, which may fall back on its switches.
void BaseDataSave::init()
{
    askHostFlags();
    m_path = JniMsg::askStorageDirectory() + FILE_NAME;
    loadRecord();
    measureScreen();
    applySoundSetting();
}

void BaseDataSave::askHostFlags()
{
    // Only an answer of exactly 1 counts as yes, and it replaces the member's default either way.
    const auto hostSaysYes = [](eJniMsgId id) { return JniMsg::SendMsg_Long(id) == 1; };
    m_showMoreGame = hostSaysYes(JNI_MSG_MORE_GAME_QUERY);
    m_showAboutTag = hostSaysYes(JNI_MSG_ABOUT_TAG);
    m_weixinLoginSupport = hostSaysYes(JNI_MSG_WX_SUPPORTED);
    m_testVersion = hostSaysYes(JNI_MSG_TEST_VERSION);
    m_showBuyButtonTag = hostSaysYes(JNI_MSG_SHOW_BUY_BUTTON);
}

void BaseDataSave::loadRecord()
{
    const std::string imei = getImei();
    const std::optional<SaveRecord> loaded = SaveRecord::decode(files::readIfPresent(m_path).value_or(""));
    if (loaded && !isFromAnotherDevice(*loaded, imei)) {
        m_record = *loaded;
        // The counters just read become the baseline, so countersUnsaved starts out false.
        rememberSavedCounters();
        moveStoredPassword();
        return;
    }
    // resetData writes to the same path at once, so the old file is renamed first. A readable
    // record from another device comes this way too.
    if (files::exists(m_path))
        setAsideDamaged(m_path);
    resetData();
}

bool BaseDataSave::setAsideDamaged(const std::string& path)
{
    const std::string kept = path + ".damaged";
    const bool moved = std::rename(path.c_str(), kept.c_str()) == 0;
    log::error(LOG_TAG, "{} is damaged, and {} as {}", path, moved ? "kept" : "cannot be kept", kept);
    return moved;
}

void BaseDataSave::moveStoredPassword()
{
    const std::string password = m_record.getText(record::PASSWORD);
    // The field is emptied only after the store accepts the password. The file follows with the
    // write that applySoundSetting arms; should that not happen, the next start moves the password
    // again.
    if (!password.empty() && platform::credentials::store(PASSWORD_NAME, password))
        m_record.setText(record::PASSWORD, "");
}

void BaseDataSave::measureScreen()
{
    const Rect visible = Director::instance().getVisibleRect();
    m_screenSize = visible.size;
    m_screenOrigin = visible.origin;
    m_screenCenter = visible.center();
    m_objVisibleRect = visible;
    m_objValidRect = visible.grown(VALID_MARGIN);
}

// A setting of 0, or a reply that cannot be parsed, keeps the record's own switches; 1 turns both
// on and any other number turns both off. The setters run in each case, so SoundHelper learns the
// state at start-up.
void BaseDataSave::applySoundSetting()
{
    const std::optional<Json> reply = Json::parse(JniMsg::SendMsg(JNI_MSG_SOUND_SETTING));
    const int setting = reply ? (*reply)["result"].intOr(0) : 0;
    setMusicOpen(setting == 0 ? getMusicOpen() : setting == 1);
    setSoundEffectOpen(setting == 0 ? getSoundEffectOpen() : setting == 1);
}

void BaseDataSave::logic(float)
{
    // Zero means that no write is pending; the step from 1 to 0 is the one that writes.
    if (m_flushCountdown > 0 && --m_flushCountdown == 0)
        realFlushData();
}

void BaseDataSave::flushData()
{
    // A countdown under way is not restarted, or steady changes could put the write off without
    // end.
    if (m_flushCountdown == 0)
        m_flushCountdown = FLUSH_FRAMES;
}

bool BaseDataSave::realFlushData()
{
    if (m_path.empty())
        return false;
    const bool written = files::write(m_path, m_record.encode());
    // The baseline moves only after a successful write, so it matches the file. After a failure
    // flushData arms another try, or leaves a running countdown to make it.
    if (written)
        rememberSavedCounters();
    else
        flushData();
    return written;
}

void BaseDataSave::rememberSavedCounters()
{
    // Counters are numbered from 1, so slot 0 of the array stays unused.
    for (int counter = 1; counter <= record::COUNTER_COUNT; ++counter)
        m_savedCounters[counter] = m_record.getCounter(counter);
}

bool BaseDataSave::countersUnsaved() const
{
    for (int counter = 1; counter <= record::COUNTER_COUNT; ++counter) {
        if (m_savedCounters[counter] != m_record.getCounter(counter))
            return true;
    }
    return false;
}

void BaseDataSave::resetData(int)
{
    m_record = {};
    for (int counter = 1; counter <= record::COUNTER_COUNT; ++counter)
        m_record.setCounter(counter, 0);
    // Comes after the zeroing, which would otherwise wipe the new player's values.
    firstInitData();
    if (const std::string imei = getImei(); imei.size() == IMEI_LENGTH)
        m_record.setText(record::IMEI, imei);
    realFlushData();
}

void BaseDataSave::save(record::Switch bit, bool on, const Notice& notice)
{
    m_record.setSwitch(bit, on);
    changed(notice);
}

void BaseDataSave::changed(const Notice& notice)
{
    // Only arms the write, so those who receive the message must not assume that the file holds
    // the value yet.
    flushData();
    postMessage(notice.type, notice.param, notice.obj);
}

std::string BaseDataSave::getUserPassword() const
{
    // An old record keeps its password for as long as the credential store refuses it.
    const std::string unmoved = m_record.getText(record::PASSWORD);
    return unmoved.empty() ? platform::credentials::load(PASSWORD_NAME) : unmoved;
}

void BaseDataSave::setUserPassword(const std::string& password)
{
    if (!log::check(!password.empty() && password.size() < record::PASSWORD.size))
        return;
    // Refused, the password stays in the record rather than being lost, as in a record of old.
    const bool stored = platform::credentials::store(PASSWORD_NAME, password);
    if (!stored)
        log::warning(LOG_TAG, "the credential store refused the password; the record keeps it");
    // Once the store has the password the field must be empty: getUserPassword prefers what stands
    // there, and an old value would hide the new one.
    m_record.setText(record::PASSWORD, stored ? "" : password);
    realFlushData();
}

std::string BaseDataSave::getUserName() const
{
    return preferences::getString(USER_NAME_KEY);
}

void BaseDataSave::setUserName(const std::string& name)
{
    // An empty name is refused, and the earlier one stays.
    if (log::check(!name.empty()))
        preferences::setString(USER_NAME_KEY, name);
}

std::string BaseDataSave::getUserTele() const
{
    return preferences::getString(TELEPHONE_KEY);
}

void BaseDataSave::setUserTele(const std::string& number)
{
    if (log::check(!number.empty()))
        preferences::setString(TELEPHONE_KEY, number);
}

void BaseDataSave::setMusicOpen(bool on)
{
    SoundHelper::getInstance()->setBgMusicOpen(on);
    save(record::MUSIC, on, {MSG_MUSIC_CHANGED, NO_PARAM});
}

void BaseDataSave::setSoundEffectOpen(bool on)
{
    SoundHelper::getInstance()->setEffectOpen(on);
    save(record::SOUND_EFFECTS, on, {MSG_SOUND_CHANGED, NO_PARAM});
}

std::string BaseDataSave::getImei()
{
    return JniMsg::SendMsg(JNI_MSG_IMEI);
}

std::string BaseDataSave::getHexInfo(std::string_view text)
{
    return Tools::getGameName(Tools::decodeData(text));
}

std::string BaseDataSave::dds(std::string_view bytes)
{
    log::check(!bytes.empty());
    return Tools::decodeData(bytes);
}

} // namespace ZQ_Game
