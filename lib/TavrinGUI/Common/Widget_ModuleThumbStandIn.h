// Stand-ins for the module thumbnails of a channel bar whose own widgets
// do not exist yet: each is a thumbnail of the right object name, size and
// open-view name, bound to one parameter of the module through "#SEL_CH".
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBSTANDIN_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBSTANDIN_H

#include <QString>

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

class QPainter;

namespace TAVRIN {

class Widget_ModuleThumbStandIn : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    struct Row {
        unsigned int moduleType;
        const char* objectName;
        int height;
        const char* openView;
        const char* parameter;  // behind the bar's channel ("#SEL_CH")
        const char* title;
    };
    static const Row kRows[];

    Widget_ModuleThumbStandIn(QWidget* parent, unsigned int additionalTag);

    // The stand-in of a module type (the thumbnail's size and name), or
    // null for a type the bar builds nothing for.
    static Widget_ModuleThumbStandIn* create(QWidget* parent, unsigned int moduleType);

    void setCaption(const QString& caption) { m_Caption = caption; }
    const QString& caption() const { return m_Caption; }

protected:
    unsigned int paintBody(QPainter& painter) const override;

private:
    QString m_Caption;
};

}  // namespace TAVRIN

#endif
