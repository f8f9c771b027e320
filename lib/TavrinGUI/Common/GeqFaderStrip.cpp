/*
 * Runs a strip of 31 GEQ faders and the small response overview that goes with it, on the
 * parameters of a host widget. attach() finds the child widgets by name and has to succeed before
 * the rest can work. Scrolling the faders moves the highlight on the overview and dragging the
 * highlight scrolls the faders, with m_Dragging keeping the two from correcting each other. A
 * change of gain, focus or highlight marks the cached curve dirty, and the overview's next paint
 * draws it again from the faders' model data. The panel's knob and Shift key act on the focused
 * slider, which the strip also scrolls into view.
 */
#include "TavrinGUI/Common/GeqFaderStrip.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTimer>

#include <cstring>
#include <vector>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/Common/EqEditRules.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/Widget_Slider.h"
#include "TavrinHUI/TavrinHUILEDAccessor.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/ParameterAccessor.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "UI/GUIWidget/UIResults.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

namespace G = GeqOverviewRules;
// Panel events of any other category are ignored by both the knob's button handler and its encoder
// handler.
const unsigned kKnobElement = 8;
// Travels with each gain step made by the knob, as the last argument of incDec in
// encoderEventSlider.
const uint8_t kKnobFactor = 36;
const char* const kGeqStripSource = "lib/TavrinGUI/Common/GeqFaderStrip";
// Band i's bar stands at x = kRtaFirstX + kRtaPitch * i on the overview's
// bottom and leaves out its lowest row.
const int kRtaFirstX = 10;
const int kRtaPitch = 18;
const int kRtaWidth = 15;
const int kRtaBottom = 57;

}  // namespace

// The initialisers are positional, so a value added or moved here must match the order of Look's
// members. The bar images are indexed [focused][GEQ on], the background and knob images [focused].
const GeqFaderStrip::Look GeqFaderStrip::kPageLook = {
    &G::kPageStrip,
    541,
    18.0f,
    18.0f,
    17.0f,
    true,
    18.0f,
    2.0f,
    QRectF(-3, -2, 4, 4),
    QRectF(-5, -4, 8, 8),
    3.0f,
    12,
    QPoint(46, 31),
    ":/GEQ/GEQ_bg_graph",
    ":/GEQ/GEQ_bg_graph_highlight",
    {{":/GEQ/GEQ_sld_off_fg", ":/GEQ/GEQ_sld_fg"}, {":/GEQ/GEQ_sld_off_fg_selected", ":/GEQ/GEQ_sld_fg_selected"}},
    {":/GEQ/GEQ_sld_bg", ":/GEQ/GEQ_sld_bg_selected"},
    {":/GEQ/GEQ_knob", ":/GEQ/GEQ_knob_selected"},
    ":/GEQ/GEQ_knob_focus",
    ":/GEQ/GEQ_knob_focus_h",
    ":/GEQ/GEQ_knob_focus_v",
    ":/GEQ/GEQ_bg_graph_RTA"};

// Differs from the page in geometry, images and the missing analyser; both run through the same
// code, so a change of behaviour in the methods below reaches both.
const GeqFaderStrip::Look GeqFaderStrip::kModuleLook = {
    &G::kModuleStrip,
    211,
    14.0f,
    10.5f,
    9.5f,
    false,
    10.5f,
    1.0f,
    QRectF(-1.5, -1, 2, 2),
    QRectF(-2.5, -2, 4, 4),
    2.0f,
    0,
    QPoint(35, 26),
    ":/SelChView/GEQ/GEQ_bg_graph",
    ":/SelChView/GEQ/GEQ_bg_graph_highlight",
    {{":/SelChView/GEQ/GEQ_sld_off_fg", ":/SelChView/GEQ/GEQ_sld_fg"},
     {":/SelChView/GEQ/GEQ_sld_off_fg_selected", ":/SelChView/GEQ/GEQ_sld_fg_selected"}},
    {":/SelChView/GEQ/GEQ_sld_bg", ":/SelChView/GEQ/GEQ_sld_bg_selected"},
    {":/SelChView/GEQ/GEQ_knob", ":/SelChView/GEQ/GEQ_knob_selected"},
    ":/SelChView/GEQ/GEQ_knob_focus",
    ":/SelChView/GEQ/GEQ_knob_focus_h",
    ":/SelChView/GEQ/GEQ_knob_focus_v",
    nullptr};  // the module's overview has no analyser

// Only stores the references and sets up the Shift timer; no child widget is looked up until
// attach(). The look, slots and table must outlive the strip if the members hold them by
// reference.
GeqFaderStrip::GeqFaderStrip(UIWidgets::PAWidget& host, const Look& look, const Slots& bindings,
                             const G::FaderRangeTable& table, bool editor)
    : QObject(&host),
      m_Host(host),
      m_Look(look),
      m_Slots(bindings),
      m_Table(table),
      m_Editor(editor),
      m_Scroll(nullptr),
      m_Overview(nullptr),
      m_OverviewBase(nullptr),
      m_FaderBase(nullptr),
      m_RangeBar(nullptr),
      m_Dragging(false),
      m_PressedInHighlight(false),
      m_DisplayLow(0.0),
      m_DisplayHigh(0.0),
      m_Dirty(true),
      m_Page(0),
      m_PushState(0),
      m_ShiftTimer(new QTimer(this)),
      m_ShiftSlider(nullptr),
      m_KnobAssign(0)
{
    // Separates the two uses of Shift: released within 500 ms it toggles the knob assignment, held
    // longer it fires panelShiftHolded once and resets the gain.
    m_ShiftTimer->setInterval(500);
    m_ShiftTimer->setSingleShot(true);
    connect(m_ShiftTimer, &QTimer::timeout, this, &GeqFaderStrip::panelShiftHolded);
    // Default answer to which band's point the overview marks: the focused slider's tag, or -1,
    // which matches no band in drawFreqPoint.
    m_SelectedBand = [this] {
        Widget_Slider* slider = focusedSlider();
        return slider != nullptr ? static_cast<int>(slider->tag()) : -1;
    };
}

