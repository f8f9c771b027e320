/*
 * Builds a pop-up from a widget table and an item table, and turns its check boxes into the
 * selector handed to FileItemCacheList::load. Model slots hold the remembered choice: eventRefresh
 * copies them into the boxes, and releaseButtonLoad copies the boxes back just before the load. In
 * between, a tick lives in its box alone, while the All or Custom mode is read from slot 0. The
 * signed-in user decides whether the user account box is enabled, and a disabled box is left out
 * of restoring, saving and loading, so the account widgets have to be updated before the rest.
 */
#include "TavrinGUI/Setting/View_SettingLoadFilter.h"

#include <QPainter>

#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/FileItemCacheList.h"
#include "TavrinGUI/Scene/FileItemCacheMetaType.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/PAButton.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const char* const kFilterMode = "/ConsoleStatus/GUI:0/View_SettingLoadFilter:0/SelectMode:0";
// Slot 0 holds the mode: 0 is All and 1 is Custom, the values that kModeAll and kModeCustom carry.
const unsigned int kSlotMode = 0;
// Slots 1 to 9 belong to the rows of kLoadItems, so 10 is the first free one. A new row needs a
// slot that clashes with neither.
const unsigned int kSlotSignedIn = 10;
const unsigned int kNoItem = 0xFFFFFFFFu;
// Marks the override row, which sets a flag on the selector and is not itself an item to load. It
// has to differ from the real item values, because generateLoadSelector tells the row apart by it.
const unsigned int kOverrideItem = 0xFFFFFFFEu;

// Each row: the box, where its state is remembered and the load item it sets.
struct LoadItemRow {
    // Has to match the tag of the box in kFilterRows, since box() finds the widget by this number
    // alone.
    unsigned int tag;
    unsigned int slot;
    const char* address;
    // A selector item, or one of the two markers above, which must not reach setSelector.
    unsigned int item;
};
// One table drives registering, restoring, saving and loading, so a new box needs a row here and a
// widget in kFilterRows. For example, Scene B is tag 12, remembered in slot 2. The tag 22 row is
// there to register the mode address: kFilterRows has no widget with that tag, and its two mode
// buttons use the address directly.
const LoadItemRow kLoadItems[] = {
    {11, 1, "/ConsoleStatus/GUI:0/View_SettingLoadFilter:0/On:0/Scene:0", MMSFUNC::LoadItemSelectorForZQ::ITEM_SCENE_A},
    {12, 2, "/ConsoleStatus/GUI:0/View_SettingLoadFilter:0/On:0/Scene:1", MMSFUNC::LoadItemSelectorForZQ::ITEM_SCENE_B},
    {13, 3, "/ConsoleStatus/GUI:0/View_SettingLoadFilter:0/On:0/Library:0", MMSFUNC::LoadItemSelectorForZQ::ITEM_LIBRARY_A},
    {14, 4, "/ConsoleStatus/GUI:0/View_SettingLoadFilter:0/On:0/Library:1", MMSFUNC::LoadItemSelectorForZQ::ITEM_LIBRARY_B},
    {15, 5, "/ConsoleStatus/GUI:0/View_SettingLoadFilter:0/On:0/RecallSafe:0",
     MMSFUNC::LoadItemSelectorForZQ::ITEM_RECALL_SAFE},
    {16, 6, "/ConsoleStatus/GUI:0/View_SettingLoadFilter:0/On:0/UserDefinedControl:0",
     MMSFUNC::LoadItemSelectorForZQ::ITEM_USER_DEFINED_CONTROLS},
    {17, 7, "/ConsoleStatus/GUI:0/View_SettingLoadFilter:0/On:0/CustomFaderBank:0",
     MMSFUNC::LoadItemSelectorForZQ::ITEM_CUSTOM_FADER_BANK},
    {21, 8, "/ConsoleStatus/GUI:0/View_SettingLoadFilter:0/OverrideSceneLibraryes:0", kOverrideItem},
    {22, 0, kFilterMode, kNoItem},
    {20, 9, "/ConsoleStatus/GUI:0/View_SettingLoadFilter:0/On:0/UserAccount:0",
     MMSFUNC::LoadItemSelectorForZQ::ITEM_USER_ACCOUNT}};

