/*
 * Lists the stored presets that suit the selected channel and recalls, stores, edits, locks,
 * rates, copies or deletes them. eventOpen() fixes the channel first and the mode second;
 * eventRefresh() then fills m_list through updateParams(), reload() and sort(), which also restore
 * the selection and scroll position. The table asks this page for cells, and both work by row
 * index on m_list. Operations use the selected entry and m_bank, and many of them only open a
 * confirmation or keyboard view with their options. A changed selection, channel or list must be
 * followed by setConditionButton() and setConditionMenu(), or the controls show the state of the
 * former entry.
 */
#include "TavrinGUI/Scene/View_ServiceLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPainter>

#include <new>

#include "MMSFunc/mmsf_ILibraryList.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/Scene/ServicePageLooks.h"
#include "TavrinGUI/Scene/Widget_LibraryListCell.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinTable.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_PopupMenu.h"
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
typedef LibraryItemCache Item;
typedef LibraryItemCacheList List;
const unsigned int kEditRight = 2;
const unsigned int kRecallRight = 3;
// Number of rows in kFilterRows. An m_filterType of this value or more means that no filter
// applies; the constructor starts with 7 for that reason.
const unsigned int kNoFilterRow = 6;
// Also the first entry of kParameters, so modelData(0) in the page is the value that canOpen()
// looks up by this address.
const char* const kSelectedChannel = "/ConsoleSetup/Common:0/SelectedCH:0";

// Links the rows of the widget table to the constructor's connections and to m_widgets. Filters
// take 5 to 7 and their labels 8 to 10, because the constructor subtracts the first tag to get an
// array index. Tag 0 means untagged and is skipped.
enum Tag : uint32_t {
    TAG_RECALL_MODULE = 1,
    TAG_VERTICAL_LINE = 2,
    TAG_RECALL_FRAME = 3,
    TAG_RECALL_CH = 4,
    TAG_FILTER_1 = 5,
    TAG_FILTER_LABEL_1 = 8,
    TAG_STORE_AS = 11,
    TAG_STORE = 12,
    TAG_EDIT = 13,
    TAG_BANK_A = 14,
    TAG_BANK_B = 15,
    TAG_CATEGORY = 16,
    TAG_HEADER_TITLE = 17,
    TAG_HEADER_LOCK = 18,
    TAG_HEADER_COMMENT = 19,
    TAG_HEADER_TIMESTAMP = 20,
    TAG_HEADER_RATING = 21,
    TAG_INFORMATION = 29,
    TAG_COUNT = 30,
    TAG_LIST = 31
};

UIWidgets::PAButtonData libraryBankButton(const char* stem)
{
    // Names are only appended, so earlier ones stay alive for the whole run. When the list grows,
    // a QByteArray keeps its bytes where they are, and the pointers in the first record stay good.
    // For the second bank n is 8 and the names used are 4 to 7.
    static QList<QByteArray> names;  // the records keep pointers to their image names
    const QByteArray base = QByteArray(":/Service/Library/lib_bt_bank") + stem;
    names << base + "_off" << base + "_off_handled" << base + "_on" << base + "_on_handled";
    const int n = names.size();
    return looks::button(2, false, nullptr, face(0, 13, "#dadada", 2, names[n - 4].constData(), names[n - 3].constData()),
                         face(1, 13, "#181818", 2, names[n - 2].constData(), names[n - 1].constData()));
}
const UIWidgets::PAButtonData kBankA = libraryBankButton("A");
const UIWidgets::PAButtonData kBankB = libraryBankButton("B");
const UIWidgets::PAButtonData kCategory = looks::button(
    2, false, "All",
    face(0, 12, "#DFDFDF", 3, ":/Service/Library/lib_pulldown_bt", ":/Service/Library/lib_pulldown_bt_handled"));
const UIWidgets::PALabelData kCount = looks::label(false, 10, "#BEBEBE", 0x42, "0 / 0");
const UIWidgets::PAButtonData kHeader = looks::button(2, false, nullptr, face(0, 0, "#9CA815", 1, "#242424", "#191919"));
// Copies kHeader and changes only its title. kHeader has to stand above the calls, since objects
// in one source file are initialized in the order of their definition.
UIWidgets::PAButtonData header(const char* title)
{
    UIWidgets::PAButtonData data = kHeader;
    data.title = title;
    return data;
}
const UIWidgets::PAButtonData kHeaderTitle = header("Title");
const UIWidgets::PAButtonData kHeaderLock = header("");
const UIWidgets::PAButtonData kHeaderDate = header("Date");
const UIWidgets::PAButtonData kHeaderRating = header("Rating");
const UIWidgets::PAButtonData kHeaderComment = servicepage::informationHeader();
const UIWidgets::PAImageStateData kListBase = looks::base(1, "#797979");
const UIWidgets::PAButtonData kStoreAs = servicepage::actionButton("Store As");
const UIWidgets::PAButtonData kStore = servicepage::actionButton("Store");
const UIWidgets::PAButtonData kEdit = servicepage::actionButton("Edit", ":/Common/Icon/icon_edit");
const UIWidgets::PAButtonData kRecallModule = servicepage::actionButton("Recall ");
const UIWidgets::PAButtonData kRecallCH = servicepage::actionButton("Recall CH");
// State 1 is the ticked face, and getRecallChFilter() tests for exactly that state.
const UIWidgets::PAButtonData kFilter = looks::button(
    0, true, nullptr,
    face(0, 10, "#dadada", 2, ":/Common/Button/bt_checkbox_off", ":/Common/Button/bt_checkbox_off_handled"),
    face(1, 10, "#dadada", 2, ":/Common/Button/bt_checkbox_on", ":/Common/Button/bt_checkbox_on_handled"));
const UIWidgets::PALabelData kFilterLabel = looks::label(false, 10, "#bebebe", looks::ALIGN_LEFT, "");
const UIWidgets::PAImageStateData kLine = looks::base(2, ":/Service/Library/lib_bg_line_v");
const UIWidgets::PAImageStateData kRecallFrame = looks::base(3, ":/Service/Library/lib_bg_recallsafe");
const UIWidgets::PALabelData kCaption = looks::label(false, 10, "#BEBEBE", 0x21, "Comment", 1, "#242424");
const UIWidgets::PALabelData kComment = looks::label(false, 12, "white", 0x2001, "");
// Only a channel to start with; setChInfo() puts the selected channel on the plate.
const F::ChNamePlateData kPlate = {TavrinChInfo::CHCAT_INPUT, 0, 1, 0, 0, false, ":/Common/ChNamePlate/cnp_normal", 0};
const F::ScrollBarData kLibraryScrollBar = servicepage::scrollBar();

// The four sort headers are 1 pixel apart and run from x 41 to 526, the same edges as the list
// below them (41 + 485). Most widgets are found again by tag, but "ScrollBarVertical" and "ChName"
// by name. The filter buttons start with the parameter "NULL" until setConditionButtonChFileters()
// binds them.
const F::WidgetData kLibraryWidgets[] = {
    F::buttonRow("BankA", TAG_BANK_A, {278, 11, 122, 45}, nullptr, nullptr, C, &kBankA),
    F::buttonRow("BankB", TAG_BANK_B, {400, 11, 122, 45}, nullptr, nullptr, C, &kBankB),
    F::buttonRow("ButtonGategory", TAG_CATEGORY, {134, 13, 136, 42}, nullptr, nullptr, C, &kCategory),
    F::labelRow("LabelLibraryNumber", TAG_COUNT, {530, 11, 110, 45}, nullptr, 0, &kCount),
    F::buttonRow("ButtonHeaderTitle", TAG_HEADER_TITLE, {41, 89, 238, 38}, nullptr, nullptr, C, &kHeaderTitle),
    F::buttonRow("ButtonHeaderLock", TAG_HEADER_LOCK, {280, 89, 54, 38}, nullptr, nullptr, C, &kHeaderLock),
    F::buttonRow("ButtonHeaderTimeStamp", TAG_HEADER_TIMESTAMP, {335, 89, 94, 38}, nullptr, nullptr, C, &kHeaderDate),
    F::buttonRow("ButtonHeaderRating", TAG_HEADER_RATING, {430, 89, 96, 38}, nullptr, nullptr, C, &kHeaderRating),
    F::buttonRow("ButtonHeaderComment", TAG_HEADER_COMMENT, {560, 89, 220, 38}, nullptr, nullptr, 0, &kHeaderComment),
    F::baseRow("BaseLibraryList", TAG_LIST, {41, 128, 485, 230}, C, &kListBase),
    F::row(F::WIDGET_SCROLL_BAR, "ScrollBarVertical", 0, {527, 128, 23, 230}, nullptr, nullptr, C, &kLibraryScrollBar,
           nullptr),
    F::labelRow(nullptr, 0, {560, 128, 220, 84}, nullptr, 0, &kCaption),
    F::labelRow("Infomation", TAG_INFORMATION, {560, 148, 220, 64}, nullptr, 0, &kComment),
    F::plateRow("ChName", 0, {15, 11, 110, 46}, 0, &kPlate),
    F::buttonRow("ButtonUpdate", TAG_STORE_AS, {31, 371, 142, 42}, nullptr, nullptr, C, &kStoreAs),
    F::buttonRow("ButtonCreate", TAG_STORE, {183, 371, 142, 42}, nullptr, nullptr, C, &kStore),
    F::buttonRow("ButtonEdit", TAG_EDIT, {335, 371, 120, 42}, nullptr, nullptr, C, &kEdit),
    F::buttonRow("ButtonRecallModule", TAG_RECALL_MODULE, {580, 371, 200, 42}, nullptr, nullptr, C, &kRecallModule),
    F::baseRow("BaseVerticalLine", TAG_VERTICAL_LINE, {560, 371, 2, 42}, 0, &kLine),
    F::baseRow("BaseRecallCH", TAG_RECALL_FRAME, {560, 216, 220, 142}, 0, &kRecallFrame),
    F::buttonRow("ButtonRecallCH", TAG_RECALL_CH, {570, 224, 200, 42}, nullptr, nullptr, C, &kRecallCH),
    F::buttonRow("RecallCHFileter1", TAG_FILTER_1, {568, 276, 36, 36}, "NULL", nullptr, C, &kFilter),
    F::labelRow("LABELRecallCHFileter1", TAG_FILTER_LABEL_1, {566, 314, 70, 40}, nullptr, 0, &kFilterLabel),
    F::buttonRow("RecallCHFileter2", TAG_FILTER_1 + 1, {640, 276, 36, 36}, "NULL", nullptr, C, &kFilter),
    F::labelRow("LABELRecallCHFileter2", TAG_FILTER_LABEL_1 + 1, {638, 314, 70, 40}, nullptr, 0, &kFilterLabel),
    F::buttonRow("RecallCHFileter3", TAG_FILTER_1 + 2, {712, 276, 36, 36}, "NULL", nullptr, C, &kFilter),
    F::labelRow("LABELRecallCHFileter3", TAG_FILTER_LABEL_1 + 2, {710, 314, 70, 40}, nullptr, 0, &kFilterLabel),
    F::endRow()};

