// What the maintenance test pages share: their size is their layer's, and
// each leaves by closing the layer they are shown on.
#ifndef TAVRINGUI_SETUP_TESTPAGESPRIVATE_H
#define TAVRINGUI_SETUP_TESTPAGESPRIVATE_H

#include <QPainter>

#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {
namespace testpages {

inline void fitToLayer(UIWidgets::View& view, const UIWidgets::ViewInfo& info)
{
    view.setFixedSize(view.getGUISystem().viewLayer(info.getLayerName()).rect().size());
}

inline void leave(UIWidgets::View& view)
{
    (void)view.getGUISystem().sendCloseViewEvent(QStringLiteral("LayerHelp"), QString(), true);
}

// The leave button of a page: a hot corner without a title, drawn by the
// page's paintButton.
template <class Page>
UIWidgets::PAButton* makeLeaveButton(Page& page, const QRect& geometry)
{
    auto* button = new UIWidgets::PAButton(&page, UIWidgets::PAButton::Push, QString(), 0);
    button->setObjectName(QStringLiteral("LeaveButton"));
    button->setGeometry(geometry);
    button->setOpaquePaint(false);
    button->setClickable(true);
    QObject::connect(button, &UIWidgets::PAWidget::delegatePaintEvent, &page, &Page::paintButton);
    QObject::connect(button, &UIWidgets::PAButton::pressed, &page, &Page::pressButton);
    return button;
}

// A dark grey face with the widget's object name centred in white.
inline void paintNamedButton(UIWidgets::PAWidget& widget)
{
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::darkGray);
    painter.setPen(Qt::white);
    painter.drawText(widget.rect(), Qt::AlignCenter, widget.objectName());
}

}  // namespace testpages
}  // namespace TAVRIN

#endif
