/*
 * Builds the graphic EQ page of one AUX or stereo bus and keeps it in step with the console model.
 * Static tables describe the layout; the constructor passes them to the widget factory, leaves the
 * faders to a GeqFaderStrip and binds the numbered parameter slots, some of whose placeholders
 * evaluateGeqAddress fills in from m_ChInfo. From then on changes come back through
 * modelValueChanged, which sends them to the strip, the buttons, the meters or the recall-safe
 * label. setSelChInfo moves the whole page to another channel without building it again.
 */
#include "TavrinGUI/Common/Widget_GEQ.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QTimerEvent>

#include <vector>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/Common/GeqFaderStrip.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Meter.h"
#include "TavrinGUI/Widget_Slider.h"
#include "TavrinHUI/TavrinHUILEDAccessor.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef UIWidgets::PAStyleAndImageStateData State;
const char* const kGeqSource = "lib/TavrinGUI/Common/widget_GEQ";

State state(unsigned value, const char* colour, unsigned imageType, const char* image, const char* handled,
            const char* icon = nullptr)
{
    return State{JVariant(value), 13, colour, icon, icon, imageType, image, handled};
}
// With model true the button's row also names an address, which supplies the state. The link keys
// pass false and have no address, so setConditions sets their states through changeButton.
UIWidgets::PAButtonData button(unsigned type, bool model, const char* title, const State& s0, const State& s1)
{
    return UIWidgets::PAButtonData{type, model, title, kCentred, 2, {s0, s1}, 0};
}

const UIWidgets::PAButtonData kGeqOn =
    button(0, true, "", state(0, "#dadada", 2, ":/GEQ/GEQ_bt_GEQ_off", ":/GEQ/GEQ_bt_GEQ_off_handled"),
           state(1, "#181818", 2, ":/GEQ/GEQ_bt_GEQ_on", ":/GEQ/GEQ_bt_GEQ_on_handled"));
const UIWidgets::PAButtonData kLinkL = button(
    2, false, "L", state(0, "#dadada", 2, ":/Common/Button/bt_tab_l_off", ":/Common/Button/bt_tab_l_off_handled"),
    state(1, "#181818", 2, ":/Common/Button/bt_tab_l_on", ":/Common/Button/bt_tab_l_on_handled"));
const UIWidgets::PAButtonData kLinkOn =
    button(2, false, "",
           state(0, "#dadada", 2, ":/Common/Button/bt_tab_c_off", ":/Common/Button/bt_tab_c_off_handled",
                 ":/Common/Icon/icon_link_off"),
           state(1, "#181818", 2, ":/Common/Button/bt_tab_c_on", ":/Common/Button/bt_tab_c_on_handled",
                 ":/Common/Icon/icon_link_on"));
const UIWidgets::PAButtonData kLinkR = button(
    2, false, "R", state(0, "#dadada", 2, ":/Common/Button/bt_tab_r_off", ":/Common/Button/bt_tab_r_off_handled"),
    state(1, "#181818", 2, ":/Common/Button/bt_tab_r_on", ":/Common/Button/bt_tab_r_on_handled"));
// Neither state has an image, because paintRecallSafeButton draws the picture itself.
const UIWidgets::PAButtonData kPlainButton =
    button(2, false, "", state(0, "#dadada", 0, nullptr, nullptr), state(1, "#dadada", 0, nullptr, nullptr));
