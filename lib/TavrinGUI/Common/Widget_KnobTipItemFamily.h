// The knob tips of the input side and the dynamics: input gain (head amp
// or digital gain by the source), digital gain, HPF, gate threshold,
// compressor one-knob or threshold, automixer weight and brightness.
#ifndef TAVRINGUI_COMMON_WIDGET_KNOBTIPITEMFAMILY_H
#define TAVRINGUI_COMMON_WIDGET_KNOBTIPITEMFAMILY_H

#include "TavrinGUI/Common/Widget_KnobTipItem.h"

namespace TAVRIN {

class Widget_KnobTipItemInputGain : public Widget_KnobTipItem {
    Q_OBJECT
public:
    // The built-in and the slot input port that feed a channel (-1: none);
    // the selected-channel input page provides them.
    typedef int (*PortLookup)(int category, int id);
    static void setPortLookups(PortLookup builtIn, PortLookup slot);

    Widget_KnobTipItemInputGain(QWidget* parent, unsigned int knob);

    unsigned int initialize() override { return updateEnabled(); }
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;

    unsigned int updateEnabled();
    unsigned int patchSelect() const;
    bool isAnalogSrc() const;
    bool isEnabled48V_AGain() const;
    bool isAvailable() const;
    static QString getInputPortMMSAddress(const TavrinChInfo& chInfo, unsigned int patch);
};

class Widget_KnobTipItemDigitalGain : public Widget_KnobTipItem {
    Q_OBJECT
public:
    Widget_KnobTipItemDigitalGain(QWidget* parent, unsigned int knob);
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
};

class Widget_KnobTipItemHPF : public Widget_KnobTipItem {
    Q_OBJECT
public:
    Widget_KnobTipItemHPF(QWidget* parent, unsigned int knob);
    unsigned int initialize() override { return updateMainLable(); }
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    unsigned int updateMainLable();
    bool isOneKnobOn() const;
    bool isOneKnobIntensity() const;
};

// The tips whose parameter exists only on channels with one module: the
// main address is emptied for any other channel.
class Widget_KnobTipItemModuleGated : public Widget_KnobTipItem {
    Q_OBJECT
public:
    typedef bool (TavrinChInfo::*ModuleTest)() const;
    Widget_KnobTipItemModuleGated(QWidget* parent, unsigned int knob, ModuleTest test);
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;

private:
    ModuleTest m_Test;
};

class Widget_KnobTipItemGate : public Widget_KnobTipItemModuleGated {
    Q_OBJECT
public:
    Widget_KnobTipItemGate(QWidget* parent, unsigned int knob);
};

class Widget_KnobTipItemCompOneKnobThresh : public Widget_KnobTipItemModuleGated {
    Q_OBJECT
public:
    Widget_KnobTipItemCompOneKnobThresh(QWidget* parent, unsigned int knob);
    unsigned int initialize() override { return updateMainParameter(); }
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int updateMainParameter();
};

class Widget_KnobTipItemAutoMixerWeight : public Widget_KnobTipItemModuleGated {
    Q_OBJECT
public:
    Widget_KnobTipItemAutoMixerWeight(QWidget* parent, unsigned int knob);
};

class Widget_KnobTipItemBrightness : public Widget_KnobTipItem {
    Q_OBJECT
public:
    Widget_KnobTipItemBrightness(QWidget* parent, unsigned int knob, const QString& target);
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool isValid() const override;
    const QString& target() const { return m_Target; }

private:
    QString m_Target;
};

}  // namespace TAVRIN

#endif
