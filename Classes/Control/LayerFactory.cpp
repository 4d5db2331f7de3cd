/*
 * Builds layers from a single table in which a row ties a class to its layout, depth, tag and
 * entrance. The three create() overloads differ only in how they pick a row: by type, by tag or by
 * class name. Each hands a predicate to build(), which takes the first match, calls the row's
 * construct function, applies depth and tag, and then starts the entrance. The result is left for
 * the caller to add, as BaseControl::openLayer() does.
 */
#include "Classes/Control/LayerFactory.h"

#include "Classes/View/Loading/EnterBattleLoading.h"
#include "Classes/View/Loading/ExitBattleLoading.h"
#include "Classes/View/Loading/StartLoading.h"

// clang-format off
#include "Classes/View/Game/GameMainScene.h"

#include "Classes/View/Game/Game_Pause.h"

#include "Classes/View/Game/Game_Settlement.h"

#include "Classes/View/Game/Game_UI.h"

#include "Classes/View/UI/UI_AccountFound.h"

#include "Classes/View/UI/UI_Activity.h"

#include "Classes/View/UI/UI_BackGround.h"

#include "Classes/View/UI/UI_Backpack.h"

#include "Classes/View/UI/UI_Battle.h"

#include "Classes/View/UI/UI_BattleInfo.h"

#include "Classes/View/UI/UI_BattleState.h"

#include "Classes/View/UI/UI_Bounty.h"

#include "Classes/View/UI/UI_BuyGoldFood.h"

#include "Classes/View/UI/UI_Checkins.h"

#include "Classes/View/UI/UI_Draw.h"

#include "Classes/View/UI/UI_DynamicTips.h"

#include "Classes/View/UI/UI_Equipment.h"

#include "Classes/View/UI/UI_ExchangeCode.h"

#include "Classes/View/UI/UI_Gift.h"

#include "Classes/View/UI/UI_HeroInfo.h"

#include "Classes/View/UI/UI_ItemTips.h"

#include "Classes/View/UI/UI_Login.h"

#include "Classes/View/UI/UI_MailBox.h"

#include "Classes/View/UI/UI_Main.h"

#include "Classes/View/UI/UI_NewPlayer.h"

#include "Classes/View/UI/UI_PlayerInfo.h"

#include "Classes/View/UI/UI_PlayerLvUp.h"

#include "Classes/View/UI/UI_Recharge.h"

#include "Classes/View/UI/UI_ResourceMod.h"

#include "Classes/View/UI/UI_SetLevelMonster.h"

#include "Classes/View/UI/UI_Soldier.h"

#include "Classes/View/UI/UI_Store.h"

#include "Classes/View/UI/UI_Summon.h"

#include "Classes/View/UI/UI_Task.h"
// clang-format on

#include <algorithm>
#include <vector>