// The bottom shade ends at y 348 + 10 = 358, which is the lower edge of the list (128 + 230).
// Moving the list means moving these too.
const servicepage::Decoration kDecorations[] = {{":/Service/Library/lib_title_bg", QRect(0, 87, 800, 41)},
                                   {":/Service/Library/lib_title_shade_top", QRect(0, 87, 800, 9)},
                                   {":/Service/Library/lib_list_shade_btm", QRect(41, 348, 485, 10)},
                                   {":/Service/Library/lib_list_shade_left", QRect(41, 128, 10, 230)}};

// setMenuItemEnable() reaches the items by position, so this order goes together with
// MenuIndexEnum. The slots are stored as text and must keep the names used here.
const TavrinContextMenuItemData kLibraryMenu[] = {
    {TavrinContextMenuItemData::KIND_ITEM, "Copy", true, true, ":/Common/ContextMenu/icon_copy", SLOT(menuCopy())},
    {TavrinContextMenuItemData::KIND_ITEM, "Cut", false, true, ":/Common/ContextMenu/icon_cut", SLOT(menuCut())},
    {TavrinContextMenuItemData::KIND_ITEM, "Paste", false, true, ":/Common/ContextMenu/icon_paste", SLOT(menuPaste())},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "Delete", false, true, ":/Common/ContextMenu/icon_clear",
     SLOT(menuDelete())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

// The position is the parameter index that modelValueChanged() switches on: 0 channel, 1 date
// format, 2 time format, 3 current user.
const char* const kParameters[] = {kSelectedChannel, "/StaticSetup/DateTime:0/DateFormat:0",
                                   "/StaticSetup/DateTime:0/TimeFormat:0", "/StaticSetup/UserAccount/CurrentUserIndex"};

// The recall filter buttons of each filter type: label, parameter, bit.
struct FilterEntry {
    const char* label;
    const char* parameter;
    // The value this filter adds to the mask that getRecallChFilter() hands to the recall.
    unsigned int bit;
};
const FilterEntry kHA = {"HA", "/Setup/Library:0/ZQ:0/Filter:0/HA:0", 2};
const FilterEntry kInput = {"Input\nSelect", "/Setup/Library:0/ZQ:0/Filter:0/InputSelect:0", 4};
const FilterEntry kName = {"Name", "/Setup/Library:0/ZQ:0/Filter:0/Name:0", 1};
// This and the next two entries share bit 8. They do not clash, because a row of kFilterRows holds
// at most one of the three.
const FilterEntry kFx = {"FX", "/Setup/Library:0/ZQ:0/Filter:0/FX:0", 8};
const FilterEntry kInsFx = {"FX", "/Setup/Library:0/ZQ:0/Filter:0/InsFX:0", 8};
const FilterEntry kGeq = {"GEQ", "/Setup/Library:0/ZQ:0/Filter:0/GEQ:0", 8};
// Indexed by the m_filterType that setChInfo() chooses; e.g. row 4, for AUX and STEREO, offers GEQ
// and Name. A null entry hides the button in that place.
const FilterEntry* const kFilterRows[kNoFilterRow][3] = {
    {&kHA, &kInput, &kName}, {&kHA, &kInput, &kName}, {&kFx, &kName, nullptr},
    {&kInsFx, &kName, nullptr}, {&kGeq, &kName, nullptr}, {&kName, nullptr, nullptr}};

// Maps a part of the opening view's name to the module whose presets are shown and to the text
// used on the recall button.
struct ModeRow {
    const char* view;
    LibraryItemCache::LibTypeEnum mode;
    const char* name;
};
const ModeRow kModes[] = {{"View_SelChEQ", Item::LIBTYPE_EQ, "EQ"},
                          {"View_SelChGate", Item::LIBTYPE_GATE, "Gate"},
                          {"View_SelChComp", Item::LIBTYPE_COMP, "COMP"},
                          {"View_SelChLeveler", Item::LIBTYPE_LEVELER, "Leveler"},
                          {"View_SelChDucker", Item::LIBTYPE_DUCKER, "Ducker"},
                          {"View_SelChGEQ", Item::LIBTYPE_GEQ, "GEQ"}};

QVariant bankVariant(LibraryItemCacheList::Bank bank)
{
    return QVariant::fromValue(static_cast<int>(bank));
}

}  // namespace

// ---------------------------------------------------------------- holder

bool View_ServiceLibrary::ViewHolder_ServiceLibrary::canOpen(const QMap<QString, QVariant>& options) const
{
    // Decides with the same rule as pickoutChInfo(), so that the channel tested here is the one
    // eventOpen() will use. The difference is that an option given by the caller counts here only
    // when the bound value exists to supply the limits.
    ModelFramework::IModelDataCollection* collection = getGUISystem().modelDataCollection();
    if (collection == nullptr) {
        return false;
    }
    ModelFramework::IModelData* data = nullptr;
    (void)collection->getModelData(data, kSelectedChannel, std::strlen(kSelectedChannel) + 1);
    ModelFramework::TempModelData held(data);
    unsigned int value = valueOf(data).toUInt32();
    bool ok = false;
    const unsigned int given = options.value(QStringLiteral("_SelectedChannel")).toUInt(&ok);
    // The maximum is exclusive: a given channel equal to it is refused, and the bound value is
    // used instead.
    if (ok && options.contains(QStringLiteral("_SelectedChannel")) && data != nullptr &&
        given < data->maximumValue(nullptr).toUInt32() && given >= data->minimumValue(nullptr).toUInt32()) {
        value = given;
    }
    // A group has no channel-type group of presets: the page would have
    // nothing to list and is not opened for it.
    return List::getChannelKind(TavrinChInfo(value).getCategory()) != List::KIND_INVALID;
}

UIWidgets::View* View_ServiceLibrary::ViewHolder_ServiceLibrary::createInstance(QWidget* parent)
{
    return new (std::nothrow) View_ServiceLibrary(viewInfo(), parent);
}

// ---------------------------------------------------------------- construction

View_ServiceLibrary::View_ServiceLibrary(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractService(info, parent),
      m_list(0, List::DATE_MDY, List::TIME_24H),
      m_bank(List::BANK_A),
      m_filter(Item::CATEGORY_INST_ALL),
      m_mode(static_cast<LibTypeEnum>(9)),
      m_recallModule(Item::LIBTYPE_ALL),
      m_moduleName(QStringLiteral("CH")),
      m_kind(List::KIND_INPUT),
      m_channel(-1, -1, false),
      m_filterType(7),
      m_keepSelection(false),
      m_table(nullptr),
      m_scrollBar(nullptr),
      m_filterButtons{nullptr, nullptr, nullptr},
      m_filterLabels{nullptr, nullptr, nullptr},
      m_popup(nullptr),
      m_plate(nullptr)
{
    // The members start with no channel and a filter type outside kFilterRows. The real values
    // arrive with eventOpen(), which calls setChInfo() and setLibraryMode().
    installEventFilter(this);
    setObjectName(QStringLiteral("View_ServiceLibrary"));
    (void)m_linkControl.initialize(m_fields);
    // Has to come before factory.create(), because the widget table holds a channel plate row that
    // the factory must be able to build.
    Widget_ChNamePlate::registerFactoryCreator();
    TavrinWidgetFactory factory;
    (void)factory.create(this, kLibraryWidgets);
    (void)m_list.setBank(m_bank);
    (void)m_list.setChKind(m_kind);
    (void)m_list.setFilterCategory(m_filter);
    (void)m_list.pushSortHistory(List::SORT_TITLE, false);

    // Sorts the new widgets by tag: each tagged direct child goes into m_widgets, and the branch
    // for its tag makes the connections. Deeper descendants are left out by the parent test, since
    // their tags could be equal to ones used here.
    for (UIWidgets::PAWidget* widget : findChildren<UIWidgets::PAWidget*>()) {
        const uint32_t tag = widget->tag();
        UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(widget);
        if (tag == 0 || widget->parentWidget() != this) {
            continue;
        }
        m_widgets.insert(tag, widget);
        if (button != nullptr &&
            (tag == TAG_RECALL_MODULE || tag == TAG_RECALL_CH || tag == TAG_STORE_AS || tag == TAG_STORE || tag == TAG_EDIT)) {
            connect(button, &UIWidgets::PAButton::released, this, &View_ServiceLibrary::releaseButton);
        } else if (tag >= TAG_FILTER_1 && tag < TAG_FILTER_1 + 3) {
            m_filterButtons[tag - TAG_FILTER_1] = button;
        } else if (tag >= TAG_FILTER_LABEL_1 && tag < TAG_FILTER_LABEL_1 + 3) {
            m_filterLabels[tag - TAG_FILTER_LABEL_1] = qobject_cast<UIWidgets::PALabel*>(widget);
        } else if (button != nullptr && (tag == TAG_BANK_A || tag == TAG_BANK_B)) {
            // Queued, so the bank change and its reload run from the event loop after the button
            // has finished handling its own release. The header buttons below are connected the
            // same way.
            connect(button, &UIWidgets::PAButton::released, this,
                    tag == TAG_BANK_A ? &View_ServiceLibrary::releaseButtonBankA : &View_ServiceLibrary::releaseButtonBankB,
                    Qt::QueuedConnection);
        } else if (button != nullptr && tag == TAG_CATEGORY) {
            connect(button, &UIWidgets::PAButton::released, this, &View_ServiceLibrary::pressButtonCategory);
        } else if (button != nullptr && (tag == TAG_HEADER_TITLE || tag == TAG_HEADER_LOCK ||
                                         tag == TAG_HEADER_TIMESTAMP || tag == TAG_HEADER_RATING)) {
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ServiceLibrary::paintListHeaderButton);
            connect(button, &UIWidgets::PAButton::released, this, &View_ServiceLibrary::releaseListHeaderButton,
                    Qt::QueuedConnection);
            m_headers.push_back(button);
            button->installEventFilter(this);
        } else if (tag == TAG_LIST) {
            // The table is a child of the list's base and uses this page as its source: it calls
            // back createCell(), modifyCell(), setSelected() and getSelected(). If it cannot be
            // made, m_table stays null, and the methods that need it test for that.
            m_table = new (std::nothrow) TavrinTable(widget, Qt::Vertical, 0, *this);
            if (m_table != nullptr) {
                m_table->setGeometry(widget->rect());
                m_table->setGridSize(kRowHeight);
                connect(m_table, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ServiceLibrary::paintListBackground);
                connect(m_table, &UIWidgets::PATable::changeSelected, this, &View_ServiceLibrary::changeSeleted);
                connect(m_table, &TavrinTable::delegatePanelButtonPress, this,
                        &View_ServiceLibrary::delegatePanelButtonPress);
                m_table->installEventFilter(this);
                m_table->show();
            }
        }
    }
    servicepage::addDecorations(*this, kDecorations, sizeof(kDecorations) / sizeof(kDecorations[0]));
    m_scrollBar = findChild<Widget_ScrollBar*>(QStringLiteral("ScrollBarVertical"));
    // The bar can only be tied to a table that exists, and it too reports presses to
    // eventFilter().
    if (m_scrollBar != nullptr && m_table != nullptr) {
        (void)m_scrollBar->setBuddy(m_table);
        m_scrollBar->installEventFilter(this);
    }
    (void)m_storeConfirmation.setAddress(&m_fields, MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESETUP, nullptr,
                                         "Preference/Confirmation/Store");
    (void)m_recallConfirmation.setAddress(&m_fields, MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESETUP, nullptr,
                                          "Preference/Confirmation/Recall");
    // The loop index becomes the index seen in modelValueChanged() and modelData().
    for (unsigned int i = 0; i < sizeof(kParameters) / sizeof(kParameters[0]); ++i) {
        setParameterName(QString::fromLatin1(kParameters[i]), i, false);
    }
    (void)getContextMenu()->createItems(this, kLibraryMenu);
    m_plate = findChild<UIWidgets::PAWidget*>(QStringLiteral("ChName"));
    // The decorations were added after the plate, so it is lifted to the top again.
    if (m_plate != nullptr) {
        m_plate->raise();
    }
    m_serviceTab = 1;
}

