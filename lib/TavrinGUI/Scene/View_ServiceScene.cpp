/*
 * Runs a page that lists the scenes of bank A or B and lets the user select, store, recall, edit,
 * lock, copy and delete them. The constructor builds the widgets, binds five model parameters and
 * fills the list; m_list holds the rows of the current bank together with their selection flags,
 * and m_table asks for cells and flags through callbacks. A row selection is written to model
 * parameter 0, and modelValueChanged then moves the view, the remembered number and the enabled
 * states to match. m_bankMemory keeps a scene number and a scroll position for each bank, so
 * toggling returns to the same place. The list must be reloaded and sorted before the table is
 * reloaded, because rows are matched by index.
 */
#include "TavrinGUI/Scene/View_ServiceScene.h"

#include <QEvent>
#include <QPainter>
#include <QRegularExpression>

#include <new>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/Scene/ServicePageLooks.h"
#include "TavrinGUI/Scene/Widget_SceneListCell.h"
#include "TavrinGUI/TavrinTable.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Scene/ScenePrivate.h"



namespace TAVRIN {

using servicepage::face;
using servicepage::textOf;
using servicepage::valueOf;

namespace {

typedef TavrinWidgetFactory F;
typedef SceneItemCacheList::Bank Bank;
// Rights handed to permitted(). The edit right guards store, edit, lock, cut, paste and delete;
// the recall right guards recall. Copy asks for neither.
const unsigned int kSceneEditRight = 0;
const unsigned int kSceneRecallRight = 1;

// Tags tie the rows of kSceneWidgets to the switch in the constructor, to releaseButton and to
// kHeaderKeys. They must stay distinct and must not be 0, which the untagged caption label uses.
enum SceneTag : uint32_t {
    SCENE_TAG_LIST = 1,
    SCENE_TAG_SCROLL = 2,
    SCENE_TAG_STORE = 3,
    SCENE_TAG_RECALL = 4,
    SCENE_TAG_EDIT = 5,
    SCENE_TAG_BANK_A = 6,
    SCENE_TAG_BANK_B = 7,
    SCENE_TAG_INFORMATION = 8,
    SCENE_TAG_HEADER_NO = 9,
    SCENE_TAG_HEADER_TITLE = 10,
    SCENE_TAG_HEADER_FADETIME = 11,
    SCENE_TAG_HEADER_LOCK = 12,
    SCENE_TAG_HEADER_TIMESTAMP = 13,
    SCENE_TAG_HEADER_INFORMATION = 14
};

// Builds a button with two faces, state 0 for off and state 1 for on, each with a plain and a
// pressed image. setConditionButtonBank picks the state, so the order of the two faces matters.
UIWidgets::PAButtonData bankButton(const char* off, const char* offHandled, const char* on, const char* onHandled)
{
    return looks::button(2, false, nullptr, face(0, 13, "#dadada", 2, off, offHandled),
                         face(1, 13, "#181818", 2, on, onHandled));
}
const UIWidgets::PAButtonData kSceneBankA =
    bankButton(":/Service/Scene/scn_bt_bankA_off", ":/Service/Scene/scn_bt_bankA_off_handled",
               ":/Service/Scene/scn_bt_bankA_on", ":/Service/Scene/scn_bt_bankA_on_handled");
const UIWidgets::PAButtonData kSceneBankB =
    bankButton(":/Service/Scene/scn_bt_bankB_off", ":/Service/Scene/scn_bt_bankB_off_handled",
               ":/Service/Scene/scn_bt_bankB_on", ":/Service/Scene/scn_bt_bankB_on_handled");
UIWidgets::PAButtonData sceneHeader(const char* title)
{
    return looks::button(2, false, title, face(0, 0, "#9CA815", 1, "#242424", "#191919"));
}
const UIWidgets::PAButtonData kHeaderNo = sceneHeader("No.    ");
const UIWidgets::PAButtonData kSceneHeaderTitle = sceneHeader("  Title");
const UIWidgets::PAButtonData kSceneHeaderDate = sceneHeader("  Date");
// Shared by the fade time and lock headers. The title is empty because paintListHeaderButton draws
// an image for them instead of text.
const UIWidgets::PAButtonData kHeaderMark =
    looks::button(2, false, "", face(0, 0, "gray", 1, "#242424", "#191919"), face(1, 0, "white", 1, "#242424", "cyan"));
const UIWidgets::PAButtonData kHeaderInformation = servicepage::informationHeader();
const UIWidgets::PAButtonData kSceneStore = servicepage::actionButton("Store", ":/Common/Icon/icon_store");
const UIWidgets::PAButtonData kRecall = servicepage::actionButton("Recall", ":/Common/Icon/icon_recall");
const UIWidgets::PAButtonData kSceneEdit = servicepage::actionButton("Edit", ":/Common/Icon/icon_edit");
const UIWidgets::PAImageStateData kSceneListBase = looks::base(1, "#797979");
const UIWidgets::PALabelData kSceneCaption = looks::label(false, 10, "#B4B4B4", 0x2001, "Comment", 1, "#242424");
const UIWidgets::PALabelData kSceneComment = looks::label(false, 12, "white", 0x2001, "");
const F::ScrollBarData kSceneScrollBar = servicepage::scrollBar();

// The header cells sit edge to edge with a one pixel gap: No. covers x 41 to 122 (41 + 82 = 123),
// so Title starts at 124. When a column width changes, each header to its right has to move too.
// endRow() closes the array, as the factory gets no count.
const F::WidgetData kSceneWidgets[] = {
    F::buttonRow("BankA", SCENE_TAG_BANK_A, {278, 11, 122, 45}, nullptr, nullptr, C, &kSceneBankA),
    F::buttonRow("BankB", SCENE_TAG_BANK_B, {400, 11, 122, 45}, nullptr, nullptr, C, &kSceneBankB),
    F::buttonRow("ButtonListHeaderNo", SCENE_TAG_HEADER_NO, {41, 89, 82, 38}, nullptr, nullptr, C, &kHeaderNo),
    F::buttonRow("ButtonListHeaderTitle", SCENE_TAG_HEADER_TITLE, {124, 89, 272, 38}, nullptr, nullptr, C, &kSceneHeaderTitle),
    F::buttonRow("ButtonListHeaderFadeTime", SCENE_TAG_HEADER_FADETIME, {397, 89, 59, 38}, nullptr, nullptr, C, &kHeaderMark),
    F::buttonRow("ButtonListHeaderLock", SCENE_TAG_HEADER_LOCK, {457, 89, 54, 38}, nullptr, nullptr, C, &kHeaderMark),
    F::buttonRow("ButtonListHeaderTimeStamp", SCENE_TAG_HEADER_TIMESTAMP, {512, 89, 124, 38}, nullptr, nullptr, C,
                 &kSceneHeaderDate),
    F::buttonRow("ButtonListHeaderInformation", SCENE_TAG_HEADER_INFORMATION, {646, 89, 130, 38}, nullptr, nullptr, 0,
                 &kHeaderInformation),
    F::baseRow("BaseSceneList", SCENE_TAG_LIST, {41, 128, 576, 230}, C, &kSceneListBase),
    F::row(F::WIDGET_SCROLL_BAR, "ScrollBarVertical", SCENE_TAG_SCROLL, {620, 128, 23, 230}, nullptr, nullptr, C,
           &kSceneScrollBar, nullptr),
    F::labelRow(nullptr, 0, {646, 128, 130, 230}, nullptr, 0, &kSceneCaption),
    F::labelRow("Infomation", SCENE_TAG_INFORMATION, {646, 157, 130, 201}, nullptr, 0, &kSceneComment),
    F::buttonRow("BaseButtonStore", SCENE_TAG_STORE, {31, 371, 142, 42}, nullptr, nullptr, C, &kSceneStore),
    F::buttonRow("BaseButtonRecall", SCENE_TAG_RECALL, {329, 371, 142, 42}, nullptr, nullptr, C, &kRecall),
    F::buttonRow("BaseButtonEdit", SCENE_TAG_EDIT, {659, 371, 120, 42}, nullptr, nullptr, C, &kSceneEdit),
    F::endRow()};

const servicepage::Decoration kSceneDecorations[] = {{":/Service/Scene/scn_list_shade_top", QRect(41, 126, 575, 10)},
                                   {":/Service/Scene/scn_title_bg", QRect(0, 87, 800, 41)},
                                   {":/Service/Scene/scn_title_shade_top", QRect(0, 87, 800, 9)},
                                   {":/Service/Scene/scn_title_shade_btm", QRect(0, 337, 800, 23)}};

// KIND_END closes the array, since createItems gets no length. SLOT() turns the slot name into a
// string, so renaming one of these slots without changing it here still compiles but breaks the
// menu entry at run time.
const TavrinContextMenuItemData kSceneMenu[] = {
    {TavrinContextMenuItemData::KIND_ITEM, "Copy", true, true, ":/Common/ContextMenu/icon_copy", SLOT(menuCopy())},
    {TavrinContextMenuItemData::KIND_ITEM, "Cut", false, true, ":/Common/ContextMenu/icon_cut", SLOT(menuCut())},
    {TavrinContextMenuItemData::KIND_ITEM, "Paste", false, true, ":/Common/ContextMenu/icon_paste", SLOT(menuPaste())},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "Delete", false, true, ":/Common/ContextMenu/icon_clear",
     SLOT(menuClear())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

// The position in this array is the parameter index used by modelData() and modelValueChanged(): 0
// selected scene, 1 last scene, 2 date format, 3 time format, 4 current user. Reordering it means
// changing each of those uses.
const char* const kSceneParameters[] = {"/ConsoleSetup/Scene:0/SelectedScene:0", "/Setup/Scene:0/LastScene:0",
                                   "/StaticSetup/DateTime:0/DateFormat:0", "/StaticSetup/DateTime:0/TimeFormat:0",
                                   "/StaticSetup/UserAccount/CurrentUserIndex"};

// Maps the list's bank to the category the copy buffer works with. Whatever is not BANK_A is
// treated as bank B.
TavrinSceneListFacade::SceneListCategory categoryOf(Bank bank)
{
    return bank == SceneItemCacheList::BANK_A ? TavrinSceneListFacade::SCENE_LIST_BANK_A
                                              : TavrinSceneListFacade::SCENE_LIST_BANK_B;
}

// Headers' keys and the x of their sort marks.
struct HeaderKey {
    uint32_t tag;
    unsigned int key;
    int markX;
};
// One row for each sortable header. The Information header is left out on purpose of lookup:
// headerKey() gives null for it, so it can neither sort nor be painted as a sort header.
const HeaderKey kHeaderKeys[] = {{SCENE_TAG_HEADER_NO, SceneItemCacheList::SORT_NUMBER, 64},
                                 {SCENE_TAG_HEADER_TITLE, SceneItemCacheList::SORT_TITLE, 56},
                                 {SCENE_TAG_HEADER_FADETIME, SceneItemCacheList::SORT_FADETIME, 45},
                                 {SCENE_TAG_HEADER_LOCK, SceneItemCacheList::SORT_LOCK, 38},
                                 {SCENE_TAG_HEADER_TIMESTAMP, SceneItemCacheList::SORT_TIMESTAMP, 53}};

// Returns a pointer into the static table, so the caller must not free it. Null means the tag is
// no sortable header, and both callers test for that.
const HeaderKey* headerKey(uint32_t tag)
{
    for (const HeaderKey& h : kHeaderKeys) {
        if (h.tag == tag) {
            return &h;
        }
    }
    return nullptr;
}

}  // namespace

// The order matters: widgets are created first, then found by tag and connected, then the
// parameter names are set, and last initParams() reads the parameters and fills the table. The
// pointers start as null because a widget that could not be made leaves its pointer null, which
// the methods check before use.
View_ServiceScene::View_ServiceScene(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractService(info, parent),
      m_list(0, SceneItemCacheList::DATE_MDY, SceneItemCacheList::TIME_24H),
      m_bank(SceneItemCacheList::BANK_A),
      m_lastScene("", 1),
      m_lastTitle("", 1),
      m_lastComment("", 1),
      m_table(nullptr),
      m_scrollBar(nullptr),
      m_store(nullptr),
      m_recall(nullptr),
      m_edit(nullptr),
      m_bankA(nullptr),
      m_bankB(nullptr),
      m_information(nullptr)
{
    // The view also filters its own events, so a press on the bare background reaches
    // eventFilter() and gives the table the focus.
    installEventFilter(this);
    setObjectName(QStringLiteral("View_ServiceScene"));
    // Binds the recall confirmation setting, which _exeRecall() reads each time a recall is asked
    // for.
    MMSFUNC::FieldCollectionForZQ fields;
    (void)m_recallConfirmation.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESETUP, nullptr,
                                          "Preference/Confirmation/Recall");
    TavrinWidgetFactory factory;
    (void)factory.create(this, kSceneWidgets);
    (void)m_list.setBank(m_bank);
    (void)m_list.pushSortHistory(SceneItemCacheList::SORT_NUMBER, false);

    // The list of children is taken once, before the loop body runs, so the table created inside
    // the loop is not visited itself.
    for (UIWidgets::PAWidget* widget : findChildren<UIWidgets::PAWidget*>()) {
        // Null for widgets that are not buttons, such as the list base, the scroll bar and the
        // labels. The button cases below test it.
        UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(widget);
        switch (widget->tag()) {
        case SCENE_TAG_LIST:
            // The table is a child of the list base and asks this view for its cells and
            // selection. With nothrow a failed allocation gives null instead of an exception, and
            // later code treats a null m_table as a page without a list.
            m_table = new (std::nothrow) TavrinTable(widget, Qt::Vertical, 0, *this);
            if (m_table != nullptr) {
                m_table->setGeometry(widget->rect());
                m_table->setGridSize(kRowHeight);
                // Made here, not by the factory, which switches the debug
                // box off on what it builds. Where no row covers the table
                // (an empty list while the banks are read again) the list's
                // grey base shows through, not a box with the table's name.
                m_table->setDebuggable(false);
                m_table->setOpaquePaint(false);
                // Links a selection made in the table to the model: changeSeleted() writes the
                // selected number to parameter 0.
                connect(m_table, &UIWidgets::PATable::changeSelected, this, &View_ServiceScene::changeSeleted);
                connect(m_table, &TavrinTable::delegatePanelButtonPress, this,
                        &View_ServiceScene::delegatePanelButtonPress);
                m_table->installEventFilter(this);
                m_table->show();
            }
            break;
        case SCENE_TAG_STORE:
        case SCENE_TAG_RECALL:
        case SCENE_TAG_EDIT:
            if (button != nullptr) {
                (widget->tag() == SCENE_TAG_STORE ? m_store : (widget->tag() == SCENE_TAG_RECALL ? m_recall : m_edit)) = button;
                connect(button, &UIWidgets::PAButton::released, this, &View_ServiceScene::releaseButton);
            }
            break;
        case SCENE_TAG_BANK_A:
        case SCENE_TAG_BANK_B:
            if (button != nullptr) {
                const bool a = widget->tag() == SCENE_TAG_BANK_A;
                (a ? m_bankA : m_bankB) = button;
                // Queued, so the bank switch runs from the event loop once the release has been
                // handled. toggleBank() changes the state of these same two buttons, which would
                // otherwise happen in the middle of the button's own release.
                connect(button, &UIWidgets::PAButton::released, this,
                        a ? &View_ServiceScene::releaseButtonBankA : &View_ServiceScene::releaseButtonBankB,
                        Qt::QueuedConnection);
            }
            break;
        case SCENE_TAG_INFORMATION:
            m_information = qobject_cast<UIWidgets::PALabel*>(widget);
            break;
        case SCENE_TAG_HEADER_NO:
        case SCENE_TAG_HEADER_TITLE:
        case SCENE_TAG_HEADER_FADETIME:
        case SCENE_TAG_HEADER_LOCK:
        case SCENE_TAG_HEADER_TIMESTAMP:
            if (button != nullptr) {
                // Lets paintListHeaderButton() draw the header, since the sort mark depends on
                // m_list and not on the button.
                connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this,
                        &View_ServiceScene::paintListHeaderButton);
                // Queued for the same reason as the bank buttons: the sort rebuilds the table
                // after the release handling has ended, not within it.
                connect(button, &UIWidgets::PAButton::released, this, &View_ServiceScene::releaseListHeaderButton,
                        Qt::QueuedConnection);
                // Kept so that the destructor can take the event filters off again. The buttons
                // belong to the Qt parent tree, not to this vector.
                m_headers.push_back(button);
                button->installEventFilter(this);
            }
            break;
        default:
            break;
        }
    }
    servicepage::addDecorations(*this, kSceneDecorations, sizeof(kSceneDecorations) / sizeof(kSceneDecorations[0]));
    // Looked up by object name, so the string must match the name in the scroll bar's row of
    // kSceneWidgets.
    m_scrollBar = findChild<Widget_ScrollBar*>(QStringLiteral("ScrollBarVertical"));
    if (m_scrollBar != nullptr && m_table != nullptr) {
        (void)m_scrollBar->setBuddy(m_table);
        m_scrollBar->installEventFilter(this);
    }
    // Gives each parameter the index of its array entry. This has to come before initParams(),
    // which reads the parameters by those indexes.
    for (unsigned int i = 0; i < sizeof(kSceneParameters) / sizeof(kSceneParameters[0]); ++i) {
        setParameterName(QString::fromLatin1(kSceneParameters[i]), i, false);
    }
    (void)initParams();
    (void)getContextMenu()->createItems(this, kSceneMenu);
    m_serviceTab = 1;
}

View_ServiceScene::~View_ServiceScene()
{
    // Filters are removed while this object is still whole. The child widgets are deleted later,
    // by the QWidget base destructor, and events they raise then must not reach a filter whose
    // class part is already gone.
    for (UIWidgets::PAButton* header : m_headers) {
        header->removeEventFilter(this);
    }
    if (m_scrollBar != nullptr) {
        m_scrollBar->removeEventFilter(this);
    }
    if (m_table != nullptr) {
        m_table->removeEventFilter(this);
    }
    removeEventFilter(this);
}

bool View_ServiceScene::eventFilter(QObject* object, QEvent* event)
{
    // A press on the view, the table, the scroll bar or a sort header moves the keyboard focus to
    // the table. The event is not consumed here; it goes on to the base class, so buttons still
    // react to it.
    if (event != nullptr && event->type() == QEvent::MouseButtonPress && m_table != nullptr) {
        m_table->setFocus();
    }
    return View_AbstractService::eventFilter(object, event);
}

// ---------------------------------------------------------------- table callbacks

UIWidgets::PATableCell* View_ServiceScene::createCell(UIWidgets::PATable*, unsigned index, UIWidgets::PAWidget* parent)
{
    // A row beyond the list can be asked for when table and list differ in length. Null then means
    // no cell, and m_list is not read out of range.
    if (index >= m_list.size()) {
        return nullptr;
    }
    // The cell gets the address of the list entry, not a copy. When the list is loaded or sorted
    // anew, the table has to be reloaded as well so that cells and entries match again.
    Widget_SceneListCell* cell = new (std::nothrow) Widget_SceneListCell(parent, index, &m_list[index]);
    if (cell != nullptr) {
        connect(cell, &Widget_SceneListCell::pressed, this, &View_ServiceScene::selectedCell);
        connect(cell, &Widget_SceneListCell::toggledLock, this, &View_ServiceScene::toggledLock);
    }
    return cell;
}

unsigned View_ServiceScene::modifyCell(UIWidgets::PATable*, unsigned index, UIWidgets::PATableCell* cell)
{
    // Points an existing cell at another row. An index past the end attaches null instead of
    // leaving the old entry in place, which is why getCellByNumber() checks the cell's entry
    // before using it.
    if (Widget_SceneListCell* scene = qobject_cast<Widget_SceneListCell*>(cell)) {
        (void)scene->attachSceneItemCache(index, index < m_list.size() ? &m_list[index] : nullptr);
    }
    return 0;
}

unsigned View_ServiceScene::setSelected(UIWidgets::PATable*, unsigned index, bool selected)
{
    // The selection flag lives in m_list, not in the table: the table writes it here and reads it
    // back through getSelected(). selectedScene() relies on the same flag.
    if (index >= m_list.size()) {
        return kFail;
    }
    m_list[index].setSelected(selected);
    return 0;
}

bool View_ServiceScene::getSelected(const UIWidgets::PATable*, unsigned index)
{
    // The range test comes first, so an index past the end answers false without touching the
    // list.
    return index < m_list.size() && m_list[index].isSelected();
}

// ---------------------------------------------------------------- list and places

int View_ServiceScene::tableHeight() const
{
    return m_table != nullptr ? m_table->height() : 0;
}

void View_ServiceScene::selectRow(int index)
{
    // Negative indexes are dropped before the cast, since -1 would turn into 4294967295 as an
    // unsigned row.
    if (m_table != nullptr && index >= 0) {
        (void)m_table->setSelected(static_cast<unsigned>(index), false);
    }
}

unsigned int View_ServiceScene::reload()
{
    // Without a table nothing is loaded. Otherwise the steps run in a fixed order: read the bank,
    // sort it, then tell the table the new row count. Sorting after the table reload would leave
    // cells showing rows in the old order.
    if (m_table == nullptr) {
        return kFail;
    }
    // Receives a handle from the list's reload; this view has no use for it.
    MMSFUNC::ListItemHandle added;
    (void)m_list.reload(added, itemcache::textOf(m_lastScene));
    (void)m_list.sort();
    (void)m_table->reload(static_cast<unsigned>(m_list.size()));
    return 0;
}

SceneItemCacheList::Bank View_ServiceScene::getBankFromNumber(const QString& text, bool& found)
{
    found = true;
    // Finds the letter and two digits anywhere in the text, so "B07" gives bank B, while "A5" has
    // one digit too few and gives no match. If both patterns occur, A wins because it is tested
    // first.
    if (text.contains(QRegularExpression(QStringLiteral("A\\d{2}")))) {
        return SceneItemCacheList::BANK_A;
    }
    if (text.contains(QRegularExpression(QStringLiteral("B\\d{2}")))) {
        return SceneItemCacheList::BANK_B;
    }
    // No bank named in the text, for example when it is empty. BANK_A is returned as a default,
    // and found tells the caller whether to rely on it.
    found = false;
    return SceneItemCacheList::BANK_A;
}

bool View_ServiceScene::isNumberOfBank(Bank bank, const QString& text)
{
    // Same patterns as getBankFromNumber(), but asks about one bank alone. Keep the two in step.
    return text.contains(
        QRegularExpression(bank == SceneItemCacheList::BANK_A ? QStringLiteral("A\\d{2}") : QStringLiteral("B\\d{2}")));
}

JVariant View_ServiceScene::getValidSelectedSceneNumberOfBank(Bank bank)
{
    // Candidates in order of preference: the selected scene, the number remembered for this bank,
    // the last scene. The first that belongs to the bank wins. With "B05" selected, nothing
    // remembered for A and "A12" as last scene, bank A gets "A12".
    const JVariant candidates[] = {valueOf(modelData(0)),
                                   m_bankMemory[bank].number,
                                   valueOf(modelData(1))};
    for (const JVariant& candidate : candidates) {
        if (isNumberOfBank(bank, textOf(candidate))) {
            return candidate;
        }
    }
    // Nothing fits, so the bank falls back to the number made from index 0. Callers therefore get
    // a number of the asked bank in each case.
    return SceneItemCacheList::makeNumber(bank, 0);
}

Widget_SceneListCell* View_ServiceScene::getCellByNumber(const QString& number) const
{
    if (m_table == nullptr) {
        return nullptr;
    }
    // Searches the cell widgets the table holds at this moment. A row without a widget is not
    // found here even if it is in m_list, so null does not mean that the scene is missing.
    for (Widget_SceneListCell* cell : m_table->findChildren<Widget_SceneListCell*>()) {
        if (cell->getSceneItemCache() != nullptr && textOf(cell->itemCacheNumber()) == number) {
            return cell;
        }
    }
    return nullptr;
}

unsigned int View_ServiceScene::getCellInfoByNumber(const QString& number, CellInfoForm& form) const
{
    // A live cell is preferred because it alone knows its time line value.
    if (Widget_SceneListCell* cell = getCellByNumber(number)) {
        form.index = static_cast<int>(cell->index());
        // Position in the scrolled content, not on the screen: row 3 lies at 3 * kRowHeight
        // however far the table is scrolled.
        form.y = form.index * kRowHeight;
        form.comment = cell->itemCacheComment();
        form.timeLine = cell->getTimeLineValue();
        return 0;
    }
    // Rows without a cell are looked up in the list itself. They have no time line to report, so
    // 0.0 is given, which adjustViewArea() takes as nothing to restore.
    for (unsigned int i = 0; i < m_list.size(); ++i) {
        if (textOf(m_list[i].number) == number) {
            form.index = static_cast<int>(i);
            form.y = form.index * kRowHeight;
            form.comment = m_list[i].comment;
            form.timeLine = 0.0;
            return 0;
        }
    }
    // Not in the current bank's list. The form keeps what the caller put into it, so its fields
    // must not be used after a failure.
    return kFail;
}

int View_ServiceScene::getCellY(const QString& number) const
{
    CellInfoForm form;
    // An unknown number gives 0, the same answer as the first row, so this cannot be used to test
    // whether a scene is present.
    return getCellInfoByNumber(number, form) == 0 ? form.y : 0;
}

int View_ServiceScene::getSelectedRelativeOffset() const
{
    unsigned int index = 0;
    const SceneItemCache& item = selectedScene(index);
    if (m_table == nullptr || !item.isNumberValid()) {
        return 0;
    }
    const int y = getCellY(textOf(item.number));
    // Distance of the selected row from the top of the visible area. A row at y 120 with the table
    // scrolled by 40 gives 80; scrolled by 200 the row is above the area, and 0 is used instead of
    // a negative distance.
    return y >= m_table->offsetValue() ? y - m_table->offsetValue() : 0;
}

const SceneItemCache& View_ServiceScene::selectedScene(unsigned int& index) const
{
    // 0xFFFFFFFF stands for no selection. It is set before the search, and callers compare the
    // index with it to tell whether a row was found.
    index = 0xFFFFFFFFu;
    return m_list.getSelected(index);
}

const SceneItemCache& View_ServiceScene::selectedScene() const
{
    unsigned int index = 0;
    return selectedScene(index);
}

unsigned int View_ServiceScene::setInformation(const QString& text)
{
    // The label is optional: if the widget was not created, the call fails without further effect.
    if (m_information == nullptr) {
        return kFail;
    }
    m_information->setTitle(text);
    m_information->update();
    return 0;
}

unsigned int View_ServiceScene::adjustViewArea(int offset, const QString& number, double timeLine)
{
    // Brings a scene back to a given distance below the top of the table, selects it and shows its
    // comment. It is used after a reload or a sort, when the row may have moved.
    if (m_table == nullptr) {
        return kFail;
    }
    CellInfoForm form;
    // A time line other than 0.0 can be put back only into a cell, so the cell is looked for
    // first. If there is none, the position comes from getCellInfoByNumber() and the time line is
    // dropped.
    Widget_SceneListCell* cell = timeLine != 0.0 ? getCellByNumber(number) : nullptr;
    if (cell != nullptr) {
        form.index = static_cast<int>(cell->index());
        form.y = form.index * kRowHeight;
        form.comment = cell->itemCacheComment();
        form.timeLine = cell->getTimeLineValue();
    } else if (getCellInfoByNumber(number, form) != 0) {
        return kFail;
    }
    // The whole row has to fit: a distance below 0 or beyond the table height less one row would
    // leave it cut off or out of sight, and kStandardOffset is used instead. For a row at y 300
    // and a distance of 100 the table scrolls to 200.
    const bool outside = offset < 0 || offset > tableHeight() - kRowHeight;
    m_table->setOffsetValue(outside ? form.y - kStandardOffset : form.y - offset);
    selectRow(form.index);
    // Looked up again after the scroll and the selection, so the time line goes to the cell that
    // shows the number now rather than to the pointer found earlier.
    if (Widget_SceneListCell* shown = getCellByNumber(number)) {
        if (cell != nullptr) {
            (void)shown->setTimeLineValue(timeLine);
        }
    }
    (void)setInformation(textOf(form.comment));
    return 0;
}

unsigned int View_ServiceScene::setSelectedScene(const JVariant& number)
{
    // Writes to the model and leaves the view alone. The rows, buttons and menu follow in
    // modelValueChanged() with index 0.
    ModelFramework::IModelData* data = modelData(0);
    if (data == nullptr) {
        return kFail;
    }
    return data->setValue(number, 0);
}

unsigned int View_ServiceScene::refreshLastSceneInfo()
{
    (void)SceneItemCacheList::getTitleComment(m_lastScene, m_lastTitle, m_lastComment);
    return 0;
}

unsigned int View_ServiceScene::updateLastSceneCell()
{
    CellInfoForm form;
    // The last scene may belong to the other bank. Then it is not in the list, no mark is set, and
    // the call still reports success.
    if (getCellInfoByNumber(textOf(m_lastScene), form) == 0) {
        (void)m_list.setLastSceneMark(static_cast<unsigned int>(form.index));
    }
    return 0;
}

unsigned int View_ServiceScene::substituteUpdate()
{
    // Both repaints are needed: update() covers the view itself, the table refreshes through its
    // own call.
    update();
    return m_table != nullptr ? m_table->substituteUpdate() : 0u;
}

unsigned int View_ServiceScene::initParams()
{
    if (m_table == nullptr) {
        return kFail;
    }
    m_bankMemory.clear();
    // Both banks get a valid number up front, so a later toggle has a scene to go to even if that
    // bank was never shown. This must follow the clear(), as old memory would otherwise be among
    // the candidates.
    for (Bank bank : {SceneItemCacheList::BANK_A, SceneItemCacheList::BANK_B}) {
        m_bankMemory[bank].number = getValidSelectedSceneNumberOfBank(bank);
    }
    if (ModelFramework::IModelData* last = modelData(1)) {
        m_lastScene = valueOf(last);
        (void)refreshLastSceneInfo();
    }
    if (ModelFramework::IModelData* selected = modelData(0)) {
        bool found = false;
        // The bank follows from the selected scene's number. The found flag is not used: a number
        // that names no bank opens the page on bank A.
        m_bank = getBankFromNumber(textOf(valueOf(selected)), found);
    }
    (void)m_list.setBank(m_bank);
    (void)reload();
    CellInfoForm form;
    int relative = 0;
    int offset = 0;
    // The remembered number is used rather than the raw parameter, since it is known to belong to
    // m_bank. The lookup has to come after reload(), when the list holds that bank.
    if (getCellInfoByNumber(textOf(m_bankMemory[m_bank].number), form) == 0) {
        selectRow(form.index);
        relative = form.y < kStandardOffset ? 0 : kStandardOffset;
        offset = form.y - relative;
    }
    m_table->setOffsetValue(offset);
    // Stored so that toggleBank() can put the row at the same height when the user returns to this
    // bank. The number is then written to the model, which replaces a selected value that named no
    // scene of a bank.
    m_bankMemory[m_bank].offset = relative;
    (void)setSelectedScene(m_bankMemory[m_bank].number);
    return 0;
}

unsigned int View_ServiceScene::updateParams()
{
    if (m_table == nullptr) {
        return kFail;
    }
    // Last scene and the date and time formats are taken over before the list is read again, so
    // the reload below already works with the new settings.
    if (ModelFramework::IModelData* last = modelData(1)) {
        m_lastScene = valueOf(last);
    }
    (void)refreshLastSceneInfo();
    // If the parameter is not available, the remembered number stands in, which leads to the
    // branch for an unchanged selection.
    const JVariant fresh = modelData(0) != nullptr ? valueOf(modelData(0)) : m_bankMemory[m_bank].number;
    if (ModelFramework::IModelData* date = modelData(2)) {
        (void)m_list.setDateType(static_cast<SceneItemCacheList::DateTypeEnum>(valueOf(date).toUInt32()));
    }
    if (ModelFramework::IModelData* time = modelData(3)) {
        (void)m_list.setTimeType(static_cast<SceneItemCacheList::TimeTypeEnum>(valueOf(time).toUInt32()));
    }
    const QString number = textOf(fresh);
    CellInfoForm form;
    unsigned int result = 0;
    // Two cases: the selection differs from the remembered one, so the view goes to the new scene,
    // or it is the same and the view must stay still while the rows are read again.
    if (number != textOf(m_bankMemory[m_bank].number)) {
        // Done before the reload, while form.index still refers to the rows now in the table.
        if (getCellInfoByNumber(number, form) == 0) {
            (void)m_table->clearSelected(static_cast<unsigned>(form.index));
        }
        bool named = false;
        Bank target = getBankFromNumber(number, named);
        // A number without a bank, such as an empty one, keeps the current bank instead of jumping
        // to A, the default of getBankFromNumber().
        if (!named) {
            target = m_bank;
        }
        if (target == m_bank) {
            (void)reload();
        } else {
            (void)changeBank(target);
        }
        int offset = 0;
        // Looked up once more, because the index found above belongs to the list as it was before
        // the reload or bank change.
        result = getCellInfoByNumber(number, form);
        if (result != 0) {
            (void)setInformation(QString());
        } else {
            selectRow(form.index);
            // A row at kStandardOffset or lower down is scrolled to that distance from the top;
            // nearer rows keep the table at its start, so the offset does not become negative.
            offset = form.y > kStandardOffset - 1 ? form.y - kStandardOffset : 0;
            (void)setInformation(textOf(form.comment));
        }
        m_table->setOffsetValue(offset);
        // m_bank may have been changed by changeBank() above, so the number is filed under the
        // bank it belongs to.
        m_bankMemory[m_bank].number = fresh;
    } else {
        result = getCellInfoByNumber(number, form);
        int relative = 0;
        double timeLine = 0.0;
        // Fallback scroll position for a scene that is not in the list; without a row there is
        // nothing to align to.
        const int kept = m_table->offsetValue();
        if (result == 0) {
            // Distance and time line are taken before the reload and handed to adjustViewArea()
            // afterwards. A row at y 300 with scroll 200 has distance 100; if it moves to y 350,
            // the table scrolls to 250 and the row stays where the user saw it.
            relative = form.y - m_table->offsetValue();
            timeLine = form.timeLine;
            (void)m_table->clearSelected(static_cast<unsigned>(form.index));
        }
        (void)reload();
        if (result == 0) {
            (void)adjustViewArea(relative, number, timeLine);
        } else {
            m_table->setOffsetValue(kept);
            (void)setInformation(QString());
        }
    }
    (void)updateLastSceneCell();
    return result;
}

unsigned int View_ServiceScene::changeBank(Bank bank)
{
    if (m_table == nullptr) {
        return kFail;
    }
    // Must be saved before the bank changes, since the distance is worked out from the old list,
    // its selection and the current scroll. The new bank is then loaded without choosing a row or
    // scrolling; callers do that themselves.
    m_bankMemory[m_bank].offset = getSelectedRelativeOffset();
    (void)m_list.setBank(bank);
    m_bank = bank;
    return reload();
}

unsigned int View_ServiceScene::toggleBank(Bank bank)
{
    if (m_table == nullptr) {
        return kFail;
    }
    // Keeps the place in the bank being left; the same rule as in changeBank() applies, it has to
    // happen before the list is switched.
    m_bankMemory[m_bank].offset = getSelectedRelativeOffset();
    // The scene is written to the model while the old bank is still loaded. If the model reports
    // the change at once, modelValueChanged() does not find the number in the old list and so does
    // not overwrite the old bank's memory with a number of the other bank.
    const JVariant remembered = m_bankMemory[bank].number;
    (void)setSelectedScene(remembered);
    (void)m_list.setBank(bank);
    m_bank = bank;
    (void)reload();
    CellInfoForm form;
    int offset = 0;
    if (getCellInfoByNumber(textOf(remembered), form) == 0) {
        int relative = m_bankMemory[bank].offset;
        // A distance that would leave the row partly below the table, for instance after the table
        // height changed, is replaced by kStandardOffset.
        if (relative > tableHeight() - kRowHeight) {
            relative = kStandardOffset;
        }
        // Keeps the scroll from going negative: y 300 with distance 100 gives 200, while y 50 with
        // distance 100 puts the row itself at the top with 50.
        offset = relative <= form.y ? form.y - relative : form.y;
    }
    m_table->setOffsetValue(offset);
    (void)setConditionButtonBank(false);
    (void)substituteUpdate();
    return 0;
}

// ---------------------------------------------------------------- view events

unsigned View_ServiceScene::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    switch (index) {
    case 0:
        if (m_table != nullptr) {
            // The number is taken from the reported data, so the new selection is handled the same
            // whether it came from a row press, this view's own write or another part of the
            // program.
            const QString number = textOf(valueOf(&data));
            CellInfoForm form;
            // A number of the other bank is not in this list. The comment is cleared and the
            // memory of the current bank is left as it was.
            if (getCellInfoByNumber(number, form) != 0) {
                (void)setInformation(QString());
            } else {
                (void)adjustViewArea(form.y - m_table->offsetValue(), number, 0.0);
                m_bankMemory[m_bank].number = valueOf(&data);
            }
            afterSelectionChange();
        }
        break;
    case 1:
        // A new last scene changes its title and comment, which callStoreView() offers as
        // defaults, and the mark in the list. The selection stays where it is.
        m_lastScene = valueOf(&data);
        (void)refreshLastSceneInfo();
        (void)updateLastSceneCell();
        (void)substituteUpdate();
        break;
    // Date and time format affect the text of the rows, so the list is read again; updateParams()
    // passes the new types on and keeps the scroll position.
    case 2:
    case 3:
        (void)updateParams();
        (void)substituteUpdate();
        break;
    // Another user may have other rights, and the cut and delete entries depend on them.
    case 4:
        (void)setConditionMenu();
        break;
    default:
        break;
    }
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_KeyboardScene"), true);
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_HelpTutorial"), true);
    // The two named views are told to refresh for any index, after this view's own state is up to
    // date.
    return View_AbstractService::modelValueChanged(index, data);
}

