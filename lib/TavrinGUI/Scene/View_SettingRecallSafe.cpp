/*
 * Builds a tabbed settings page on which parts of a channel are marked safe from scene recall. The
 * current page number lives in one model value: the tabs are bound to it, eventOpen() writes it,
 * and modelValueChanged() answers a change by having reConstructContent() delete the old content
 * and build the new. A fixed table of rows and columns per page drives both the header buttons,
 * which act on a column across the rows, and the cells that createCell() makes. The page number
 * and row pointer must be set before content is built.
 */
#include "TavrinGUI/Scene/View_SettingRecallSafe.h"

#include <QEvent>
#include <QPainter>

#include <new>
#include <vector>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Scene/ServicePageLooks.h"
#include "TavrinGUI/Scene/WidgetButtonForMultiBits.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "TavrinGUI/Scene/ScenePrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef Widget_RecallSafeCell Cell;
// The row table is built once with this many input rows. reConstructContent() then uses the lower
// of this and the real channel count, so m_rowCount cannot run past the table.
const unsigned int kMaxInputRows = 40;
// Shared by the tabs in kView and by parameter 1 of the view. Both must name the same value, or
// pressing a tab would leave the content as it was.
const char* const kPageAddress = "/ConsoleStatus/GUI:0/View_SettingRecallSafe:0/Tab:0/Page:0";

// Columns of the pages and the output rows.
const int ALL = Cell::BitPositionExclusive, NAME = Cell::BitPositionNAME, HA = Cell::BitPositionHA,
          INPUT = Cell::BitPositionINPUT, FXGEQ = Cell::BitPositionFXGEQ, PROC = Cell::BitPositionPROCESSING,
          SEND = Cell::BitPositionSEND, GAIN = Cell::BitPositionGAIN, FADER = Cell::BitPositionFADER,
          ON = Cell::BitPositionON, WITHSEND = Cell::BitPositionWITHSEND, BLANK = Cell::BitPositionBLANK;
const int kColsInput[] = {ALL, HA, INPUT, PROC, SEND, FADER, ON, NAME};
const int kColsFxRtn[] = {WITHSEND, ALL, FXGEQ, PROC, SEND, FADER, ON, NAME};
const int kColsGroup[] = {ALL, FXGEQ, PROC, SEND, FADER, ON, NAME};
const int kColsDCA[] = {ALL, FADER, ON, NAME};
// The rows of the output page share nine headings, so BLANK keeps the later columns in line. FXGEQ
// stands at place 3 here, under the geq heading, but at place 2 in kColsStMix, under fx.
const int kColsMix[] = {WITHSEND, ALL, BLANK, FXGEQ, PROC, FADER, ON, GAIN, NAME};
const int kColsStMix[] = {WITHSEND, ALL, FXGEQ, BLANK, PROC, FADER, ON, GAIN, NAME};
const int kColsStereo[] = {BLANK, ALL, BLANK, FXGEQ, PROC, FADER, ON, GAIN, NAME};
const int kColsMono[] = {WITHSEND, ALL, BLANK, BLANK, PROC, FADER, ON, GAIN, NAME};
// Expands to two initialisers, the pointer and the element count, which fill the last two fields
// of a row or page. It needs a real array: on a pointer, sizeof would give a wrong count.
#define COLS(table) table, sizeof(table) / sizeof(table[0])

// header and headerCount serve pages whose rows share one column list. The output page leaves them
// null and 0 and takes kOutputHeaders instead; the GROUP page gets no headings at all.
struct PageRows {
    std::vector<Cell::CategoryChInfo> rows;
    bool scroll;
    const int* header;
    unsigned int headerCount;
};