GeqFaderStrip::~GeqFaderStrip() {}

// Looks the widgets up by object name, connects them and builds the curve objects. It reads the
// sizes of the overview and the scroll area, so their geometry has to be set before the call.
bool GeqFaderStrip::attach()
{
    m_Scroll = m_Host.findChild<UIWidgets::PAScrollArea*>(QStringLiteral("FaderScroll"));
    m_Overview = m_Host.findChild<UIWidgets::PAWidget*>(QStringLiteral("GraphOverview"));
    m_OverviewBase = m_Host.findChild<UIWidgets::PAWidget*>(QStringLiteral("OverviewBase"));
    m_FaderBase = m_Host.findChild<UIWidgets::PAWidget*>(QStringLiteral("FaderBase"));
    // These three are required. Without OverviewBase just the frequency labels stay unlit
    // (setFreqLabel fails), and without FaderRangeBar no range is painted.
    if (m_Scroll == nullptr || m_Overview == nullptr || m_FaderBase == nullptr) {
        jlib_cfg_dbgbrk(kGeqStripSource, __LINE__);
        return false;
    }
    m_Scroll->setEnableMomentum(true);
    connect(m_Scroll, &UIWidgets::PAScrollArea::offsetChanged, this, &GeqFaderStrip::faderScrolled);
    connect(m_Overview, &UIWidgets::PAWidget::delegatePaintEvent, this, &GeqFaderStrip::paintGraphOverview);
    connect(m_Overview, &UIWidgets::PAWidget::delegateMouseEvent, this, &GeqFaderStrip::mouseGraphOverview);
    if (!m_Editor) {
        m_RangeBar = m_Host.findChild<UIWidgets::PAWidget*>(QStringLiteral("FaderRangeBar"));
        if (m_RangeBar != nullptr) {
            // The bar is for display, so presses on it have to go through to the widget beneath.
            m_RangeBar->setAttribute(Qt::WA_TransparentForMouseEvents);
            connect(m_RangeBar, &UIWidgets::PAWidget::delegatePaintEvent, this, &GeqFaderStrip::paintFaderRange);
        }
    }
    // A failed allocation leaves m_Calc null, which drawGraph tests before it draws.
    m_Calc.reset(new (std::nothrow) calc_GEQ(kRate, 31));
    (void)m_GraphData.resize(m_Look.curvePoints, kRate);
    // Sized once from the overview as it is now. If the overview has no size, the pixmap is null
    // and paintGraphOverview draws the curve straight onto the widget.
    m_Cache.reset(new QPixmap(m_Overview->size()));
    const G::Strip& s = *m_Look.strip;
    // Falls back to 1 so that a scroll area without content neither dereferences null nor divides
    // by zero below.
    const int content = m_Scroll->contentWidget() != nullptr ? m_Scroll->contentWidget()->width() : 1;
    // With a left pad the highlight takes the same share of the overview as the view takes of the
    // content: a 500 wide view on 1500 of content gives 200 on a 600 wide overview. Multiplying
    // first keeps the integer division from losing that share. Without a left pad the width is
    // fixed at 42.
    const int width = s.leftPad != 0 ? m_Scroll->width() * m_Overview->width() / content : 6 * 7;
    m_Highlight = QRect(0, 0, width, m_Overview->height());
    const bool console = TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_FIRMWARE;
    // A fader and its label carry the same tag, the band's index, and so meet in one entry of
    // m_Gains whichever is found first.
    for (UIWidgets::PAWidget* w : m_FaderBase->findChildren<UIWidgets::PAWidget*>()) {
        if (auto* slider = qobject_cast<Widget_Slider*>(w)) {
            m_Gains[w->tag()].fader = slider;
            connect(slider, &Widget_Slider::focuced, this, &GeqFaderStrip::faderFocuced);
            connect(slider, &Widget_Slider::paintSliderFocusKnob, this, &GeqFaderStrip::paintSliderKnobEvent);
            connect(slider, &UIWidgets::PAWidget::delegatePanelEncoderEvent, this, &GeqFaderStrip::encoderEventSlider);
            connect(slider, &UIWidgets::PAWidget::delegatePanelButtonEvent, this,
                    &GeqFaderStrip::panelButtonEventSlider);
            slider->setDefaultOnDoubleClick(true);
            // Set just in the firmware application; the default on double click above applies
            // everywhere.
            slider->setProductDoubleClick(console);
        } else if (auto* label = qobject_cast<UIWidgets::PALabel*>(w)) {
            m_Gains[w->tag()].label = label;
        }
    }
    return true;
}

