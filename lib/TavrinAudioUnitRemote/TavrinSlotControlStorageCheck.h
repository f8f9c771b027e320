// Whether a USB storage is there to read card firmware from.
#ifndef TAVRINAUDIOUNITREMOTE_TAVRINSLOTCONTROLSTORAGECHECK_H
#define TAVRINAUDIOUNITREMOTE_TAVRINSLOTCONTROLSTORAGECHECK_H

namespace TAVRIN {

class TavrinSlotControlStorageCheck {
public:
    // True while "USBStorage/ConnectStatus" of the status field is 2 or 3.
    bool checkUSBStorageStatus() const;
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_TAVRINSLOTCONTROLSTORAGECHECK_H
