#include "TavrinMMS/TavrinStereoSubLink.h"

#include <new>

#include "MMS/Core/CollectionWrapper.h"
#include "TavrinMMS/TavrinMMSInternal.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinMMSLinkUtility.h"
#include "TavrinMMS/TavrinSlotAddressSet.h"

namespace TAVRIN {

namespace {

const char* const kStereoSubSlots[] = {"Stereo",           "Mono",          "Stereo/Fader/Level",  "Stereo/Fader/On",
                                       "Mono/Fader/LevelLinkWithSt", "Mono/Fader/Level", "Mono/Fader/On", "Mono/Fader/LevelOffset"};
const SlotTable kStereoSubSet = {MMS_CATEGORY_STEREOSUB, kStereoSubSlots, 8, nullptr};

int finiteLevel(int level) { return level == TavrinMMSLinkUtility::kMinusInfinity ? -14400 : level; }

// What a written fader slot drives.
struct Follow {
    int written, target;
    bool level;
    int sign;
    unsigned int halves;  // target elements written: [0], or [0] and [1]
};
const Follow kFollows[] = {
    {TavrinStereoSubLink::SLOT_STEREO_LEVEL, TavrinStereoSubLink::SLOT_MONO_LEVEL, true, 1, 1},
    {TavrinStereoSubLink::SLOT_STEREO_ON, TavrinStereoSubLink::SLOT_MONO_ON, false, 0, 1},
    {TavrinStereoSubLink::SLOT_MONO_LEVEL, TavrinStereoSubLink::SLOT_STEREO_LEVEL, true, -1, 2},
    {TavrinStereoSubLink::SLOT_MONO_ON, TavrinStereoSubLink::SLOT_STEREO_ON, false, 0, 2},
};

}  // namespace

TavrinStereoSubLink::~TavrinStereoSubLink()
{
    delete m_set;
}

unsigned int TavrinStereoSubLink::initialize()
{
    if (m_wrapper == nullptr || m_collection == nullptr) return kLinkFailure;
    m_set = new (std::nothrow) TavrinSlotAddressSet(MMS_CATEGORY_STEREOSUB, &kStereoSubSet);
    if (m_set == nullptr || linkFailed(m_set->initialize(m_wrapper))) {
        delete m_set;
        m_set = nullptr;
        return kLinkFailure;
    }
    return linkFailed(m_levelUnlink.setAddress(m_collection, MMSFIELD_VOLATILE, "Volatile", "Mono/LevelUnlink"))
               ? kLinkFailure
               : 0;
}

bool TavrinStereoSubLink::read(int slot, unsigned int index, JVariant* value, MMS::MMS_PLUGIN_STRUCT* context) const
{
    const MMS::PLUGIN_ADDR_INFO* r = m_set ? m_set->getAddr(slot) : nullptr;
    const unsigned int ch[5] = {index, 0, 0, 0, 0};
    return r != nullptr && m_wrapper != nullptr && context != nullptr &&
           !linkFailed(m_wrapper->getPrm(value, 0, r->nodeIndex, ch, r->depth, context)) && value->isValid();
}

bool TavrinStereoSubLink::write(int slot, unsigned int index, const JVariant& value,
                                MMS::MMS_PLUGIN_STRUCT* context) const
{
    const MMS::PLUGIN_ADDR_INFO* r = m_set ? m_set->getAddr(slot) : nullptr;
    const unsigned int ch[5] = {index, 0, 0, 0, 0};
    return r != nullptr && m_wrapper != nullptr &&
           !linkFailed(m_wrapper->setPrm(value, 0, r->nodeIndex, ch, r->depth, context));
}

unsigned int TavrinStereoSubLink::syncStToMono(MMS::MMS_PLUGIN_STRUCT* context)
{
    if (context == nullptr) return 0;
    JVariant on;
    return (read(SLOT_STEREO_ON, 0, &on, context) && write(SLOT_MONO_ON, 0, on, context)) ? 1 : 0;
}

unsigned int TavrinStereoSubLink::updateLevelOffset(MMS::MMS_PLUGIN_STRUCT* context)
{
    if (context == nullptr || m_set == nullptr || m_wrapper == nullptr || m_set->getAddr(SLOT_OFFSET) == nullptr) {
        return 0;
    }
    JVariant stereo, mono;
    if (!read(SLOT_STEREO_LEVEL, 0, &stereo, context) || !read(SLOT_MONO_LEVEL, 0, &mono, context)) return 0;
    const int offset = finiteLevel(mono.toInt32()) - finiteLevel(stereo.toInt32());
    return write(SLOT_OFFSET, 0, JVariant(offset), context) ? 1 : 0;
}

unsigned int TavrinStereoSubLink::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
                                          const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (collectionIndex != 0 || address.nodeIndex == nullptr || address.chIndex == nullptr || context == nullptr ||
        m_wrapper == nullptr || m_set == nullptr) {
        return kLinkFailure;
    }
    int written = -1;
    for (int slot = SLOT_STEREO_LEVEL; slot <= SLOT_OFFSET; ++slot) {
        if (m_set->isEqualAddress(slot, address.nodeIndex, address.depth)) written = slot;
    }
    if (written < 0) return 0;
    JVariant link;
    if (!read(SLOT_LINK, 0, &link, context) || link == K(LINK_OFF)) return 0;
    if (written == SLOT_LINK) return syncStToMono(context) + updateLevelOffset(context);
    const Follow* follow = nullptr;
    for (const Follow& f : kFollows) {
        if (f.written == written) follow = &f;
    }
    if (follow == nullptr || m_set->getAddr(follow->target) == nullptr) return 0;
    if (follow->level && TavrinMMSLinkUtility::getValue(m_levelUnlink, 0, 0) == K(LINK_ON)) {
        return updateLevelOffset(context);
    }
    JVariant value = newValue;
    if (follow->level) {
        JVariant offset, level;
        if (!read(SLOT_OFFSET, 0, &offset, context) || !read(written, address.chIndex[0], &level, context)) return 0;
        value = JVariant(TavrinMMSLinkUtility::roundFaderLevel(level.toInt32(), follow->sign * offset.toInt32()));
    }
    // The followers' result flags stay off the caller's context.
    MMS::MMS_PLUGIN_STRUCT copy = *context;
    unsigned int count = 0;
    for (unsigned int half = 0; half < follow->halves; ++half) {
        if (write(follow->target, half, value, &copy)) ++count;
    }
    return count;
}

}  // namespace TAVRIN
