// The console family's isolate: it never takes part in a recall.
#ifndef MMSFUNC_CONFIG_MMSF_ISOLATEIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_ISOLATEIMPLFORZQ_H

#include "MMSFunc/mmsf_ISceneFilterImpl.h"

namespace MMSFUNC {

class IsolateImplForZQ : public ISceneFilterImpl {
public:
    unsigned int initialize(FieldCollection&, MMS::IField*, MMS::IField*) override { return 0; }
    unsigned int refresh(const ExternalInput*) override { return 0; }
    // The data is dropped, yet 0 tells the caller that nothing went wrong.
    unsigned int import(unsigned int, const void*, unsigned int) override { return 0; }
    // Stays false whatever refresh() or import() was given, which keeps the isolate out of a
    // recall.
    bool isUsed() const override { return false; }
    bool isUsedFor(unsigned int) const override { return false; }
    // Both forms return the same shared object, so it holds nothing that belongs to this isolate.
    const AbstractFilter& filter(unsigned int) const override;
    AbstractFilter& filter(unsigned int) override;
    unsigned int uncache() override { return 0; }
};

} // namespace MMSFUNC

#endif
