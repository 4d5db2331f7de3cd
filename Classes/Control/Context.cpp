/*
 * Runs the game's phases from a root scene at the bottom of the scene stack. Each update compares
 * the requested state with the current one and, on a change, shows a loading layer or pushes the
 * control waiting in m_control. A loading layer reports back through onGameEvent(), which builds
 * the menu or battle control and requests the matching state. When that control later pops itself,
 * the root scene runs again and finds the next request. The static application handlers set up
 * screen, paths and random seed, and pause or resume the sound.
 */
#include "Classes/Control/Context.h"

#include "Classes/Control/GameControl.h"
#include "Classes/Control/UIControl.h"
#include "Classes/Core/BaseResolution.h"
#include "Classes/Core/Utils/SensitiveWordHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/View/Loading/EnterBattleLoading.h"
#include "Classes/View/Loading/ExitBattleLoading.h"
#include "Classes/View/Loading/StartLoading.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

#include <cstdlib>

namespace ZQ_Game {
namespace {

constexpr float BATTLE_FRAME_INTERVAL = 1.f / 45;
constexpr float MENU_FRAME_INTERVAL = 1.f / 30;
// The update that sets the countdown also takes the first step: 2 becomes 1 at once and 0 in the
// next update, so the effects go one frame after the loading screen was added.
constexpr int RELEASE_EFFECT_FRAMES = 2;
constexpr int EXTRA_ARCHIVES = 4;
constexpr int UPDATE_ARCHIVES = 9;

constexpr const char* SEARCH_PATHS[] = {
    "Music",
    "res",
    "res/UI",
    "res/UI/Common",
    "res/UI/Guide",
    "res/UI/Combat_Title",
    "res/Animation",
    "res/Animation/Anim_Com",
    "res/Animation/Anim_Hero",
    "res/Animation/Anim_Boss",
    "res/Animation/Anim_Monster",
    "res/Animation/Anim_Bullet",
    "res/Animation/Anim_Soldier",
    "res/Animation/Anim_Building",
    "res/Animation/Anim_Skill",
    "res/Images",
    "res/Images/GameBg",
    "res/Images/TextAtlasPng",
    "res/XML",
    "res/Particle",
    "res/TiledMap",
    "res/Spine",
    "res/Font",
    "res/UI/Dolls",
    "res/UI/Item",
    "res/UI/Tobrel",
    "res/UI/Skill",
    "res/UI/Tips",
    "res/UI/BattleTitle",
    "res/UI/BossTitle",
    "res/UI/Equipment",
    "res/UI/HeroDesc",
    "res/UI_Test",
};

Context* instance = nullptr;

/// A later archive overrides the earlier ones, and any of them may be absent.
void mountArchives()
{
    files::mountArchive("QN.mp3");
    for (int i = 1; i <= EXTRA_ARCHIVES; ++i)
        files::mountArchive(fmt::format("QN{}.mp3", i));
    for (int i = 1; i <= UPDATE_ARCHIVES; ++i)
        files::mountArchive(fmt::format("GameUpdate/XQN{}.mp3", i));
}

} // namespace

Context::Context()
{
    // Set here and not in getInstance(), so a getInstance() call made while init() is still
    // running finds this object instead of building a second one.
    instance = this;
}

Context::~Context()
{
    // The game may end while a battle is loading, before there is a control to take the model along.
    PlatformModel::destroyInstance();
    instance = nullptr;
}

Context* Context::getInstance()
{
    return instance ? instance : makeInitialised<Context>();
}

eContextState Context::currentState()
{
    return instance ? instance->m_state : CTX_STATE_NONE;
}

bool Context::handleApplicationDidFinishLaunching()
{
    Director& director = Director::instance();
    director.setFrameInterval(BATTLE_FRAME_INTERVAL);
    // A square screen passes, since only a width below the height is refused.
    if (const Size frame = director.getFrameSize(); frame.width < frame.height) {
        log::warning(LOG_TAG, "The game runs only in landscape");
        director.end();
        return false;
    }
    Tools::screenAutoAdapt(BASE_WIDTH, BASE_HEIGHT);
    for (const char* path : SEARCH_PATHS)
        files::addSearchPath(path);
    srand48(clock::nowMilliseconds());
    return true;
}

void Context::handleApplicationDidEnterBackground()
{
    SoundHelper::getInstance()->pauseBk();
    // The cast gives null in the menus and on the loading screens, so there only the music stops.
    // Coming back resumes only the music; a paused battle waits for EVENT_RESUME.
    if (auto* battle = dynamic_cast<GameControl*>(BaseControl::running()))
        battle->onGameEvent(EVENT_PAUSE, 0);
}

void Context::handleApplicationWillEnterForeground()
{
    SoundHelper::getInstance()->resumeBk();
}

bool Context::init()
{
    // The archives come first so that whatever opens files below finds their contents. The sound
    // settings in turn are read from gameData(), which must be initialised before them.
    mountArchives();
    XMLReader::getInstance()->initData();
    gameData().init();
    SoundHelper::getInstance()->init(gameData().getMusicOpen(), gameData().getSoundEffectOpen());
    SensitiveWordHelper::getInstance()->parseForbiddenWords();
    scheduleUpdate();
    return true;
}

void Context::setCurControl(BaseControl* control)
{
    m_control = control;
}

void Context::logic()
{
    checkState();
    checkReleaseEffect();
}

void Context::checkState()
{
    // Work is done only on a change. The members start as CTX_STATE_NONE and
    // CTX_STATE_START_LOADING, so the first update already differs and opens the start screen.
    if (m_nextState == m_state)
        return;
    m_state = m_nextState;
    removeChildByTag(TAG_LOADING);

    switch (m_state) {
    case CTX_STATE_NONE: break;
    case CTX_STATE_START_LOADING: showLoading(StartLoading::create(this)); break;
    case CTX_STATE_ENTER_BATTLE_LOADING:
        showLoading(EnterBattleLoading::create(this));
        m_releaseEffectCountdown = RELEASE_EFFECT_FRAMES;
        break;
    case CTX_STATE_EXIT_BATTLE_LOADING:
        showLoading(ExitBattleLoading::create(this));
        m_releaseEffectCountdown = RELEASE_EFFECT_FRAMES;
        break;
    case CTX_STATE_UI:
    case CTX_STATE_BATTLE:
        if (m_control)
            Director::instance().pushScene(m_control);
        // Dropping this reference leaves the pushed scene to the director. Were it kept, popping
        // the scene would not destroy it, and the battle model, which goes in GameControl's
        // destructor, would stay too.
        m_control.reset();
        break;
    }
}

void Context::showLoading(Node* screen)
{
    if (screen)
        addChild(screen);
}

void Context::checkReleaseEffect()
{
    if (m_releaseEffectCountdown > 0 && --m_releaseEffectCountdown == 0)
        SoundHelper::getInstance()->releaseEff();
}

void Context::onGameEvent(eGameEventType type, int /*param*/, Ref* /*obj*/)
{
    // Only the request is recorded here. The loading layer that sent the event is removed by
    // checkState() in a later step, not in the middle of its own call.
    if (type == EVENT_UI_LOADED) {
        Director::instance().setFrameInterval(MENU_FRAME_INTERVAL);
        if (UIControl* control = UIControl::create(m_enterUIParam)) {
            m_control = control;
            // The chosen screen serves one entry. Without the reset, the next return to the menus
            // would open it again.
            m_enterUIParam = ENTER_UI_MAIN;
            m_nextState = CTX_STATE_UI;
        }
    } else if (type == EVENT_BATTLE_LOADED) {
        Director::instance().setFrameInterval(BATTLE_FRAME_INTERVAL);
        if (GameControl* control = GameControl::create()) {
            m_control = control;
            m_nextState = CTX_STATE_BATTLE;
        }
    }
}

} // namespace ZQ_Game
