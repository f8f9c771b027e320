// "set", "setn", "setr" and "sett": one write, then the held value read back.
#include "SCPServer/ScpCore/ScpServerCommands.h"

namespace SCP {

// These three words come first in all write commands. Derived constructors run afterwards and
// append their own value words.
ScpServerCommandWriteBase::ScpServerCommandWriteBase(const char* name)
{
    (void)m_command.set(name);
    add(m_address, "address", kAR);
    add(m_x, "x", kAR);
    add(m_y, "y", kAR);
}

// The caller must store the value element before calling this, since runIfComplete checks the
// whole request. The run overloads below all follow that order: value first, then address and
// position.
uint32_t ScpServerCommandWriteBase::runWith(uint8_t session, ScpInfoAccessor& accessor, const char* address,
                                            uint32_t x, uint32_t y)
{
    (void)m_address.set(address);
    (void)m_x.set(static_cast<int>(x));
    (void)m_y.set(static_cast<int>(y));
    return runIfComplete(session, accessor);
}

uint32_t ScpServerCommandSET::run(uint8_t session, ScpInfoAccessor& accessor, const char* address, uint32_t x,
                                  uint32_t y, int value)
{
    (void)m_param.set(JVariant(value));
    return runWith(session, accessor, address, x, y);
}

uint32_t ScpServerCommandSETN::run(uint8_t session, ScpInfoAccessor& accessor, const char* address, uint32_t x,
                                   uint32_t y, uint32_t ratio)
{
    (void)m_nparam.set(static_cast<int>(ratio));
    return runWith(session, accessor, address, x, y);
}

uint32_t ScpServerCommandSETR::run(uint8_t session, ScpInfoAccessor& accessor, const char* address, uint32_t x,
                                   uint32_t y, int step)
{
    (void)m_relative.set(step);
    // The step keeps its sign all the way to incDec, in contrast to the ratio of "setn", where a
    // negative number is replaced by 0.
    return runWith(session, accessor, address, x, y);
}

uint32_t ScpServerCommandSETT::run(uint8_t session, ScpInfoAccessor& accessor, const char* address, uint32_t x,
                                   uint32_t y, const char* text)
{
    (void)m_text.set(text);
    return runWith(session, accessor, address, x, y);
}

// The write itself comes in as a callable, while lookup, checks, read-back and tracing are the
// same for all four commands. The template is defined in this source file, which works because its
// callers are here too; a caller in another file would not find the definition.
template <typename Write>
uint32_t ScpServerCommandWriteBase::runWrite(uint8_t session, ScpInfoAccessor& accessor, const char* name,
                                             Write write, bool normalized)
{
    ScpParameter& parameters = accessor.getParameters();
    uint32_t index = 0;
    uint32_t result;
    // The address is tested before the position, so an unknown address hides a bad x or y. Either
    // failure skips the write, and only the trace and the return follow.
    if (scpIsError(parameters.getIndexFromAddress(index, m_address.get()))) {
        result = SCP_ERROR_UNKNOWN_ADDRESS;
    } else if (m_x.get() < 0 || m_y.get() < 0) {
        result = SCP_ERROR_INVALID_ARGUMENT;
    } else {
        // The casts are sound because negative values were turned away above. Positions are plain
        // integers here, so a write reaches one position and never a whole axis.
        const uint32_t x = static_cast<uint32_t>(m_x.get());
        const uint32_t y = static_cast<uint32_t>(m_y.get());
        result = write(parameters, index, x, y);
        // After a failed write the elements keep what the request put there. A positive code is
        // not an error and still gets the read-back.
        if (!scpIsError(result)) {
            ScpString address(201, scpStringAllocator());
            (void)parameters.getAddress(address, index);
            (void)m_address.set(address);
            // The value is fetched again because the parameter set may hold something other than
            // what was asked for. The flag selects the element the command registered: m_nparam
            // for "setn", m_param for the others. Failures while reading back are ignored, so the
            // result stays that of the write.
            if (normalized) {
                uint32_t ratio = 0;
                (void)parameters.getRatio(session, ratio, accessor.getSessionData().getResolution(), index, x, y);
                (void)m_nparam.set(static_cast<int>(ratio));
            } else {
                JVariant value;
                (void)parameters.getValue(session, value, index, x, y);
                (void)m_param.set(value);
            }
            // This overwrites the text of a "sett" request too, so its reply shows the held
            // value's own text.
            ScpString text(33, scpStringAllocator());
            (void)parameters.getText(session, text, index, x, y);
            (void)m_text.set(text);
        }
    }
    trace(session, name, result);
    return result;
}

ScpServerCommandSET::ScpServerCommandSET() : ScpServerCommandWriteBase(getCommandName())
{
    add(m_param, "param", kAR);
    add(m_text, "text", kR);
}

uint32_t ScpServerCommandSET::run(uint8_t session, ScpInfoAccessor& accessor)
{
    // Capturing by reference is fine, since runWrite calls the lambda before it returns and does
    // not keep it.
    return runWrite(
        session, accessor, "SET",
        [&](ScpParameter& p, uint32_t index, uint32_t x, uint32_t y) {
            return p.setValue(session, index, x, y, m_param.get());
        },
        false);
}

ScpServerCommandSETN::ScpServerCommandSETN() : ScpServerCommandWriteBase(getCommandName())
{
    add(m_nparam, "nparam", kAR);
    add(m_text, "text", kR);
}

uint32_t ScpServerCommandSETN::run(uint8_t session, ScpInfoAccessor& accessor)
{
    // The write uses this resolution, and runWrite asks the session for it again when reading
    // back, so both directions use the same scale.
    const uint32_t resolution = accessor.getSessionData().getResolution();
    return runWrite(
        session, accessor, "SETN",
        [&](ScpParameter& p, uint32_t index, uint32_t x, uint32_t y) {
            // The ratio is unsigned, so a negative request is written as 0. A request of -5 sets
            // ratio 0 and returns 1 instead of the write's own code, a positive result that tells
            // the client its number was adjusted. A real error is passed on unchanged.
            const bool negative = m_nparam.get() < 0;
            const uint32_t ratio = negative ? 0 : static_cast<uint32_t>(m_nparam.get());
            const uint32_t rc = p.setRatio(session, index, x, y, ratio, resolution);
            return negative && !scpIsError(rc) ? 1u : rc;
        },
        true);
}

ScpServerCommandSETR::ScpServerCommandSETR() : ScpServerCommandWriteBase(getCommandName())
{
    // The step is in the request only. The reply carries the value it led to, as number and as
    // text.
    add(m_relative, "relative", kA);
    add(m_param, "param", kR);
    add(m_text, "text", kR);
}

uint32_t ScpServerCommandSETR::run(uint8_t session, ScpInfoAccessor& accessor)
{
    return runWrite(
        session, accessor, "SETR",
        [&](ScpParameter& p, uint32_t index, uint32_t x, uint32_t y) {
            return p.incDec(session, index, x, y, m_relative.get(), 0, 0);
        },
        false);
}

ScpServerCommandSETT::ScpServerCommandSETT() : ScpServerCommandWriteBase(getCommandName())
{
    // The text comes before the number here, the reverse of "set", because the words of the
    // request must come first.
    add(m_text, "text", kAR);
    add(m_param, "param", kR);
}

uint32_t ScpServerCommandSETT::run(uint8_t session, ScpInfoAccessor& accessor)
{
    return runWrite(
        session, accessor, "SETT",
        [&](ScpParameter& p, uint32_t index, uint32_t x, uint32_t y) {
            return p.setText(session, index, x, y, m_text.get());
        },
        false);
}

}  // namespace SCP
