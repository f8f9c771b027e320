// The scene list of one bank as the application creates it: the exclusive
// scene list of the scene memory with the bank's operations routed.
#ifndef TAVRINCORE_TAVRINSCENELIST_H
#define TAVRINCORE_TAVRINSCENELIST_H

#include "MMSFunc/mmsf_ExclusiveSceneList.h"
#include "TavrinCore/TavrinSceneListOn.h"

namespace TAVRIN {

class TavrinSceneList : public TavrinSceneListOn<MMSFUNC::ExclusiveSceneList> {
public:
    explicit TavrinSceneList(unsigned int category) : TavrinSceneListOn<MMSFUNC::ExclusiveSceneList>(category) {}
};

} // namespace TAVRIN

#endif
