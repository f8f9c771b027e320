/*
 * Fills a scrolling list with one row per bus and keeps the chosen target number in m_target. The
 * constructor builds the rows, binds them and the view itself to the target parameter, and sets up
 * the cue addresses. From then on a change of the parameter reaches modelValueChanged, which only
 * updates m_target, while a row's stateChanged signal reaches rowChangedTarget, which may also
 * move the cue. A refresh rereads the target and scrolls the list to it. Targets count from 1,
 * with 0 standing for none, whereas the channel table counts from 0.
 */
#include "View_EditorSendsOnFader.h"

#include <new>
#include <vector>

#include "EditorLayoutRows.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "Widget_EditorChNamePlate.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

using namespace EditorRows;

const char* const kSource = "app/editor/view_EditorSendsOnFader";
const unsigned int kVolatile = 6;
const unsigned int kConsoleSetup = 15;
const char* const kRowOff = ":/Editor/SendsOnFader/sendsonfader_btn_off";
const char* const kRowOn = ":/Editor/SendsOnFader/sendsonfader_btn_on";
const char* const kRowHandled = ":/Editor/SendsOnFader/sendsonfader_btn_on_handled";

const UIWidgets::PAScrollAreaData kScroll = {Qt::Vertical, 32, 200};
const TavrinWidgetFactory::ScrollBarData kBar = {
    nullptr, Qt::Vertical, {0u, 0, nullptr}, {0u, 0, nullptr}, -1, 0, true, 1.0f,
    {JVariant(0), 0, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
     ":/Editor/SendsOnFader/sendsonfader_scrollbar", ":/Editor/SendsOnFader/sendsonfader_scrollbar"},
    0};
const UIWidgets::PAImageStateData kContents = {JVariant(0), UIWidgets::PaintStateInfo::None, nullptr};

const Row kSendsOnFaderLayout[] = {scrollAreaRow("ScrollArea", {0, 48, 144, 416}, kClick, &kScroll, nullptr),
                                   scrollBarRow("ScrollBar", {147, 48, 4, 416}, kClick, &kBar), endRow()};
// The contents start with no size; the constructor resizes them once the rows have been stacked.
const Row kInner[] = {baseRow("ContentsArea", 0, {0, 0, 0, 0}, {false, false, false}, &kContents), endRow()};

// Targets 15 and 16, the last two entries of the channel table, have no cue handling here.
bool isSendsFxTarget(unsigned int target)
{
    return target >= 15;
}

} // namespace

const char* const View_EditorSendsOnFader::kTargetAddress = "/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0";

// The order of the table fixes the target numbers: target 9 is index 8, channel (10, 0). The
// second group and the last pair step by two, which updateChCueBySendsOnFaderMode has to
// reproduce. An index out of range yields the first entry.
const TavrinChInfo& View_EditorSendsOnFader::targetChannel(int index)
{
    static const TavrinChInfo channels[kTargets] = {
        TavrinChInfo(9, 0, false),  TavrinChInfo(9, 1, false),   TavrinChInfo(9, 2, false),  TavrinChInfo(9, 3, false),
        TavrinChInfo(9, 4, false),  TavrinChInfo(9, 5, false),   TavrinChInfo(9, 6, false),  TavrinChInfo(9, 7, false),
        TavrinChInfo(10, 0, false), TavrinChInfo(10, 2, false),  TavrinChInfo(10, 4, false), TavrinChInfo(10, 6, false),
        TavrinChInfo(10, 8, false), TavrinChInfo(10, 10, false), TavrinChInfo(6, 0, false),  TavrinChInfo(6, 2, false)};
    return channels[index >= 0 && index < kTargets ? index : 0];
}