View_ServiceLibrary::~View_ServiceLibrary()
{
    // The watched widgets are destroyed after this body by the QWidget base, so the filters are
    // removed while the page is still whole. The pop-up is deleted here explicitly.
    for (UIWidgets::PAButton* header : m_headers) {
        header->removeEventFilter(this);
    }
    m_headers.clear();
    if (m_scrollBar != nullptr) {
        m_scrollBar->removeEventFilter(this);
    }
    if (m_table != nullptr) {
        m_table->removeEventFilter(this);
    }
    removeEventFilter(this);
    delete m_popup;
}

// A press on the page, a header, the scroll bar or the table gives the table the focus. The event
// is passed on, so the pressed widget still reacts.
bool View_ServiceLibrary::eventFilter(QObject* object, QEvent* event)
{
    if (event != nullptr && event->type() == QEvent::MouseButtonPress && m_table != nullptr) {
        m_table->setFocus();
    }
    return View_AbstractService::eventFilter(object, event);
}

// ---------------------------------------------------------------- table callbacks

UIWidgets::PATableCell* View_ServiceLibrary::createCell(UIWidgets::PATable*, unsigned index, UIWidgets::PAWidget* parent)
{
    // The cell is given the address of an entry in m_list, so it depends on that entry staying in
    // place. After the list changes, sort() reloads the table, and modifyCell() ties a cell to its
    // present entry.
    if (index >= m_list.size()) {
        return nullptr;
    }
    Widget_LibraryListCell* cell = new (std::nothrow) Widget_LibraryListCell(parent, index, &m_list[index]);
    if (cell == nullptr) {
        return nullptr;
    }
    (void)cell->setConflict(isConflict(m_list[index]));
    connect(cell, &Widget_LibraryListCell::pressed, this, &View_ServiceLibrary::selectedCell);
    connect(cell, &Widget_LibraryListCell::toggledLock, this, &View_ServiceLibrary::toggledLock);
    connect(cell, &Widget_LibraryListCell::toggledRating, this, &View_ServiceLibrary::toggledRating);
    // Dragging a preset out of the list is connected only in the editor application.
    if (TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR) {
        connect(cell, &Widget_LibraryListCell::startDrag, this, &View_ServiceLibrary::startDragEvent);
    }
    return cell;
}

// Ties an existing cell to another row. Past the end of the list the cell gets a null entry and no
// conflict mark, so it does not go on pointing at an old entry.
unsigned View_ServiceLibrary::modifyCell(UIWidgets::PATable*, unsigned index, UIWidgets::PATableCell* cell)
{
    if (Widget_LibraryListCell* row = qobject_cast<Widget_LibraryListCell*>(cell)) {
        LibraryItemCache* entry = index < m_list.size() ? &m_list[index] : nullptr;
        (void)row->attachLibraryItemCache(index, entry);
        (void)row->setConflict(entry != nullptr && isConflict(*entry));
    }
    return 0;
}

// The selection is kept in the list entry and not in the cell, so a row can be selected while no
// cell exists for it.
unsigned View_ServiceLibrary::setSelected(UIWidgets::PATable*, unsigned index, bool selected)
{
    if (index >= m_list.size()) {
        return kFail;
    }
    m_list[index].setSelected(selected);
    return 0;
}

bool View_ServiceLibrary::getSelected(const UIWidgets::PATable*, unsigned index)
{
    return index < m_list.size() && m_list[index].isSelected();
}

// ---------------------------------------------------------------- places

int View_ServiceLibrary::tableOffset() const
{
    return m_table != nullptr ? m_table->offsetValue() : 0;
}

int View_ServiceLibrary::tableHeight() const
{
    return m_table != nullptr ? m_table->height() : 0;
}

// Index is preset to 0xFFFFFFFF for the case that nothing is selected. Callers test
// isHandleValid() on the result before acting. It is a reference obtained from m_list, so take
// copies of what is needed before the list is reloaded.
const LibraryItemCache& View_ServiceLibrary::selectedLibrary(unsigned int& index) const
{
    index = 0xFFFFFFFFu;
    return m_list.getSelected(index);
}

const LibraryItemCache& View_ServiceLibrary::selectedLibrary() const
{
    unsigned int index = 0;
    return selectedLibrary(index);
}

// Looks only at the cells that exist at the moment; a listed preset without a cell gives null.
// getCellInfoByUniqueID() covers that case from the list.
Widget_LibraryListCell* View_ServiceLibrary::getCellByUniqueID(const QString& uniqueID) const
{
    if (m_table == nullptr) {
        return nullptr;
    }
    for (Widget_LibraryListCell* cell : m_table->findChildren<Widget_LibraryListCell*>()) {
        const LibraryItemCache* entry = cell->getLibraryItemCache();
        if (entry != nullptr && textOf(entry->uniqueID()) == uniqueID) {
            return cell;
        }
    }
    return nullptr;
}

// Prefers the cell, because only the cell knows its time line value; from the list that value is
// 0. The y is the row's top in the whole table, index * kRowHeight, not its place in the visible
// part.
unsigned int View_ServiceLibrary::getCellInfoByUniqueID(const QString& uniqueID, CellInfoForm& form) const
{
    if (Widget_LibraryListCell* cell = getCellByUniqueID(uniqueID)) {
        form.index = static_cast<int>(cell->index());
        form.y = form.index * kRowHeight;
        form.comment = cell->itemCacheComment();
        form.timeLine = cell->getTimeLineValue();
        return 0;
    }
    for (unsigned int i = 0; i < m_list.size(); ++i) {
        if (m_list[i].hasUniqueID() && textOf(m_list[i].uniqueID()) == uniqueID) {
            form.index = static_cast<int>(i);
            form.y = form.index * kRowHeight;
            form.comment = m_list[i].comment;
            form.timeLine = 0.0;
            return 0;
        }
    }
    return kFail;
}

// A row counts as visible when its top is not above the offset and its full height still fits;
// then y comes back unchanged. Otherwise the result is y less kStandardOffset.
int View_ServiceLibrary::adjustedOffsetInView(int offset, int height, int y)
{
    return offset <= y && y <= offset + height - kRowHeight ? y : y - kStandardOffset;
}

unsigned int View_ServiceLibrary::setInformation(const QString& text)
{
    UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(m_widgets.value(TAG_INFORMATION));
    if (label == nullptr) {
        return kFail;
    }
    label->setTitle(text);
    label->update();
    return 0;
}

unsigned int View_ServiceLibrary::substituteUpdate()
{
    update();
    return m_table != nullptr ? m_table->substituteUpdate() : 0u;
}

// Saves the selected preset's ID and its distance from the top of the view before the list is
// rebuilt, then clears the selection of its old row. A visible row at y 300 with the table
// scrolled to 220 gives 80. Without a selection the distance is -1 and keep is false. The callers
// have made sure that m_table exists, as it is used here without a test.
void View_ServiceLibrary::takePlace(QString& id, int& offsetInView, bool& keep, double& timeLine, bool adjusted)
{
    const LibraryItemCache& item = selectedLibrary();
    id = item.hasUniqueID() ? textOf(item.uniqueID()) : QString();
    CellInfoForm form;
    if (!id.isEmpty() && getCellInfoByUniqueID(id, form) == 0) {
        offsetInView = adjusted ? adjustedOffsetInView(tableOffset(), tableHeight(), form.y) - tableOffset()
                                : form.y - tableOffset();
        keep = true;
        timeLine = form.timeLine;
        (void)m_table->clearSelected(static_cast<unsigned>(form.index));
    } else {
        offsetInView = -1;
        keep = false;
        timeLine = 0.0;
    }
}

// ---------------------------------------------------------------- loading

unsigned int View_ServiceLibrary::updateParams()
{
    // Reloads the list with the present date and time formats, which are set before the reload.
    // The place is taken first, because after the reload the old rows are gone.
    if (m_table == nullptr) {
        return kFail;
    }
    if (ModelFramework::IModelData* date = modelData(1)) {
        (void)m_list.setDateType(static_cast<List::DateTypeEnum>(valueOf(date).toUInt32()));
    }
    if (ModelFramework::IModelData* time = modelData(2)) {
        (void)m_list.setTimeType(static_cast<List::TimeTypeEnum>(valueOf(time).toUInt32()));
    }
    QString id;
    int offsetInView = -1;
    bool keep = false;
    double timeLine = 0.0;
    const int offset = tableOffset();
    takePlace(id, offsetInView, keep, timeLine, false);
    return reload(offset, !id.isEmpty(), id, offsetInView, keep, timeLine);
}

