/*
 * Draws an EQ response graph on one widget and lets mouse, touch and panel controls edit the
 * parameters bound to the host widget. The host's model is the single source: a drag or an encoder
 * turn writes a value there, and curves and handle positions are then derived from it again. Model
 * changes mark a cached picture of the curves dirty, and the cache timer or the next paint renders
 * it once, however many values changed. The selected handle is shared by knob assignment,
 * readouts, the remembered band and the painting. While a handle is being dragged, the other paths
 * leave the handle positions alone.
 */
#include "TavrinGUI/Common/EqGraphEditor.h"

#include <QFocusEvent>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRegion>
#include <QTimeLine>
#include <QTimer>
#include <QTimerEvent>
#include <QTouchEvent>

#include <new>

#include "Expression/IExpression.h"
#include "Expression/PrmAttribute.h"
#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinHUI/TavrinHUILEDAccessor.h"
#include "TavrinGUI/Common/EqCurveReader.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/ParameterAccessor.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

namespace R = EqEditRules;
const int kHandleWidth = 82;
const int kHandleHeight = 88;
// Changes that arrive within one period are merged into a single rendering, so a stream of model
// updates costs at most one timed redraw each 150 ms.
const int kCacheMs = 150;
// A press waits this long before it picks a handle. A second finger landing in that time turns the
// touch into a pinch and cancels the press.
const int kPressMs = 200;
// One full dim-and-brighten cycle of the selection ring. With an update every 100 ms it is painted
// in about 20 steps.
const int kPulseMs = 2000;
const int kPulseUpdateMs = 100;
// Indexed by tag minus HANDLE_HP, so the order has to follow the handle tags.
const char* const kHandleImages[R::kHandleCount] = {"HPF", "LPF", "L", "LM", "HM", "H"};
const unsigned kEncoderElement = 8;
const int kShiftHoldMs = 500;
// First index: EQ off or on. Second index: one-knob mode off or on. The pens and the fill pictures
// use the same two indices.
const char* const kPenColours[2][2] = {{"#cbe4c5", "#efdde8"}, {"#33c600", "#ff0098"}};
// A bar leaves out its lowest pixels: one no taller shows nothing.
const unsigned kRtaFloor = 8;
const uint8_t kRtaUnknown = 0xFF;  // taller than any bar

// What a stroke with the curve pens can touch around its path: half the
// pen and its square cap, and the antialiased edge.
QRect strokeBounds(const QPainterPath& path)
{
    // The path consists of straight segments, so its control points give its bounds without
    // solving curves, and toAlignedRect rounds outwards. The pen is 2 wide, so a square cap's
    // corner reaches about 1.4 pixels; 3 leaves room for the soft edge as well.
    return path.controlPointRect().toAlignedRect().adjusted(-3, -3, 3, 3);
}

// A graph background, whose only partly transparent pixels are at its
// corners: its opaque middle kept as an opaque picture as well, which is
// copied where the whole image would be blended pixel by pixel.
struct Background {
    QPixmap whole;
    QPixmap middle;
    QRect middleRect;  // in the image; empty when nothing is opaque
};

// Analyses each picture on its first use and keeps the result under its name. drawBackground is
// done with the returned reference before another picture can be inserted.
const Background& backgroundOf(const char* name)
{
    static QHash<QString, Background> made;  // the GUI thread's
    const QString key = QString::fromLatin1(name);
    auto found = made.constFind(key);
    if (found != made.constEnd()) {
        return found.value();
    }
    Background background;
    QPixmap buffer;
    background.whole = UIWidgets::StyleCollection::getInstance().getImage(buffer, key);
    if (background.whole.hasAlphaChannel()) {
        // The fixed format makes the cast of a scan line to QRgb valid whatever format the pixmap
        // came in.
        const QImage image = background.whole.toImage().convertToFormat(QImage::Format_ARGB32);
        const int w = image.width();
        const int h = image.height();
        int inset = 0;
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                if (qAlpha(line[x]) != 255) {
                    // The distance from this pixel to the nearest image edge, plus one, is the
                    // margin that leaves it out. In a 100 by 100 image, a translucent pixel at (2,
                    // 5) needs a margin of 3. One near the centre, at (50, 50), gives 50, which
                    // makes the middle empty and the whole image is then drawn in one piece.
                    inset = qMax(inset, qMin(qMin(x, y), qMin(w - 1 - x, h - 1 - y)) + 1);
                }
            }
        }
        const QRect middle = image.rect().adjusted(inset, inset, -inset, -inset);
        if (!middle.isEmpty()) {
            // RGB32 carries no alpha channel, which is what lets the painter copy these pixels
            // instead of blending them.
            background.middle = QPixmap::fromImage(image.copy(middle).convertToFormat(QImage::Format_RGB32));
            background.middleRect = middle;
        }
    }
    return *made.insert(key, background);
}

// Draws the background as one image would be drawn: the opaque middle
// replaces what is under it either way. Under a scaling transform the parts
// would be filtered apart, so the whole image is drawn there.
void drawBackground(QPainter& painter, const QPoint& at, const char* name)
{
    const Background& background = backgroundOf(name);
    const QRect& m = background.middleRect;
    if (m.isEmpty() || painter.deviceTransform().type() > QTransform::TxTranslate) {
        painter.drawPixmap(at, background.whole);
        return;
    }
    const int w = background.whole.width();
    const int h = background.whole.height();
    painter.drawPixmap(at + m.topLeft(), background.middle);
    // Top and bottom strips take the full width, left and right strips just the height of the
    // middle, so no pixel is painted twice; a translucent one would otherwise come out too dense.
    // QRect::bottom() is the last row inside, hence the + 1: in an image 60 high with a margin of
    // 3, bottom() is 56 and the lower strip starts at row 57 with 60 - 56 - 1 = 3 rows.
    painter.drawPixmap(at, background.whole, QRect(0, 0, w, m.top()));
    painter.drawPixmap(at + QPoint(0, m.bottom() + 1), background.whole, QRect(0, m.bottom() + 1, w, h - m.bottom() - 1));
    painter.drawPixmap(at + QPoint(0, m.top()), background.whole, QRect(0, m.top(), m.left(), m.height()));
    painter.drawPixmap(at + QPoint(m.right() + 1, m.top()), background.whole,
                       QRect(m.right() + 1, m.top(), w - m.right() - 1, m.height()));
}

// The tag indexes the name table directly, so it must belong to a handle; paintHandle checks that
// first.
QString handleImage(unsigned tag, bool handled)
{
    // The stem, then the band and the state.
    return QStringLiteral(":/EQ/EQ_handle_") + QLatin1String(kHandleImages[tag - R::HANDLE_HP]) +
           (handled ? QStringLiteral("_handled") : QString());
}

}  // namespace

// These numbers are the slots bindParameters gives out: 1 the EQ switch, 2 to 4 and 5 to 7 the two
// pass filters, then type, frequency, gain and Q for each band, with 15 and 28 the switches bound
// as HPFOn and LPFOn. Slots 8 to 10 belong to the one-knob mode and are not listed. A change in
// the binding table has to be repeated here.
const EqSlots EqGraphEditor::kSlots = {
    1, 2, 3, 4, 5, 6, 7, {{11, 12, 13, 14}, {16, 17, 18, 19}, {20, 21, 22, 23}, {24, 25, 26, 27}}, 15, 28};

// The curve area is 214 high from y = 23, so 0 dB lies at 23 + 107 = 130. With a timer period of
// 0, updateAnalyserTimer starts no timer for this look, and its bars are rechecked when
// updateAnalyser is called from elsewhere.
const EqGraphEditor::Look EqGraphEditor::kModuleLook = {
    QRect(12, 23, 422, 214),
    QRect(12, 0, 444, 254),
    QRect(4, 152, 434, 118),
    QPoint(4, 0),
    ":/SelChView/EQ/EQ_bg_graph",
    ":/SelChView/EQ/EQ_foot_piano",
    {{":/SelChView/EQ/EQ_graph_off", ":/SelChView/EQ/EQ_graph_1knob_off"},
     {":/SelChView/EQ/EQ_graph_on", ":/SelChView/EQ/EQ_graph_1knob"}},
    422,
    30,
    20000.0f,
    {":/SelChView/EQ/EQ_foot_RTA", 3, 14, 11, 118, 31, 0}};

