/*
 * Shows and edits what one user account is permitted to do, as tabbed pages of rows whose buttons
 * each stand for permission bits. eventOpen settles the account and then has reConstructContent
 * build the page; a later change of the page parameter rebuilds it through modelValueChanged. Each
 * build reads m_page, m_account and m_rows to make the header buttons, which act on a column over
 * all rows, and the table, whose cells come from createCell. canEdit decides whether the buttons,
 * paste and the templates may change anything.
 */
#include "TavrinGUI/Setting/View_SettingUserLevel.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <new>

#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/WidgetButtonForMultiBits.h"
#include "TavrinGUI/Setting/SettingAccounts.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinContextMenuItem.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/UIResults.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef Widget_UserLevelCell Cell;
typedef Widget_UserLevelCell::CategoryChInfo Row;

const char* const kPageParameter = "/ConsoleStatus/GUI:0/View_SettingUserLevel:0/Tab:0/Page:0";
// The slot numbers given to setParameterName; modelValueChanged gets the same number back as its
// index.
const unsigned int kSlotSelected = 0;
const unsigned int kSlotPage = 1;
const unsigned int kSlotUser = 2;

// ---- the columns of each channel kind, in the page's column order
const unsigned int kInputColumns[] = {Cell::BitPositionHA,    Cell::BitPositionINPUT, Cell::BitPositionPROCESSING,
                                      Cell::BitPositionSEND,  Cell::BitPositionFADER, Cell::BitPositionNAME,
                                      Cell::BitPositionOTHER};
// The position in such a list is the column on screen, so each entry must stand under the header
// image of the same position in the page's header list.
const unsigned int kFxRtnColumns[] = {Cell::BitPositionWITHSEND, Cell::BitPositionFXGEQ, Cell::BitPositionPROCESSING,
                                      Cell::BitPositionSEND,     Cell::BitPositionFADER, Cell::BitPositionNAME,
                                      Cell::BitPositionOTHER};
const unsigned int kDCAColumns[] = {Cell::BitPositionFADER, Cell::BitPositionNAME, Cell::BitPositionOTHER};
// BLANK holds a column open. On the output page the second header is fx and the third geq, so Mix
// has its FXGEQ bit third, under geq, while StMix has the same bit second, under fx.
const unsigned int kMixColumns[] = {Cell::BitPositionWITHSEND, Cell::BitPositionBLANK, Cell::BitPositionFXGEQ,
                                    Cell::BitPositionPROCESSING, Cell::BitPositionFADER, Cell::BitPositionGAIN,
                                    Cell::BitPositionNAME, Cell::BitPositionOTHER};
const unsigned int kStMixColumns[] = {Cell::BitPositionWITHSEND, Cell::BitPositionFXGEQ, Cell::BitPositionBLANK,
                                      Cell::BitPositionPROCESSING, Cell::BitPositionFADER, Cell::BitPositionGAIN,
                                      Cell::BitPositionNAME, Cell::BitPositionOTHER};
const unsigned int kStereoColumns[] = {Cell::BitPositionBLANK,      Cell::BitPositionBLANK, Cell::BitPositionFXGEQ,
                                       Cell::BitPositionPROCESSING, Cell::BitPositionFADER, Cell::BitPositionGAIN,
                                       Cell::BitPositionNAME,       Cell::BitPositionOTHER};
// One column shorter than the eight output headers: there is no OTHER entry, so the last header
// button skips this row.
const unsigned int kMonoColumns[] = {Cell::BitPositionWITHSEND, Cell::BitPositionBLANK, Cell::BitPositionBLANK,
                                     Cell::BitPositionPROCESSING, Cell::BitPositionFADER, Cell::BitPositionGAIN,
                                     Cell::BitPositionNAME};
const unsigned int kMatrixColumns[] = {Cell::BitPositionWITHSEND, Cell::BitPositionBLANK, Cell::BitPositionBLANK,
                                       Cell::BitPositionPROCESSING, Cell::BitPositionFADER, Cell::BitPositionGAIN,
                                       Cell::BitPositionNAME, Cell::BitPositionOTHER};
// A general row has a single permission, held in bit 1 of its own address.
const unsigned int kGeneralColumns[] = {1};

// Works only on a real array; a pointer would compile and give a wrong count.
#define ZQ_COUNT(a) static_cast<unsigned int>(sizeof(a) / sizeof((a)[0]))
constexpr Row row(Cell::ChCategory kind, unsigned int index, const unsigned int* columns, unsigned int count)
{
    return Row{kind, index, columns, count};
}
#define ZQ_ROW(kind, index, columns) row(Cell::kind, index, columns, ZQ_COUNT(columns))

const Row kInputRows[] = {
    ZQ_ROW(InputChannel, 0, kInputColumns),  ZQ_ROW(InputChannel, 1, kInputColumns),  ZQ_ROW(InputChannel, 2, kInputColumns),
    ZQ_ROW(InputChannel, 3, kInputColumns),  ZQ_ROW(InputChannel, 4, kInputColumns),  ZQ_ROW(InputChannel, 5, kInputColumns),
    ZQ_ROW(InputChannel, 6, kInputColumns),  ZQ_ROW(InputChannel, 7, kInputColumns),  ZQ_ROW(InputChannel, 8, kInputColumns),
    ZQ_ROW(InputChannel, 9, kInputColumns),  ZQ_ROW(InputChannel, 10, kInputColumns), ZQ_ROW(InputChannel, 11, kInputColumns),
    ZQ_ROW(InputChannel, 12, kInputColumns), ZQ_ROW(InputChannel, 13, kInputColumns), ZQ_ROW(InputChannel, 14, kInputColumns),
    ZQ_ROW(InputChannel, 15, kInputColumns), ZQ_ROW(InputChannel, 16, kInputColumns), ZQ_ROW(InputChannel, 17, kInputColumns),
    ZQ_ROW(InputChannel, 18, kInputColumns), ZQ_ROW(InputChannel, 19, kInputColumns), ZQ_ROW(InputChannel, 20, kInputColumns),
    ZQ_ROW(InputChannel, 21, kInputColumns), ZQ_ROW(InputChannel, 22, kInputColumns), ZQ_ROW(InputChannel, 23, kInputColumns),
    ZQ_ROW(InputChannel, 24, kInputColumns), ZQ_ROW(InputChannel, 25, kInputColumns), ZQ_ROW(InputChannel, 26, kInputColumns),
    ZQ_ROW(InputChannel, 27, kInputColumns), ZQ_ROW(InputChannel, 28, kInputColumns), ZQ_ROW(InputChannel, 29, kInputColumns),
    ZQ_ROW(InputChannel, 30, kInputColumns), ZQ_ROW(InputChannel, 31, kInputColumns), ZQ_ROW(InputChannel, 32, kInputColumns),
    ZQ_ROW(InputChannel, 33, kInputColumns), ZQ_ROW(InputChannel, 34, kInputColumns), ZQ_ROW(InputChannel, 35, kInputColumns),
    ZQ_ROW(InputChannel, 36, kInputColumns), ZQ_ROW(InputChannel, 37, kInputColumns), ZQ_ROW(InputChannel, 38, kInputColumns),
    ZQ_ROW(InputChannel, 39, kInputColumns)};