const UIWidgets::PAButtonData kFaderAssign =
    button(0, true, "Fader Assign", state(0, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_on_handled"),
           state(1, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
const UIWidgets::PALabelData kRecallSafe{
    false, 13, "#82C212", kCentred, "  Recall Safe", JVariant(0u), 2, ":/Common/Background/bg_frame_static_black"};
const UIWidgets::PALabelData kOut{false, 12, "#B4B4B4", kCentred, "OUT", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kAvailable{false, 14, "white", kCentred, "%1", JVariant(0u), 0, nullptr};
// A template without a title: Tables makes eleven copies and gives each one a name from
// kLabelNames.
const UIWidgets::PALabelData kFrequency{false, 6, "white", kCentred, nullptr, JVariant(0u), 1, "black"};
const UIWidgets::PALabelData kGain{true, 6, "white", kCentred, nullptr, JVariant(0u), 0, nullptr};
const UIWidgets::PAImageStateData kBlack{JVariant(0u), 1, "black"};
const UIWidgets::PAImageStateData kRecallSafeIcon{JVariant(0u), 2, ":/Common/Icon/icon_recallsafe"};
const UIWidgets::PAImageStateData kOverText{JVariant(0u), 2, ":/Common/Meter/meter_text_over"};
const UIWidgets::PAImageStateData kGeqScale{JVariant(0u), 2, ":/Common/Meter/meter_selch_standard_text_scale"};
const UIWidgets::PAImageStateData kAvailableBack{JVariant(0u), 2, ":/GEQ/GEQ_bg_availablebands"};
const UIWidgets::PAImageStateData kGraph{JVariant(0u), 2, ":/GEQ/GEQ_bg_graph"};
const UIWidgets::PAImageStateData kFaderEnd{JVariant(0u), 2, ":/GEQ/GEQ_sld_bg"};
const UIWidgets::PAScrollAreaData kScroll{Qt::Horizontal, 63, 300};
const F::MeterData kGeqMeter = {Qt::Vertical, false, 30, 0, 5, 18, 0, 2, ":/Common/Meter/meter_selch_standard_fg", 2,
                                ":/Common/Meter/meter_selch_standard_bg", 0};

const char* const kLabelNames[11] = {"20", "40", "80", "160", "315", "630", "1.25k", "2.5k", "5k", "10k", "20k"};

F::SliderData bandSlider(const char* text)
{
    return F::SliderData{{Qt::Vertical, {0u, 2, ":/GEQ/GEQ_sld_fg"}, {0u, 2, ":/GEQ/GEQ_sld_bg"},
                          63, 29, 300, true, 1.0f, 12,
                          "black", nullptr, nullptr, 2, ":/GEQ/GEQ_knob", ":/GEQ/GEQ_knob", true, text, kCentred, true, 1},
                         Widget_Slider::FOCUS_OWNER,
                         false};
}

// The tables are built once: the band rows name their addresses and
// records, which must outlive every widget made from them.
struct Tables {
    // The row arrays below hold pointers into the other members, so a copy of this struct would
    // still point into its source. The single instance in tables() avoids that.
    F::SliderData sliders[31];
    char addresses[31][40];
    char names[31][16];
    // 31 faders, 31 gain labels, two end pieces and the closing row make 65 entries.
    F::WidgetData faderRows[31 * 2 + 3];
    F::WidgetData overviewRows[13];
    F::WidgetData scrollRows[2];
    F::WidgetData rows[21];
    UIWidgets::PALabelData frequency[11];

    Tables()
    {
        int n = 0;
        // The end piece sits one fader step left of band 0, at 16 - 63 = -47, and its counterpart
        // after the loop sits at 16 + 63 * 31 = 1969. They carry the fader background on past the
        // first and last band.
        faderRows[n++] = F::baseRow(nullptr, 0, {-47, 20, 93, 251}, 0, &kFaderEnd);
        for (int b = 0; b < 31; ++b) {
            sliders[b] = bandSlider(GeqOverviewRules::kBandNames[b]);
            // The longest address, that of band 30, has 28 characters and the longest name has 13,
            // so both fit with their terminator. Bands count from 0 in the address but from 1 in
            // the widget name.
            std::snprintf(addresses[b], sizeof addresses[b], "#SEL_CH/GEQ:0/Band:%d/Gain:0", b);
            std::snprintf(names[b], sizeof names[b], "SliderFader%02d", b + 1);
            // Faders are 93 wide on a step of 63, so each one overlaps its neighbour by 30 pixels.
            faderRows[n++] = F::sliderRow(names[b], static_cast<uint32_t>(b), {16 + 63 * b, 20, 93, 251}, addresses[b],
                                          C, &sliders[b]);
        }
        faderRows[n++] = F::baseRow(nullptr, 0, {1969, 20, 63, 251}, 0, &kFaderEnd);
        for (int b = 0; b < 31; ++b) {
            // Each label takes the address of the fader below it, so both follow the same gain
            // value.
            faderRows[n++] = F::labelRow(nullptr, static_cast<uint32_t>(b), {16 + 63 * b, 0, 93, 20}, addresses[b], 0,
                                         &kGain);
        }
        faderRows[n] = F::endRow();
        overviewRows[0] = F::baseRow("GraphOverview", 0, {24, 20, 575, 57}, C, &kGraph);
        for (int i = 0; i < 11; ++i) {
            // Each label needs a record of its own for its title, and the row keeps a pointer to
            // it, so the copies live in the struct and not on the stack.
            frequency[i] = kFrequency;
            frequency[i].title = kLabelNames[i];
            overviewRows[i + 1] = F::labelRow(nullptr, static_cast<uint32_t>(i + 1), {19 + 54 * i, 0, 44, 18}, nullptr,
                                              F::ROW_OPAQUE, &frequency[i]);
        }
        overviewRows[12] = F::endRow();
        // The content is 32 steps of 63 wide, 2016 in all; the scroll area that holds it is 567
        // wide and so spans nine steps.
        scrollRows[0] = F::baseRow("FaderBase", 0, {0, 0, 2016, 271}, C, &kBlack, faderRows);
        scrollRows[1] = F::endRow();
        int r = 0;
        rows[r++] = F::buttonRow("GEQOn", 0, {5, 8, 106, 52}, "#SEL_CH/GEQ:0/On:0", nullptr, C, &kGeqOn);
        rows[r++] = F::buttonRow("LinkL", 0, {124, 13, 58, 42}, nullptr, nullptr, C, &kLinkL);
        rows[r++] = F::buttonRow("LinkOn", 0, {182, 13, 54, 42}, nullptr, nullptr, C, &kLinkOn);
        rows[r++] = F::buttonRow("LinkR", 0, {236, 13, 58, 42}, nullptr, nullptr, C, &kLinkR);
        rows[r++] = F::labelRow("LabelRecallSafe", 0, {351, 16, 180, 36}, nullptr, 0, &kRecallSafe);
        rows[r++] = F::baseRow(nullptr, 0, {368, 22, 26, 24}, 0, &kRecallSafeIcon);
        rows[r++] = F::buttonRow("RecallSafe", 0, {488, 10, 52, 51}, nullptr, nullptr, C, &kPlainButton);
        rows[r++] = F::baseRow("OverviewBase", 0, {0, 70, 630, 78}, F::ROW_OPAQUE, &kBlack, overviewRows);
        rows[r++] = F::row(F::WIDGET_SCROLL_AREA, "FaderScroll", 0, {42, 160, 567, 271}, nullptr, nullptr, C, &kScroll,
                           scrollRows);
        rows[r++] = F::labelRow(nullptr, 0, {642, 92, 40, 21}, nullptr, 0, &kOut);
        rows[r++] = F::baseRow(nullptr, 0, {647, 117, 31, 11}, 0, &kOverText);
        // The mono meter and the stereo pair share the same place. setMeter shows one or the
        // other.
        rows[r++] = F::meterRow("MeterMono", 0, {658, 147, 8, 215}, 0, &kGeqMeter);
        rows[r++] = F::meterRow("MeterStL", 0, {652, 147, 8, 215}, 0, &kGeqMeter);
        rows[r++] = F::meterRow("MeterStR", 0, {664, 147, 8, 215}, 0, &kGeqMeter);
        rows[r++] = F::baseRow(nullptr, 0, {674, 130, 17, 234}, 0, &kGeqScale);
        rows[r++] = F::baseRow(nullptr, 0, {609, 396, 48, 23}, 0, &kAvailableBack);
        rows[r++] = F::labelRow("AvailableBands", 0, {653, 393, 42, 28}, nullptr, C, &kAvailable);
        rows[r++] = F::buttonRow("FaderAssign", 0, {541, 13, 136, 42}, "/ConsoleSetup/Common:0/GEQOnFader:0/On:0",
                                 nullptr, C, &kFaderAssign);
        rows[r++] = F::baseRow("FaderRangeBar", 0, {29, 148, 565, 12}, 0, &kPlain);
        rows[r] = F::endRow();
    }
};

const Tables& tables()
{
    // A local static is built on the first call, just once even if threads arrive together, and
    // its address stays the same, which the pointers inside the rows depend on.
    static const Tables t;
    return t;
}

// The position of an entry is its slot number: the constructor uses the slot both as index here
// and as binding number. New entries therefore have to match the PRM_ values, and moving one would
// attach a slot to the wrong address.
const char* const kGeqBindings[] = {"/ConsoleSetup/Common:0/SelectedCH:0",
                                    "#SEL_CH/Signal:0/Relation:0",
                                    "#SEL_CH/GEQ:0/LRLink:0",
                                    "/Setup/RecallSafe:0/ZQ:0/#SEL_RSAFE_FXTYPE/SafeOn:0",
                                    "/Setup/RecallSafe:0/ZQ:0/#SEL_RSAFE_FXTYPE/Target:0",
                                    "#SEL_CH/GEQ:0/On:0",
                                    "#GAIN_BAND_SEL_CH/GEQ/Band/Gain",
                                    "/ConsoleSetup/Common:0/GEQOnFader:0/On:0",
                                    "/ConsoleStatus/Common:0/GEQOnFader:0/TargetGEQ:0",
                                    "/ConsoleSetup/Common:0/GEQOnFader:0/#GEQ/StartBand:0",
                                    "/ConsoleStatus/GUI:0/GEQ:0/KnobAssign:0",
                                    "/ConsoleStatus/GUI:0/GEQ:0/BandSelect:0"};

// Tells the strip under which slot numbers this widget has bound the values they share.
const GeqFaderStrip::Slots kSlots = {Widget_GEQ::PRM_ON,         Widget_GEQ::PRM_ON_FADER,
                                     Widget_GEQ::PRM_TARGET,     Widget_GEQ::PRM_START_BAND,
                                     Widget_GEQ::PRM_KNOB_ASSIGN, Widget_GEQ::PRM_BAND_SELECT};

bool isEditor()
{
    return TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR;
}

}  // namespace

// The bus kind ("Mix", "Stereo") and its placeholders, shared with the
// selected-channel module.
bool evaluateGeqAddress(const TavrinChInfo& channel, QString& address)
{
    // Only AUX and stereo buses have an address here. For other categories the text is left
    // untouched and false is returned.
    const int category = channel.getCategory();
    if (category != TavrinChInfo::CHCAT_AUX && category != TavrinChInfo::CHCAT_STEREO) {
        return false;
    }
    // An AUX channel with id 3 gives "Mix:3", so the recall-safe address becomes
    // /Setup/RecallSafe:0/ZQ:0/Mix:3/SafeOn:0.
    const QString kind = QStringLiteral("%1:%2")
                             .arg(category == TavrinChInfo::CHCAT_AUX ? QStringLiteral("Mix") : QStringLiteral("Stereo"))
                             .arg(channel.getId());
    // Stays false when no known placeholder was found. #SEL_CH is not among them, so an address
    // with that one alone is reported as not handled.
    bool done = false;
    for (const char* placeholder : {"#SEL_RSAFE_FXTYPE", "#GEQ"}) {
        if (address.contains(QLatin1String(placeholder))) {
            address.replace(QLatin1String(placeholder), kind);
            done = true;
        }
    }
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#GAIN_BAND_SEL_CH"))) {
        QString path = QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
        // Strips each index from the path, so that "A:0/B:3" becomes "A/B". The gain slot then
        // names no single channel or band, and modelValueChanged passes the channel id along with
        // the data.
        path.remove(QRegularExpression(QStringLiteral(":\\d+")));
        address.replace(QLatin1String("#GAIN_BAND_SEL_CH"), path);
        done = true;
    }
    return done;
}

Widget_GEQ::Widget_GEQ(QWidget* parent, GEQType type, const TavrinChInfo& channel, ICallBack* callback)
    : UIWidgets::PAWidget(parent),
      m_Type(type),
      m_ChInfo(channel),
      m_Callback(callback),
      m_Strip(nullptr),
      m_Upper(false),
      m_Editor(isEditor()),
      m_RtaTimer(0)
{
    setObjectName(QStringLiteral("Widget_GEQ"));
    (void)m_LinkControl.initialize(m_Fields);
    const unsigned product = TavrinProductInfo::getInstance().productType();
    TavrinWidgetFactory factory;
    (void)factory.create(this, tables().rows);
    auto* assign = findChild<UIWidgets::PAButton*>(QStringLiteral("FaderAssign"));
    // The editor and this product have no use of GEQ on fader from this page, so the key is hidden
    // and left unconnected. The strip gets the same condition as its last argument.
    if (m_Editor || product == TavrinProductInfo::PRODUCT_ZQRACK) {
        if (assign != nullptr) {
            assign->hide();
        }
    } else if (assign != nullptr) {
        connect(assign, &UIWidgets::PAButton::released, this, &Widget_GEQ::releaseButtonFaderAssign);
    }
    m_Strip = new GeqFaderStrip(*this, GeqFaderStrip::kPageLook, kSlots, GeqOverviewRules::pageTable(product),
                                m_Editor || product == TavrinProductInfo::PRODUCT_ZQRACK);
    // The strip needs the children made by the factory, so attach cannot come earlier. If it
    // fails, the constructor ends here with the buttons unconnected and the parameter slots
    // unbound.
    if (!m_Strip->attach()) {
        jlib_cfg_dbgbrk(kGeqSource, 147);
        return;
    }
    // The masks over the strip's ends.
    for (const auto& mask : {std::make_pair(QRect(0, 150, 70, 281), ":/GEQ/GEQ_bg_mask_left"),
                             std::make_pair(QRect(575, 160, 34, 281), ":/GEQ/GEQ_bg_mask_right")}) {
        auto* base = new UIWidgets::PABase(this);
        base->setGeometry(mask.first);
        (void)base->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image9Parts, mask.second);
        // The masks are created after the strip's widgets and therefore lie on top of them.
        // Without this attribute they would catch the mouse events meant for the faders at both
        // ends.
        base->setAttribute(Qt::WA_TransparentForMouseEvents);
        base->setOpaquePaint(false);
        base->show();
    }
    // Losing the focus forces the Shift LED off; gaining it works the LED state out again.
    connect(m_Strip, &GeqFaderStrip::focusChanged, this, [this](bool focusIn) { (void)updateShiftLedStatus(!focusIn); });
    for (const char* name : {"LinkOn", "LinkL", "LinkR", "RecallSafe"}) {
        if (auto* b = findChild<UIWidgets::PAButton*>(QLatin1String(name))) {
            const QString n = QLatin1String(name);
            connect(b, &UIWidgets::PAButton::released, this,
                    n == QLatin1String("LinkOn")  ? &Widget_GEQ::releaseButtonLinkOn
                    : n == QLatin1String("LinkL") ? &Widget_GEQ::releaseButtonLinkL
                    : n == QLatin1String("LinkR") ? &Widget_GEQ::releaseButtonLinkR
                                                  : &Widget_GEQ::releaseButtonRecallSafe);
            if (n == QLatin1String("RecallSafe")) {
                connect(b, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_GEQ::paintRecallSafeButton);
            }
        }
    }
    setParameterName(QLatin1String(kGeqBindings[PRM_GAIN]), PRM_GAIN, true);
    m_Strip->faderScrolled();
    // Covers slots 0 to 11 except 6, the gain entry, which was bound just above before the strip
    // was told of its scroll position.
    for (unsigned slot : {0u, 1u, 2u, 5u, 3u, 4u, 7u, 8u, 9u, 10u, 11u}) {
        setParameterName(QLatin1String(kGeqBindings[slot]), slot, true);
    }
    m_Strip->setChannelPath(QString::fromStdString(m_ChInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    // The callback is asked each time the strip wants the offset, so a later change is picked up.
    // Without a callback the offset is 0.
    m_Strip->setRtaOffset([this] { return m_Callback != nullptr ? m_Callback->getRTAOffset() : 0u; });
    (void)setButtonRSafe();
}

Widget_GEQ::~Widget_GEQ()
{
    // The knob assignment is console state that outlives this page, so it is set back to 0 here,
    // provided the slot was ever bound.
    if (modelData(PRM_KNOB_ASSIGN) != nullptr) {
        (void)setModelValue(JVariant(0u), PRM_KNOB_ASSIGN);
    }
    (void)TavrinHUILEDAccessor::setLEDStatus("Shift", TavrinHUILEDAccessor::LED_OFF, 0);
}

bool Widget_GEQ::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    return evaluateGeqAddress(m_ChInfo, address);
}

unsigned Widget_GEQ::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // The base class handles the change first. Its result is returned at the end unless the gain
    // case fails.
    const unsigned result = UIWidgets::PAWidget::modelValueChanged(index, data);
    switch (index) {
    // Whether the AUX is one of a pair decides the link keys, their titles and the choice of
    // meters, so all of them are set up again.
    case PRM_RELATION:
        (void)setConditions(true);
        (void)refreshGraphCache();
        break;
    case PRM_LR_LINK:
        (void)changeButton("LinkOn", m_LinkControl.isLRLink(m_ChInfo, TavrinMMSLinkControl::MODULE_TYPE_GEQ) ? 1 : 0,
                           true);
        (void)refreshGraphCache();
        break;
    case PRM_SAFE_ON:
    case PRM_SAFE_TARGET:
        (void)setButtonRSafe();
        break;
    case PRM_ON:
        (void)refreshGraphCache();
        if (m_Strip != nullptr) {
            (void)m_Strip->updateFaders();
        }
        break;
    // A gain change can alter the number of bands in use, so that display is refreshed before the
    // strip moves its faders. If the strip reports an error, the Shift LED is left as it was.
    case PRM_GAIN:
        if (m_Strip == nullptr) {
            return kFail;
        }
        (void)updateAvailableBands();
        if (UIWidgets::isError(m_Strip->followGainChange(data, m_ChInfo.getId(), true))) {
            return kFail;
        }
        (void)updateShiftLedStatus(false);
        break;
    // Switching GEQ on fader rewrites the target value; where that changes, it returns as
    // PRM_TARGET and repaints the range bar.
    case PRM_ON_FADER:
        (void)refreshTargetGEQ();
        break;
    case PRM_TARGET:
    case PRM_START_BAND:
        if (auto* bar = findChild<QWidget*>(QStringLiteral("FaderRangeBar"))) {
            bar->update();
        }
        break;
    case PRM_KNOB_ASSIGN:
        if (m_Strip != nullptr) {
            m_Strip->setKnobAssign(data.value(false, nullptr, nullptr).toUInt32());
        }
        break;
    case PRM_BAND_SELECT:
        (void)setSelectedBandFocus();
        break;
    default:
        break;
    }
    return result;
}

unsigned Widget_GEQ::setSelChInfo(const TavrinChInfo& channel)
{
    // Must be set before refreshAddress, because evaluateParameterAddress fills the placeholders
    // from m_ChInfo. The fader and band updates follow the refresh so that they read the new
    // channel.
    m_ChInfo = channel;
    if (m_Strip != nullptr) {
        m_Strip->setChannelPath(QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    }
    (void)refreshAddress(true);
    if (m_Strip != nullptr) {
        (void)m_Strip->refreshStartBand();
        (void)m_Strip->updateFaders();
    }
    (void)updateAvailableBands();
    // Points the RTA at the new channel. If that value cannot be reached, the step is skipped and
    // the call still succeeds.
    ModelFramework::TempModelData target;
    if (modelData(target, QStringLiteral("/Volatile/Meter:0/RTA:0/Target:0")) == 0 && target.isValid()) {
        (void)target.setValue(JVariant(channel.toData()), 0);
    }
    return 0;
}

unsigned Widget_GEQ::changeButton(const char* name, unsigned state, bool repaint)
{
    auto* b = findChild<UIWidgets::PAButton*>(QLatin1String(name));
    if (b == nullptr) {
        return kFail;
    }
    // A hidden button keeps its state and counts as success. isHidden is true only for a button
    // hidden itself, so the update also works while the whole page is not on screen.
    if (b->isHidden()) {
        return 0;
    }
    (void)b->changeState(static_cast<int>(state), true);
    if (repaint) {
        b->update();
    }
    return 0;
}

unsigned Widget_GEQ::setConditions(bool repaint)
{
    const bool stereoBus = m_ChInfo.getCategory() == TavrinChInfo::CHCAT_STEREO;
    // A stereo bus always has a partner side, an AUX only while its relation value is not 0.
    const bool shown = stereoBus || (m_ChInfo.getCategory() == TavrinChInfo::CHCAT_AUX && modelValueUInt(PRM_RELATION) != 0);
    const int id = m_ChInfo.getId();
    // Visibility comes before the states, because changeButton skips hidden buttons and a key that
    // has just appeared would keep an old state.
    for (const char* name : {"LinkOn", "LinkL", "LinkR"}) {
        if (auto* b = findChild<UIWidgets::PAButton*>(QLatin1String(name))) {
            b->setVisible(shown);
        }
    }
    auto* left = findChild<UIWidgets::PAButton*>(QStringLiteral("LinkL"));
    auto* right = findChild<UIWidgets::PAButton*>(QStringLiteral("LinkR"));
    if (left != nullptr && right != nullptr) {
        // The titles name both halves of the pair whichever one is selected: id 4 and id 5 both
        // give AUX5 and AUX6. The low bit of the id then lights one side, L for 4 and R for 5.
        left->setTitle(stereoBus ? QStringLiteral("L") : QStringLiteral("AUX%1").arg(2 * (id / 2) + 1));
        right->setTitle(stereoBus ? QStringLiteral("R") : QStringLiteral("AUX%1").arg(2 * (id / 2) + 2));
    }
    unsigned result = changeButton(
        "LinkOn", m_LinkControl.isLRLink(m_ChInfo, TavrinMMSLinkControl::MODULE_TYPE_GEQ) ? 1 : 0, repaint);
    result |= changeButton("LinkR", (id & 1) != 0 ? 1 : 0, repaint);
    result |= changeButton("LinkL", (id & 1) == 0 ? 1 : 0, repaint);
    return result | setMeter();
}

unsigned Widget_GEQ::setMeter()
{
    // Chooses between one meter and a left and right pair. Any category other than AUX and stereo
    // fails before a meter is touched.
    unsigned kind = 0;
    bool stereo = true;
    if (m_ChInfo.getCategory() == TavrinChInfo::CHCAT_AUX) {
        kind = 5;
        stereo = modelValueUInt(PRM_RELATION) != 0;
    } else if (m_ChInfo.getCategory() == TavrinChInfo::CHCAT_STEREO) {
        kind = 7;
    } else {
        return kFail;
    }
    auto* mono = findChild<Widget_Meter*>(QStringLiteral("MeterMono"));
    auto* left = findChild<Widget_Meter*>(QStringLiteral("MeterStL"));
    auto* right = findChild<Widget_Meter*>(QStringLiteral("MeterStR"));
    if (mono == nullptr || left == nullptr || right == nullptr) {
        return kFail;
    }
    const int id = m_ChInfo.getId();
    // Clearing the low bit finds the left channel from either side: ids 4 and 5 both give 4 for
    // the left meter and 5 for the right. Only the meters about to be shown get a new accessor.
    if (stereo) {
        (void)left->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(kind, 18, id & ~1));
        (void)right->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(kind, 18, (id & ~1) + 1));
    } else {
        (void)mono->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(kind, 18, id));
    }
    mono->setVisible(!stereo);
    left->setVisible(stereo);
    right->setVisible(stereo);
    return 0;
}