// Here 0 dB lies at 42 + 138 = 180, and the curve has 600 points, one for each pixel column.
const EqGraphEditor::Look EqGraphEditor::kPageLook = {
    QRect(21, 42, 600, 276),
    QRect(21, 21, 602, 318),
    QRect(0, 204, 640, 164),
    QPoint(0, 0),
    ":/EQ/EQ_bg_graph",
    ":/EQ/EQ_foot_piano",
    {{":/EQ/EQ_graph_off", ":/EQ/EQ_graph_1knob_off"}, {":/EQ/EQ_graph_on", ":/EQ/EQ_graph_1knob"}},
    600,
    31,
    20000.0f,
    {":/EQ/EQ_foot_RTA", 13, 20, 16, 160, 33, 50}};  // the page has no meter timer to follow

// The host becomes the QObject parent, while host and graph are kept by reference and must stay
// alive as long as the editor is used. Both response buffers get one point per pixel column of the
// curve area; makePolygon depends on this when it takes a point's index as its x offset.
EqGraphEditor::EqGraphEditor(UIWidgets::PAWidget& host, UIWidgets::PAWidget& graph, const Look& look,
                             std::function<int()> category)
    : QObject(&host),
      m_Host(host),
      m_Graph(graph),
      m_Look(look),
      m_Category(std::move(category)),
      m_Eq(kRate, 4),
      m_Cache(new QPixmap(graph.size())),
      m_Dirty(true),
      m_SelectedBeforePress(false),
      m_Moved(false),
      m_PinchDistance(-1),
      m_BackgroundMode(1),
      m_RtaShown(),
      m_HpTravel(0),
      m_LpTravel(0),
      m_CacheTimer(0),
      m_PressTimer(0),
      m_Open(false),
      m_AnalyserTimer(0),
      m_PushState(0),
      m_ShiftState(0),
      m_ShiftTimer(new QTimer(this)),
      m_Pulse(new QTimeLine(kPulseMs, this))
{
    (void)m_Bands.resize(static_cast<unsigned>(look.curve.width()), kRate);
    (void)m_Filters.resize(static_cast<unsigned>(look.curve.width()), kRate);
    // The pens fade in and out over the first and last tenth of the gradient. For a gradient from
    // x = 12 to 422 the line reaches full colour at 53 and starts to fade again at 381.
    for (int on = 0; on < 2; ++on) {
        for (int oneKnob = 0; oneKnob < 2; ++oneKnob) {
            const QColor colour(QString::fromLatin1(kPenColours[on][oneKnob]));
            QLinearGradient gradient(look.curve.left(), 0, look.gradientEnd, 0);
            gradient.setColorAt(0.0, Qt::transparent);
            gradient.setColorAt(0.1, colour);
            gradient.setColorAt(0.9, colour);
            gradient.setColorAt(1.0, Qt::transparent);
            m_Pens[on][oneKnob] = QPen(QBrush(gradient), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        }
    }
    connect(&graph, &UIWidgets::PAWidget::delegatePaintEvent, this, &EqGraphEditor::paintGraph);
    connect(&graph, &UIWidgets::PAWidget::delegateMouseEvent, this, &EqGraphEditor::mouseGraph);
    graph.setAttribute(Qt::WA_AcceptTouchEvents, true);
    connect(&graph, &UIWidgets::PAWidget::delegateTouchEvent, this, &EqGraphEditor::touchGraph);
    for (unsigned tag = R::HANDLE_HP; tag <= R::HANDLE_H; ++tag) {
        const QString name = QString::fromLatin1(R::handleRow(tag)->name);
        auto* h = new (std::nothrow) UIWidgets::PAButton(&graph, UIWidgets::PAButton::Toggle, name, 0);
        if (h == nullptr) {
            // The handles made so far stay in use. For a missing tag handle() returns null, which
            // the lookups by tag allow for.
            break;
        }
        h->setObjectName(name);
        h->setTag(tag);
        h->setGeometry(0, 0, kHandleWidth, kHandleHeight);
        h->setOpaquePaint(false);
        h->setClickable(false);
        h->setFocusPolicy(Qt::ClickFocus);
        // Mouse events pass through to the graph, so mouseGraph gets them in graph coordinates and
        // chooses the handle itself where several overlap.
        h->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        connect(h, &UIWidgets::PAWidget::delegatePaintEvent, this, &EqGraphEditor::paintHandle);
        connect(h, &UIWidgets::PAWidget::delegateFocusEvent, this, &EqGraphEditor::focusHandle);
        connect(h, &UIWidgets::PAWidget::delegatePanelEncoderEvent, this, &EqGraphEditor::encoderHandle);
        connect(h, &UIWidgets::PAWidget::delegatePanelButtonEvent, this, &EqGraphEditor::panelHandle);
        h->setAttribute(Qt::WA_AcceptTouchEvents, true);
        // Fingers may land on a handle as well as beside it, so both kinds of widget feed the same
        // pinch logic.
        connect(h, &UIWidgets::PAWidget::delegateTouchEvent, this, &EqGraphEditor::touchGraph);
        m_Handles.append(h);
    }
    m_Pulse->setUpdateInterval(kPulseUpdateMs);
    // A loop count of 0 repeats until stopped. The sine curve runs from 0 up to 1 and back to 0
    // within one loop, so there is no jump where loops meet.
    m_Pulse->setLoopCount(0);
    m_Pulse->setEasingCurve(QEasingCurve::SineCurve);
    connect(m_Pulse, &QTimeLine::valueChanged, this, [this] {
        if (m_Selected != nullptr) {
            m_Selected->update();
        }
    });
    m_CacheTimer = startTimer(kCacheMs, Qt::CoarseTimer);
    m_ShiftTimer->setInterval(kShiftHoldMs);
    m_ShiftTimer->setSingleShot(true);
    connect(m_ShiftTimer, &QTimer::timeout, this, &EqGraphEditor::shiftHeld);
}

EqGraphEditor::~EqGraphEditor() {}

// Returns null when no handle carries the tag. refreshContents relies on that when it asks for tag
// 0.
UIWidgets::PAButton* EqGraphEditor::handle(unsigned tag) const
{
    for (UIWidgets::PAButton* h : m_Handles) {
        if (h->tag() == tag) {
            return h;
        }
    }
    return nullptr;
}

bool EqGraphEditor::isOneKnobOn() const
{
    return m_Host.modelValueUInt(PRM_ONE_KNOB_ON) != 0;
}

// A pass band has no gain to set: its handle is placed without one, and dragging it leaves the
// stored gain as it was. Handles without a type slot, or with an unbound one, answer false.
bool EqGraphEditor::isBandPass(unsigned tag) const
{
    const R::HandleRow* row = R::handleRow(tag);
    return row != nullptr && row->typeSlot != R::kNoSlot && m_Host.modelData(row->typeSlot) != nullptr &&
           m_Host.modelValueUInt(row->typeSlot) == EqCurveReader::kPassBand;
}

// The number of pixels the whole frequency range of a handle covers. The bands span the full
// curve; the two pass filters have their own, separately computed travel.
int EqGraphEditor::travelOf(unsigned tag) const
{
    return tag == R::HANDLE_HP ? m_HpTravel : tag == R::HANDLE_LP ? m_LpTravel : m_Look.curve.width();
}

// Visibility comes first, then the pass filters' travel, then the handle positions, which are
// computed from that travel. Call it again when the category or the bound parameters change.
unsigned EqGraphEditor::refreshContents(std::function<void(const char* name, bool shown)> show)
{
    const int category = m_Category();
    for (unsigned w = 0; w < R::SHOWN_COUNT; ++w) {
        const bool shown = R::isShown(category, R::Shown(w));
        // Entries from SHOWN_HP on run parallel to the handle tags, so the entry two after
        // SHOWN_HP belongs to tag HANDLE_HP + 2. Earlier entries name other controls and are
        // passed to the caller's function.
        if (UIWidgets::PAButton* h = handle(w >= R::SHOWN_HP ? w - R::SHOWN_HP + R::HANDLE_HP : 0)) {
            h->setVisible(shown);
        } else if (show) {
            show(R::kShownNames[w], shown);
        }
    }
    m_HpTravel = static_cast<int>(makeResolution(R::handleRow(R::HANDLE_HP)->frequencySlot));
    m_LpTravel = static_cast<int>(makeResolution(R::handleRow(R::HANDLE_LP)->frequencySlot));
    (void)updateOneKnobMode();
    (void)updateHandlePositionAll();
    return invalidateGraph();
}

// Curve changes just set the dirty flag here; the cache timer or a paint does the rendering.
// Handles whose own slots changed are moved at once.
unsigned EqGraphEditor::modelValueChanged(unsigned slot)
{
    // A new remembered band changes the selection, and that path already refreshes the graph.
    if (slot == m_Look.rememberSlot) {
        return restoreRememberedBand();
    }
    if (slot == PRM_ONE_KNOB_ON || slot == PRM_ONE_KNOB_MODE) {
        (void)updateOneKnobMode();
    }
    // Mode and slot 10, bound to the one-knob depth, are not inputs of the curve. The one-knob
    // switch is let through because it changes pens and fills, and the knob assignment so that a
    // value that doesn't suit the selected band is corrected.
    if (slot >= 1 && slot <= PRM_KNOB_ASSIGN && slot != PRM_ONE_KNOB_MODE && slot != 10) {
        (void)setDirty();
        (void)updateKnobAssign();
    }
    // During a drag mouseGraph places the handle itself after each write.
    if (m_Dragged == nullptr) {
        for (UIWidgets::PAButton* h : m_Handles) {
            const R::HandleRow* row = R::handleRow(h->tag());
            if (slot == row->frequencySlot || slot == row->gainSlot || slot == row->typeSlot) {
                (void)updateHandlePosition(*h);
            }
        }
    }
    return 0;
}

unsigned EqGraphEditor::setDirty()
{
    m_Dirty = true;
    return 0;
}

// A page sets its graph up more than once as it opens: the curves are
// drawn once, when the graph is painted.
unsigned EqGraphEditor::invalidateGraph()
{
    if (!m_Cache) {
        return kFail;
    }
    (void)setDirty();
    m_Graph.update();
    return 0;
}

// Driven by the cache timer. With the flag clear it costs nothing, and after rendering the
// requested paint has just the finished picture to copy.
unsigned EqGraphEditor::refreshGraphCache()
{
    if (!m_Cache) {
        return kFail;
    }
    if (!m_Dirty) {
        return 0;
    }
    (void)renderGraphCache();
    m_Graph.update();
    return 0;
}

unsigned EqGraphEditor::renderGraphCache()
{
    // Values and their expressions may have arrived since the handles were
    // last placed.
    if (m_Dragged == nullptr) {
        (void)updateHandlePositionAll();
    }
    if (m_Cache->size() != m_Graph.size()) {
        *m_Cache = QPixmap(m_Graph.size());
    }
    // Only the curves go into the cache. Background, analyser bars and piano are painted beneath
    // it each time, so the bars can move without the curves being computed again.
    m_Cache->fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is used again.
        QPainter painter(m_Cache.get());
        (void)drawGraph(painter);
    }
    // drawGraph has gathered the touched area in m_Drawn, so this has to follow it. If the
    // computation fails that area is empty, and paintGraph copies nothing.
    m_CacheDrawn = m_Drawn & m_Cache->rect();
    m_Dirty = false;
    return 0;
}