// The channel index goes up in twos while the rows go up in ones: the second row addresses channel
// 2.
const Row kStInRows[] = {ZQ_ROW(StInChannel, 0, kInputColumns), ZQ_ROW(StInChannel, 2, kInputColumns)};
const Row kFxRtnRows[] = {ZQ_ROW(FxRtnChannel, 0, kFxRtnColumns), ZQ_ROW(FxRtnChannel, 2, kFxRtnColumns)};
const Row kDCARows[] = {ZQ_ROW(DCA, 0, kDCAColumns), ZQ_ROW(DCA, 1, kDCAColumns), ZQ_ROW(DCA, 2, kDCAColumns),
                        ZQ_ROW(DCA, 3, kDCAColumns), ZQ_ROW(DCA, 4, kDCAColumns), ZQ_ROW(DCA, 5, kDCAColumns),
                        ZQ_ROW(DCA, 6, kDCAColumns), ZQ_ROW(DCA, 7, kDCAColumns)};
// convertChInfoToTabCategory computes row numbers from this order: Mix in rows 0 to 7, StMix 8 to
// 13, Stereo 14, Mono 15 and Matrix 16 to 19. Moving a row here means changing the sums there.
const Row kOutputRows[] = {
    ZQ_ROW(Mix, 0, kMixColumns),       ZQ_ROW(Mix, 1, kMixColumns),       ZQ_ROW(Mix, 2, kMixColumns),
    ZQ_ROW(Mix, 3, kMixColumns),       ZQ_ROW(Mix, 4, kMixColumns),       ZQ_ROW(Mix, 5, kMixColumns),
    ZQ_ROW(Mix, 6, kMixColumns),       ZQ_ROW(Mix, 7, kMixColumns),       ZQ_ROW(StMix, 0, kStMixColumns),
    ZQ_ROW(StMix, 2, kStMixColumns),   ZQ_ROW(StMix, 4, kStMixColumns),   ZQ_ROW(StMix, 6, kStMixColumns),
    ZQ_ROW(StMix, 8, kStMixColumns),   ZQ_ROW(StMix, 10, kStMixColumns),  ZQ_ROW(Stereo, 0, kStereoColumns),
    ZQ_ROW(Mono, 0, kMonoColumns),     ZQ_ROW(Matrix, 0, kMatrixColumns), ZQ_ROW(Matrix, 1, kMatrixColumns),
    ZQ_ROW(Matrix, 2, kMatrixColumns), ZQ_ROW(Matrix, 3, kMatrixColumns)};

// The name must be a string literal, since it is joined to its neighbours at compile time.
// "SceneList:0/Edit" becomes "/Security/UserAccount:0/ZQ:0/UserLevel:%1/SceneList:0/Edit:0", and
// %1 later takes the account number.
#define ZQ_GENERAL(category, right, name) \
    Cell::GeneralInfo{category, right, "/Security/UserAccount:0/ZQ:0/UserLevel:%1/" name ":0", kGeneralColumns, 1}
// The row number is also the cell index and the slot in the header button. The size comes from the
// class, so a row added or removed here needs kGeneralRowCount changed too; an entry left unfilled
// would have null pointers.
const Cell::GeneralInfo kGeneralRows[View_SettingUserLevel::kGeneralRowCount] = {
    ZQ_GENERAL("Scene A", "Store", "SceneList:0/Edit"),
    ZQ_GENERAL("", "Recall", "SceneList:0/Recall"),
    ZQ_GENERAL("Scene B", "Store", "SceneList:1/Edit"),
    ZQ_GENERAL("", "Recall", "SceneList:1/Recall"),
    ZQ_GENERAL("Library A", "Store", "Library:0/Edit"),
    ZQ_GENERAL("", "Recall", "Library:0/Recall"),
    ZQ_GENERAL("Library B", "Store", "Library:1/Edit"),
    ZQ_GENERAL("", "Recall", "Library:1/Recall"),
    ZQ_GENERAL("Setup", "+48V Master", "General:0/48V"),
    ZQ_GENERAL("", "Bus Setup", "General:0/BusSetup"),
    ZQ_GENERAL("", "Brightness", "General:0/Brightness"),
    ZQ_GENERAL("", "Custom Fader Bank", "General:0/CustomFaderBank"),
    ZQ_GENERAL("", "File Load", "General:0/FileLoad"),
    ZQ_GENERAL("", "Network", "General:0/Network"),
    ZQ_GENERAL("", "OMNI OUT Patch", "General:0/OmniOut"),
    ZQ_GENERAL("", "Preference", "General:0/Preference"),
    ZQ_GENERAL("", "Recall Safe", "General:0/RecallSafe"),
    ZQ_GENERAL("", "Slot Setup", "General:0/SlotSetup"),
    ZQ_GENERAL("", "Time", "General:0/Time"),
    ZQ_GENERAL("", "User Defined Controls", "General:0/UserDefinedControls"),
    ZQ_GENERAL("Other", "Automixer Group Bypass", "General:0/AutomixerGroupBypass"),
    ZQ_GENERAL("", "Monitor Delay", "General:0/MonitorDelay"),
    ZQ_GENERAL("", "Mute Group Name", "General:0/MuteGroupName"),
    ZQ_GENERAL("", "Mute Group Master", "General:0/MuteGroupMaster"),
    ZQ_GENERAL("", "Mute Safe", "General:0/MuteSafe"),
    ZQ_GENERAL("", "Oscillator", "General:0/Oscillator"),
    ZQ_GENERAL("", "Stereo Link", "General:0/StereoLink")};