void View_ServiceScene::afterSelectionChange()
{
    (void)setConditionButtons();
    (void)setConditionMenu();
    (void)setConditionButtonBank(false);
    (void)substituteUpdate();
}

jerr_t View_ServiceScene::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // The base class opens first. A "_Bank" option then overrides the bank that came from the
    // selected scene; bookmarks made by getBookmarkOptions() open the page this way.
    jerr_t result = View_AbstractService::eventOpen(rect, options);
    if (options.contains(QStringLiteral("_Bank"))) {
        bool ok = false;
        const int value = options.value(QStringLiteral("_Bank")).toInt(&ok);
        const Bank bank = SceneItemCacheList::decodeBankEnum(value);
        // A value that is not a number leaves ok false and is ignored, as is the bank already
        // shown.
        if (ok && bank != m_bank) {
            (void)updateParams();
            // The failure is added to the base class result with |=, so neither hides the other. A
            // valid scene of the new bank is then selected, since the current selection belongs to
            // the other bank.
            if (changeBank(bank) != 0) {
                result |= kOpenFailed;
            }
            (void)setSelectedScene(getValidSelectedSceneNumberOfBank(bank));
        }
    }
    return result;
}

jerr_t View_ServiceScene::eventRefresh()
{
    // updateParams() runs before the buttons and menu are set, because they are judged by the
    // selected row, which it may change.
    const jerr_t result = View_AbstractService::eventRefresh();
    (void)updateParams();
    (void)setConditionButtons();
    (void)setConditionMenu();
    (void)setConditionButtonBank(false);
    (void)substituteUpdate();
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_KeyboardScene"), true);
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_HelpTutorial"), true);
    return result;
}

