// The ON key of one channel strip. It switches the channel's on parameter
// (in sends-on-fader mode the send of an input-side channel to the target
// bus) and blinks while a channel that is on is silenced anyway, by a DCA
// that is off or by a mute master.
#ifndef TAVRINGUI_COMMON_WIDGET_FADERONBUTTON_H
#define TAVRINGUI_COMMON_WIDGET_FADERONBUTTON_H

#include <QVector>

#include <cstdint>

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PaintStateInfo.h"

namespace TAVRIN {

class Widget_FaderOnButton : public UIWidgets::PAButton {
    Q_OBJECT
public:
    enum Behavior : int32_t { BehaviorNormal = 0, BehaviorSendsOnFader = 1, BehaviorDirect = 2 };
    // Bits of the state cache.
    enum : uint8_t { CACHE_DCA_OFF = 1, CACHE_MUTED = 2 };
    // Parameter indices.
    enum : unsigned int {
        PRM_ON = 0,
        PRM_MUTE_MASTERS = 1,
        PRM_MUTE_SAFE = 2,
        PRM_TEMPORARY_ON = 3,
        PRM_SOF_TARGET = 4,
        PRM_DCA_ON = 5,
        PRM_DCA_ASSIGN = 6,
        PRM_MUTE_ASSIGN = 7
    };
    // Mute-group kinds: inputs and stereo inputs, effect returns, none.
    enum : int { MUTE_KIND_INPUT = 0, MUTE_KIND_FX_RTN = 1, MUTE_KIND_NONE = 2 };

    Widget_FaderOnButton(UIWidgets::PAWidget* parent, const TavrinChInfo& chInfo,
                         const QVector<UIWidgets::PaintStateInfo>& states, Behavior behavior, int repeatWaitTime);
    // Gives back a blink registration still held.
    ~Widget_FaderOnButton() override;

    unsigned int setChInfo(const TavrinChInfo& chInfo);
    const TavrinChInfo& chInfo() const { return m_ChInfo; }
    Behavior behavior() const { return m_Behavior; }
    unsigned int refreshEvent();
    unsigned int updateSendsOnFaderMode();
    bool isSendOnFaderMode() const;
    unsigned int getSendsOnFaderTarget() const;
    int getMuteGroup(int category) const;
    bool isChOn() const { return modelValueBool(PRM_ON); }
    bool isMuteSafe() const { return modelValueBool(PRM_MUTE_SAFE); }
    bool isTemporaryChOn() const { return modelValueBool(PRM_TEMPORARY_ON); }
    unsigned int setTemporaryChOn(bool on);
    bool isDCAChOff();
    bool isMuteOn();
    void setStateCache(bool on, uint8_t mask);
    bool isStateCache(uint8_t mask) const { return (m_StateCache & mask) != 0; }
    bool isBlink() const;
    unsigned int updateBlinkTimer();
    bool isBlinkRegistered() const { return m_BlinkRegistered; }
    bool isFxSendBlocked() const { return m_FxSendBlocked; }
    bool isDisplayCategory() const;
    // The paint state the button shows now (-1 for the plain background of
    // a channel without strip).
    int shownState() const;

    unsigned changeState(int index, bool write) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The array index of the channel in its node (input channels of the
    // second block follow the first).
    unsigned int channelIndex() const;
    unsigned int readFlag(MMSFUNC::MMSAddress& address, unsigned int c0, unsigned int c1);

    TavrinChInfo m_ChInfo;
    QVector<UIWidgets::PaintStateInfo> m_States;
    Behavior m_Behavior;
    int m_MuteGroup;
    MMSFUNC::MMSAddress m_DCAAssign;
    MMSFUNC::MMSAddress m_MuteAssign;
    MMSFUNC::MMSAddress m_MuteMasters;
    MMSFUNC::MMSAddress m_DCAOn;
    bool m_BlinkRegistered;
    uint8_t m_StateCache;
    bool m_FxSendBlocked;
    unsigned int m_SendsOnFaderTarget;
};

}  // namespace TAVRIN

#endif