// Maps 20 dB to half the height, with 0 dB in the middle. For a curve area 214 high starting at y
// = 23, 0 dB gives 107 + 23 = 130, +20 dB gives 23 and -20 dB gives 237. Larger values run past
// the area and are cut by the clip set in drawGraph. The values array must hold at least count
// entries.
void EqGraphEditor::makePolygon(QPolygonF& polygon, unsigned count, const double* values, const QRect& curve)
{
    polygon.clear();
    const float height = static_cast<float>(curve.height());
    const float half = static_cast<float>(curve.height() / 2);
    for (unsigned i = 0; i < count; ++i) {
        const float v = static_cast<float>(values[i]);
        const float y = height - (v / 20.0f * half + half);
        polygon.append(QPointF(static_cast<qreal>(i) + curve.left(), y + curve.top()));
    }
}

// A flat curve (every band at 0 dB) then strokes and fills as one line
// instead of a segment per pixel column.
void EqGraphEditor::dropFlatRuns(QPolygonF& polygon)
{
    if (polygon.size() < 3) {
        return;
    }
    // Compacts in place: the write index never overtakes the read index. A point goes when it has
    // exactly the y of the last kept point and of the next one. Heights 130, 130, 130, 120, 120
    // keep the first, third, fourth and fifth point, so the corners of the step survive. The x
    // test retains points where the outline turns back.
    int kept = 1;
    for (int i = 1; i + 1 < polygon.size(); ++i) {
        const QPointF& before = polygon[kept - 1];
        const QPointF& at = polygon[i];
        const QPointF& after = polygon[i + 1];
        if (before.y() == at.y() && at.y() == after.y() && before.x() <= at.x() && at.x() <= after.x()) {
            continue;
        }
        polygon[kept++] = at;
    }
    polygon[kept++] = polygon.last();
    polygon.resize(kept);
}

