// "prmnum", "prminfo", "get", "getn" and "gett".
#include "SCPServer/ScpCore/ScpServerCommands.h"

namespace SCP {

ScpServerCommandPRMNUM::ScpServerCommandPRMNUM()
{
    (void)m_command.set(getCommandName());
    add(m_number, "number", kR);
}

uint32_t ScpServerCommandPRMNUM::run(uint8_t session, ScpInfoAccessor& accessor)
{
    (void)m_number.set(static_cast<int>(accessor.getParameters().getAddressNum()));
    trace(session, "PRMNUM", 0);
    return 0;
}

ScpServerCommandPRMINFO::ScpServerCommandPRMINFO()
{
    (void)m_command.set(getCommandName());
    // The index is the single word a request has to supply. It is repeated in the reply, where the
    // words after it follow in the order of these add calls.
    add(m_index, "index", kAR);
    add(m_address, "address", kR);
    add(m_xnum, "xnum", kR);
    add(m_ynum, "ynum", kR);
    add(m_min, "min", kR);
    add(m_max, "max", kR);
    add(m_default, "default", kR);
    add(m_unit, "unit", kR);
    add(m_type, "type", kR);
    add(m_ui, "ui", kR);
    add(m_attrib, "attrib", kR);
    add(m_scaling, "scaling", kR);
}

uint32_t ScpServerCommandPRMINFO::run(uint8_t session, ScpInfoAccessor& accessor)
{
    // A negative index would wrap to a huge unsigned number in the cast below, so it is refused
    // first, and the refusal is traced like a normal result.
    if (m_index.get() < 0) {
        trace(session, "PRMINFO", SCP_ERROR_INVALID_ARGUMENT);
        return SCP_ERROR_INVALID_ARGUMENT;
    }
    ScpAddressAttrib attrib;
    // The result is not tested before the reply is filled. After an error the elements hold
    // whatever attrib contains, and rc alone tells whether they mean anything.
    const uint32_t rc = accessor.getParameters().getAttrib(attrib, static_cast<uint32_t>(m_index.get()));
    (void)m_address.set(attrib.address);
    (void)m_xnum.set(static_cast<int>(attrib.xCount));
    (void)m_ynum.set(static_cast<int>(attrib.yCount));
    (void)m_min.set(attrib.minimum);
    (void)m_max.set(attrib.maximum);
    (void)m_default.set(attrib.defaultValue);
    (void)m_unit.set(attrib.unit != nullptr ? attrib.unit : "");
    (void)m_type.set(attrib.typeToString());
    (void)m_ui.set(attrib.uiTypeToString());
    (void)m_attrib.set(attrib.accessToString());
    (void)m_scaling.set(static_cast<int>(attrib.scaling));
    trace(session, "PRMINFO", rc);
    return rc;
}

// The list gets its fixed capacity here, and listTag names the list as well as, later in runRead,
// every item put into it.
template <typename Item>
ScpServerCommandReadBase<Item>::ScpServerCommandReadBase(const char* name, const char* listTag) : m_values(kValues)
{
    (void)m_command.set(name);
    add(m_address, "address", kAR);
    add(m_x, "x", kAR);
    add(m_y, "y", kAR);
    add(m_values, listTag, kR);
}

template <typename Item>
uint32_t ScpServerCommandReadBase<Item>::run(uint8_t session, ScpInfoAccessor& accessor, const char* address,
                                             uint32_t x, uint32_t y)
{
    (void)m_address.set(address);
    (void)m_x.set(static_cast<int>(x));
    (void)m_y.set(static_cast<int>(y));
    return runIfComplete(session, accessor);
}

// Shared body of the three reads. It resolves the address, turns x and y into half-open ranges,
// and calls the virtual read() for each position, which is the one step that differs between the
// commands. The name is used for tracing only.
template <typename Item>
uint32_t ScpServerCommandReadBase<Item>::runRead(uint8_t session, ScpInfoAccessor& accessor, const char* name)
{
    ScpParameter& parameters = accessor.getParameters();
    uint32_t index = 0;
    uint32_t result = 0;
    if (scpIsError(parameters.getIndexFromAddress(index, m_address.get()))) {
        result = SCP_ERROR_UNKNOWN_ADDRESS;
    } else if (m_x.get() < 0 || m_y.get() < 0 || (m_x.isAll() && m_y.isAll())) {
        // At most one axis may be read whole, so "all" for both x and y is refused along with
        // negative positions. The sign test comes first, so the value behind "all" must itself be
        // non-negative to get past it.
        result = SCP_ERROR_INVALID_ARGUMENT;
    }
    if (scpIsError(result)) {
        trace(session, name, result);
        return result;
    }
    // The attributes are needed for xCount and yCount, which are the upper ends when an axis is
    // read whole.
    ScpAddressAttrib attrib;
    (void)parameters.getAttrib(attrib, index);
    // The end is exclusive. With x "all", xCount 4 and y 2, x runs from 0 to below 4 and y from 2
    // to below 3, which gives four values. Two plain positions give exactly one.
    const uint32_t x0 = m_x.isAll() ? 0 : static_cast<uint32_t>(m_x.get());
    const uint32_t x1 = m_x.isAll() ? attrib.xCount : x0 + 1;
    const uint32_t y0 = m_y.isAll() ? 0 : static_cast<uint32_t>(m_y.get());
    const uint32_t y1 = m_y.isAll() ? attrib.yCount : y0 + 1;
    ScpString canonical(201, scpStringAllocator());
    // The address element is replaced by the parameter set's own form only if that can be read.
    // Otherwise the text of the request stays in the reply.
    if (!scpIsError(parameters.getAddress(canonical, index))) {
        (void)m_address.set(canonical);
    }
    (void)m_values.clear();
    for (uint32_t y = y0; y < y1; ++y) {
        // The capacity test keeps append within the list. An axis of 250 positions therefore
        // yields the first 200 values, with no error for the rest.
        for (uint32_t x = x0; x < x1 && m_values.size() < m_values.capacity(); ++x) {
            Item item;
            (void)item.initialize(m_values.getTag());
            // A value that fails to read is not appended, although read() may already have stored
            // something in the item.
            const uint32_t rc = read(session, accessor, index, x, y, item);
            if (scpIsError(rc)) {
                result = rc;
                break;
            }
            (void)m_values.append(item);
            // A code that is not an error can still be non-zero, so it is merged into the result
            // instead of being dropped.
            result = overrideError(result, rc);
        }
    }
    trace(session, name, result);
    return result;
}

ScpServerCommandGET::ScpServerCommandGET() : ScpServerCommandReadBase("get", "param") {}

uint32_t ScpServerCommandGET::run(uint8_t session, ScpInfoAccessor& accessor)
{
    return runRead(session, accessor, "GET");
}

uint32_t ScpServerCommandGET::read(uint8_t session, ScpInfoAccessor& accessor, uint32_t index, uint32_t x,
                                   uint32_t y, ScpElementParameter& item)
{
    JVariant value;
    const uint32_t rc = accessor.getParameters().getValue(session, value, index, x, y);
    (void)item.set(value);
    return rc;
}

ScpServerCommandGETN::ScpServerCommandGETN() : ScpServerCommandReadBase("getn", "nparam") {}

uint32_t ScpServerCommandGETN::run(uint8_t session, ScpInfoAccessor& accessor)
{
    return runRead(session, accessor, "GETN");
}

uint32_t ScpServerCommandGETN::read(uint8_t session, ScpInfoAccessor& accessor, uint32_t index, uint32_t x,
                                    uint32_t y, ScpElementInteger& item)
{
    uint32_t ratio = 0;
    // The ratio is requested at the resolution held in the session data, so the same parameter
    // value can give different numbers in different sessions.
    const uint32_t rc = accessor.getParameters().getRatio(session, ratio, accessor.getSessionData().getResolution(),
                                                          index, x, y);
    (void)item.set(static_cast<int>(ratio));
    return rc;
}

ScpServerCommandGETT::ScpServerCommandGETT() : ScpServerCommandReadBase("gett", "text") {}

uint32_t ScpServerCommandGETT::run(uint8_t session, ScpInfoAccessor& accessor)
{
    return runRead(session, accessor, "GETT");
}

uint32_t ScpServerCommandGETT::read(uint8_t session, ScpInfoAccessor& accessor, uint32_t index, uint32_t x,
                                    uint32_t y, ScpElementString& item)
{
    ScpString text(33, scpStringAllocator());
    const uint32_t rc = accessor.getParameters().getText(session, text, index, x, y);
    (void)item.set(text);
    return rc;
}

// The template's members are defined in this source file, so they must be instantiated here for
// other files to link against them. A read command with a new item type needs its own line.
template class ScpServerCommandReadBase<ScpElementParameter>;
template class ScpServerCommandReadBase<ScpElementInteger>;
template class ScpServerCommandReadBase<ScpElementString>;

}  // namespace SCP
