/*
 * Maps a section role to the concrete section class, both to create the section and to reach
 * operations that IHUIViewSection does not offer. tavrinMakeLayerSection makes the object for a
 * role; the other functions take the same role again, cast the section to that class and forward
 * the call. No state is kept here, so the caller has to store each section together with its role.
 * A role without the operation gets a plain 0 or false and its section is not touched.
 */
#include "TavrinHUI/ViewLayer/TavrinHUILayerSectionOps.h"

#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionChStrip.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionDISPLAY.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionFX.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionFaderBank.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionGEQOnFader.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMUTE.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMaster.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMeter.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionSTIN.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionSendsOnFader.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionUserDefinedKey.h"

#include <new>

namespace TAVRIN {

namespace {

// Indexed by role, so the order has to follow the enum: a section added in only one of the two
// places shifts the names after it.
const char* const kLayerSectionNames[] = {"STIN", "DISPLAY", "UserDefinedKey", "MUTE", "FX", "Meter",
                                          "FaderBank", "Master", "SendsOnFader", "GEQOnFader", "ChStrip"};

// The cast is not checked at run time. The role passed along must be the one the section was made
// with, otherwise the call runs on an object of another class.
template <typename Section>
Section& as(IHUIViewSection& section)
{
    return static_cast<Section&>(section);
}

}  // namespace

const char* tavrinLayerSectionName(TavrinHUILayerSection role)
{
    // kSectionChStrip is the last role and so the highest valid index; any value above it gets "?"
    // instead of a read past the table.
    return role <= kSectionChStrip ? kLayerSectionNames[role] : "?";
}

// kind matters only to the channel strips and stripCount only to the GEQ section; for the other
// roles both are ignored.
IHUIViewSection* tavrinMakeLayerSection(TavrinHUILayerSection role, FaderBank::KindOfFaderBank kind,
                                        unsigned int stripCount)
{
    switch (role) {
    case kSectionChStrip:
        return new (std::nothrow) TavrinHUIViewSectionChStrip(kind);
    case kSectionSTIN:
        return new (std::nothrow) TavrinHUIViewSectionSTIN();
    case kSectionDISPLAY:
        return new (std::nothrow) TavrinHUIViewSectionDISPLAY();
    case kSectionUserDefinedKey:
        return new (std::nothrow) TavrinHUIViewSectionUserDefinedKey();
    case kSectionMUTE:
        return new (std::nothrow) TavrinHUIViewSectionMUTE();
    case kSectionFX:
        return new (std::nothrow) TavrinHUIViewSectionFX();
    case kSectionMeter:
        return new (std::nothrow) TavrinHUIViewSectionMeter();
    case kSectionFaderBank:
        return new (std::nothrow) TavrinHUIViewSectionFaderBank();
    case kSectionMaster:
        return new (std::nothrow) TavrinHUIViewSectionMaster();
    case kSectionSendsOnFader:
        return new (std::nothrow) TavrinHUIViewSectionSendsOnFader();
    case kSectionGEQOnFader:
        return new (std::nothrow) TavrinHUIViewSectionGEQOnFader(stripCount);
    // A value outside the enum gives null as well, so null alone does not tell a failed allocation
    // from an unknown role.
    default:
        return nullptr;
    }
}

bool tavrinIsSectionInitialized(TavrinHUILayerSection role, IHUIViewSection& section)
{
    // The role is tested first, so the cast happens only for a channel-strip section; every other
    // role answers false.
    return role == kSectionChStrip && as<TavrinHUIViewSectionChStrip>(section).isInitializeView();
}

unsigned int tavrinSetChStripCollection(TavrinHUILayerSection role, IHUIViewSection& section,
                                        TavrinChStripCollection* collection)
{
    switch (role) {
    case kSectionChStrip:
        return as<TavrinHUIViewSectionChStrip>(section).setChStripCollection(collection);
    case kSectionMaster:
        return as<TavrinHUIViewSectionMaster>(section).setChStripCollection(collection);
    // 0 has no failure bit, so a caller can offer the collection to every section and look at
    // failures only.
    default:
        return 0;
    }
}

unsigned int tavrinSetMuteGroupMaster(TavrinHUILayerSection role, IHUIViewSection& section, unsigned int mask)
{
    switch (role) {
    case kSectionChStrip:
        return as<TavrinHUIViewSectionChStrip>(section).setMuteGroupMaster(mask);
    case kSectionFX:
        return as<TavrinHUIViewSectionFX>(section).setMuteGroupMaster(mask);
    case kSectionSTIN:
        return as<TavrinHUIViewSectionSTIN>(section).setMuteGroupMaster(mask);
    default:
        return 0;
    }
}

unsigned int tavrinSetSendsOnFaderMode(TavrinHUILayerSection role, IHUIViewSection& section, bool active,
                                       unsigned int bus)
{
    // These five roles follow the mode; a section class that gains setSendsOnFaderMode needs its
    // own case here, or it silently gets the 0 below.
    switch (role) {
    case kSectionChStrip:
        return as<TavrinHUIViewSectionChStrip>(section).setSendsOnFaderMode(active, bus);
    case kSectionFX:
        return as<TavrinHUIViewSectionFX>(section).setSendsOnFaderMode(active, bus);
    case kSectionSTIN:
        return as<TavrinHUIViewSectionSTIN>(section).setSendsOnFaderMode(active, bus);
    case kSectionMaster:
        return as<TavrinHUIViewSectionMaster>(section).setSendsOnFaderMode(active, bus);
    case kSectionSendsOnFader:
        return as<TavrinHUIViewSectionSendsOnFader>(section).setSendsOnFaderMode(active, bus);
    default:
        return 0;
    }
}

unsigned int tavrinSectionEventRefresh(TavrinHUILayerSection role, IHUIViewSection& section)
{
    return role == kSectionSendsOnFader ? as<TavrinHUIViewSectionSendsOnFader>(section).eventRefresh() : 0;
}

unsigned int tavrinSetGEQTarget(TavrinHUILayerSection role, IHUIViewSection& section, GEQBandChannel target)
{
    return role == kSectionGEQOnFader ? as<TavrinHUIViewSectionGEQOnFader>(section).setTargetChannel(target) : 0;
}

}  // namespace TAVRIN
