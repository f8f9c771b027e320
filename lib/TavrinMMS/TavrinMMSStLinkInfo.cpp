/*
 * Keeps the link types of inputs, mixes and matrices and answers whether a channel is linked and
 * with which partner. setType() fills the tables, which start out unlinked; the other methods read
 * them through entry(). Further categories have no table: apart from mono and none, they count as
 * permanently linked in even/odd pairs.
 */
#include "TavrinMMS/TavrinMMSStLinkInfo.h"

namespace TAVRIN {

namespace {
// Pairs an even index with the odd one above it: 4 gives 5, and 5 gives 4.
unsigned int fixedPartner(unsigned int index) { return (index & 1u) ? index - 1 : index + 1; }
}  // namespace

TavrinMMSStLinkInfo::TavrinMMSStLinkInfo()
{
    for (STLINK_TYPE& t : m_input) t = STLINK_TYPE_NONE;
    for (STLINK_TYPE& t : m_mix) t = STLINK_TYPE_NONE;
    for (STLINK_TYPE& t : m_matrix) t = STLINK_TYPE_NONE;
}

TavrinMMSStLinkInfo::~TavrinMMSStLinkInfo() {}

// Takes no lock itself, so callers hold m_mutex while they use the pointer. An index past the
// table gives null, such as mix 8.
STLINK_TYPE* TavrinMMSStLinkInfo::entry(STLINK_CHANNEL_CATEGORY category, unsigned int index)
{
    if (category == STLINK_INPUT && index < kInputs) return &m_input[index];
    if (category == STLINK_MIX && index < kMixes) return &m_mix[index];
    if (category == STLINK_MATRIX && index < kMatrices) return &m_matrix[index];
    return nullptr;
}

unsigned int TavrinMMSStLinkInfo::setType(STLINK_CHANNEL_CATEGORY category, unsigned int index, STLINK_TYPE type)
{
    MMSLinkMutex::Guard hold(m_mutex);
    STLINK_TYPE* at = entry(category, index);
    if (at == nullptr) return kLinkFailure;
    *at = type;
    return 0;
}

STLINK_TYPE TavrinMMSStLinkInfo::getType(STLINK_CHANNEL_CATEGORY category, unsigned int index)
{
    MMSLinkMutex::Guard hold(m_mutex);
    if (category == STLINK_INPUT || category == STLINK_MIX || category == STLINK_MATRIX) {
        const STLINK_TYPE* at = entry(category, index);
        return at ? *at : STLINK_TYPE_NONE;
    }
    if (category == STLINK_MONO || category == STLINK_NONE) return STLINK_TYPE_NONE;
    // Pairs without a table follow parity: index 6 is the first side, 7 the second.
    return (index & 1u) ? STLINK_TYPE_SECOND : STLINK_TYPE_FIRST;
}

bool TavrinMMSStLinkInfo::isLink(STLINK_CHANNEL_CATEGORY category, unsigned int index)
{
    MMSLinkMutex::Guard hold(m_mutex);
    if (category == STLINK_INPUT || category == STLINK_MIX || category == STLINK_MATRIX) {
        const STLINK_TYPE* at = entry(category, index);
        return at != nullptr && *at != STLINK_TYPE_NONE;
    }
    return !(category == STLINK_MONO || category == STLINK_NONE);
}

unsigned int TavrinMMSStLinkInfo::getPairId(STLINK_CHANNEL_CATEGORY category, unsigned int index)
{
    MMSLinkMutex::Guard hold(m_mutex);
    if (category == STLINK_INPUT) {
        const STLINK_TYPE* at = entry(category, index);
        if (at == nullptr) return index;
        // For inputs the stored direction decides, not parity: channel 5 marked as first pairs
        // with 6, where fixedPartner() would give 4.
        if (*at == STLINK_TYPE_FIRST) return index + 1;
        if (*at == STLINK_TYPE_SECOND && index > 0) return index - 1;
        return index;
    }
    if (category == STLINK_MIX || category == STLINK_MATRIX) {
        // Buses pair by parity, so only being linked counts here, not the stored direction.
        return isLink(category, index) ? fixedPartner(index) : index;
    }
    if (category == STLINK_MONO || category == STLINK_NONE) return index;
    return fixedPartner(index);
}

}  // namespace TAVRIN
