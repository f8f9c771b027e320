// The isolate setting of a scene list (type 0) or the library filter
// (type 1): filters that keep parameters when stored data are written back.
#ifndef MMSFUNC_MMSF_ISOLATE_H
#define MMSFUNC_MMSF_ISOLATE_H

#include "MMSFunc/mmsf_SceneFilterHolder.h"

namespace MMSFUNC {

class Isolate : public SceneFilterHolder {
public:
    enum IsolateFilterType : unsigned int { ISOLATE = 0, LIBRARY_FILTER = 1 };

    Isolate();
    ~Isolate() override;

    // Another type: soft assertion, no implementation, 0x80000000.
    unsigned int initialize(unsigned int type, FieldCollection& collection, MMS::IField* field,
                            MMS::IField* sceneField);
    unsigned int refresh(const ExternalInput* input);
};

} // namespace MMSFUNC

#endif