// The index is the page number from 0 to 5, so the order must follow RecallSafeTabPageType. The
// table is made on the first call and not changed afterwards, which lets m_rows point into it
// without owning anything.
const std::vector<PageRows>& pages()
{
    static const std::vector<PageRows> table = [] {
        std::vector<PageRows> p(6);
        for (unsigned int i = 0; i < kMaxInputRows; ++i) {
            p[0].rows.push_back({Cell::CH_INPUT, i, COLS(kColsInput)});
        }
        p[0] = {p[0].rows, true, COLS(kColsInput)};
        p[1] = {{{Cell::CH_STIN, 0, COLS(kColsInput)}, {Cell::CH_STIN, 2, COLS(kColsInput)}}, false, COLS(kColsInput)};
        p[2] = {{{Cell::CH_FXRTN, 0, COLS(kColsFxRtn)}, {Cell::CH_FXRTN, 2, COLS(kColsFxRtn)}}, false, COLS(kColsFxRtn)};
        for (unsigned int i = 0; i < 16; i += 2) {
            p[3].rows.push_back({Cell::CH_GROUP, i, COLS(kColsGroup)});
        }
        p[3].scroll = true;
        for (unsigned int i = 0; i < 8; ++i) {
            p[4].rows.push_back({Cell::CH_DCA, i, COLS(kColsDCA)});
        }
        p[4].scroll = true;
        p[4].header = kColsDCA;
        p[4].headerCount = 4;
        p[5].scroll = true;
        // convertChInfoToTabCategory() computes with this row order: CH_MIX at rows 0 to 7,
        // CH_STMIX at 8 to 13, CH_STEREO at 14, CH_MONO at 15 and CH_MATRIX at 16 to 19. Moving a
        // block means changing those sums too.
        for (unsigned int i = 0; i < 8; ++i) {
            p[5].rows.push_back({Cell::CH_MIX, i, COLS(kColsMix)});
        }
        for (unsigned int i = 0; i < 12; i += 2) {
            p[5].rows.push_back({Cell::CH_STMIX, i, COLS(kColsStMix)});
        }
        p[5].rows.push_back({Cell::CH_STEREO, 0, COLS(kColsStereo)});
        p[5].rows.push_back({Cell::CH_MONO, 0, COLS(kColsMono)});
        for (unsigned int i = 0; i < 4; ++i) {
            p[5].rows.push_back({Cell::CH_MATRIX, i, COLS(kColsMono)});
        }
        return p;
    }();
    return table;
}
#undef COLS

const char* headerImage(int column)
{
    switch (column) {
    case 0x0: return ":/Setting/RecallSafe/rcs_bg_all";
    case 0x2: return ":/Setting/RecallSafe/rcs_bg_ha";
    case 0x4: return ":/Setting/RecallSafe/rcs_bg_inputselect";
    case 0x10: return ":/Setting/RecallSafe/rcs_bg_processing";
    case 0x20: return ":/Setting/RecallSafe/rcs_bg_sendto";
    case 0x100: return ":/Setting/RecallSafe/rcs_bg_fader_on";
    case 0x200: return ":/Setting/RecallSafe/rcs_bg_on";
    case 0x1: return ":/Setting/RecallSafe/rcs_bg_name";
    case 0x4000: return ":/Setting/RecallSafe/rcs_bg_withsend";
    case 0x80: return ":/Setting/RecallSafe/rcs_bg_gain_phi";
    default: return ":/Setting/RecallSafe/rcs_bg_fx";
    }
}
// Indexed by column place, not by column value, because one place can hold different values from
// row to row. The nine entries must match the column count in constructContentOnOff().
const char* const kOutputHeaders[] = {":/Setting/RecallSafe/rcs_bg_withsend",   ":/Setting/RecallSafe/rcs_bg_all",
                                      ":/Setting/RecallSafe/rcs_bg_fx",         ":/Setting/RecallSafe/rcs_bg_geq",
                                      ":/Setting/RecallSafe/rcs_bg_processing", ":/Setting/RecallSafe/rcs_bg_fader_on",
                                      ":/Setting/RecallSafe/rcs_bg_on",         ":/Setting/RecallSafe/rcs_bg_gain_phi",
                                      ":/Setting/RecallSafe/rcs_bg_name"};

