/*
 * Builds a settings page that switches pairs of buses between stereo and two monos, links their
 * pan and selects their send points. A table is expanded into the buttons of a scrolled content
 * widget, and a button's tag tells which pair it acts on. Presses of pair and pan-link buttons
 * make or break links through m_linkControl, while changes reported by the model arrive in
 * modelValueChanged() and set the buttons. eventRefresh() sets them anew from m_linkControl.
 * Methods that work on these buttons return early when the content widget does not exist.
 */
#include "TavrinGUI/Setup/View_SettingBus.h"

#include <QPainter>

#include <new>
#include <vector>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/ServicePageLooks.h"
#include "TavrinGUI/Setup/SetupPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAScrollArea.h"

namespace TAVRIN {

// File-local, named: the folder's sources build as one unit.
namespace busview {

using setup::failed;

typedef TavrinWidgetFactory F;
const uint32_t C = F::ROW_CLICKABLE;
// Room for the twelve rows: the last starts at 10 + 53 * 11 = 593 and is 42 high, ending at 635,
// which leaves the same 10 below as above the first row.
const int kContentHeight = 645;
// The number of rows in kRows for each kind of pair; the tags of a kind are consecutive, so a
// pair's number is also its offset from the first tag.
const unsigned int kAuxPairs = 4, kMatrixPairs = 2, kStMixPairs = 6;

// A lit face gets dark text and an unlit one light text.
looks::State face(unsigned int value, bool on, const char* image, const char* handled)
{
    return looks::state(value, 13, on ? "#181818" : "#dadada", 3, image, handled);
}
UIWidgets::PAButtonData pairButton(unsigned int type, bool useModel, const char* title, const char* stem,
                                   unsigned int off, unsigned int on)
{
    // The faces receive bare character pointers, so the composed image paths are kept in this
    // static list for as long as the program runs. Growing the list moves the QByteArray handles
    // but not the characters they point to, so earlier pointers stay valid.
    static QList<QByteArray> names;
    const QByteArray s = QByteArray(":/Common/Button/") + stem;
    names << s + "_off" << s + "_on" << s + "_on_handled";
    // The three newest entries belong to this call: n - 3 is the off image, n - 2 the on image and
    // n - 1 the handled image, which both faces share.
    const int n = names.size();
    UIWidgets::PAButtonData data =
        looks::button(type, useModel, title, face(off, false, names[n - 3].constData(), names[n - 1].constData()),
                      face(on, true, names[n - 2].constData(), names[n - 1].constData()));
    data.scrollWaitTime = 300;
    return data;
}
UIWidgets::PAButtonData linkButton(bool useModel)
{
    UIWidgets::PAButtonData data = looks::button(
        0, useModel, "LINK", face(0, false, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
        face(1, true, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
    data.scrollWaitTime = 300;
    return data;
}

// Pairing and pan links are the view's to set; the send points follow
// their parameter and only light (type 3), so one of the two is lit.
const UIWidgets::PAButtonData kStereo = pairButton(0, false, "Stereo", "bt_l", 0, 1);
const UIWidgets::PAButtonData kMono = pairButton(0, false, "Mono x2", "bt_r", 0, 1);
// Both send-point buttons watch the same parameter with swapped values: 50 is on here and off for
// "Pre Fader", and 100 is the reverse.
const UIWidgets::PAButtonData kPreEq = pairButton(3, true, "Pre EQ", "bt_l", 100, 50);
const UIWidgets::PAButtonData kPreFader = pairButton(3, true, "Pre Fader", "bt_r", 50, 100);
// Not bound to the model: setPanLinkButtons() and changePanLink() set its state. The level link
// below is bound and takes its address from its row in kView.
const UIWidgets::PAButtonData kPanLink = linkButton(false);
const UIWidgets::PAButtonData kLevelLink = linkButton(true);
const UIWidgets::PALabelData kHeader = looks::label(false, 12, "#b4b4b4", looks::ALIGN_LEFT, nullptr, 1, "#242424");
// 53 equals the distance between two rows in contentTable().
const UIWidgets::PAScrollAreaData kScroll = {Qt::Vertical, 53, UIWidgets::PAScrollArea::AdjustAnimation};
const F::ScrollBarData kScrollBar = servicepage::scrollBar();

UIWidgets::PALabelData header(const char* title)
{
    UIWidgets::PALabelData data = kHeader;
    data.title = title;
    return data;
}
const UIWidgets::PALabelData kSignalType = header("Signal Type");
const UIWidgets::PALabelData kSendPoint = header("Pre Fader Send Point");
const UIWidgets::PALabelData kPanLinkHeader = header("Pan Link");
const UIWidgets::PALabelData kLevelLinkTitle = header("STEREO/SUB Level Link");
const UIWidgets::PAImageStateData kShadeTop = looks::base(2, ":/Setting/Log/log_ttl_shade_top");
const UIWidgets::PAImageStateData kShadeBottom = looks::base(2, ":/Setting/Log/log_shade_btm");

// The names "ScrollArea" and "ScrollBar" are looked up in code and must not change on one side
// alone. The level link button sits in the view itself, outside the scrolled content, so button()
// and initButtons() do not reach it; it works through its address.
const F::WidgetData kView[] = {
    F::labelRow(nullptr, 0, {225, 50, 106, 34}, nullptr, 0, &kSignalType),
    F::labelRow(nullptr, 0, {417, 50, 196, 34}, nullptr, 0, &kSendPoint),
    F::labelRow(nullptr, 0, {638, 50, 84, 34}, nullptr, 0, &kPanLinkHeader),
    F::row(F::WIDGET_SCROLL_AREA, "ScrollArea", 0, {70, 85, 655, 255}, nullptr, nullptr, C | F::ROW_OPAQUE, &kScroll,
           nullptr),
    F::row(F::WIDGET_SCROLL_BAR, "ScrollBar", 0, {725, 85, 33, 255}, nullptr, nullptr, C, &kScrollBar, nullptr),
    F::baseRow(nullptr, 0, {0, 85, 800, 9}, 0, &kShadeTop),
    F::baseRow(nullptr, 0, {0, 332, 800, 8}, 0, &kShadeBottom),
    F::labelRow(nullptr, 0, {340, 360, 280, 42}, nullptr, 0, &kLevelLinkTitle),
    F::buttonRow(nullptr, View_SettingBus::TAG_LEVEL_LINK, {638, 360, 75, 42},
                 "/Mixing/Mono:0/Fader:0/LevelLinkWithSt:0", nullptr, C | F::ROW_FOCUSABLE, &kLevelLink),
    F::endRow()};

// One row of the content: label, the pair's signal type, its send point
// and its pan link (0: none).
struct ContentRow {
    const char* label;
    // 0 leaves out both signal type buttons, whatever monoTag holds.
    unsigned int stereoTag;
    unsigned int monoTag;
    // Null leaves out both send-point buttons, as for the matrix rows.
    const char* sendPoint;
    unsigned int linkTag;
};
// The tags are written as numbers here while the handlers use the TAG_ constants of the class, so
// the two must agree. A pair is addressed by its even bus, counted from 0: "AUX 3/4" uses "Mix:2".
// From "AUX 9/10" on, the count starts again at "StMix:0".
const ContentRow kRows[] = {
    {"AUX 1/2", 2, 6, "/Mixing/Mix:0/SendPoint:0/Pre:0", 14},
    {"AUX 3/4", 3, 7, "/Mixing/Mix:2/SendPoint:0/Pre:0", 15},
    {"AUX 5/6", 4, 8, "/Mixing/Mix:4/SendPoint:0/Pre:0", 16},
    {"AUX 7/8", 5, 9, "/Mixing/Mix:6/SendPoint:0/Pre:0", 17},
    {"AUX 9/10", 0, 0, "/Mixing/StMix:0/SendPoint:0/Pre:0", 18},
    {"AUX 11/12", 0, 0, "/Mixing/StMix:2/SendPoint:0/Pre:0", 19},
    {"AUX 13/14", 0, 0, "/Mixing/StMix:4/SendPoint:0/Pre:0", 20},
    {"AUX 15/16", 0, 0, "/Mixing/StMix:6/SendPoint:0/Pre:0", 21},
    {"AUX 17/18", 0, 0, "/Mixing/StMix:8/SendPoint:0/Pre:0", 22},
    {"AUX 19/20", 0, 0, "/Mixing/StMix:10/SendPoint:0/Pre:0", 23},
    {"MTRX 1/2", 10, 12, nullptr, 0},
    {"MTRX 3/4", 11, 13, nullptr, 0},
};
const unsigned int kRowCount = sizeof(kRows) / sizeof(kRows[0]);

// contentTable() stores pointers to these elements, so the vector is static and must not grow or
// shrink after it is filled; reallocating it would leave those pointers dangling.
std::vector<UIWidgets::PALabelData>& rowLabels()
{
    static std::vector<UIWidgets::PALabelData> labels = [] {
        std::vector<UIWidgets::PALabelData> out;
        for (const ContentRow& row : kRows) {
            out.push_back(header(row.label));
        }
        return out;
    }();
    return labels;
}

// The content table, built once from the rows above.
const F::WidgetData* contentTable()
{
    // Built on the first call and kept, so the returned pointer stays valid for later calls.
    static const std::vector<F::WidgetData> table = [] {
        std::vector<F::WidgetData> out;
        for (unsigned int r = 0; r < kRowCount; ++r) {
            const ContentRow& row = kRows[r];
            // Rows are 53 apart: row 0 starts at 10, row 2 at 116. The separators in
            // paintContent() and kContentHeight rely on the same numbers.
            const int top = 10 + 53 * static_cast<int>(r);
            out.push_back(F::labelRow(nullptr, 0, {0, top, 100, 42}, nullptr, 0, &rowLabels()[r]));
            if (row.stereoTag != 0) {
                out.push_back(F::buttonRow(nullptr, row.stereoTag, {117, top, 94, 42}, nullptr, nullptr, C, &kStereo));
                out.push_back(F::buttonRow(nullptr, row.monoTag, {211, top, 94, 42}, nullptr, nullptr, C, &kMono));
            }
            if (row.sendPoint != nullptr) {
                // Tag 0 keeps these two out of the connections in initButtons(); they follow their
                // shared address instead.
                out.push_back(F::buttonRow(nullptr, 0, {333, top, 104, 42}, row.sendPoint, nullptr, C, &kPreEq));
                out.push_back(F::buttonRow(nullptr, 0, {437, top, 104, 42}, row.sendPoint, nullptr, C, &kPreFader));
            }
            if (row.linkTag != 0) {
                out.push_back(F::buttonRow(nullptr, row.linkTag, {568, top, 75, 42}, nullptr, nullptr, C, &kPanLink));
            }
        }
        out.push_back(F::endRow());
        return out;
    }();
    return table.data();
}

// The even bus of a pair button's tag and whether the tag is a "Stereo"
// button; an invalid identity for other tags.
TavrinChInfo pairOf(unsigned int tag, bool* stereo)
{
    if (tag >= View_SettingBus::TAG_AUX_STEREO && tag < View_SettingBus::TAG_MATRIX_STEREO) {
        const bool st = tag < View_SettingBus::TAG_AUX_MONO;
        *stereo = st;
        // The offset within the range is the pair, and twice that is its even bus: TAG_AUX_MONO +
        // 1 gives pair 1 and bus 2, the row "AUX 3/4".
        const unsigned int p = tag - (st ? View_SettingBus::TAG_AUX_STEREO : View_SettingBus::TAG_AUX_MONO);
        return TavrinChInfo(TavrinChInfo::CHCAT_AUX, static_cast<int>(2 * p), false);
    }
    if (tag >= View_SettingBus::TAG_MATRIX_STEREO && tag < View_SettingBus::TAG_AUX_LINK) {
        const bool st = tag < View_SettingBus::TAG_MATRIX_MONO;
        *stereo = st;
        const unsigned int p = tag - (st ? View_SettingBus::TAG_MATRIX_STEREO : View_SettingBus::TAG_MATRIX_MONO);
        return TavrinChInfo(TavrinChInfo::CHCAT_MATRIX, static_cast<int>(2 * p), false);
    }
    return TavrinChInfo();
}

// The even bus of a pan link button's tag, or an invalid identity. The second range counts from 0
// in a category of its own, so TAG_STMIX_LINK + 1 is bus 2 of CHCAT_AUX_EXT, the row "AUX 11/12".
TavrinChInfo panPairOf(unsigned int tag)
{
    if (tag >= View_SettingBus::TAG_AUX_LINK && tag < View_SettingBus::TAG_STMIX_LINK) {
        return TavrinChInfo(TavrinChInfo::CHCAT_AUX, static_cast<int>(2 * (tag - View_SettingBus::TAG_AUX_LINK)), false);
    }
    if (tag >= View_SettingBus::TAG_STMIX_LINK && tag < View_SettingBus::TAG_LEVEL_LINK) {
        return TavrinChInfo(TavrinChInfo::CHCAT_AUX_EXT, static_cast<int>(2 * (tag - View_SettingBus::TAG_STMIX_LINK)),
                            false);
    }
    return TavrinChInfo();
}

// The changed element's array index and value, or false.
bool elementOf(const ModelFramework::IModelData& data, unsigned int* index, unsigned int* value)
{
    std::vector<unsigned int> indices;
    if (failed(data.chVector(indices)) || indices.empty()) {
        return false;
    }
    unsigned int err = 0;
    const JVariant v = data.value(false, nullptr, &err);
    if (failed(err)) {
        return false;
    }
    *index = indices[0];
    *value = v.toUInt32();
    return true;
}

}  // namespace busview

// Widgets come first, then the content, then the connections in initButtons(), which can only find
// buttons that already exist.
View_SettingBus::View_SettingBus(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent),
      m_fields(new MMSFUNC::FieldCollectionForZQ()),
      m_linkControl(new TavrinMMSLinkControl()),
      m_content(nullptr)
{
    (void)m_linkControl->initialize(*m_fields);
    setObjectName(QStringLiteral("View_SettingBus"));
    // These four paths name no element number, so a change may concern any bus; elementOf() reads
    // from the reported data which one it was.
    setParameterName(QStringLiteral("/Mixing/Mix/Signal/PanLink"), PRM_MIX_PANLINK, true);
    setParameterName(QStringLiteral("/Mixing/StMix/Signal/PanLink"), PRM_STMIX_PANLINK, true);
    setParameterName(QStringLiteral("/Mixing/Mix/Signal/Relation"), PRM_MIX_RELATION, true);
    setParameterName(QStringLiteral("/Mixing/Matrix/Signal/Relation"), PRM_MATRIX_RELATION, true);
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_bussetup"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, busview::kView);
    UIWidgets::PAScrollArea* area = findChild<UIWidgets::PAScrollArea*>(QStringLiteral("ScrollArea"));
    if (area != nullptr) {
        area->setEnableMomentum(true);
        // Created without a parent and handed to the scroll area once its rows exist. If memory
        // runs out, m_content stays null and the view opens without the rows.
        UIWidgets::PABase* content = new (std::nothrow) UIWidgets::PABase(nullptr);
        if (content != nullptr) {
            content->resize(area->width(), busview::kContentHeight);
            (void)factory.create(content, busview::contentTable());
            (void)area->setContentWidget(content);
            content->setGeometry(0, 0, area->width(), busview::kContentHeight);
            // The content's background and separators are drawn by this view, not by a class of
            // its own.
            connect(content, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingBus::paintContent);
            m_content = content;
        }
        if (Widget_ScrollBar* bar = findChild<Widget_ScrollBar*>(QStringLiteral("ScrollBar"))) {
            bar->setBuddy(area);
        }
    }
    (void)initButtons();
}

View_SettingBus::~View_SettingBus()
{
    // The link control was initialised with m_fields, so it goes before the object it was given.
    delete m_linkControl;
    delete m_fields;
}

// Searches the content for the first button with this tag and returns null if there is none. Tag 0
// is shared by the send-point buttons and so does not identify one.
UIWidgets::PAButton* View_SettingBus::button(unsigned int tag) const
{
    if (m_content == nullptr) {
        return nullptr;
    }
    for (UIWidgets::PAButton* b : m_content->findChildren<UIWidgets::PAButton*>()) {
        if (b->tag() == tag) {
            return b;
        }
    }
    return nullptr;
}

unsigned int View_SettingBus::initButtons()
{
    if (m_content == nullptr) {
        return kFail;
    }
    for (UIWidgets::PAButton* b : m_content->findChildren<UIWidgets::PAButton*>()) {
        const unsigned int tag = b->tag();
        // Signal type buttons get two connections: confirmStateChange() decides whether a press
        // may switch them, and releasedButtonStLink() acts on it. Pan link buttons may always be
        // toggled and need just the second kind.
        if (tag >= 1 && tag < TAG_AUX_LINK) {
            connect(b, &UIWidgets::PAButton::released, this, &View_SettingBus::releasedButtonStLink);
            connect(b, &UIWidgets::PAButton::confirmStateChange, this, &View_SettingBus::confirmStateChange);
        } else if (tag >= TAG_AUX_LINK && tag < TAG_LEVEL_LINK) {
            connect(b, &UIWidgets::PAButton::released, this, &View_SettingBus::releasedButtonPanLink);
        }
    }
    return 0;
}

unsigned int View_SettingBus::setPairButtons(unsigned int stereoTag, unsigned int monoTag, bool stereo)
{
    UIWidgets::PAButton* st = button(stereoTag);
    UIWidgets::PAButton* mono = button(monoTag);
    // Both buttons are looked up before either is changed, so a missing one cannot leave the pair
    // half updated.
    if (st == nullptr || mono == nullptr) {
        return kFail;
    }
    (void)st->changeState(stereo ? 1 : 0, false);
    (void)mono->changeState(stereo ? 0 : 1, false);
    st->update();
    mono->update();
    return 0;
}

// Reads the link state of each AUX and matrix pair by its even bus. Pairs whose bus is not valid
// are skipped and keep their buttons as they are.
unsigned int View_SettingBus::setSignalTypeButtons()
{
    if (m_content == nullptr) {
        return kFail;
    }
    for (unsigned int p = 0; p < busview::kAuxPairs; ++p) {
        const TavrinChInfo bus(TavrinChInfo::CHCAT_AUX, static_cast<int>(2 * p), false);
        if (bus.isValid()) {
            (void)setPairButtons(TAG_AUX_STEREO + p, TAG_AUX_MONO + p, m_linkControl->isStereoLink(bus));
        }
    }
    for (unsigned int p = 0; p < busview::kMatrixPairs; ++p) {
        const TavrinChInfo bus(TavrinChInfo::CHCAT_MATRIX, static_cast<int>(2 * p), false);
        if (bus.isValid()) {
            (void)setPairButtons(TAG_MATRIX_STEREO + p, TAG_MATRIX_MONO + p, m_linkControl->isStereoLink(bus));
        }
    }
    return 0;
}

// Handles one range per call: the four AUX pairs, or with stMix the six expanded ones.
unsigned int View_SettingBus::setPanLinkButtons(bool stMix)
{
    if (m_content == nullptr) {
        return kFail;
    }
    const unsigned int first = stMix ? TAG_STMIX_LINK : TAG_AUX_LINK;
    const unsigned int pairs = stMix ? busview::kStMixPairs : busview::kAuxPairs;
    for (unsigned int p = 0; p < pairs; ++p) {
        const TavrinChInfo bus = busview::panPairOf(first + p);
        UIWidgets::PAButton* link = button(first + p);
        if (!bus.isValid() || link == nullptr) {
            continue;
        }
        // A pan link can be operated only while the pair is linked as stereo; its lit state is
        // shown independently of that.
        link->setEnabled(m_linkControl->isStereoLink(bus));
        (void)link->changeState(m_linkControl->isPanLink(bus) ? 1 : 0, false);
        link->update();
    }
    return 0;
}

bool View_SettingBus::isExpandAuxMode()
{
    return TavrinChInfo::getAUXExtChNum() != 0;
}

// Acts on the pan link buttons of the expanded AUX pairs, from TAG_STMIX_LINK up to but not
// including TAG_LEVEL_LINK.
unsigned int View_SettingBus::setShowOrHideWidget(bool show)
{
    if (m_content == nullptr) {
        return kFail;
    }
    for (unsigned int tag = TAG_STMIX_LINK; tag < TAG_LEVEL_LINK; ++tag) {
        if (UIWidgets::PAButton* link = button(tag)) {
            link->setVisible(show);
        }
    }
    return 0;
}

jerr_t View_SettingBus::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    setGeometry(rect);
    return result;
}

jerr_t View_SettingBus::eventRefresh()
{
    const jerr_t result = View_AbstractSetting::eventRefresh();
    (void)setSignalTypeButtons();
    (void)setPanLinkButtons(false);
    // The expanded pairs are read from the link control only if such buses exist; their buttons
    // are shown or hidden in either case, so a change of mode takes effect on the next refresh.
    const bool expanded = isExpandAuxMode();
    if (expanded) {
        (void)setPanLinkButtons(true);
    }
    (void)setShowOrHideWidget(expanded);
    return result;
}

unsigned int View_SettingBus::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("BUS SETUP");
    return 0;
}

unsigned int View_SettingBus::setDefaultFocus()
{
    // A view that does not hold the focus must not pull it away from another one.
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    if (UIWidgets::PAScrollArea* area = findChild<UIWidgets::PAScrollArea*>(QStringLiteral("ScrollArea"))) {
        area->setFocus();
    }
    return 0;
}

void View_SettingBus::confirmStateChange(UIWidgets::PAButton* button, bool& returnConsumed)
{
    // A lit "Stereo" or "Mono x2" stays lit: only the dark one can switch.
    if (button != nullptr && button->currentState() == 1) {
        returnConsumed = false;
    }
}

// Turns a press into a link change when it asks for something other than the present state:
// "Stereo" on an unlinked pair links it, "Mono x2" on a linked pair breaks it, and the other two
// cases do nothing.
void View_SettingBus::releasedButtonStLink(UIWidgets::PAButton* pressed)
{
    if (pressed == nullptr) {
        return;
    }
    bool stereoButton = false;
    const TavrinChInfo even = busview::pairOf(pressed->tag(), &stereoButton);
    if (!even.isValid()) {
        return;
    }
    // A pair is an even bus and the next one, so AUX 2 goes with AUX 3, counted from 0. Making a
    // link names both; breaking it needs just the even one.
    const TavrinChInfo odd(even.getCategory(), even.getId() + 1, false);
    const bool stereo = m_linkControl->isStereoLink(even);
    unsigned int result = 0;
    if (stereoButton && !stereo) {
        result = m_linkControl->makeStereoLink(even, odd);
    } else if (!stereoButton && stereo) {
        result = m_linkControl->breakStereoLink(even);
    }
    // A nonzero result means failure, and the pressed button is set back to the real link state,
    // inverted for "Mono x2". On success nothing is set here; changeRelation() sets both buttons
    // when the relation parameter reports its change.
    if (result != 0) {
        const bool now = m_linkControl->isStereoLink(even);
        (void)pressed->changeState((stereoButton ? now : !now) ? 1 : 0, false);
        pressed->update();
    }
}

// Toggles the pan link according to what the link control reports, not according to the button's
// own state, so a button that is out of step cannot reverse the action.
void View_SettingBus::releasedButtonPanLink(UIWidgets::PAButton* pressed)
{
    if (pressed == nullptr) {
        return;
    }
    const TavrinChInfo bus = busview::panPairOf(pressed->tag());
    if (!bus.isValid()) {
        return;
    }
    const unsigned int result =
        m_linkControl->isPanLink(bus) ? m_linkControl->breakPanLink(bus) : m_linkControl->makePanLink(bus);
    // After a failure the link state is read again and shown, since the press did not have its
    // effect.
    if (result != 0) {
        (void)pressed->changeState(m_linkControl->isPanLink(bus) ? 1 : 0, false);
        pressed->update();
    }
}

unsigned View_SettingBus::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSetting::modelValueChanged(index, data);
    // The base class has already seen the change; the slot number tells which parameter moved and
    // so which buttons to set.
    switch (index) {
    case PRM_MIX_PANLINK:
        (void)changePanLink(data, false);
        break;
    case PRM_STMIX_PANLINK:
        (void)changePanLink(data, true);
        break;
    case PRM_MIX_RELATION:
        (void)changeSignalType(data);
        break;
    case PRM_MATRIX_RELATION:
        (void)changeSignalTypeMatrix(data);
        break;
    default:
        break;
    }
    return result;
}

unsigned int View_SettingBus::changePanLink(const ModelFramework::IModelData& data, bool stMix)
{
    unsigned int element = 0, value = 0;
    if (m_content == nullptr || !busview::elementOf(data, &element, &value)) {
        return kFail;
    }
    // One button stands for both buses of a pair, so the report of the odd bus is accepted without
    // doing anything.
    if (element % 2 != 0) {
        return 0;
    }
    // Half the even element is the pair: element 6 with stMix set gives TAG_STMIX_LINK + 3, the
    // button of "AUX 15/16".
    UIWidgets::PAButton* link = button(element / 2 + (stMix ? TAG_STMIX_LINK : TAG_AUX_LINK));
    if (link == nullptr) {
        return kFail;
    }
    (void)link->changeState(value != 0 ? 1 : 0, true);
    link->update();
    return 0;
}

// Shared by AUX and matrix, which differ in their first tags and in whether a pan link exists. A
// nonzero value means stereo: element 2 with value 1 lights "Stereo" of pair 1 and darkens its
// "Mono x2". As with pan links, odd elements are passed over.
unsigned int View_SettingBus::changeRelation(const ModelFramework::IModelData& data, unsigned int stereoTag,
                                             unsigned int monoTag, bool panLink)
{
    unsigned int element = 0, value = 0;
    if (m_content == nullptr || !busview::elementOf(data, &element, &value)) {
        return kFail;
    }
    if (element % 2 != 0) {
        return 0;
    }
    const unsigned int p = element / 2;
    const bool stereo = value != 0;
    if (busview::failed(setPairButtons(stereoTag + p, monoTag + p, stereo))) {
        return kFail;
    }
    // The matrix rows have no pan link button, so looking for one would report a failure.
    if (panLink) {
        UIWidgets::PAButton* link = button(TAG_AUX_LINK + p);
        if (link == nullptr) {
            return kFail;
        }
        // Keeps the rule of setPanLinkButtons() between refreshes: breaking a pair into monos
        // disables its pan link at once.
        link->setEnabled(stereo);
    }
    return 0;
}

unsigned int View_SettingBus::changeSignalType(const ModelFramework::IModelData& data)
{
    return changeRelation(data, TAG_AUX_STEREO, TAG_AUX_MONO, true);
}

unsigned int View_SettingBus::changeSignalTypeMatrix(const ModelFramework::IModelData& data)
{
    return changeRelation(data, TAG_MATRIX_STEREO, TAG_MATRIX_MONO, false);
}

void View_SettingBus::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the two lines lie on top of what it draws.
    View_AbstractSetting::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor("#808080"));
    // Continues the content's vertical line into the heading: the scroll area starts at 70 and
    // that line is at 105 within it, which makes 175.
    painter.drawLine(175, 60, 175, 100);
    painter.drawLine(340, 407, 725, 407);
}

void View_SettingBus::paintContent(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    // Clears the full content area first, because the lines below cover just part of it.
    painter.fillRect(widget.rect(), QColor("#242424"));
    painter.setPen(QColor("#808080"));
    for (int i = 0; i <= 10; ++i) {
        // Eleven separators lie between the twelve rows. Row 0 ends at 52 and row 1 starts at 63,
        // so the first line at 57 falls in the gap; the last, at 587, lies between 582 and 593.
        const int y = 57 + 53 * i;
        painter.drawLine(0, y, widget.width(), y);
    }
    // Separates the row labels, which end at 100, from the signal type buttons, which start at
    // 117.
    painter.drawLine(105, 0, 105, widget.height());
}

}  // namespace TAVRIN
