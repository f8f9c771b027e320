// The console's 21 SCP meter addresses over the meter pool: one per
// channel group and metering point, the 8-bit values of one or two pool
// categories each.
#ifndef TAVRINSCP_TAVRINSCPMETER_H
#define TAVRINSCP_TAVRINSCPMETER_H

#include "SCPServer/ScpCore/ScpAttrib.h"
#include "SCPServer/ScpCore/ScpDevice.h"

namespace TAVRIN {

class TavrinSCPMeter : public SCP::ScpMeter {
public:
    static const uint32_t kAddressNum = 21;

    TavrinSCPMeter();
    ~TavrinSCPMeter() override;
    TavrinSCPMeter(const TavrinSCPMeter&) = delete;
    TavrinSCPMeter& operator=(const TavrinSCPMeter&) = delete;

    uint32_t initialize() override;
    uint32_t getIndexFromAddress(uint32_t& index, const SCP::ScpString& address) const override;
    uint32_t getAddress(SCP::ScpString& address, uint32_t index) const override;
    uint32_t getAddressNum() const override { return kAddressNum; }
    uint32_t getMeters(const uint8_t*& values, uint32_t& count, uint32_t index) const override;
    uint32_t getAttrib(SCP::ScpMeterAttrib& attrib, uint32_t index) const override;

private:
    static uint32_t categoryCount(uint32_t category);
    uint32_t rowCount(uint32_t index) const;

    uint8_t* m_pBuffer;
    uint32_t m_size;
    uint32_t m_categories[kAddressNum][2];
};

}  // namespace TAVRIN

#endif  // TAVRINSCP_TAVRINSCPMETER_H
