// The editor's "System" thread: owns the worker threads, starts them stage
// by stage, and makes the product ready once the parameter tree and the
// GUI both are.
#ifndef APP_EDITOR_TAVRINCLIENTSYSTEMTHREAD_H
#define APP_EDITOR_TAVRINCLIENTSYSTEMTHREAD_H

#include "TMS/SystemThread.h"
#include "TavrinCore/TavrinDeviceControlThread.h"
#include "TavrinMMS/TavrinMMSLinkModules.h"

namespace TAVRIN {

class TavrinClientSystemThread : public TMS::SystemThread {
public:
    // "SCPServer" runs only on a console-type start, whose maker adds it.
    enum Child : unsigned int {
        CHILD_DEBUG_CONSOLE,
        CHILD_DEVICE_CONTROL,
        CHILD_GUI_BRIDGE,
        CHILD_SYNC,
        CHILD_SCP_SERVER,
        CHILD_NUM
    };
    struct ChildRow {
        const char* name;
        unsigned char startOrder;
        unsigned int timerTick;  // ms
    };
    static const ChildRow kChildren[CHILD_NUM];

    // The children that other libraries build (debug console, GUI bridge,
    // sync) come from makers registered before construction; the thread
    // owns what a maker returns. A child without a maker is left out.
    typedef TMS::AbstractThread* (*ChildMaker)();
    static void setChildMaker(Child child, ChildMaker maker);

    TavrinClientSystemThread();
    ~TavrinClientSystemThread() override;

    int onTimer(unsigned int timerId, unsigned int count) override;
    int initialize(const char* name, short priority, unsigned char startOrder, unsigned int stackSize,
                   unsigned int heapSize, unsigned int logLines, unsigned int timerTick,
                   const TMS::DataMap& dataMap) override;
    int release() override;
    int onInitialize(const TMS::DataMap& dataMap) override;
    int onChangeSystemInfo() override;
    unsigned int onChangeMMSStatus() { return 0; }

    // Null for a child that is left out.
    TMS::AbstractThread* child(Child which) const { return which < CHILD_NUM ? m_Children[which] : nullptr; }

private:
    // Declared first: the device-control thread drives the link plug-ins
    // until it is released.
    TavrinMMSLinkModules m_LinkModules;
    TavrinDeviceControlThread m_DeviceControl;
    TMS::AbstractThread* m_Children[CHILD_NUM];
    bool m_Owned[CHILD_NUM];
};

} // namespace TAVRIN

#endif
