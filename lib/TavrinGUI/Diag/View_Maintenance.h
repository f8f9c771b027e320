// The console's maintenance page: a navigation column of seven pages and
// "Exit", the page shown following a GUI status parameter, the hand-over
// between pages, the panel knobs routed to the page that uses them, and
// the navigation locked while a fader calibration runs.
#ifndef TAVRINGUI_DIAG_VIEW_MAINTENANCE_H
#define TAVRINGUI_DIAG_VIEW_MAINTENANCE_H

#include <QPointer>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Diag/Widget_ChColorCalibration.h"
#include "TavrinGUI/Diag/Widget_FaderCalibration.h"
#include "TavrinGUI/Diag/Widget_InitMemoryPage.h"
#include "TavrinGUI/Diag/Widget_PortTrim.h"
#include "UI/GUISystem/View.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class View_Maintenance : public UIWidgets::View {
    Q_OBJECT
public:
    enum Page : unsigned int {
        PAGE_INIT_ALL_MEMORY = 0,
        PAGE_INIT_CURRENT_MEMORY = 1,
        PAGE_INIT_SLOT = 2,
        PAGE_INPUT_PORT_TRIM = 3,
        PAGE_OUTPUT_PORT_TRIM = 4,
        PAGE_FADER_CALIBRATION = 5,
        PAGE_CH_COLOR_CALIBRATION = 6,
        PAGE_NUM = 7
    };

    View_Maintenance(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_Maintenance() override;

    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& args) override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& args) override;

    unsigned int showHidePageWidget(unsigned int page, bool opening);
    unsigned int setDisableNavigationButton(unsigned int progress);

    unsigned int currentPage() const { return m_currentPage; }
    TavrinProductInfo::ProductType productType() const { return m_productType; }
    // A page widget by page number, null when it was not built.
    UIWidgets::PAWidget* pageWidget(unsigned int page) const;
    Widget_FaderCalibration* faderCalibration() const { return m_faderCalibration; }
    Widget_ChColorCalibration* chColorCalibration() const { return m_chColorCalibration; }

public slots:
    void paintNavigation(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void releaseButton(UIWidgets::PAButton* pButton);

private:
    UIWidgets::PAWidget* navigation() const;

    QPointer<Widget_InitAllMemory> m_initAllMemory;
    QPointer<Widget_InitCurrentMemory> m_initCurrentMemory;
    QPointer<Widget_InitSlot> m_initSlot;
    QPointer<Widget_PortTrim> m_inputPortTrim;
    QPointer<Widget_PortTrim> m_outputPortTrim;
    QPointer<Widget_FaderCalibration> m_faderCalibration;
    QPointer<Widget_ChColorCalibration> m_chColorCalibration;
    TavrinProductInfo::ProductType m_productType;
    unsigned int m_currentPage;
};

}  // namespace TAVRIN

#endif
