// "mtrnum", "mtrinfo", "mtrstart" and "mtrstop".
#include "SCPServer/ScpCore/ScpServerCommands.h"

namespace SCP {

ScpServerCommandMTRNUM::ScpServerCommandMTRNUM()
{
    (void)m_command.set(getCommandName());
    // The mask kR puts the count in the reply only, so a request carries no words after the
    // command name.
    add(m_number, "number", kR);
}

uint32_t ScpServerCommandMTRNUM::run(uint8_t session, ScpInfoAccessor& accessor)
{
    (void)m_number.set(static_cast<int>(accessor.getMeters().getAddressNum()));
    trace(session, "MTRNUM", 0);
    return 0;
}

ScpServerCommandMTRINFO::ScpServerCommandMTRINFO()
{
    (void)m_command.set(getCommandName());
    add(m_index, "index", kAR);
    add(m_address, "address", kR);
    add(m_num, "num", kR);
    add(m_type, "type", kR);
}

uint32_t ScpServerCommandMTRINFO::run(uint8_t session, ScpInfoAccessor& accessor)
{
    // The sign is checked before the cast to unsigned, because -1 would otherwise turn into
    // 4294967295 and be looked up as an index.
    if (m_index.get() < 0) {
        return SCP_ERROR_INVALID_ARGUMENT;
    }
    ScpMeterAttrib attrib;
    // The reply elements below are filled from attrib whatever rc says, so the caller has to go by
    // the returned code. The address pointer may be null and is then replaced by an empty string.
    const uint32_t rc = accessor.getMeters().getAttrib(attrib, static_cast<uint32_t>(m_index.get()));
    (void)m_address.set(attrib.address != nullptr ? attrib.address : L"");
    (void)m_num.set(static_cast<int>(attrib.count));
    (void)m_type.set(attrib.typeToString());
    trace(session, "MTRINFO", rc);
    return rc;
}

ScpServerCommandMTRSTART::ScpServerCommandMTRSTART()
{
    (void)m_command.set(getCommandName());
    add(m_address, "address", kAR);
    // The interval has the mask kA, so the reply gives back the address but not the interval.
    add(m_interval, "interval", kA);
}

uint32_t ScpServerCommandMTRSTART::run(uint8_t session, ScpInfoAccessor& accessor)
{
    ScpMeter& meters = accessor.getMeters();
    uint32_t index = 0;
    // The address is resolved before the interval is checked, so a request wrong in both ways
    // reports the unknown address. No session state has been changed on either early return.
    if (scpIsError(meters.getIndexFromAddress(index, m_address.get()))) {
        return SCP_ERROR_UNKNOWN_ADDRESS;
    }
    if (m_interval.get() < 0) {
        return SCP_ERROR_INVALID_ARGUMENT;
    }
    const uint32_t rc = accessor.getSessionData().setMeterStart(index, static_cast<uint32_t>(m_interval.get()));
    // The address is read back by index, so the reply carries the meter set's own form of it
    // instead of the text that was sent.
    ScpString address(201, scpStringAllocator());
    (void)meters.getAddress(address, index);
    (void)m_address.set(address);
    trace(session, "MTRSTART", rc);
    return rc;
}

uint32_t ScpServerCommandMTRSTART::run(uint8_t session, ScpInfoAccessor& accessor, const char* address,
                                       uint32_t interval)
{
    (void)m_address.set(address);
    (void)m_interval.set(static_cast<int>(interval));
    // The elements must be set before this call, which checks that they are complete and then
    // leads to the run above. An interval too large for int arrives there as a negative number and
    // is refused.
    return runIfComplete(session, accessor);
}

uint32_t ScpServerCommandMTRSTOP::run(uint8_t session, ScpInfoAccessor& accessor, const char* address)
{
    (void)m_address.set(address);
    return runIfComplete(session, accessor);
}

ScpServerCommandMTRSTOP::ScpServerCommandMTRSTOP()
{
    (void)m_command.set(getCommandName());
    add(m_address, "address", kAR);
}

uint32_t ScpServerCommandMTRSTOP::run(uint8_t session, ScpInfoAccessor& accessor)
{
    ScpMeter& meters = accessor.getMeters();
    uint32_t index = 0;
    if (scpIsError(meters.getIndexFromAddress(index, m_address.get()))) {
        return SCP_ERROR_UNKNOWN_ADDRESS;
    }
    // Only the session's own data is changed here. The meter set is used just to translate between
    // address and index.
    const uint32_t rc = accessor.getSessionData().setMeterStop(index);
    ScpString address(201, scpStringAllocator());
    (void)meters.getAddress(address, index);
    (void)m_address.set(address);
    trace(session, "MTRSTOP", rc);
    return rc;
}

}  // namespace SCP