jerr_t View_ServiceScene::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractService::eventNotification(options);
    const QString type = options.value(QStringLiteral("_NotificationType")).toString();
    if (type == QStringLiteral("_MenuCommand")) {
        const QString command = options.value(QStringLiteral("_CommandType")).toString();
        if (command == QStringLiteral("_Copy")) {
            menuCopy();
        } else if (command == QStringLiteral("_Paste")) {
            menuPaste();
        } else if (command == QStringLiteral("_Cut")) {
            menuCut();
        }
    } else if (type == QStringLiteral("_Recalled")) {
        // After a recall the selection jumps to the last scene. It is written first, so that
        // updateParams() reads the new number and changes the bank if that scene is in the other
        // one.
        if (modelData(1) != nullptr) {
            (void)setSelectedScene(valueOf(modelData(1)));
        }
        (void)updateParams();
        afterSelectionChange();
    }
    return result;
}

unsigned int View_ServiceScene::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("SCENE BANK ") + (m_bank == SceneItemCacheList::BANK_A ? "A" : "B");
    return 0;
}

unsigned int View_ServiceScene::getBookmarkOptions(QMap<QString, QVariant>& options) const
{
    // Encoded with the counterpart of decodeBankEnum(), which eventOpen() applies to the same key.
    options.insert(QStringLiteral("_Bank"), static_cast<unsigned int>(SceneItemCacheList::encodeBankEnum(m_bank)));
    return 0;
}

