// The channel name plates below one widget, which a page refreshes
// together. The plates belong to the page's widget tree, not to the list.
#ifndef TAVRINGUI_MAIN_CHNAMEPLATEVECTOR_H
#define TAVRINGUI_MAIN_CHNAMEPLATEVECTOR_H

#include <QVector>

namespace UIWidgets {
class PAWidget;
}

namespace TAVRIN {

class Widget_ChNamePlate;

class ChNamePlateVector : public QVector<Widget_ChNamePlate*> {
public:
    // Appends every plate below root, in Qt's child order.
    unsigned int regist(const UIWidgets::PAWidget& root);
    unsigned int refreshConditions();
    unsigned int refresh();
};

}  // namespace TAVRIN

#endif