UIWidgets::PAButtonData tab(const char* title, int value, const char* stem)
{
    // The faces are given bare char pointers, so the strings must outlive this call. The static
    // list keeps them; growing it may move the QByteArray handles but not the characters they
    // point to. A call adds four names and uses the last four: the second call has n = 8 and takes
    // 4 to 7.
    static QList<QByteArray> names;
    const QByteArray s = QByteArray(":/Common/Button/bt_tab_") + stem;
    names << s + "_off" << s + "_off_handled" << s + "_on" << s + "_on_handled";
    const int n = names.size();
    UIWidgets::PAButtonData data = looks::button(
        3, true, title, servicepage::face(0, 13, "#dadada", 3, names[n - 4].constData(), names[n - 3].constData()),
        servicepage::face(0, 13, "#181818", 3, names[n - 2].constData(), names[n - 1].constData()));
    // State 0 has the off look and state 1 the on look. The on value is the page number, while -1
    // equals none of the pages 0 to 6.
    data.states[0].value = JVariant(-1);
    data.states[1].value = JVariant(static_cast<unsigned int>(value));
    return data;
}
// No tab has value 3, the GROUP page. The place in the array therefore differs from the page
// number after FX RTN: kTabs[3] carries 4.
const UIWidgets::PAButtonData kTabs[] = {tab("CH1-40", 0, "l"), tab("ST IN", 1, "c"),  tab("FX RTN", 2, "c"),
                                         tab("DCA", 4, "c"),    tab("OUTPUT", 5, "c"), tab("OMNI OUT", 6, "r")};
const UIWidgets::PAImageStateData kTextBase = looks::base(2, ":/Setting/RecallSafe/rcs_bg_textbase");
const UIWidgets::PAImageStateData kPlain = looks::base(0, nullptr);
const UIWidgets::PAImageStateData kBlack = looks::base(1, "#000000");
const F::ScrollBarData kRecallSafeScrollBar = servicepage::scrollBar();
const F::WidgetData kView[] = {
    F::buttonRow("ButtonCategoryCH", 0, {88, 63, 104, 42}, kPageAddress, nullptr, C, &kTabs[0]),
    F::buttonRow("ButtonCategorySTIN", 0, {192, 63, 104, 42}, kPageAddress, nullptr, C, &kTabs[1]),
    F::buttonRow("ButtonCategoryFXRTN", 0, {296, 63, 104, 42}, kPageAddress, nullptr, C, &kTabs[2]),
    F::buttonRow("ButtonCategoryDCA", 0, {400, 63, 104, 42}, kPageAddress, nullptr, C, &kTabs[3]),
    F::buttonRow("ButtonCategoryOutput", 0, {504, 63, 104, 42}, kPageAddress, nullptr, C, &kTabs[4]),
    F::buttonRow("ButtonCategoryOmniOut", 0, {608, 63, 104, 42}, kPageAddress, nullptr, C, &kTabs[5]),
    F::baseRow("BaseBGText", 0, {0, 118, 800, 50}, 0, &kTextBase),
    F::endRow()};
const F::WidgetData kRecallSafeContent[] = {F::baseRow("ContentsBase", 0, {0, 118, 800, 316}, 0, &kPlain), F::endRow()};
// Positions are relative to ContentsBase: y = 50 here is 118 + 50 = 168 in the view, just below
// the headings. The scroll bar begins where the rows end, at 40 + 713 = 753.
const F::WidgetData kOnOff[] = {
    F::baseRow("OnOffContentsBase", 0, {40, 50, 713, 245}, C | F::ROW_OPAQUE, &kBlack),
    F::row(F::WIDGET_SCROLL_BAR, "ScrollBarVertical", 0, {753, 50, 36, 245}, nullptr, nullptr, C, &kRecallSafeScrollBar, nullptr),
    F::endRow()};

}  // namespace

const char* const View_SettingRecallSafe::tag_pRecallSafeCellName = "RecallSafeCell";

unsigned int View_SettingRecallSafe::RecallSafeTable::refreshContents()
{
    for (Widget_RecallSafeCell* cell : findChildren<Widget_RecallSafeCell*>()) {
        (void)cell->refreshCache();
    }
    return 0;
}