// value() inserts nothing, so asking for an unknown band leaves m_Gains as it was. Callers have to
// test the result for null.
Widget_Slider* GeqFaderStrip::fader(unsigned band) const
{
    return m_Gains.value(band).fader;
}

// ---- shown bands, labels, highlight

unsigned GeqFaderStrip::getFaderDisplayRange(unsigned& first, unsigned& last, bool floorFirst) const
{
    // Sets both bounds to 0 as well as failing, so a caller that ignores the result still has
    // defined values.
    if (m_Scroll == nullptr) {
        first = last = 0;
        return kFail;
    }
    G::displayRange(*m_Look.strip, m_Scroll->offsetValue(), floorFirst, first, last);
    return 0;
}

unsigned GeqFaderStrip::getFaderDisplayRangeRaw(double& first, double& last) const
{
    if (m_Scroll == nullptr) {
        return kFail;
    }
    G::displayRangeRaw(*m_Look.strip, m_Scroll->offsetValue(), first, last);
    return 0;
}

// Lights the labels of the bands in view. Labels tagged 1 to 11 stand for indices 0 to 10 in
// isLabelLit, and other children of the base are left alone.
unsigned GeqFaderStrip::setFreqLabel(unsigned first, unsigned last)
{
    if (first >= 31 || last >= 31 || m_OverviewBase == nullptr) {
        return kFail;
    }
    for (QObject* child : m_OverviewBase->children()) {
        auto* label = qobject_cast<UIWidgets::PALabel*>(child);
        if (label == nullptr || label->tag() < 1 || label->tag() > 11) {
            continue;
        }
        const bool lit = G::isLabelLit(label->tag() - 1, first, last);
        label->setTitleColor(lit ? QColor(Qt::white) : QColor(Qt::darkGray));
        label->update();
    }
    return 0;
}

// Moves just the rectangle, kept within the overview by clampHighlight. The caller has to follow
// up with updateFaderScroll to move the faders and refreshGraphCache to show the change.
unsigned GeqFaderStrip::moveHighlightRect(int x)
{
    if (m_Overview == nullptr) {
        return kFail;
    }
    m_Highlight.moveLeft(G::clampHighlight(x, m_Overview->width(), m_Highlight.width()));
    return 0;
}

unsigned GeqFaderStrip::updateFaderScroll()
{
    if (m_Scroll == nullptr || m_Scroll->contentWidget() == nullptr || m_Overview == nullptr) {
        return kFail;
    }
    // A highlight as wide as the overview has no travel, so there is no position to turn into an
    // offset and the scroll area stays where it is.
    if (m_Overview->width() != m_Highlight.width()) {
        m_Scroll->setOffsetValue(G::offsetForHighlight(m_Highlight.left(), m_Scroll->contentWidget()->width(),
                                                       m_Scroll->width(), m_Overview->width(), m_Highlight.width()));
    }
    return 0;
}

// Follows a new scroll offset whatever caused it. The raw range has to be stored before
// changeFaderPage, which picks the page from m_DisplayLow and m_DisplayHigh.
void GeqFaderStrip::faderScrolled()
{
    if (m_Overview == nullptr || m_Scroll == nullptr || m_Scroll->contentWidget() == nullptr) {
        return;
    }
    unsigned first = 0, last = 0;
    if (getFaderDisplayRange(first, last, false) == 0) {
        (void)setFreqLabel(first, last);
    }
    (void)getFaderDisplayRangeRaw(m_DisplayLow, m_DisplayHigh);
    (void)changeFaderPage();
    // Sent after the range and page are up to date but before the highlight moves, so a receiver
    // must not rely on the highlight's position yet.
    emit scrolled();
    // During a drag the pointer owns the highlight. Deriving it again from the offset the drag has
    // just set could shift it by rounding while the finger still holds it.
    if (m_Dragging) {
        return;
    }
    const int content = m_Scroll->contentWidget()->width();
    // Content as wide as the view cannot scroll, which leaves no range to place the highlight in.
    if (content != m_Scroll->width()) {
        m_Highlight.moveLeft(G::highlightLeft(m_Scroll->offsetValue(), content, m_Scroll->width(),
                                              m_Overview->width(), m_Highlight.width()));
        (void)refreshGraphCache();
    }
}

// A press outside the highlight centres it on the pointer at once: with a width of 42, a press at
// x = 200 puts its left edge at 179. A press inside changes nothing until the pointer has moved
// far enough for startsDrag.
void GeqFaderStrip::mouseGraphOverview(UIWidgets::PAWidget&, QMouseEvent& event, bool&)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        // Only a press on the highlight may become a drag; any other press
        // forgets what an earlier touch recorded.
        m_Dragging = false;
        m_PressedInHighlight = m_Highlight.contains(event.pos());
        // Records where both the pointer and the highlight started, because the drag is measured
        // from the press and not from the previous move.
        if (m_PressedInHighlight) {
            m_PressPos = event.pos();
            m_PressRectPos = m_Highlight.topLeft();
        } else {
            (void)moveHighlightRect(event.pos().x() - m_Highlight.width() / 2);
            (void)updateFaderScroll();
            (void)refreshGraphCache();
        }
        break;
    case QEvent::MouseMove:
        if (!m_PressedInHighlight) {
            break;
        }
        if (!m_Dragging && G::startsDrag(m_PressPos.x(), event.pos().x())) {
            m_Dragging = true;
        }
        // Adds the whole distance since the press to the starting position, so clamping at an edge
        // builds up no error: pressed at 100 with the highlight at 80, a move to 130 puts it at
        // 110.
        if (m_Dragging) {
            (void)moveHighlightRect(m_PressRectPos.x() + event.pos().x() - m_PressPos.x());
            (void)updateFaderScroll();
            (void)refreshGraphCache();
        }
        break;
    case QEvent::MouseButtonRelease:
        m_Dragging = false;
        m_PressedInHighlight = false;
        break;
    default:
        break;
    }
}

