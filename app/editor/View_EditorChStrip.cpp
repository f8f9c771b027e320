/*
 * Shares the strip area between the main unit and a second unit for the DCAs, which shows only on
 * the group bank. The base class calls setChStrips() after each bank change, and that fills and
 * places both units; resizeEvent() repeats only the placing, with the same split, so a change to
 * the split belongs in both.
 */
#include "View_EditorChStrip.h"

#include <QResizeEvent>

#include "TavrinHUI/TavrinChStripCollection.h"

namespace TAVRIN {

View_EditorChStrip::View_EditorChStrip(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_EditorAbstractChStrip(info, parent), m_dcaUnit(nullptr, false)
{
    setObjectName(QStringLiteral("View_EditorChStrip"));
    (void)m_unit.showSideShade(true);
    m_dcaUnit.UIWidgets::PAWidget::setParent(this);
    (void)m_dcaUnit.showSideShade(false);
    m_dcaUnit.hide();
}

jerr_t View_EditorChStrip::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    return UIWidgets::errorOrNone(View_EditorAbstractChStrip::eventOpen(rect, options));
}

uint32_t View_EditorChStrip::setChStrips()
{
    if (m_collection == nullptr) {
        return 0x80000000u;
    }
    const unsigned int n = m_collection->getChStripNum(m_kind);
    const bool group = m_kind == FaderBank::Group;
    // Fewer strips than the master section (and, on the group bank, the
    // eight DCAs) would leave a negative count for the area.
    if (n < kMasterStrips || (group && n < 2 * kMasterStrips)) {
        // Returns before either unit is touched, so the strips shown so far stay.
        return 0x80000000u;
    }
    // With 32 strips an ordinary bank shows positions 0 to 23. The group bank takes off eight
    // more: the area shows 0 to 15 and the DCA unit 16 to 23. In both cases the last eight are
    // left out.
    unsigned int count = n - kMasterStrips;
    int areaWidth = width();
    if (group) {
        areaWidth = width() - kDCAUnitWidth;
        count -= kMasterStrips;
        m_dcaUnit.setGeometry(width() - kDCAUnitWidth, 0, kDCAUnitWidth, height());
        (void)m_dcaUnit.setChStripInfo(stripsOf(count, kMasterStrips));
    }
    m_unit.setGeometry(0, 0, areaWidth, height());
    (void)m_unit.setChStripInfo(stripsOf(0, count));
    // On other banks the DCA unit is only hidden and keeps its old strips; the next group bank
    // fills it again before it is shown.
    m_dcaUnit.setVisible(group);
    return 0;
}

void View_EditorChStrip::resizeEvent(QResizeEvent* event)
{
    if (event == nullptr) {
        return;
    }
    if (m_kind == FaderBank::Group) {
        m_unit.resize(width() - kDCAUnitWidth, height());
        m_dcaUnit.setGeometry(width() - kDCAUnitWidth, 0, kDCAUnitWidth, height());
    } else {
        m_unit.resize(width(), height());
    }
    View_EditorAbstractChStrip::resizeEvent(event);
}

} // namespace TAVRIN