unsigned Widget_GEQ::setButtonRSafe()
{
    auto* label = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelRecallSafe"));
    if (label == nullptr) {
        return kFail;
    }
    const unsigned target = modelValueUInt(PRM_SAFE_TARGET);
    // Safe counts for the GEQ when the target is 0 or has bit 8 set: 12 lights the label, 4 does
    // not. Only the label colour changes; the button itself shows no state.
    const bool on = modelValueUInt(PRM_SAFE_ON) != 0 && (target == 0 || (target & 8) != 0);
    label->setTitleColor(QColor(on ? QStringLiteral("#82C212") : QStringLiteral("#DADADA")));
    label->update();
    return 0;
}

void Widget_GEQ::paintRecallSafeButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& consumed)
{
    // The signal hands over a general widget. Anything but a button is passed back as not
    // consumed, so that its normal painting goes on.
    auto* b = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (b == nullptr) {
        consumed = false;
        return;
    }
    QPainter painter(b);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(13, 11),
                                           b->isPressed() ? QStringLiteral(":/Common/Button/bt_jump_off_handled")
                                                          : QStringLiteral(":/Common/Button/bt_jump_off"));
}

unsigned Widget_GEQ::refreshGraphCache()
{
    return m_Strip != nullptr ? m_Strip->refreshGraphCache() : kFail;
}