// Strokes the outline, then lays the fill picture over it, clipped to the shape. Each call adds
// its area to m_Drawn, which drawGraph must have reset beforehand.
void EqGraphEditor::drawFilter(QPainter& painter, const QPolygonF& polygon, bool on, bool oneKnob)
{
    QPainterPath path;
    path.addPolygon(polygon);
    m_Drawn |= strokeBounds(path);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(path, m_Pens[on ? 1 : 0][oneKnob ? 1 : 0]);
    // A shape without height encloses nothing to fill.
    if (polygon.boundingRect().height() > 0) {
        painter.save();
        // Intersecting keeps the fill inside drawGraph's clip rectangle, and the save and restore
        // around it stop this shape's clip from cutting the next curve.
        painter.setClipPath(path, Qt::IntersectClip);
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(m_Look.backgroundAt.x(), 0),
                                               QString::fromLatin1(m_Look.fills[on ? 1 : 0][oneKnob ? 1 : 0]));
        painter.restore();
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Recomputes the filters from the model and paints from back to front: first the selected filter
// as a thin white line, then the filled curves. It serves both the cache and, when there is no
// cache, the widget directly.
unsigned EqGraphEditor::drawGraph(QPainter& painter)
{
    // Reset before the early return, so that a failed computation doesn't leave the previous area
    // behind.
    m_Drawn = QRect();
    T_FILTER_PRMS<calc_EQ::kFilters> prms;
    if (EqCurveReader::compute(m_Host, kSlots, m_Category(), m_Eq, prms, m_Filters, m_Bands) != 0) {
        return kFail;
    }
    // The axis ends exactly at 20 kHz, so a limit of 20000 leaves out the last point: 422 points
    // give 421 drawn ones.
    const unsigned n = m_Bands.drawCount(m_Look.curveEndHz);
    const qreal zero = m_Look.curve.top() + m_Look.curve.height() / 2;
    const QPointF start(m_Look.curve.left(), zero);
    // The same x as the last drawn point, so the shape closes with a vertical edge down or up to
    // the 0 dB line. For 421 points from x = 12 that is 432.
    const QPointF end(m_Look.curve.left() + static_cast<int>(n) - 1, zero);
    const bool oneKnob = isOneKnobOn();
    painter.save();
    painter.setClipRect(m_Look.clip);
    // Filters 0 and 1 are the pass filters in one buffer; from 2 on they are the bands in the
    // other, two places lower. The numbering equals the handle tag minus HANDLE_HP.
    auto curveOf = [this](unsigned filter) -> const std::vector<double>& {
        return filter < 2 ? m_Filters.band(filter) : m_Bands.band(filter - 2);
    };
    if (m_Selected != nullptr) {
        const unsigned filter = m_Selected->tag() - R::HANDLE_HP;
        // A gain of 0 marks a filter without effect: setCoef stores a flat 0 dB curve for it, and
        // no separate line is drawn.
        if (prms.prm[filter].gain != 0.0f) {
            QPolygonF line;
            makePolygon(line, n, curveOf(filter).data(), m_Look.curve);
            m_Drawn |= line.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(QPen(Qt::white, 1.0));
            painter.drawPolyline(line);
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
    }
    // The start and end points on the 0 dB line make the filled area lie between the curve and
    // that line, for boosts above it and for cuts below.
    auto closed = [&](const std::vector<double>& values, bool on) {
        QPolygonF polygon;
        makePolygon(polygon, n, values.data(), m_Look.curve);
        polygon.prepend(start);
        polygon.append(end);
        dropFlatRuns(polygon);
        drawFilter(painter, polygon, on, oneKnob);
    };
    if (prms.on != 0) {
        (void)m_Bands.add(m_Filters.sum());
        // The pass filters have just been added to the bands' sum in place. This relies on compute
        // having rewritten that sum earlier in the same call; otherwise repeated draws would pile
        // the pass filters up.
        closed(m_Bands.sum(), true);
    } else {
        // The pass filters keep the on colours while the EQ is off.
        if (prms.prm[calc_EQ::FILTER_HPF].gain != 0.0f) {
            closed(m_Filters.band(0), true);
        }
        if (prms.prm[calc_EQ::FILTER_LPF].gain != 0.0f) {
            closed(m_Filters.band(1), true);
        }
        closed(m_Bands.sum(), false);
    }
    painter.restore();
    m_Drawn &= m_Look.clip;
    return 0;
}

// Finds where a pass filter's highest frequency falls on the axis of the lowest band, in pixels,
// so that its handle lines up with the drawn frequencies although its own range ends elsewhere. An
// unbound parameter or a failed conversion gives 0, which leaves the handle without travel.
unsigned EqGraphEditor::makeResolution(unsigned slot) const
{
    const unsigned bandL = R::handleRow(R::HANDLE_L)->frequencySlot;
    const ModelFramework::IModelData* md = m_Host.modelData(slot);
    const ModelFramework::IModelData* axis = m_Host.modelData(bandL);
    const Expression::IExpression* expression = m_Host.expression(bandL);
    if (md == nullptr || axis == nullptr || expression == nullptr) {
        return 0;
    }
    // The attribute describes the axis, taken from the lowest band; the value converted against it
    // is the pass filter's maximum.
    Expression::PrmAttribute attribute;
    attribute.defaultValue = axis->defaultValue(nullptr);
    attribute.minimum = axis->minimumValue(nullptr);
    attribute.maximum = axis->maximumValue(nullptr);
    attribute.nominal = axis->nominalValue(nullptr);
    attribute.scaling = axis->scalingValue(nullptr);
    attribute.step = axis->stepValue(nullptr);
    unsigned ratio = 0;
    if (expression->toRatio(ratio, static_cast<unsigned>(m_Look.curve.width()), md->maximumValue(nullptr),
                            attribute) != 0) {
        return 0;
    }
    return ratio;
}

// Turns model values into a handle position. Without a bound frequency, or with a travel of 0, x
// stays 0 and the handle sits at the left end.
unsigned EqGraphEditor::updateHandlePosition(UIWidgets::PAButton& handle)
{
    const R::HandleRow* row = R::handleRow(handle.tag());
    if (row == nullptr) {
        return kFail;
    }
    UIWidgets::ParameterAccessor accessor;
    unsigned x = 0;
    const int travel = travelOf(row->tag);
    if (m_Host.modelData(row->frequencySlot) != nullptr && travel > 0) {
        x = accessor.position(m_Host.modelData(row->frequencySlot), m_Host.expression(row->frequencySlot),
                              static_cast<unsigned>(travel));
    }
    const bool hasGain = row->gainSlot != R::kNoSlot && m_Host.modelData(row->gainSlot) != nullptr &&
                         !isBandPass(row->tag);
    unsigned gain = 0;
    if (hasGain) {
        gain = accessor.position(m_Host.modelData(row->gainSlot), m_Host.expression(row->gainSlot),
                                 static_cast<unsigned>(m_Look.curve.height()));
    }
    const R::Area area{m_Look.curve.left(), m_Look.curve.top(), m_Look.curve.width(), m_Look.curve.height()};
    const R::Point centre = R::handleCentre(area, x, hasGain, gain);
    // The widget is moved by its corner: with a size of 82 by 88, a centre of (130, 130) puts the
    // corner at (89, 86).
    handle.move(centre.x - handle.width() / 2, centre.y - handle.height() / 2);
    return 0;
}

unsigned EqGraphEditor::updateHandlePositionAll()
{
    for (UIWidgets::PAButton* h : m_Handles) {
        (void)updateHandlePosition(*h);
    }
    return 0;
}

// The reverse of updateHandlePosition: turns a point into model values. It doesn't move the
// widget, so the caller follows with updateHandlePosition, and the handle lands on the value the
// model has accepted.
unsigned EqGraphEditor::setHandlePosition(UIWidgets::PAButton& handle, const QPoint& centre)
{
    const R::HandleRow* row = R::handleRow(handle.tag());
    if (row == nullptr) {
        return kFail;
    }
    const R::Area area{m_Look.curve.left(), m_Look.curve.top(), m_Look.curve.width(), m_Look.curve.height()};
    // The clamp matters for the casts below: a negative coordinate made unsigned would become a
    // huge position.
    const R::Point p = R::clampToArea(area, R::Point{centre.x(), centre.y()});
    UIWidgets::ParameterAccessor accessor;
    const int travel = travelOf(row->tag);
    if (ModelFramework::IModelData* md = m_Host.modelData(row->frequencySlot)) {
        // A travel of 0 or 1 has nowhere to go.
        if (travel > 1) {
            (void)accessor.setPosition(md, m_Host.expression(row->frequencySlot),
                                       static_cast<unsigned>(p.x < travel ? p.x : travel - 1),
                                       static_cast<unsigned>(travel));
        }
    }
    if (row->gainSlot != R::kNoSlot && !isBandPass(row->tag)) {
        if (ModelFramework::IModelData* md = m_Host.modelData(row->gainSlot)) {
            const unsigned height = static_cast<unsigned>(area.height);
            // Positions run from 0 to height - 1, so a point on the far edge is drawn back by one:
            // with a height of 214 the last position is 213.
            unsigned position = R::gainPositionOf(area, p);
            (void)accessor.setPosition(md, m_Host.expression(row->gainSlot),
                                       position < height ? position : height - 1, height);
        }
    }
    return 0;
}

// Looks among visible handles whose rectangle contains the point, given in graph coordinates, and
// takes the one with the nearest centre. On equal distance the later one wins, which is the one
// with the higher tag. Returns null when none is hit.
UIWidgets::PAButton* EqGraphEditor::findNearbyHandle(const QPoint& point, bool enabledOnly) const
{
    UIWidgets::PAButton* nearest = nullptr;
    int best = 0;
    for (UIWidgets::PAButton* h : m_Handles) {
        if (!h->isVisibleTo(&m_Graph) || (enabledOnly && !h->isEnabled()) || !h->geometry().contains(point)) {
            continue;
        }
        const int distance = (h->geometry().center() - point).manhattanLength();
        if (nearest == nullptr || distance <= best) {
            nearest = h;
            best = distance;
        }
    }
    return nearest;
}

unsigned EqGraphEditor::toggleBackgroundMode()
{
    // Plain, analyser, piano; the editor has no analyser.
    m_BackgroundMode = (m_BackgroundMode + 1) % 3;
    if (m_BackgroundMode == 1 && TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR) {
        m_BackgroundMode = 2;
    }
    m_Graph.update(m_Look.foot);
    updateAnalyserTimer();
    return 0;
}

unsigned EqGraphEditor::setOpen(bool open)
{
    m_Open = open;
    updateAnalyserTimer();
    return 0;
}

// Compares what should run with what does run, so it may be called after any change of its inputs
// without starting a second timer. A timer id of 0 means that none is running.
void EqGraphEditor::updateAnalyserTimer()
{
    const bool run = m_Open && m_Look.analyser.timerMs > 0 && isAnalyserShown();
    if (run && m_AnalyserTimer == 0) {
        m_AnalyserTimer = startTimer(m_Look.analyser.timerMs);
    } else if (!run && m_AnalyserTimer != 0) {
        killTimer(m_AnalyserTimer);
        m_AnalyserTimer = 0;
    }
}

bool EqGraphEditor::isAnalyserShown() const
{
    return m_BackgroundMode == 1 && m_Look.analyser.image != nullptr &&
           TavrinProductInfo::getInstance().applicationType() != TavrinProductInfo::APP_EDITOR;
}

// Fills in one height per band; bands the meter pool doesn't supply stay 0. Returns false with all
// heights 0 when there is no data at all, so that bars still on screen count as a change.
bool EqGraphEditor::analyserHeights(RtaHeights& heights) const
{
    heights.fill(0);
    const TavrinMeterPool& pool = TavrinMeterPool::getInstance();
    const unsigned char* levels = pool.getDataList(R::kRtaCategory);
    const unsigned count = qMin(pool.getDataNum(R::kRtaCategory), R::kRtaBands);
    if (levels == nullptr || count == 0) {
        return false;
    }
    const int offset = m_Host.modelValueInt(m_Look.analyser.offsetSlot);
    for (unsigned i = 0; i < count; ++i) {
        // The heights have to fit a byte and stay below kRtaUnknown. Both looks do: their bars are
        // at most 118 and 160 high.
        heights[i] = static_cast<uint8_t>(R::rtaHeight(R::rtaLevel(levels[i], offset), m_Look.analyser.barHeight));
    }
    return true;
}

// Compares the current levels with the bars the last paint left on screen, and asks for a repaint
// of the foot just when they differ.
unsigned EqGraphEditor::updateAnalyser()
{
    if (!isAnalyserShown() || !m_Graph.isVisible()) {
        return 0;
    }
    RtaHeights heights;
    (void)analyserHeights(heights);
    if (heights != m_RtaShown) {
        m_Graph.update(m_Look.foot);
    }
    return 0;
}

unsigned EqGraphEditor::drawAnalyser(QPainter& painter, const QRegion& painted)
{
    RtaHeights heights;
    const bool data = analyserHeights(heights);
    // A paint that leaves out part of the foot leaves old bars there.
    if (painted.intersected(m_Look.foot) == QRegion(m_Look.foot)) {
        m_RtaShown = heights;
    } else {
        // No computed height equals this value, so the next updateAnalyser sees a difference and
        // repaints the whole foot.
        m_RtaShown.fill(kRtaUnknown);
    }
    if (!data) {
        return R::kFail;
    }
    const Look::Analyser& a = m_Look.analyser;
    QPixmap buffer;
    const QPixmap& bars = UIWidgets::StyleCollection::getInstance().getImage(buffer, QString::fromLatin1(a.image));
    // The picture of full bars is aligned with the bottom of the graph, and every bar is cut out
    // of it.
    const int top = m_Graph.height() - bars.height();
    for (unsigned i = 0; i < R::kRtaBands; ++i) {
        const int h = heights[i];
        if (h <= static_cast<int>(kRtaFloor)) {
            continue;
        }
        // Takes the top part of a bar and leaves out its lowest 8 pixels. In a picture 118 high, a
        // height of 50 copies 42 rows from row 68, ending above row 110. With a first x of 3 and a
        // pitch of 14, band 2 starts at 31.
        const QRect part(a.firstX + a.pitch * static_cast<int>(i), bars.height() - h, a.barWidth,
                         h - static_cast<int>(kRtaFloor));
        painter.drawPixmap(QPoint(m_Look.backgroundAt.x() + part.x(), top + part.y()), bars, part);
    }
    return 0;
}

// ---- selection ----

unsigned EqGraphEditor::setSelectedHandle(UIWidgets::PAButton* handle)
{
    // Taking the focus can already select the handle through focusHandle. The call below then
    // finds nothing changed and sends no second signal. It is still needed where no focus event
    // comes, such as when the handle already has the focus after the selection was cleared.
    if (handle != nullptr && !handle->hasFocus()) {
        handle->raise();
        handle->setFocus(Qt::OtherFocusReason);
    }
    return updateSelectedHandle(handle);
}

// Accepts null to clear the selection. The new handle is stored first, because the knob assignment
// and the drawing read it.
unsigned EqGraphEditor::updateSelectedHandle(UIWidgets::PAButton* handle)
{
    const bool changed = handle != m_Selected;
    m_Selected = handle;
    (void)updateKnobAssign();
    if (handle != nullptr) {
        // Stored as an offset from HANDLE_HP, so the high-pass handle is 0. Writing just a
        // differing value ends the circle in which the change returns through modelValueChanged
        // and restoreRememberedBand.
        if (m_Host.modelData(m_Look.rememberSlot) != nullptr &&
            m_Host.modelValueUInt(m_Look.rememberSlot) != handle->tag() - R::HANDLE_HP) {
            (void)m_Host.setModelValue(JVariant(handle->tag() - R::HANDLE_HP), m_Look.rememberSlot);
        }
        if (m_Pulse->state() != QTimeLine::Running) {
            m_Pulse->start();
        }
    } else if (m_Pulse->state() == QTimeLine::Running) {
        m_Pulse->stop();
    }
    if (m_Dragged == nullptr) {
        (void)updateHandlePositionAll();
    }
    (void)invalidateGraph();
    for (UIWidgets::PAButton* h : m_Handles) {
        h->update();
    }
    // Sent last, once the selection, knob assignment and positions agree with each other.
    if (changed) {
        emit selectionChanged();
    }
    return 0;
}

// The test passed in accepts visible handles alone, so a band hidden in the current category is
// not selected. In one-knob mode, or when no band fits, the selection is cleared.
unsigned EqGraphEditor::restoreRememberedBand()
{
    if (m_Host.modelData(m_Look.rememberSlot) == nullptr) {
        return kFail;
    }
    const unsigned tag = R::handleOfRememberedBand(m_Host.modelValueUInt(m_Look.rememberSlot), [this](unsigned t) {
        UIWidgets::PAButton* h = handle(t);
        return h != nullptr && h->isVisibleTo(&m_Graph);
    });
    return setSelectedHandle(tag == R::HANDLE_NONE || isOneKnobOn() ? nullptr : handle(tag));
}

// KIND_NONE covers both an empty selection and handles without a bound type, so the readout rules
// have to deal with it.
EqEditRules::BandKind EqGraphEditor::selectedKind() const
{
    if (m_Selected == nullptr) {
        return R::KIND_NONE;
    }
    const R::HandleRow* row = R::handleRow(m_Selected->tag());
    if (row->typeSlot == R::kNoSlot || m_Host.modelData(row->typeSlot) == nullptr) {
        return R::KIND_NONE;
    }
    return R::kindOf(m_Category(), row->tag, m_Host.modelValueUInt(row->typeSlot));
}

bool EqGraphEditor::isReadoutShown(EqEditRules::Readout readout) const
{
    return m_Selected != nullptr && R::isReadoutShown(selectedKind(), readout);
}

QString EqGraphEditor::readoutTitle(EqEditRules::Readout readout) const
{
    static const char* const kTitles[] = {"Q\n", "F\n", "G\n"};
    // The titles are indexed by the readout itself, so the Q, F and G labels must be the first
    // three values in that order; later readouts have no title.
    if (readout > R::LABEL_G) {
        return QString();
    }
    QString title = QString::fromLatin1(kTitles[readout]);
    if (m_Selected == nullptr) {
        return title;
    }
    const R::HandleRow* row = R::handleRow(m_Selected->tag());
    const unsigned slot = readout == R::LABEL_Q ? row->qSlot : readout == R::LABEL_F ? row->frequencySlot : row->gainSlot;
    // Without a bound value the title remains the letter and its line break.
    if (slot != R::kNoSlot && m_Host.modelData(slot) != nullptr) {
        UIWidgets::ParameterAccessor accessor;
        title += accessor.text(m_Host.modelData(slot), m_Host.expression(slot), 1);
    }
    return title;
}

// Moves the knob to a readout the selected band offers. It writes just on a difference, because
// the write can come back through modelValueChanged, which calls this again.
unsigned EqGraphEditor::updateKnobAssign()
{
    if (m_Selected == nullptr || m_Host.modelData(PRM_KNOB_ASSIGN) == nullptr) {
        return kFail;
    }
    const unsigned assign = R::fitKnobAssign(m_Host.modelValueUInt(PRM_KNOB_ASSIGN), isReadoutShown(R::LABEL_Q),
                                             isReadoutShown(R::LABEL_F), isReadoutShown(R::LABEL_G),
                                             m_Selected->tag());
    if (assign != m_Host.modelValueUInt(PRM_KNOB_ASSIGN)) {
        (void)m_Host.setModelValue(JVariant(assign), PRM_KNOB_ASSIGN);
    }
    return 0;
}

unsigned EqGraphEditor::toggleKnobAssign()
{
    if (m_Selected == nullptr || m_Host.modelData(PRM_KNOB_ASSIGN) == nullptr) {
        return kFail;
    }
    return m_Host.setModelValue(
        JVariant(R::toggleKnobAssign(m_Host.modelValueUInt(PRM_KNOB_ASSIGN), isReadoutShown(R::LABEL_G))),
        PRM_KNOB_ASSIGN);
}

unsigned EqGraphEditor::updateOneKnobMode()
{
    const bool oneKnob = isOneKnobOn();
    // The variant is kept in a local for as long as its text is used, as toString hands back a
    // bare pointer. An invalid mode gives null.
    const JVariant mode = m_Host.modelValue(PRM_ONE_KNOB_MODE);
    const char* text = mode.isValid() ? mode.toString() : nullptr;
    for (UIWidgets::PAButton* h : m_Handles) {
        const bool enabled = R::isHandleEnabled(oneKnob, text, h->tag());
        h->setEnabled(enabled);
        if (enabled) {
            // Enabled handles come to the front, so a disabled one doesn't cover one that can be
            // used.
            h->raise();
        }
    }
    if (auto* hpfOn = m_Host.findChild<UIWidgets::PAButton*>(QStringLiteral("HPFOn"))) {
        hpfOn->setEnabled(R::isHpfSwitchEnabled(oneKnob, text));
    }
    // One-knob mode works without a selected band, so entering it drops the selection.
    if (oneKnob && m_Selected != nullptr) {
        (void)updateSelectedHandle(nullptr);
    }
    return 0;
}

// ---- the host's controls ----

namespace {

// The position in this list is the slot number, counted from 1: "On:0" is slot 1 and the last
// entry is 28. The slot constants and kSlots depend on it, so an entry inserted in the middle
// shifts every later one.
const char* const kEqEditorBindings[] = {
    "On:0", "Bank:0/HPF:0/On:0", "Bank:0/HPF:0/Frequency:0", "Bank:0/HPF:0/Slope:0", "Bank:0/LPF:0/On:0",
    "Bank:0/LPF:0/Frequency:0", "Bank:0/LPF:0/Slope:0", "Bank:0/OneKnob:0/On:0", "Bank:0/OneKnob:0/Mode:0",
    "Bank:0/OneKnob:0/Depth:0", "Bank:0/BandL:0/Type:0", "Bank:0/BandL:0/Frequency:0", "Bank:0/BandL:0/Gain:0",
    "Bank:0/BandL:0/Q:0", "Bank:0/BandL:0/HPFOn:0", "Bank:0/Band:0/Type:0", "Bank:0/Band:0/Frequency:0",
    "Bank:0/Band:0/Gain:0", "Bank:0/Band:0/Q:0", "Bank:0/Band:1/Type:0", "Bank:0/Band:1/Frequency:0",
    "Bank:0/Band:1/Gain:0", "Bank:0/Band:1/Q:0", "Bank:0/BandH:0/Type:0", "Bank:0/BandH:0/Frequency:0",
    "Bank:0/BandH:0/Gain:0", "Bank:0/BandH:0/Q:0", "Bank:0/BandH:0/LPFOn:0",
};

}  // namespace

void EqGraphEditor::bindParameters(UIWidgets::PAWidget& host)
{
    unsigned slot = 1;
    for (const char* leaf : kEqEditorBindings) {
        host.setParameterName(QStringLiteral("#SEL_CH/PEQ:0/") + QLatin1String(leaf), slot++, false);
    }
    // The knob assignment is bound by its own absolute path, outside the channel's EQ prefix, so
    // it can't be part of the list.
    host.setParameterName(QStringLiteral("/ConsoleStatus/GUI:0/View_SelChEQ:0/KnobAssign:0"), PRM_KNOB_ASSIGN, false);
}

// Marks changes made with these buttons, so followSwitch can tell them from changes that come from
// elsewhere.
unsigned EqGraphEditor::setSwitchFactors()
{
    for (const char* name : {"HPFOn", "LPFOn", "OneKnobOn"}) {
        if (auto* button = m_Host.findChild<UIWidgets::PAButton*>(QLatin1String(name))) {
            button->setFactor(kSwitchFactor);
        }
    }
    return 0;
}

void EqGraphEditor::showChild(const char* name, bool shown)
{
    if (auto* w = m_Host.findChild<QWidget*>(QLatin1String(name))) {
        w->setVisible(shown);
    }
}

bool EqGraphEditor::isChildShown(const char* name) const
{
    const QWidget* w = m_Host.findChild<QWidget*>(QLatin1String(name));
    // Asks whether the child would be seen if the host were, so the answer also holds while the
    // host itself is hidden.
    return w != nullptr && w->isVisibleTo(&m_Host);
}

// Shows one of the two panes and brings the knob assignment into line with it. Fails without
// changing anything when either pane is missing.
unsigned EqGraphEditor::updateModeBase()
{
    auto* oneKnob = m_Host.findChild<QWidget*>(QStringLiteral("OneKnobBase"));
    auto* manual = m_Host.findChild<QWidget*>(QStringLiteral("ManualBase"));
    if (oneKnob == nullptr || manual == nullptr) {
        return kFail;
    }
    const bool on = isOneKnobOn();
    oneKnob->setVisible(on);
    manual->setVisible(!on);
    const unsigned assign = m_Host.modelValueUInt(PRM_KNOB_ASSIGN);
    if (on) {
        (void)setSelectedHandle(nullptr);
        if (assign != R::ASSIGN_ONE_KNOB) {
            (void)m_Host.setModelValue(JVariant(unsigned(R::ASSIGN_ONE_KNOB)), PRM_KNOB_ASSIGN);
        }
        return 0;
    }
    // Coming out of one-knob mode, the knob falls back to gain. updateKnobAssign then moves it on
    // if the selected band has no gain to show.
    if (assign == R::ASSIGN_NONE || assign == R::ASSIGN_ONE_KNOB) {
        (void)m_Host.setModelValue(JVariant(unsigned(R::ASSIGN_G)), PRM_KNOB_ASSIGN);
    }
    return updateKnobAssign();
}

unsigned EqGraphEditor::updateReadouts()
{
    for (unsigned r = 0; r < R::READOUT_COUNT; ++r) {
        showChild(R::kReadoutNames[r], isReadoutShown(R::Readout(r)));
    }
    for (unsigned r = R::LABEL_Q; r <= R::LABEL_G; ++r) {
        if (auto* label = m_Host.findChild<UIWidgets::PAButton*>(QLatin1String(R::kReadoutNames[r]))) {
            label->setTitle(readoutTitle(R::Readout(r)));
        }
    }
    m_Host.update();
    return 0;
}

unsigned EqGraphEditor::followSwitch(unsigned slot, const JVariant& value, uint8_t factor)
{
    // Only a switch turned on by the host's own button moves the selection.
    if (!value.isValid() || value.toUInt32() != 1 || factor != kSwitchFactor) {
        return 0;
    }
    // Turning a pass filter on selects its handle, so its frequency is ready to be edited.
    if (slot == PRM_HPF_ON) {
        return setSelectedHandle(handle(R::HANDLE_HP));
    }
    if (slot == PRM_LPF_ON) {
        return setSelectedHandle(handle(R::HANDLE_LP));
    }
    return 0;
}

// ---- events ----

void EqGraphEditor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_CacheTimer) {
        // A hidden graph keeps its dirty flag and is rendered by its next paint.
        if (m_Graph.isVisible()) {
            (void)refreshGraphCache();
        }
    } else if (event->timerId() == m_AnalyserTimer && m_AnalyserTimer != 0) {
        (void)updateAnalyser();
    } else if (event->timerId() == m_PressTimer) {
        // Qt timers repeat, so this one is stopped by hand. The id is cleared as well, because
        // mouseGraph ignores moves while it is set.
        killTimer(m_PressTimer);
        m_PressTimer = 0;
        (void)pressGraph();
    }
}