const unsigned int kFilterTextAlign = Qt::AlignLeft | Qt::AlignVCenter;
UIWidgets::PALabelData text(const char* title)
{
    return looks::label(false, 12, "#BEBEBE", kFilterTextAlign, title, 0, nullptr);
}
const UIWidgets::PALabelData kScene = text("Scene");
const UIWidgets::PALabelData kSceneA = text("Scene A");
const UIWidgets::PALabelData kSceneB = text("Scene B");
const UIWidgets::PALabelData kLibrary = text("Library");
const UIWidgets::PALabelData kLibraryA = text("Library A");
const UIWidgets::PALabelData kLibraryB = text("Library B");
const UIWidgets::PALabelData kSetup = text("Setup");
const UIWidgets::PALabelData kUserDefined = text("User Defined Controls");
const UIWidgets::PALabelData kFaderBank = text("Custom Fader Bank");
const UIWidgets::PALabelData kRecallSafe = text("Recall Safe");
const UIWidgets::PALabelData kUserAccount = text("User Account");
const UIWidgets::PALabelData kUsers = text("User1,User2,User3,Guest");
// The empty title leaves the caption to a separate label. The box is made wide enough to reach
// over it: Scene A has its box from x 148 to 306 and its label from 190 to 306.
UIWidgets::PAButtonData checkBox()
{
    UIWidgets::PAButtonData data = looks::button(
        UIWidgets::PAButton::Toggle, false, "",
        looks::state(0, 13, "#dadada", 2, ":/Common/Button/bt_checkbox_off", ":/Common/Button/bt_checkbox_off_handled"),
        looks::state(1, 13, "#181818", 2, ":/Common/Button/bt_checkbox_on", ":/Common/Button/bt_checkbox_on_handled"));
    data.scrollWaitTime = 0;
    return data;
}
const UIWidgets::PAButtonData kCheckBox = checkBox();
// Makes one half of the mode switch. Both halves share the kFilterMode address and differ in the
// value of their on state.
UIWidgets::PAButtonData mode(const char* title, int value, const char* side)
{
    // The image names are built at run time but passed on as plain char pointers. The static list
    // keeps their bytes alive after this function returns.
    static QList<QByteArray> names;
    // Each of the two calls adds four names and then reads the last four. The "l" call uses
    // entries 0 to 3 and the "r" call entries 4 to 7. At 8 entries the list stops growing, so a
    // third side would need a higher limit.
    if (names.size() < 8) {
        const QByteArray stem = QByteArray(":/Common/Button/bt_") + side;
        names << stem + "_off" << stem + "_on_handled" << stem + "_on" << stem + "_on_handled";
    }
    const int n = names.size();
    UIWidgets::PAButtonData data = looks::button(
        UIWidgets::PAButton::Radio, true, title,
        looks::state(0, 13, "#dadada", 3, names[n - 4].constData(), names[n - 3].constData()),
        looks::state(unsigned(value), 13, "#181818", 3, names[n - 2].constData(), names[n - 1].constData()));
    // The off state gets -1 because 0 is a real value here: it is the on value of All. With 0 for
    // off, the two states of All would carry the same number.
    data.states[0].value = JVariant(-1);
    data.states[1].value = JVariant(value);
    return data;
}
const UIWidgets::PAButtonData kModeAll = mode("All", 0, "l");
const UIWidgets::PAButtonData kModeCustom = mode("Custom", 1, "r");
const UIWidgets::PAButtonData kLoad =
    looks::button(UIWidgets::PAButton::Push, false, "Load",
                  looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_on_handled"),
                  looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
const UIWidgets::PAImageStateData kBottomBar = looks::base(2, ":/Setting/SaveLoad/svld_bg_load");

// The tags decide what a mode change hides. Tags 1 to 17 are the scene, library and setup widgets
// that only Custom shows. Tags 18 to 21, the user account and override widgets, stay in both
// modes, as do the widgets with tag 0. The check boxes have no address, so a tick changes no model
// value until pushMemory runs.
const F::WidgetData kFilterRows[] = {
    F::buttonRow(nullptr, 0, {233, 64, 167, 42}, kFilterMode, nullptr, C, &kModeAll),
    F::buttonRow(nullptr, 0, {400, 64, 167, 42}, kFilterMode, nullptr, C, &kModeCustom),
    F::labelRow(nullptr, 1, {60, 125, 116, 40}, nullptr, 0, &kScene),
    F::labelRow(nullptr, 2, {190, 125, 116, 40}, nullptr, 0, &kSceneA),
    F::buttonRow(nullptr, 11, {148, 125, 158, 40}, nullptr, nullptr, C, &kCheckBox),
    F::labelRow(nullptr, 3, {190, 170, 116, 40}, nullptr, 0, &kSceneB),
    F::buttonRow(nullptr, 12, {148, 170, 158, 40}, nullptr, nullptr, C, &kCheckBox),
    F::labelRow(nullptr, 4, {60, 250, 104, 40}, nullptr, 0, &kLibrary),
    F::labelRow(nullptr, 5, {190, 250, 116, 40}, nullptr, 0, &kLibraryA),
    F::buttonRow(nullptr, 13, {148, 250, 158, 40}, nullptr, nullptr, C, &kCheckBox),
    F::labelRow(nullptr, 6, {190, 295, 116, 40}, nullptr, 0, &kLibraryB),
    F::buttonRow(nullptr, 14, {148, 295, 158, 40}, nullptr, nullptr, C, &kCheckBox),
    F::labelRow(nullptr, 7, {350, 125, 116, 40}, nullptr, 0, &kSetup),
    F::labelRow(nullptr, 8, {530, 125, 200, 40}, nullptr, 0, &kUserDefined),
    F::buttonRow(nullptr, 16, {488, 125, 232, 40}, nullptr, nullptr, C, &kCheckBox),
    F::labelRow(nullptr, 9, {530, 170, 190, 40}, nullptr, 0, &kFaderBank),
    F::buttonRow(nullptr, 17, {488, 170, 232, 40}, nullptr, nullptr, C, &kCheckBox),
    F::labelRow(nullptr, 10, {530, 215, 116, 40}, nullptr, 0, &kRecallSafe),
    F::buttonRow(nullptr, 15, {488, 215, 158, 40}, nullptr, nullptr, C, &kCheckBox),
    F::labelRow(nullptr, 18, {350, 295, 130, 40}, nullptr, 0, &kUserAccount),
    F::labelRow(nullptr, 19, {530, 295, 240, 40}, nullptr, 0, &kUsers),
    F::buttonRow(nullptr, 20, {488, 295, 259, 40}, nullptr, nullptr, C, &kCheckBox),
    F::baseRow(nullptr, 0, {0, 370, 800, 44}, 0, &kBottomBar),
    F::buttonRow("Load", 0, {328, 371, 138, 42}, nullptr, nullptr, C, &kLoad),
    F::buttonRow(nullptr, 21, {483, 372, 300, 40}, nullptr, nullptr, C, &kCheckBox),
    F::endRow()};

struct Line {
    int x, y, length;
};
// The first line runs above the bottom bar from x 19 to 780 and is drawn in both modes. The other
// two divide groups that All hides, so paintEvent relies on this order.
const Line kLines[] = {{19, 359, 761}, {53, 232, 230}, {343, 275, 410}};

}  // namespace