// Answers which channel types of presets may be listed for the current mode and channel. False
// means that none suit, and reload() then empties the list. It depends on m_mode and m_channel, so
// both must be set before.
bool View_ServiceLibrary::channelTypeFilter(LibraryItemCacheList::ChTypeFilterInfo& filter) const
{
    filter = LibraryItemCacheList::ChTypeFilterInfo{};
    // Returns true so that it can end a case or stand after &&. In the && form it runs only if the
    // category matches, and otherwise the filter stays empty.
    auto allow = [&](std::initializer_list<Item::ChTypeEnum> types) {
        for (Item::ChTypeEnum t : types) {
            filter.types[t] = true;
        }
        return true;
    };
    const int category = m_channel.getCategory();
    const Item::ChTypeEnum outputs[] = {Item::CHTYPE_MX, Item::CHTYPE_MXST, Item::CHTYPE_ST, Item::CHTYPE_MTX};
    (void)outputs;
    switch (m_mode) {
    case Item::LIBTYPE_ALL:
        switch (category) {
        case TavrinChInfo::CHCAT_INPUT:
        case TavrinChInfo::CHCAT_INPUT_EXT:
            return allow({Item::CHTYPE_CH});
        case TavrinChInfo::CHCAT_ST_IN:
            return allow({Item::CHTYPE_STIN});
        case TavrinChInfo::CHCAT_FX_RTN:
            return allow({Item::CHTYPE_FXRN});
        case TavrinChInfo::CHCAT_AUX:
            return allow({Item::CHTYPE_MX});
        case TavrinChInfo::CHCAT_AUX_EXT:
            return allow({Item::CHTYPE_MXST});
        case TavrinChInfo::CHCAT_SUB:
            return allow({Item::CHTYPE_MONO});
        case TavrinChInfo::CHCAT_STEREO:
            return allow({Item::CHTYPE_ST});
        case TavrinChInfo::CHCAT_MATRIX:
            return allow({Item::CHTYPE_MTX});
        default:
            return false;
        }
    case Item::LIBTYPE_EQ:
        switch (category) {
        case TavrinChInfo::CHCAT_INPUT:
        case TavrinChInfo::CHCAT_INPUT_EXT:
            return allow({Item::CHTYPE_CH});
        case TavrinChInfo::CHCAT_ST_IN:
        case TavrinChInfo::CHCAT_FX_RTN:
            return allow({Item::CHTYPE_STIN, Item::CHTYPE_FXRN});
        case TavrinChInfo::CHCAT_AUX:
        case TavrinChInfo::CHCAT_AUX_EXT:
        case TavrinChInfo::CHCAT_STEREO:
        case TavrinChInfo::CHCAT_MATRIX:
            // For EQ the AUX, STEREO and MATRIX outputs share one set of presets, while SUB has
            // only its own mono ones.
            return allow({Item::CHTYPE_MX, Item::CHTYPE_MXST, Item::CHTYPE_ST, Item::CHTYPE_MTX});
        case TavrinChInfo::CHCAT_SUB:
            return allow({Item::CHTYPE_MONO});
        default:
            return false;
        }
    case Item::LIBTYPE_GATE:
        return category == TavrinChInfo::CHCAT_INPUT && allow({Item::CHTYPE_CH});
    case Item::LIBTYPE_COMP:
        switch (category) {
        case TavrinChInfo::CHCAT_INPUT:
            return allow({Item::CHTYPE_CH});
        case TavrinChInfo::CHCAT_AUX:
        case TavrinChInfo::CHCAT_AUX_EXT:
        case TavrinChInfo::CHCAT_SUB:
        case TavrinChInfo::CHCAT_STEREO:
            // For COMP the SUB channel belongs to the shared output set, and MATRIX channels have
            // no presets.
            return allow({Item::CHTYPE_MX, Item::CHTYPE_MXST, Item::CHTYPE_ST, Item::CHTYPE_MONO});
        default:
            return false;
        }
    case Item::LIBTYPE_GEQ:
        return (category == TavrinChInfo::CHCAT_AUX || category == TavrinChInfo::CHCAT_STEREO) &&
               allow({Item::CHTYPE_MX, Item::CHTYPE_ST});
    case Item::LIBTYPE_FX:
        return (category == TavrinChInfo::CHCAT_FX_RTN || category == TavrinChInfo::CHCAT_AUX_EXT) &&
               allow({Item::CHTYPE_MXST, Item::CHTYPE_FXRN});
    default:
        return false;
    }
}

// Reads the entries that pass the filter and hands over to sort(), which fills the table. If no
// filter applies, the list is emptied and nothing is selected.
unsigned int View_ServiceLibrary::reload(int offset, bool select, const QString& uniqueID, int offsetInView, bool keep,
                                         double timeLine)
{
    if (m_table == nullptr) {
        return kFail;
    }
    LibraryItemCacheList::ChTypeFilterInfo filter;
    QString id = uniqueID;
    if (channelTypeFilter(filter)) {
        MMSFUNC::ListItemHandle added;
        (void)m_list.reload(added, &filter, m_channel.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT);
        // A preset that has just been added becomes the selected one, and the saved place is
        // dropped. After a change of channel, bank or category the entries differ anyway, so the
        // callers set m_keepSelection to prevent this.
        if (added.isValid() && !m_keepSelection) {
            id = textOf(List::makeUniqueID(added.fileName()));
            select = true;
            offsetInView = -1;
            keep = false;
        }
    } else {
        // No presets suit this channel in this mode: showing the rows of
        // another filter would let their handles act on this bank.
        m_list.clear();
        select = false;
    }
    // Holds for one reload only; the next one may select an added preset again.
    m_keepSelection = false;
    if (UIWidgets::PALabel* count = qobject_cast<UIWidgets::PALabel*>(m_widgets.value(TAG_COUNT))) {
        // Shows the rows listed now against the total for the channel type, e.g. "12 / 40" when a
        // category hides the other 28.
        count->setTitle(QStringLiteral("%1 / %2").arg(m_list.size()).arg(m_list.getChTypeTotalData()));
        count->update();
    }
    return sort(offset, select, id, offsetInView, keep, timeLine);
}

// Sorts m_list, rebuilds the table and then restores the selection and scroll position. The order
// matters: the row of uniqueID is known only after sorting, and the offset can be set only once
// the table has its new number of rows.
unsigned int View_ServiceLibrary::sort(int offset, bool select, const QString& uniqueID, int offsetInView, bool keep,
                                       double timeLine)
{
    if (m_table == nullptr) {
        return kFail;
    }
    (void)m_list.sort();
    (void)m_table->reload(static_cast<unsigned>(m_list.size()));
    if (select) {
        (void)setSelectedLibrary(uniqueID, timeLine);
        CellInfoForm form;
        int target = offset;
        if (getCellInfoByUniqueID(uniqueID, form) == 0) {
            // -1 means that no place was saved, so the offset is worked out from the row itself.
            // If the preset is no longer in the list, the old offset is used.
            if (offsetInView == -1) {
                target = adjustedOffsetInView(offset, tableHeight(), form.y);
            } else if (keep) {
                // Puts the row back at its former height in the view: with y 300 and a place of 80
                // the offset is 220. A place below the last full row is replaced by
                // kStandardOffset. A row near the top, such as y 40 with a place of 80, gives
                // offset 0 and not a negative one.
                const int inView = offsetInView > tableHeight() - kRowHeight ? kStandardOffset : offsetInView;
                target = form.y < inView ? 0 : form.y - inView;
            }
        }
        m_table->setOffsetValue(target);
    } else {
        m_table->setOffsetValue(offset);
        (void)setInformation(QString());
    }
    (void)setConditionButton();
    (void)setConditionMenu();
    (void)substituteUpdate();
    return 0;
}

// A row with a cell also gets its time line value back; a row without one is selected by its index
// in the list. If the preset is not found, the selection is left alone and the comment field is
// emptied.
unsigned int View_ServiceLibrary::setSelectedLibrary(const QString& uniqueID, double timeLine)
{
    QString comment;
    if (m_table != nullptr) {
        if (Widget_LibraryListCell* cell = getCellByUniqueID(uniqueID)) {
            (void)m_table->setSelected(cell->index(), false);
            comment = textOf(cell->itemCacheComment());
            (void)cell->setTimeLineValue(timeLine);
        } else {
            CellInfoForm form;
            if (getCellInfoByUniqueID(uniqueID, form) == 0) {
                (void)m_table->setSelected(static_cast<unsigned>(form.index), false);
                comment = textOf(form.comment);
            }
        }
    }
    (void)setInformation(comment);
    return 0;
}

// ---------------------------------------------------------------- channel, mode, category

TavrinChInfo View_ServiceLibrary::pickoutChInfo(const QMap<QString, QVariant>& options) const
{
    // Starts with the console's selected channel and lets a valid "_SelectedChannel" option
    // replace it. If the parameter is not bound, the limits are 0 and 0xFFFFFFFF, so the option
    // can still be used. The maximum itself is refused.
    ModelFramework::IModelData* data = modelData(0);
    unsigned int value = valueOf(data).toUInt32();
    const unsigned int minimum = data != nullptr ? data->minimumValue(nullptr).toUInt32() : 0u;
    const unsigned int maximum = data != nullptr ? data->maximumValue(nullptr).toUInt32() : 0xFFFFFFFFu;
    bool ok = false;
    const unsigned int given = options.value(QStringLiteral("_SelectedChannel")).toUInt(&ok);
    if (options.contains(QStringLiteral("_SelectedChannel")) && ok && given >= minimum && given < maximum) {
        value = given;
    }
    return TavrinChInfo(value);
}

// A channel without a kind is refused before any member changes, so the page keeps its former
// channel. Otherwise the channel, plate, filter type and category are changed together, as the
// later steps read all of them.
unsigned int View_ServiceLibrary::setChInfo(const TavrinChInfo& channel)
{
    const LibraryItemCacheList::ChannelKindEnum kind = List::getChannelKind(channel.getCategory());
    if (kind == List::KIND_INVALID) {
        return kFail;
    }
    m_kind = kind;
    m_channel = channel;
    if (Widget_ChNamePlate* plate = qobject_cast<Widget_ChNamePlate*>(m_plate)) {
        (void)plate->setChInfo(channel);
    }
    // Chooses the row of kFilterRows. Categories not named here, such as SUB and MATRIX, get row 5
    // with only the Name filter.
    switch (channel.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
    case TavrinChInfo::CHCAT_INPUT_EXT:
        m_filterType = 0;
        break;
    case TavrinChInfo::CHCAT_ST_IN:
        m_filterType = 1;
        break;
    case TavrinChInfo::CHCAT_FX_RTN:
        m_filterType = 2;
        break;
    case TavrinChInfo::CHCAT_AUX_EXT:
        m_filterType = 3;
        break;
    case TavrinChInfo::CHCAT_AUX:
    case TavrinChInfo::CHCAT_STEREO:
        m_filterType = 4;
        break;
    default:
        m_filterType = 5;
        break;
    }
    // Overwrites the category of the former kind. A caller that wants to keep it must call
    // pushCategory() before, as modelValueChanged() does.
    m_filter = popCategory(kind);
    (void)m_list.setChKind(kind);
    (void)m_list.setFilterCategory(m_filter);
    return 0;
}