// ---- the pages
struct PageRows {
    const Row* rows;
    // The most rows the page can have; reConstructContent cuts the CH page down to the inputs that
    // exist.
    unsigned int count;
    const char* const* headers;
    unsigned int headerCount;
    // When false, createTable hides the scroll bar and does not connect it to the table.
    bool scrollBar;
};
const char* const kInputHeaders[] = {":/Setting/UserLevel/rcs_bg_ha",      ":/Setting/UserLevel/rcs_bg_inputselect",
                                     ":/Setting/UserLevel/rcs_bg_processing", ":/Setting/UserLevel/rcs_bg_sendto",
                                     ":/Setting/UserLevel/rcs_bg_fader_on",   ":/Setting/UserLevel/rcs_bg_name",
                                     ":/Setting/UserLevel/userlevel_bg_other"};
const char* const kFxRtnHeaders[] = {":/Setting/UserLevel/rcs_bg_withsend", ":/Setting/UserLevel/rcs_bg_fx",
                                     ":/Setting/UserLevel/rcs_bg_processing", ":/Setting/UserLevel/rcs_bg_sendto",
                                     ":/Setting/UserLevel/rcs_bg_fader_on",   ":/Setting/UserLevel/rcs_bg_name",
                                     ":/Setting/UserLevel/userlevel_bg_other"};
const char* const kDCAHeaders[] = {":/Setting/UserLevel/rcs_bg_fader_on", ":/Setting/UserLevel/rcs_bg_name",
                                   ":/Setting/UserLevel/userlevel_bg_DCAAssign"};
const char* const kOutputHeaders[] = {":/Setting/UserLevel/rcs_bg_withsend",   ":/Setting/UserLevel/rcs_bg_fx",
                                      ":/Setting/UserLevel/rcs_bg_geq",        ":/Setting/UserLevel/rcs_bg_processing",
                                      ":/Setting/UserLevel/rcs_bg_fader_on",   ":/Setting/UserLevel/rcs_bg_gain_phi",
                                      ":/Setting/UserLevel/rcs_bg_name",       ":/Setting/UserLevel/userlevel_bg_other"};
// Indexed by the page; page 3 has no tab and reads as CH.
const PageRows kPages[6] = {{kInputRows, ZQ_COUNT(kInputRows), kInputHeaders, ZQ_COUNT(kInputHeaders), true},
                            {kStInRows, ZQ_COUNT(kStInRows), kInputHeaders, ZQ_COUNT(kInputHeaders), false},
                            {kFxRtnRows, ZQ_COUNT(kFxRtnRows), kFxRtnHeaders, ZQ_COUNT(kFxRtnHeaders), false},
                            {kInputRows, ZQ_COUNT(kInputRows), kInputHeaders, ZQ_COUNT(kInputHeaders), true},
                            {kDCARows, ZQ_COUNT(kDCARows), kDCAHeaders, ZQ_COUNT(kDCAHeaders), true},
                            {kOutputRows, ZQ_COUNT(kOutputRows), kOutputHeaders, ZQ_COUNT(kOutputHeaders), true}};

// ---- layout
UIWidgets::PAButtonData tab(const char* title, unsigned int value, const char* side)
{
    // Keeps the image names alive after the call, so that the pointers taken with constData stay
    // valid. Each call adds four names and the limit of 24 is reached after six tabs; a seventh
    // tab would need a higher limit to get names of its own.
    static QList<QByteArray> names;
    if (names.size() < 24) {
        const QByteArray stem = QByteArray(":/Common/Button/bt_tab_") + side;
        names << stem + "_off" << stem + "_off_handled" << stem + "_on" << stem + "_on_handled";
    }
    const int n = names.size();
    UIWidgets::PAButtonData data = looks::button(
        UIWidgets::PAButton::Radio, true, title,
        looks::state(0, 13, "#dadada", 3, names[n - 4].constData(), names[n - 3].constData()),
        looks::state(value, 13, "#181818", 3, names[n - 2].constData(), names[n - 1].constData()));
    // The off state needs a value that no page has. CH1-40 has 0 as its on value, the same 0 the
    // off state was just given, so the two would be indistinguishable without the -1.
    data.states[0].value = JVariant(-1);
    return data;
}
// The second argument is the page number the tab writes and the index into kPages. It jumps from 2
// to 4 because page 3 has no tab, and GENERAL, 6, lies past the end of kPages and is built
// separately.
const UIWidgets::PAButtonData kTabCH = tab("CH1-40", 0, "l");
const UIWidgets::PAButtonData kTabSTIN = tab("ST IN", 1, "c");
const UIWidgets::PAButtonData kTabFXRTN = tab("FX RTN", 2, "c");
const UIWidgets::PAButtonData kTabDCA = tab("DCA", 4, "c");
const UIWidgets::PAButtonData kTabOutput = tab("OUTPUT", 5, "c");
const UIWidgets::PAButtonData kTabGeneral = tab("GENERAL", 6, "r");
const UIWidgets::PAImageStateData kNoImage = looks::base(0, nullptr);
const UIWidgets::PALabelData kLevelUserName = looks::label(false, 6, "#dfdfdf", looks::ALIGN_CENTRE, "");
// The six tabs share one parameter and so act as a radio group. Each is 104 wide, starting at x
// 128, so the next x is always the last plus 104. The end row closes the list.
const F::WidgetData kMainRows[] = {
    F::baseRow("BaseUserIcon", 0, {67, 60, 26, 33}, 0, &kNoImage),
    F::labelRow("LabelUserName", 0, {35, 93, 90, 22}, nullptr, 0, &kLevelUserName),
    F::buttonRow("ButtonCategoryCH", 0, {128, 63, 104, 42}, kPageParameter, nullptr, C, &kTabCH),
    F::buttonRow("ButtonCategorySTIN", 0, {232, 63, 104, 42}, kPageParameter, nullptr, C, &kTabSTIN),
    F::buttonRow("ButtonCategoryFXRTN", 0, {336, 63, 104, 42}, kPageParameter, nullptr, C, &kTabFXRTN),
    F::buttonRow("ButtonCategoryDCA", 0, {440, 63, 104, 42}, kPageParameter, nullptr, C, &kTabDCA),
    F::buttonRow("ButtonCategoryOutput", 0, {544, 63, 104, 42}, kPageParameter, nullptr, C, &kTabOutput),
    F::buttonRow("ButtonCategoryGeneral", 0, {648, 63, 104, 42}, kPageParameter, nullptr, C, &kTabGeneral),
    F::endRow()};
