/*
 * Keeps per-channel flags equal within stereo pairs, driven wholly by a StLinkFlagTable.
 * initialize() must succeed first, as it builds the address set whose slot numbers match the
 * table's rows. After that execute() mirrors a write to the partner while the pair exists, and
 * onMakePair() copies the flags once when a pair is formed. The first writes through the wrapper
 * within the caller's context, the second directly on the field.
 */
#include "TavrinMMS/TavrinStLinkFlags.h"

#include <new>

#include "MMS/Core/CollectionWrapper.h"
#include "MMS/Core/IField.h"
#include "TavrinMMS/TavrinMMSStLinkInfo.h"
#include "TavrinMMS/TavrinSlotAddressSet.h"

namespace TAVRIN {

TavrinStLinkFlags::~TavrinStLinkFlags()
{
    delete m_set;
}

unsigned int TavrinStLinkFlags::initialize()
{
    if (m_field == nullptr) return kLinkFailure;
    m_set = new (std::nothrow) TavrinSlotAddressSet(m_table.category, m_table.slots);
    if (m_set == nullptr || linkFailed(m_set->initialize(m_field))) {
        delete m_set;
        m_set = nullptr;
        return kLinkFailure;
    }
    return 0;
}

unsigned int TavrinStLinkFlags::execute(const JVariant& newValue, const JVariant&, unsigned int,
                                        const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (m_set == nullptr || m_info == nullptr || m_wrapper == nullptr) return kLinkFailure;
    if (address.nodeIndex == nullptr || address.chIndex == nullptr || context == nullptr) return kLinkFailure;
    for (unsigned int e = 0; e < m_table.count; ++e) {
        // The first row with this address settles the call: a row that is not mirrored, or a
        // channel without a partner, returns 0 writes at once.
        if (!m_set->isEqualAddress(static_cast<int>(e), address.nodeIndex, address.depth)) continue;
        const StLinkFlagRow& row = m_table.rows[e];
        const unsigned int d = row.channelDepth;
        if (!row.mirrored || d >= 5 || d >= address.depth) return 0;
        const unsigned int c = address.chIndex[d];
        if (!m_info->isLink(row.kind, c)) return 0;
        unsigned int partner[5] = {0, 0, 0, 0, 0};
        (void)copyVector(partner, address.depth < 5 ? address.depth : 5, address.chIndex);
        // Only the channel index differs from the written address. For Security the account index
        // is therefore kept, and the partner changes for that account alone.
        partner[d] = m_info->getPairId(row.kind, c);
        unsigned int count = 0;
        const unsigned int* order[2] = {partner, address.chIndex};
        // The partner comes first unless the table asks otherwise. Only successful writes are
        // counted, so the result is 0 to 2.
        if (m_table.writtenFirst) std::swap(order[0], order[1]);
        for (const unsigned int* ch : order) {
            if (!linkFailed(m_wrapper->setPrm(newValue, 0, address.nodeIndex, ch, address.depth, context))) ++count;
        }
        return count;
    }
    return 0;
}

unsigned int TavrinStLinkFlags::onMakePair(MMS_CATEGORY category, unsigned int channel, unsigned int partner,
                                           unsigned int* count)
{
    if (m_field == nullptr || m_set == nullptr || count == nullptr) return kLinkFailure;
    for (unsigned int e = 0; e < m_table.count; ++e) {
        const StLinkFlagRow& row = m_table.rows[e];
        const MMS::PLUGIN_ADDR_INFO* r = m_set->getAddr(static_cast<int>(e));
        if (row.copiedFor != static_cast<int>(category) || r == nullptr || !r->valid) continue;
        const unsigned int d = row.channelDepth;
        if (d >= 5) break;
        // Every user account's rights follow the pair, not only the first's.
        unsigned int accounts = 1;
        // The size asked for is that of the level below accountDepth + 1 indexes. If it cannot be
        // read, only account 0 is copied.
        if (m_table.accountDepth >= 0 &&
            linkFailed(m_field->getNodeArraySizeFast(&accounts, m_table.root, r->nodeIndex,
                                                     static_cast<unsigned int>(m_table.accountDepth) + 1))) {
            accounts = 1;
        }
        for (unsigned int a = 0; a < accounts; ++a) {
            unsigned int ch[5] = {0, 0, 0, 0, 0};
            if (m_table.accountDepth >= 0) ch[m_table.accountDepth] = a;
            ch[d] = channel;
            JVariant value;
            // A flag that cannot be read is skipped for this account only, and the partner keeps
            // its value.
            if (linkFailed(m_field->getPrmFast(&value, nullptr, m_table.root, r->nodeIndex, ch, r->depth, 0, 0))) {
                continue;
            }
            ch[d] = partner;
            if (!linkFailed(m_field->setPrmFast(value, m_table.root, r->nodeIndex, ch, r->depth, 0, 1, 0, 0, nullptr))) {
                ++*count;
            }
        }
    }
    return 0;
}

}  // namespace TAVRIN
