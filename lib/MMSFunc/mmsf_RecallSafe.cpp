#include "MMSFunc/mmsf_RecallSafe.h"

#include "MMSFunc/mmsf_ISceneFilterImpl.h"
#include "MMSFunc/config/mmsf_RecallSafeImplForZQ.h"
#include "MMSFunc/mmsf_ImplFactory.h"

#include <new>

namespace MMSFUNC {

RecallSafe::RecallSafe() : SceneFilterHolder(emptyFilterOf<RecallSafe>()) {}

RecallSafe::~RecallSafe() {}

unsigned int RecallSafe::initialize(unsigned int type, FieldCollection& collection, MMS::IField* field,
                                    MMS::IField* sceneField)
{
    ISceneFilterImpl* impl = nullptr;
    if (type == RECALL_SAFE) {
        impl = new (std::nothrow) RecallSafeImplForZQ;
    } else if (type == LIBRARY_FILTER) {
        impl = ImplFactory<ISceneFilterImpl, IMPL_LIBRARY_FILTER>::create();
    }
    return adopt(impl, true, collection, field, sceneField);
}

unsigned int RecallSafe::refresh()
{
    return refreshImpl(nullptr);
}

} // namespace MMSFUNC
