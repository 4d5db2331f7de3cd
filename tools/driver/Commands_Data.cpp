/*
 * Lets a script write fields of the player's data and send data requests to the game model. A
 * request's JSON input becomes an Integer, a String or the value object that the request id calls
 * for, and what the model hands back is turned into JSON again. Tables of getter and setter
 * pointers drive both directions, so one generic function fills a listed class and another
 * describes it. Malformed arguments give an empty reply, while a well-formed request with an
 * unusable input is refused with a reason.
 */
#include "Classes/Model/Data/DataRequests.h"
#include "Classes/Model/GameData.h"
#include "tools/driver/Commands.h"

#include <algorithm>

namespace driver::commands {
namespace {

using namespace ZQ_Game;

/// A value object's field, under the name that scripts use.
template <class T>
struct Field
{
    std::string_view name;
    // Pointers to members need an object only when called, so the tables below can be constants
    // shared by every call.
    int (T::*get)() const;
    void (T::*set)(int);
};

constexpr Field<HeroDataInfo> HERO_FIELDS[] = {
    {"heroId", &HeroDataInfo::getHeroId, &HeroDataInfo::setHeroId},
    {"heroLv", &HeroDataInfo::getHeroLv, &HeroDataInfo::setHeroLv},
    {"heroExp", &HeroDataInfo::getHeroExp, &HeroDataInfo::setHeroExp},
    {"skillLv1", &HeroDataInfo::getSkillLv1, &HeroDataInfo::setSkillLv1},
    {"skillLv2", &HeroDataInfo::getSkillLv2, &HeroDataInfo::setSkillLv2},
    {"skillLv3", &HeroDataInfo::getSkillLv3, &HeroDataInfo::setSkillLv3},
    {"equipLv1", &HeroDataInfo::getEquipLv1, &HeroDataInfo::setEquipLv1},
    {"equipLv2", &HeroDataInfo::getEquipLv2, &HeroDataInfo::setEquipLv2},
    {"equipLv3", &HeroDataInfo::getEquipLv3, &HeroDataInfo::setEquipLv3},
    {"equipLv4", &HeroDataInfo::getEquipLv4, &HeroDataInfo::setEquipLv4},
    {"starLv", &HeroDataInfo::getStarLv, &HeroDataInfo::setStarLv},
};
// Like HERO_FIELDS, this table works both ways: fill reads a request's input through it and
// describe writes a request's output.
constexpr Field<ChangeBattleInfoReq> BATTLE_FIELDS[] = {
    {"battleId", &ChangeBattleInfoReq::getBattleId, &ChangeBattleInfoReq::setBattleId},
    {"starNum", &ChangeBattleInfoReq::getStarNum, &ChangeBattleInfoReq::setStarNum},
    {"dekaronNum", &ChangeBattleInfoReq::getDekaronNum, &ChangeBattleInfoReq::setDekaronNum},
    {"dekaronDayNum", &ChangeBattleInfoReq::getDekaronDayNum, &ChangeBattleInfoReq::setDekaronDayNum},
    {"maxBuildingNum", &ChangeBattleInfoReq::getMaxBuildingNum, &ChangeBattleInfoReq::setMaxBuildingNum},
};
constexpr Field<ChangeItemDataReq> ITEM_FIELDS[] = {
    {"itemId", &ChangeItemDataReq::getItemId, &ChangeItemDataReq::setItemId},
    {"itemNum", &ChangeItemDataReq::getItemNum, &ChangeItemDataReq::setItemNum},
    {"heroId", &ChangeItemDataReq::getHeroId, &ChangeItemDataReq::setHeroId},
};
constexpr Field<EquipLvUpReq> EQUIPMENT_FIELDS[] = {
    {"heroId", &EquipLvUpReq::getHeroId, &EquipLvUpReq::setHeroId},
    {"equipId", &EquipLvUpReq::getEquipId, &EquipLvUpReq::setEquipId},
};
constexpr Field<SkillLvUpReq> SKILL_FIELDS[] = {
    {"heroId", &SkillLvUpReq::getHeroId, &SkillLvUpReq::setHeroId},
    {"skillIndex", &SkillLvUpReq::getSkillIndex, &SkillLvUpReq::setSkillIndex},
};
// Only describe uses this table, since no request id in toValueObject takes a TaskDataInfo as its
// input.
constexpr Field<TaskDataInfo> TASK_FIELDS[] = {
    {"taskId", &TaskDataInfo::getTaskId, &TaskDataInfo::setTaskId},
    {"conductNum", &TaskDataInfo::getConductNum, &TaskDataInfo::setConductNum},
    {"targetNum", &TaskDataInfo::getTargetNum, &TaskDataInfo::setTargetNum},
    {"changeDays", &TaskDataInfo::getChangeDays, &TaskDataInfo::setChangeDays},
    {"getAll", &TaskDataInfo::getGetAll, &TaskDataInfo::setGetAll},
};
// Scripts must spell these names with the leading n, because fill compares them exactly.
constexpr Field<TaskRefreshDataInfo> PROGRESS_FIELDS[] = {
    {"nTaskId", &TaskRefreshDataInfo::getnTaskId, &TaskRefreshDataInfo::setnTaskId},
    {"nChangeData", &TaskRefreshDataInfo::getnChangeData, &TaskRefreshDataInfo::setnChangeData},
};

/// Null when a member is no field, or no integer.
template <class T, std::size_t N>
Ref* fill(const Field<T> (&fields)[N], const Json& object)
{
    // Fields that the object leaves out keep what the constructor gave them, so {} yields an
    // untouched value object.
    T* value = make<T>();
    for (const Json::Member& member : object.members()) {
        // One bad member spoils the whole input. With {"heroId": 3, "lv": 2}, heroId is set, then
        // lv matches no entry and the result is null, so a misspelt name reaches the script as a
        // refusal.
        const auto* field =
            std::find_if(fields, fields + N, [&](const Field<T>& f) { return f.name == member.first; });
        if (field == fields + N || !member.second.isInt())
            return nullptr;
        (value->*field->set)(member.second.intOr());
    }
    return value;
}

// The reverse of fill. It reports every field of the table, also those that still hold their
// defaults.
template <class T, std::size_t N>
Json describe(const Field<T> (&fields)[N], const T& value)
{
    Json object = Json::object();
    for (const Field<T>& field : fields)
        object.set(field.name, (value.*field.get)());
    return object;
}

// Several ids share one class, so the id picks the table and the table's type picks the class to
// make. An id that takes fields needs a case here, or its members are dropped without a check.
Ref* toValueObject(eDataReqId id, const Json& object)
{
    switch (id) {
    case REQ_HERO_ADD: return fill(HERO_FIELDS, object);
    case REQ_HERO_SKILL_PRICE:
    case REQ_HERO_SKILL_LEVEL_UP: return fill(SKILL_FIELDS, object);
    case REQ_ITEM_ADD:
    case REQ_ITEM_USE:
    case REQ_ITEM_SELL: return fill(ITEM_FIELDS, object);
    case REQ_BATTLE_SAVE:
    case REQ_BATTLE_RECORD:
    case REQ_BATTLE_SET_COUNT: return fill(BATTLE_FIELDS, object);
    case REQ_EQUIP_LEVEL_UP: return fill(EQUIPMENT_FIELDS, object);
    case REQ_TASK_PROGRESS: return fill(PROGRESS_FIELDS, object);
    // The request takes no value object; a script may still see what it makes of a wrong input.
    default: return make<Ref>();
    }
}

Ref* toInput(eDataReqId id, const Json& input)
{
    // The JSON type decides first and the id matters only for objects: 3 becomes an Integer
    // whatever the request. Null and arrays give a null pointer, and request tells the two apart.
    if (input.isInt())
        return Integer::create(input.intOr());
    if (input.isString())
        return String::create(input.stringOr());
    return input.isObject() ? toValueObject(id, input) : nullptr;
}

Json toJson(const Ref* output)
{
    // A dynamic_cast of a null pointer gives null, so an output that the model did not fill falls
    // through each test and ends as JSON null. An object of a type not tested here ends the same
    // way.
    if (const auto* number = dynamic_cast<const Integer*>(output))
        return number->getValue();
    if (const auto* flag = dynamic_cast<const Bool*>(output))
        return flag->getValue();
    if (const auto* text = dynamic_cast<const String*>(output))
        return text->getValue();
    if (const auto* hero = dynamic_cast<const HeroDataInfo*>(output))
        return describe(HERO_FIELDS, *hero);
    if (const auto* battle = dynamic_cast<const ChangeBattleInfoReq*>(output))
        return describe(BATTLE_FIELDS, *battle);
    if (const auto* task = dynamic_cast<const TaskDataInfo*>(output))
        return describe(TASK_FIELDS, *task);
    return nullptr;
}

/// Posts the messages on which the screens repaint. False when there is no such field.
bool setPlayerField(std::string_view field, std::int64_t wide)
{
    GameData& player = gameData();
    // The int setters take this narrowed value. userId takes the full 64-bit number, and guide
    // keeps its low 32 bits, so -1 becomes 4294967295.
    const int value = saturate(wide);
    // Shared by level, exp and hero. Gold and vitality build their own notice, whose parameter
    // says which of the two changed; the remaining fields are set without one.
    const Notice playerChanged{MSG_PLAYER_CHANGED, NO_PARAM};
    if (field == "userId")
        player.setUserId(wide);
    else if (field == "level")
        player.setCurPlayerLv(value, playerChanged);
    else if (field == "exp")
        player.setCurPlayerExp(value, playerChanged);
    else if (field == "hero")
        player.setSelectHeroId(value, playerChanged);
    else if (field == "gold")
        player.setConsumeNum(CONSUME_GOLD, value, {MSG_CONSUME_CHANGED, CONSUME_GOLD});
    else if (field == "vitality")
        player.setConsumeNum(CONSUME_VITALITY, value, {MSG_CONSUME_CHANGED, CONSUME_VITALITY});
    else if (field == "stage")
        player.setNotPassLevelId(value);
    else if (field == "guide")
        player.setGuideResult(static_cast<std::uint32_t>(wide));
    else if (field == "kills")
        player.setTotalKillMonsterNum(value);
    else
        return false;
    return true;
}

} // namespace

Reply set(Driver& /*driver*/, Arguments& arguments)
{
    const std::string_view field = arguments.takeWord();
    const std::optional<std::int64_t> value = arguments.takeNumber<std::int64_t>();
    // setPlayerField stands last in the condition, so nothing is written unless the number was
    // read and no text follows it.
    if (!value || !arguments.isEmpty() || !setPlayerField(field, *value))
        return std::nullopt;
    return accept();
}

Reply request(Driver& /*driver*/, Arguments& arguments)
{
    const std::optional<int> number = arguments.takeNumber();
    // No text after the number counts as JSON null, meaning no input. Text that does not parse
    // leaves the optional empty and ends in the return below.
    const std::optional<Json> json = arguments.isEmpty() ? Json() : Json::parse(arguments.takeRest());
    if (!number || !json)
        return std::nullopt;
    const auto id = static_cast<eDataReqId>(*number);
    Ref* in = toInput(id, *json);
    // A null input is legitimate when the script gave none. It is an error only when there was
    // JSON that toInput could not use.
    if (!in && !json->isNull())
        return refuse("the input is an integer, a string, or an object of the value object's integer fields");

    // Starts as null so that toJson has a defined value to read when the request sets no output.
    Ref* out = nullptr;
    const bool handled = gameData().sendDataRequest(id, in, &out);
    return accept({{"handled", handled}, {"out", toJson(out)}});
}

} // namespace driver::commands