namespace ZQ_Game::LayerFactory {
namespace {

// Higher values lie in front. The battle's layers are negative, so gifts, tips and notices cover
// them without extra handling.
enum Depth : int {
    Z_FIELD = -99,
    Z_HUD = -98,
    Z_BATTLE_DIALOG = -97,
    Z_SCREEN = 0,
    // Above the screens at 0 but below the popups at 20: the bar stays visible over a screen such
    // as UI_Store and is covered by UI_Gift.
    Z_RESOURCE_BAR = 10,
    Z_POPUP = 20,
    Z_NOTICE = 1000,
    Z_ACCOUNT_NOTICE = 1001,
};

// BOUNCE and DIALOG are allowed only for classes derived from BaseWidgetLayer, because build()
// casts to that class to start the animation.
enum Entrance {
    PLAIN,
    BOUNCE, ///< pops up
    DIALOG, ///< pops up, and dims what lies below
};

struct Entry
{
    // A pointer, since type_info cannot be copied. The object it points to lives until the program
    // ends.
    const std::type_info* type;
    // Points to the instance of construct() for this row's class, so build() can make any layer
    // without knowing its type.
    BaseLayer* (*construct)(LayerDelegate* delegate, const char* layout, int extension);
    // Used only by classes derived from BaseWidgetLayer; construct() ignores it for the others.
    const char* layout;
    Depth z;
    eLayerTag tag;
    Entrance entrance;
};

// The choice is made at compile time. Only the branch that fits T is instantiated, so a class
// outside BaseWidgetLayer needs no init that accepts a layout and an extension.
template <class T>
BaseLayer* construct(LayerDelegate* delegate, [[maybe_unused]] const char* layout,
                     [[maybe_unused]] int extension)
{
    if constexpr (std::derived_from<T, BaseWidgetLayer>)
        return makeInitialised<T>(delegate, layout, extension);
    else
        return makeInitialised<T>(delegate);
}

template <class T>
Entry layer(const char* layout, Depth z, eLayerTag tag, Entrance entrance = PLAIN)
{
    return {&typeid(T), &construct<T>, layout, z, tag, entrance};
}

// The table is built on the first call and shared afterwards, which avoids depending on the order
// in which static objects of different sources are initialised.
const std::vector<Entry>& entries()
{
    // Order matters where rows share a tag. The three loading screens all carry TAG_LOADING, so a
    // lookup by that tag yields StartLoading; the other two can be reached only by type or by
    // name. The shared tag lets the root scene remove whichever one is showing.
    static const std::vector<Entry> table = {
        layer<StartLoading>("Start", Z_SCREEN, TAG_LOADING),
        layer<EnterBattleLoading>("Loading", Z_SCREEN, TAG_LOADING),
        layer<ExitBattleLoading>("Loading", Z_SCREEN, TAG_LOADING),

        layer<UI_NewPlayer>("Newplayer", Z_NOTICE, TAG_NEW_PLAYER),

        layer<UI_Main>("Main", Z_SCREEN, TAG_UI_MAIN),

        layer<UI_Soldier>("Soldier", Z_SCREEN, TAG_UI_SOLDIER, DIALOG),

        layer<UI_BattleState>("BattleState", Z_SCREEN, TAG_UI_BATTLE_STATE, DIALOG),

        layer<UI_Battle>("Battle", Z_SCREEN, TAG_UI_BATTLE, DIALOG),

        layer<UI_BattleInfo>("BattleInfo", Z_SCREEN, TAG_UI_BATTLE_INFO, DIALOG),

        layer<UI_Activity>("Activity", Z_POPUP, TAG_UI_ACTIVITY),

        layer<UI_Task>("Task", Z_SCREEN, TAG_UI_TASK, DIALOG),

        layer<UI_Equipment>("Equip", Z_SCREEN, TAG_UI_EQUIPMENT, DIALOG),

        layer<UI_Store>("Store", Z_SCREEN, TAG_UI_STORE, DIALOG),

        layer<UI_Checkins>("Checkins", Z_SCREEN, TAG_UI_CHECKINS, DIALOG),

        layer<UI_HeroInfo>("Hero", Z_SCREEN, TAG_UI_HERO_INFO, DIALOG),

        layer<UI_SetLevelMonster>("Map", Z_SCREEN, TAG_UI_SET_LEVEL_MONSTER),

        layer<UI_ResourceMod>("ResourceMod", Z_RESOURCE_BAR, TAG_UI_RESOURCE_MOD),

        layer<UI_Summon>("Summon", Z_SCREEN, TAG_UI_SUMMON, DIALOG),

        layer<UI_Recharge>("Recharge", Z_NOTICE, TAG_UI_RECHARGE, DIALOG),

        layer<UI_MailBox>("Mailbox", Z_POPUP, TAG_UI_MAILBOX, DIALOG),

        layer<UI_PlayerInfo>("Information", Z_SCREEN, TAG_UI_PLAYER_INFO, DIALOG),

        layer<UI_Backpack>("Backpack", Z_SCREEN, TAG_UI_BACKPACK, DIALOG),

        layer<UI_Bounty>("Reward", Z_SCREEN, TAG_UI_BOUNTY, DIALOG),

        layer<UI_ItemTips>("ItemTip", Z_POPUP, TAG_UI_ITEM_TIPS),

        layer<UI_AccountFound>("WXDL", Z_ACCOUNT_NOTICE, TAG_UI_ACCOUNT_FOUND),

        layer<UI_Gift>("LB", Z_POPUP, TAG_UI_GIFT, BOUNCE),

        layer<UI_ExchangeCode>("Skin", Z_POPUP, TAG_UI_EXCHANGE_CODE),

        layer<UI_Draw>("Act", Z_POPUP, TAG_UI_DRAW),

        layer<UI_BuyGoldFood>("BuyGoldFood", Z_POPUP, TAG_UI_BUY_GOLD_FOOD, DIALOG),

        layer<UI_BackGround>("BackGround", Z_SCREEN, TAG_UI_BACKGROUND),

        layer<GameMainScene>("", Z_FIELD, TAG_GAME_MAIN_SCENE),

        layer<Game_UI>("Game", Z_HUD, TAG_GAME_UI),

        layer<Game_Settlement>("Settlement", Z_BATTLE_DIALOG, TAG_GAME_SETTLEMENT, DIALOG),

        layer<Game_Pause>("Pause", Z_BATTLE_DIALOG, TAG_GAME_PAUSE),

        layer<UI_DynamicTips>("Tips", Z_NOTICE, TAG_DYNAMIC_TIPS),

        layer<UI_Login>("Login", Z_POPUP, TAG_UI_LOGIN),

        layer<UI_PlayerLvUp>("PlayerLevelUp", Z_POPUP, TAG_UI_PLAYER_LV_UP),
    };
    return table;
}

// The predicate is called only during this call, so the callers' lambdas may capture their
// arguments by reference.
template <class Predicate>
BaseLayer* build(Predicate matches, LayerDelegate* delegate, int extension, ePopupDialogType popup)
{
    const auto entry = std::find_if(entries().begin(), entries().end(), matches);
    if (entry == entries().end())
        return nullptr;
    BaseLayer* built = entry->construct(delegate, entry->layout, extension);
    if (!built)
        return nullptr;
    // Depth and tag must be set before the layer is handed out: BaseControl::pushSingletonLayer()
    // finds an older copy by the tag and adds the layer without naming a depth.
    built->setLocalZOrder(entry->z);
    built->setTag(entry->tag);
    // DIALOG takes this step and the next, BOUNCE only the next, PLAIN neither. UI_Store is thus
    // dimmed and animated, UI_Gift only animated, and UI_ItemTips simply there.
    if (entry->entrance == DIALOG)
        built->setHasShadow(true);
    // The cast is unchecked. A row that gives an entrance to a class outside BaseWidgetLayer would
    // compile and then behave unpredictably.
    if (entry->entrance != PLAIN)
        static_cast<BaseWidgetLayer*>(built)->popupWithAnim(popup);
    return built;
}

} // namespace

BaseLayer* create(const std::type_info& type, LayerDelegate* delegate, int extension, ePopupDialogType popup)
{
    // Compares the type_info objects and not their addresses, since one type may have more than
    // one such object in a program.
    return build([&](const Entry& entry) { return *entry.type == type; }, delegate, extension, popup);
}

BaseLayer* create(eLayerTag tag, LayerDelegate* delegate, int extension)
{
    // A caller that goes by tag cannot choose the animation; rows that have one use POPUP_SCALE.
    return build([&](const Entry& entry) { return entry.tag == tag; }, delegate, extension, POPUP_SCALE);
}

BaseLayer* create(std::string_view className, LayerDelegate* delegate, int extension)
{
    // The comparison is exact and case-sensitive, so a misspelt name matches no row and gives
    // null.
    const auto named = [&](const Entry& entry) { return classNameOf(*entry.type) == className; };
    return build(named, delegate, extension, POPUP_SCALE);
}

} // namespace ZQ_Game::LayerFactory
