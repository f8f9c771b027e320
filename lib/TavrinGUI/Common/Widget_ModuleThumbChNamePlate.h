// The head of a channel bar: the channel's name plate as a thumbnail. The
// plate lights with the channel's on switch; a press opens the channel view,
// or for the monitor the tool bar's services tab.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBCHNAMEPLATE_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBCHNAMEPLATE_H

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

namespace TAVRIN {

class Widget_ChNamePlate;

class Widget_ModuleThumbChNamePlate : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    explicit Widget_ModuleThumbChNamePlate(QWidget* parent);

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int refreshCache() override;
    unsigned int refreshConditions() override;
    bool canFocus() const override { return true; }
    void setFocus() override;
    bool hasFocus() const override;
    unsigned int clearFocusWithChildren() override;
    unsigned int openView() override;
    Widget_ChNamePlate* namePlate() const { return m_NamePlate; }

private:
    Widget_ChNamePlate* m_NamePlate;
};

}  // namespace TAVRIN

#endif
