#include "TavrinCore/TavrinFactoryPresetOperator.h"

#include "TMS/AbstractMessage.h"
#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"

namespace TAVRIN {

namespace {

unsigned int request(const char* thread, const char* command, const char* target, const char* reason = nullptr)
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("CommandName", command);
    (void)message.addData("Target", target);
    if (reason != nullptr) {
        (void)message.addData("Reason", reason);
    }
    return static_cast<unsigned int>(message.sendWithWaiting(thread));
}

}  // namespace

unsigned int TavrinFactoryPresetOperator::initializeAllMemories()
{
    return request("DeviceControl", "Initialize", "All");
}

unsigned int TavrinFactoryPresetOperator::initializeCurrentMemories()
{
    return request("DeviceControl", "Initialize", "Current");
}

unsigned int TavrinFactoryPresetOperator::initializeSystemMemories()
{
    return request("DeviceControl", "Initialize", "System");
}

unsigned int TavrinFactoryPresetOperator::initializeHL12R()
{
    // Without a slot control thread the request would reach the null
    // thread, which takes it and never answers.
    TMS::AbstractThread* slot = TMS::getThreadByName("SlotControl");
    if (slot == nullptr || slot->isNull()) {
        return 0x80000000u;
    }
    return request("SlotControl", "Initialize", "HL12-R");
}

unsigned int TavrinFactoryPresetOperator::backupSystemMemories(const char* reason)
{
    return request("DeviceControl", "Backup", "System", reason != nullptr ? reason : "");
}

}  // namespace TAVRIN
