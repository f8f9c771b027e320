// The copy buffer's lists as the process keeps them: the library banks and
// the show-file list of their facades, made by the device-control thread.
#ifndef TAVRINCORE_TAVRINFACADELISTSOURCE_H
#define TAVRINCORE_TAVRINFACADELISTSOURCE_H

#include "TavrinCore/ITavrinListSource.h"

namespace TAVRIN {

class TavrinFacadeListSource : public ITavrinListSource {
public:
    // The one source of the process.
    static TavrinFacadeListSource& getInstance();

    MMSFUNC::ILibraryList* libraryList(unsigned int category) override;
    MMSFUNC::IFileList* fileList() override;
};

} // namespace TAVRIN

#endif
