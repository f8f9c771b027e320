/*
 * Resolves the two cue slots to an address set in initialize; execute then passes a change on to
 * the observers only if its address is Cue/Mode.
 */
#include "TavrinMMS/TavrinCueMode.h"

#include <new>

#include "TavrinMMS/TavrinSlotAddressSet.h"

namespace TAVRIN {

namespace {
const char* const kCueSlots[] = {"Cue", "Cue/Mode"};
const SlotTable kCueSet = {MMS_CATEGORY_CUEMODE, kCueSlots, 2, nullptr};
}  // namespace

TavrinCueMode::~TavrinCueMode()
{
    delete m_set;
}

unsigned int TavrinCueMode::initialize()
{
    if (m_wrapper == nullptr) return kLinkFailure;
    m_set = new (std::nothrow) TavrinSlotAddressSet(MMS_CATEGORY_CUEMODE, &kCueSet);
    if (m_set == nullptr || linkFailed(m_set->initialize(m_wrapper))) {
        delete m_set;
        // Null again, so that the destructor does not delete the set twice and execute answers
        // kLinkFailure.
        m_set = nullptr;
        return kLinkFailure;
    }
    return 0;
}

unsigned int TavrinCueMode::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
                                    const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (collectionIndex != 0 || address.nodeIndex == nullptr || address.chIndex == nullptr || context == nullptr ||
        m_set == nullptr) {
        return kLinkFailure;
    }
    if (!m_set->isEqualAddress(1, address.nodeIndex, address.depth)) return 0;
    // 8 is the length of the text without its terminating zero. TavrinCueStack::update compares
    // length and bytes, so both must change together.
    return notify(newValue, kCueSlots[1], 8, address);
}

}  // namespace TAVRIN
