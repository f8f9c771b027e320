/*
 * Gives the one-knob modes their access to parameters. Arguments ties one write to its address
 * set, wrapper and context, and its read() and write() turn an entry number into an address on the
 * same channel. partnerAddress() builds the matching address on the other channel of a stereo
 * pair, so that a mode can run there unchanged. The depth and on-switch helpers are built on these
 * calls.
 */
#include "TavrinMMS/TavrinOneKnobMode.h"

#include "MMS/Core/CollectionWrapper.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinMMSLinkUtility.h"
#include "TavrinMMS/TavrinMMSPluginAddressSet.h"

namespace TAVRIN {

bool TavrinOneKnobMode::Arguments::isValid() const
{
    return wrapper != nullptr && set != nullptr && value != nullptr && address != nullptr &&
           address->nodeIndex != nullptr && address->chIndex != nullptr && context != nullptr;
}

bool TavrinOneKnobMode::Arguments::isEqualAddress(int entry) const
{
    return set != nullptr && address != nullptr && set->isEqualAddress(entry, address->nodeIndex, address->depth);
}

unsigned int TavrinOneKnobMode::Arguments::setPrm(unsigned int collectionIndex) const
{
    if (!isValid()) return kLinkFailure;
    return wrapper->setPrm(*value, collectionIndex, address->nodeIndex, address->chIndex, address->depth, context);
}

unsigned int TavrinOneKnobMode::Arguments::write(int entry, const JVariant& v, unsigned int element) const
{
    const MMS::PLUGIN_ADDR_INFO* r = isValid() ? set->getAddr(entry) : nullptr;
    if (r == nullptr || !r->valid) return kLinkFailure;
    // Level 0 selects the channel and level 3 the element, such as 1 for the second middle EQ
    // band; the other levels stay 0.
    const unsigned int ch[5] = {channel(), 0, 0, element, 0};
    return wrapper->setPrm(v, 0, r->nodeIndex, ch, r->depth, context);
}

bool TavrinOneKnobMode::Arguments::read(int entry, JVariant* v, unsigned int element) const
{
    const MMS::PLUGIN_ADDR_INFO* r = isValid() ? set->getAddr(entry) : nullptr;
    if (r == nullptr || !r->valid) return false;
    const unsigned int ch[5] = {channel(), 0, 0, element, 0};
    return !linkFailed(wrapper->getPrm(v, 0, r->nodeIndex, ch, r->depth, context));
}

bool TavrinOneKnobMode::Arguments::partnerAddress(int relationEntry, unsigned int (&indices)[5],
                                                 MMS_FAST_ADDR* partner) const
{
    if (!isValid() || partner == nullptr) return false;
    const unsigned int c = channel();
    if (!TavrinMMSLinkUtility::isStereo(set, relationEntry, c, wrapper, context)) return false;
    const unsigned int p = TavrinMMSLinkUtility::getPairChannelId(set, relationEntry, c, wrapper, context);
    // Refusing a pair id equal to the channel itself keeps one channel from being processed twice.
    if (p == c || p >= set->channelCount(wrapper, context)) return false;
    // Levels at or beyond the address depth become 0 and are not read from chIndex. The caller
    // supplies the array and should keep it while the partner address is in use.
    for (unsigned int k = 0; k < 5; ++k) indices[k] = (k < address->depth) ? address->chIndex[k] : 0;
    indices[0] = p;
    *partner = MMS_FAST_ADDR(address->nodeIndex, indices, address->depth);
    return true;
}

unsigned int TavrinOneKnobMode::clearDepth(const Arguments& arguments, int entry, unsigned char value) const
{
    if (!arguments.isValid() || arguments.set->getAddr(entry) == nullptr) return kLinkFailure;
    const unsigned int r = arguments.write(entry, JVariant(value));
    // Callers compare the result with 0, so a non-failing code is returned as 0.
    return linkFailed(r) ? r : 0;
}

unsigned int TavrinOneKnobMode::setOneKnobOnOff(const Arguments& arguments, int entry, const JVariant& value) const
{
    if (!arguments.isValid() || arguments.set->getAddr(entry) == nullptr) return kLinkFailure;
    return arguments.write(entry, value);
}

bool TavrinOneKnobMode::isOneKnobOn(const Arguments& arguments, int entry) const
{
    JVariant v;
    // A failed read counts as off, and any value other than LINK_OFF as on.
    return arguments.read(entry, &v) && v != TavrinMMSLinkConstants::get(LINK_OFF);
}

}  // namespace TAVRIN
