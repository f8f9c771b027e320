// Stands in for a module thumbnail of the selected-channel page whose own
// class has not been built yet (automixer, delay, library): the module's
// type as object name, page, focus rule and binding through "#SEL_CH", and
// a placeholder body with the module's name and the bound value as text.
#ifndef TAVRINGUI_COMMON_WIDGET_SELCHTHUMBSTANDIN_H
#define TAVRINGUI_COMMON_WIDGET_SELCHTHUMBSTANDIN_H

#include "TavrinGUI/Common/SelChModuleTypes.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

namespace TAVRIN {

class Widget_SelChThumbStandIn : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    struct Row {
        const char* className;
        const char* title;
        const char* openView;  // null: the thumbnail opens nothing itself
        const char* address;   // bound to index 2 with the channel
        bool canFocus;
    };
    static const Row kRows[MODULE_THUMB_NUM];
    static constexpr unsigned int kValueIndex = 2;

    Widget_SelChThumbStandIn(QWidget* parent, MODULE_THUMB_TYPE place, THUMBNAIL_TYPE type);

    MODULE_THUMB_TYPE place() const { return m_Place; }
    // The bound value as the body shows it.
    QString valueText() const;

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    bool canFocus() const override { return kRows[m_Place].canFocus; }
    unsigned int paintBody(QPainter& painter) const override;

private:
    MODULE_THUMB_TYPE m_Place;
};

}  // namespace TAVRIN

#endif
