// The operations the base layer calls on its sections beyond the section
// contract, one dispatcher per operation over the section's role.
#ifndef TAVRINHUI_VIEWLAYER_TAVRINHUILAYERSECTIONOPS_H
#define TAVRINHUI_VIEWLAYER_TAVRINHUILAYERSECTIONOPS_H

#include "FaderBank/faderbank_KindOfFaderBank.h"
#include "TavrinHUI/HUIViewSection/IHUIViewSection.h"
#include "TavrinHUI/HUIViewSection/TavrinGEQBandInfo.h"

namespace TAVRIN {

class TavrinChStripCollection;

// In the layer's creation order of the sections other than the strips.
enum TavrinHUILayerSection : unsigned int {
    kSectionSTIN,
    kSectionDISPLAY,
    kSectionUserDefinedKey,
    kSectionMUTE,
    kSectionFX,
    kSectionMeter,
    kSectionFaderBank,
    kSectionMaster,
    kSectionSendsOnFader,
    kSectionGEQOnFader,
    kSectionChStrip,
    kLayerSectionRoles = kSectionChStrip
};

const char* tavrinLayerSectionName(TavrinHUILayerSection role);

// Null when the allocation fails.
IHUIViewSection* tavrinMakeLayerSection(TavrinHUILayerSection role, FaderBank::KindOfFaderBank kind,
                                        unsigned int stripCount);
// Each answers 0 for a role without the operation.
bool tavrinIsSectionInitialized(TavrinHUILayerSection role, IHUIViewSection& section);
unsigned int tavrinSetChStripCollection(TavrinHUILayerSection role, IHUIViewSection& section,
                                        TavrinChStripCollection* collection);
unsigned int tavrinSetMuteGroupMaster(TavrinHUILayerSection role, IHUIViewSection& section, unsigned int mask);
unsigned int tavrinSetSendsOnFaderMode(TavrinHUILayerSection role, IHUIViewSection& section, bool active,
                                       unsigned int bus);
unsigned int tavrinSectionEventRefresh(TavrinHUILayerSection role, IHUIViewSection& section);
unsigned int tavrinSetGEQTarget(TavrinHUILayerSection role, IHUIViewSection& section, GEQBandChannel target);

}  // namespace TAVRIN

#endif
