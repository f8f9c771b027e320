/*
 * Keeps a strip unit in step with the current fader bank. eventOpen() asks the collection for its
 * bank and passes it to faderBankChanged(), the same entry the DCA list calls later, so both paths
 * store m_kind first and then rebuild through the virtual setChStrips(). Derived views override
 * that method and get their descriptions from stripsOf(). The callback stays registered from
 * constructor to destructor, not just while the view is open.
 */
#include "View_EditorAbstractChStrip.h"

#include <QPainter>

#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "Widget_EditorChStrip.h"

namespace TAVRIN {

View_EditorAbstractChStrip::View_EditorAbstractChStrip(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent), m_unit(nullptr, false), m_collection(nullptr), m_kind(FaderBank::Input1)
{
    setGeometry(getGUISystem().viewLayer(info.getLayerName()).rect());
    if (TavrinGUISystem* gui = dynamic_cast<TavrinGUISystem*>(&getGUISystem())) {
        // Taken once: a view built before the parameter tree shows no strips.
        m_collection = gui->getChStripCollection();
    }
    (void)FaderBank::DCAChList::getInstance().registerFaderBankChangedCallBack(this);
    // The unit is a member, so it is destroyed before the View base and leaves the parent's child
    // list then; Qt does not delete it a second time.
    m_unit.UIWidgets::PAWidget::setParent(this);
}

View_EditorAbstractChStrip::~View_EditorAbstractChStrip()
{
    (void)FaderBank::DCAChList::getInstance().unregisterFaderBankChangedCallBack(this);
}

jerr_t View_EditorAbstractChStrip::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = UIWidgets::View::eventOpen(rect, options);
    if (UIWidgets::isError(result)) {
        return result;
    }
    setGeometry(rect);
    if (m_collection == nullptr) {
        return 0x80000000u;
    }
    (void)faderBankChanged(m_collection->getFaderBankMode());
    // The result of the rebuild is dropped, so the view opens even when setChStrips() refuses the
    // bank.
    return 0;
}

jerr_t View_EditorAbstractChStrip::eventRefresh()
{
    const jerr_t result = UIWidgets::View::eventRefresh();
    if (UIWidgets::isError(result)) {
        return result;
    }
    // findChildren() searches all levels, so strips nested inside a unit are reached too.
    for (Widget_EditorChStrip* strip : findChildren<Widget_EditorChStrip*>()) {
        (void)strip->refreshEvent();
    }
    return 0;
}

unsigned int View_EditorAbstractChStrip::faderBankChanged(FaderBank::KindOfFaderBank kind)
{
    m_kind = kind;
    return setChStrips();
}

// Needs a non-null m_collection, which callers check first. With first 16 and count 8 it describes
// positions 16 to 23; a count of 0 gives an empty list.
QVector<Widget_EditorChStripUnit::StripChInfo> View_EditorAbstractChStrip::stripsOf(unsigned int first,
                                                                                      unsigned int count) const
{
    QVector<Widget_EditorChStripUnit::StripChInfo> list;
    list.reserve(static_cast<int>(count));
    for (unsigned int p = first; p < first + count; ++p) {
        list.append({m_collection->getChInfo(m_kind, p),
                     TavrinChStripCollection::getChStripFactor(static_cast<int>(p))});
    }
    return list;
}

void View_EditorAbstractChStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

} // namespace TAVRIN
