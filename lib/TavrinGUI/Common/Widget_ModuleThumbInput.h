// The input of an input channel or stereo input in the channel bars and
// the channel view: the gain as a knob arc with its value, phantom power
// and phase, a warning for a virtual slot port and a narrow input meter.
// A source with a head amp shows the port's analogue gain and phantom
// power, any other source the channel's digital gain; the panel encoder
// steps the gain shown while the thumbnail has focus.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBINPUT_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBINPUT_H

#include <QPoint>
#include <QRect>
#include <QRegion>

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace TAVRIN {

class Widget_Meter;

class Widget_ModuleThumbInput : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    enum : unsigned int {
        SLOT_PATCH = 1,
        SLOT_RELATION = 2,
        SLOT_HA_CONTROL = 3,
        SLOT_VIRTUAL = 4,
        SLOT_HEAD_AMP = 5,
        SLOT_A_GAIN = 6,
        SLOT_48V = 7,
        SLOT_PHASE = 8,
        SLOT_D_GAIN = 9
    };
    // Where each part is drawn, in the bars and in the channel view.
    struct Layout {
        QRect arcBackground;
        QRect valueText;
        QPoint phase;
        QPoint phantom;
        QPoint warning;
    };
    static const Layout kLayouts[2];
    // The knob angles of the lowest and highest position: an arc stays between them.
    static constexpr int kDegreeMin = 30;
    static constexpr int kDegreeMax = 330;

    Widget_ModuleThumbInput(QWidget* parent, THUMBNAIL_TYPE type);

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int refreshConditions() override;
    bool refreshesConditionsWhenShown() const override { return true; }
    bool canFocus() const override { return isEnabled48V_AGain(); }
    bool hasFocus() const override;
    bool isExactMatchMeter(const QRegion& region) const override { return region == m_meterRegion; }
    unsigned int updateMeter() override;
    unsigned int paintMeter(QPainter& painter) const override;
    unsigned int paintBody(QPainter& painter) const override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    unsigned int patchSelect() const;
    bool isEnabled48V_AGain() const;
    bool isAnalogSrc() const;
    bool isVirtual() const;
    unsigned int changedSelectPatch();
    // The slot of the gain shown now.
    unsigned int gainSlot() const { return isAnalogSrc() ? SLOT_A_GAIN : SLOT_D_GAIN; }
    // The gain's knob angle within the arc's range; -1 without a gain.
    int gainDegree() const;
    // The gain as drawn; empty without a gain.
    QString gainText() const;
    // The Qt start and span angles (sixteenths of a degree) of the arc for
    // a knob angle; a span of 0 for the digital gain's mid position.
    static void arcAngles(int degree, bool analog, int& start, int& span);
    const Layout& layout() const { return kLayouts[isChViewMode() ? 1 : 0]; }
    Widget_Meter* meter() const { return m_meter; }
    const QRect& meterRect() const { return m_meterRect; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    unsigned int changeParameterName();
    unsigned int setMeter();
    void drawGainArc(QPainter& painter, int degree, bool analog) const;
    void drawGain(QPainter& painter, bool analog) const;
    void drawImageOf(QPainter& painter, unsigned int slot, const QPoint& at, const char* on, const char* off) const;

    Widget_Meter* m_meter;
    QRect m_meterRect;
    QRegion m_meterRegion;
    UIWidgets::ParameterAccessor m_accessor;
};

}  // namespace TAVRIN

#endif