unsigned int View_ServiceScene::setDefaultFocus()
{
    // Focus is taken only while this view has it; otherwise kFail tells the caller that nothing
    // was focused.
    if (isCurrentFocusedView() && m_table != nullptr) {
        m_table->setFocus();
        return 0;
    }
    return kFail;
}

unsigned int View_ServiceScene::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

// ---------------------------------------------------------------- enabling

unsigned int View_ServiceScene::setConditionButtons()
{
    unsigned int index = 0;
    const SceneItemCache& item = selectedScene(index);
    // The index, not the item, shows whether a row is selected. Store needs a writable row but no
    // handle, so a slot without a scene qualifies if it is writable. Recall needs a handle, and
    // Edit needs both.
    const bool selected = index != 0xFFFFFFFFu;
    if (m_store != nullptr) {
        m_store->setEnabled(selected && item.isWritable());
    }
    if (m_recall != nullptr) {
        m_recall->setEnabled(item.isHandleValid());
    }
    if (m_edit != nullptr) {
        m_edit->setEnabled(item.isHandleValid() && item.isWritable());
    }
    return 0;
}

unsigned int View_ServiceScene::setMenuItemEnable(MenuIndexEnum item, bool enable)
{
    TavrinContextMenuItem* entry = getContextMenu()->getItem(item);
    // A menu without this entry gives kFail instead of a null access.
    return entry != nullptr ? entry->setEnable(enable) : kFail;
}

