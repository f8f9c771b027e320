// The link control answering the parameter library's stereo-partner
// questions (channel library, scene repair): one control per question,
// over the collection asked about.
#ifndef TAVRINMMS_TAVRINMMSSTEREOLINK_H
#define TAVRINMMS_TAVRINMMSSTEREOLINK_H

#include "MMSFunc/config/mmsf_ITavrinStereoLink.h"

namespace TAVRIN {

class TavrinMMSStereoLink : public MMSFUNC::ITavrinStereoLink {
public:
    bool isStereoLink(MMSFUNC::FieldCollection& collection, const MMSFUNC::TavrinModuleInfo& module) const override;
    bool getStereoLinkPair(MMSFUNC::FieldCollection& collection, const MMSFUNC::TavrinModuleInfo& module,
                           MMSFUNC::TavrinModuleInfo& partner) const override;

    // Registers one process-wide instance, or removes it.
    static void install(bool on);
};

}  // namespace TAVRIN

#endif