// ---- the curve

unsigned GeqFaderStrip::refreshGraphCache()
{
    // Draws nothing itself. Several calls before the next paint cost one redraw of the curve,
    // since update() merges the requests and paintGraphOverview clears the flag.
    m_Dirty = true;
    if (m_Overview != nullptr) {
        m_Overview->update();
    }
    return 0;
}

bool GeqFaderStrip::isRtaShown() const
{
    return m_Look.rta != nullptr &&
           TavrinProductInfo::getInstance().applicationType() != TavrinProductInfo::APP_EDITOR;
}

// Cuts one bar per meter level out of an image showing all bars at full height. Fails without
// drawing when the meter pool has no data for the analyser.
unsigned GeqFaderStrip::drawGraphBackgroundRTA(QPainter& painter)
{
    const TavrinMeterPool& pool = TavrinMeterPool::getInstance();
    const unsigned char* levels = pool.getDataList(EqEditRules::kRtaCategory);
    const unsigned count = pool.getDataNum(EqEditRules::kRtaCategory);
    if (levels == nullptr || count == 0) {
        return kFail;
    }
    // Without a source for the offset the levels are taken as they are.
    const unsigned offset = m_RtaOffset ? m_RtaOffset() : 0u;
    // Has to live as long as bars, since getImage may hand back a reference to this buffer.
    QPixmap buffer;
    const QPixmap& bars = UIWidgets::StyleCollection::getInstance().getImage(buffer, QString::fromLatin1(m_Look.rta));
    for (unsigned i = 0; i < count; ++i) {
        const int h = static_cast<int>(G::rtaBarHeight(levels[i], offset));
        // The part cut below is h - 1 rows high, so a height of 1 or less would leave nothing to
        // draw.
        if (h <= 1) {
            continue;
        }
        // The same rectangle is source and target, so the image must be laid out like the
        // overview. For band 2 at h = 20 it starts at (46, 37) and is 15 wide and 19 high,
        // covering rows 37 to 55.
        const QRect part(kRtaFirstX + kRtaPitch * static_cast<int>(i), kRtaBottom - h, kRtaWidth, h - 1);
        painter.drawPixmap(part.topLeft(), bars, part);
    }
    return 0;
}

// Paints from back to front: background, analyser bars, highlight, curve. Only the curve and its
// points are cached, so the bars can change from paint to paint without the filter response being
// calculated again.
void GeqFaderStrip::paintGraphOverview(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(m_Look.graph));
    if (isRtaShown()) {
        (void)drawGraphBackgroundRTA(painter);
    }
    (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(painter, m_Highlight, QString::fromLatin1(m_Look.highlight),
                                                           10, 10);
    // Without a usable cache the curve is calculated on every paint; the result looks the same but
    // takes longer.
    if (m_Cache == nullptr || m_Cache->isNull()) {
        (void)drawGraph(painter);
        return;
    }
    if (m_Dirty) {
        // The cache is drawn over the other layers, so it must start out transparent; otherwise
        // the previous curve would show through.
        m_Cache->fill(Qt::transparent);
        // Lives in this block so that painting on the pixmap has ended before the pixmap itself is
        // drawn below.
        QPainter cache(m_Cache.get());
        (void)drawGraph(cache);
        m_Dirty = false;
    }
    painter.drawPixmap(0, 0, *m_Cache);
}

// Turns decibels into points one pixel apart, with +-24 dB spanning the height and y growing
// downwards. At a height of 60, 0 dB lies at 30, +12 dB at 15 and +24 dB at 0. Values beyond 24
// are not clamped and leave the area.
void GeqFaderStrip::makePolygon(QPolygonF& polygon, unsigned count, const double* values, float height) const
{
    polygon.clear();
    const float half = height / 2.0f;
    for (unsigned j = 0; j < count; ++j) {
        const float r = static_cast<float>(values[j]);
        polygon.append(QPointF(static_cast<float>(j) + m_Look.curveX, height - (r / 24.0f * half + half)));
    }
}

