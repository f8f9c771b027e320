// What the panel system asks of the objects that sit above it (the base
// view layer, the foot switch, the GUI's panel-event forwarder and the
// calibration, diagnosis, debug and inspection services): those libraries
// implement this factory, so that the panel logic never includes them.
#ifndef TAVRINHUI_PANELSYSTEM_TAVRINHUISERVICES_H
#define TAVRINHUI_PANELSYSTEM_TAVRINHUISERVICES_H

namespace HUISYSTEM {
class HUIObject;
class HUIView;
class ViewInfo;
}  // namespace HUISYSTEM

namespace TAVRIN {

class TavrinHUISubCPU;
class TavrinHUIInputOwner;

class ITavrinHUIDiagnostics {
public:
    virtual ~ITavrinHUIDiagnostics() {}
    virtual unsigned int setSubCPU(TavrinHUISubCPU& board) = 0;
    virtual unsigned int setCurrentHUIObject(HUISYSTEM::HUIObject& object) = 0;
    virtual unsigned int diagExec(unsigned int id, unsigned int sequenceNo) = 0;
    virtual unsigned int diagReply(unsigned int id, unsigned int sequenceNo) = 0;
    virtual unsigned int onDiagTimer(unsigned int nowMs) = 0;
    virtual unsigned int allLEDOff() = 0;
    virtual unsigned int clearChName() = 0;
};

class ITavrinHUIDebug {
public:
    virtual ~ITavrinHUIDebug() {}
    virtual unsigned int setSubCPU(TavrinHUISubCPU& board) = 0;
    virtual unsigned int debugExec(const char* command, const char* p1, const char* p2, const char* p3) = 0;
    virtual unsigned int setFaderControlType(bool newType) = 0;
    virtual unsigned int onTimer(unsigned int nowMs) = 0;
    // The debug commands get the boards only; START takes the inputs
    // through the panel's one owner of them.
    virtual unsigned int setInputOwner(TavrinHUIInputOwner&) { return 0; }
};

// Fader calibration (start 123, end 124), fader inspection (125, 126) and
// channel-colour calibration share one shape.
class ITavrinHUICalibrationService {
public:
    virtual ~ITavrinHUICalibrationService() {}
    virtual unsigned int setSubCPU(TavrinHUISubCPU& board) = 0;
    virtual unsigned int setCurrentHUIObject(HUISYSTEM::HUIObject& object) = 0;
    virtual unsigned int setupCalibrationData() = 0;
    virtual unsigned int exec(unsigned int id, unsigned int argument) = 0;
    virtual unsigned int onTimer(unsigned int nowMs) = 0;
};

class ITavrinHUIFootSw {
public:
    virtual ~ITavrinHUIFootSw() {}
    virtual unsigned int initialize() = 0;
    virtual unsigned int open() = 0;
    virtual unsigned int close() = 0;
    virtual unsigned int finalize() = 0;
    virtual bool getFootSwOnOff() = 0;
};

class ITavrinHUIPanelEventForGUI {
public:
    virtual ~ITavrinHUIPanelEventForGUI() {}
    virtual unsigned int startSendEvent() = 0;
    virtual unsigned int endSendEvent() = 0;
};

// The GUI's panel-event sender (the GUI toolkit's, which the panel logic
// does not link): the panel thread prepares it at start and sends its held
// encoder, fader and touch events every 50 ms.
class ITavrinHUIEventSender {
public:
    virtual ~ITavrinHUIEventSender() {}
    // Panel events go to the application's "GUISystem" object (none when it
    // has no such child), fast streams coalesced over intervalMs.
    virtual unsigned int initialize(unsigned int intervalMs) = 0;
    virtual unsigned int checkPendingEvent() = 0;
};

// Each creator may answer null: the panel system then goes without that
// service. The panel system owns and deletes what it is given.
class ITavrinHUIServiceFactory {
public:
    virtual ~ITavrinHUIServiceFactory() {}
    virtual ITavrinHUIDiagnostics* createDiagnostics() = 0;
    virtual ITavrinHUIDebug* createDebug() = 0;
    virtual ITavrinHUICalibrationService* createCalibration() = 0;
    virtual ITavrinHUICalibrationService* createFaderIQC() = 0;
    virtual ITavrinHUICalibrationService* createChColorCalibration() = 0;
    virtual ITavrinHUIFootSw* createFootSw() = 0;
    virtual ITavrinHUIPanelEventForGUI* createPanelEventForGUI() = 0;
    // Owned by the panel thread; without one no panel event reaches the GUI.
    virtual ITavrinHUIEventSender* createEventSender() { return nullptr; }
    // The panel's base view layer ("baseLayer").
    virtual HUISYSTEM::HUIView* createBaseLayer(HUISYSTEM::ViewInfo& info, HUISYSTEM::HUIObject* parent) = 0;
};

}  // namespace TAVRIN

#endif