// Works out the module from the name of the view that opened the page. It must run after
// setChInfo(), since the FX case looks at m_channel. With no match the mode is LIBTYPE_ALL, for
// whole-channel presets.
unsigned int View_ServiceLibrary::setLibraryMode(const QMap<QString, QVariant>& options)
{
    m_mode = static_cast<LibTypeEnum>(9);
    const QString view = options.value(QStringLiteral("_CurrentView")).toString();
    m_mode = Item::LIBTYPE_ALL;
    m_moduleName = QStringLiteral("CH");
    bool found = false;
    for (const ModeRow& row : kModes) {
        // "View_SelChGEQ" also holds no "View_SelChEQ"; the order decides
        // only between names that contain each other.
        if (view.contains(QLatin1String(row.view)) &&
            !(row.mode == Item::LIBTYPE_EQ && view.contains(QLatin1String("View_SelChGEQ")))) {
            m_mode = row.mode;
            m_moduleName = QLatin1String(row.name);
            found = true;
            break;
        }
    }
    // The FX view leads to module presets only for FX_RTN and AUX_EXT channels; another channel
    // keeps the whole-channel mode.
    if (!found && view.contains(QLatin1String("View_SelChFx")) &&
        (m_channel.getCategory() == TavrinChInfo::CHCAT_FX_RTN || m_channel.getCategory() == TavrinChInfo::CHCAT_AUX_EXT)) {
        m_mode = Item::LIBTYPE_FX;
        m_moduleName = QStringLiteral("FX");
    }
    m_recallModule = m_mode;
    const bool module = m_mode != Item::LIBTYPE_ALL;
    if (UIWidgets::PAButton* recall = qobject_cast<UIWidgets::PAButton*>(m_widgets.value(TAG_RECALL_MODULE))) {
        recall->setTitle(QStringLiteral("Recall ") + m_moduleName);
        // Without a module there is nothing to recall besides the channel, so the button and its
        // dividing line are hidden.
        recall->setVisible(module);
    }
    if (UIWidgets::PAWidget* line = m_widgets.value(TAG_VERTICAL_LINE)) {
        line->setVisible(module);
    }
    return 0;
}

// Key under which the category of a kind is kept in the view memory. pushCategory() and
// popCategory() both use it and so always meet at the same entry.
QString View_ServiceLibrary::getChannelKindStr(LibraryItemCacheList::ChannelKindEnum kind)
{
    switch (kind) {
    case List::KIND_INPUT:
        return QStringLiteral("_InputCh");
    case List::KIND_OUTPUT:
        return QStringLiteral("_OutputCh");
    case List::KIND_FXRTN:
        return QStringLiteral("_FXRtnCh");
    case List::KIND_GROUP:
        return QStringLiteral("_GroupCh");
    default:
        return QStringLiteral("_InvalidCh");
    }
}

// Restores the category last used for this kind of channel. A stored number is accepted only
// within the kind's own range; otherwise the first one is taken. For outputs 11 is kept, while 13
// or a missing value becomes 10. For FX returns only 15 is kept, and the rest becomes 14.
LibraryItemCache::CategoryEnum View_ServiceLibrary::popCategory(LibraryItemCacheList::ChannelKindEnum kind)
{
    if (kind == List::KIND_GROUP || kind == List::KIND_INVALID) {
        return static_cast<CategoryEnum>(16);
    }
    const QVariant stored = viewInfo().getViewMemory(getChannelKindStr(kind));
    bool ok = false;
    const unsigned int value = stored.toUInt(&ok);
    switch (kind) {
    case List::KIND_INPUT:
        return static_cast<CategoryEnum>(ok && value <= 8 ? value : 0u);
    case List::KIND_OUTPUT:
        return static_cast<CategoryEnum>(ok && value >= 10 && value <= 12 ? value : 10u);
    default:
        return static_cast<CategoryEnum>(ok && value == 15 ? 15u : 14u);
    }
}

// Stores the category for the next popCategory() of the same kind. Kinds without categories are
// refused with kFail.
unsigned int View_ServiceLibrary::pushCategory(LibraryItemCacheList::ChannelKindEnum kind, CategoryEnum category)
{
    if (kind == List::KIND_GROUP || kind == List::KIND_INVALID) {
        return kFail;
    }
    return viewInfo().setViewMemory(getChannelKindStr(kind), static_cast<unsigned int>(category));
}

// Tells whether the open page can go on with a newly selected channel. Besides having a kind, the
// channel must own the module that the page was opened for; the mode itself does not change.
bool View_ServiceLibrary::isValidChInfo(const TavrinChInfo& channel) const
{
    const LibraryItemCacheList::ChannelKindEnum kind = List::getChannelKind(channel.getCategory());
    if (kind == List::KIND_INVALID) {
        return false;
    }
    switch (m_mode) {
    case Item::LIBTYPE_ALL:
        return true;
    case Item::LIBTYPE_EQ:
        return channel.hasEQModule();
    case Item::LIBTYPE_GATE:
        return channel.hasGateModule();
    case Item::LIBTYPE_COMP:
        return channel.hasCompModule();
    case Item::LIBTYPE_LEVELER:
        return channel.hasLevelerModule();
    case Item::LIBTYPE_DUCKER:
        return channel.hasDuckerModule();
    case Item::LIBTYPE_GEQ:
        return channel.hasGEQModule();
    case Item::LIBTYPE_FX:
        // FX returns and outputs keep their effects in different modules, so the question depends
        // on the kind. Other kinds have none.
        return kind == List::KIND_FXRTN ? channel.hasFXModule()
                                        : (kind == List::KIND_OUTPUT ? channel.hasInsFXModule() : false);
    default:
        return false;
    }
}

// The position in this table is the row in the pop-up menu. pressButtonCategory() and
// selectedCategory() both build it here, so an index maps back to the right category.
bool View_ServiceLibrary::getPopupMenuTable(QVector<CategoryEnum>& table) const
{
    table.clear();
    switch (m_kind) {
    case List::KIND_INPUT:
        for (unsigned int c = 0; c <= 8; ++c) {
            table << static_cast<CategoryEnum>(c);
        }
        return true;
    case List::KIND_OUTPUT:
        table << Item::CATEGORY_OUT_ALL << Item::CATEGORY_OUTPUT << Item::CATEGORY_OUT_OTHERS;
        return true;
    case List::KIND_FXRTN:
        table << Item::CATEGORY_FXRTN_ALL << Item::CATEGORY_FXRTN;
        return true;
    default:
        return false;
    }
}

// Any former pop-up is deleted first, also when no new one can be shown. m_popup is then null or
// the current menu.
void View_ServiceLibrary::pressButtonCategory(UIWidgets::PAButton* button)
{
    delete m_popup;
    m_popup = nullptr;
    QVector<CategoryEnum> table;
    if (button == nullptr || !getPopupMenuTable(table)) {
        return;
    }
    QStringList titles;
    int current = -1;
    for (int i = 0; i < table.size(); ++i) {
        titles << QString::fromLatin1(List::categoryToMenuText(table[i]));
        if (table[i] == m_filter) {
            current = i;
        }
    }
    // The height is computed for at most 89 rows. With the button at {134, 13, 136, 42} the menu
    // starts at x 134 + 136 = 270, and setNozzle() is given 13 + 21 - 26 = 8.
    const int count = table.size() < 89 ? table.size() : 89;
    m_popup = new (std::nothrow) Widget_PopupMenu(
        *this, QRect(button->x() + button->width(), 16, 200, Widget_PopupMenu::getHeight(count)), titles, current);
    if (m_popup == nullptr) {
        return;
    }
    (void)m_popup->setNozzle(Widget_PopupMenu::NOZZLE_LEFT, button->y() + button->height() / 2 - 26);
    connect(m_popup, &Widget_PopupMenu::selected, this, &View_ServiceLibrary::selectedCategory);
    (void)m_popup->show(false);
}

// Ignores an index outside the table and the category already shown. The place is taken before the
// reload, so the selected preset stays where it was if the new category contains it too.
void View_ServiceLibrary::selectedCategory(int32_t index)
{
    QVector<CategoryEnum> table;
    if (!getPopupMenuTable(table) || index < 0 || index >= table.size() || table[index] == m_filter) {
        return;
    }
    m_filter = table[index];
    (void)m_list.setFilterCategory(m_filter);
    if (m_table != nullptr) {
        QString id;
        int offsetInView = -1;
        bool keep = false;
        double timeLine = 0.0;
        takePlace(id, offsetInView, keep, timeLine, true);
        m_keepSelection = true;
        (void)reload(tableOffset(), !id.isEmpty(), id, offsetInView, keep, timeLine);
    }
    (void)setConditionPopupMenu();
}

unsigned int View_ServiceLibrary::setConditionPopupMenu()
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(m_widgets.value(TAG_CATEGORY));
    if (button == nullptr) {
        return kFail;
    }
    button->setTitle(QString::fromLatin1(List::categoryToMenuText(m_filter)));
    button->setEnabled(true);
    button->update();
    return 0;
}

// ---------------------------------------------------------------- view events

jerr_t View_ServiceLibrary::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // The channel is set before the mode, because setLibraryMode() reads it. Failing to set it
    // ends the opening with kOpenFailed.
    const jerr_t base = View_AbstractService::eventOpen(rect, options);
    if ((base & kFail) != 0) {
        return base;
    }
    if (setChInfo(pickoutChInfo(options)) != 0) {
        return kOpenFailed;
    }
    (void)setLibraryMode(options);
    if (m_table != nullptr) {
        // Only clears the table; the rows come with eventRefresh(). Until then no cells of an
        // earlier opening are shown.
        m_table->setOffsetValue(0);
        (void)m_table->reload(0);
    }
    m_keepSelection = true;
    return afterChannel();
}

// Brings the controls in line with the channel just set. It does not load the list; that is left
// to updateParams().
unsigned int View_ServiceLibrary::afterChannel()
{
    (void)setConditionPopupMenu();
    (void)setConditionButton();
    (void)setConditionMenu();
    (void)setConditionButtonBank(false);
    (void)setConditionButtonChFileters();
    return 0;
}

jerr_t View_ServiceLibrary::eventRefresh()
{
    jerr_t result = View_AbstractService::eventRefresh();
    // The codes are combined bit by bit, so a failure of the base class or of the list stays
    // visible in the result.
    result |= updateParams();
    if (Widget_ChNamePlate* plate = qobject_cast<Widget_ChNamePlate*>(m_plate)) {
        (void)plate->refreshCache();
    }
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_KeyboardLibrary"), true);
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_HelpTutorial"), true);
    return result;
}

jerr_t View_ServiceLibrary::eventClose()
{
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerLibrarySub"), QString(), true);
    return View_AbstractService::eventClose();
}

// Keeps the category under the channel's kind, so that the next opening can start with it through
// popCategory().
jerr_t View_ServiceLibrary::eventClosed()
{
    (void)pushCategory(m_kind, m_filter);
    return View_AbstractService::eventClosed();
}

