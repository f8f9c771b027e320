// Stands in for a module widget of the selected-channel page whose own
// class has not been built yet (input, EQ, gate, compressor, GEQ): the
// module's type, page and open button, its on switch bound through
// "#SEL_CH", and a placeholder face with the module's name. It takes the
// place, size and object name the real widget will have.
#ifndef TAVRINGUI_COMMON_WIDGET_SELCHMODULESTANDIN_H
#define TAVRINGUI_COMMON_WIDGET_SELCHMODULESTANDIN_H

#include "TavrinGUI/Common/SelChModuleTypes.h"
#include "TavrinGUI/Common/Widget_SelChModuleAbstract.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_SelChModuleStandIn : public Widget_SelChModuleAbstract {
    Q_OBJECT
public:
    struct Row {
        const char* className;
        const char* title;
        const char* openView;
        const char* onAddress;
        const char* onTitle;
    };
    static const Row kRows[MODULE_SELCH_NUM];

    Widget_SelChModuleStandIn(QWidget* parent, MODULE_SELCH_TYPE place);

    MODULE_SELCH_TYPE place() const { return m_Place; }
    UIWidgets::PAButton* onButton() const { return m_OnButton; }

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int prePaintEvent(QPainter& painter) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MODULE_SELCH_TYPE m_Place;
    UIWidgets::PAButton* m_OnButton;
};

}  // namespace TAVRIN

#endif