unsigned int View_ServiceScene::setConditionMenu()
{
    (void)setMenuItemEnable(MENU_COPY, enableCopy());
    (void)setMenuItemEnable(MENU_PASTE, enablePaste());
    (void)setMenuItemEnable(MENU_DELETE, enableClear());
    (void)setMenuItemEnable(MENU_CUT, enableCut());
    return refreshContextMenu();
}

bool View_ServiceScene::permitted(unsigned int right) const
{
    TavrinUserLevelFacade rights;
    // Rights are asked for the current bank, so the same user may edit one bank and not the other.
    // The facade is made for each call, and nothing is kept here when the user changes.
    return rights.isPermitted(right, static_cast<unsigned int>(m_bank));
}

bool View_ServiceScene::enableCopy() const
{
    return selectedScene().isHandleValid();
}

bool View_ServiceScene::enableCut() const
{
    // STATUS_STORED excludes empty and locked scenes: a locked one must be unlocked through its
    // lock button before it can be cut or deleted.
    return permitted(kSceneEditRight) && selectedScene().status == SceneItemCache::STATUS_STORED;
}

bool View_ServiceScene::enableClear() const
{
    return enableCut();
}

bool View_ServiceScene::isEnableClipboard() const
{
    const SceneItemCache& item = selectedScene();
    unsigned int reason = 0;
    // The answer depends on the target row and bank as well as on what was copied. The reason code
    // is not used here.
    return TavrinCopyBuffer::canPasteScene(categoryOf(m_bank), itemcache::textOf(item.number), &reason);
}

