/*
 * Adds to View_AbstractMain the replacement of the channel mark in widget addresses and otherwise
 * forwards events to it unchanged.
 */
#include "TavrinGUI/Main/View_AbstractNavigation.h"

#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"

namespace TAVRIN {

View_AbstractNavigation::View_AbstractNavigation(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractMain(info, parent)
{
    // The base constructor has already bound slot 0 and set its own object name, which is replaced
    // here.
    setObjectName(QStringLiteral("View_AbstractNavigation"));
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
}

bool View_AbstractNavigation::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    // The widget is not looked at, so all get the same channel; an address without the mark is
    // accepted too.
    replaceSelCh(address);
    return true;
}

unsigned View_AbstractNavigation::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    return View_AbstractMain::modelValueChanged(slot, data);
}

jerr_t View_AbstractNavigation::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    return View_AbstractMain::eventOpen(rect, options);
}

jerr_t View_AbstractNavigation::eventNotification(const QMap<QString, QVariant>& options)
{
    return View_AbstractMain::eventNotification(options);
}

}  // namespace TAVRIN
