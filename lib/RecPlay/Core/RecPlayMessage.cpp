#include "RecPlay/Core/RecPlayMessage.h"

#include "TavrinCore/TavrinUpdateAccessor.h"
#include "WMSG/WarningRequest.h"

#include <map>
#include <string>

namespace RecPlay {

namespace {

TAVRIN::TavrinUpdateAccessor* accessor()
{
    return TAVRIN::TavrinUpdateAccessor::get(TAVRIN::UPDATE_TARGET_PIC);
}

}  // namespace

uint32_t RecPlayMessage::onUpdateChecked(bool valid, unsigned int size) const
{
    TAVRIN::TavrinUpdateAccessor* target = accessor();
    if (target == nullptr) {
        return 0x80000000u;
    }
    std::map<std::string, JVariant> info;
    if (valid) {
        info["Denominator"] = JVariant(size);
    }
    uint32_t result = target->setStatus(valid ? TAVRIN::UPDATE_STATUS_READY : TAVRIN::UPDATE_STATUS_NONE);
    result |= target->registerUpdateInfo(valid, info);
    return result;
}

uint32_t RecPlayMessage::onUpdateStart() const
{
    TAVRIN::TavrinUpdateAccessor* target = accessor();
    return target != nullptr ? target->setStatus(TAVRIN::UPDATE_STATUS_UPDATING) : 0x80000000u;
}

uint32_t RecPlayMessage::onUpdateProgress(unsigned int done, unsigned int total) const
{
    TAVRIN::TavrinUpdateAccessor* target = accessor();
    return target != nullptr ? target->setProgress(done, total) : 0x80000000u;
}

uint32_t RecPlayMessage::onUpdateFinished(bool success) const
{
    TAVRIN::TavrinUpdateAccessor* target = accessor();
    return target != nullptr
               ? target->setStatus(success ? TAVRIN::UPDATE_STATUS_END_SUCCESS : TAVRIN::UPDATE_STATUS_END_DEAD)
               : 0x80000000u;
}

uint32_t RecPlayMessage::onConnectUnsupported() const
{
    (void)WMSG::requestWarningMessage("WMID_RECORDER_UNSUPORTED_DEVICE");
    return 0;
}

}  // namespace RecPlay
