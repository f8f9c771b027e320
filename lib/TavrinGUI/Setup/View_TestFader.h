// Maintenance page for the faders and encoders: the on switch, pan, level
// and (first fourteen) faders of 62 channel strips in a scrolling bank.
#ifndef TAVRINGUI_SETUP_VIEW_TESTFADER_H
#define TAVRINGUI_SETUP_VIEW_TESTFADER_H

#include "UI/GUISystem/View.h"
#include "UI/GUIWidget/ParameterAccessor.h"

class QPaintEvent;

namespace UIWidgets {
class HUIEncoderEvent;
class PAButton;
}  // namespace UIWidgets

namespace TAVRIN {

class View_TestFader : public UIWidgets::View {
    Q_OBJECT
public:
    static constexpr unsigned int kStrips = 62;
    static constexpr unsigned int kFaders = 14;

    View_TestFader(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

    // The left edge of a strip's slot in the bank.
    static int slotX(unsigned int strip);
    // The channel of a strip ("/Mixing/InputChannel:0" ...).
    static QString stripChannel(unsigned int strip);

public slots:
    void paintBackground(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintPan(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void encoderPan(UIWidgets::PAWidget& widget, UIWidgets::HUIEncoderEvent& event, bool& returnConsumed);
    void paintButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressButton(UIWidgets::PAButton* button);

private:
    UIWidgets::ParameterAccessor m_accessor;
};

}  // namespace TAVRIN

#endif