// Starting at RECALLSAFE_NONE makes the first reConstructContent() see a different page. Starting
// at RECALLSAFE_CH would make it return at once for that page and leave the view empty.
View_SettingRecallSafe::View_SettingRecallSafe(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent),
      m_contents(nullptr),
      m_topShade(nullptr),
      m_page(RECALLSAFE_NONE),
      m_table(nullptr),
      m_rows(nullptr),
      m_rowCount(0)
{
    installEventFilter(this);
    setObjectName(QStringLiteral("View_SettingRecallSafe"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kView);
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_recallsafe"));
    // The shade lies over the first 12 pixels of the rows, so it must let presses through to them.
    // It is null when memory runs out, hence the later tests of m_topShade.
    UIWidgets::PABase* shade = new (std::nothrow) UIWidgets::PABase(this);
    if (shade != nullptr) {
        (void)shade->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image, ":/Setting/RecallSafe/rcs_list_shade_top");
        shade->setGeometry(15, 168, 770, 12);
        shade->setClickable(false);
        shade->setDebuggable(false);
        shade->setOpaquePaint(false);
        shade->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_topShade = shade;
    }
    // The second argument is the index that modelData() and modelValueChanged() work with: 0 is
    // the selected channel, 1 the page.
    setParameterName(QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0"), 0, false);
    setParameterName(QString::fromLatin1(kPageAddress), 1, false);
    if (UIWidgets::PAButton* first = findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonCategoryCH"))) {
        first->setTitle(QStringLiteral("CH1-%1").arg(TavrinChInfo::getInputAllChNum()));
    }
}

View_SettingRecallSafe::~View_SettingRecallSafe()
{
    removeEventFilter(this);
}

RecallSafeTabPageType View_SettingRecallSafe::decodeCategoryEnum(int value)
{
    return value >= 0 && value <= 6 ? static_cast<RecallSafeTabPageType>(value) : RECALLSAFE_CH;
}

unsigned int View_SettingRecallSafe::encodeCategoryEnum(RecallSafeTabPageType page)
{
    return page <= RECALLSAFE_OMNIOUT ? static_cast<unsigned int>(page) : 0u;
}

// GROUP has no tab, so a stored 3 is shown as RECALLSAFE_CH, and so is a value above 6 or a
// missing model value.
RecallSafeTabPageType View_SettingRecallSafe::getCurrentCategory() const
{
    if (modelData(1) == nullptr) {
        return RECALLSAFE_CH;
    }
    const unsigned int page = modelValueUInt(1);
    return page == RECALLSAFE_GROUP || page > RECALLSAFE_OMNIOUT ? RECALLSAFE_CH : static_cast<RecallSafeTabPageType>(page);
}

// Finds the page of a channel and, through offset, the top of its row as row number times
// CellSize. The counts come from TavrinChInfo while pages() uses fixed numbers, so both must
// agree. With 8 AUX, 12 extended AUX and 2 stereo channels, matrix id 3 is row 3 + 8 + 6 + 1 + 1 =
// 19, the last output row.
RecallSafeTabPageType View_SettingRecallSafe::convertChInfoToTabCategory(const TavrinChInfo& channel, int& offset)
{
    const int i = channel.getId();
    const int aux = static_cast<int>(TavrinChInfo::getAUXChNum());
    const int extra = static_cast<int>(TavrinChInfo::getAUXExtChNum());
    const int stereo = static_cast<int>(TavrinChInfo::getStereoChNum());
    const int sub = 1;
    const int rowSize = Widget_RecallSafeCell::CellSize;
    switch (channel.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
        offset = i * rowSize;
        return RECALLSAFE_CH;
    case TavrinChInfo::CHCAT_INPUT_EXT:
        offset = (i + static_cast<int>(TavrinChInfo::getInputChNum())) * rowSize;
        return RECALLSAFE_CH;
    case TavrinChInfo::CHCAT_ST_IN:
        offset = 0;
        return RECALLSAFE_STIN;
    case TavrinChInfo::CHCAT_FX_RTN:
        offset = 0;
        return RECALLSAFE_FXRTN;
    case TavrinChInfo::CHCAT_DCA:
        offset = i * rowSize;
        return RECALLSAFE_DCA;
    case TavrinChInfo::CHCAT_GROUP:
        offset = 0;
        return RECALLSAFE_GROUP;
    case TavrinChInfo::CHCAT_AUX:
        offset = i * rowSize;
        return RECALLSAFE_OUTPUT;
    case TavrinChInfo::CHCAT_AUX_EXT:
        // Two ids share a row: with 8 AUX channels, ids 4 and 5 both give 2 + 8 = row 10.
        offset = (i / 2 + aux) * rowSize;
        return RECALLSAFE_OUTPUT;
    case TavrinChInfo::CHCAT_SUB:
        offset = (i + aux + extra / 2 + stereo / 2) * rowSize;
        return RECALLSAFE_OUTPUT;
    case TavrinChInfo::CHCAT_STEREO:
        offset = (i / 2 + aux + extra / 2) * rowSize;
        return RECALLSAFE_OUTPUT;
    case TavrinChInfo::CHCAT_MATRIX:
        offset = (i + aux + extra / 2 + stereo / 2 + sub) * rowSize;
        return RECALLSAFE_OUTPUT;
    default:
        // Negative means there is no row to scroll to; eventOpen() tests for it.
        offset = -1;
        return RECALLSAFE_CH;
    }
}

jerr_t View_SettingRecallSafe::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    setGeometry(rect);
    RecallSafeTabPageType page = getCurrentCategory();
    int offset = -1;
    // A channel wins over a category: when _ChInfo is there, _Category is not read, even if the
    // channel is invalid and the page stays the current one.
    if (options.contains(QStringLiteral("_ChInfo"))) {
        const TavrinChInfo channel = options.value(QStringLiteral("_ChInfo")).value<TavrinChInfo>();
        if (channel.isValid()) {
            page = convertChInfoToTabCategory(channel, offset);
        }
    } else {
        bool ok = false;
        const int category = options.value(QStringLiteral("_Category")).toInt(&ok);
        if (ok) {
            page = decodeCategoryEnum(category);
        }
    }
    // Written first so that the tabs follow the page. If the write has already led to
    // modelValueChanged() and a rebuild, the call below finds the same page and returns 0.
    if (ModelFramework::IModelData* data = modelData(1)) {
        (void)data->setValue(JVariant(static_cast<unsigned int>(page)), 0);
    }
    if ((reConstructContent(page) & kFail) != 0) {
        result |= kOpenFailed;
    }
    // Scrolls only when the top of the row lies outside the visible part. With a table 245 high at
    // offset 0, tops from 0 to 244 leave it alone, and a top at 245 scrolls to that row.
    if (offset >= 0 && m_table != nullptr &&
        (offset < m_table->offsetValue() || offset >= m_table->offsetValue() + m_table->height())) {
        m_table->setOffsetValue(offset);
    }
    return result;
}