// Menu commands can also arrive as notifications. They go to the same slots as the context menu
// and so pass through the same checks.
jerr_t View_ServiceLibrary::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractService::eventNotification(options);
    if (options.value(QStringLiteral("_NotificationType")).toString() == QStringLiteral("_MenuCommand")) {
        const QString command = options.value(QStringLiteral("_CommandType")).toString();
        if (command == QStringLiteral("_Copy")) {
            menuCopy();
        } else if (command == QStringLiteral("_Paste")) {
            menuPaste();
        } else if (command == QStringLiteral("_Cut")) {
            menuCut();
        }
    }
    return result;
}

// Handles the parameters of kParameters by index: a new channel, a new date or time format, or
// another user. Both dependent views are refreshed afterwards, whichever index it was.
unsigned View_ServiceLibrary::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    switch (index) {
    case 0: {
        const TavrinChInfo channel(valueOf(&data).toUInt32());
        // The category is pushed first, because setChInfo() replaces both m_kind and m_filter. A
        // channel without the needed module closes the page.
        if (isValidChInfo(channel)) {
            (void)pushCategory(m_kind, m_filter);
            if (setChInfo(channel) == 0) {
                (void)afterChannel();
                m_keepSelection = true;
                (void)updateParams();
                // The open menu was built for the categories of the former channel, and its
                // indexes would no longer fit the new kind.
                delete m_popup;
                m_popup = nullptr;
            }
        } else {
            (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerLibrary"),
                                                    QStringLiteral("View_ServiceLibrary"), true);
        }
        break;
    }
    case 1:
    case 2:
        (void)updateParams();
        break;
    // Another user may have other rights, and enableCut() and enableDelete() depend on them.
    case 3:
        (void)setConditionMenu();
        break;
    default:
        break;
    }
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_KeyboardLibrary"), true);
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_HelpTutorial"), true);
    return View_AbstractService::modelValueChanged(index, data);
}

unsigned int View_ServiceLibrary::setDefaultFocus()
{
    if (isCurrentFocusedView() && m_table != nullptr) {
        m_table->setFocus();
        return 0;
    }
    return kFail;
}

// ---------------------------------------------------------------- selection, banks, sorting

void View_ServiceLibrary::selectedCell(UIWidgets::PAWidget*, jsize32_t index)
{
    // Pressing the row that is already selected does nothing. With no selection current is
    // 0xFFFFFFFF, so any row is accepted.
    unsigned int current = 0;
    (void)selectedLibrary(current);
    if (m_table != nullptr && index != current) {
        (void)m_table->setSelected(index, false);
    }
}

// Remembers the selected ID for the current bank, from which toggleBank() restores it later. An
// empty selection clears the comment but leaves the remembered ID.
void View_ServiceLibrary::changeSeleted()
{
    const LibraryItemCache& item = selectedLibrary();
    if (item.hasUniqueID()) {
        m_bankMemory[m_bank].uniqueID = item.uniqueID();
        (void)setInformation(textOf(item.comment));
    } else {
        (void)setInformation(QString());
    }
    (void)setConditionButton();
    (void)setConditionMenu();
    update();
}

void View_ServiceLibrary::releaseButtonBankA(UIWidgets::PAButton*)
{
    if (m_bank != List::BANK_A) {
        (void)toggleBank(List::BANK_A);
    }
}

void View_ServiceLibrary::releaseButtonBankB(UIWidgets::PAButton*)
{
    if (m_bank != List::BANK_B) {
        (void)toggleBank(List::BANK_B);
    }
}

// Saves the place in the bank being left, then switches and restores the place of the other one.
// Each bank has its own entry in m_bankMemory, so going back and forth returns to the same
// presets.
unsigned int View_ServiceLibrary::toggleBank(Bank bank)
{
    if (m_table == nullptr) {
        return kFail;
    }
    (void)m_list.setBank(bank);
    if (TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR) {
        (void)viewInfo().setViewMemory(QStringLiteral("_Bank"), static_cast<int>(bank));
    }
    CellInfoForm form;
    // Must be done while m_bank still names the old bank. The offset is relative to the visible
    // part; it is 0 if the remembered preset is not in the list.
    bankInfo& old = m_bankMemory[m_bank];
    old.offset = getCellInfoByUniqueID(textOf(old.uniqueID), form) == 0
                     ? adjustedOffsetInView(tableOffset(), tableHeight(), form.y) - tableOffset()
                     : 0;
    m_bank = bank;
    const QString id = textOf(m_bankMemory[bank].uniqueID);
    const int offset = m_bankMemory[bank].offset;
    // The entries of the other bank are all different from the ones before, so none of them may be
    // taken for an added preset.
    m_keepSelection = true;
    const unsigned int result = reload(0, !id.isEmpty(), id, offset, true, 0.0);
    (void)setConditionButtonBank(true);
    return result;
}

// A missing button makes the result kFail, but the other one is still set.
unsigned int View_ServiceLibrary::setConditionButtonBank(bool repaint)
{
    unsigned int result = 0;
    for (const auto& half : {std::make_pair(TAG_BANK_A, List::BANK_A), std::make_pair(TAG_BANK_B, List::BANK_B)}) {
        UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(m_widgets.value(half.first));
        if (button == nullptr) {
            result = kFail;
            continue;
        }
        (void)button->changeState(m_bank == half.second ? 1 : 0, true);
        if (repaint) {
            button->update();
        }
    }
    return result;
}

// Translates the header's tag into a sort key and sorts the loaded entries again without reading
// the library. The selected preset keeps its place in the view.
void View_ServiceLibrary::releaseListHeaderButton(UIWidgets::PAButton* button)
{
    if (button == nullptr || m_table == nullptr) {
        return;
    }
    unsigned int key = List::SORT_TITLE;
    switch (button->tag()) {
    case TAG_HEADER_LOCK:
        key = List::SORT_LOCK;
        break;
    case TAG_HEADER_TIMESTAMP:
        key = List::SORT_TIMESTAMP;
        break;
    case TAG_HEADER_RATING:
        key = List::SORT_RATING;
        break;
    default:
        break;
    }
    QString id;
    int offsetInView = -1;
    bool keep = false;
    double timeLine = 0.0;
    takePlace(id, offsetInView, keep, timeLine, true);
    // A second press on the same column turns the order round. Another column starts unreversed,
    // e.g. Title reversed, then Date, gives Date in normal order.
    const bool reverse = m_list.getSortModeEnum() == key ? !m_list.sortReverse() : false;
    (void)m_list.pushSortHistory(key, reverse);
    (void)sort(tableOffset(), !id.isEmpty(), id, offsetInView, keep, timeLine);
    // The sort mark may move from one header to another, so all of them are painted again.
    for (UIWidgets::PAButton* header : m_headers) {
        header->update();
    }
}

// Paints the sortable headers in place of the button's own painting. For any other tag
// returnConsumed is set to false and nothing is drawn here.
void View_ServiceLibrary::paintListHeaderButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    const uint32_t tag = button != nullptr ? button->tag() : 0u;
    // Each column has its own x for the sort mark, since the titles differ in width.
    int markX = 0;
    unsigned int key = 0;
    switch (tag) {
    case TAG_HEADER_TITLE:
        markX = 51;
        key = List::SORT_TITLE;
        break;
    case TAG_HEADER_LOCK:
        markX = 38;
        key = List::SORT_LOCK;
        break;
    case TAG_HEADER_TIMESTAMP:
        markX = 49;
        key = List::SORT_TIMESTAMP;
        break;
    case TAG_HEADER_RATING:
        markX = 65;
        key = List::SORT_RATING;
        break;
    default:
        returnConsumed = false;
        return;
    }
    const bool pressed = button->isPressed();
    QPainter painter(button);
    servicepage::paintHeader(painter, *button, m_list.getSortModeEnum() == key, m_list.sortReverse(), markX);
    // The lock column shows a picture, with a second version while it is pressed.
    if (tag == TAG_HEADER_LOCK) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, -1),
                                               QStringLiteral(":/Service/Scene/scn_title_lock") +
                                                   (pressed ? QStringLiteral("_handled") : QString()));
    }
    (void)UIWidgets::DrawHelper::drawText(painter, button->rect().adjusted(6, 0, 0, 0), button->title(), 12,
                                          QColor(pressed ? "#585858" : "#9CA815"), 0x81, -1, nullptr);
}

void View_ServiceLibrary::paintListBackground(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage9Parts(painter, widget.rect(), QStringLiteral(":/Service/Library/lib_cell"),
                                                 0, 0, 0, 0);
}

void View_ServiceLibrary::delegatePanelButtonPress(UIWidgets::HUIButtonEvent& event, bool& consumed)
{
    // Starts out as not consumed and stays so, even when a recall is run. Only a panel id of
    // category 8 is acted on: it recalls the module if the page was opened for one, otherwise the
    // channel.
    consumed = false;
    if (event.panelId().category() == 8) {
        (void)exeRecall(m_mode != Item::LIBTYPE_ALL);
    }
}

// ---------------------------------------------------------------- operations

bool View_ServiceLibrary::permitted(unsigned int right) const
{
    // Rights are asked for the bank shown at the moment, so the answer can differ between the two
    // banks.
    TavrinUserLevelFacade rights;
    return rights.isPermitted(right, static_cast<unsigned int>(m_bank));
}

unsigned int View_ServiceLibrary::openView(const char* name, const QMap<QString, QVariant>& options)
{
    return getGUISystem().sendOpenViewEvent(QString::fromLatin1(name), options, true);
}

// True when the bank can take the given number of further entries. With one place left, 1 is
// accepted and 2 refused. A bank whose list cannot be had counts as full.
bool View_ServiceLibrary::bankHasRoom(unsigned int added) const
{
    MMSFUNC::ILibraryList* list = List::getLibraryList(m_bank);
    // Deleted entries leave their places in the list: count what it holds.
    return list != nullptr && list->itemNum() + added <= List::LibraryMaxCount;
}

// A setting that cannot be read counts as switched on, so in doubt the user is asked.
bool View_ServiceLibrary::confirmation(const MMSFUNC::MMSAddress& address) const
{
    JVariant value;
    return (address.getValue(value) & kFail) != 0 || value.toUInt32() != 0;
}

// Gives the preset type of a channel and its number within that type. The second input category
// goes on after the first: with 32 inputs its id 3 becomes index 35.
LibraryItemCache::ChTypeEnum View_ServiceLibrary::getChTypeFromChInfo(const TavrinChInfo& channel, unsigned int& index)
{
    index = static_cast<unsigned int>(channel.getId());
    switch (channel.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
        return Item::CHTYPE_CH;
    case TavrinChInfo::CHCAT_INPUT_EXT:
        index += TavrinChInfo::getInputChNum();
        return Item::CHTYPE_CH;
    case TavrinChInfo::CHCAT_ST_IN:
        return Item::CHTYPE_STIN;
    case TavrinChInfo::CHCAT_FX_RTN:
        return Item::CHTYPE_FXRN;
    case TavrinChInfo::CHCAT_AUX:
        return Item::CHTYPE_MX;
    case TavrinChInfo::CHCAT_AUX_EXT:
        return Item::CHTYPE_MXST;
    case TavrinChInfo::CHCAT_SUB:
        return Item::CHTYPE_MONO;
    case TavrinChInfo::CHCAT_STEREO:
        return Item::CHTYPE_ST;
    case TavrinChInfo::CHCAT_MATRIX:
        return Item::CHTYPE_MTX;
    default:
        return Item::CHTYPE_NONE;
    }
}