const F::WidgetData kContentsRows[] = {F::baseRow("ContentsBase", 0, {0, 118, 800, 316}, 0, &kNoImage), F::endRow()};
const UIWidgets::PAImageStateData kBlack = looks::base(1, "#000000");
// Value-initialised first, so the fields not set below are zero.
const F::ScrollBarData kLevelScrollBar = [] {
    F::ScrollBarData data{};
    data.orientation = Qt::Vertical;
    data.knobSize = -1;
    data.scrubEnabled = true;
    data.sensitivity = 1.0f;
    data.knob = looks::state(0, 0, "white", 1, "lightgray", "lightgray");
    return data;
}();
// The table area ends at x 40 + 713 = 753, where the scroll bar begins. constructContentChannel
// places its headers to end at the same x.
const F::WidgetData kChannelBaseRows[] = {
    F::baseRow("OnOffContentsBase", 0, {40, 50, 713, 245}, 0, &kBlack),
    F::row(F::WIDGET_SCROLL_BAR, "ScrollBarVertical", 0, {753, 50, 36, 245}, nullptr, nullptr, C, &kLevelScrollBar, nullptr),
    F::endRow()};
// The narrower general page follows the same rule: 112 + 576 = 688 is the left edge of the scroll
// bar.
const F::WidgetData kGeneralBaseRows[] = {
    F::baseRow("OnOffContentsBase", 0, {112, 50, 576, 245}, 0, &kBlack),
    F::row(F::WIDGET_SCROLL_BAR, "ScrollBarVertical", 0, {688, 50, 36, 245}, nullptr, nullptr, C, &kLevelScrollBar, nullptr),
    F::endRow()};

// Indexed by the account number; paintUserIcon checks the range first.
const char* const kAccountIcons[accounts::kAccountCount] = {
    ":/Setting/UserAccount/list_icon_user_sel", ":/Setting/UserAccount/list_icon_user_sel",
    ":/Setting/UserAccount/list_icon_user1_sel", ":/Setting/UserAccount/list_icon_user2_sel",
    ":/Setting/UserAccount/list_icon_user3_sel"};

// SLOT stores the slot names as text that Qt matches at run time, so renaming a menu slot without
// changing it here still compiles but breaks the entry.
const TavrinContextMenuItemData kUserLevelMenu[] = {
    {TavrinContextMenuItemData::KIND_ITEM, "Copy", true, true, ":/Common/ContextMenu/icon_copy", SLOT(menuCopy())},
    {TavrinContextMenuItemData::KIND_ITEM, "Paste", false, true, ":/Common/ContextMenu/icon_paste", SLOT(menuPaste())},
    {TavrinContextMenuItemData::KIND_ITEM, "High Level", true, true, ":/Common/ContextMenu/icon_UserLevel",
     SLOT(menuTemp1())},
    {TavrinContextMenuItemData::KIND_ITEM, "Mid  Level", true, true, ":/Common/ContextMenu/icon_UserLevel",
     SLOT(menuTemp2())},
    {TavrinContextMenuItemData::KIND_ITEM, "Low  Level", true, true, ":/Common/ContextMenu/icon_UserLevel",
     SLOT(menuTemp3())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

// A header label that shows only its image, which leaves the header band
// around its pointer to the page behind.
UIWidgets::PALabel* headerLabel(QWidget* parent, unsigned int tag, const QRect& rect, const char* image)
{
    // A failed allocation gives null, which constructContentChannel keeps in its list so that the
    // later columns do not shift.
    auto* label = new (std::nothrow) UIWidgets::PALabel(parent);
    if (label == nullptr) {
        return nullptr;
    }
    // Tag 2 marks the header of the whole row, tag 1 that of a single column;
    // constructContentChannel tells them apart by it.
    label->setTag(tag);
    label->setGeometry(rect);
    (void)label->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image, image);
    label->setClickable(false);
    label->setOpaquePaint(false);
    label->show();
    return label;
}

}  // namespace

// Has each cell read its values again. The cast also skips null entries, which createCell returns
// for an index out of range.
unsigned int View_SettingUserLevel::UserLevelTable::refreshContents()
{
    for (unsigned int i = 0; i < cellCount(); ++i) {
        if (auto* cell = dynamic_cast<Widget_UserLevelCell*>(tableCell(i))) {
            (void)cell->refreshCache();
        }
    }
    return 0;
}

