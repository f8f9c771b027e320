#include "TavrinHUI/ViewLayer/TavrinHUILayerSectionOps.h"

#include <new>

// Sections are written beside the layer; a build without one of them
// leaves that section out of the panel.
#if __has_include("TavrinHUI/HUIViewSection/TavrinHUIViewSectionChStrip.h")
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionChStrip.h"
#define ZQ_HAS_CHSTRIP 1
#endif
#if __has_include("TavrinHUI/HUIViewSection/TavrinHUIViewSectionSTIN.h")
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionSTIN.h"
#define ZQ_HAS_STIN 1
#endif
#if __has_include("TavrinHUI/HUIViewSection/TavrinHUIViewSectionDISPLAY.h")
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionDISPLAY.h"
#define ZQ_HAS_DISPLAY 1
#endif
#if __has_include("TavrinHUI/HUIViewSection/TavrinHUIViewSectionUserDefinedKey.h")
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionUserDefinedKey.h"
#define ZQ_HAS_USERKEY 1
#endif
#if __has_include("TavrinHUI/HUIViewSection/TavrinHUIViewSectionMUTE.h")
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMUTE.h"
#define ZQ_HAS_MUTE 1
#endif
#if __has_include("TavrinHUI/HUIViewSection/TavrinHUIViewSectionFX.h")
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionFX.h"
#define ZQ_HAS_FX 1
#endif
#if __has_include("TavrinHUI/HUIViewSection/TavrinHUIViewSectionMeter.h")
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMeter.h"
#define ZQ_HAS_METER 1
#endif
#if __has_include("TavrinHUI/HUIViewSection/TavrinHUIViewSectionFaderBank.h")
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionFaderBank.h"
#define ZQ_HAS_FADERBANK 1
#endif
#if __has_include("TavrinHUI/HUIViewSection/TavrinHUIViewSectionMaster.h")
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMaster.h"
#define ZQ_HAS_MASTER 1
#endif
#if __has_include("TavrinHUI/HUIViewSection/TavrinHUIViewSectionSendsOnFader.h")
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionSendsOnFader.h"
#define ZQ_HAS_SENDSONFADER 1
#endif
#if __has_include("TavrinHUI/HUIViewSection/TavrinHUIViewSectionGEQOnFader.h")
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionGEQOnFader.h"
#define ZQ_HAS_GEQONFADER 1
#endif

