// The upper part of an input block of the selected-channel input module:
// the input-gain indicator, the gain of one signal as text and a narrow
// input meter. The gain is the port's head-amp gain for an analogue source
// and the channel's digital gain otherwise; the panel encoder steps it
// while the thumbnail has focus. The left and right thumbnails of a pair
// are mirror images.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBHAGAIN_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBHAGAIN_H

#include <QRect>
#include <QRegion>

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace TAVRIN {

class Widget_Meter;
class Widget_Skavrel;

class Widget_ModuleThumbHAGain : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    enum : unsigned int { SLOT_GAIN = 0, SLOT_PATCH = 1, SLOT_RELATION = 2, SLOT_HA_CONTROL = 3, SLOT_HEAD_AMP = 4 };

    Widget_ModuleThumbHAGain(QWidget* parent, unsigned int index);

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int refreshConditions() override;
    bool canFocus() const override { return true; }
    bool isExactMatchMeter(const QRegion& region) const override { return region == m_meterRegion; }
    unsigned int updateMeter() override;
    unsigned int paintMeter(QPainter& painter) const override;
    unsigned int paintBody(QPainter& painter) const override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    unsigned int patchSelect() const;
    bool isAnalogSrc() const;
    bool isEnabled_AGain() const;
    static QString getPortString(const TavrinChInfo& chInfo, unsigned int patch);
    unsigned int updateMeterParameter();
    // The gain as drawn; empty without a bound gain.
    QString gainText() const;
    Widget_Skavrel* indicator() const { return m_skavrel; }
    Widget_Meter* meter() const { return m_meter; }
    const QRect& meterRect() const { return m_meterRect; }

private:
    Widget_Skavrel* m_skavrel;
    Widget_Meter* m_meter;
    QRect m_meterRect;
    QRegion m_meterRegion;
    UIWidgets::ParameterAccessor m_accessor;
};

}  // namespace TAVRIN

#endif
