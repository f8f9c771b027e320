/*
 * Chooses the filter implementation for a type and hands it to the SceneFilterHolder base, which
 * also does the refresh.
 */
#include "MMSFunc/mmsf_Isolate.h"

#include <new>

#include "MMSFunc/config/mmsf_IsolateImplForZQ.h"
#include "MMSFunc/mmsf_ImplFactory.h"

namespace MMSFUNC {

Isolate::Isolate() : SceneFilterHolder(emptyFilterOf<Isolate>()) {}

Isolate::~Isolate() {}

unsigned int Isolate::initialize(unsigned int type, FieldCollection& collection, MMS::IField* field,
                                 MMS::IField* sceneField)
{
    ISceneFilterImpl* impl = nullptr;
    if (type == ISOLATE) {
        impl = new (std::nothrow) IsolateImplForZQ;
    } else if (type == LIBRARY_FILTER) {
        impl = ImplFactory<ISceneFilterImpl, IMPL_LIBRARY_FILTER>::create();
    }
    // A type that matches neither case, a failed allocation or an unregistered library filter
    // maker all arrive here as a null impl.
    return adopt(impl, true, collection, field, sceneField);
}

unsigned int Isolate::refresh(const ExternalInput* input)
{
    return refreshImpl(input);
}

} // namespace MMSFUNC