View_EditorSendsOnFader::View_EditorSendsOnFader(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_EditorPanel(info, parent), m_scrollArea(nullptr), m_target(0)
{
    setObjectName(QStringLiteral("View_EditorSendsOnFader"));
    setPanelImage(":/Editor/SendsOnFader/sendsonfader_bg");
    const QRect layer = getGUISystem().viewLayer(info.getLayerName()).rect();
    setGeometry(1120, 4, layer.width(), layer.height());
    setOpaquePaint(false);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kSendsOnFaderLayout);
    m_scrollArea = findChild<UIWidgets::PAScrollArea*>(QStringLiteral("ScrollArea"));
    // m_scrollArea stays null in this case, and adjustSelectedTarget answers with an error.
    if (m_scrollArea == nullptr) {
        jlib_cfg_dbgbrk(kSource, 82);
        return;
    }
    (void)factory.create(m_scrollArea, kInner);
    UIWidgets::PAWidget* contents = m_scrollArea->findChild<UIWidgets::PAWidget*>(QStringLiteral("ContentsArea"));
    if (contents == nullptr) {
        jlib_cfg_dbgbrk(kSource, 87);
        return;
    }
    (void)m_scrollArea->setContentWidget(contents);
    // The same pitch is used by adjustSelectedTarget to turn a target into an offset, so it has to
    // agree with the row height plus the gap of 2 added below.
    m_scrollArea->setGridSize(kRowPitch);
    m_scrollArea->setEnableMomentum(true);
    int y = 0;
    for (int i = 0; i < kTargets; ++i) {
        // Values start at 1 because 0 is the off state of each row.
        UIWidgets::PAWidget* row = addContent(contents, targetChannel(i), static_cast<unsigned int>(i + 1));
        if (row != nullptr) {
            row->move(0, y);
            y += row->height() + 2;
        }
    }
    // Takes off the gap after the last row: 16 rows of height 30 give 512, then 510. With no rows
    // y is still 0 and stays so.
    if (y > 1) {
        y -= 2;
    }
    contents->resize(m_scrollArea->width(), y);
    Widget_ScrollBar* bar = findChild<Widget_ScrollBar*>(QStringLiteral("ScrollBar"));
    if (bar == nullptr) {
        jlib_cfg_dbgbrk(kSource, 114);
        return;
    }
    (void)bar->setBuddy(m_scrollArea);
    bar->setFocus();
    // The view binds the target as its own parameter 0, the index that getSendsOnFaderTarget and
    // modelValueChanged use.
    setParameterName(QLatin1String(kTargetAddress), 0, true);
    (void)m_mixCue.setAddress(&m_fields, kVolatile, "Volatile", "Cue/Mix/On");
    (void)m_stMixCue.setAddress(&m_fields, kVolatile, "Volatile", "Cue/StMix/On");
    (void)m_selCueLink.setAddress(&m_fields, kConsoleSetup, "ConsoleSetup", "Preference/AutoSelect/SelCueLink");
}

// Makes one row with two states on the shared parameter: 0 with the off image and the row's own
// number with the on image. Returns null if the allocation fails, and the constructor then leaves
// no gap for that row.
UIWidgets::PAWidget* View_EditorSendsOnFader::addContent(UIWidgets::PAWidget* parent, const TavrinChInfo& channel,
                                                         unsigned int value)
{
    Widget_EditorChNamePlate* row =
        new (std::nothrow) Widget_EditorChNamePlate(parent, channel, Widget_EditorChNamePlate::TypeSendsOnFader, 0);
    if (row == nullptr) {
        jlib_cfg_dbgbrk(kSource, 265);
        return nullptr;
    }
    row->setObjectName(QString::fromStdString(channel.toString(TavrinChInfo::STR_LONG_NAME)));
    row->setParameterName(QLatin1String(kTargetAddress), 0, true);
    // A drag that starts on a row scrolls the list.
    row->setScrollWaitTime(300);
    (void)row->addState(JVariant(0u), 0, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image, kRowOff,
                        kRowHandled);
    (void)row->addState(JVariant(value), 0, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image, kRowOn,
                        kRowHandled);
    connect(row, &UIWidgets::PAButton::stateChanged, this, &View_EditorSendsOnFader::rowChangedTarget);
    return row;
}

unsigned int View_EditorSendsOnFader::getSendsOnFaderTarget() const
{
    // Reads as 0, no target, until parameter 0 has model data.
    return modelData(0) != nullptr ? modelValueUInt(0) : 0;
}

