// The recall-safe setting (type 0) or the library filter (type 1) of a
// list: the parameters a recall leaves alone.
#ifndef MMSFUNC_MMSF_RECALLSAFE_H
#define MMSFUNC_MMSF_RECALLSAFE_H

#include "MMSFunc/mmsf_SceneFilterHolder.h"

namespace MMSFUNC {

class RecallSafe : public SceneFilterHolder {
public:
    enum RecallSafeType : unsigned int { RECALL_SAFE = 0, LIBRARY_FILTER = 1 };

    RecallSafe();
    ~RecallSafe() override;

    // Another type: soft assertion, no implementation, 0x80000000. Once
    // initialised (either form), a further initialize fails and keeps the
    // first implementation.
    unsigned int initialize(unsigned int type, FieldCollection& collection, MMS::IField* field,
                            MMS::IField* sceneField);
    // Uses a caller's implementation without owning it (it must outlive the
    // holder) and refreshes it once; 0 or 0x80000000.
    unsigned int initialize(ISceneFilterImpl* borrowed);
    unsigned int refresh();
};

} // namespace MMSFUNC

#endif
