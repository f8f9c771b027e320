// The body of the graphic EQ page: the GEQ switch, the L/R link of a pair,
// recall safe, the bus's output meter, the bands still free to move, the
// overview and the 31 band faders (GeqFaderStrip), and on a console the
// "Fader Assign" switch that puts the bands on the channel faders.
#ifndef TAVRINGUI_COMMON_WIDGET_GEQ_H
#define TAVRINGUI_COMMON_WIDGET_GEQ_H

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {
class HUIButtonEvent;
class PAButton;
}  // namespace UIWidgets

namespace TAVRIN {

class GeqFaderStrip;

// "#SEL_RSAFE_FXTYPE" and "#GEQ" become the bus kind and id ("Mix:3"),
// "#GAIN_BAND_SEL_CH" the bus's path without indices ("/Mixing/Mix"); false,
// the address untouched, for a channel that is no AUX or STEREO bus.
bool evaluateGeqAddress(const TavrinChInfo& channel, QString& address);

class Widget_GEQ : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    enum GEQType : int { GEQ_TYPE_NORMAL = 0 };
    class ICallBack {
    public:
        virtual ~ICallBack() {}
        virtual unsigned getRTAOffset() = 0;
    };
    enum : unsigned {
        PRM_SEL_CH = 0,
        PRM_RELATION = 1,
        PRM_LR_LINK = 2,
        PRM_SAFE_ON = 3,
        PRM_SAFE_TARGET = 4,
        PRM_ON = 5,
        PRM_GAIN = 6,
        PRM_ON_FADER = 7,
        PRM_TARGET = 8,
        PRM_START_BAND = 9,
        PRM_KNOB_ASSIGN = 10,
        PRM_BAND_SELECT = 11
    };

    Widget_GEQ(QWidget* parent, GEQType type, const TavrinChInfo& channel, ICallBack* callback);
    ~Widget_GEQ() override;

    GeqFaderStrip* strip() const { return m_Strip; }
    const TavrinChInfo& chInfo() const { return m_ChInfo; }
    bool isUpper() const { return m_Upper; }
    void setUpper(bool upper) { m_Upper = upper; }
    void setGEQType(GEQType type) { m_Type = type; }

    unsigned setSelChInfo(const TavrinChInfo& channel);
    unsigned setConditions(bool repaint);
    unsigned setButtonRSafe();
    unsigned setMeter();
    unsigned refreshGraphCache();
    unsigned updateAvailableBands();
    unsigned getTargetGEQ_Number() const;
    unsigned setTargetGEQ(unsigned number);
    unsigned setGEQOnFader(bool on);
    bool getGEQOnFader() const;
    unsigned clearTargetGEQ();
    unsigned refreshTargetGEQ();
    unsigned setFaderInfo(unsigned page, unsigned startBand, unsigned endBand, unsigned focusBand);
    unsigned setSelectedBandFocus();
    unsigned updateShiftLedStatus(bool off);
    // The analyser's repaint timer: runs while the widget shows, never in
    // the editor; 0 when none runs.
    int rtaTimerId() const { return m_RtaTimer; }

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;

signals:
    void requestViewOpen(QString viewName);

public slots:
    unsigned releaseButtonLinkOn(UIWidgets::PAButton* button);
    unsigned releaseButtonLinkL(UIWidgets::PAButton* button);
    unsigned releaseButtonLinkR(UIWidgets::PAButton* button);
    unsigned releaseButtonRecallSafe(UIWidgets::PAButton* button);
    unsigned releaseButtonFaderAssign(UIWidgets::PAButton* button);
    void paintRecallSafeButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    unsigned startTimerRTA();
    void deleteTimer(int& timer);
    unsigned selectChannel(int id);
    unsigned changeButton(const char* name, unsigned state, bool repaint);

    GEQType m_Type;
    TavrinChInfo m_ChInfo;
    ICallBack* m_Callback;
    GeqFaderStrip* m_Strip;
    MMSFUNC::FieldCollectionForZQ m_Fields;
    TavrinMMSLinkControl m_LinkControl;
    bool m_Upper;
    bool m_Editor;
    int m_RtaTimer;
};

}  // namespace TAVRIN

#endif
