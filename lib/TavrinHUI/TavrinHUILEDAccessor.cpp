#include "TavrinHUI/TavrinHUILEDAccessor.h"

#include <cstring>
#include <string>

#include "MMS/Core/MMSCommon.h"
#include "TavrinHUI/TavrinHUIReportOnce.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

namespace {

const char* const kRoot = "ConsoleStatus";
const char* const kUserKey = "UserDefinedKey";

bool failed(unsigned int rc)
{
    return (rc & 0x80000000u) != 0;
}

unsigned int checkedChannels(const MMSFUNC::MMSAddress& address, unsigned int rc)
{
    if (!address.isValid()) {
        return MMS::MMS_E_NOTEXIST;
    }
    return failed(rc) ? MMS::MMS_E_RANGE : 0;
}

// "Shift" at index i is PanelLEDState:0/Shift:i; "UserDefinedKeyC" at bank
// b is PanelLEDState:0/Bank:b/UserDefinedKey:2 (255 for a letter past F).
// A channel the tree does not have fails the address: the refused index
// would otherwise stay 0 and reach another LED.
unsigned int addressOf(MMSFUNC::MMSAddress& address, const MMSFUNC::FieldCollection& fields, const char* name,
               unsigned char index)
{
    const std::string text = name != nullptr ? name : "";
    const unsigned int field = MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESTATUS;
    if (text.compare(0, std::strlen(kUserKey), kUserKey) != 0 || text.size() <= std::strlen(kUserKey)) {
        (void)address.setAddress(&fields, field, kRoot, ("PanelLEDState/" + text).c_str());
        return checkedChannels(address, address.setChVector(0, index, 0, 0, 0));
    }
    const char letter = text.back();
    const unsigned int key = (letter >= 'A' && letter <= 'F') ? static_cast<unsigned int>(letter - 'A') : 255u;
    (void)address.setAddress(&fields, field, kRoot, ("PanelLEDState/Bank/" + text.substr(0, text.size() - 1)).c_str());
    return checkedChannels(address, address.setChVector(0, index, key, 0, 0));
}

// GUI widgets call the accessor on every redraw: one line per LED name is
// enough to find a missing parameter without flooding the log.
unsigned int ledAccessFailed(const char* operation, const char* name, unsigned int rc)
{
    const std::string key = name != nullptr ? name : "";
    if (tavrinHUIFirstReport("LED " + key)) {
        (void)dbgPrintf("[E] TavrinHUILEDAccessor::%s() - LED \"%s\" failed (0x%08x)\n", operation, key.c_str(), rc);
    }
    return rc;
}

}  // namespace

unsigned int TavrinHUILEDAccessor::setLEDStatus(const char* name, panelLEDStatus state, unsigned char index)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress address;
    const unsigned int built = addressOf(address, fields, name, index);
    if (failed(built)) {
        return ledAccessFailed("setLEDStatus", name, built);
    }
    const unsigned int rc = address.setValue(JVariant(static_cast<int>(state)), 0, 1, 0, 0);
    return failed(rc) ? ledAccessFailed("setLEDStatus", name, rc) : rc;
}

unsigned int TavrinHUILEDAccessor::getLEDStatus(const char* name, panelLEDStatus& state, unsigned char index)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress address;
    const unsigned int built = addressOf(address, fields, name, index);
    if (failed(built)) {
        return ledAccessFailed("getLEDStatus", name, built);
    }
    JVariant value;
    const unsigned int rc = address.getValue(value);
    if (failed(rc)) {
        return ledAccessFailed("getLEDStatus", name, rc);
    }
    state = value.toUInt32();
    return rc;
}

}  // namespace TAVRIN