// Reads the category from the channel's label. If the address or the value cannot be read, a text
// is returned all the same, so that callers can pass toString() on without testing for null.
JVariant View_ServiceLibrary::getCategoryFromChInfo(const TavrinChInfo& channel)
{
    ModelFramework::TempModelData data;
    const QString address =
        QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)) + QStringLiteral("/Label:0/Category:0");
    if (modelData(data, address) != 0 || !data.isValid()) {
        return JVariant("", 1);
    }
    const JVariant value = data.value(false, nullptr, nullptr);
    return value.toString() != nullptr ? value : JVariant("", 1);
}

// True when the preset does not fit the selected channel as a whole: the types differ, or the
// preset has none. Inputs are also split into two ranges, so index 3 conflicts with a preset from
// channel 40, while 33 and 40 go together.
bool View_ServiceLibrary::isConflict(const LibraryItemCache& item) const
{
    unsigned int index = 0;
    const Item::ChTypeEnum type = getChTypeFromChInfo(m_channel, index);
    if (item.chType == Item::CHTYPE_NONE || type != item.chType) {
        return true;
    }
    if (type != Item::CHTYPE_CH) {
        return false;
    }
    // 32: the input channels of every console model, where the second
    // input category begins.
    return (index < 32) != (item.channel < 32);
}

// The two options that each entry or confirmation view opened here receives; the callers add their
// own to them.
QMap<QString, QVariant> View_ServiceLibrary::entryOptions(const char* mode) const
{
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Mode"), QString::fromLatin1(mode));
    options.insert(QStringLiteral("_Bank"), bankVariant(m_bank));
    return options;
}

// Stores the channel as a new preset, so the bank must have room for one more. The entry is made
// by the keyboard view; here only the options are collected, with a category derived from the
// channel's label and rating 0.
unsigned int View_ServiceLibrary::callStoreAsView()
{
    if (!permitted(kEditRight)) {
        return WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
    }
    if (!bankHasRoom(1)) {
        return WMSG::requestWarningMessage("WMID_OVERED_MAX", JVariant(m_bank == List::BANK_A ? "A" : "B", 2));
    }
    unsigned int channel = 0;
    const Item::ChTypeEnum type = getChTypeFromChInfo(m_channel, channel);
    const JVariant label = getCategoryFromChInfo(m_channel);
    QMap<QString, QVariant> options = entryOptions("storeAs");
    options.insert(QStringLiteral("_ChType"), static_cast<unsigned int>(type));
    options.insert(QStringLiteral("_Channel"), channel);
    options.insert(QStringLiteral("_Category"), static_cast<unsigned int>(List::textToCategory(label.toString(), type)));
    options.insert(QStringLiteral("_Rating"), 0u);
    return openView("View_KeyboardLibrary", options);
}

unsigned int View_ServiceLibrary::callStoreView()
{
    if (!permitted(kEditRight)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return 0;
    }
    const LibraryItemCache& item = selectedLibrary();
    // No message in this case: setConditionButton() has already disabled the button for an empty
    // or locked selection.
    if (!item.isHandleValid() || item.protect != 0) {
        return kFail;
    }
    // Asks the library itself, in addition to the protect mark held in the list entry.
    if (List::isProtected(m_bank, item.handle)) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_STORE");
        return kFail;
    }
    unsigned int channel = 0;
    const Item::ChTypeEnum type = getChTypeFromChInfo(m_channel, channel);
    const CategoryEnum category = List::textToCategory(getCategoryFromChInfo(m_channel).toString(), type);
    // With confirmation on, nothing is stored here. The confirming view gets the handle and all
    // values it needs to do the work.
    if (confirmation(m_storeConfirmation)) {
        QMap<QString, QVariant> options = entryOptions("store");
        options.insert(QStringLiteral("_ChType"), static_cast<unsigned int>(type));
        options.insert(QStringLiteral("_Channel"), channel);
        options.insert(QStringLiteral("_Category"), static_cast<unsigned int>(category));
        options.insert(QStringLiteral("_Rating"), static_cast<unsigned int>(item.rating));
        options.insert(QStringLiteral("_Handle"), QVariant::fromValue(item.handle));
        options.insert(QStringLiteral("_Title"), textOf(item.title));
        options.insert(QStringLiteral("_Comment"), textOf(item.comment));
        return openView("View_ConfirmLibrary", options);
    }
    // Title, comment and rating are kept from the preset, while type, channel and category come
    // from the selected channel.
    const unsigned int result = List::store(m_bank, item.handle, type, channel, itemcache::textOf(item.title),
                                            itemcache::textOf(item.comment), List::categoryToText(category), item.rating);
    (void)WMSG::requestWarningMessage(result != 0 ? "WMID_CANNOT_STORE" : "WMID_STORED_LIBRARY");
    return result;
}

// Same checks as for storing, but the options describe the preset itself: its own type, channel
// and category, not those of the selected channel.
unsigned int View_ServiceLibrary::callEditView()
{
    if (!permitted(kEditRight)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return 0;
    }
    const LibraryItemCache& item = selectedLibrary();
    if (!item.isHandleValid() || item.protect != 0) {
        return kFail;
    }
    if (List::isProtected(m_bank, item.handle)) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return kFail;
    }
    QMap<QString, QVariant> options = entryOptions("edit");
    options.insert(QStringLiteral("_Title"), textOf(item.title));
    options.insert(QStringLiteral("_Comment"), textOf(item.comment));
    options.insert(QStringLiteral("_ChType"), static_cast<unsigned int>(item.chType));
    options.insert(QStringLiteral("_Channel"), item.channel);
    options.insert(QStringLiteral("_Category"), static_cast<unsigned int>(item.category));
    options.insert(QStringLiteral("_Rating"), static_cast<unsigned int>(item.rating));
    options.insert(QStringLiteral("_Handle"), QVariant::fromValue(item.handle));
    return openView("View_KeyboardLibrary", options);
}

// Collects the bits of the ticked filters. With filter type 0, HA and Name ticked give 2 | 1 = 3.
// Places without an entry are skipped, so a hidden button adds nothing.
unsigned int View_ServiceLibrary::getRecallChFilter() const
{
    if (m_filterType >= kNoFilterRow) {
        return 0;
    }
    unsigned int bits = 0;
    for (unsigned int i = 0; i < 3; ++i) {
        const FilterEntry* entry = kFilterRows[m_filterType][i];
        if (entry != nullptr && m_filterButtons[i] != nullptr && m_filterButtons[i]->currentState() == 1) {
            bits |= entry->bit;
        }
    }
    return bits;
}

// Builds the channel's name for the recall messages, counting from 1 and with both halves of a
// pair.
QString View_ServiceLibrary::makeRecallChannelName() const
{
    const QString name = QString::fromStdString(m_channel.toString(TavrinChInfo::STR_SHORT_NAME));
    const int id = m_channel.getId();
    const int inputs = static_cast<int>(TavrinChInfo::getInputChNum());
    switch (m_channel.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
    case TavrinChInfo::CHCAT_INPUT_EXT:
    case TavrinChInfo::CHCAT_AUX: {
        const int base = m_channel.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT ? inputs : 0;
        if (m_linkControl.isStereoLink(m_channel)) {
            TavrinChInfo partner;
            // The name starts with the lower half of the pair, whichever half is selected: ids 4
            // and 5 both give "5/6".
            int lower = id;
            if (m_linkControl.getStereoLinkPair(m_channel, partner) == 0 && partner.getId() < lower) {
                lower = partner.getId();
            }
            return name + QStringLiteral("%1/%2").arg(lower + base + 1).arg(lower + base + 2);
        }
        return name + QString::number(id + base + 1);
    }
    case TavrinChInfo::CHCAT_ST_IN:
    case TavrinChInfo::CHCAT_FX_RTN:
        // Two ids make one stereo channel, so 2 and 3 both give "2 L/R".
        return name + QStringLiteral("%1 L/R").arg(id / 2 + 1);
    case TavrinChInfo::CHCAT_AUX_EXT: {
        // Rounds down to the first id of the pair and goes on after the AUX channels. With 20 of
        // them, id 3 gives 2 + 20 + 1 = 23 and the name "23/24".
        const int first = id / 2 * 2 + static_cast<int>(TavrinChInfo::getAUXChNum()) + 1;
        return name + QStringLiteral("%1/%2").arg(first).arg(first + 1);
    }
    case TavrinChInfo::CHCAT_STEREO:
        return name + QStringLiteral(" L/R");
    case TavrinChInfo::CHCAT_MATRIX:
        return name + QString::number(id + 1);
    default:
        return name;
    }
}

// Recalls the selected preset, either one module of it or the whole channel. The right is checked
// first, then the selection; after that it goes through the confirming view or directly to the
// list.
unsigned int View_ServiceLibrary::exeRecall(bool module)
{
    if (!permitted(kRecallRight)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return 0;
    }
    unsigned int index = 0;
    const LibraryItemCache& item = selectedLibrary(index);
    if (!item.isHandleValid()) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
        return kFail;
    }
    unsigned int channel = 0;
    const Item::ChTypeEnum type = getChTypeFromChInfo(m_channel, channel);
    // A module recall takes the module of the current mode and passes no filter. The tick boxes
    // count only when the whole channel is recalled.
    const LibTypeEnum libType = module ? m_recallModule : Item::LIBTYPE_ALL;
    const QString destination = module ? m_moduleName : QStringLiteral("CH");
    const unsigned int filter = module ? 0u : getRecallChFilter();
    const QString target = makeRecallChannelName();
    // The confirming view receives everything the recall needs, so nothing is changed yet and 0
    // only means that the request was handled.
    if (confirmation(m_recallConfirmation)) {
        QMap<QString, QVariant> options = entryOptions("recall");
        options.insert(QStringLiteral("_Handle"), QVariant::fromValue(item.handle));
        options.insert(QStringLiteral("_Title"), textOf(item.title));
        options.insert(QStringLiteral("_ChType"), static_cast<unsigned int>(type));
        options.insert(QStringLiteral("_Channel"), channel);
        options.insert(QStringLiteral("_LibType"), static_cast<unsigned int>(libType));
        options.insert(QStringLiteral("_ChFilter"), filter);
        options.insert(QStringLiteral("_Destination"), destination);
        options.insert(QStringLiteral("_TargetSelCh"), target);
        (void)openView("View_ConfirmLibrary", options);
        return 0;
    }
    const unsigned int result = m_list.recall(index, type, channel, libType, filter);
    if (result != 0) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
    } else {
        // The arrays are kept in variables because constData() points into them; they must live
        // until the message has been requested. The title is shortened first, so that a long one
        // leaves room for the rest.
        const QByteArray title =
            UIWidgets::DrawHelper::elidedText(textOf(item.title), 12, 410, QStringLiteral("..")).toUtf8();
        const QByteArray from = destination.toUtf8();
        const QByteArray to = target.toUtf8();
        (void)WMSG::requestWarningMessage("WMID_RECALLED_LIBRARY", JVariant(from.constData(), JVariant::kMaxStringBlock),
                                          JVariant(title.constData(), JVariant::kMaxStringBlock),
                                          JVariant(to.constData(), JVariant::kMaxStringBlock));
    }
    return result;
}

