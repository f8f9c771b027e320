// The dynamics thumbnails of the channel bars and the channel view: the
// gate (threshold text and a four-state gain-reduction meter), the
// compressor (input and gain-reduction meters, the threshold marker and
// text, the one-knob icon and depth) and the ducker (a frame only).
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBGATECOMP_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBGATECOMP_H

#include <QRect>
#include <QRegion>

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace UIWidgets {
class HUIEncoderEvent;
class PABase;
class PALabel;
}  // namespace UIWidgets

namespace TAVRIN {

// Splits the work in two: the nested meter keeps the range, view mode and running flag from which
// an image is chosen, while the thumbnail keeps the child pointers and the area the meter covers.
// The overrides below are the points where the base class hands over a channel change, a meter
// update, painting, an encoder tick or a changed model value.
class Widget_ModuleThumbGate : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    // The gain-reduction meter drawn as one of four images.
    class GateGrMeter : public Widget_Meter {
    public:
        // A state is picked by stateOf and turned into a picture by imageOf, so a new value here
        // has to be handled in both.
        enum State { STATE_OFF = 0, STATE_LOW = 1, STATE_MID = 2, STATE_HIGH = 3 };
        GateGrMeter(QWidget* parent, unsigned int index, bool chViewMode);
        ~GateGrMeter() override;
        unsigned int setGateRange(int range);
        int gateRange() const { return m_GateRange; }
        // Starts or stops the meter and remembers which.
        void setRunning(bool running);
        bool isRunning() const { return m_Running; }
        // Static, with everything it depends on passed in, so a state can be worked out without a
        // meter object. A caller that wants this meter's state passes isRunning() and gateRange()
        // itself.
        static State stateOf(bool running, signed char value, int range);
        static const char* imageOf(State state, bool chViewMode);
        void paintContents(QPainter& painter, const QRect& rect) override;

    private:
        int m_GateRange;
        bool m_ChViewMode;
        bool m_Running;
    };

    Widget_ModuleThumbGate(QWidget* parent, THUMBNAIL_TYPE type);

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int refreshConditions() override;
    bool refreshesConditionsWhenShown() const override { return true; }
    // Focus is granted whatever the channel or processor state, unlike the input thumbnail, which
    // asks whether its gain may be adjusted.
    bool canFocus() const override { return true; }
    // True for an equal region only: one that covers the meter and one more pixel, or just a part
    // of the meter, does not match.
    bool isExactMatchMeter(const QRegion& region) const override { return region == m_MeterRegion; }
    unsigned int updateMeter() override;
    unsigned int paintMeter(QPainter& painter) const override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    GateGrMeter* meter() const { return m_Meter; }
    UIWidgets::PALabel* thresholdLabel() const { return m_Label; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    UIWidgets::ParameterAccessor m_Accessor;
    UIWidgets::PALabel* m_Label;
    GateGrMeter* m_Meter;
    QRect m_MeterRect;
    // Has to stay equal to the region requested for a meter-only repaint, since isExactMatchMeter
    // compares the two as a whole.
    QRegion m_MeterRegion;
};

class Widget_ModuleThumbComp : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    // The mode is fixed by a constructor argument. calcBackgroundMode is static so that it can be
    // called from a height before a thumbnail exists.
    enum BackgroundModeEnum { BACKGROUND_MODE_0 = 0, BACKGROUND_MODE_1 = 1, BACKGROUND_MODE_2 = 2 };

    Widget_ModuleThumbComp(QWidget* parent, THUMBNAIL_TYPE type, BackgroundModeEnum mode);

    static BackgroundModeEnum calcBackgroundMode(int height);

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int refreshConditions() override;
    bool refreshesConditionsWhenShown() const override { return true; }
    bool canFocus() const override { return true; }
    // One region stands for both the key-in and the gain-reduction meter, so a match cannot tell
    // which of the two has moved.
    bool isExactMatchMeter(const QRegion& region) const override { return region == m_meterRegion; }
    unsigned int updateMeter() override;
    unsigned int paintMeter(QPainter& painter) const override;
    unsigned int paintBody(QPainter& painter) const override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    const char* getImgMeterGRFg() const;
    const char* getImgMeterGRBg() const;
    const char* getImgMeterInFg() const;
    const char* getImgMeterInBg() const;
    const char* getImgMeterInOff() const;
    // Takes the painter because it draws during a paint and changes no member; drawThreshold has
    // no painter and is not const, as it moves a child widget instead.
    unsigned int drawOneKnobDepth(QPainter& painter) const;
    // Places the marker at the threshold the text shows.
    unsigned int drawThreshold();
    // The processor is the compressor (not the expander or de-esser).
    bool isCompType() const;
    bool isOn() const;
    bool isOneKnobOn() const;

    UIWidgets::PALabel* textThreshold() const { return m_textThreshold; }
    UIWidgets::PABase* oneKnob() const { return m_oneKnob; }
    UIWidgets::PABase* baseThreshold() const { return m_baseThreshold; }
    Widget_Meter* meterKeyIn() const { return m_meterKeyIn; }
    Widget_Meter* meterGR() const { return m_meterGR; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    UIWidgets::ParameterAccessor m_accessor;
    UIWidgets::PALabel* m_textThreshold;
    UIWidgets::PABase* m_oneKnob;
    UIWidgets::PABase* m_baseThreshold;
    Widget_Meter* m_meterKeyIn;
    QRect m_meterKeyInRect;
    Widget_Meter* m_meterGR;
    QRect m_meterGRRect;
    QRegion m_meterRegion;
    BackgroundModeEnum m_backgroundMode;
};

// Overrides no hook of the base class: focus, meter, encoder and painting behave as the base class
// defines them.
class Widget_ModuleThumbDucker : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    explicit Widget_ModuleThumbDucker(QWidget* parent);
    ~Widget_ModuleThumbDucker() override;
};

}  // namespace TAVRIN

#endif
