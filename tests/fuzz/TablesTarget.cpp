// The game's tables. The first byte chooses the table and whether the rest comes as rows of text or as the
// table's file in the writable directory; every row that is read must then be found by its id.

#include "Classes/Core/Utils/XMLReader.h"
#include "engine/base/Ref.h"
#include "engine/io/Files.h"
#include "tests/fuzz/Fixture.h"
#include "tests/support/TempDir.h"

#include <array>

using namespace ZQ_Game;
using namespace engine;

namespace {

constexpr std::array TABLES{
    XML_BULLET_INFO,       XML_GAME_CONFIG,  XML_LEVEL_UP_INFO, XML_SOLIDER_INFO,  XML_MONSTER_INFO,
    XML_SECTION_INFO,      XML_BATTLE_INFO,  XML_HERO_INFO,     XML_SKILL_INFO,    XML_EQUIP_INFO,
    XML_APPEAR_MONSTER,    XML_VIP,          XML_ITEM_INFO,     XML_DAILY_INFO,    XML_LEVEL_UP_GOLD,
    XML_BUY_GOLD_AND_FOOD, XML_MISSION_INFO, XML_STORY,         XML_GUIDANCE,      XML_BATTLE_FOREVER,
    XML_ITEM_GROUP,        XML_GAME_HINT,    XML_SKIN,          XML_SM_SKILL_INFO, XML_DRAW_INFO,
    XML_ACTIVITY,          XML_CHARGE2,
};

struct World
{
    World()
    {
        files::setResourceDirectory(resources.path());
        files::setWritablePath(saves.path());
        XMLReader::getInstance()->initData();
    }

    TempDir resources;
    TempDir saves;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static World world;
    if (size == 0)
        return 0;
    const eXMLFileIndex table = TABLES[(data[0] >> 1) % TABLES.size()];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    XMLReader& reader = *XMLReader::getInstance();
    if (data[0] & 1) {
        world.saves.write("XML/" + reader.getXmlName(table) + ".xml", rest);
        reader.reload(table);
    } else {
        reader.loadFromText(table, rest);
    }

    for (const IXMLInfo* row : reader.getXmlFileInfo(table)) {
        const IXMLInfo* first = reader.getRowData(table, row->getID());
        require(first && first->getID() == row->getID());
    }
    drainAutoreleasePool();
    return 0;
}