// Removes the selected entry without asking; menuDelete() is the way that asks first. Locked or
// empty selections are refused without a message.
unsigned int View_ServiceLibrary::exeDelete()
{
    unsigned int index = 0;
    const LibraryItemCache& item = selectedLibrary(index);
    if (!item.isHandleValid() || item.protect != 0) {
        return kFail;
    }
    const unsigned int result = m_list.remove(index);
    if (result != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    return result;
}

void View_ServiceLibrary::releaseButton(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    switch (button->tag()) {
    case TAG_RECALL_MODULE:
        (void)exeRecall(true);
        break;
    case TAG_RECALL_CH:
        (void)exeRecall(false);
        break;
    case TAG_STORE_AS:
        (void)callStoreAsView();
        break;
    case TAG_STORE:
        (void)callStoreView();
        break;
    case TAG_EDIT:
        (void)callEditView();
        break;
    default:
        break;
    }
}

// Deletes nothing itself but opens the confirming view with the preset's handle. The protection is
// asked from the library before that, so the user is not asked about something that cannot be
// done.
void View_ServiceLibrary::menuDelete()
{
    const LibraryItemCache& item = selectedLibrary();
    if (!item.isHandleValid() || item.protect != 0) {
        return;
    }
    if (List::isProtected(m_bank, item.handle)) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    QMap<QString, QVariant> options = entryOptions("delete");
    options.insert(QStringLiteral("_Title"), textOf(item.title));
    options.insert(QStringLiteral("_Handle"), QVariant::fromValue(item.handle));
    (void)openView("View_ConfirmLibrary", options);
}

// Shared by copy and cut. Copying needs only a valid selection; cutting also needs the edit right
// and an unlocked preset, as tested in enableCut().
void View_ServiceLibrary::clip(bool cut)
{
    if (!(cut ? enableCut() : enableCopy())) {
        return;
    }
    if (cut && List::isProtected(m_bank, selectedLibrary().handle)) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    // The copy buffer works with its own category numbers, so the bank is converted first.
    const unsigned int category = List::cnvBankToCategory(m_bank);
    const MMSFUNC::ListItemHandle& handle = selectedLibrary().handle;
    const unsigned int rc = cut ? TavrinCopyBuffer::cutPreset(category, handle, false)
                                : TavrinCopyBuffer::copyPreset(category, handle, false);
    (void)WMSG::requestWarningMessage(rc != 0 ? "WMID_OPERATION_FAILED"
                                              : (cut ? "WMID_MENU_GENERIC_CUT" : "WMID_MENU_GENERIC_COPY"));
    (void)setConditionMenu();
}

void View_ServiceLibrary::menuCopy()
{
    clip(false);
}

void View_ServiceLibrary::menuCut()
{
    clip(true);
}

void View_ServiceLibrary::menuPaste()
{
    // The right must be tested here, because enablePaste() looks only at the content of the
    // buffer.
    if (!permitted(kEditRight)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    if (!enablePaste()) {
        return;
    }
    // The bank may not pass its limit with what is pasted: the entries it
    // holds now (not at the last reload) plus the one this page buffers.
    if (!bankHasRoom(1)) {
        (void)WMSG::requestWarningMessage("WMID_OVERED_MAX", JVariant(m_bank == List::BANK_A ? "A" : "B", 2));
        return;
    }
    const unsigned int rc = TavrinCopyBuffer::pastePreset(List::cnvBankToCategory(m_bank));
    (void)WMSG::requestWarningMessage(rc != 0 ? "WMID_OPERATION_FAILED" : "WMID_MENU_GENERIC_PASTE");
    (void)setConditionButton();
    (void)setConditionMenu();
}

// The row number comes from the cell's signal, so it is checked against the list before use. The
// lock decides which buttons and menu items are allowed, and they are therefore set again
// afterwards.
void View_ServiceLibrary::toggledLock(UIWidgets::PAButton&, jsize32_t index)
{
    if (!permitted(kEditRight)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    if (index >= m_list.size()) {
        return;
    }
    if (m_list.changeProtect(index, m_list[index].protect == 0) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    (void)setConditionButton();
    (void)setConditionMenu();
    (void)substituteUpdate();
}

void View_ServiceLibrary::toggledRating(UIWidgets::PAButton&, jsize32_t index)
{
    if (!permitted(kEditRight)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    if (index >= m_list.size() || m_list[index].protect != 0) {
        return;
    }
    // Goes round through four ratings: 0, 1, 2, 3 and back to 0. Locked presets were turned away
    // above.
    const Item::RatingEnum next = static_cast<Item::RatingEnum>((m_list[index].rating + 1) % 4);
    // The row shows the new rating once the entry holds it.
    if (m_list.changeRating(index, next) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    (void)substituteUpdate();
}

void View_ServiceLibrary::startDragEvent(UIWidgets::PAWidget*, jsize32_t index)
{
    if (m_table != nullptr) {
        (void)m_table->didScroll();
    }
    if (index >= m_list.size()) {
        return;
    }
    const LibraryItemCache& item = m_list[index];
    MMSFUNC::ILibraryList* list = List::getLibraryList(m_bank);
    // The GUI system is looked up by object name among the application's children. Without an
    // application, or without that object, the drag is not started.
    TavrinGUISystem* hub = QCoreApplication::instance() != nullptr
                               ? QCoreApplication::instance()->findChild<TavrinGUISystem*>(QStringLiteral("GUISystem"))
                               : nullptr;
    if (list == nullptr || hub == nullptr || !item.isHandleValid()) {
        return;
    }
    // The file name is joined to the library's directory, because the drag needs a full path.
    const QString path = QDir(QString::fromStdString(list->currentDir()))
                             .absoluteFilePath(QString::fromStdString(list->fileName(item.handle)));
    (void)hub->startDragEvent(path, textOf(item.title));
}

// Shows the filters that belong to m_filterType and hides the places left over; type 5 shows only
// the first. A hidden button is bound to "NULL", so it no longer follows the parameter of the
// former channel.
unsigned int View_ServiceLibrary::setConditionButtonChFileters()
{
    if (m_filterType >= kNoFilterRow) {
        return kFail;
    }
    for (unsigned int i = 0; i < 3; ++i) {
        const FilterEntry* entry = kFilterRows[m_filterType][i];
        if (UIWidgets::PAButton* button = m_filterButtons[i]) {
            button->setVisible(entry != nullptr);
            button->setParameterName(QString::fromLatin1(entry != nullptr ? entry->parameter : "NULL"), 0, true);
        }
        if (UIWidgets::PALabel* label = m_filterLabels[i]) {
            label->setVisible(entry != nullptr);
            label->setTitle(entry != nullptr ? QString::fromLatin1(entry->label) : QString());
        }
    }
    return 0;
}

// Enables the buttons for the selected preset. A conflict blocks the whole-channel recall and its
// filters but not the module recall, which needs only a module mode and a valid preset.
unsigned int View_ServiceLibrary::setConditionButton()
{
    const LibraryItemCache& item = selectedLibrary();
    const bool valid = item.isHandleValid();
    const bool conflict = isConflict(item);
    if (UIWidgets::PAWidget* module = m_widgets.value(TAG_RECALL_MODULE)) {
        module->setEnabled(m_mode != Item::LIBTYPE_ALL && valid);
    }
    if (UIWidgets::PAWidget* frame = m_widgets.value(TAG_RECALL_FRAME)) {
        frame->setEnabled(!conflict);
    }
    if (UIWidgets::PAWidget* recall = m_widgets.value(TAG_RECALL_CH)) {
        recall->setEnabled(!conflict && valid);
    }
    for (unsigned int i = 0; i < 3; ++i) {
        if (m_filterButtons[i] != nullptr) {
            m_filterButtons[i]->setEnabled(!conflict);
        }
        if (m_filterLabels[i] != nullptr) {
            m_filterLabels[i]->setEnabled(!conflict);
        }
    }
    for (uint32_t tag : {TAG_EDIT, TAG_STORE}) {
        if (UIWidgets::PAWidget* button = m_widgets.value(tag)) {
            // A locked preset can still be recalled or stored under another name, but not
            // overwritten or edited.
            button->setEnabled(valid && item.protect == 0);
        }
    }
    if (UIWidgets::PAWidget* storeAs = m_widgets.value(TAG_STORE_AS)) {
        storeAs->setEnabled(true);
    }
    return 0;
}

// An item missing from the menu gives kFail.
unsigned int View_ServiceLibrary::setMenuItemEnable(MenuIndexEnum item, bool enable)
{
    TavrinContextMenuItem* entry = getContextMenu()->getItem(item);
    return entry != nullptr ? entry->setEnable(enable) : kFail;
}

unsigned int View_ServiceLibrary::setConditionMenu()
{
    (void)setMenuItemEnable(MENU_CUT, enableCut());
    (void)setMenuItemEnable(MENU_DELETE, enableDelete());
    (void)setMenuItemEnable(MENU_PASTE, enablePaste());
    (void)setMenuItemEnable(MENU_COPY, enableCopy());
    return refreshContextMenu();
}

bool View_ServiceLibrary::enableCopy() const
{
    return selectedLibrary().isHandleValid();
}

// Needs the edit right for the current bank and an unlocked preset. enableDelete() uses the same
// rule, so both items change together.
bool View_ServiceLibrary::enableCut() const
{
    const LibraryItemCache& item = selectedLibrary();
    return permitted(kEditRight) && item.isHandleValid() && item.protect == 0;
}

bool View_ServiceLibrary::enableDelete() const
{
    return enableCut();
}

// Asks whether the buffered preset fits the current bank. The reason for a refusal is not used
// here.
bool View_ServiceLibrary::isEnableClipboard() const
{
    unsigned int reason = 0;
    return TavrinCopyBuffer::canPastePreset(List::cnvBankToCategory(m_bank), &reason);
}

bool View_ServiceLibrary::enablePaste() const
{
    return isEnableClipboard();
}

}  // namespace TAVRIN
