// The focus of one scene: the groups of parameters its recall writes.
#ifndef MMSFUNC_MMSF_FOCUSRECALL_H
#define MMSFUNC_MMSF_FOCUSRECALL_H

#include "MMSFunc/mmsf_SceneFilterHolder.h"

namespace MMSFUNC {

class FocusRecall : public SceneFilterHolder {
public:
    FocusRecall();
    ~FocusRecall() override;

    // Creates the family's focus, initialises and refreshes it; 0 or
    // 0x80000000.
    unsigned int initialize(FieldCollection& collection, MMS::IField* field, MMS::IField* sceneField);
    unsigned int refresh();
};

} // namespace MMSFUNC

#endif
