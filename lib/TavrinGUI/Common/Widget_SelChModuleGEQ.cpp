/*
 * Shows a scrollable row of 31 band faders with an overview graph above it, and manages the
 * console-wide mode that puts a GEQ on the panel's faders. The child widgets come from tables
 * built on first use; a GeqFaderStrip then works on them and reads the module's parameters by slot
 * number. Changes arrive in modelValueChanged, go through the base's focus rule and are passed to
 * the strip. Hiding or destroying the module ends the fader mode, except when the hide follows
 * openView, which leaves the mode to the page.
 */
#include "TavrinGUI/Common/Widget_SelChModuleGEQ.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/Common/GeqFaderStrip.h"
#include "TavrinGUI/Common/SelChModuleTypes.h"
#include "TavrinGUI/Common/Widget_GEQ.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Slider.h"
#include "TavrinHUI/TavrinHUILEDAccessor.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

// Named: the sources of a batch share one anonymous namespace.
namespace selChGeq {

typedef TavrinWidgetFactory F;
typedef UIWidgets::PAStyleAndImageStateData State;
const char* const kSource = "lib/TavrinGUI/Common/SelChModule/widget_SelChModuleGEQ";

// Font 13 and the two null fields are the same for both buttons, so only the differing values are
// passed.
State state(unsigned value, const char* colour, unsigned imageType, const char* image, const char* handled)
{
    return State{JVariant(value), 13, colour, nullptr, nullptr, imageType, image, handled};
}

const UIWidgets::PAButtonData kGeqOn{
    0, true, "GEQ", kCentred, 2,
    {state(0, "white", 2, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
     state(1, "white", 2, ":/Common/Button/bt_green", ":/Common/Button/bt_green_handled")},
    0};
const UIWidgets::PAButtonData kFaderAssign{
    0, true, "", kCentred, 2,
    {state(0, "#dadada", 3, ":/SelChView/GEQ/fader_btn_off", ":/SelChView/GEQ/fader_btn_off_handled"),
     state(1, "#181818", 3, ":/SelChView/GEQ/fader_btn_on", ":/SelChView/GEQ/fader_btn_on_handled")},
    0};
const UIWidgets::PALabelData kAvailable{false, 11, "white", kCentred, nullptr, JVariant(0u), 1, "transparent"};
const UIWidgets::PALabelData kGain{true, 2, "white", kCentred, nullptr, JVariant(0u), 0, nullptr};
const UIWidgets::PAImageStateData kTransparent{JVariant(0u), 1, "transparent"};
const UIWidgets::PAImageStateData kAvailableBack{JVariant(0u), 2, ":/SelChView/GEQ/GEQ_bg_availablebands"};
const UIWidgets::PAImageStateData kGraph{JVariant(0u), 2, ":/SelChView/GEQ/GEQ_bg_graph"};
const UIWidgets::PAImageStateData kLeft{JVariant(0u), 2, ":/SelChView/GEQ/GEQ_bg_left"};
const UIWidgets::PAImageStateData kFaderEnd{JVariant(0u), 2, ":/SelChView/GEQ/GEQ_sld_bg"};
const UIWidgets::PAScrollAreaData kScroll{Qt::Horizontal, 43, 300};

// One frequency caption over the overview graph. The tag is passed on to the label's row; x and
// width are relative to OverviewBase.
struct LabelRow {
    uint32_t tag;
    int x;
    int width;
    const char* title;
};
// The captions are centred in their boxes, so the middles matter: 9, 51.5, 93.5, 135.5, 177.5 and
// 218, about 42 pixels apart. The outer two boxes are narrower, which is why their x values do not
// follow the step of 42.
const LabelRow kLabels[6] = {{1, -2, 22, "20"},    {3, 39, 25, "80"}, {5, 81, 25, "315"},
                             {7, 123, 25, "1.25k"}, {9, 165, 25, "5k"}, {11, 207, 22, "20k"}};

// Built once: the rows name their addresses and records, which outlive
// every widget made from them.
struct Tables {
    // The rows below keep pointers into these arrays, so a Tables object must stay where it was
    // built; a copy would still point into the original.
    F::SliderData sliders[31];
    // The longest address, "#SEL_CH/GEQ:0/Band:30/Gain:0", takes 28 characters and its terminator.
    // The longest name, "SliderFader31", takes 13 and a terminator, so both fit.
    char addresses[31][40];
    char names[31][16];
    UIWidgets::PALabelData labels[6];
    // Room for 31 sliders, 31 gain labels, the end piece and the closing row. The other arrays are
    // sized as exactly, so a new row needs a larger array.
    F::WidgetData faderRows[31 * 2 + 2];
    F::WidgetData overviewRows[8];
    F::WidgetData scrollRows[2];
    F::WidgetData rows[10];

    Tables()
    {
        int n = 0;
        for (int b = 0; b < 31; ++b) {
            sliders[b] = F::SliderData{{Qt::Vertical, {0u, 2, ":/SelChView/GEQ/GEQ_sld_fg"},
                                        {0u, 2, ":/SelChView/GEQ/GEQ_sld_bg"}, 37,
                                        19, 300, true, 1.0f, 2, "black", nullptr, nullptr, 2,
                                        ":/SelChView/GEQ/GEQ_knob", ":/SelChView/GEQ/GEQ_knob", true, GeqOverviewRules::kBandNames[b],
                                        kCentred, true, 1},
                                       Widget_Slider::FOCUS_OWNER,
                                       false};
            std::snprintf(addresses[b], sizeof addresses[b], "#SEL_CH/GEQ:0/Band:%d/Gain:0", b);
            // Names count from 1, while tags and addresses count from 0: "SliderFader01" is band
            // 0.
            std::snprintf(names[b], sizeof names[b], "SliderFader%02d", b + 1);
            // Faders are 55 wide but stand 43 apart, so neighbours overlap by 12 pixels. Band 0
            // starts at -6 and band 30 at 1284. Band 8 would fall on 338 and is set to 339.
            const int x = b == 8 ? 339 : -6 + 43 * b;
            faderRows[n++] = F::sliderRow(names[b], static_cast<uint32_t>(b), {x, 12, 55, 93}, addresses[b], C,
                                          &sliders[b]);
        }
        for (int b = 0; b < 31; ++b) {
            // Uses the faders' step, with one exception: band 19 would fall on 811 and is set to
            // 816. Each label is bound to the same gain address as its fader.
            const int x = b == 19 ? 816 : -6 + 43 * b;
            faderRows[n++] = F::labelRow(nullptr, static_cast<uint32_t>(b), {x, 0, 55, 12}, addresses[b], 0, &kGain);
        }
        faderRows[n++] = F::baseRow(nullptr, 0, {1339, 12, 43, 93}, 0, &kFaderEnd);
        faderRows[n] = F::endRow();
        overviewRows[0] = F::baseRow("GraphOverview", 0, {0, 11, 229, 25}, C, &kGraph);
        for (int i = 0; i < 6; ++i) {
            labels[i] = UIWidgets::PALabelData{false, 0, "white", kCentred, kLabels[i].title, JVariant(0u), 0, nullptr};
            // Shifted by one because row 0 is the graph; captions 0 to 5 fill rows 1 to 6.
            overviewRows[i + 1] = F::labelRow(nullptr, kLabels[i].tag, {kLabels[i].x, 0, kLabels[i].width, 10}, nullptr,
                                              0, &labels[i]);
        }
        overviewRows[7] = F::endRow();
        // The tables nest: the scroll area holds FaderBase, which holds the faders, so fader
        // positions are relative to the scrolled content and not to the module.
        scrollRows[0] = F::baseRow("FaderBase", 0, {0, 0, 1333, 105}, C, &kPlain, faderRows);
        scrollRows[1] = F::endRow();
        int r = 0;
        rows[r++] = F::labelRow("AvailableBands", 0, {183, 26, 20, 17}, nullptr, C, &kAvailable);
        rows[r++] = F::buttonRow("GEQOn", 0, {1, 5, 66, 42}, "#SEL_CH/GEQ:0/On:0", nullptr, C, &kGeqOn);
        rows[r++] = F::baseRow(nullptr, 0, {132, 18, 48, 23}, 0, &kAvailableBack);
        rows[r++] = F::baseRow("OverviewBase", 0, {6, 52, 229, 36}, 0, &kTransparent, overviewRows);
        // At 215 pixels the window spans five fader steps of 43, the same step that the scroll
        // data names.
        rows[r++] = F::row(F::WIDGET_SCROLL_AREA, "FaderScroll", 0, {21, 94, 215, 105}, nullptr, nullptr, C, &kScroll,
                           scrollRows);
        rows[r++] = F::buttonRow("FaderAssign", 0, {205, 13, 37, 29}, "/ConsoleSetup/Common:0/GEQOnFader:0/On:0",
                                 nullptr, C, &kFaderAssign);
        rows[r++] = F::baseRow("FaderRangeBar", 0, {8, 88, 220, 6}, 0, &kPlain);
        rows[r++] = F::baseRow(nullptr, 0, {6, 105, 14, 93}, C | F::ROW_OPAQUE, &kLeft);
        // Surrounds the FaderAssign button on all sides: x 194 to 244 against 205 to 242, y 0 to
        // 51 against 13 to 42. Its mouse events are forwarded, which gives the small button a
        // larger touch area.
        rows[r++] = F::baseRow("FaderAssignWrapper", 0, {194, 0, 50, 51}, C, &kPlain);
        rows[r] = F::endRow();
    }
};

const Tables& tables()
{
    // Built at the first call, not at program start, and then shared by all modules of this kind.
    static const Tables t;
    return t;
}

// Indexed by the PRM_ slots, so the order must match that enum. The leading nulls only hold
// places: slot 0 is bound by the base constructor, and setChInfo starts reading at PRM_ON.
const char* const kBindings[] = {nullptr,
                                 nullptr,
                                 "#SEL_CH/GEQ:0/On:0",
                                 "#GAIN_BAND_SEL_CH/GEQ/Band/Gain",
                                 "/ConsoleSetup/Common:0/GEQOnFader:0/On:0",
                                 "/ConsoleStatus/Common:0/GEQOnFader:0/TargetGEQ:0",
                                 "/ConsoleSetup/Common:0/GEQOnFader:0/#GEQ/StartBand:0",
                                 "/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0",
                                 "/ConsoleStatus/GUI:0/GEQ:0/KnobAssign:0",
                                 "/ConsoleStatus/GUI:0/GEQ:0/BandSelect:0"};

// Tells the strip under which slots this widget keeps the parameters they share. The entries are
// matched by position, so their order matters.
const GeqFaderStrip::Slots kSlots = {Widget_SelChModuleGEQ::PRM_ON,         Widget_SelChModuleGEQ::PRM_ON_FADER,
                                     Widget_SelChModuleGEQ::PRM_TARGET,     Widget_SelChModuleGEQ::PRM_START_BAND,
                                     Widget_SelChModuleGEQ::PRM_KNOB_ASSIGN, Widget_SelChModuleGEQ::PRM_BAND_SELECT};

}  // namespace selChGeq
}  // namespace

