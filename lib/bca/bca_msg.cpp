// The library's mailbox: messages go to the BCA service of type 0, the
// command-message queue that the library task pops.
#include "bca/bca_main.h"

#include "TavrinDante/Svc/BCASvcCollection.h"
#include "TavrinDante/bca_plf.h"

#include <atomic>
#include <mutex>

static_assert(sizeof(T_CMDMSG_BASE) == sizeof(bca_msg_t), "one message layout");

namespace {

constexpr uint16_t kSourceCtrl = 1;
constexpr uint16_t kSourceVcom = 2;

std::atomic<uint16_t> g_MboxBca{BCA_MBOX_NONE};
std::atomic<uint16_t> g_MboxVcom{BCA_MBOX_NONE};

// Bounded ring of messages; several tasks push (callers, the communication
// task), the library task pops.
class CmdQueue final : public BCA::IBCASvc {
public:
    uint32_t issueBCAEvent(uint32_t) override { return 0; }

    uint32_t pushBCACmdMessage(const T_CMDMSG_BASE* message) override
    {
        if (message == nullptr) {
            return 0x80000001u;
        }
        std::lock_guard<std::mutex> hold(m_Lock);
        if (m_Count == BCA_CMD_QUEUE_SIZE) {
            return 0x80000003u;
        }
        m_Slots[(m_Head + m_Count) % BCA_CMD_QUEUE_SIZE] = *message;
        m_Count = m_Count + 1;
        return 0;
    }

    uint32_t popBCACmdMessage(T_CMDMSG_BASE* message) override
    {
        if (message == nullptr) {
            return 0x80000001u;
        }
        std::lock_guard<std::mutex> hold(m_Lock);
        if (m_Count == 0) {
            return 0x80000003u;
        }
        *message = m_Slots[m_Head];
        m_Head = (m_Head + 1) % BCA_CMD_QUEUE_SIZE;
        m_Count = m_Count - 1;
        return 0;
    }

    unsigned int count()
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        return m_Count;
    }

    void clear()
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        m_Head = 0;
        m_Count = 0;
    }

private:
    std::mutex m_Lock;
    T_CMDMSG_BASE m_Slots[BCA_CMD_QUEUE_SIZE] = {};
    unsigned int m_Head = 0;
    unsigned int m_Count = 0;
};

CmdQueue& cmdQueue()
{
    static CmdQueue queue;
    return queue;
}

bca_result_t post(uint16_t mailbox, uint16_t source, uint16_t kind, uint16_t argument)
{
    if (mailbox == BCA_MBOX_NONE) {
        return BCA_E_MODE;
    }
    BCA::IBCASvc* service = BCA::BCASvcCollection::getSvcPtr(BCA::BCA_SVC_CMDMSG);
    if (service == nullptr) {
        return BCA_E_UNKNOWN;
    }
    const T_CMDMSG_BASE message{BCA_MSG_MARKER, mailbox, source, kind, argument};
    if (service->pushBCACmdMessage(&message) == 0) {
        return BCA_OK;
    }
    (void)svcWaiTsk(1);
    if (service->pushBCACmdMessage(&message) == 0) {
        return BCA_OK;
    }
    (void)svcWaiTsk(1);
    return BCA_E_MODE;
}

}  // namespace

extern "C" {

bca_result_t bca_msgSetMboxIdMasterBCA(uint16_t) { return BCA_OK; }
bca_result_t bca_msgSetMboxIdMasterVCOM(uint16_t) { return BCA_OK; }

bca_result_t bca_msgSetMboxIdSlaveBCA(uint16_t id)
{
    g_MboxBca.store(id, std::memory_order_release);
    return BCA_OK;
}

bca_result_t bca_msgSetMboxIdSlaveVCOM(uint16_t id)
{
    g_MboxVcom.store(id, std::memory_order_release);
    return BCA_OK;
}

bca_result_t bca_msgSendCtrToBCA(uint16_t kind, uint16_t argument)
{
    return post(g_MboxBca.load(std::memory_order_acquire), kSourceCtrl, kind, argument);
}

bca_result_t bca_msgSendVCOMToBCA(uint16_t kind, uint16_t argument)
{
    return post(g_MboxVcom.load(std::memory_order_acquire), kSourceVcom, kind, argument);
}

bca_result_t bca_msgGetMessage(bca_msg_t* message, uint16_t* kind, uint16_t* argument)
{
    if (message == nullptr || kind == nullptr || argument == nullptr) {
        return BCA_E_PARAMETER;
    }
    BCA::IBCASvc* service = BCA::BCASvcCollection::getSvcPtr(BCA::BCA_SVC_CMDMSG);
    if (service == nullptr) {
        return BCA_E_UNKNOWN;
    }
    T_CMDMSG_BASE popped{};
    if (service->popBCACmdMessage(&popped) != 0) {
        return BCA_E_NO_DATA;
    }
    message->marker = popped.marker;
    message->mailbox_id = popped.mailboxId;
    message->source = popped.source;
    message->kind = popped.kind;
    message->argument = popped.argument;
    if (popped.source != kSourceCtrl && popped.source != kSourceVcom) {
        return BCA_E_PARAMETER;
    }
    *kind = popped.kind;
    *argument = popped.argument;
    return BCA_OK;
}

bca_result_t bca_msgSleepMsec(unsigned int ms)
{
    (void)svcWaiTsk(ms);
    return BCA_OK;
}

uint32_t bca_cmdQueueRegister(uint16_t taskId)
{
    cmdQueue().clear();
    return BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CMDMSG, taskId, cmdQueue());
}

uint32_t bca_cmdQueueUnregister(void)
{
    const uint32_t r = BCA::BCASvcCollection::discardSvcThread(BCA::BCA_SVC_CMDMSG);
    cmdQueue().clear();
    return r;
}

unsigned int bca_cmdQueueCount(void) { return cmdQueue().count(); }

}  // extern "C"
