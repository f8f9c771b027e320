/*
 * Base for sets that turn address texts into node-index records and then answer by slot number or
 * by map look-up. The slot and map arrays have to be handed over before registAddr and insertAddr
 * work, and a record has to be converted before insertAddr uses its indices as a key. The base
 * keeps bare pointers to arrays and records and frees none of them. Out-of-range indices give
 * null, an empty map or a failure code.
 */
#include "TavrinMMS/TavrinMMSPluginAddressSet.h"

#include "MMS/Core/CollectionWrapper.h"
#include "MMS/Core/IField.h"
#include "MMS/Core/MMSCommon.h"

namespace TAVRIN {

TavrinMMSPluginAddressSet::TavrinMMSPluginAddressSet(MMS_CATEGORY category)
    : m_category(category), m_slots(nullptr), m_slotCount(0), m_maps(nullptr), m_mapCount(0)
{
}

TavrinMMSPluginAddressSet::~TavrinMMSPluginAddressSet() {}

// Fails unless a derived set overrides it; only the wrapper form is mandatory.
unsigned int TavrinMMSPluginAddressSet::initialize(MMS::IField*)
{
    return kLinkFailure;
}

MMS::PLUGIN_ADDR_INFO* TavrinMMSPluginAddressSet::getAddr(int slot) const
{
    if (m_slots == nullptr || slot < 0 || static_cast<unsigned int>(slot) >= m_slotCount) return nullptr;
    return m_slots[slot];
}

const TavrinAddrMap& TavrinMMSPluginAddressSet::getAddrMap(int index) const
{
    // Shared by calls with a bad index, so the caller still gets a valid reference to search.
    static const TavrinAddrMap empty;
    if (m_maps == nullptr || index < 0 || static_cast<unsigned int>(index) >= m_mapCount) return empty;
    return m_maps[index];
}

// The depths have to be equal too, so {2, 5} does not match {2, 5, 1}; array indices play no part.
bool TavrinMMSPluginAddressSet::isEqualAddress(int slot, const unsigned int* nodeIndex, unsigned int count) const
{
    const MMS::PLUGIN_ADDR_INFO* record = getAddr(slot);
    if (record == nullptr || nodeIndex == nullptr || count != record->depth) return false;
    for (unsigned int i = 0; i < count; ++i) {
        if (record->nodeIndex[i] != nodeIndex[i]) return false;
    }
    return true;
}

// Needs non-null node indices: CmpAddrVector puts a null pointer neither before nor after any key.
bool TavrinMMSPluginAddressSet::inAddrMap(int index, const MMS_FAST_ADDR& address) const
{
    const TavrinAddrMap& map = getAddrMap(index);
    return map.find(MMS_FAST_ADDR(address.nodeIndex, nullptr, address.depth)) != map.end();
}

unsigned int TavrinMMSPluginAddressSet::channelCount(MMS::CollectionWrapper* wrapper,
                                                     MMS::MMS_PLUGIN_STRUCT* context) const
{
    const MMS::PLUGIN_ADDR_INFO* channel = getAddr(0);
    unsigned int n = 0;
    if (channel == nullptr || wrapper == nullptr ||
        linkFailed(wrapper->getNodeArraySize(&n, channel->nodeIndex, channel->depth, context))) {
        return 0;
    }
    return n;
}

bool TavrinMMSPluginAddressSet::enterBySlot0(std::map<unsigned int, TavrinMMSPluginAddressSet*>& sets,
                                             TavrinMMSPluginAddressSet* set, MMS::CollectionWrapper* wrapper)
{
    if (set == nullptr) return false;
    const MMS::PLUGIN_ADDR_INFO* channel = nullptr;
    // The order of the tests matters: slot 0 is looked up only after initialize, and its node
    // index is read only once the record is valid with a depth above 0. Refusing a taken node
    // keeps the earlier set's pointer from being overwritten.
    if (linkFailed(set->initialize(wrapper)) || (channel = set->getAddr(0)) == nullptr || !channel->valid ||
        channel->depth == 0 || sets.count(channel->nodeIndex[0]) != 0) {
        delete set;
        return false;
    }
    sets[channel->nodeIndex[0]] = set;
    return true;
}

unsigned int TavrinMMSPluginAddressSet::setAddrListResource(MMS::PLUGIN_ADDR_INFO** slots, unsigned int count)
{
    m_slots = slots;
    m_slotCount = count;
    return 0;
}

unsigned int TavrinMMSPluginAddressSet::setAddrMapListResource(TavrinAddrMap* maps, unsigned int count)
{
    m_maps = maps;
    m_mapCount = count;
    return 0;
}

// Unlike insertAddr it accepts a null record, and a second call for the same slot replaces the
// first.
unsigned int TavrinMMSPluginAddressSet::registAddr(int slot, MMS::PLUGIN_ADDR_INFO* record)
{
    if (m_slots == nullptr || slot < 0 || static_cast<unsigned int>(slot) >= m_slotCount) return kLinkFailure;
    m_slots[slot] = record;
    return 0;
}

// The key shares the record's node indices and copies its depth, so the record must stay alive and
// unchanged while it is in the map. With a duplicate address the first record stays and the result
// is still 0.
unsigned int TavrinMMSPluginAddressSet::insertAddr(int index, MMS::PLUGIN_ADDR_INFO* record)
{
    if (m_maps == nullptr || index < 0 || static_cast<unsigned int>(index) >= m_mapCount || record == nullptr) {
        return kLinkFailure;
    }
    (void)m_maps[index].insert(std::make_pair(MMS_FAST_ADDR(record->nodeIndex, nullptr, record->depth), record));
    return 0;
}

namespace {

// Converts every record with `convert`; fails only when none converted.
template <typename Convert>
unsigned int convertRecords(MMS::PLUGIN_ADDR_INFO* records, unsigned int count, Convert convert)
{
    bool any = false;
    unsigned int last = 0;
    for (unsigned int i = 0; i < count; ++i) {
        MMS::PLUGIN_ADDR_INFO& r = records[i];
        // Cleared first so that a record without an address keeps no old depth.
        r.depth = 0;
        if (r.address == nullptr) {
            r.valid = false;
            continue;
        }
        const unsigned int length = MMS::mmsStrnlen(r.address, MMS::BasedPlugin::kMaxAddressLength);
        last = convert(r, length);
        r.valid = !linkFailed(last);
        if (!r.valid) {
            r.depth = 0;
            last = 0;
        }
        any = any || r.valid;
    }
    // One failure does not spoil the rest: if only the second of three fails, the first and third
    // are valid and the third's status is returned. Callers therefore have to look at valid for
    // each record.
    return any ? last : kLinkFailure;
}

}  // namespace

unsigned int TavrinMMSPluginAddressSet::convertFastAddr(MMS::CollectionWrapper* wrapper,
                                                        MMS::PLUGIN_ADDR_INFO* records, unsigned int count)
{
    if (wrapper == nullptr || records == nullptr) return kLinkFailure;
    return convertRecords(records, count, [wrapper](MMS::PLUGIN_ADDR_INFO& r, unsigned int length) {
        return wrapper->cnvStrToFastAddr(r.nodeIndex, &r.depth, MMS::kMaxAddressDepth, r.address, length);
    });
}

unsigned int TavrinMMSPluginAddressSet::convertFastAddr(MMS::IField* field, const char* rootName,
                                                        MMS::PLUGIN_ADDR_INFO* records, unsigned int count)
{
    if (field == nullptr || rootName == nullptr || records == nullptr) return kLinkFailure;
    return convertRecords(records, count, [field, rootName](MMS::PLUGIN_ADDR_INFO& r, unsigned int length) {
        return field->cnvStrToFastAddr(r.nodeIndex, &r.depth, MMS::kMaxAddressDepth, rootName, r.address, length);
    });
}

}  // namespace TAVRIN
