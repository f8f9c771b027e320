// Stands in for the console's fader ON button until it is part of this
// build: the same size, constructor and binding (the channel's on switch,
// its send's in sends-on-fader mode, the monitor output's), without the
// blinking for DCAs and mute groups.
#ifndef APP_EDITOR_STANDIN_FADERONBUTTON_H
#define APP_EDITOR_STANDIN_FADERONBUTTON_H

#include <QVector>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

class StandIn_FaderOnButton : public UIWidgets::PAButton {
    Q_OBJECT
public:
    enum Behavior : int32_t { BehaviorNormal = 0, BehaviorSendsOnFader = 1, BehaviorDirect = 2 };

    StandIn_FaderOnButton(UIWidgets::PAWidget* parent, const TavrinChInfo& channel,
                          const QVector<UIWidgets::PaintStateInfo>& states, Behavior behavior, int repeatWaitTime);

    unsigned int setChInfo(const TavrinChInfo& channel);
    unsigned int refreshEvent();
    unsigned int getSendsOnFaderTarget() const;
    bool isSendOnFaderMode() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TavrinChInfo m_channel;
    Behavior m_behavior;
    bool m_fxSendBlocked;
};

} // namespace TAVRIN

#endif
