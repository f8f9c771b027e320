// The console family's global paste: it selects nothing and pastes nothing.
#ifndef MMSFUNC_CONFIG_MMSF_GLOBALPASTEIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_GLOBALPASTEIMPLFORZQ_H

#include "MMSFunc/mmsf_IGlobalPasteImpl.h"

namespace MMSFUNC {

class GlobalPasteImplForZQ : public IGlobalPasteImpl {
public:
    unsigned int initialize(FieldCollection&, MMS::IField*, MMS::IField*) override { return 0; }
    // Each raises a soft assertion: callers are not meant to reach them.
    unsigned int refresh(bool) override;
    unsigned int paste(const char*) override;
    unsigned int uncache() override;
};

} // namespace MMSFUNC

#endif