unsigned int View_EditorSendsOnFader::adjustSelectedTarget()
{
    if (m_scrollArea == nullptr) {
        return 0x80000000u;
    }
    // The selected row with up to two rows above it; the area clamps.
    const int above = static_cast<int>(m_target) - 3;
    // Target 5 gives 2 rows, an offset of 64, so rows 3 and 4 stay visible above it. Targets 0 to
    // 3 give zero or less and show the top of the list. The subtraction is signed, so target 0
    // does not wrap.
    m_scrollArea->setOffsetValue(above > 0 ? above * kRowPitch : 0);
    return 0;
}

// Tells whether at least one channel of the address is cued. It leaves the caller's address set to
// all channels, undoing a single channel chosen by an earlier setCh. If no values come back the
// answer is false.
bool View_EditorSendsOnFader::hasCueCh(MMSFUNC::MMSAddress& address) const
{
    (void)address.setAnyCh(1);
    std::vector<JVariant> values;
    (void)address.getValues(0, values);
    for (const JVariant& value : values) {
        if (value.toUInt32() != 0) {
            return true;
        }
    }
    return false;
}

// Moves an existing AUX cue to the new target: first every AUX cue is switched off, then the one
// for the target is switched on. It returns 0 whether or not a cue was moved.
unsigned int View_EditorSendsOnFader::updateChCueBySendsOnFaderMode(unsigned int target)
{
    if (isSendsFxTarget(target)) {
        return 0;
    }
    JVariant link;
    // A preference that can't be read counts as switched off.
    if (m_selCueLink.getValue(link) != 0 || link.toUInt32() == 0) {
        return 0;
    }
    // The cue stays where it is unless an AUX bus is cued.
    if (!hasCueCh(m_mixCue) && !hasCueCh(m_stMixCue)) {
        return 0;
    }
    // The addresses are widened to all channels again before writing, because hasCueCh on the
    // second one is skipped when the first already has a cue.
    const JVariant off(static_cast<unsigned char>(0));
    (void)m_mixCue.setAnyCh(1);
    (void)m_mixCue.setValues(std::vector<JVariant>(TavrinChInfo::getAUXChNum(false), off));
    (void)m_stMixCue.setAnyCh(1);
    (void)m_stMixCue.setValues(std::vector<JVariant>(TavrinChInfo::getAUXExtChNum(false), off));
    const JVariant on(static_cast<unsigned char>(1));
    // Targets 1 to 8 map to channels 0 to 7. Targets 9 to 14 map to every second channel: 9 gives
    // 0, 10 gives 2 and 14 gives 10, as in targetChannel. Target 0 matches neither range, so the
    // cues are only cleared.
    if (target >= 1 && target <= 8) {
        (void)m_mixCue.setCh(1, target - 1);
        (void)m_mixCue.setValue(on);
    } else if (target >= 9 && target <= 14) {
        (void)m_stMixCue.setCh(1, 2 * target - 18);
        (void)m_stMixCue.setValue(on);
    }
    return 0;
}

void View_EditorSendsOnFader::rowChangedTarget(UIWidgets::PAButton*)
{
    // Only the user's own pick moves the cue: a target that arrives from the
    // console, a recall or a load does not (the move would go back to it).
    m_target = getSendsOnFaderTarget();
    (void)updateChCueBySendsOnFaderMode(m_target);
}

unsigned View_EditorSendsOnFader::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // The base class handles the value first, and its result is returned unchanged; only then is
    // the target read back through the model.
    const unsigned result = UIWidgets::View::modelValueChanged(index, data);
    if (index == 0) {
        // The list does not scroll here; that is left to eventRefresh.
        m_target = getSendsOnFaderTarget();
    }
    return result;
}

jerr_t View_EditorSendsOnFader::eventRefresh()
{
    const jerr_t result = View_EditorPanel::eventRefresh();
    if (UIWidgets::isError(result)) {
        return result;
    }
    // Must come before the scrolling, which works from m_target.
    m_target = getSendsOnFaderTarget();
    (void)adjustSelectedTarget();
    return 0;
}

} // namespace TAVRIN