// Creates only the fixed parts: tabs, icon, name and menu. m_page stays at NONE until eventOpen
// builds the first content, and modelValueChanged relies on that to ignore page changes that come
// earlier.
View_SettingUserLevel::View_SettingUserLevel(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent),
      m_contents(nullptr),
      m_tableBase(nullptr),
      m_page(USERLEVEL_PAGE_NONE),
      m_table(nullptr),
      m_scrollBar(nullptr),
      m_rows(nullptr),
      m_rowCount(0),
      m_account(0)
{
    m_serviceTab = 7;
    // The view filters its own events too, so a press on its bare background also reaches
    // eventFilter and gives the table the focus.
    installEventFilter(this);
    setObjectName(QStringLiteral("View_SettingUserLevel"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kMainRows);
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_AccessPermission"));
    // The lookups by name work only after the factory has created the rows above.
    if (auto* icon = findChild<UIWidgets::PAWidget*>(QStringLiteral("BaseUserIcon"))) {
        connect(icon, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingUserLevel::paintUserIcon);
    }
    if (auto* name = findChild<UIWidgets::PAWidget*>(QStringLiteral("LabelUserName"))) {
        connect(name, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingUserLevel::paintUserName);
    }
    setParameterName(QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0"), kSlotSelected, true);
    setParameterName(QString::fromLatin1(kPageParameter), kSlotPage, true);
    setParameterName(QString::fromLatin1(accounts::kCurrentUser), kSlotUser, true);
    // Replaces the fixed "CH1-40" with the real number of inputs; with 32 of them the tab reads
    // "CH1-32".
    if (auto* ch = findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonCategoryCH"))) {
        ch->setTitle(QStringLiteral("CH1-%0").arg(TavrinChInfo::getInputAllChNum()));
    }
    (void)getContextMenu()->createItems(this, kUserLevelMenu);
}

View_SettingUserLevel::~View_SettingUserLevel()
{
    removeEventFilter(this);
}

bool View_SettingUserLevel::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    return View_AbstractSetting::evaluateParameterAddress(widget, address);
}

// Turns the stored page into one that can be built. A missing value, the unused page and anything
// above 6 all give 0, the CH page, while 5 stays 5.
unsigned int View_SettingUserLevel::getCurrentCategory() const
{
    if (modelData(kSlotPage) == nullptr) {
        return 0;
    }
    const unsigned int page = modelValueUInt(kSlotPage);
    return page > 6 || page == USERLEVEL_PAGE_UNUSED ? 0u : page;
}

// Only user 0 may edit, and only an account other than 0. As long as the current user is not known
// the answer is no.
bool View_SettingUserLevel::canEdit() const
{
    return modelData(kSlotUser) != nullptr && modelValueUInt(kSlotUser) == 0 && m_account != 0 &&
           m_account < accounts::kAccountCount;
}

void View_SettingUserLevel::applyEditRight()
{
    const bool editable = canEdit();
    if (m_contents != nullptr) {
        // The search goes through all levels below the contents, so it reaches header buttons and
        // buttons within the table alike.
        for (WidgetButtonForMultiBits* b : m_contents->findChildren<WidgetButtonForMultiBits*>()) {
            b->setEnabled(editable);
        }
    }
}

QList<WidgetButtonForMultiBits*> View_SettingUserLevel::headerButtons() const
{
    QList<WidgetButtonForMultiBits*> out;
    if (m_contents == nullptr) {
        return out;
    }
    for (WidgetButtonForMultiBits* b : m_contents->findChildren<WidgetButtonForMultiBits*>()) {
        // What lies inside the table belongs to a cell; the remaining buttons are the headers.
        if (m_table == nullptr || !m_table->isAncestorOf(b)) {
            out << b;
        }
    }
    return out;
}

// Combines the bits that a row's "all" button switches together. WITHSEND is left out because it
// has an address of its own, and BLANK because it is only a gap. A DCA row gives FADER, NAME and
// OTHER joined by OR; a null list gives 0.
unsigned int View_SettingUserLevel::generateBitPatternALL(const unsigned int* columns, unsigned int count)
{
    unsigned int bits = 0;
    for (unsigned int i = 0; columns != nullptr && i < count; ++i) {
        if (columns[i] != Cell::BitPositionWITHSEND && columns[i] != Cell::BitPositionBLANK) {
            bits |= columns[i];
        }
    }
    return bits;
}

// Deletes at once rather than later, so that a rebuild can create widgets of the same name without
// a lookup finding the old ones. The loop runs over a list collected beforehand, which the
// deletions do not alter.
unsigned int View_SettingUserLevel::deleteWidgetByName(const QString& name)
{
    for (QWidget* w : findChildren<QWidget*>(name)) {
        delete w;
    }
    return 0;
}

// Tears down the old page and builds the new one. With onlyIfChanged set, a page already shown is
// left alone; eventOpen passes false because the account may differ even when the page does not.
unsigned int View_SettingUserLevel::reConstructContent(UserLevelTabPageType page, bool onlyIfChanged)
{
    if (onlyIfChanged && page == m_page) {
        return 0;
    }
    if (m_contents != nullptr) {
        // The filters come off while the two widgets still exist; the delete further down takes
        // both with it.
        if (m_scrollBar != nullptr) {
            m_scrollBar->removeEventFilter(this);
        }
        if (m_table != nullptr) {
            m_table->removeEventFilter(this);
        }
        (void)deleteWidgetByName(QStringLiteral("BaseTextBG"));
        (void)deleteWidgetByName(QStringLiteral("BaseShadeTop"));
        // Qt deletes the children along with their parent, so the table base, table and scroll bar
        // are gone too and their pointers must be cleared. The text band and the top shade hang on
        // the view itself, hence their removal by name above.
        delete m_contents;
        m_contents = nullptr;
        m_tableBase = nullptr;
        m_table = nullptr;
        m_scrollBar = nullptr;
    }
    // Has to be set before anything is built, because the construct methods, createTable and
    // createCell all read it.
    m_page = page;
    if (page == USERLEVEL_PAGE_GENERAL || page > USERLEVEL_PAGE_GENERAL) {
        // General rows are of another type and come straight from kGeneralRows, so there are no
        // channel rows to point to.
        m_rows = nullptr;
        m_rowCount = 0;
    } else {
        m_rows = kPages[page].rows;
        m_rowCount = kPages[page].count;
        if (page == USERLEVEL_PAGE_CH || page == USERLEVEL_PAGE_UNUSED) {
            // The table lists 40 inputs; with 16 on the console only the first 16 rows are used.
            m_rowCount = std::min(m_rowCount, TavrinChInfo::getInputAllChNum());
        }
    }
    TavrinWidgetFactory factory;
    (void)factory.create(this, kContentsRows);
    // Finds the new base only because the old one of the same name has already been deleted.
    m_contents = findChild<UIWidgets::PAWidget*>(QStringLiteral("ContentsBase"));
    if (m_contents == nullptr) {
        return kFail;
    }
    const unsigned int result =
        page == USERLEVEL_PAGE_GENERAL ? constructContentGeneral(m_contents) : constructContentChannel(m_contents);
    // Qt keeps a child hidden when it is added to a parent that is already visible, so it has to
    // be shown explicitly.
    m_contents->show();
    // Comes last, since the buttons it enables or disables exist only now.
    applyEditRight();
    return result;
}

// Builds the headers of a channel page and lays a button over each. A button collects the address
// and bits of its column from every row, so one press can act on all channels; the table follows
// at the end.
unsigned int View_SettingUserLevel::constructContentChannel(UIWidgets::PAWidget* base)
{
    // kPages has no entry for GENERAL or above, so the check must come before the indexing.
    if (base == nullptr || m_page >= USERLEVEL_PAGE_GENERAL) {
        return kFail;
    }
    const PageRows& page = kPages[m_page];
    TavrinWidgetFactory factory;
    (void)factory.create(base, kChannelBaseRows);
    QList<UIWidgets::PALabel*> headers;
    // The "all" header is first in the list, which makes it column 0 and the page's own columns
    // start at 1.
    headers << headerLabel(base, 2, QRect(156, 0, 52, 50), ":/Setting/UserLevel/userlevel_bg_all");
    for (unsigned int k = 0; k < page.headerCount; ++k) {
        // Columns are 68 wide from x 209. With eight of them the last starts at 685 and ends at
        // 753, the right edge of the table.
        headers << headerLabel(base, 1, QRect(209 + 68 * int(k), 0, 68, 50), page.headers[k]);
    }
    // Without rows a header button would have nothing to act on, so only an empty table is made.
    if (m_rowCount == 0) {
        return createTable(0, page.scrollBar);
    }
    unsigned int column = 0;
    for (UIWidgets::PALabel* label : headers) {
        if (label == nullptr) {
            // Counted even without a label, otherwise each later button would take the bits of the
            // column before it.
            ++column;
            continue;
        }
        const bool all = label->tag() == 2;
        auto* button = new (std::nothrow)
            WidgetButtonForMultiBits(base, WidgetButtonForMultiBits::TYPE_USERLEVEL_ARROW, 0);
        if (button != nullptr) {
            // The "all" button reaches 8 pixels further left than its label: x 148 and width 60
            // instead of 156 and 52.
            button->setGeometry(all ? label->geometry().adjusted(-8, 0, 0, 0) : label->geometry());
            for (unsigned int r = 0; r < m_rowCount; ++r) {
                const Row& row = m_rows[r];
                if (all) {
                    (void)button->setParameterNameWithBitPotision(
                        Cell::makeUserLevelAddress(m_account, row.category, row.index, false),
                        generateBitPatternALL(row.columns, row.count), r, true);
                    // A row with WITHSEND needs a second address for the "all" button. Its slot is
                    // moved up by the row count so that it cannot collide with the first set: with
                    // 20 rows, row 3 uses slots 3 and 23. One such entry per row is enough, hence
                    // the break.
                    for (unsigned int i = 0; i < row.count; ++i) {
                        if (row.columns[i] == Cell::BitPositionWITHSEND) {
                            (void)button->setParameterNameWithBitPotision(
                                Cell::makeUserLevelAddress(m_account, row.category, row.index, true), 1,
                                m_rowCount + r, true);
                            break;
                        }
                    }
                } else if (column - 1 < row.count && row.columns[column - 1] != Cell::BitPositionBLANK) {
                    // WITHSEND is kept at a separate address where its bit is 1, so both the
                    // address and the mask change. The condition above has already skipped gaps
                    // and rows with too few columns: Mono has seven, so for column 8 the test 7 <
                    // 7 fails.
                    const bool withSend = row.columns[column - 1] == Cell::BitPositionWITHSEND;
                    (void)button->setParameterNameWithBitPotision(
                        Cell::makeUserLevelAddress(m_account, row.category, row.index, withSend),
                        withSend ? 1u : row.columns[column - 1], r, true);
                }
            }
            // Whether the button can really be used is settled afterwards by applyEditRight.
            button->setClickable(true);
            button->show();
        }
        ++column;
    }
    return createTable(m_rowCount, page.scrollBar);
}

// Builds the general page, which has one "all" header and no column headers, since each row holds
// a single permission.
unsigned int View_SettingUserLevel::constructContentGeneral(UIWidgets::PAWidget* base)
{
    if (base == nullptr || m_page != USERLEVEL_PAGE_GENERAL) {
        return kFail;
    }
    TavrinWidgetFactory factory;
    (void)factory.create(base, kGeneralBaseRows);
    UIWidgets::PALabel* label = headerLabel(base, 2, QRect(617, 0, 70, 50), ":/Setting/UserLevel/rcs_bg_all");
    if (label != nullptr) {
        auto* button = new (std::nothrow)
            WidgetButtonForMultiBits(base, WidgetButtonForMultiBits::TYPE_USERLEVEL_ARROW, 0);
        if (button != nullptr) {
            button->setGeometry(label->geometry());
            // Every row has its own address, so the row number serves as the slot and no second
            // set of slots is needed.
            for (unsigned int i = 0; i < kGeneralRowCount; ++i) {
                (void)button->setParameterNameWithBitPotision(
                    QString::fromLatin1(kGeneralRows[i].addressFormat).arg(m_account), kGeneralRows[i].columns[0], i,
                    true);
            }
            button->setClickable(true);
            button->show();
        }
    }
    // The count is the constant and not m_rowCount, which is 0 on this page.
    return createTable(kGeneralRowCount, true);
}

// Creates the table inside the base that the caller has just made and adds the shades around it.
// The caller must have run the factory first, because base and scroll bar are looked up by name.
unsigned int View_SettingUserLevel::createTable(unsigned int rows, bool withScrollBar)
{
    m_tableBase = findChild<UIWidgets::PAWidget*>(QStringLiteral("OnOffContentsBase"));
    m_scrollBar = findChild<Widget_ScrollBar*>(QStringLiteral("ScrollBarVertical"));
    if (!withScrollBar && m_scrollBar != nullptr) {
        m_scrollBar->hide();
        // Clearing the pointer keeps the hidden bar from being connected below; the widget itself
        // still goes when the contents are deleted.
        m_scrollBar = nullptr;
    }
    if (m_tableBase != nullptr) {
        // Child of the table base, so deleting m_contents frees it as well.
        m_table = new (std::nothrow) UserLevelTable(m_tableBase, rows, *this);
        if (m_table != nullptr) {
            m_table->setGeometry(m_tableBase->rect());
            m_table->setGridSize(Widget_UserLevelCell::CellSize);
            m_table->setFocusPolicy(Qt::ClickFocus);
            m_table->setFocus();
            // Lets eventFilter see a press on the table; reConstructContent takes the filter off
            // again.
            m_table->installEventFilter(this);
            if (m_scrollBar != nullptr) {
                (void)m_scrollBar->setBuddy(m_table);
                m_scrollBar->installEventFilter(this);
            }
            connect(m_table, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingUserLevel::paintContentsArea);
            m_table->show();
        }
    }
    // The band behind the headers goes to the bottom of the stack and the top shade above the
    // rows. Both are children of the view and need removing by name, while the bottom shade
    // belongs to the table, at y 236 with height 9, flush with its lower edge at 245.
    const bool general = m_page == USERLEVEL_PAGE_GENERAL;
    (void)createPABaseWidget(this, QStringLiteral("BaseTextBG"),
                             general ? ":/Setting/UserLevel/userlevel_bg_general_textbase"
                                     : ":/Setting/RecallSafe/rcs_bg_textbase",
                             QRect(0, 118, 800, 50), true);
    (void)createPABaseWidget(this, QStringLiteral("BaseShadeTop"),
                             general ? ":/Setting/UserLevel/userlevel_list_general_shade_top"
                                     : ":/Setting/RecallSafe/rcs_list_shade_top",
                             general ? QRect(52, 168, 696, 12) : QRect(15, 168, 770, 12), false);
    (void)createPABaseWidget(m_table, QStringLiteral("BaseShadeBtn"),
                             general ? ":/Setting/UserLevel/userlevel_list_general_shade_btm"
                                     : ":/Setting/RecallSafe/rcs_list_shade_bottom",
                             QRect(0, 236, general ? 576 : 713, 9), false);
    return 0;
}

unsigned int View_SettingUserLevel::createPABaseWidget(UIWidgets::PAWidget* parent, const QString& name,
                                                       const char* image, const QRect& rect, bool lower)
{
    auto* base = new (std::nothrow) UIWidgets::PABase(parent);
    if (base == nullptr) {
        return kFail;
    }
    base->setObjectName(name);
    base->setGeometry(rect);
    (void)base->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image, image);
    base->setClickable(false);
    base->setDebuggable(false);
    base->setOpaquePaint(false);
    // The image may lie over rows and buttons, so mouse events have to pass through to what is
    // beneath it.
    base->setAttribute(Qt::WA_TransparentForMouseEvents);
    base->show();
    // Among sibling widgets the stacking order decides what is seen: lower puts the image behind
    // them all, raise in front.
    if (lower) {
        base->lower();
    } else {
        base->raise();
    }
    return 0;
}

