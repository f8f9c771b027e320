#include "TavrinHUI/TavrinHUILEDAccessor.h"

#include <cstring>
#include <string>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"

namespace TAVRIN {

namespace {

const char* const kRoot = "ConsoleStatus";
const char* const kUserKey = "UserDefinedKey";

// "Shift" at index i is PanelLEDState:0/Shift:i; "UserDefinedKeyC" at bank
// b is PanelLEDState:0/Bank:b/UserDefinedKey:2 (255 for a letter past F).
void addressOf(MMSFUNC::MMSAddress& address, const MMSFUNC::FieldCollection& fields, const char* name,
               unsigned char index)
{
    const std::string text = name != nullptr ? name : "";
    const unsigned int field = MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESTATUS;
    if (text.compare(0, std::strlen(kUserKey), kUserKey) != 0 || text.size() <= std::strlen(kUserKey)) {
        (void)address.setAddress(&fields, field, kRoot, ("PanelLEDState/" + text).c_str());
        (void)address.setChVector(0, index, 0, 0, 0);
        return;
    }
    const char letter = text.back();
    const unsigned int key = (letter >= 'A' && letter <= 'F') ? static_cast<unsigned int>(letter - 'A') : 255u;
    (void)address.setAddress(&fields, field, kRoot, ("PanelLEDState/Bank/" + text.substr(0, text.size() - 1)).c_str());
    (void)address.setChVector(0, index, key, 0, 0);
}

}  // namespace

unsigned int TavrinHUILEDAccessor::setLEDStatus(const char* name, panelLEDStatus state, unsigned char index)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress address;
    addressOf(address, fields, name, index);
    if (address.isValid()) {
        (void)address.setValue(JVariant(static_cast<int>(state)), 0, 1, 0, 0);
    }
    return 0;
}

unsigned int TavrinHUILEDAccessor::getLEDStatus(const char* name, panelLEDStatus& state, unsigned char index)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress address;
    addressOf(address, fields, name, index);
    JVariant value;
    if (address.isValid() && address.getValue(value) == 0) {
        state = value.toUInt32();
    }
    return 0;
}

}  // namespace TAVRIN