// Paints from back to front: background, analyser bars or piano, then the curves.
void EqGraphEditor::paintGraph(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed)
{
    consumed = true;
    QPainter painter(&widget);
    drawBackground(painter, m_Look.backgroundAt, m_Look.background);
    if (isAnalyserShown()) {
        (void)drawAnalyser(painter, event.region());
    } else {
        // With no bars on screen the record says zero, so when the analyser returns, the first
        // audible level counts as a change.
        m_RtaShown.fill(0);
    }
    if (m_BackgroundMode == 2) {
        const QPixmap piano(QString::fromLatin1(m_Look.piano));
        painter.drawPixmap(m_Look.backgroundAt.x(), widget.height() - piano.height(), piano);
    }
    if (m_Cache) {
        // A repaint can come before the cache timer; rendering here keeps outdated curves off the
        // screen.
        if (m_Dirty) {
            (void)renderGraphCache();
        }
        // The rest of the cache is transparent: drawing it changes nothing.
        if (!m_CacheDrawn.isEmpty()) {
            painter.drawPixmap(m_CacheDrawn.topLeft(), *m_Cache, m_CacheDrawn);
        }
    } else {
        (void)drawGraph(painter);
    }
}

unsigned EqGraphEditor::pressGraph()
{
    // In one-knob mode disabled handles are looked for too, so that touching one can raise the
    // notice. Otherwise they are passed over, and the press can reach an enabled handle or the
    // foot behind them.
    UIWidgets::PAButton* h = findNearbyHandle(m_PressPos, !isOneKnobOn());
    if (h != nullptr && h->isEnabled()) {
        // Recorded before the selection changes: on release it separates a tap on the handle
        // already selected from a tap that has just selected it.
        m_SelectedBeforePress = h == m_Selected;
        // Set before selecting, because updateSelectedHandle leaves the handle positions alone
        // while a drag is on.
        m_Dragged = h;
        (void)setSelectedHandle(h);
        h->setHandled(true);
        m_HandleStart = h->pos();
        (void)updateKnobAssign();
    } else if (h != nullptr) {
        emit oneKnobNotice();
    } else if (m_Look.foot.contains(m_PressPos)) {
        (void)toggleBackgroundMode();
    }
    return 0;
}

