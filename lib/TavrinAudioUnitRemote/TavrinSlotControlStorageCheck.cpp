/*
 * Reads the console's USB connection status through an MMS address and reduces it to a yes or no,
 * where a failed address or a failed read counts as no storage; nothing is cached between calls.
 */
#include "TavrinAudioUnitRemote/TavrinSlotControlStorageCheck.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "jlib/JVariant.h"

namespace TAVRIN {

bool TavrinSlotControlStorageCheck::checkUSBStorageStatus() const
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress address;
    if (address.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_STATUS, "Status",
                           "USBStorage/ConnectStatus") != 0) {
        return false;
    }
    JVariant value;
    if (address.getValue(value) != 0) {
        return false;
    }
    const int status = static_cast<int>(value.toUInt32());
    return status == 2 || status == 3;
}

}  // namespace TAVRIN
