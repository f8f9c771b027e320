/*
 * Shows one effect editor at a time and swaps it when a thumbnail in the navigation bar is
 * pressed. The press reaches selectedThumb, which passes the thumb's tag and additional tag to
 * reConstructWidget as module type and number. Those two values are kept as the identity of the
 * open rack, and evaluateParameterAddress and rackChannel derive parameter addresses and a channel
 * from them. A press on the editor's effect type comes back through selectedEffectType, which
 * opens the selection view for the same rack.
 */
#include "TavrinGUI/Service/View_ServiceRack.h"

#include <new>

#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Service/Widget_RackNavigationBar.h"
#include "TavrinGUI/Service/Widget_ServiceRackFX.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/PAButton.h"



namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

const UIWidgets::PAImageStateData kRackNavigation = looks::base(1, "lightgray");
const UIWidgets::PAImageStateData kRackChangeView = looks::base(1, "#353535");
const UIWidgets::PALabelData kRackCurrent = looks::label(false, 0, "white", looks::ALIGN_CENTRE, "", 1, "lightgray");
// BaseNavigationBar and BaseChangeView are looked up by these names later on, so a rename here has
// to be repeated in the findChild calls. The end row closes the table, as create() is given no
// count.
const F::WidgetData kRackPageRows[] = {
    F::baseRow("BaseNavigationBar", 0, {10, 80, 118, 340}, F::ROW_OPAQUE, &kRackNavigation),
    F::baseRow("BaseChangeView", 0, {128, 8, 660, 412}, F::ROW_CLICKABLE | F::ROW_OPAQUE, &kRackChangeView),
    F::labelRow("LabelCurrent", 0, {16, 23, 104, 46}, nullptr, F::ROW_OPAQUE, &kRackCurrent),
    F::endRow()};

}  // namespace

