/*
 * Shows the items of one tab as a grid of cloned cells and sells them from a detail panel. The
 * open tab is kept as its request id, which the tab table turns into a button, a list function and
 * a range of item ids. showSelectInfo() loads the touched item's id, count and price into members,
 * the add and cut buttons change the sell count, and sell() sends it and fills the grid again.
 */
#include "Classes/View/UI/UI_Backpack.h"

#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/Data/DataReqId.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "engine/action/Actions.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace ZQ_Game {
namespace {

constexpr int COLUMNS = 6;
constexpr Vec2 CELL_GAP{27.5f, 5};
constexpr int UNBOUNDED = -1;
/// The ids up to this one are currencies.
constexpr int LAST_CURRENCY = 2;

constexpr std::string_view TAB_OPEN = "Backpack_Btn_Backpack_Normal.png";
constexpr std::string_view TAB_CLOSED = "Backpack_Btn_Backpack_Gray.png";

struct Tab
{
    eDataReqId request;
    std::string_view button;
    std::vector<requests::ItemStack> (*list)();
    int above;
    int below;

    // Both bounds are exclusive: with `above` at 2, id 2 is refused and id 3 passes. An unbounded
    // tab checks the lower end only.
    bool holds(int itemId) const { return itemId > above && (below == UNBOUNDED || itemId < below); }
};

constexpr std::array TABS{
    Tab{REQ_ITEM_LIST_ALL, "C_Button_All", requests::allItems, LAST_CURRENCY, UNBOUNDED},
    Tab{REQ_ITEM_LIST_DEBRIS, "C_Button_Puzzle", requests::fragmentItems, ITEM_FRAGMENT_BASE, UNBOUNDED},
    Tab{REQ_ITEM_LIST_MATERIAL, "C_Button_Material", requests::materialItems, ITEM_MATERIAL_BASE,
        ITEM_FRAGMENT_BASE},
    Tab{REQ_ITEM_LIST_OTHER, "C_Button_Other", requests::otherItems, LAST_CURRENCY, ITEM_MATERIAL_BASE},
};

// Gives null for an id that no tab has, such as the 0 that m_tab holds before the first tab opens.
const Tab* findTab(int request)
{
    const auto* tab =
        std::find_if(TABS.begin(), TABS.end(), [&](const Tab& each) { return each.request == request; });
    return tab == TABS.end() ? nullptr : tab;
}

} // namespace

void UI_Backpack::onInitFinish()
{
    addGeneralBackGround();
    setIsHandleMsg(true);
    // Must be found before showBagList() runs, since fillGrid() clones it and gives up without it.
    // The pattern itself stays hidden.
    m_cellTemplate = findWidget("Image_BG2/C_Image_Item");
    setWidgetVisible(m_cellTemplate, false);
    setWidgetVisible("C_Panel_ItemInfo", false);
    showBagList(REQ_ITEM_LIST_ALL);

    for (const Tab& tab : TABS)
        bindTouchEventListener(
            tab.button, [this, request = tab.request] { showBagList(request); }, SOUND_BUTTON_SELECT);
    bindHoldToRepeat(findWidget("C_Image_Sell/C_Button_Add"), [this] { updateAutoSell(1); });
    bindHoldToRepeat(findWidget("C_Image_Sell/C_Button_Cut"), [this] { updateAutoSell(-1); });
    bindTouchEventListener("C_Image_Sell/C_Button_State", [this] { sell(); });
    for (const char* closer : {"C_Panel_ItemInfo", "C_Panel_ItemInfo/C_Button_CloseInfo"})
        bindTouchEventListener(closer, [this] { setCloseSelectInfo(); });
}

bool UI_Backpack::handleMsg(MsgData* msg)
{
    return msg->getType() == MSG_MUSIC_CHANGED || msg->getType() == MSG_SOUND_CHANGED;
}

// With no tab open, both arguments keep the values the caller gave them.
void UI_Backpack::getShowTypeItemId(int& min, int& max) const
{
    if (const Tab* tab = findTab(m_tab)) {
        min = tab->above;
        max = tab->below;
    }
}

std::string_view UI_Backpack::getBtnNameForShowType() const
{
    const Tab* tab = findTab(m_tab);
    return tab ? tab->button : "";
}

void UI_Backpack::showBagList(int tab)
{
    // Touching the open tab again does not refill the grid, so sell() calls fillGrid() directly.
    if (tab == m_tab)
        return;
    // The button is looked up through m_tab, so the old one has to be greyed before m_tab changes
    // and the new one lit after.
    setShowTypeButtonState(false);
    m_tab = tab;
    setShowTypeButtonState(true);
    fillGrid();
}

void UI_Backpack::setShowTypeButtonState(bool selected)
{
    if (const std::string_view button = getBtnNameForShowType(); !button.empty())
        setButtonImage(button, selected ? TAB_OPEN : TAB_CLOSED, TAB_OPEN);
}