// Calculates the response of all bands together and draws it as a filled shape closed along the 0
// dB line, coloured differently inside the highlight. It paints wherever the painter points,
// either the cache or the widget.
unsigned GeqFaderStrip::drawGraph(QPainter& painter)
{
    if (m_Calc == nullptr || m_Overview == nullptr) {
        jlib_cfg_dbgbrk(kGeqStripSource, __LINE__);
        return kFail;
    }
    T_FILTER_PRMS<31> prms;
    calc_GEQ::EqMemoryData data;
    // Clearing both structures first gives bands without a fader or model data a gain of 0.
    std::memset(&prms, 0, sizeof prms);
    std::memset(&data, 0, sizeof data);
    data.on = m_Host.modelValueUInt(m_Slots.on);
    for (auto it = m_Gains.cbegin(); it != m_Gains.cend(); ++it) {
        const ModelFramework::IModelData* md = it->fader != nullptr ? it->fader->modelData(0) : nullptr;
        // Tags are the keys, so one of 31 or more would write past the end of data.band.
        if (md != nullptr && it.key() < 31) {
            data.band[it.key()].gain = md->value(false, nullptr, nullptr).toInt32();
            data.band[it.key()].gainScaling = md->scalingValue(nullptr);
        }
    }
    T_FILTER_COEFS<31> coefs;
    (void)m_Calc->doParamUpdate(prms, data);
    (void)m_Calc->calcCoef(coefs, prms);
    (void)m_GraphData.setCoef(prms.prm, coefs.coef, 31, kRate);
    unsigned n = m_GraphData.size();
    // Ends the curve before 20 kHz. The reduced n also sets where the shape closes and how
    // drawFreqPoint spreads the bands, so all three stay aligned.
    const unsigned at20k = m_GraphData.getIndexFromHz(20000.0f);
    if (at20k < n) {
        n = at20k;
    }
    const float height = static_cast<float>(m_Overview->height());
    // The curve's own 0 dB line: a flat shape is then one line.
    const float half = m_Look.endsAtWholeHalf ? static_cast<float>(m_Overview->height() / 2) : height / 2.0f;
    QPolygonF polygon;
    makePolygon(polygon, n, m_GraphData.sum().data(), height);
    // The two extra points bring the ends down to the 0 dB line, so that closing the path runs
    // along that line and the fill lies between it and the curve.
    polygon.prepend(QPointF(m_Look.shapeStart, half));
    polygon.append(QPointF(static_cast<float>(n) + m_Look.shapeEnd, half));
    const bool on = prms.on != 0;
    const QColor lineOut = on ? QColor(255, 255, 255) : QColor(128, 128, 128);
    const QColor lineIn = on ? QColor(57, 222, 0) : QColor(168, 221, 155);
    const QColor fillOut = on ? QColor(255, 255, 255, 102) : QColor(255, 255, 255, 77);
    const QColor fillIn = on ? QColor(50, 191, 0, 77) : QColor(203, 228, 197, 77);
    const double x0 = polygon.first().x();
    const double x1 = polygon.last().x();
    // Gradient positions are fractions of the shape's width, not pixels. For a shape from 18 to
    // 558 and a highlight at 153 that is 109 wide, start is 135 / 540 = 0.25 and end 243 / 540 =
    // 0.45. They reach gradientStops unclamped, and a highlight left of the shape gives a negative
    // start.
    const double start = (m_Highlight.left() - x0) / (x1 - x0);
    const double end = (m_Highlight.left() + m_Highlight.width() - 1 - x0) / (x1 - x0);
    // Serves both the outline and the fill, so the change of colour falls at the same x in each.
    auto gradient = [&](const QColor& outside, const QColor& inside) {
        QLinearGradient g(QPointF(x0, 0), QPointF(x1, 0));
        for (const auto& stop : G::gradientStops(start, end)) {
            g.setColorAt(stop.first, stop.second == G::STOP_INSIDE    ? inside
                                     : stop.second == G::STOP_OUTSIDE ? outside
                                                                      : QColor(Qt::transparent));
        }
        return g;
    };
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    painter.setPen(QPen(QBrush(gradient(lineOut, lineIn)), m_Look.lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(gradient(fillOut, fillIn)));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPath(path);
    // The painter may be the widget's own, so the hint is put back before other drawing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    (void)drawFreqPoint(painter, n, height);
    return 0;
}

// Reads the gain by its model path instead of through the fader. On failure, which includes an
// empty channel path, gain keeps the caller's value.
bool GeqFaderStrip::readGain(unsigned band, int& gain) const
{
    ModelFramework::TempModelData md;
    const QString address = m_ChannelPath + QStringLiteral("/GEQ:0/Band:%1/Gain:0").arg(band);
    if (m_ChannelPath.isEmpty() || m_Host.modelData(md, address) != 0 || !md.isValid()) {
        return false;
    }
    gain = md.value(false, nullptr, nullptr).toInt32();
    return true;
}

// Marks the bands in view with a dot at their gain. The range of the first band shown serves for
// all of them, so the bands have to share one range.
unsigned GeqFaderStrip::drawFreqPoint(QPainter& painter, unsigned count, float height)
{
    painter.save();
    unsigned first = 0, last = 0;
    (void)getFaderDisplayRange(first, last, true);
    ModelFramework::TempModelData md;
    const QString address = m_ChannelPath + QStringLiteral("/GEQ:0/Band:%1/Gain:0").arg(first);
    if (m_ChannelPath.isEmpty() || m_Host.modelData(md, address) != 0 || !md.isValid()) {
        painter.restore();
        return kFail;
    }
    const int minimum = md.minimumValue(nullptr).toInt32();
    const int maximum = md.maximumValue(nullptr).toInt32();
    // A range with an end at 0 cannot be used, and no point is drawn then. This exit, like the one
    // above, has to restore the painter saved at the top.
    if (minimum == 0 || maximum == 0) {
        painter.restore();
        return kFail;
    }
    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Cuts dots at the edge of the highlight, so a band only partly in view does not spill over
    // it.
    painter.setClipRect(m_Highlight);
    const int selected = m_SelectedBand ? m_SelectedBand() : -1;
    for (unsigned i = first; i <= last; ++i) {
        // A band that cannot be read is drawn as if its gain were 0.
        int gain = 0;
        (void)readGain(i, gain);
        // The middle of the height stands if bandPointY does not set a position.
        float y = height / 2.0f;
        (void)G::bandPointY(gain, minimum, maximum, height, y);
        // Spreads bands 0 to 30 evenly over the drawn curve: with 540 points, band 10 lies 180
        // pixels right of bandX.
        const float x = static_cast<float>(i * count) / 30.0f + m_Look.bandX;
        if (static_cast<int>(i) == selected) {
            painter.save();
            painter.setPen(QPen(Qt::magenta, m_Look.selectedPen));
            painter.drawEllipse(m_Look.selectedPoint.translated(x, y));
            painter.restore();
        } else {
            painter.drawEllipse(m_Look.point.translated(x, y));
        }
    }
    painter.restore();
    return 0;
}

// ---- bands, faders and focus

unsigned GeqFaderStrip::updateAvailableBands(const TavrinChInfo& channel, const TavrinMMSLinkControl& links)
{
    auto* label = m_Host.findChild<UIWidgets::PALabel*>(QStringLiteral("AvailableBands"));
    if (label == nullptr) {
        return kFail;
    }
    // Starts at 0, so if the link control supplies no count the faders are treated as having none
    // left.
    unsigned available = 0;
    (void)links.getAvailableBands(channel, &available);
    label->setTitle(QString::number(available));
    label->update();
    if (m_FaderBase == nullptr) {
        return kFail;
    }
    for (const GainWidgetsInfo& info : m_Gains) {
        bool enabled = available > 0;
        if (!enabled && info.fader != nullptr && info.fader->modelData(0) != nullptr) {
            enabled = info.fader->modelValueInt(0) != 0;
        }
        if (info.fader != nullptr) {
            info.fader->setEnabled(enabled);
        }
        if (info.label != nullptr) {
            info.label->setEnabled(enabled);
        }
    }
    return 0;
}

// Picks the images by focus and GEQ state. For the focused slider it also writes the band to the
// host's parameter, so a plain refresh through updateFaders writes it as well.
unsigned GeqFaderStrip::updateFaderSlider(Widget_Slider& slider, bool geqOn)
{
    // Every path below is a constant of the Look: the slider keeps the
    // pointer, so nothing built on the fly may be handed to it.
    const int focused = slider.hasFocus() ? 1 : 0;
    slider.setStateBar(UIWidgets::PaintStateInfo::Image, m_Look.bar[focused][geqOn ? 1 : 0]);
    slider.setStateBackground(UIWidgets::PaintStateInfo::Image, m_Look.background[focused]);
    slider.setStateKnob(static_cast<unsigned>(m_Look.knobFont), "black", nullptr, nullptr,
                        UIWidgets::PaintStateInfo::Image, m_Look.knob[focused], m_Look.knob[focused]);
    if (focused != 0) {
        (void)m_Host.setModelValue(JVariant(static_cast<unsigned>(slider.tag())), m_Slots.bandSelect);
        // Brings the focused slider in front of its neighbours, which could otherwise cover parts
        // of it where they overlap.
        slider.raise();
    }
    slider.update();
    return 0;
}

unsigned GeqFaderStrip::updateFaders()
{
    const bool on = m_Host.modelValueUInt(m_Slots.on) != 0;
    for (const GainWidgetsInfo& info : m_Gains) {
        if (info.fader != nullptr) {
            (void)updateFaderSlider(*info.fader, on);
        }
    }
    return 0;
}

// Runs when focus is gained and when it is lost; the images follow hasFocus(), while focusIn is
// just passed on. The curve is redrawn because the marked point may belong to another band now.
void GeqFaderStrip::faderFocuced(Widget_Slider& slider, bool focusIn)
{
    (void)updateFaderSlider(slider, m_Host.modelValueUInt(m_Slots.on) != 0);
    emit focusChanged(focusIn);
    (void)refreshGraphCache();
}

// focusWidget() names the child last given focus within the host, even while the window is
// inactive, so this can return a slider whose hasFocus() is false. Sliders outside the fader base
// do not count.
Widget_Slider* GeqFaderStrip::focusedSlider() const
{
    auto* slider = qobject_cast<Widget_Slider*>(m_Host.focusWidget());
    return slider != nullptr && m_FaderBase != nullptr && m_FaderBase->isAncestorOf(slider) ? slider : nullptr;
}

// Uses m_Scroll untested; adjustFocusedSliderScope has checked it before calling.
unsigned GeqFaderStrip::scrollTo(int offset, bool animated)
{
    if (animated) {
        m_Scroll->setOffsetValueWithAnimated(offset, 300, true);
    } else {
        m_Scroll->setOffsetValue(offset);
    }
    return 0;
}

// Scrolls as far as needed to show the focused slider, within the current fader page when keepPage
// is set. Having no focused slider in the scroll area counts as success, since there is nothing to
// move.
unsigned GeqFaderStrip::adjustFocusedSliderScope(bool keepPage, bool animated)
{
    if (m_Scroll == nullptr || m_Scroll->contentWidget() == nullptr) {
        return kFail;
    }
    Widget_Slider* slider = focusedSlider();
    if (slider == nullptr || !m_Scroll->isAncestorOf(slider)) {
        return 0;
    }
    // Position as seen in the view, which changes with the current offset, whereas slider->x()
    // further down is fixed within its parent.
    const int p = slider->mapTo(m_Scroll, QPoint(0, 0)).x();
    int offset = 0;
    const bool move = keepPage ? G::scopeOffsetInPage(*m_Look.strip, m_Table, m_Page, p, slider->width(),
                                                      m_Scroll->width(), slider->x(),
                                                      m_Scroll->contentWidget()->width(), offset)
                               : G::scopeOffset(*m_Look.strip, p, slider->width(), m_Scroll->width(), slider->x(), offset);
    return move ? scrollTo(offset, animated) : 0;
}

unsigned GeqFaderStrip::focusBand(unsigned band, bool keepPage, bool animated)
{
    Widget_Slider* slider = fader(band);
    if (slider == nullptr) {
        return kFail;
    }
    // Must come before the scroll adjustment, which looks for the slider that has the focus.
    slider->setFocus();
    return adjustFocusedSliderScope(keepPage, animated);
}

// Reacts to a gain changed anywhere. Of the indices in the data's path, the first is compared with
// the bus shown and the third is the band, hence the minimum of three.
unsigned GeqFaderStrip::followGainChange(const ModelFramework::IModelData& data, int shownBus, bool animated)
{
    std::vector<unsigned int> indices;
    (void)data.chVector(indices);
    if (indices.size() < 3) {
        return kFail;
    }
    ModelFramework::uint8 factor = 0;
    (void)data.value(false, &factor, nullptr);
    (void)refreshGraphCache();
    // Only a change of the bus shown may move its focus or scroll it.
    const bool shown = shownBus >= 0 && indices[0] == static_cast<unsigned>(shownBus);
    // The factor the change was made with decides the reaction: move the focus to the changed
    // band, bring the focused one into view, or leave both alone.
    switch (G::focusForChange(factor, m_Table.faderCount, shown)) {
    case G::FOCUS_BAND:
        if (fader(indices[2]) != nullptr) {
            (void)focusBand(indices[2], true, animated);
        }
        break;
    case G::FOCUS_SCOPE:
        (void)adjustFocusedSliderScope(false, animated);
        break;
    default:
        break;
    }
    return 0;
}

// ---- fader pages (GEQ on fader)

unsigned GeqFaderStrip::changeFaderPage()
{
    if (m_Editor) {
        return 0;
    }
    bool moved = false;
    m_Page = G::followPage(m_Table, m_Page, m_DisplayLow, m_DisplayHigh, moved);
    if (moved) {
        (void)refreshStartBand();
    }
    return 0;
}

// A page outside the table becomes 0. The start bands are not written here; that takes
// refreshStartBand.
unsigned GeqFaderStrip::setFaderPage(unsigned page)
{
    m_Page = page < m_Table.pageCount ? page : 0;
    return 0;
}

// Writes the current page's first band to the setup of all Mix and Stereo buses, not just the one
// shown.
unsigned GeqFaderStrip::refreshStartBand()
{
    if (m_Editor) {
        return 0;
    }
    if (m_Page >= m_Table.pageCount) {
        m_Page = 0;
    }
    const JVariant start(m_Table.pages[m_Page].startBand);
    const struct {
        const char* kind;
        unsigned count;
    } kinds[] = {{"Mix", TavrinChInfo::getAUXChNum()}, {"Stereo", TavrinChInfo::getStereoChNum()}};
    for (const auto& kind : kinds) {
        for (unsigned i = 0; i < kind.count; ++i) {
            ModelFramework::TempModelData md;
            // For the fourth Mix the path is
            // /ConsoleSetup/Common:0/GEQOnFader:0/Mix:3/StartBand:0. A path that does not resolve
            // is skipped and the others are still written.
            const QString address =
                QStringLiteral("/ConsoleSetup/Common:0/GEQOnFader:0/%1:%2/StartBand:0").arg(QLatin1String(kind.kind)).arg(i);
            if (m_Host.modelData(md, address) == 0 && md.isValid()) {
                (void)md.setValue(start, 0);
            }
        }
    }
    return 0;
}

// Marks the faders currently controlled from the console. The bar stays black while the target
// parameter is 0 or barX finds no position for the start band.
void GeqFaderStrip::paintFaderRange(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    if (m_Editor) {
        return;
    }
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::black);
    double x = 0.0;
    if (m_Host.modelValueUInt(m_Slots.target) != 0 &&
        G::barX(m_Table, m_Host.modelValueUInt(m_Slots.startBand), x)) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(static_cast<int>(x), 0),
                                               QString::fromLatin1(m_Table.barImage));
    }
}