unsigned int View_SettingRecallSafe::reConstructContent(RecallSafeTabPageType page)
{
    if (page == m_page) {
        return 0;
    }
    if (m_contents != nullptr) {
        if (m_table != nullptr) {
            m_table->removeEventFilter(this);
        }
        // The old base must be gone at once, which deleteLater() would not give: the new one has
        // the same object name, and findChild() below could return the old one. The table is a
        // descendant and goes with it, hence the null.
        delete m_contents;
        m_contents = nullptr;
        m_table = nullptr;
    }
    // Set before anything is built, since constructContentOnOff() and createCell() read these
    // members.
    m_page = page;
    m_rows = nullptr;
    m_rowCount = 0;
    // pages() has entries 0 to 5 only. RECALLSAFE_OMNIOUT is 6 and has no rows, so m_rows stays
    // null for it.
    if (page < RECALLSAFE_OMNIOUT) {
        const PageRows& rows = pages()[page];
        m_rows = rows.rows.data();
        m_rowCount = static_cast<unsigned int>(rows.rows.size());
        if (page == RECALLSAFE_CH) {
            const unsigned int inputs = TavrinChInfo::getInputAllChNum();
            m_rowCount = inputs < kMaxInputRows ? inputs : kMaxInputRows;
        }
    }
    TavrinWidgetFactory factory;
    (void)factory.create(this, kRecallSafeContent);
    m_contents = findChild<UIWidgets::PAWidget*>(QStringLiteral("ContentsBase"));
    if (m_contents == nullptr) {
        return kFail;
    }
    UIWidgets::PAWidget* text = findChild<UIWidgets::PAWidget*>(QStringLiteral("BaseBGText"));
    unsigned int result = 0;
    if (page == RECALLSAFE_OMNIOUT) {
        result = constructContentOmniOut(m_contents);
        if (text != nullptr) {
            text->hide();
        }
        if (m_topShade != nullptr) {
            m_topShade->hide();
        }
    } else {
        result = constructContentOnOff(m_contents);
        if (text != nullptr) {
            text->show();
        }
        if (m_topShade != nullptr) {
            m_topShade->show();
            // The new content was created after the shade and so lies on top of it; the shade has
            // to be lifted again after each rebuild.
            m_topShade->raise();
        }
    }
    m_contents->show();
    return result;
}

