// The recorder transport key: sends its command to the recorder and lights
// from the recorder host's state.
#ifndef TAVRINGUI_USERDEFINED_TAVRINUDKEYRECORDER_H
#define TAVRINGUI_USERDEFINED_TAVRINUDKEYRECORDER_H

#include <QObject>

#include <memory>

#include "RecPlay/Core/IRecPlayCallback.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TavrinGUI/UserDefined/TavrinUDKey.h"

namespace RecPlay {
class IRecPlayData;
}

namespace TAVRIN {

class TavrinUDKeyRecorder : public TavrinUDKey, public RecPlay::IRecPlayCallback {
public:
    TavrinUDKeyRecorder(const UIWidgets::PanelId& id, unsigned int type) : TavrinUDKey(id, type) {}
    ~TavrinUDKeyRecorder() override;
    unsigned int initialize() override;
    unsigned int press() override;
    // From the recorder host's thread: the work is queued to the GUI thread.
    void notifyRecPlayHost(RecPlay::RECPLAY_CALLBACK_TYPE type) override;

    unsigned int setLEDCondition();
    bool isConnectStorage() const;
    unsigned int notyfyChangeTransport() { return setLEDCondition(); }
    unsigned int notyfyChangeConnect();
    int commandIndex() const { return m_command; }

private:
    TavrinRecPlayFacade m_facade;
    std::shared_ptr<RecPlay::IRecPlayData> m_data;
    bool m_registered = false;
    int m_command = -1;
    // Lives on the GUI thread; queued work dies with it.
    QObject m_guard;
};

}  // namespace TAVRIN

#endif