bool View_ServiceScene::enablePaste() const
{
    unsigned int index = 0;
    const SceneItemCache& item = selectedScene(index);
    // The cheap tests come first, and the copy buffer is asked only for a selected, writable row.
    // The user's right is not part of this answer; menuPaste() checks it and shows the warning.
    return index != 0xFFFFFFFFu && item.isWritable() && isEnableClipboard();
}

unsigned int View_ServiceScene::setConditionButtonBank(bool repaint)
{
    // Both buttons are needed, since they work as a pair: one is set to state 1 and the other to
    // 0, so the two cannot show the same bank state.
    if (m_bankA == nullptr || m_bankB == nullptr) {
        return kFail;
    }
    (void)m_bankA->changeState(m_bank == SceneItemCacheList::BANK_A ? 1 : 0, true);
    (void)m_bankB->changeState(m_bank == SceneItemCacheList::BANK_B ? 1 : 0, true);
    if (repaint) {
        m_bankA->update();
        m_bankB->update();
    }
    return 0;
}

// ---------------------------------------------------------------- operations

unsigned int View_ServiceScene::openView(const char* name, const QMap<QString, QVariant>& options)
{
    return getGUISystem().sendOpenViewEvent(QString::fromLatin1(name), options, true);
}

unsigned int View_ServiceScene::callStoreView()
{
    // The right is tested before the selection, so a user without it gets a message even if no row
    // is selected. A missing or read-only row ends quietly with 0.
    if (!permitted(kSceneEditRight)) {
        return WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
    }
    unsigned int index = 0;
    const SceneItemCache& item = selectedScene(index);
    if (index == 0xFFFFFFFFu || !item.isWritable()) {
        return 0;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Bank"), QVariant::fromValue(static_cast<int>(m_bank)));
    options.insert(QStringLiteral("_Number"), textOf(item.number));
    // Title and comment come from the last scene, not from the target row, so storing offers the
    // texts of the scene last recalled. callEditView() passes those of the row itself.
    options.insert(QStringLiteral("_Title"), textOf(m_lastTitle));
    options.insert(QStringLiteral("_Comment"), textOf(m_lastComment));
    // "_Mode" tells the keyboard view which job it has: true here for storing, false in
    // callEditView(), which also passes the handle of the scene to change.
    options.insert(QStringLiteral("_Mode"), true);
    return openView("View_KeyboardScene", options);
}

unsigned int View_ServiceScene::callEditView()
{
    if (!permitted(kSceneEditRight)) {
        return WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
    }
    const SceneItemCache& item = selectedScene();
    // Editing needs an existing scene, so the handle is tested too, which storing does not
    // require.
    if (!item.isHandleValid() || !item.isWritable()) {
        return 0;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Bank"), QVariant::fromValue(static_cast<int>(m_bank)));
    options.insert(QStringLiteral("_Number"), textOf(item.number));
    options.insert(QStringLiteral("_Title"), textOf(item.title));
    options.insert(QStringLiteral("_Comment"), textOf(item.comment));
    options.insert(QStringLiteral("_Mode"), false);
    options.insert(QStringLiteral("_Handle"), QVariant::fromValue(item.handle));
    return openView("View_KeyboardScene", options);
}

unsigned int View_ServiceScene::exeRecall()
{
    if (!permitted(kSceneRecallRight)) {
        return WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
    }
    return _exeRecall(m_bank, selectedScene());
}

// Takes the bank and item as arguments and checks no rights; exeRecall() does that before calling
// it.
unsigned int View_ServiceScene::_exeRecall(Bank bank, const SceneItemCache& item)
{
    if (!item.isHandleValid()) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
        return kFail;
    }
    JVariant confirm;
    // Asks for confirmation unless the setting was read and is 0. A failed read counts as yes, so
    // a recall does not run unasked because the setting was unavailable. Value 0 recalls at once,
    // value 1 opens the confirm view.
    if ((m_recallConfirmation.getValue(confirm) & kFail) != 0 || confirm.toUInt32() != 0) {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_Mode"), QStringLiteral("recall"));
        options.insert(QStringLiteral("_Bank"), QVariant::fromValue(static_cast<int>(bank)));
        options.insert(QStringLiteral("_Handle"), QVariant::fromValue(item.handle));
        options.insert(QStringLiteral("_Number"), textOf(item.number));
        return openView("View_ConfirmScene", options);
    }
    const unsigned int result = SceneItemCacheList::recall(bank, item.handle);
    if (result != 0) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
    }
    return result;
}