// Builds the headings, then the scrolling rows. Failing to make the first button ends the build
// with kFail; a column button that cannot be made only marks the result, and the other columns
// still follow.
unsigned int View_SettingRecallSafe::constructContentOnOff(UIWidgets::PAWidget* base)
{
    TavrinWidgetFactory factory;
    (void)factory.create(base, kOnOff);
    const PageRows& rows = pages()[m_page];
    unsigned int result = 0;
    if (m_page != RECALLSAFE_GROUP) {
        // The header: the on/off column, then one image per column; its
        // buttons set a column in every row.
        std::vector<WidgetButtonForMultiBits*> headers;
        WidgetButtonForMultiBits* all = new (std::nothrow)
            WidgetButtonForMultiBits(base, WidgetButtonForMultiBits::TYPE_USERLEVEL_ARROW, 0);
        if (all == nullptr) {
            return kFail;
        }
        all->setGeometry(140, 0, 68, 50);
        for (unsigned int r = 0; r < m_rowCount; ++r) {
            (void)all->setParameterNameWithBitPotision(
                Cell::makeRecallSafePreAddress(m_rows[r].category, m_rows[r].index) + QStringLiteral("SafeOn:0"), 1, r,
                false);
        }
        all->show();
        const unsigned int columns = m_page == RECALLSAFE_OUTPUT ? 9u : rows.headerCount;
        for (unsigned int c = 0; c < columns; ++c) {
            UIWidgets::PABase* image = new (std::nothrow) UIWidgets::PABase(base);
            if (image != nullptr) {
                (void)image->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image,
                                      m_page == RECALLSAFE_OUTPUT ? kOutputHeaders[c] : headerImage(rows.header[c]));
                // Column c starts at 209 + 60 * c: the ninth, c = 8, runs from 689 to 749 and ends
                // short of the scroll bar at 753.
                image->setGeometry(209 + 60 * static_cast<int>(c), 0, 60, 50);
                image->setClickable(false);
                // The heading's caption alone: the band behind it shows through.
                image->setOpaquePaint(false);
                image->show();
            }
            WidgetButtonForMultiBits* header = new (std::nothrow)
                WidgetButtonForMultiBits(base, WidgetButtonForMultiBits::TYPE_SAFE_ARROW, 0);
            if (header == nullptr) {
                result = kFail;
                continue;
            }
            header->setGeometry(209 + 60 * static_cast<int>(c), 0, 60, 50);
            for (unsigned int r = 0; r < m_rowCount; ++r) {
                const Cell::CategoryChInfo& row = m_rows[r];
                // A row may lack this column. On the output page the fx button, c = 2, skips the
                // CH_MIX rows, which are BLANK there, and takes the CH_STMIX rows.
                if (c >= row.columnCount || row.columns[c] == Cell::BitPositionBLANK) {
                    continue;
                }
                // WITHSEND has an address of its own, where the value to bind is 1 and not the
                // column's own value.
                const bool withSend = row.columns[c] == Cell::BitPositionWITHSEND;
                (void)header->setParameterNameWithBitPotision(
                    Cell::makeRecallSafeAddress(row.category, row.index, withSend),
                    withSend ? 1u : static_cast<unsigned int>(row.columns[c]), r, false);
            }
            header->setClickable(true);
            header->show();
        }
    }
    UIWidgets::PAWidget* area = findChild<UIWidgets::PAWidget*>(QStringLiteral("OnOffContentsBase"));
    Widget_ScrollBar* bar = findChild<Widget_ScrollBar*>(QStringLiteral("ScrollBarVertical"));
    if (bar != nullptr && !rows.scroll) {
        bar->hide();
    }
    if (area != nullptr) {
        // If the area or the table cannot be had, m_table stays null, and the other methods test
        // for that. m_rows must already be set, since createCell() returns null without it.
        m_table = new (std::nothrow) RecallSafeTable(area, Qt::Vertical, m_rowCount, *this);
        if (m_table != nullptr) {
            m_table->setGeometry(area->rect());
            m_table->setGridSize(Widget_RecallSafeCell::CellSize);
            m_table->setFocusPolicy(Qt::ClickFocus);
            // Lets eventFilter() see presses on the table too; reConstructContent() takes the
            // filter off before the table is deleted.
            m_table->installEventFilter(this);
            connect(m_table, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingRecallSafe::paintContentsArea);
            (void)m_table->reload(m_rowCount);
            m_table->show();
            if (bar != nullptr && rows.scroll) {
                (void)bar->setBuddy(m_table);
            }
        }
    }
    return result;
}

