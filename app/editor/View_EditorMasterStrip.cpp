/*
 * Shows the last strips of the current bank beside a meter scale and a cue-clear button.
 * setChStrips collects the channels from the end of the collection, pads them to a fixed number of
 * places and hands the list to the strip unit. Two model parameters are registered in the
 * constructor: the sends-on-fader target, which affects the padding, and the active cue category,
 * which the button resets. The constructor also records the designed geometry of scale and button,
 * from which resizeEvent works out their later size and position.
 */
#include "View_EditorMasterStrip.h"

#include <QPainter>
#include <QResizeEvent>

#include "EditorInternal.h"
#include "EditorLayoutRows.h"
#include "ModelFramework/IModelData.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "Widget_EditorChStripMeter.h"

namespace TAVRIN {

namespace {

using namespace EditorRows;

const char* const kScaleColour = "#D8D8D8";
// These indices link the addresses registered in the constructor to the later modelData calls, so
// both sides must use the same one.
enum : unsigned int { P_MASTER_TARGET = 0, P_MASTER_CUE = 1 };

const UIWidgets::PALabelData kOver = {false, 0, kScaleColour, kCentred, "OVER", JVariant(0),
                                      UIWidgets::PaintStateInfo::Color, "transparent"};
const UIWidgets::PAImageStateData kScale = {JVariant(0), UIWidgets::PaintStateInfo::Color, "transparent"};
const UIWidgets::PAButtonData kClear = {
    UIWidgets::PAButton::Push,
    false,
    "",
    kCentred,
    1,
    {{JVariant(0), 2, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::Image, ":/Editor/ChStrip/Cue/chstrip_bt_clearcue",
      ":/Editor/ChStrip/Cue/chstrip_bt_clearcue_handled"},
     {}},
    0};

// At the base height the scale ends at y 134 and CLEAR starts at 138. resizeEvent adds the same
// growth to both, which keeps that gap.
const Row kMasterStripLayout[] = {labelRow("LabelOver", 0, {2, 65, 48, 11}, {false, false, false}, &kOver),
                                  baseRow("BaseMeterScale", 0, {2, 76, 50, 59}, {false, false, false}, &kScale),
                                  buttonRow("CLEAR", 0, {2, 138, 50, 27}, nullptr, {true, false, false}, &kClear),
                                  endRow()};

} // namespace

const unsigned int View_EditorMasterStrip::kScaleMarks[5] = {6, 12, 20, 30, 60};

View_EditorMasterStrip::View_EditorMasterStrip(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_EditorAbstractChStrip(info, parent), m_cueClear(nullptr), m_meterScale(nullptr)
{
    setObjectName(QStringLiteral("View_EditorMasterStrip"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kMasterStripLayout);
    m_meterScale = findChild<UIWidgets::PABase*>(QStringLiteral("BaseMeterScale"));
    if (m_meterScale != nullptr) {
        // Kept as the fixed starting point for resizeEvent; working from the current geometry
        // instead would add the growth again at every resize.
        m_meterScaleGeometry = m_meterScale->geometry();
        connect(m_meterScale, &UIWidgets::PAWidget::delegatePaintEvent, this,
                &View_EditorMasterStrip::paintMeterScaleEvent);
    }
    int x0 = 0;
    m_cueClear = findChild<UIWidgets::PAButton*>(QStringLiteral("CLEAR"));
    if (m_cueClear != nullptr) {
        m_cueClearGeometry = m_cueClear->geometry();
        // QRect::right() is left + width - 1, here 2 + 50 - 1 = 51, so the strip unit starts at x
        // 53. Without the button it starts at 0.
        x0 = m_cueClearGeometry.right() + 2;
        connect(m_cueClear, &UIWidgets::PAButton::released, this, &View_EditorMasterStrip::releasedCueClearButton);
    }
    m_unit.setGeometry(x0, 0, width() - x0, height());
    (void)m_unit.setUnitType(Widget_EditorChStripUnit::UNIT_MASTER);
    setParameterName(QStringLiteral("/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0"), P_MASTER_TARGET, true);
    setParameterName(QStringLiteral("/Volatile/Cue:0/ActiveCategory:0"), P_MASTER_CUE, true);
}

jerr_t View_EditorMasterStrip::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    return UIWidgets::errorOrNone(View_EditorAbstractChStrip::eventOpen(rect, options));
}

unsigned int View_EditorMasterStrip::getSendsOnFaderTarget() const
{
    // A missing model handle reads as target 0, which setChStrips treats like any target other
    // than 15 and 16.
    return modelData(P_MASTER_TARGET) != nullptr ? modelValueUInt(P_MASTER_TARGET) : 0;
}

uint32_t View_EditorMasterStrip::setChStrips()
{
    if (m_collection == nullptr) {
        return 0x80000000u;
    }
    const unsigned int n = m_collection->getChStripNum(m_kind);
    // The subtraction below is unsigned, so a collection smaller than kMasterStrips would wrap
    // round to a huge index.
    if (n < kMasterStrips) {
        return 0x80000000u;
    }
    QVector<Widget_EditorChStripUnit::StripChInfo> list;
    // The test compares p before lowering it, so the body sees n - 1 down to n - kMasterStrips.
    // With n = 40 it starts at 39. It stops early once all places are taken.
    for (unsigned int p = n; p-- > n - kMasterStrips && list.size() < kPlaces;) {
        const TavrinChInfo channel = m_collection->getChInfo(m_kind, p);
        if (channel.getCategory() == TavrinChInfo::CHCAT_NONE) {
            continue;
        }
        // The walk runs backwards, so prepending restores the collection's order from left to
        // right.
        list.prepend({channel, TavrinChStripCollection::getChStripFactor(static_cast<int>(p))});
    }
    // The FX buses have no strip of their own in the bank: the first place
    // filled up stands for the target effect bus.
    const unsigned int target = getSendsOnFaderTarget();
    // Each pass appends one entry, so the list ends with exactly kPlaces. With three channels
    // found, k runs over 0 and 1; with five found, the loop is skipped and no effect bus is added.
    for (unsigned int k = 0; list.size() < kPlaces; ++k) {
        const bool fxBus = k == 0 && (target == 15 || target == 16);
        const TavrinChInfo channel =
            fxBus ? TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, static_cast<int>(TavrinChInfo::getFXChNum(false)), false)
                  : TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false);
        // The factor is taken by counting back from the end of the bank: for n = 40, k = 0 uses
        // index 39 and k = 1 uses 38.
        list.append({channel, TavrinChStripCollection::getChStripFactor(static_cast<int>(n - 1 - k))});
    }
    return m_unit.setChStripInfo(list);
}

