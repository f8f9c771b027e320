// The maintenance view's channel colour calibration page: the red, green
// and blue drive levels of every strip's colour LED for eight channel
// colours, picked with the colour buttons and the panel's SEL keys and
// turned with the panel's knobs B, C and D. Leaving the page without
// "Apply" brings back the values read when the page was entered.
#ifndef TAVRINGUI_DIAG_WIDGET_CHCOLORCALIBRATION_H
#define TAVRINGUI_DIAG_WIDGET_CHCOLORCALIBRATION_H

#include <QPointer>
#include <QString>

#include "TavrinCore/TavrinProductInfo.h"
#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_ChColorCalibration : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    enum ChColorRGB : unsigned int { CHCOLOR_RED = 0, CHCOLOR_GREEN = 1, CHCOLOR_BLUE = 2, CHCOLOR_RGB_NUM = 3 };
    enum ChColor : unsigned int {
        CHCOLOR_PURPLE = 0,
        CHCOLOR_MAGENTA = 1,
        CHCOLOR_RED_COLOR = 2,
        CHCOLOR_ORANGE = 3,
        CHCOLOR_YELLOW = 4,
        CHCOLOR_BLUE_COLOR = 5,
        CHCOLOR_CYAN = 6,
        CHCOLOR_GREEN_COLOR = 7,
        CHCOLOR_NUM = 8
    };
    static const unsigned int kStripNum = 33;

    Widget_ChColorCalibration(QWidget* parent, TavrinProductInfo::ProductType type);
    ~Widget_ChColorCalibration() override;

    static QString getChColorCalibAddress(unsigned int strip, unsigned int colour, unsigned int light);
    unsigned int getModelValue(unsigned int& out, const QString& address) const;
    unsigned int getModelMinValue(int& out, const QString& address) const;
    unsigned int getModelDefaultValue(unsigned int& out, const QString& address) const;
    unsigned int setModelValue(unsigned int value, const QString& address);
    unsigned int setChColorValue(unsigned int strip, unsigned int colour, ChColorRGB light, int delta);

    unsigned int backupAllChColorCalibData();
    unsigned int restoreAllChColorCalibData();
    unsigned int backupData();
    unsigned int restoreData();
    unsigned int applyAllChCalibData();
    unsigned int setDefaultAllChCalibData();
    unsigned int showAndBackupData(bool backup);
    unsigned int hideAndRestoreData(bool restore);
    // Whether every value of the restore point was read in this visit.
    static bool isBackupComplete();

    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    UIWidgets::PAWidget* grayOut() const { return m_grayOut; }
    // The strip column the overlay leaves open for a selected strip.
    static int openColumnX(unsigned int selectedStrip, TavrinProductInfo::ProductType type);
    static unsigned int channelStripNum(TavrinProductInfo::ProductType type);

public slots:
    void releaseButton(UIWidgets::PAButton* button);
    void encoderKnob(UIWidgets::PAWidget& widget, UIWidgets::HUIEncoderEvent& event, bool& returnConsumed);
    void paintKnob(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintChStripMask(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool selection(unsigned int& strip, unsigned int& colour) const;
    unsigned int setPanelSelMode(const char* mode);

    TavrinProductInfo::ProductType m_productType;
    QPointer<UIWidgets::PAWidget> m_grayOut;
};

}  // namespace TAVRIN

#endif