View_SettingLoadFilter::View_SettingLoadFilter(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent), m_load(nullptr)
{
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    setObjectName(QStringLiteral("View_SettingLoadFilter"));
    (void)setHeaderButtonType(HEADER_BUTTON_CANCEL);
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_loadselect"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kFilterRows);
    m_load = findChild<UIWidgets::PAButton*>(QStringLiteral("Load"));
    // Without the Load button the constructor stops here, before any parameter is registered.
    if (m_load == nullptr) {
        J_DBGBRK();
        return;
    }
    connect(m_load, &UIWidgets::PAButton::released, this, &View_SettingLoadFilter::releaseButtonLoad);
    for (const LoadItemRow& row : kLoadItems) {
        setParameterName(QString::fromLatin1(row.address), row.slot, true);
        // The override box and the mode select nothing to load by themselves, so they do not take
        // part in enabling Load.
        if (row.tag == TAG_OVERRIDE_BOX || row.tag == TAG_MODE) {
            continue;
        }
        if (UIWidgets::PAButton* b = box(row.tag)) {
            connect(b, &UIWidgets::PAButton::released, this, &View_SettingLoadFilter::releaseButtonCheck);
        }
    }
    setParameterName(QStringLiteral("/StaticSetup/UserAccount:0/CurrentUserIndex:0"), kSlotSignedIn, true);
}

View_SettingLoadFilter::~View_SettingLoadFilter() {}