// Makes the cell for one row from the table that fits the page: kGeneralRows for GENERAL, m_rows
// for the channel pages. An index past the end gives null, as does a failed allocation, so callers
// have to expect it.
UIWidgets::PATableCell* View_SettingUserLevel::createCell(UIWidgets::PATable*, unsigned index, UIWidgets::PAWidget* parent)
{
    Widget_UserLevelCell* cell = nullptr;
    if (m_page == USERLEVEL_PAGE_GENERAL && index < kGeneralRowCount) {
        cell = new (std::nothrow) Widget_UserLevelCell(parent, m_account, index, kGeneralRows[index]);
    } else if (m_page < USERLEVEL_PAGE_GENERAL && index < m_rowCount) {
        cell = new (std::nothrow) Widget_UserLevelCell(parent, m_account, index, m_rows[index]);
    }
    if (cell != nullptr) {
        cell->setObjectName(QStringLiteral("UserLevelCell"));
        cell->setClickable(false);
    }
    return cell;
}

// Settles whose permissions are shown, reads that account's name and builds the page. The account
// must come first, because it is written into the addresses of the buttons and cells.
jerr_t View_SettingUserLevel::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    setGeometry(rect);
    // Starts from the current user; the "_UserAccountIndex" option overrides this below.
    m_account = modelData(kSlotUser) != nullptr ? modelValueUInt(kSlotUser) : 0u;
    const QVariant asked = options.value(QStringLiteral("_UserAccountIndex"));
    bool ok = false;
    const unsigned int index = asked.toUInt(&ok);
    // An option that is missing, not a number or not below kAccountCount is ignored, and the
    // current user's account stays.
    if (asked.isValid() && ok && index < accounts::kAccountCount) {
        m_account = index;
    }
    ModelFramework::TempModelData name;
    // The name counts only if the read did not fail and the data is valid; otherwise it is
    // cleared, so that the name from an earlier opening does not remain.
    if ((modelData(name, QStringLiteral("/Security/UserAccount:0/ZQ:0/Account:%1/UserName:0").arg(m_account)) & kFail) ==
            0 &&
        name.isValid()) {
        const JVariant value = name.value(false, nullptr, nullptr);
        m_name = QString::fromUtf8(value.toString(nullptr));
    } else {
        m_name.clear();
    }
    // Built again even when the page is unchanged, since the old buttons may hold the addresses of
    // another account.
    const unsigned int built = reConstructContent(static_cast<UserLevelTabPageType>(getCurrentCategory()), false);
    (void)setConditionMenu();
    // A failed build is added to the base class result as corrupted data and does not replace it.
    return result | ((built & kFail) != 0 ? UIWidgets::ERR_CORRUPTED_DATA : UIWidgets::RES_NONE);
}