namespace TAVRIN {

namespace {

const char* const kLayerSectionNames[] = {"STIN", "DISPLAY", "UserDefinedKey", "MUTE", "FX", "Meter",
                                          "FaderBank", "Master", "SendsOnFader", "GEQOnFader", "ChStrip"};

template <typename Section>
Section& as(IHUIViewSection& section)
{
    return static_cast<Section&>(section);
}

}  // namespace

const char* tavrinLayerSectionName(TavrinHUILayerSection role)
{
    return role <= kSectionChStrip ? kLayerSectionNames[role] : "?";
}

IHUIViewSection* tavrinMakeLayerSection(TavrinHUILayerSection role, FaderBank::KindOfFaderBank kind,
                                        unsigned int stripCount)
{
    (void)kind;
    (void)stripCount;
    switch (role) {
#ifdef ZQ_HAS_CHSTRIP
    case kSectionChStrip:
        return new (std::nothrow) TavrinHUIViewSectionChStrip(kind);
#endif
#ifdef ZQ_HAS_STIN
    case kSectionSTIN:
        return new (std::nothrow) TavrinHUIViewSectionSTIN();
#endif
#ifdef ZQ_HAS_DISPLAY
    case kSectionDISPLAY:
        return new (std::nothrow) TavrinHUIViewSectionDISPLAY();
#endif
#ifdef ZQ_HAS_USERKEY
    case kSectionUserDefinedKey:
        return new (std::nothrow) TavrinHUIViewSectionUserDefinedKey();
#endif
#ifdef ZQ_HAS_MUTE
    case kSectionMUTE:
        return new (std::nothrow) TavrinHUIViewSectionMUTE();
#endif
#ifdef ZQ_HAS_FX
    case kSectionFX:
        return new (std::nothrow) TavrinHUIViewSectionFX();
#endif
#ifdef ZQ_HAS_METER
    case kSectionMeter:
        return new (std::nothrow) TavrinHUIViewSectionMeter();
#endif
#ifdef ZQ_HAS_FADERBANK
    case kSectionFaderBank:
        return new (std::nothrow) TavrinHUIViewSectionFaderBank();
#endif
#ifdef ZQ_HAS_MASTER
    case kSectionMaster:
        return new (std::nothrow) TavrinHUIViewSectionMaster();
#endif
#ifdef ZQ_HAS_SENDSONFADER
    case kSectionSendsOnFader:
        return new (std::nothrow) TavrinHUIViewSectionSendsOnFader();
#endif
#ifdef ZQ_HAS_GEQONFADER
    case kSectionGEQOnFader:
        return new (std::nothrow) TavrinHUIViewSectionGEQOnFader(stripCount);
#endif
    default:
        return nullptr;
    }
}

bool tavrinIsSectionInitialized(TavrinHUILayerSection role, IHUIViewSection& section)
{
    (void)section;
#ifdef ZQ_HAS_CHSTRIP
    if (role == kSectionChStrip) {
        return as<TavrinHUIViewSectionChStrip>(section).isInitializeView();
    }
#endif
    (void)role;
    return false;
}

unsigned int tavrinSetChStripCollection(TavrinHUILayerSection role, IHUIViewSection& section,
                                        TavrinChStripCollection* collection)
{
    (void)section;
    (void)collection;
    switch (role) {
#ifdef ZQ_HAS_CHSTRIP
    case kSectionChStrip:
        return as<TavrinHUIViewSectionChStrip>(section).setChStripCollection(collection);
#endif
#ifdef ZQ_HAS_MASTER
    case kSectionMaster:
        return as<TavrinHUIViewSectionMaster>(section).setChStripCollection(collection);
#endif
    default:
        return 0;
    }
}

unsigned int tavrinSetMuteGroupMaster(TavrinHUILayerSection role, IHUIViewSection& section, unsigned int mask)
{
    (void)section;
    (void)mask;
    switch (role) {
#ifdef ZQ_HAS_CHSTRIP
    case kSectionChStrip:
        return as<TavrinHUIViewSectionChStrip>(section).setMuteGroupMaster(mask);
#endif
#ifdef ZQ_HAS_FX
    case kSectionFX:
        return as<TavrinHUIViewSectionFX>(section).setMuteGroupMaster(mask);
#endif
#ifdef ZQ_HAS_STIN
    case kSectionSTIN:
        return as<TavrinHUIViewSectionSTIN>(section).setMuteGroupMaster(mask);
#endif
    default:
        return 0;
    }
}

unsigned int tavrinSetSendsOnFaderMode(TavrinHUILayerSection role, IHUIViewSection& section, bool active,
                                       unsigned int bus)
{
    (void)section;
    (void)active;
    (void)bus;
    switch (role) {
#ifdef ZQ_HAS_CHSTRIP
    case kSectionChStrip:
        return as<TavrinHUIViewSectionChStrip>(section).setSendsOnFaderMode(active, bus);
#endif
#ifdef ZQ_HAS_FX
    case kSectionFX:
        return as<TavrinHUIViewSectionFX>(section).setSendsOnFaderMode(active, bus);
#endif
#ifdef ZQ_HAS_STIN
    case kSectionSTIN:
        return as<TavrinHUIViewSectionSTIN>(section).setSendsOnFaderMode(active, bus);
#endif
#ifdef ZQ_HAS_MASTER
    case kSectionMaster:
        return as<TavrinHUIViewSectionMaster>(section).setSendsOnFaderMode(active, bus);
#endif
#ifdef ZQ_HAS_SENDSONFADER
    case kSectionSendsOnFader:
        return as<TavrinHUIViewSectionSendsOnFader>(section).setSendsOnFaderMode(active, bus);
#endif
    default:
        return 0;
    }
}

unsigned int tavrinSectionEventRefresh(TavrinHUILayerSection role, IHUIViewSection& section)
{
    (void)section;
#ifdef ZQ_HAS_SENDSONFADER
    if (role == kSectionSendsOnFader) {
        return as<TavrinHUIViewSectionSendsOnFader>(section).eventRefresh();
    }
#endif
    (void)role;
    return 0;
}

unsigned int tavrinSetGEQTarget(TavrinHUILayerSection role, IHUIViewSection& section, GEQBandChannel target)
{
    (void)section;
    (void)target;
#ifdef ZQ_HAS_GEQONFADER
    if (role == kSectionGEQOnFader) {
        return as<TavrinHUIViewSectionGEQOnFader>(section).setTargetChannel(target);
    }
#endif
    (void)role;
    return 0;
}

}  // namespace TAVRIN