// ---- the panel's knob and Shift key

unsigned GeqFaderStrip::toggleGEQKnobAssign()
{
    if (m_Host.modelData(m_Slots.knobAssign) == nullptr) {
        return kFail;
    }
    return m_Host.setModelValue(JVariant(m_Host.modelValueUInt(m_Slots.knobAssign) == 1 ? 0u : 1u),
                                m_Slots.knobAssign);
}

// A click of the knob toggles its assignment on release. m_PushState is 1 while pressed and 2 once
// turned, so pressing and turning does not toggle as well.
void GeqFaderStrip::panelButtonEventSlider(UIWidgets::PAWidget&, UIWidgets::HUIButtonEvent& event, bool&)
{
    if (event.panelId().category() != kKnobElement) {
        return;
    }
    if (event.type() == UIWidgets::HUIButtonEvent::ButtonPress) {
        m_PushState = 1;
    } else if (event.type() == UIWidgets::HUIButtonEvent::ButtonRelease) {
        if (m_PushState == 1) {
            (void)toggleGEQKnobAssign();
        }
        m_PushState = 0;
    }
}

// Turning the knob moves the focus between bands when the assignment is 1 and otherwise changes
// the gain of the slider that received the event.
void GeqFaderStrip::encoderEventSlider(UIWidgets::PAWidget& widget, UIWidgets::HUIEncoderEvent& event, bool&)
{
    if (event.panelId().category() != kKnobElement) {
        return;
    }
    if (m_PushState == 1) {
        m_PushState = 2;
    }
    auto* slider = qobject_cast<Widget_Slider*>(&widget);
    if (slider == nullptr) {
        return;
    }
    if (m_KnobAssign == 1) {
        // Disabled faders are skipped, and a negative result leaves the focus where it is. The
        // number of entries serves as the number of bands, which holds while the tags run from 0
        // without gaps.
        const int band = G::nextBand(slider->tag(), event.delta(), static_cast<unsigned>(m_Gains.size()),
                                     [this](unsigned b) {
                                         Widget_Slider* f = fader(b);
                                         return f != nullptr && f->isEnabled();
                                     });
        if (band >= 0) {
            (void)focusBand(static_cast<unsigned>(band), true, true);
        }
        return;
    }
    // Turning while pressed takes the fine step. A reported speed of 0 counts as 1, so that a slow
    // turn still has an effect.
    UIWidgets::ParameterAccessor accessor;
    const Expression::FinenessOption fineness = event.isPressed() ? Expression::FINENESS_FINE
                                                                  : Expression::FINENESS_NORMAL;
    (void)accessor.incDec(slider->modelData(0), slider->expression(0), event.delta(),
                          event.speed() == 0 ? 1 : event.speed(), fineness, kKnobFactor);
}

