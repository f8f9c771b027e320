// The change origins of the SCP client side: every rack report reaches the
// tree with origin 0xA0, and a slot's index is its socket user id and its
// SCP factor.
#ifndef TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINSCPCLIENTFACTORCONVERTER_H
#define TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINSCPCLIENTFACTORCONVERTER_H

#include "SCPMMS/scpmms_ScpParameter.h"

namespace TAVRIN {

class TavrinSCPClientFactorConverter : public SCPMMS::IFactorConverter {
public:
    static constexpr uint8_t kClientTreeFactor = 0xA0;
    static constexpr uint8_t kRolloutTreeFactor = 0xB0;

    uint8_t scp2mms(uint8_t) const override { return kClientTreeFactor; }
    uint8_t mms2scp(uint8_t) const override { return 0; }

    static unsigned int serverId2VComUserId(unsigned int id) { return id; }
    static unsigned int VComUserId2ServerId(unsigned int id) { return id; }
    static unsigned int serverId2SCPFactor(unsigned int id) { return id % 256u; }
    static unsigned int SCPFactor2ServerId(unsigned char factor) { return factor; }
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINSCPCLIENTFACTORCONVERTER_H