Widget_SelChModuleGEQ::Widget_SelChModuleGEQ(QWidget* parent)
    : Widget_SelChModuleAbstract(parent),
      m_Strip(nullptr),
      m_Editor(TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR),
      m_KeepTargetOnHide(false)
{
    setObjectName(QStringLiteral("Widget_SelChModuleGEQ"));
    (void)setModuleType(SelChModuleTypes::moduleOf(MODULE_SELCH_GEQ));
    (void)setOpenViewName(QStringLiteral("View_SelChGEQ"));
    // Children first: the button, its wrapper and the strip set up below all depend on widgets
    // that these rows create.
    TavrinWidgetFactory factory;
    (void)factory.create(this, selChGeq::tables().rows);
    (void)m_LinkControl.initialize(m_Fields);
    const unsigned product = TavrinProductInfo::getInstance().productType();
    // True for the editor application and for this one product. The fader-assign button is then
    // hidden and left unconnected, and the strip is told as well.
    const bool panelless = m_Editor || product == TavrinProductInfo::PRODUCT_ZQRACK;
    auto* assign = findChild<UIWidgets::PAButton*>(QStringLiteral("FaderAssign"));
    // Leaving here keeps m_Strip null, which is why the other methods test it before use. The open
    // button and the focus connections are then missing too.
    if (assign == nullptr) {
        jlib_cfg_dbgbrk(selChGeq::kSource, __LINE__);
        return;
    }
    if (panelless) {
        assign->hide();
    } else {
        connect(assign, &UIWidgets::PAButton::released, this, &Widget_SelChModuleGEQ::releaseButtonFaderAssign);
        if (auto* wrapper = findChild<UIWidgets::PAWidget*>(QStringLiteral("FaderAssignWrapper"))) {
            connect(wrapper, &UIWidgets::PAWidget::delegateMouseEvent, this,
                    &Widget_SelChModuleGEQ::mouseEventFaderAssignWrapper);
        }
    }
    m_Strip = new GeqFaderStrip(*this, GeqFaderStrip::kModuleLook, selChGeq::kSlots,
                                GeqOverviewRules::moduleTable(product), panelless);
    if (!m_Strip->attach()) {
        jlib_cfg_dbgbrk(selChGeq::kSource, __LINE__);
        return;
    }
    // The selected band of the points is the remembered one, on the
    // current module only.
    m_Strip->setSelectedBand([this] {
        // Read at each call, so a later change of the band needs no new setup. The result is -1,
        // no selection, when another module is current or the band has no enabled fader.
        const unsigned band = modelValueUInt(PRM_BAND_SELECT);
        Widget_Slider* slider = m_Strip->fader(band);
        return isCurrentModuleType() && slider != nullptr && slider->isEnabled() ? static_cast<int>(band) : -1;
    });
    connect(m_Strip, &GeqFaderStrip::focusChanged, this, [this](bool) { (void)updateShiftLedStatus(false); });
    (void)createOpenButton(QRect(100, 13, 40, 40), QRect(91, 0, 58, 51));
    // Run once by hand, as no scrolling has happened yet. Following the focus comes last because
    // it covers only children already made, the open button among them.
    m_Strip->faderScrolled();
    (void)followChildFocus();
}