// Remembers the slider focused at the press, since a later change of focus must not redirect the
// reset. Without one the timer stays off and the release does nothing. True is returned for other
// keys too.
bool GeqFaderStrip::shiftPress(const UIWidgets::HUIButtonEvent& event)
{
    if (event.panelId().category() == kShiftElement) {
        m_ShiftSlider = focusedSlider();
        if (m_ShiftSlider != nullptr) {
            m_ShiftTimer->start();
        }
    }
    return true;
}

// Stops the timer first so that the hold can no longer fire. The slider is still set only if the
// hold has not run, and that makes this a short press.
bool GeqFaderStrip::shiftRelease(const UIWidgets::HUIButtonEvent& event)
{
    if (event.panelId().category() == kShiftElement) {
        m_ShiftTimer->stop();
        if (m_ShiftSlider != nullptr) {
            (void)toggleGEQKnobAssign();
            m_ShiftSlider = nullptr;
        }
    }
    return true;
}

// Puts the gain of the slider remembered at the press back to its default. Clearing that slider at
// the end tells shiftRelease not to toggle the assignment as well.
void GeqFaderStrip::panelShiftHolded()
{
    m_ShiftTimer->stop();
    if (m_ShiftSlider == nullptr) {
        return;
    }
    if (ModelFramework::IModelData* md = m_ShiftSlider->modelData(0)) {
        (void)md->setValue(md->defaultValue(nullptr), 0);
    }
    (void)adjustFocusedSliderScope(true, true);
    m_ShiftSlider = nullptr;
}

