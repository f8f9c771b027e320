#include "TavrinCore/TavrinPortInfo.h"

namespace TAVRIN {

namespace {

// Direction by category: true for an input.
const bool kInput[] = {true, true, false, false, true, false, true, false};

}  // namespace

bool TavrinPortInfo::isValid(PortCategory category, unsigned int id)
{
    return category == 2 && id >= 1 && id <= 15;
}

unsigned int TavrinPortInfo::set(PortCategory category, unsigned int id)
{
    if (!isValid(category, id)) {
        return 0x80000000u;
    }
    m_category = category;
    m_id = id;
    return 0;
}

unsigned int TavrinPortInfo::setId(unsigned int id)
{
    return set(m_category, id);
}

bool TavrinPortInfo::IsInputPort() const
{
    return m_category < 8 && kInput[m_category];
}

bool TavrinPortInfo::IsOutputPort() const
{
    return m_category < 8 && !kInput[m_category];
}

}  // namespace TAVRIN