void EqGraphEditor::mouseGraph(UIWidgets::PAWidget&, QMouseEvent& event, bool& consumed)
{
    consumed = true;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    // Qt reports the second of two quick presses as a double click, so it has to count as a press
    // here or fast taps would be lost.
    case QEvent::MouseButtonDblClick:
        // No press starts while two fingers pinch.
        if (m_PinchDistance >= 0) {
            break;
        }
        m_PressPos = event.pos();
        m_Moved = false;
        if (m_PressTimer == 0) {
            m_PressTimer = startTimer(kPressMs);
        }
        break;
    case QEvent::MouseMove: {
        // Moves during the waiting time are dropped, but the press position stays the origin, so
        // the handle catches up with the next move afterwards.
        if (m_PressTimer != 0) {
            break;
        }
        if (!m_Moved && R::isDrag(R::Point{m_PressPos.x(), m_PressPos.y()}, R::Point{event.pos().x(), event.pos().y()})) {
            // Once past the threshold the flag stays set until release, so a drag can also return
            // to its starting point.
            m_Moved = true;
        }
        if (m_Moved && m_Dragged != nullptr) {
            QPoint p = event.pos();
            if (m_Dragged->tag() == R::HANDLE_HP || m_Dragged->tag() == R::HANDLE_LP) {
                // The pass filters have no gain to drag: the height is pinned and they move
                // sideways.
                p.setY(m_PressPos.y());
            }
            // Moves by the distance from the press, so the handle doesn't jump to centre itself
            // under the finger. A handle at (89, 86), pressed at (120, 120) and dragged to (130,
            // 115), goes to (99, 81).
            const QPoint topLeft = m_HandleStart + (p - m_PressPos);
            (void)setHandlePosition(*m_Dragged, QRect(topLeft, m_Dragged->size()).center());
            (void)updateHandlePosition(*m_Dragged);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // A tap shorter than the waiting time is carried out now, so it still selects a handle or
        // switches the foot.
        if (m_PressTimer != 0) {
            killTimer(m_PressTimer);
            m_PressTimer = 0;
            (void)pressGraph();
        }
        if (m_Dragged != nullptr) {
            // A tap on the handle that was already selected moves the knob to another parameter; a
            // drag or a first selection doesn't.
            if (!m_Moved && m_SelectedBeforePress) {
                (void)toggleKnobAssign();
            }
            m_Dragged->setHandled(false);
            m_Dragged = nullptr;
        }
        m_Moved = false;
        break;
    default:
        break;
    }
}

// Two fingers change the Q of the selected band by their horizontal distance. Nothing happens in
// one-knob mode, during a drag, or when the band shows no Q.
void EqGraphEditor::touchGraph(UIWidgets::PAWidget&, QTouchEvent& event, bool& consumed)
{
    consumed = false;
    const R::HandleRow* row = m_Selected != nullptr ? R::handleRow(m_Selected->tag()) : nullptr;
    if (isOneKnobOn() || row == nullptr || m_Dragged != nullptr || !isChildShown("LabelQ") ||
        row->qSlot == R::kNoSlot || m_Host.modelData(row->qSlot) == nullptr) {
        return;
    }
    qreal x[2] = {0.0, 0.0};
    int fingers = 0;
    for (const QTouchEvent::TouchPoint& point : event.touchPoints()) {
        if (point.state() != Qt::TouchPointReleased) {
            if (fingers < 2) {
                x[fingers] = point.pos().x();
            }
            ++fingers;
        }
    }
    // Lifting a finger or adding a third ends the pinch. A negative distance means that none is
    // going on.
    if (fingers != 2) {
        m_PinchDistance = -1;
        return;
    }
    consumed = true;
    // The first finger has usually started a press; without this it would select a handle or
    // switch the foot in the middle of the pinch.
    if (m_PressTimer != 0) {
        killTimer(m_PressTimer);
        m_PressTimer = 0;
    }
    const qreal distance = qAbs(x[0] - x[1]);
    // The first event with two fingers sets the reference distance and changes nothing.
    if (m_PinchDistance < 0) {
        m_PinchDistance = static_cast<int>(distance);
        return;
    }
    const int steps = R::pinchSteps(m_PinchDistance, distance);
    if (steps != 0) {
        UIWidgets::ParameterAccessor accessor;
        (void)accessor.incDec(m_Host.modelData(row->qSlot), m_Host.expression(row->qSlot), steps, 0,
                              Expression::FINENESS_NORMAL, 0);
        // The reference moves on just after a step was made, so a slow pinch adds up until it is
        // enough for one.
        m_PinchDistance = static_cast<int>(distance);
    }
}

void EqGraphEditor::paintHandle(UIWidgets::PAWidget& widget, QPaintEvent&, bool& consumed)
{
    consumed = true;
    QPainter painter(&widget);
    const unsigned tag = widget.tag();
    if (!R::isHandleTag(tag)) {
        return;
    }
    if (!widget.isEnabled()) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/EQ/EQ_handle_static"));
        return;
    }
    if (&widget == m_Selected.data()) {
        static const char* const kRings[] = {":/EQ/EQ_handle_focus", ":/EQ/EQ_handle_focus_f",
                                             ":/EQ/EQ_handle_focus_g", ":/EQ/EQ_handle_focus_q"};
        const unsigned assign = m_Host.modelValueUInt(PRM_KNOB_ASSIGN);
        // The assignment picks the ring, so the order of the pictures must match its values 0 to
        // 3. During a drag, and for higher values, the plain ring is used.
        const char* ring = m_Dragged != nullptr || assign > 3 ? kRings[0] : kRings[assign];
        // The pulse value 0 gives full opacity, 0.5 gives 0.65 and 1 gives 0.3, so the ring dims
        // but doesn't vanish.
        painter.setOpacity((1.0 - m_Pulse->currentValue()) * 0.7 + 0.3);
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(ring));
        painter.setOpacity(1.0);
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), handleImage(tag, true));
    } else {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), handleImage(tag, false));
    }
}

