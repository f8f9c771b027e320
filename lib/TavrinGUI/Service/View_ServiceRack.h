// The effect rack page: the rack thumbnails on the left, and the rack
// pressed last opened in the area to their right.
#ifndef TAVRINGUI_SERVICE_VIEW_SERVICERACK_H
#define TAVRINGUI_SERVICE_VIEW_SERVICERACK_H

#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/View_AbstractService.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_AbstractModuleThumb;
class Widget_RackNavigationBar;

class View_ServiceRack : public View_AbstractService {
    Q_OBJECT
public:
    static const ModuleType kNoRack = ModuleType(22);

    View_ServiceRack(UIWidgets::ViewInfo& info, QWidget* parent);

    unsigned int reConstructWidget(ModuleType type, unsigned int number);
    UIWidgets::PAWidget* createFxWidget(UIWidgets::PAWidget* parent, ModuleType type, unsigned int number);
    UIWidgets::PAWidget* createGEQWidget(UIWidgets::PAWidget* parent, ModuleType type, unsigned int number);
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClose() override;

    Widget_RackNavigationBar* navigationBar() const { return m_bar; }
    UIWidgets::PAWidget* rackWidget() const { return m_rack; }
    ModuleType rackType() const { return m_type; }
    unsigned int rackNumber() const { return m_number; }
    // The channel the effect type selection is told for the open rack.
    static TavrinChInfo rackChannel(ModuleType type, unsigned int number);

public slots:
    void selectedThumb(TAVRIN::Widget_AbstractModuleThumb* pButton);
    void selectedEffectType(UIWidgets::PAButton* pButton);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Widget_RackNavigationBar* m_bar;
    UIWidgets::PAWidget* m_rack;
    ModuleType m_type;
    unsigned int m_number;
};

}  // namespace TAVRIN

#endif
