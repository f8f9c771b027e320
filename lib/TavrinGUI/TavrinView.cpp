#include "TavrinGUI/TavrinView.h"

#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/PASlider2.h"

namespace TAVRIN {

TavrinView::TavrinView(UIWidgets::ViewInfo& info, QWidget* parent) : UIWidgets::View(info, parent)
{
    (void)m_contextMenu.deleteItems();
}

TavrinView::~TavrinView()
{
    (void)m_contextMenu.deleteItems();
}

TavrinGUISystem* TavrinView::tavrinGUISystem() const
{
    return dynamic_cast<TavrinGUISystem*>(&getGUISystem());
}

unsigned int TavrinView::refreshContextMenu()
{
    TavrinGUISystem* hub = tavrinGUISystem();
    return hub != nullptr ? hub->refreshContextMenu() : 0x80000000u;
}

QWidget* TavrinView::getApplicationFocusWidget() const
{
    TavrinGUISystem* hub = tavrinGUISystem();
    return hub != nullptr ? hub->getFocusedWidget() : nullptr;
}

bool TavrinView::isCurrentFocusedView() const
{
    TavrinGUISystem* hub = tavrinGUISystem();
    const TavrinView* focus = hub != nullptr ? hub->getFocusedView() : nullptr;
    return focus != nullptr && focus->viewInfo().getViewName() == viewInfo().getViewName();
}

unsigned int TavrinView::setDefaultFocus()
{
    if (!isCurrentFocusedView()) {
        return 0x80000000u;
    }
    // The top-left-most slider: a later one wins only when it lies both
    // left of and above the choice.
    UIWidgets::PASlider2* choice = nullptr;
    QPoint choiceAt;
    for (UIWidgets::PASlider2* slider : findChildren<UIWidgets::PASlider2*>()) {
        if (!slider->isVisible() || !slider->isEnabled()) {
            continue;
        }
        const QPoint at = slider->mapTo(this, QPoint(0, 0));
        if (choice == nullptr || (at.x() < choiceAt.x() && at.y() < choiceAt.y())) {
            choice = slider;
            choiceAt = at;
        }
    }
    if (choice == nullptr) {
        return 0x80000000u;
    }
    choice->setFocus();
    return 0;
}

unsigned int TavrinView::updateFocus(QWidget& widget)
{
    if (!isCurrentFocusedView()) {
        return 0x80000000u;
    }
    widget.setFocus();
    return 0;
}

unsigned int TavrinView::getModuleType() const
{
    return TavrinGUIHelper::getModuleType(viewInfo().getViewName(), QMap<QString, QVariant>());
}

jerr_t TavrinView::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = UIWidgets::View::eventOpen(rect, options);
    if (static_cast<int>(result) < 0) {
        return result;
    }
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerContextMenu"), QString(), true);
    return 0;
}

jerr_t TavrinView::eventRefresh()
{
    const jerr_t result = UIWidgets::View::eventRefresh();
    return static_cast<int>(result) < 0 ? result : 0;
}

jerr_t TavrinView::eventClose()
{
    const jerr_t result = UIWidgets::View::eventClose();
    if (static_cast<int>(result) < 0) {
        return result;
    }
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerContextMenu"), QString(), true);
    return 0;
}

jerr_t TavrinView::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = UIWidgets::View::eventNotification(options);
    const QString type = options.value(QStringLiteral("_NotificationType")).toString();
    if (type == QLatin1String("_Recalled") || type == QLatin1String("_ProjectChanged")) {
        for (Widget_PopupMenu* menu : findChildren<Widget_PopupMenu*>()) {
            menu->hide();
        }
    }
    return result;
}

}  // namespace TAVRIN
