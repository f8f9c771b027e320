/*
 * Binds the shared filter holder to the focus implementation that ImplFactory creates; until
 * initialize runs, the holder has only the empty filter given to its constructor.
 */
#include "MMSFunc/mmsf_FocusRecall.h"

#include "MMSFunc/mmsf_ISceneFilterImpl.h"
#include "MMSFunc/mmsf_ImplFactory.h"

namespace MMSFUNC {

FocusRecall::FocusRecall() : SceneFilterHolder(emptyFilterOf<FocusRecall>()) {}

FocusRecall::~FocusRecall() {}

unsigned int FocusRecall::initialize(FieldCollection& collection, MMS::IField* field, MMS::IField* sceneField)
{
    return adopt(ImplFactory<ISceneFilterImpl, IMPL_FOCUS_RECALL>::create(), false, collection, field, sceneField);
}

unsigned int FocusRecall::refresh()
{
    // A focus refresh takes no input from its caller, hence null.
    return refreshImpl(nullptr);
}

} // namespace MMSFUNC