// The fader mode and its target are console values that outlive this widget and would go on naming
// its GEQ. They are cleared here even if openView asked to keep them on a hide.
Widget_SelChModuleGEQ::~Widget_SelChModuleGEQ()
{
    (void)clearTargetGEQ();
}

unsigned int Widget_SelChModuleGEQ::setChInfo(const TavrinChInfo& chInfo)
{
    // Bound with the first channel: a module never shown binds nothing.
    if (parameterList().size() <= 1) {
        // Runs once, while only the base's parameter 0 is bound. Later channels reuse these
        // bindings with newly resolved addresses.
        for (unsigned slot = PRM_ON; slot <= PRM_BAND_SELECT; ++slot) {
            setParameterName(QLatin1String(selChGeq::kBindings[slot]), slot, false);
        }
    }
    if (m_Strip != nullptr) {
        // The strip needs the new path before the base call below, because that call resolves the
        // addresses and runs refreshContents, which already works through the strip.
        m_Strip->setChannelPath(QString::fromStdString(chInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    }
    return Widget_SelChModuleAbstract::setChInfo(chInfo);
}

unsigned int Widget_SelChModuleGEQ::refreshContents()
{
    const unsigned result = Widget_SelChModuleAbstract::refreshContents();
    // Before the first channel is set there is nothing to show; the base's result is returned as
    // it is, without an error.
    if (m_Strip == nullptr || parameterList().size() <= 1) {
        return result;
    }
    (void)m_Strip->refreshStartBand();
    (void)updateAvailableBands();
    (void)m_Strip->updateFaders();
    (void)refreshTargetGEQ();
    (void)m_Strip->refreshGraphCache();
    (void)updateShiftLedStatus(false);
    return result;
}

bool Widget_SelChModuleGEQ::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool base = Widget_SelChModuleAbstract::evaluateParameterAddress(widget, address);
    // Built before it has a channel: no enclosing view may fill in its own
    // selected channel, which need not have a GEQ.
    if (!ChInfo().isValid()) {
        // The base returns true here and leaves the address unchanged.
        return base;
    }
    const int category = ChInfo().getCategory();
    // Only aux and stereo channels go on to the GEQ marks. For other categories the base has
    // already put in the channel path, and the rest of the address stays as it was.
    if (category != TavrinChInfo::CHCAT_AUX && category != TavrinChInfo::CHCAT_STEREO) {
        return false;
    }
    // For a valid channel the base's result is false, so what is returned here is in effect the
    // result of evaluateGeqAddress.
    const bool own = evaluateGeqAddress(ChInfo(), address);
    return base || own;
}

unsigned int Widget_SelChModuleGEQ::setDefaultFocus()
{
    // Focus follows the selected band rather than the last child's name as in the base, and a
    // failure to set it is not reported: the result is always 0.
    if (isMyParentCurrentFocusedView() && m_Strip != nullptr) {
        (void)setSelectedBandFocus(false);
        (void)m_Strip->refreshGraphCache();
    }
    return 0;
}

unsigned Widget_SelChModuleGEQ::setSelectedBandFocus(bool adjust)
{
    if (m_Strip == nullptr) {
        return kFail;
    }
    const unsigned band = modelValueUInt(PRM_BAND_SELECT);
    Widget_Slider* slider = m_Strip->fader(band);
    // A band number beyond the faders, or one without a slider, is refused, and the focus stays
    // where it was.
    if (band >= static_cast<unsigned>(m_Strip->gainWidgets().size()) || slider == nullptr) {
        return kFail;
    }
    // An invisible fader gives up the focus instead of taking it. One that already has the focus
    // is left alone, so its scroll position is not adjusted again. The adjust flag is simply
    // passed on to the strip.
    if (!slider->isVisible()) {
        slider->clearFocus();
    } else if (!slider->hasFocus()) {
        slider->setFocus();
        (void)m_Strip->adjustFocusedSliderScope(true, adjust);
    }
    return 0;
}

unsigned int Widget_SelChModuleGEQ::openView()
{
    (void)setModelValue(JVariant(static_cast<int>(moduleType())), 0);
    // The options describe the present state so that the page can continue from it: fader mode,
    // fader page, visible bands and focused band.
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_GEQOnFader"), modelValueUInt(PRM_ON_FADER) != 0);
    if (m_Strip != nullptr) {
        options.insert(QStringLiteral("_FaderPage"), m_Strip->faderPage());
        unsigned first = 0, last = 0;
        // The band range is added only when the strip could supply it, as is the focused band
        // below, so a reader of the options must allow for missing keys.
        if (m_Strip->getFaderDisplayRange(first, last, false) == 0) {
            options.insert(QStringLiteral("_StartBand"), first);
            options.insert(QStringLiteral("_EndBand"), last);
        }
        if (Widget_Slider* focused = m_Strip->focusedSlider()) {
            options.insert(QStringLiteral("_FocusBand"), static_cast<unsigned>(focused->tag()));
        }
    }
    // Must be set before the page opens: that can hide this module, and hideEvent would otherwise
    // switch the fader mode off. The options too must be stored first, since the base's openView
    // reads them.
    m_KeepTargetOnHide = true;
    (void)setOpenViewOption(options);
    return Widget_SelChModuleAbstract::openView();
}

unsigned int Widget_SelChModuleGEQ::prePaintEvent(QPainter& painter) const
{
    return UIWidgets::DrawHelper::drawImage(painter, QPoint(4, 51), QStringLiteral(":/SelChView/GEQ/GEQ_bg"));
}

unsigned int Widget_SelChModuleGEQ::updateShiftLedStatus(bool force)
{
    // A forced call turns the LED off without asking who owns it. Otherwise a module that is not
    // current, or not in the focused view, leaves the LED to others.
    if (force) {
        return TavrinHUILEDAccessor::setLEDStatus("Shift", TavrinHUILEDAccessor::LED_OFF, 0);
    }
    if (!isMyParentCurrentFocusedView() || !isCurrentModuleType() || m_Strip == nullptr) {
        return 0;
    }
    return TavrinHUILEDAccessor::setLEDStatus(
        "Shift", m_Strip->isShiftLedLit() ? TavrinHUILEDAccessor::LED_ON : TavrinHUILEDAccessor::LED_OFF, 0);
}

unsigned Widget_SelChModuleGEQ::updateAvailableBands()
{
    // The link control was set up in the constructor with this module's m_Fields.
    return m_Strip != nullptr ? m_Strip->updateAvailableBands(ChInfo(), m_LinkControl) : kFail;
}

unsigned Widget_SelChModuleGEQ::getTargetGEQNumber() const
{
    return GeqOverviewRules::targetGEQNumber(ChInfo().getCategory(), ChInfo().getId());
}

unsigned Widget_SelChModuleGEQ::setTargetGEQ(unsigned number)
{
    // In the editor application, or without a model behind the slot, nothing is written and the
    // call still succeeds. The same holds for setGEQOnFader.
    if (m_Editor || modelData(PRM_TARGET) == nullptr) {
        return 0;
    }
    return setModelValue(JVariant(number), PRM_TARGET);
}

unsigned Widget_SelChModuleGEQ::refreshTargetGEQ()
{
    // Zero means no target. With the mode on, the target is this channel's own GEQ number; with it
    // off, the target is cleared.
    return setTargetGEQ(modelValueUInt(PRM_ON_FADER) != 0 ? getTargetGEQNumber() : 0);
}

unsigned Widget_SelChModuleGEQ::setGEQOnFader(bool on)
{
    if (m_Editor || modelData(PRM_ON_FADER) == nullptr) {
        return 0;
    }
    return setModelValue(JVariant(on ? 1u : 0u), PRM_ON_FADER);
}

// The mode goes off before the target is cleared. A change notice for the mode runs
// refreshTargetGEQ, which then finds the mode off and arrives at 0 as well. In the other order it
// could write the number back.
unsigned Widget_SelChModuleGEQ::clearTargetGEQ()
{
    (void)setGEQOnFader(false);
    return setTargetGEQ(0);
}

unsigned Widget_SelChModuleGEQ::releaseButtonFaderAssign(UIWidgets::PAButton* button)
{
    // The button is itself bound to the mode switch, so the release only has to bring the target
    // into line with it.
    return button != nullptr ? refreshTargetGEQ() : kFail;
}

void Widget_SelChModuleGEQ::mouseEventFaderAssignWrapper(UIWidgets::PAWidget&, QMouseEvent& event, bool&)
{
    if (auto* assign = findChild<UIWidgets::PAButton*>(QStringLiteral("FaderAssign"))) {
        // The position is mapped again because wrapper and button have different origins: (11, 13)
        // in the wrapper is (0, 0) in the button. A touch on the margin therefore reaches the
        // button with a position outside its rectangle.
        QMouseEvent copy(event.type(), assign->mapFromGlobal(event.globalPos()), event.globalPos(), event.button(),
                         event.buttons(), event.modifiers());
        (void)QCoreApplication::sendEvent(assign, &copy);
    }
}

unsigned Widget_SelChModuleGEQ::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // The base always runs first, so the focus rule for parameter 0 works even when there is no
    // strip.
    const unsigned base = Widget_SelChModuleAbstract::modelValueChanged(index, data);
    if (m_Strip == nullptr) {
        return base;
    }
    switch (index) {
    case PRM_GAIN:
        (void)updateAvailableBands();
        // An error from the strip ends the handling here, before the LED update and the repaint
        // below.
        if (UIWidgets::isError(m_Strip->followGainChange(data, ChInfo().getId(), true))) {
            return kFail;
        }
        (void)updateShiftLedStatus(false);
        break;
    case PRM_ON:
        (void)m_Strip->refreshGraphCache();
        (void)m_Strip->updateFaders();
        break;
    case PRM_ON_FADER:
        (void)refreshTargetGEQ();
        break;
    case PRM_TARGET:
    case PRM_START_BAND:
        // Only the range bar depends directly on the target and start band, so it is asked to
        // repaint by name.
        if (auto* bar = findChild<QWidget*>(QStringLiteral("FaderRangeBar"))) {
            bar->update();
        }
        break;
    case PRM_KNOB_ASSIGN:
        // Taken from the notice itself rather than read back through the slot.
        m_Strip->setKnobAssign(data.value(false, nullptr, nullptr).toUInt32());
        break;
    case PRM_BAND_SELECT:
        // Only the page's current module takes the focus.
        if (isMyParentCurrentFocusedView() && isCurrentModuleType()) {
            (void)setSelectedBandFocus(true);
        }
        break;
    default:
        // Slots without a case leave before the repaint; only index 0 passes on the base's result.
        return index == 0 ? base : 0;
    }
    update();
    return base;
}

bool Widget_SelChModuleGEQ::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    // A missing event or strip gives true; otherwise the strip decides. The release handler does
    // the same.
    return event == nullptr || m_Strip == nullptr || m_Strip->shiftPress(*event);
}

bool Widget_SelChModuleGEQ::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    return event == nullptr || m_Strip == nullptr || m_Strip->shiftRelease(*event);
}

void Widget_SelChModuleGEQ::showEvent(QShowEvent*)
{
    // The exception made by openView holds for one hide only; once shown again, the module clears
    // the mode at its next hide. Showing does not switch the mode back on.
    m_KeepTargetOnHide = false;
    if (m_Strip != nullptr) {
        m_Strip->setKnobAssign(modelValueUInt(PRM_KNOB_ASSIGN));
    }
}

void Widget_SelChModuleGEQ::hideEvent(QHideEvent*)
{
    // After openView the mode is left as it is for the page that takes over. Every other hide
    // gives the panel's faders back.
    if (!m_KeepTargetOnHide) {
        (void)clearTargetGEQ();
    }
    if (m_Strip != nullptr) {
        // Done on each hide, whether or not the target is kept, so a push in progress does not
        // carry over to the next show.
        m_Strip->resetPushState();
    }
}

}  // namespace TAVRIN