unsigned Widget_GEQ::updateAvailableBands()
{
    return m_Strip != nullptr ? m_Strip->updateAvailableBands(m_ChInfo, m_LinkControl) : kFail;
}

unsigned Widget_GEQ::selectChannel(int id)
{
    // Only the selected-channel value is written. m_ChInfo stays as it is until setSelChInfo is
    // called with the new channel.
    const TavrinChInfo partner(m_ChInfo.getCategory(), id, false);
    return setModelValue(JVariant(partner.toData()), PRM_SEL_CH);
}

unsigned Widget_GEQ::releaseButtonLinkL(UIWidgets::PAButton*)
{
    // Left sides have even ids, so id 5 selects 4, while id 4 is already the left side and nothing
    // is written. releaseButtonLinkR mirrors this for the odd ids.
    return (m_ChInfo.getId() & 1) != 0 ? selectChannel(m_ChInfo.getId() - 1) : 0;
}

unsigned Widget_GEQ::releaseButtonLinkR(UIWidgets::PAButton*)
{
    return (m_ChInfo.getId() & 1) == 0 ? selectChannel(m_ChInfo.getId() + 1) : 0;
}

unsigned Widget_GEQ::releaseButtonLinkOn(UIWidgets::PAButton*)
{
    // An existing link is broken at once. Making one only opens the confirm view, with the channel
    // passed along as an option, so the LinkOn key lights when the link value changes and not on
    // the press.
    if (m_LinkControl.isLRLink(m_ChInfo, TavrinMMSLinkControl::MODULE_TYPE_GEQ)) {
        return m_LinkControl.breakLRLink(m_ChInfo, TavrinMMSLinkControl::MODULE_TYPE_GEQ);
    }
    QCoreApplication* application = QCoreApplication::instance();
    auto* system =
        application != nullptr ? application->findChild<UIWidgets::GUISystem*>(QStringLiteral("GUISystem")) : nullptr;
    if (system == nullptr) {
        return kFail;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ChInfoData"), m_ChInfo.toData());
    return system->sendOpenViewEvent(QStringLiteral("View_ConfirmGEQLinkOn"), options, true);
}

unsigned Widget_GEQ::releaseButtonRecallSafe(UIWidgets::PAButton*)
{
    emit requestViewOpen(QStringLiteral("View_SettingRecallSafe"));
    return 0;
}

unsigned Widget_GEQ::releaseButtonFaderAssign(UIWidgets::PAButton* button)
{
    // The key is bound to the on-fader value itself, so only the target that depends on it has to
    // be worked out here.
    return button != nullptr ? refreshTargetGEQ() : kFail;
}

unsigned Widget_GEQ::getTargetGEQ_Number() const
{
    return GeqOverviewRules::targetGEQNumber(m_ChInfo.getCategory(), m_ChInfo.getId());
}

unsigned Widget_GEQ::setTargetGEQ(unsigned number)
{
    // In the editor the call succeeds without writing. Elsewhere an unbound slot is a failure.
    // setGEQOnFader keeps the same rule.
    if (m_Editor) {
        return 0;
    }
    return modelData(PRM_TARGET) != nullptr ? setModelValue(JVariant(number), PRM_TARGET) : kFail;
}

unsigned Widget_GEQ::setGEQOnFader(bool on)
{
    if (m_Editor) {
        return 0;
    }
    return modelData(PRM_ON_FADER) != nullptr ? setModelValue(JVariant(on ? 1u : 0u), PRM_ON_FADER) : kFail;
}

bool Widget_GEQ::getGEQOnFader() const
{
    return modelValueUInt(PRM_ON_FADER) != 0;
}

unsigned Widget_GEQ::clearTargetGEQ()
{
    (void)setGEQOnFader(false);
    return setTargetGEQ(0);
}

unsigned Widget_GEQ::refreshTargetGEQ()
{
    // Target 0 stands for no GEQ on the faders, so switching the function off also clears the
    // target.
    return setTargetGEQ(getGEQOnFader() ? getTargetGEQ_Number() : 0);
}

unsigned Widget_GEQ::setFaderInfo(unsigned page, unsigned startBand, unsigned endBand, unsigned focusBand)
{
    if (m_Strip == nullptr || m_Strip->scroll() == nullptr) {
        return kFail;
    }
    const GeqOverviewRules::FaderRangeTable& table = m_Strip->table();
    // An unknown page falls back to page 0, since the number is used with the strip's page table
    // below.
    page = page < table.pageCount ? page : 0;
    (void)m_Strip->setFaderPage(page);
    // Starts as the requested band, so a usable value is there even if openingOffset leaves it
    // alone.
    unsigned start = startBand;
    (void)GeqOverviewRules::openingOffset(table, page, startBand, endBand, start);
    Widget_Slider* first = m_Strip->fader(start);
    if (first == nullptr) {
        return kFail;
    }
    // Rounds the fader's x position to a whole step. Band 10 stands at 16 + 63 * 10 = 646, and
    // (646 + 15) / 63 * 63 gives 630, which puts that band at the left end of the window.
    m_Strip->scroll()->setOffsetValue((first->x() + 15) / 63 * 63);
    // A focus band out of range is skipped without an error, so the page can be opened without
    // moving the focus.
    if (focusBand < static_cast<unsigned>(m_Strip->gainWidgets().size()) && m_Strip->fader(focusBand) != nullptr) {
        (void)m_Strip->focusBand(focusBand, true, true);
    }
    return 0;
}

unsigned Widget_GEQ::setSelectedBandFocus()
{
    if (m_Strip == nullptr || modelData(PRM_BAND_SELECT) == nullptr) {
        return kFail;
    }
    const int band = modelValueInt(PRM_BAND_SELECT);
    if (band < 0 || band >= m_Strip->gainWidgets().size()) {
        return kFail;
    }
    Widget_Slider* slider = m_Strip->fader(static_cast<unsigned>(band));
    // A fader that already has the focus is left alone, so a selection that merely reports the
    // present focus does not set it again. Hidden faders are skipped too.
    if (slider != nullptr && slider->isVisible() && !slider->hasFocus()) {
        (void)m_Strip->focusBand(static_cast<unsigned>(band), true, true);
    }
    return 0;
}

unsigned Widget_GEQ::updateShiftLedStatus(bool off)
{
    // All conditions must hold for a lit LED. m_Upper starts false and is set by showEvent, so a
    // page that has not been shown yet keeps the LED off.
    const bool lit = !off && m_Upper && m_Strip != nullptr && m_Strip->isShiftLedLit();
    return TavrinHUILEDAccessor::setLEDStatus("Shift", lit ? TavrinHUILEDAccessor::LED_ON : TavrinHUILEDAccessor::LED_OFF,
                                              0);
}

bool Widget_GEQ::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    // Without an event or a strip the answer is true and nothing is forwarded. The order matters,
    // as the last term dereferences both. panelButtonRelease works the same way.
    return event == nullptr || m_Strip == nullptr || m_Strip->shiftPress(*event);
}