void View_ServiceScene::releaseButton(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    switch (button->tag()) {
    case SCENE_TAG_STORE:
        (void)callStoreView();
        break;
    case SCENE_TAG_RECALL:
        (void)exeRecall();
        break;
    case SCENE_TAG_EDIT:
        (void)callEditView();
        break;
    default:
        break;
    }
}

void View_ServiceScene::releaseButtonBankA(UIWidgets::PAButton*)
{
    // Pressing the bank already shown does nothing; toggling to it would reload the list and
    // scroll again.
    if (m_bank != SceneItemCacheList::BANK_A) {
        (void)toggleBank(SceneItemCacheList::BANK_A);
    }
}

void View_ServiceScene::releaseButtonBankB(UIWidgets::PAButton*)
{
    if (m_bank != SceneItemCacheList::BANK_B) {
        (void)toggleBank(SceneItemCacheList::BANK_B);
    }
}

void View_ServiceScene::selectedCell(UIWidgets::PAWidget*, jsize32_t index)
{
    // With no selection the index is 0xFFFFFFFF, which differs from a real row, so the first press
    // selects. Pressing the selected row again is dropped.
    unsigned int current = 0;
    (void)selectedScene(current);
    if (m_table != nullptr && index != current) {
        (void)m_table->setSelected(index, false);
    }
}

