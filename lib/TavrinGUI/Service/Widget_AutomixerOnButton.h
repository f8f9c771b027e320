// A channel's automixer "ON" key: toggles the channel's automixer and blinks
// on the shared clock while the channel's group is bypassed.
#ifndef TAVRINGUI_SERVICE_WIDGET_AUTOMIXERONBUTTON_H
#define TAVRINGUI_SERVICE_WIDGET_AUTOMIXERONBUTTON_H

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PaintStateInfo.h"

namespace TAVRIN {

class Widget_AutomixerOnButton : public UIWidgets::PAButton {
    Q_OBJECT
public:
    enum : unsigned int { INDEX_ON = 0, INDEX_GROUP = 1, INDEX_BYPASS_A = 2, INDEX_BYPASS_B = 3 };
    static const char* const kBypassAddresses[2];

    Widget_AutomixerOnButton(UIWidgets::PAWidget* parent, const TavrinChInfo& ch);
    ~Widget_AutomixerOnButton() override;

    unsigned int setChInfo(const TavrinChInfo& ch);
    const TavrinChInfo& chInfo() const { return m_channel; }
    unsigned int refresh();
    bool isBlink() const;
    int getGroup() const;
    unsigned int updateBlinkTimer();
    bool isRegistered() const { return m_registered; }
    // The state the face shows now: the blink phase while blinking.
    int shownState() const;
    // The off (0) and on (1) faces every on button paints with.
    static const UIWidgets::PaintStateInfo& face(int index);

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned changeState(int index, bool confirm) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TavrinChInfo m_channel;
    bool m_registered;
};

}  // namespace TAVRIN

#endif