void UI_Backpack::fillGrid()
{
    const Tab* tab = findTab(m_tab);
    auto* view = findWidget<ui::ScrollView>("C_ScrollView_View");
    if (!tab || !view || !m_cellTemplate)
        return;
    view->jumpToTop();
    // Emptying m_cells here also restarts the numbering below, which takes each cell's place from
    // the vector's size.
    for (Widget* cell : std::exchange(m_cells, {}))
        view->removeChild(cell);

    const std::vector<requests::ItemStack> items = tab->list();
    const Size cellSize = m_cellTemplate->getContentSize();
    const Vec2 pitch = Vec2{cellSize.width, cellSize.height} + CELL_GAP;
    // Rounds up to whole rows: 12 items give 17 / 6 = 2 rows, 13 give 18 / 6 = 3.
    const int rows = (static_cast<int>(items.size()) + COLUMNS - 1) / COLUMNS;
    const Size window = view->getContentSize();
    const float height = std::max(window.height, std::floor(static_cast<float>(rows) * pitch.y + CELL_GAP.y));
    view->setInnerSize({window.width, height});

    // The pattern was placed for an inner area as high as the window, and y grows upwards. If the
    // window is 400 high and the inner area 600, the first cell moves up by 200 to stay at the
    // top.
    const Vec2 first = m_cellTemplate->getLayoutPosition() + Vec2{0, height - window.height};
    for (const requests::ItemStack& item : items) {
        if (!tab->holds(item.id))
            continue;
        // Counts the cells made so far, not the items seen, so a skipped item leaves no hole. With
        // 7 cells present the next goes to row 1, column 1.
        const auto [row, column] = std::div(static_cast<int>(m_cells.size()), COLUMNS);
        addCell(item, first + Vec2{static_cast<float>(column) * pitch.x, -static_cast<float>(row) * pitch.y});
        view->addChild(m_cells.back());
    }
    setWidgetVisible("C_Image_None", m_cells.empty());
}

void UI_Backpack::addCell(const requests::ItemStack& item, Vec2 position)
{
    Widget* cell = m_cells.emplace_back(m_cellTemplate->clone());
    cell->setPosition(position);
    cell->setVisible(true);
    // A cell whose item could not be shown gets no touch handler, so it cannot open the panel.
    if (showItem(*this, cell, item.id, item.count))
        bindTouchEventListener(cell, [this, id = item.id] { showSelectInfo(id); });
}

void UI_Backpack::showSelectInfo(int itemId)
{
    m_itemId = itemId;
    const auto* item = XMLReader::row<XmlInfo_ItemInfo>(itemId);
    if (!item)
        return;
    Widget* panel = findWidget("C_Panel_ItemInfo");
    showItem(*this, panel, itemId, {}, "C_Image_Props");
    showItemName(*this, panel, itemId);
    setText(panel, "C_Label_Des", item->getDesc());

    m_ownedCount = requests::itemCount(itemId);
    Widget* count = findWidget(panel, "C_AtlasLabel_Number");
    setTextAtlas(count, m_ownedCount);
    // The unit follows the right edge of the number, whose width depends on its digits, so the
    // count has to be set first.
    if (Widget* unit = findWidget(panel, "Image_Individual"); unit && count)
        unit->setPositionX(count->getBoundingBox().maxX());

    m_price = item->getPrice();
    m_sellCount = 1;
    // A price of 0 marks an item that cannot be sold here, and the whole selling block is hidden.
    setWidgetVisible(panel, "C_Image_Sell", m_price != 0);
    showSellCount();

    showChildDialog(panel, true);
    setWidgetScale("Image_InfoBG1", 0);
    bindWdgAction("Image_InfoBG1",
                  act::sequence(act::scaleTo(0.2f, 1.1f), act::scaleTo(0.08f, 0.9f), act::scaleTo(0.08f, 1)));
}

void UI_Backpack::setCloseSelectInfo()
{
    setWidgetScale("Image_InfoBG1", 0);
    showChildDialog("C_Panel_ItemInfo", false);
}

void UI_Backpack::updateAutoSell(int change)
{
    // Keeps the count between 1 and the number owned: with 5 owned, adding stops at 5 and cutting
    // stops at 1.
    if (change > 0 ? m_sellCount >= m_ownedCount : m_sellCount <= 1)
        return;
    m_sellCount += change;
    showSellCount();
}

void UI_Backpack::showSellCount()
{
    setTextAtlas("C_Image_Sell/C_AtlasLabel_Num", m_sellCount);
    // Widened before multiplying, because a total such as 50000 * 50000 = 2500000000 does not fit
    // in a 32-bit int.
    setTextAtlas("C_Image_Sell/C_AtlasLabel_AllGold", std::int64_t{m_price} * m_sellCount);
    setAddCutButtonColor();
}

void UI_Backpack::setAddCutButtonColor()
{
    showAvailability(*this, findWidget("C_Button_Add"), m_sellCount < m_ownedCount);
    showAvailability(*this, findWidget("C_Button_Cut"), m_sellCount > 1);
}

void UI_Backpack::sell()
{
    requests::sellItem(m_itemId, m_sellCount);
    fillGrid();
    showChildDialog("C_Panel_ItemInfo", false);
}

} // namespace ZQ_Game