bool Widget_GEQ::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    return event == nullptr || m_Strip == nullptr || m_Strip->shiftRelease(*event);
}

void Widget_GEQ::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

void Widget_GEQ::showEvent(QShowEvent* event)
{
    UIWidgets::PAWidget::showEvent(event);
    (void)refreshGraphCache();
    m_Upper = true;
    (void)startTimerRTA();
    if (m_Strip != nullptr) {
        // The assignment may have changed while the page was hidden, so the strip is given the
        // current value on each show.
        m_Strip->setKnobAssign(modelValueUInt(PRM_KNOB_ASSIGN));
    }
}

void Widget_GEQ::hideEvent(QHideEvent* event)
{
    UIWidgets::PAWidget::hideEvent(event);
    // Stops the regular repainting while the page is out of sight; the next showEvent starts it
    // again.
    deleteTimer(m_RtaTimer);
}

unsigned Widget_GEQ::startTimerRTA()
{
    // A show while shown must not leave a second timer behind.
    deleteTimer(m_RtaTimer);
    // The RTA state is checked only here, at the start. A period of 50 ms gives about 20 repaints
    // a second, and a coarse timer is exact enough for that.
    if (m_Strip != nullptr && m_Strip->isRtaShown()) {
        m_RtaTimer = startTimer(50, Qt::CoarseTimer);
    }
    // Also reports failure when the RTA is not shown and so no timer was wanted; showEvent ignores
    // the result.
    return m_RtaTimer != 0 ? 0 : kFail;
}

void Widget_GEQ::deleteTimer(int& timer)
{
    // 0 means no timer runs, which is also what startTimer returns on failure. The id is passed by
    // reference and reset, so a second call does nothing.
    if (timer != 0) {
        killTimer(timer);
        timer = 0;
    }
}

void Widget_GEQ::timerEvent(QTimerEvent* event)
{
    // Timers other than the RTA one belong to the base class and are passed on to it below.
    if (event->timerId() == m_RtaTimer && m_RtaTimer != 0) {
        // The bars only: the curve stays cached until it changes.
        if (m_Strip != nullptr && m_Strip->overview() != nullptr) {
            m_Strip->overview()->update();
        }
        return;
    }
    UIWidgets::PAWidget::timerEvent(event);
}

}  // namespace TAVRIN
