// One tip of the knob-tip pop-up: a 180 x 85 panel for one user-defined
// knob with an icon, a title, the value of the parameter the knob turns, a
// slider for it, the channel it acts on and the knob's letter. A turn of
// the knob steps the slider; a push without a turn opens the function's
// page. The functions that need more derive from it.
#ifndef TAVRINGUI_COMMON_WIDGET_KNOBTIPITEM_H
#define TAVRINGUI_COMMON_WIDGET_KNOBTIPITEM_H

#include <QMap>
#include <QString>
#include <QVariant>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {
class HUIEvent;
class PAButton;
class PALabel;
class PASlider2;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_KnobTipItem : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 85;
    // The panel category of the user-defined knobs.
    static constexpr unsigned int kKnobCategory = 12;
    static constexpr unsigned int kKnobs = 4;
    static const char* const kKnobLetters[kKnobs];
    enum : unsigned int { PRM_MAIN = 0, PRM_SELECTED_CH = 1 };

    Widget_KnobTipItem(QWidget* parent, unsigned int knob);

    virtual unsigned int initialize() { return 0; }
    virtual unsigned int setChInfo(const TavrinChInfo& chInfo);
    virtual unsigned int setTitle(const QString& title);
    virtual QString title() const;
    virtual unsigned int setIcon(const QString& image);
    virtual unsigned int setMainParameter(const QString& address);
    virtual unsigned int setUseSelCh(bool use);
    virtual unsigned int setEnable(bool enable);
    virtual unsigned int setViewName(const QString& view);
    virtual unsigned int specificJobWhenOpen(const QMap<QString, QVariant>&) { return 0; }
    virtual bool isValid() const { return true; }
    virtual unsigned int openRelatedView();

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    unsigned int updateChInfo();
    const TavrinChInfo& ChInfo() const { return m_ChInfo; }
    bool useSelCh() const { return m_UseSelCh; }
    unsigned int knob() const { return m_Knob; }
    bool isEnabledItem() const { return m_Enabled; }
    bool isPressed() const { return m_Pressed; }
    const QString& viewName() const { return m_ViewName; }
    const QString& mainParameter() const { return m_MainParameter; }
    UIWidgets::PALabel* getTitleLabel() const { return m_TitleLabel; }
    UIWidgets::PALabel* getMainParameterLabel() const { return m_ParameterLabel; }
    UIWidgets::PASlider2* getMainParameterSlider() const { return m_Slider; }
    UIWidgets::PAButton* getSubParameterButton() const { return m_SubParameter; }

protected:
    void paintEvent(QPaintEvent*) override {}
    // The checks every knob event passes first: an enabled item, the knob
    // category, this item's knob.
    bool isOwnKnobEvent(const UIWidgets::HUIEvent& event) const;
    // Whether the text parameter bound at index reads text.
    bool isModelText(unsigned index, const char* text) const;

private:
    unsigned int m_Knob;
    TavrinChInfo m_ChInfo;
    bool m_Enabled;
    bool m_UseSelCh;
    QString m_ViewName;
    QString m_MainParameter;
    UIWidgets::PALabel* m_TitleLabel;
    UIWidgets::PALabel* m_ParameterLabel;
    UIWidgets::PASlider2* m_Slider;
    UIWidgets::PAButton* m_SubParameter;
    bool m_Pressed;
};

}  // namespace TAVRIN

#endif