// Has the cells read their values again without rebuilding the page, then brings the menu up to
// date.
jerr_t View_SettingUserLevel::eventRefresh()
{
    const jerr_t result = View_AbstractSetting::eventRefresh();
    if (m_table != nullptr) {
        (void)m_table->refreshContents();
    }
    (void)setConditionMenu();
    return result;
}

unsigned View_SettingUserLevel::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // The page is taken through getCurrentCategory, not from the data passed in, so a bad value
    // falls back to CH. A change from page 0 to the unused one therefore rebuilds nothing.
    if (index == kSlotPage && m_page != USERLEVEL_PAGE_NONE) {
        (void)reConstructContent(static_cast<UserLevelTabPageType>(getCurrentCategory()), true);
    } else if (index == kSlotUser) {
        // Another user changes what may be edited, but the account shown stays the one chosen in
        // eventOpen.
        applyEditRight();
        (void)setConditionMenu();
    }
    return View_AbstractSetting::modelValueChanged(index, data);
}

// A press on any watched object brings the focus back to the table. The event is then passed on,
// so the press still has its normal effect.
bool View_SettingUserLevel::eventFilter(QObject* watched, QEvent* event)
{
    if (event != nullptr && event->type() == QEvent::MouseButtonPress && m_table != nullptr) {
        m_table->setFocus();
    }
    return View_AbstractSetting::eventFilter(watched, event);
}

unsigned int View_SettingUserLevel::setDefaultFocus()
{
    // Takes the focus only when there is a table and this view is the current one, so that a view
    // behind another does not steal it.
    if (m_table == nullptr || !isCurrentFocusedView()) {
        return kFail;
    }
    m_table->setFocus();
    return 0;
}

bool View_SettingUserLevel::isEnableClipboard() const
{
    return TavrinCopyBuffer::canPasteUserLevel(m_account, nullptr);
}

unsigned int View_SettingUserLevel::setMenuItemEnable(MenuIndexEnum item, bool enable)
{
    TavrinContextMenuItem* entry = getContextMenu()->getItem(item);
    if (entry == nullptr) {
        return kFail;
    }
    entry->setEnable(enable);
    return 0;
}