void View_EditorMasterStrip::releasedCueClearButton(UIWidgets::PAButton*)
{
    if (ModelFramework::IModelData* cue = modelData(P_MASTER_CUE)) {
        (void)cue->setValue(JVariant(0), 0);
    }
}

void View_EditorMasterStrip::drawScale(QPainter& painter, unsigned int level)
{
    const QRect r = painter.viewport();
    // The 10 pixels taken off the height equal the height of a label. For the designed height of
    // 59, the level is mapped on a length of 49.
    const int y = static_cast<int>(Widget_EditorChStripMeter::convertMeterToPos(static_cast<unsigned int>(r.height() - 10), level));
    // Starting 5 above y centres the label, 10 high, on its mark; the two ticks, each 3 long,
    // extend outwards from its sides.
    const QRect label(r.center().x() - 10, y - 5, 20, 10);
    painter.setPen(QPen(QColor(kScaleColour), 1));
    painter.drawLine(label.left() - 3, y, label.left(), y);
    (void)UIWidgets::DrawHelper::drawText(painter, label, QString::number(level), 0, QColor(kScaleColour), kCentred, -1,
                                          nullptr);
    painter.drawLine(label.right(), y, label.right() + 3, y);
}

void View_EditorMasterStrip::paintMeterScaleEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    for (unsigned int level : kScaleMarks) {
        drawScale(painter, level);
    }
}

void View_EditorMasterStrip::resizeEvent(QResizeEvent* event)
{
    if (event == nullptr) {
        return;
    }
    // Growth is measured from the base height of 220. At 300 it is 80: the scale becomes 59 + 80 =
    // 139 high and CLEAR moves to y 138 + 80 = 218. A lower strip gives a negative value and
    // shrinks the scale.
    const int grown = height() - kBaseHeight;
    if (m_meterScale != nullptr) {
        m_meterScale->resize(m_meterScaleGeometry.width(), m_meterScaleGeometry.height() + grown);
    }
    if (m_cueClear != nullptr) {
        m_cueClear->move(m_cueClearGeometry.left(), m_cueClearGeometry.top() + grown);
    }
    m_unit.resize(kWidth, height());
    View_EditorAbstractChStrip::resizeEvent(event);
}

} // namespace TAVRIN