void EqGraphEditor::encoderHandle(UIWidgets::PAWidget& widget, UIWidgets::HUIEncoderEvent& event, bool& consumed)
{
    consumed = true;
    if (&widget != m_Selected.data() || event.panelId().category() != kEncoderElement) {
        return;
    }
    // The push state is 0 when released, 1 when pressed and 2 once turned while pressed. The last
    // one tells panelHandle that this push was not a click.
    if (m_PushState == 1) {
        m_PushState = 2;
    }
    const R::HandleRow* row = R::handleRow(widget.tag());
    unsigned slot = R::kNoSlot;
    Expression::FinenessOption fineness = Expression::FINENESS_NORMAL;
    switch (m_Host.modelValueUInt(PRM_KNOB_ASSIGN)) {
    case R::ASSIGN_F:
        slot = row->frequencySlot;
        // Turning while pushed edits Q in place of the frequency. The assignment is changed too,
        // so the ring and later turns follow; panelHandle sets it back on release.
        if (m_PushState == 2 && isReadoutShown(R::LABEL_Q)) {
            (void)m_Host.setModelValue(JVariant(unsigned(R::ASSIGN_Q)), PRM_KNOB_ASSIGN);
            slot = row->qSlot;
        }
        break;
    case R::ASSIGN_G:
        slot = row->gainSlot;
        // Gain has no second parameter behind the push, so pushing makes its steps finer.
        fineness = m_PushState == 2 || event.isPressed() ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL;
        break;
    case R::ASSIGN_Q:
        slot = row->qSlot;
        break;
    default:
        return;
    }
    if (slot == R::kNoSlot || m_Host.modelData(slot) == nullptr) {
        return;
    }
    UIWidgets::ParameterAccessor accessor;
    (void)accessor.incDec(m_Host.modelData(slot), m_Host.expression(slot), event.delta(), event.speed(), fineness, 0);
}

