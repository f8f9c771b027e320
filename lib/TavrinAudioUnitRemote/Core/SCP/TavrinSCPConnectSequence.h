// The command sequences a rack connection runs: the negotiation right after
// the TCP connection stands, then the association of the rack's model, which
// reads its head-amp and device values into the slot's cache.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_SCP_TAVRINSCPCONNECTSEQUENCE_H
#define TAVRINAUDIOUNITREMOTE_CORE_SCP_TAVRINSCPCONNECTSEQUENCE_H

#include "SCPServer/ScpCore/ScpClient.h"

namespace TAVRIN {

class TavrinSCPNegotiateSequence : public SCP::IScpConnectSequence {
public:
    struct Row {
        uint32_t kind;
        char name[32];
    };
    static const Row s_rows[6];
    uint32_t getCommandNum() const override { return 6; }
    uint32_t getCommand(SCP::ScpSequenceItem& item, uint32_t index) const override;
};

// Gain and +48V of the first ports, then every device row, all as GETs.
class TavrinSCPAssociateSequenceOf : public SCP::IScpConnectSequence {
public:
    uint32_t getCommandNum() const override;
    uint32_t getCommand(SCP::ScpSequenceItem& item, uint32_t index) const override;

protected:
    virtual uint32_t portCount() const = 0;
    virtual uint32_t deviceRowCount() const = 0;
};

class TavrinSCPBaseAssociateSequence : public TavrinSCPAssociateSequenceOf {
protected:
    uint32_t portCount() const override { return 32; }
    uint32_t deviceRowCount() const override;
};

class TavrinSCPQviAssociateSequence : public TavrinSCPAssociateSequenceOf {
protected:
    uint32_t portCount() const override { return 16; }
    uint32_t deviceRowCount() const override;
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_CORE_SCP_TAVRINSCPCONNECTSEQUENCE_H
