/*
 * Builds the editor's worker threads from registered makers plus one device-control member, and
 * hands them to the base class for starting. The constructor also installs process-wide hooks for
 * stereo links, fader rounding and stereo partners, and the destructor takes them out again.
 * Makers must be registered before construction, since the table is read there once. After start,
 * each system parameter change is checked so that ProductState goes from 0 to 1 once MMSState and
 * GUIState are both 1.
 */
#include "TavrinClientSystemThread.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TMS/AbstractMessage.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinSystemInfo.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "TavrinMMS/TavrinMMSLinkUtility.h"
#include "TavrinMMS/TavrinMMSStereoLink.h"

namespace TAVRIN {

// The SCP server's 30 and 50 ms timers need a finer tick than the others.
const TavrinClientSystemThread::ChildRow TavrinClientSystemThread::kChildren[CHILD_NUM] = {
    {"DebugConsole", 1, 100}, {"DeviceControl", 2, 100}, {"GUIBridge", 3, 100}, {"Sync", 4, 100},
    {"SCPServer", 3, 10}};

namespace {
TavrinClientSystemThread::ChildMaker g_Makers[TavrinClientSystemThread::CHILD_NUM] = {};

unsigned int sysParamUInt(TMS::AbstractThread& thread, const char* name)
{
    JVariant value;
    // A parameter that cannot be read counts as 0, so in onChangeSystemInfo() an unreadable
    // MMSState or GUIState holds the product back.
    return thread.getSysParam(value, name, 0) == 0 ? value.toUInt32() : 0;
}

// The copy buffer asks for a stereo partner from any thread: a link control
// over the tree as it is at that moment.
unsigned int stereoPairOf(const TavrinChInfo& channel, TavrinChInfo& pair)
{
    MMSFUNC::FieldCollectionForZQ fields;
    TavrinMMSLinkControl control;
    const unsigned int result = control.initialize(fields);
    // The top bit marks failure: 0x80000000 is returned as it is, while a result such as 1 still
    // goes on to the lookup.
    return (result & 0x80000000u) != 0 ? result : control.getStereoLinkPair(channel, pair);
}
} // namespace

// An index out of range is ignored, and so is the device-control child, which is a member and must
// not be replaced by a made thread.
void TavrinClientSystemThread::setChildMaker(Child child, ChildMaker maker)
{
    if (child < CHILD_NUM && child != CHILD_DEVICE_CONTROL) {
        g_Makers[child] = maker;
    }
}

TavrinClientSystemThread::TavrinClientSystemThread() : TMS::SystemThread(1)
{
    for (unsigned int i = 0; i < CHILD_NUM; ++i) {
        m_Children[i] = g_Makers[i] != nullptr ? g_Makers[i]() : nullptr;
        m_Owned[i] = m_Children[i] != nullptr;
    }
    m_Children[CHILD_DEVICE_CONTROL] = &m_DeviceControl;
    // Not owned: the destructor would otherwise call delete on a member of this object.
    m_Owned[CHILD_DEVICE_CONTROL] = false;
    // The link plug-ins ride on the tree the device-control thread builds;
    // fader banks and the copy buffer follow the same links.
    TavrinDeviceControlThread::setModules(&m_LinkModules);
    TavrinMMSLinkControl::registerWithFaderBanks();
    TavrinCopyBuffer::setFaderRounding(&TavrinMMSLinkUtility::roundFaderLevel);
    TavrinCopyBuffer::setPairSource(&stereoPairOf);
    TavrinMMSStereoLink::install(true);
}

TavrinClientSystemThread::~TavrinClientSystemThread()
{
    (void)release();
    // Counts from the last child down to 0; the test comes before the decrement, so the unsigned
    // index ends the loop at 0 without wrapping.
    for (unsigned int i = CHILD_NUM; i-- > 0;) {
        if (m_Owned[i]) {
            delete m_Children[i];
        }
        m_Children[i] = nullptr;
    }
    TavrinMMSStereoLink::install(false);
    TavrinCopyBuffer::setPairSource(nullptr);
    TavrinCopyBuffer::setFaderRounding(nullptr);
    TavrinDeviceControlThread::setModules(nullptr);
}

int TavrinClientSystemThread::onTimer(unsigned int timerId, unsigned int count)
{
    return TMS::SystemThread::onTimer(timerId, count);
}

int TavrinClientSystemThread::initialize(const char* name, short priority, unsigned char startOrder,
                                         unsigned int stackSize, unsigned int heapSize, unsigned int logLines,
                                         unsigned int timerTick, const TMS::DataMap& dataMap)
{
    return TMS::SystemThread::initialize(name, priority, startOrder, stackSize, heapSize, logLines, timerTick,
                                         dataMap);
}

int TavrinClientSystemThread::release()
{
    return TMS::SystemThread::release();
}

int TavrinClientSystemThread::onInitialize(const TMS::DataMap& dataMap)
{
    if (registSystemInfo(*this) != 0) {
        return int(0x80000000u);
    }
    // The children are initialised in one pass and added in a second, so no child is added while a
    // later one is still uninitialised. Rows of kChildren match the Child values by position.
    for (unsigned int i = 0; i < CHILD_NUM; ++i) {
        if (m_Children[i] != nullptr) {
            (void)m_Children[i]->initialize(kChildren[i].name, 0, kChildren[i].startOrder, 20000, 20000, 100,
                                            kChildren[i].timerTick, TMS::AbstractMessage::getNullDataMap());
        }
    }
    for (unsigned int i = 0; i < CHILD_NUM; ++i) {
        if (m_Children[i] != nullptr) {
            (void)addThread(*m_Children[i]);
        }
    }
    return TMS::SystemThread::onInitialize(dataMap);
}

int TavrinClientSystemThread::onChangeSystemInfo()
{
    const int result = TMS::SystemThread::onChangeSystemInfo();
    const bool changed = isSysParamChanged("ProductState", 0, true) || isSysParamChanged("MMSState", 0, true) ||
                         isSysParamChanged("GUIState", 0, true);
    // With ProductState 0, MMSState 1 and GUIState 1 this writes ProductState 1. The test for 0
    // keeps later notifications from writing it again.
    if (changed && sysParamUInt(*this, "ProductState") == 0 && sysParamUInt(*this, "MMSState") == 1 &&
        sysParamUInt(*this, "GUIState") == 1) {
        (void)setSysParam("ProductState", 0, JVariant(1));
        (void)flushSysParam();
    }
    return result;
}

} // namespace TAVRIN