void View_ServiceScene::changeSeleted()
{
    const SceneItemCache& item = selectedScene();
    // The write is skipped without a valid number, so losing the selection does not overwrite the
    // selected scene in the model.
    if (item.isNumberValid()) {
        (void)setSelectedScene(item.number);
    }
}

void View_ServiceScene::toggledLock(UIWidgets::PAButton&, jsize32_t index)
{
    if (!permitted(kSceneEditRight)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    // Works on the row whose lock was pressed, which need not be the selected one. The index is
    // checked before the list is read, and an empty row has nothing to lock.
    if (index >= m_list.size() || m_list[index].isEmpty()) {
        return;
    }
    // The new state is the opposite of the present one: a STATUS_STORED scene is to be protected,
    // any other non-empty one released.
    const bool protect = m_list[index].status == SceneItemCache::STATUS_STORED;
    if (m_list.changeProtect(index, protect) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    (void)setConditionButtons();
    (void)setConditionMenu();
    (void)substituteUpdate();
}

void View_ServiceScene::menuCopy()
{
    const SceneItemCache& item = selectedScene();
    // The menu entry is disabled in this case, but eventNotification() calls this slot directly,
    // so the check is repeated here.
    if (!item.isHandleValid()) {
        return;
    }
    // The buffer is told the bank and number, not the row contents. The menu is set again
    // afterwards, because whether Paste is enabled depends on what was copied.
    const unsigned int rc = TavrinCopyBuffer::copyScene(categoryOf(m_bank), itemcache::textOf(item.number), false);
    (void)WMSG::requestWarningMessage(rc == 0 ? "WMID_MENU_GENERIC_COPY" : "WMID_OPERATION_FAILED");
    (void)setConditionMenu();
}

void View_ServiceScene::menuCut()
{
    // enableCut() tests the right as well, but gives a plain false. Checking it first allows a
    // message to the user, while a locked or empty scene ends quietly.
    if (!permitted(kSceneEditRight)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    if (!enableCut()) {
        return;
    }
    const unsigned int rc =
        TavrinCopyBuffer::cutScene(categoryOf(m_bank), itemcache::textOf(selectedScene().number), false);
    (void)WMSG::requestWarningMessage(rc == 0 ? "WMID_MENU_GENERIC_CUT" : "WMID_OPERATION_FAILED");
    (void)setConditionMenu();
}

void View_ServiceScene::menuPaste()
{
    if (!permitted(kSceneEditRight)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    // Re-evaluated at the moment of pasting, since the selection or the buffer may have changed
    // after the menu was last set.
    if (!enablePaste()) {
        return;
    }
    const unsigned int rc = TavrinCopyBuffer::pasteScene(categoryOf(m_bank), itemcache::textOf(selectedScene().number));
    (void)WMSG::requestWarningMessage(rc == 0 ? "WMID_MENU_GENERIC_PASTE" : "WMID_OPERATION_FAILED");
    (void)setConditionButtons();
    (void)setConditionMenu();
}

void View_ServiceScene::menuClear()
{
    if (!permitted(kSceneEditRight)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    const SceneItemCache& item = selectedScene();
    // Same conditions as the menu entry, plus a valid handle, because the handle is what the
    // confirm view receives.
    if (!item.isHandleValid() || item.status != SceneItemCache::STATUS_STORED) {
        return;
    }
    QMap<QString, QVariant> options;
    // Nothing is deleted here. The view passes what is needed to the confirm view, with "_Mode"
    // telling it apart from the recall question in _exeRecall().
    options.insert(QStringLiteral("_Mode"), QStringLiteral("delete"));
    options.insert(QStringLiteral("_Bank"), QVariant::fromValue(static_cast<int>(m_bank)));
    options.insert(QStringLiteral("_Title"), textOf(item.title));
    options.insert(QStringLiteral("_Handle"), QVariant::fromValue(item.handle));
    (void)openView("View_ConfirmScene", options);
}

void View_ServiceScene::delegatePanelButtonPress(UIWidgets::HUIButtonEvent& event, bool& consumed)
{
    // Left unconsumed even when a recall is started, so the press goes on to the usual handling.
    consumed = false;
    if (event.panelId().category() == 8) {
        (void)exeRecall();
    }
}

// ---------------------------------------------------------------- sorting and headers

void View_ServiceScene::releaseListHeaderButton(UIWidgets::PAButton* button)
{
    const HeaderKey* h = button != nullptr ? headerKey(button->tag()) : nullptr;
    if (m_table == nullptr || h == nullptr) {
        return;
    }
    const QString number = textOf(m_bankMemory[m_bank].number);
    CellInfoForm form;
    const bool found = getCellInfoByNumber(number, form) == 0;
    int relative = 0;
    // Position and scroll are taken before the sort, as the row index changes with it. The
    // selected scene keeps its height on the screen: y 300 at scroll 200 is distance 100, and if
    // it sorts to y 600 the table scrolls to 500.
    const int kept = m_table->offsetValue();
    if (found) {
        relative = form.y - m_table->offsetValue();
        (void)m_table->clearSelected(static_cast<unsigned>(form.index));
    }
    // Pressing the current sort header turns the order round; another header starts in normal
    // order. From No. in normal order, No. gives reverse, and Title then gives normal again.
    const bool reverse = m_list.getSortModeEnum() == h->key ? !m_list.sortReverse() : false;
    (void)m_list.pushSortHistory(h->key, reverse);
    (void)m_list.sort();
    (void)m_table->reload(static_cast<unsigned>(m_list.size()));
    if (found) {
        (void)adjustViewArea(relative, number, 0.0);
    } else {
        m_table->setOffsetValue(kept);
    }
    (void)setConditionButtons();
    (void)setConditionMenu();
    (void)substituteUpdate();
}

void View_ServiceScene::paintListHeaderButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    const HeaderKey* h = button != nullptr ? headerKey(button->tag()) : nullptr;
    // Not a sortable header: the flag is set to false so the widget paints itself. For a known
    // header it stays as the caller set it.
    if (h == nullptr) {
        returnConsumed = false;
        return;
    }
    const bool pressed = button->isPressed();
    const QString suffix = pressed ? QStringLiteral("_handled") : QString();
    QPainter painter(button);
    // Draws the common header face first; images and text go on top of it. The sort mark depends
    // on whether this header's key is the current one, and markX places it clear of the title.
    servicepage::paintHeader(painter, *button, m_list.getSortModeEnum() == h->key, m_list.sortReverse(), h->markX);
    if (h->tag == SCENE_TAG_HEADER_FADETIME) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0),
                                               QStringLiteral(":/Service/Scene/scn_title_fadeTime") + suffix);
        // The image is the whole content of this header, so no text is drawn. The lock header goes
        // on to the text call, where its title is empty.
        return;
    }
    if (h->tag == SCENE_TAG_HEADER_LOCK) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, -1),
                                               QStringLiteral(":/Service/Scene/scn_title_lock") + suffix);
    }
    (void)UIWidgets::DrawHelper::drawText(painter, button->rect(), button->title(), 12,
                                          QColor(pressed ? "#585858" : "#9CA815"), h->tag == SCENE_TAG_HEADER_NO ? 0x82 : 0x81,
                                          -1, nullptr);
}

}  // namespace TAVRIN
