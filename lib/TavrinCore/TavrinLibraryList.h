// A library bank that refuses operations while its initial directory
// synchronisation with a console is outstanding.
#ifndef TAVRINCORE_TAVRINLIBRARYLIST_H
#define TAVRINCORE_TAVRINLIBRARYLIST_H

#include "MMSFunc/mmsf_ExclusiveLibraryList.h"

namespace TAVRIN {

class TavrinLibraryList : public MMSFUNC::ExclusiveLibraryList {
public:
    // False, with "WMID_LIBRARYOPE_REFUSED" raised, until both directions finished.
    bool isOperatable() const override;
};

}  // namespace TAVRIN

#endif
