/*
 * Owns one filter implementation and forwards calls to it. adopt installs the implementation;
 * until then queries answer "not used", filter returns the shared empty filter, and the other
 * operations return kFailure.
 */
#include "MMSFunc/mmsf_SceneFilterHolder.h"

#include "MMSFunc/mmsf_ISceneFilterImpl.h"
#include "MMSFunc/mmsf_Internal.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

SceneFilterHolder::SceneFilterHolder(AbstractFilter& empty) : m_Impl(nullptr), m_Empty(empty) {}

SceneFilterHolder::~SceneFilterHolder()
{
    delete m_Impl;
}

unsigned int SceneFilterHolder::adopt(ISceneFilterImpl* impl, bool assertNone, FieldCollection& collection,
                                      MMS::IField* field, MMS::IField* sceneField)
{
    // The old implementation goes first, so impl must not be the one already held.
    delete m_Impl;
    m_Impl = impl;
    if (m_Impl == nullptr) {
        if (assertNone) {
            J_DBGBRK();
        }
        return kFailure;
    }
    // On failure here or in the refresh below, the implementation stays in m_Impl and is freed by
    // the destructor or the next adopt.
    if (failed(m_Impl->initialize(collection, field, sceneField))) {
        return kFailure;
    }
    return failed(m_Impl->refresh(nullptr)) ? kFailure : 0;
}

unsigned int SceneFilterHolder::refreshImpl(const ExternalInput* input)
{
    return m_Impl != nullptr ? m_Impl->refresh(input) : kFailure;
}

unsigned int SceneFilterHolder::import(unsigned int fieldIndex, const void* data, unsigned int size)
{
    return m_Impl != nullptr ? m_Impl->import(fieldIndex, data, size) : kFailure;
}

bool SceneFilterHolder::isUsed() const
{
    return m_Impl != nullptr && m_Impl->isUsed();
}

bool SceneFilterHolder::isUsedFor(unsigned int fieldIndex) const
{
    return m_Impl != nullptr && m_Impl->isUsedFor(fieldIndex);
}

const AbstractFilter& SceneFilterHolder::filter(unsigned int fieldIndex) const
{
    if (m_Impl == nullptr) {
        return m_Empty;
    }
    // Constness of this method does not extend to the pointed-to object, so the cast is needed to
    // call the const overload.
    return static_cast<const ISceneFilterImpl*>(m_Impl)->filter(fieldIndex);
}

AbstractFilter& SceneFilterHolder::filter(unsigned int fieldIndex)
{
    return m_Impl != nullptr ? m_Impl->filter(fieldIndex) : m_Empty;
}

unsigned int SceneFilterHolder::uncache()
{
    return m_Impl != nullptr ? m_Impl->uncache() : kFailure;
}

} // namespace MMSFUNC
