#include "MMSFunc/mmsf_FocusRecall.h"

#include "MMSFunc/mmsf_AbstractFilter.h"
#include "MMSFunc/mmsf_ISceneFilterImpl.h"
#include "MMSFunc/mmsf_ImplFactory.h"

namespace MMSFUNC {

namespace {
AbstractFilter& emptyFilter()
{
    static AbstractFilter empty;
    return empty;
}
} // namespace

FocusRecall::FocusRecall() : SceneFilterHolder(emptyFilter()) {}

FocusRecall::~FocusRecall() {}

unsigned int FocusRecall::initialize(FieldCollection& collection, MMS::IField* field, MMS::IField* sceneField)
{
    return adopt(ImplFactory<ISceneFilterImpl, IMPL_FOCUS_RECALL>::create(), false, collection, field, sceneField);
}

unsigned int FocusRecall::refresh()
{
    return refreshImpl(nullptr);
}

} // namespace MMSFUNC
