// The knob tips of the parametric EQ: they follow the band the EQ page has
// selected for the channel's category, know the one-knob EQ's state, show
// the band on their button and decide when they can be turned.
#ifndef TAVRINGUI_COMMON_WIDGET_KNOBTIPITEMEQ_H
#define TAVRINGUI_COMMON_WIDGET_KNOBTIPITEMEQ_H

#include "TavrinGUI/Common/Widget_KnobTipItem.h"

namespace Expression {
class EQBandExpression;
}

namespace TAVRIN {

class Widget_KnobTipItemEQ : public Widget_KnobTipItem {
    Q_OBJECT
public:
    static constexpr unsigned int kBands = 6;
    static const char* const kBandNames[kBands];
    static const char* const kBandNodes[kBands];
    // The bands a channel category has, in the order the select knob walks
    // them (count 0: none).
    struct BandList {
        short bands[kBands];
        unsigned int count;
    };
    static const BandList kBandLists[TavrinChInfo::CHCAT_NUM];
    static const short kHPFOnly[1];

    Widget_KnobTipItemEQ(QWidget* parent, unsigned int knob);

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    unsigned int initialize() override;
    virtual unsigned int updateSubParameter();
    virtual bool isAvailable() const;
    virtual bool isAvailableSelectedBand() const { return isAvailable(); }
    virtual unsigned int updateEnabled();

    bool isOneKnobOn() const;
    // 0 to 5; a selection beyond the bands counts as the last band.
    unsigned int getBandSelect() const;
    unsigned int getBandType() const;
    bool isOneKnobIntensity() const;
    bool isEnaleHPFOnly() const;

protected:
    // The plain tick of a tip item, without the EQ's guard.
    bool baseTick(UIWidgets::HUIEncoderEvent* event) { return Widget_KnobTipItem::panelEncoderTick(event); }
    // The frequency and band-select rule for a tick.
    bool guardedTick(UIWidgets::HUIEncoderEvent* event);
};

class Widget_KnobTipItemEQFrequency : public Widget_KnobTipItemEQ {
    Q_OBJECT
public:
    Widget_KnobTipItemEQFrequency(QWidget* parent, unsigned int knob);
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override { return guardedTick(event); }
    bool isAvailable() const override;
    bool isAvailableSelectedBand() const override;
};

class Widget_KnobTipItemEQQ : public Widget_KnobTipItemEQ {
    Q_OBJECT
public:
    Widget_KnobTipItemEQQ(QWidget* parent, unsigned int knob);
    bool isAvailable() const override;
};

class Widget_KnobTipItemEQOneKnobGain : public Widget_KnobTipItemEQ {
    Q_OBJECT
public:
    Widget_KnobTipItemEQOneKnobGain(QWidget* parent, unsigned int knob);
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override { return baseTick(event); }
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int initialize() override;
    bool isAvailableSelectedBand() const override;
    unsigned int updateMainParameter();
    unsigned int setMainLableMode(bool on);
    unsigned int updateMainLable();
    bool isLabelMode() const { return m_LabelMode; }

private:
    bool m_LabelMode;
};

class Widget_KnobTipItemEQSelectBand : public Widget_KnobTipItemEQ {
    Q_OBJECT
public:
    Widget_KnobTipItemEQSelectBand(QWidget* parent, unsigned int knob);
    ~Widget_KnobTipItemEQSelectBand() override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override { return guardedTick(event); }
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int initialize() override;
    bool isAvailable() const override;
    bool isAvailableSelectedBand() const override;
    unsigned int updateEnabled() override;
    unsigned int updateSelChInfo();
    const Expression::EQBandExpression* expression() const { return m_Expression; }

private:
    Expression::EQBandExpression* m_Expression;
};

}  // namespace TAVRIN

#endif
