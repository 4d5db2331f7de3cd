/*
 * Builds a column of red figures rising from the corner of the visible area; refresh rewrites
 * three of them, and the other two keep their first values.
 */
#include "Classes/Core/BaseClass/Ctl/MemoryDisplay.h"

#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Model/GameData.h"
#include "engine/scene/Director.h"

namespace ZQ_Game {
namespace {

constexpr Vec2 FIRST_LINE{10, 70};
constexpr int LINE_PITCH = 20;
constexpr Size CELL{25, 33};
constexpr Size LINE_SIZE{200, 33};

} // namespace

// Members are initialised in the order of their declaration, and each call adds the next line up,
// so reordering the fields would move the figures.
MemoryDisplay::MemoryDisplay()
    : m_soldiers(createTextAtlas(0)), m_monsters(createTextAtlas(0)), m_memory(createTextAtlas(0))
{
    createTextAtlas(JniMsg::SendMsg_Long(JNI_MSG_USED_MEMORY));
    createTextAtlas(JniMsg::SendMsg_Long(JNI_MSG_TOTAL_MEMORY));
    setPosition(Director::instance().getVisibleOrigin() + FIRST_LINE);
}

ui::Digits* MemoryDisplay::createTextAtlas(int value)
{
    auto* line = ui::Digits::create(std::to_string(value), "TextAtlas_Num.png", CELL);
    line->setContentSize(LINE_SIZE);
    line->setAnchorPoint({0, 0});
    line->setColor(Color::RED);
    line->setScale(0.5f);
    // Read before addChild: the third line finds two children and sits at 20 * 2 = 40.
    line->setPosition({0, LINE_PITCH * getChildrenCount()});
    addChild(line);
    return line;
}

void MemoryDisplay::refresh()
{
    int soldiers = 0;
    int monsters = 0;
    gameData().getGameObjNumInfo(&soldiers, &monsters);
    m_soldiers->setNumber(soldiers);
    m_monsters->setNumber(monsters);
    m_memory->setNumber(JniMsg::SendMsg_Long(JNI_MSG_USED_MEMORY));
}

} // namespace ZQ_Game
