// Reports of the recorder host to the rest of the system: firmware-update
// state through the update accessor of the recorder module, and the user
// message for a storage the module cannot use.
#ifndef RECPLAY_CORE_RECPLAYMESSAGE_H
#define RECPLAY_CORE_RECPLAYMESSAGE_H

#include <cstdint>

namespace RecPlay {

class RecPlayMessage {
public:
    virtual ~RecPlayMessage() {}
    uint32_t onUpdateChecked(bool valid, unsigned int size) const;
    uint32_t onUpdateStart() const;
    uint32_t onUpdateProgress(unsigned int done, unsigned int total) const;
    uint32_t onUpdateFinished(bool success) const;
    uint32_t onConnectUnsupported() const;
};

}  // namespace RecPlay

#endif