// Lit while holding Shift would change something, that is, while the focused band's gain is off
// its default. Without a focused slider or its data it stays dark.
bool GeqFaderStrip::isShiftLedLit() const
{
    Widget_Slider* slider = focusedSlider();
    const ModelFramework::IModelData* md = slider != nullptr ? slider->modelData(0) : nullptr;
    return md != nullptr && md->value(false, nullptr, nullptr).toInt32() != md->defaultValue(nullptr).toInt32();
}

// Adds the focus ring and then the mark for what the knob does. overlayHalf is subtracted from the
// knob's centre to get the mark's top left corner, so it has to fit the size of the mark's image.
void GeqFaderStrip::paintSliderKnobEvent(Widget_Slider& slider, QPainter& painter, QRect knobRect)
{
    if (!slider.hasFocus()) {
        return;
    }
    (void)UIWidgets::DrawHelper::drawImage(painter, knobRect.topLeft(), QString::fromLatin1(m_Look.knobFocus));
    (void)UIWidgets::DrawHelper::drawImage(painter, knobRect.center() - m_Look.overlayHalf,
                                           QString::fromLatin1(m_KnobAssign == 1 ? m_Look.knobFocusBand
                                                                                 : m_Look.knobFocusGain));
}

}  // namespace TAVRIN