// Returns null both when no widget has the tag and when the widget is not a button, so callers
// check the result.
UIWidgets::PAButton* View_SettingLoadFilter::box(unsigned int tag) const
{
    return qobject_cast<UIWidgets::PAButton*>(findChildByTag(tag, 0xFFFFFFFFu));
}

unsigned int View_SettingLoadFilter::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("LOAD FILTER");
    return 0;
}

jerr_t View_SettingLoadFilter::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractIncoming::eventOpen(rect, options);
    // If the option is missing, QVariant yields a default-constructed FileItemCache, and m_item no
    // longer holds the file of an earlier opening.
    m_item = options.value(QStringLiteral("_ItemCache")).value<FileItemCache>();
    return result;
}

// The order matters. The account step enables or disables its box first, because pullMemory skips
// disabled boxes. changeView comes last, because it judges the Load button by the ticks that
// pullMemory has just restored.
jerr_t View_SettingLoadFilter::eventRefresh()
{
    const jerr_t result = View_AbstractIncoming::eventRefresh();
    (void)updateUserAccountWidgets();
    (void)pullMemory();
    (void)changeView();
    return result;
}

jerr_t View_SettingLoadFilter::eventClose()
{
    return View_AbstractIncoming::eventClose();
}

unsigned View_SettingLoadFilter::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractIncoming::modelValueChanged(index, data);
    // Only the mode and the signed-in user change the layout. The boxes are not read again from
    // the model here, so ticks not yet saved survive a switch between All and Custom.
    if (index == kSlotMode || index == kSlotSignedIn) {
        (void)updateUserAccountWidgets();
        (void)changeView();
    }
    return result;
}

// Enables the two account labels and their box for user index 0 and disables them for other users.
// If the index is not available, the widgets stay as they are and kFail is returned.
unsigned int View_SettingLoadFilter::updateUserAccountWidgets()
{
    if (modelData(kSlotSignedIn) == nullptr) {
        return kFail;
    }
    // Only the administrator loads user accounts.
    const bool administrator = modelValueUInt(kSlotSignedIn) == 0;
    for (unsigned int tag : {18u, 19u, unsigned(TAG_USER_ACCOUNT_BOX)}) {
        if (UIWidgets::PAWidget* w = findChildByTag(tag, 0xFFFFFFFFu)) {
            w->setEnabled(administrator);
            // A tick left from the administrator is cleared from the box but stays in slot 9. It
            // returns when eventRefresh next runs with the administrator signed in.
            if (tag == TAG_USER_ACCOUNT_BOX && !administrator) {
                if (auto* b = qobject_cast<UIWidgets::PAButton*>(w)) {
                    (void)b->changeState(0, false);
                }
            }
        }
    }
    return 0;
}

// Restores the ticks from the slots. Boxes hidden by the All mode are restored too, because hiding
// a widget does not disable it. The first slot without data ends the loop, and the later boxes
// keep their state.
unsigned int View_SettingLoadFilter::pullMemory()
{
    for (const LoadItemRow& row : kLoadItems) {
        UIWidgets::PAButton* b = box(row.tag);
        if (b == nullptr || !b->isEnabled()) {
            continue;
        }
        if (modelData(row.slot) == nullptr) {
            return kFail;
        }
        (void)b->changeState(modelValueUInt(row.slot) != 0 ? 1 : 0, true);
    }
    return 0;
}

// Saves the ticks to their slots as 0 or 1.
unsigned int View_SettingLoadFilter::pushMemory()
{
    for (const LoadItemRow& row : kLoadItems) {
        UIWidgets::PAButton* b = box(row.tag);
        // Skipping disabled boxes protects the remembered choice. If user index 2 loads a file,
        // the account box is off and disabled, and slot 9 keeps what the administrator last saved.
        if (b == nullptr || !b->isEnabled() || modelData(row.slot) == nullptr) {
            continue;
        }
        (void)setModelValue(JVariant(b->isOnState() ? 1 : 0), row.slot);
    }
    return 0;
}

// Shows or hides the Custom widgets and then sets the Load button. It also asks for a repaint,
// because paintEvent draws a different number of lines in each mode.
unsigned int View_SettingLoadFilter::changeView()
{
    if (modelData(kSlotMode) == nullptr) {
        return kFail;
    }
    const bool all = modelValueUInt(kSlotMode) == 0;
    for (UIWidgets::PAWidget* w : findChildren<UIWidgets::PAWidget*>()) {
        if (w->tag() >= 1 && w->tag() <= 17) {
            w->setVisible(!all);
        }
    }
    update();
    return setLoadButton(all);
}