void EqGraphEditor::panelHandle(UIWidgets::PAWidget& widget, UIWidgets::HUIButtonEvent& event, bool& consumed)
{
    consumed = true;
    if (&widget != m_Selected.data() || event.panelId().category() != kEncoderElement) {
        return;
    }
    if (event.type() == UIWidgets::HUIButtonEvent::ButtonPress) {
        m_PushState = 1;
    } else if (event.type() == UIWidgets::HUIButtonEvent::ButtonRelease) {
        // A push without a turn is a click and switches the knob's parameter.
        if (m_PushState == 1) {
            (void)toggleKnobAssign();
        }
        m_PushState = 0;
        // Q is assigned just for the length of a push, so releasing goes back to the frequency.
        if (m_Host.modelValueUInt(PRM_KNOB_ASSIGN) == R::ASSIGN_Q) {
            (void)m_Host.setModelValue(JVariant(unsigned(R::ASSIGN_F)), PRM_KNOB_ASSIGN);
        }
    }
}

bool EqGraphEditor::shiftPress(const UIWidgets::HUIButtonEvent& event)
{
    if (event.panelId().category() != kShiftElement) {
        return true;
    }
    // The shift state is 1 while the key is down and 2 once the hold has taken effect.
    m_ShiftState = 1;
    if (m_Selected != nullptr && isReadoutShown(R::LABEL_G)) {
        // The handle is noted at the press, so a selection changed during the hold doesn't
        // redirect the reset to another band.
        m_ShiftTarget = m_Selected;
        m_ShiftTimer->start();
    }
    return true;
}

bool EqGraphEditor::shiftRelease(const UIWidgets::HUIButtonEvent& event)
{
    if (event.panelId().category() != kShiftElement) {
        return true;
    }
    // A short press switches the knob's parameter; after a completed hold the release does nothing
    // more.
    if (m_ShiftState != 2) {
        (void)toggleKnobAssign();
    }
    m_ShiftState = 0;
    m_ShiftTarget = nullptr;
    // Released before the 500 ms are over, the gain reset must not fire any more.
    m_ShiftTimer->stop();
    return true;
}

// Lit when the selected band's gain differs from its default, which is when holding the key has
// something to reset.
bool EqGraphEditor::isShiftLedLit(bool off) const
{
    if (off || m_Selected == nullptr || !isReadoutShown(R::LABEL_G)) {
        return false;
    }
    const R::HandleRow* row = R::handleRow(m_Selected->tag());
    const ModelFramework::IModelData* md = m_Host.modelData(row->gainSlot);
    return md != nullptr && md->value(false, nullptr, nullptr).toInt32() != md->defaultValue(nullptr).toInt32();
}

unsigned EqGraphEditor::updateShiftLed(bool off)
{
    return TavrinHUILEDAccessor::setLEDStatus(
        "Shift", isShiftLedLit(off) ? TavrinHUILEDAccessor::LED_ON : TavrinHUILEDAccessor::LED_OFF, 0);
}

void EqGraphEditor::shiftHeld()
{
    // Set even when there is no handle to reset, so that the release doesn't also count as a short
    // press.
    m_ShiftState = 2;
    if (m_ShiftTarget == nullptr) {
        return;
    }
    const R::HandleRow* row = R::handleRow(m_ShiftTarget->tag());
    if (row != nullptr && row->gainSlot != R::kNoSlot && m_Host.modelData(row->gainSlot) != nullptr) {
        // Holding the key puts the gain of the noted band back to its default.
        UIWidgets::ParameterAccessor accessor;
        (void)accessor.setDefault(m_Host.modelData(row->gainSlot), m_Host.expression(row->gainSlot));
    }
    m_ShiftTarget = nullptr;
}

// Makes the selection follow the focus. Losing the focus doesn't deselect, so the band stays
// selected while another control is used.
void EqGraphEditor::focusHandle(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& consumed)
{
    consumed = false;
    auto* h = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (event.gotFocus() && h != nullptr && h != m_Selected) {
        (void)updateSelectedHandle(h);
    }
}

}  // namespace TAVRIN
