// The maintenance view's fader calibration page: the motor calibration of
// the selected faders through the progress protocol shared with the panel,
// with a picture of the fader section, a progress bar and a message line.
#ifndef TAVRINGUI_DIAG_WIDGET_FADERCALIBRATION_H
#define TAVRINGUI_DIAG_WIDGET_FADERCALIBRATION_H

#include <map>

#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Diag/FaderCalibProgress.h"
#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_FaderCalibration : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    typedef fadercalib::State StateFaderCalib;

    // One widget's look in one state: kind 1 plain widget, 2 label, 3 button.
    typedef View_Diag::FaderCalibWidgetProp FaderCalibWidgetProp;
    static const unsigned int kPropNum = 5;
    // How long a request waits for the panel's answer before the page gives
    // the operator the ready state back.
    static const unsigned int kPanelAnswerTimeoutMs = 10000;

    Widget_FaderCalibration(QWidget* parent, TavrinProductInfo::ProductType type);
    ~Widget_FaderCalibration() override;

    unsigned int showAndSetProgress(bool writeProgress);
    unsigned int hideAndSetProgress(bool writeProgress);
    unsigned int setFaderCalibProgress(unsigned int progress);
    unsigned int setModelValue(unsigned int value, const QString& address);

    static unsigned int getChFaderNum(TavrinProductInfo::ProductType type);
    static unsigned int getPanelRect(QRect& rect, TavrinProductInfo::ProductType type);
    unsigned int initFaderCalibProgress();
    static unsigned int compensationProgressValue(unsigned int progress);
    StateFaderCalib convFaderCalibProgressToStateMap(unsigned int progress) const;
    unsigned int faderCalibProgressToState(unsigned int progress, StateFaderCalib& state) const;
    unsigned int setFaderCalibState(unsigned int state);
    StateFaderCalib getFaderCalibState() const { return m_faderCalibState; }
    const FaderCalibWidgetProp* getFaderCalibWidgetProp(unsigned int progress, unsigned int index) const;
    unsigned int setupFaderCalibWidget(unsigned int progress);
    unsigned int setupFaderCalibStartButton(unsigned int state);
    bool isFaderCalibFaderSelected() const;
    bool isFaderCalibFaderIsOK(unsigned int count, bool all) const;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    unsigned int chFaderNum() const { return m_chFaderNum; }
    unsigned char progressPercent() const { return m_progressPercent; }
    UIWidgets::PAWidget* grayOut() const { return m_grayOut; }
    // Gives up a request the panel has not answered in time: the ready
    // state comes back with a notice. The page's own timer calls it.
    bool checkPanelAnswer();
    bool isWaitingForPanel() const { return m_waitingForPanel; }

public slots:
    void releaseButton(UIWidgets::PAButton* button);
    void paintBaseProgress(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintChStripMask(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void watchRequest(unsigned int progress);

    TavrinProductInfo::ProductType m_productType;
    unsigned int m_chFaderNum;
    StateFaderCalib m_faderCalibState;
    unsigned char m_progressPercent;
    QPointer<UIWidgets::PAWidget> m_grayOut;
    QTimer m_answerTimer;
    bool m_waitingForPanel;
    unsigned int m_requestSince;  // GUI clock of the unanswered request
    static std::map<unsigned int, StateFaderCalib> s_maintenanceFaderCalibProgressMap;
};

}  // namespace TAVRIN

#endif