// Copy is always offered; paste and the three templates follow their own conditions. Call it after
// anything that changes the account, the user or the copy buffer, as the menu does not follow by
// itself.
unsigned int View_SettingUserLevel::setConditionMenu()
{
    (void)setMenuItemEnable(MENU_COPY, true);
    (void)setMenuItemEnable(MENU_PASTE, enablePaste());
    (void)setMenuItemEnable(MENU_TEMP1, enableTemplates());
    (void)setMenuItemEnable(MENU_TEMP2, enableTemplates());
    (void)setMenuItemEnable(MENU_TEMP3, enableTemplates());
    (void)refreshContextMenu();
    return 0;
}

// Needs no edit right, because it only reads the account. The menu is updated afterwards since a
// filled buffer can make paste possible.
void View_SettingUserLevel::menuCopy()
{
    const unsigned int rc = TavrinCopyBuffer::copyUserLevel(m_account);
    (void)WMSG::requestWarningMessage((rc & kFail) == 0 ? "WMID_MENU_GENERIC_COPY" : "WMID_OPERATION_FAILED");
    (void)setConditionMenu();
}

void View_SettingUserLevel::menuPaste()
{
    // The right is checked again here and not left to the state of the menu entry. A missing right
    // is reported, whereas having nothing to paste ends quietly.
    if (!canEdit()) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    if (!enablePaste()) {
        return;
    }
    const unsigned int rc = TavrinCopyBuffer::pasteUserLevel(m_account);
    (void)WMSG::requestWarningMessage((rc & kFail) == 0 ? "WMID_MENU_GENERIC_PASTE" : "WMID_OPERATION_FAILED");
    (void)setConditionMenu();
}

// Applies a stored template to the account shown. kFail means the right was missing; the outcome
// of the recall itself is told only by the message. The name passed in is not used.
unsigned int View_SettingUserLevel::recallTemplate(unsigned int templateIndex, const char*)
{
    if (!canEdit()) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return kFail;
    }
    const unsigned int rc = TavrinCopyBuffer::recallUserLevelTemplate(templateIndex, m_account);
    (void)WMSG::requestWarningMessage((rc & kFail) == 0 ? "WMID_MENU_PERMISSION_APPLIED" : "WMID_OPERATION_FAILED");
    (void)setConditionMenu();
    return 0;
}

// The three entries differ only in the template index: 0 for high, 1 for mid and 2 for low.
void View_SettingUserLevel::menuTemp1()
{
    (void)recallTemplate(0, "High Level");
}

void View_SettingUserLevel::menuTemp2()
{
    (void)recallTemplate(1, "Mid Level");
}

void View_SettingUserLevel::menuTemp3()
{
    (void)recallTemplate(2, "Low Level");
}

// Finds the page that lists a channel and how far down its row lies, in pixels. The row sums must
// match the order of the row tables above. An unknown category gives the CH page with offset -1,
// meaning no row.
unsigned int View_SettingUserLevel::convertChInfoToTabCategory(const TavrinChInfo& channel, int& offset) const
{
    const unsigned int aux = TavrinChInfo::getAUXChNum();
    const unsigned int auxExt = TavrinChInfo::getAUXExtChNum();
    const unsigned int stereo = TavrinChInfo::getStereoChNum();
    const unsigned int sub = TavrinChInfo::getSUBChNum();
    const int id = channel.getId();
    int row = -1;
    unsigned int page = USERLEVEL_PAGE_CH;
    switch (channel.getCategory()) {
    case 3: row = id; break;
    // These channels follow the normal inputs on the same page: with 32 inputs, id 3 is row 35.
    case 4: row = id + int(TavrinChInfo::getInputChNum()); break;
    case 5: page = USERLEVEL_PAGE_STIN; row = 0; break;
    case 6: page = USERLEVEL_PAGE_FXRTN; row = 0; break;
    case 8: page = USERLEVEL_PAGE_UNUSED; row = 0; break;
    case 7: page = USERLEVEL_PAGE_DCA; row = id; break;
    case 9: page = USERLEVEL_PAGE_OUTPUT; row = id; break;
    // Two channels share a row, so the id is halved and the Mix rows before it are added. With 8
    // of those, id 4 is row 10, the StMix row for channel 4.
    case 10: page = USERLEVEL_PAGE_OUTPUT; row = id / 2 + int(aux); break;
    // Each further kind starts after all rows before it. With counts of 8, 12, 2 and 1 for aux,
    // auxExt, stereo and sub, Stereo starts at 8 + 6 = 14, Mono at 15 and Matrix at 16, as in
    // kOutputRows.
    case 13: page = USERLEVEL_PAGE_OUTPUT; row = id / 2 + int(aux + auxExt / 2); break;
    case 12: page = USERLEVEL_PAGE_OUTPUT; row = id + int(aux + auxExt / 2 + stereo / 2); break;
    case 14: page = USERLEVEL_PAGE_OUTPUT; row = id + int(aux + auxExt / 2 + stereo / 2 + sub); break;
    default: break;
    }
    // The offset is the top edge of the row: row 2 lies two cell heights down. The -1 is kept
    // apart because 0 is a real position.
    offset = row < 0 ? -1 : row * int(Widget_UserLevelCell::CellSize);
    return page;
}

void View_SettingUserLevel::paintContentsArea(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    // Fills the area of the whole view, expressed in the widget's own coordinates. On a channel
    // page the table starts at (40, 168) in the view, so the rectangle begins at (-40, -168) and
    // covers the table completely.
    painter.fillRect(QRect(widget.mapFrom(this, QPoint(0, 0)), size()), QColor("#242424"));
}

void View_SettingUserLevel::paintUserIcon(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    // The account is the index into the icon array, so one out of range draws nothing.
    if (m_account >= accounts::kAccountCount) {
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(kAccountIcons[m_account]));
}

void View_SettingUserLevel::paintUserName(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    auto* label = qobject_cast<UIWidgets::PALabel*>(&widget);
    if (label == nullptr) {
        return;
    }
    QPainter painter(&widget);
    const QRect area = painter.viewport();
    // A name wider than the label is cut and ends in "..", so it does not run out of the 90 pixels
    // it has.
    const QString shown = UIWidgets::DrawHelper::elidedText(m_name, label->titleFontId(), area.width(), QStringLiteral(".."));
    (void)UIWidgets::DrawHelper::drawText(painter, area, shown, label->titleFontId(), label->titleColor(),
                                          label->titleAlign(), -1, nullptr);
}

}  // namespace TAVRIN