// All can be loaded at any time, while Custom needs at least one ticked item.
unsigned int View_SettingLoadFilter::setLoadButton(bool all)
{
    if (m_load != nullptr) {
        m_load->setEnabled(all || !isAllOff());
    }
    return 0;
}

// Missing mode data counts as All, the same as a stored 0.
bool View_SettingLoadFilter::isModeAll() const
{
    return modelData(kSlotMode) == nullptr || modelValueUInt(kSlotMode) == 0;
}

// Tells whether no item is selected. A tick in the override box alone still gives true, since it
// only affects how selected items are loaded.
bool View_SettingLoadFilter::isAllOff() const
{
    for (const LoadItemRow& row : kLoadItems) {
        if (row.tag == TAG_OVERRIDE_BOX || row.tag == TAG_MODE) {
            continue;
        }
        const UIWidgets::PAButton* b = box(row.tag);
        if (b != nullptr && b->isEnabled() && b->isOnState()) {
            return false;
        }
    }
    return true;
}

// Starts with nothing selected and adds the state of each enabled box. Hidden boxes are included
// as well, so in All mode the ticks behind the Custom page still go into the selector. ITEM_ALL is
// set last, from the mode.
MMSFUNC::LoadItemSelectorForZQ View_SettingLoadFilter::generateLoadSelector() const
{
    MMSFUNC::LoadItemSelectorForZQ selector;
    (void)selector.setAll(false);
    // Protected scenes and libraries stay unless the override box says so.
    (void)selector.setOverwriteProtectedItems(false);
    for (const LoadItemRow& row : kLoadItems) {
        // The mode row carries kNoItem, which is no valid selector item.
        if (row.tag == TAG_MODE) {
            continue;
        }
        const UIWidgets::PAButton* b = box(row.tag);
        if (b == nullptr || !b->isEnabled()) {
            continue;
        }
        if (row.item == kOverrideItem) {
            (void)selector.setOverwriteProtectedItems(b->isOnState());
        } else {
            (void)selector.setSelector(row.item, b->isOnState());
        }
    }
    (void)selector.setSelector(MMSFUNC::LoadItemSelectorForZQ::ITEM_ALL, isModeAll());
    return selector;
}

void View_SettingLoadFilter::releaseButtonCheck(UIWidgets::PAButton*)
{
    (void)setLoadButton(isModeAll());
}

// Saves the choice first, so it is remembered even if the load fails. The progress view is opened
// before the load starts.
void View_SettingLoadFilter::releaseButtonLoad(UIWidgets::PAButton*)
{
    (void)pushMemory();
    MMSFUNC::LoadItemSelectorForZQ selector = generateLoadSelector();
    UIWidgets::IGUISystem& gui = getGUISystem();
    QMap<QString, QVariant> progress;
    progress.insert(QStringLiteral("_Message"), QStringLiteral("Loading..."));
    (void)gui.sendOpenViewEvent(QStringLiteral("View_ConfirmProgressBarSaveLoad"), progress, true);
    // On failure the progress view is closed here, after the warning is requested. On success this
    // method leaves it open. The filter itself finishes through onDone in both cases.
    if ((FileItemCacheList::load(m_item, &selector) & kFail) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        (void)gui.sendCloseViewEvent(QStringLiteral("LayerConfirmation"), QStringLiteral("View_ConfirmProgressBarSaveLoad"),
                                     true);
    }
    (void)View_AbstractIncoming::onDone();
}

// No box receives the focus; the view only gives up its own.
unsigned int View_SettingLoadFilter::setDefaultFocus()
{
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    clearFocus();
    return 0;
}

void View_SettingLoadFilter::paintEvent(QPaintEvent* event)
{
    View_AbstractIncoming::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor("#808080"), 1, Qt::SolidLine));
    // In All mode only the line above the bottom bar is left, because the groups on either side of
    // the other lines are partly or wholly hidden.
    const int count = isModeAll() ? 1 : 3;
    for (int i = 0; i < count; ++i) {
        painter.drawLine(kLines[i].x, kLines[i].y, kLines[i].x + kLines[i].length, kLines[i].y);
    }
}

}  // namespace TAVRIN