// One button stands for 16 ports, k = 0 to 15, each with an address of its own. No table is made,
// so m_table stays null and setDefaultFocus() returns kFail on this page.
unsigned int View_SettingRecallSafe::constructContentOmniOut(UIWidgets::PAWidget* base)
{
    WidgetButtonForMultiBits* button =
        new (std::nothrow) WidgetButtonForMultiBits(base, WidgetButtonForMultiBits::TYPE_BUTTON, 0);
    if (button == nullptr) {
        return kFail;
    }
    button->setObjectName(QStringLiteral("ButtonOmniOut"));
    button->setTitle(QStringLiteral("OMNI OUT Patch"));
    button->setGeometry(286, 109, 227, 42);
    for (unsigned int k = 0; k < 16; ++k) {
        (void)button->setParameterNameWithBitPotision(
            QStringLiteral("/Setup/RecallSafe:0/ZQ:0/OutputPort:%1/Patch:0/SafeOn:0").arg(k), 1, k, false);
    }
    button->setClickable(true);
    button->show();
    return 0;
}

UIWidgets::PATableCell* View_SettingRecallSafe::createCell(UIWidgets::PATable*, unsigned index, UIWidgets::PAWidget* parent)
{
    if (m_page >= RECALLSAFE_NONE || m_rows == nullptr || index >= m_rowCount) {
        return nullptr;
    }
    Widget_RecallSafeCell* cell = new (std::nothrow) Widget_RecallSafeCell(parent, index, m_rows[index]);
    if (cell != nullptr) {
        cell->resize(Widget_RecallSafeCell::CellWidth, Widget_RecallSafeCell::CellSize);
        cell->setObjectName(QString::fromLatin1(tag_pRecallSafeCellName));
        cell->setClickable(false);
    }
    return cell;
}

unsigned View_SettingRecallSafe::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // Only a change of page rebuilds; a new selected channel, index 0, goes straight to the base
    // class.
    if (index == 1) {
        (void)reConstructContent(getCurrentCategory());
    }
    return View_AbstractSetting::modelValueChanged(index, data);
}

jerr_t View_SettingRecallSafe::eventRefresh()
{
    const jerr_t result = View_AbstractSetting::eventRefresh();
    if (m_table != nullptr) {
        (void)m_table->refreshContents();
    }
    return result;
}

unsigned int View_SettingRecallSafe::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("RECALL SAFE");
    return 0;
}

unsigned int View_SettingRecallSafe::getBookmarkOptions(QMap<QString, QVariant>& options) const
{
    // eventOpen() reads the same key back through decodeCategoryEnum(), so the key and the numbers
    // must stay in step. The scroll offset is not stored.
    options.insert(QStringLiteral("_Category"), encodeCategoryEnum(m_page));
    return 0;
}

unsigned int View_SettingRecallSafe::setDefaultFocus()
{
    if (isCurrentFocusedView() && m_table != nullptr) {
        m_table->setFocus();
        return 0;
    }
    return kFail;
}

bool View_SettingRecallSafe::eventFilter(QObject* object, QEvent* event)
{
    if (event != nullptr && event->type() == QEvent::MouseButtonPress && m_table != nullptr) {
        // A press on the view or the table moves the focus to the table. The event is then passed
        // on, and the base class decides whether it is consumed.
        m_table->setFocus();
    }
    return View_AbstractSetting::eventFilter(object, event);
}

void View_SettingRecallSafe::paintContentsArea(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    // Covers the table's full area, including what is left below the last row when the rows do not
    // fill it.
    painter.fillRect(widget.rect(), QColor("#242424"));
}

}  // namespace TAVRIN