// The type starts as kNoRack so that a first press on rack number 0 is not mistaken for the rack
// already open.
View_ServiceRack::View_ServiceRack(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractService(info, parent), m_bar(nullptr), m_rack(nullptr), m_type(kNoRack), m_number(0)
{
    setObjectName(QStringLiteral("View_ServiceRack"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kRackPageRows);
    if (UIWidgets::PAWidget* place = findChild<UIWidgets::PAWidget*>(QStringLiteral("BaseNavigationBar"))) {
        m_bar = new (std::nothrow) Widget_RackNavigationBar(place);
        if (m_bar != nullptr) {
            connect(m_bar, &Widget_RackNavigationBar::selectedThumb, this, &View_ServiceRack::selectedThumb);
        }
    }
}

jerr_t View_ServiceRack::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    return View_AbstractService::eventOpen(rect, options);
}

jerr_t View_ServiceRack::eventClose()
{
    return View_AbstractService::eventClose();
}

void View_ServiceRack::paintEvent(QPaintEvent* event)
{
    View_AbstractService::paintEvent(event);
}

void View_ServiceRack::selectedThumb(Widget_AbstractModuleThumb* pButton)
{
    if (pButton != nullptr) {
        (void)reConstructWidget(ModuleType(pButton->tag()), pButton->additionalTag());
    }
}

unsigned int View_ServiceRack::reConstructWidget(ModuleType type, unsigned int number)
{
    // Pressing the thumb of the open rack again ends here, so its editor is kept as it is instead
    // of being rebuilt.
    if (type == m_type && number == m_number) {
        return 0;
    }
    // The old editor is deleted before a new one is made, so two never share the area. The pointer
    // is cleared at once because a type without an editor leaves it null.
    delete m_rack;
    m_rack = nullptr;
    // Both are stored before the editor is built because evaluateParameterAddress reads them: an
    // address resolved during construction must already name the new rack.
    m_type = type;
    m_number = number;
    UIWidgets::PAWidget* area = findChild<UIWidgets::PAWidget*>(QStringLiteral("BaseChangeView"));
    if (area == nullptr) {
        return 0;
    }
    // Hidden and disabled during the exchange so that a half-built editor is neither seen nor
    // pressed. Both are undone below even when no editor was made.
    area->hide();
    area->setEnabled(false);
    if (type == ModuleType(4)) {
        m_rack = createGEQWidget(area, type, number);
    } else if (type == ModuleType(8) || type == ModuleType(11)) {
        m_rack = createFxWidget(area, type, number);
    }
    if (m_rack != nullptr) {
        m_rack->resize(area->size());
        m_rack->show();
    }
    area->setEnabled(true);
    area->show();
    return 0;
}

UIWidgets::PAWidget* View_ServiceRack::createFxWidget(UIWidgets::PAWidget* parent, ModuleType type,
                                                      unsigned int number)
{
    Widget_ServiceRackFX* rack = new (std::nothrow) Widget_ServiceRackFX(parent, type, number);
    if (rack != nullptr) {
        connect(rack, &Widget_ServiceRackFX::selectedEffectType, this, &View_ServiceRack::selectedEffectType);
    }
    return rack;
}

UIWidgets::PAWidget* View_ServiceRack::createGEQWidget(UIWidgets::PAWidget*, ModuleType, unsigned int)
{
    return nullptr;
}

// Replaces the placeholders the base class leaves in an address. With number 3, type 8 turns
// #SEL_MSAFE_FXTYPE into FxRtnChannel:6 and #SEL_FX into FX:3, while type 11 gives InsFX:3 for
// both. Other types keep the base result, and a replacement makes the result true even if the base
// returned false.
bool View_ServiceRack::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool base = View_AbstractService::evaluateParameterAddress(widget, address);
    const bool rack = m_type == ModuleType(8);
    if (!rack && m_type != ModuleType(11)) {
        return base;
    }
    bool resolved = base;
    // The editor's mute-safe key names the effect's own channel, as on the
    // effect page: an address left with its placeholder would bind nothing.
    if (address.contains(QLatin1String("#SEL_MSAFE_FXTYPE"))) {
        address.replace(QLatin1String("#SEL_MSAFE_FXTYPE"),
                        rack ? QStringLiteral("FxRtnChannel:%1").arg(2 * m_number)
                             : QStringLiteral("InsFX:%1").arg(m_number));
        resolved = true;
    }
    if (address.contains(QLatin1String("#SEL_FX"))) {
        address.replace(QLatin1String("#SEL_FX"),
                        QStringLiteral("%1:%2").arg(rack ? QStringLiteral("FX") : QStringLiteral("InsFX")).arg(m_number));
        resolved = true;
    }
    return resolved;
}

TavrinChInfo View_ServiceRack::rackChannel(ModuleType type, unsigned int number)
{
    // The selection checks that the channel's id / 2 is the effect's number:
    // an effect return pair for a rack, a stereo AUX pair for an insert.
    if (type == ModuleType(8)) {
        return TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, static_cast<int>(2 * number), false);
    }
    if (type == ModuleType(11)) {
        return TavrinChInfo(10, static_cast<int>(2 * number), false);
    }
    // Any other type, kNoRack included, gets -1 for both category and id.
    return TavrinChInfo(-1, -1, false);
}

void View_ServiceRack::selectedEffectType(UIWidgets::PAButton*)
{
    // The cast gives null both when no rack is open and when the open widget is not an effect
    // editor, so one test covers the two cases.
    Widget_ServiceRackFX* rack = dynamic_cast<Widget_ServiceRackFX*>(m_rack);
    if (rack == nullptr) {
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_FxKind"), static_cast<int>(rack->fxKind()));
    options.insert(QStringLiteral("_FxType"), static_cast<int>(rack->effectType()));
    options.insert(QStringLiteral("_FxId"), rack->fxId());
    options.insert(QStringLiteral("_ChInfo"), QVariant::fromValue(rackChannel(m_type, m_number)));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_FxSelectType"), options, true);
}

}  // namespace TAVRIN
