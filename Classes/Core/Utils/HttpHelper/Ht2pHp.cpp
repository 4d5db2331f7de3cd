/*
 * Drives the exchange with the server from logic(), one stage at a time: first the request header,
 * then the login, then the regular work of uploading, polling orders and reporting spent diamonds.
 * setLoginOk() and reLogin() move it between the last two stages. The timers and the latest
 * replies are kept in one State object, which the getters expose by reference.
 */
#include "Classes/Core/Utils/HttpHelper/Ht2pHp_State.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "platform/services/Analytics.h"

namespace ZQ_Game {
namespace {

constexpr float HEADER_RETRY_SECONDS = 1;
constexpr float LOGIN_SOON_SECONDS = 1;
constexpr float LOGIN_RETRY_SECONDS = 30;
constexpr float UPLOAD_PERIOD_SECONDS = 200;
// Counted down once per logic() call, without dt, so its length depends on the frame rate: at 60
// frames a second it is 45 seconds.
constexpr int SUPER_SKILL_RETRY_FRAMES = 2700;
constexpr int NOT_LOGGED_IN_TIP_FRAMES = 10;

std::vector<proto::ChargePoint> readChargeTable()
{
    std::vector<proto::ChargePoint> points;
    for (const XmlInfo_Charge_Offline* row : XMLReader::rows<XmlInfo_Charge_Offline>()) {
        const std::vector<int>& itemIds = row->getItemID();
        const std::vector<int>& counts = row->getContent();
        // Ids and counts are paired by index, so a row with two ids and one count is left out.
        if (itemIds.empty() || itemIds.size() != counts.size())
            continue;
        proto::ChargePoint& point = points.emplace_back();
        point.set_id(row->getID());
        point.set_price(row->getPrice());
        point.set_desc(row->getName());
        for (std::size_t i = 0; i < itemIds.size(); ++i) {
            proto::Item* item = point.add_items();
            item->set_id(itemIds[i]);
            item->set_num(counts[i]);
        }
    }
    return points;
}

} // namespace

Ht2pHp::Ht2pHp() : m_state(std::make_unique<State>())
{
    // The list is filled from the local table on the first getInstance(), so the table must be
    // readable by then.
    m_state->chargePoints = readChargeTable();
}

// Defined here because unique_ptr needs the complete State to delete it.
Ht2pHp::~Ht2pHp() = default;

Ht2pHp* Ht2pHp::getInstance()
{
    static Ht2pHp instance;
    return &instance;
}

void Ht2pHp::logic(float dt)
{
    if (!m_state->baseHeader.has_appid()) {
        if (countDown(m_state->headerTimer, dt)) {
            // Set again before asking, so the request is repeated each second until the header has
            // its appid.
            m_state->headerTimer = HEADER_RETRY_SECONDS;
            askHeader();
        }
    } else if (!m_loggedIn) {
        tickLogin(dt);
    } else {
        tickUpload(dt);
        tickOrderPoll(dt);
        tickSuperSkillReport();
    }
}

void Ht2pHp::tickLogin(float dt)
{
    if (!countDown(m_state->loginTimer, dt))
        return;
    activeAccount();
    // The next attempt waits 30 seconds, unless isValid() or reLogin() cuts that to 1.
    m_state->loginTimer = LOGIN_RETRY_SECONDS;
}

void Ht2pHp::tickUpload(float dt)
{
    // A timer at 0 or below means no uploads until it is set again. The order matters: while a
    // game type is set, countDown() is not reached and the timer stands still.
    if (m_waitUploadCD <= 0 || gameData().getCurGameType() != GAME_TYPE_NONE ||
        !countDown(m_waitUploadCD, dt))
        return;
    doUploadLocalData();
    m_waitUploadCD = UPLOAD_PERIOD_SECONDS;
}

void Ht2pHp::tickSuperSkillReport()
{
    GameData& player = gameData();
    if (player.getCurSuperSkillCD() > 0)
        player.setCurSuperSkillCD(player.getCurSuperSkillCD() - 1);
    const int diamonds = player.getCurSuperSkill();
    if (player.getCurSuperSkillCD() > 0 || diamonds <= 0)
        return;

    // Set before sending, so the following frames do not report the same diamonds again while the
    // request is out. After a failure it simply runs down and the report is retried; a success
    // clears it, so new spending can go out at once.
    player.setCurSuperSkillCD(SUPER_SKILL_RETRY_FRAMES);
    const auto onReported = [diamonds](eHttpErrorCode error) {
        if (error != HTTP_ERROR_NONE)
            return;
        // Uses the captured amount, the one that was sent, since the player's total may have
        // changed by the time of the reply.
        gameData().setCurDiamondForSuperSkill(-diamonds);
        gameData().setCurSuperSkillCD(0);
        platform::TDCCTalkingDataGA::onEvent("逆袭技能", {{"Price", std::to_string(diamonds)}});
    };
    doConsumeDiamond(0, diamonds, false, onReported, false);
}

bool Ht2pHp::isValid(bool showTip)
{
    if (m_loggedIn && m_state->baseHeader.has_appid() && !m_state->token.empty())
        return true;
    // More than a test: it starts a login at once and brings the next attempt forward to 1 second.
    // The answer is still false, even if that login succeeds within the call.
    if (!m_loggedIn)
        activeAccount();
    m_state->loginTimer = LOGIN_SOON_SECONDS;
    if (showTip)
        MsgHelper::getInstance()->delayPostNotification(NOT_LOGGED_IN_TIP_FRAMES, MSG_SHOW_TIP,
                                                        TIP_NOT_LOGGED_IN);
    return false;
}

void Ht2pHp::activeAccount()
{
    // A positive user id means there is an account to log in with. Without one, nothing is sent
    // unless registration is wanted.
    if (gameData().getUserId() > 0)
        doLogin();
    else if (m_state->registerWanted)
        doRegister(0, "");
}

void Ht2pHp::setLoginOk(bool ok)
{
    // Set first, so the requests below already run as logged in.
    m_loggedIn = ok;
    if (!ok)
        return;
    // exchange() returns the old value, so the resource check runs at the first successful login
    // only, not after a reLogin().
    if (!std::exchange(m_state->firstLoginDone, true))
        doCheckResUpdate();
    // Asked only when the local table gave nothing and no list has been set since.
    if (m_state->chargePoints.empty())
        doGetChargeList();
    exeOrderQuery();
}

void Ht2pHp::reLogin()
{
    // Clears only the flag, which sends logic() back to the login stage; the first attempt follows
    // after the short wait.
    setLoginOk(false);
    m_state->loginTimer = LOGIN_SOON_SECONDS;
}

const std::vector<proto::Activity>& Ht2pHp::getCurActivities() const
{
    // A view into the state. setCurActivities() replaces the elements, so pointers to them must
    // not be kept across it.
    return m_state->activities;
}

void Ht2pHp::setCurActivities(const std::vector<proto::Activity>& activities)
{
    m_state->activities = activities;
}

const std::vector<proto::Mail>& Ht2pHp::getCurMailList() const
{
    return m_state->mails;
}

void Ht2pHp::setCurMailList(const std::vector<proto::Mail>& mails)
{
    m_state->mails = mails;
}

const std::vector<proto::ChargePoint>& Ht2pHp::getCurChargePoint() const
{
    return m_state->chargePoints;
}

void Ht2pHp::setCurChargePoint(const std::vector<proto::ChargePoint>& points)
{
    m_state->chargePoints = points;
}

const proto::GameConfig& Ht2pHp::getHttpGameConfig() const
{
    return m_state->gameConfig;
}

void Ht2pHp::setHttpGameConfig(const proto::GameConfig& config)
{
    m_state->gameConfig = config;
}

const proto::BindResponseProto& Ht2pHp::getTempBindData() const
{
    return m_state->bindReply;
}

void Ht2pHp::setTempBindData(const proto::BindResponseProto& reply)
{
    m_state->bindReply = reply;
}

const proto::UploadDataInfo& Ht2pHp::getTempDownloadData() const
{
    return m_state->downloadedCopy;
}

void Ht2pHp::setTempDownloadData(const proto::UploadDataInfo& copy)
{
    m_state->downloadedCopy = copy;
}

const std::string& Ht2pHp::getLotteryPeriod() const
{
    // Part of the game config, so setHttpGameConfig() changes it too.
    return m_state->gameConfig.acttime();
}

} // namespace ZQ_Game
