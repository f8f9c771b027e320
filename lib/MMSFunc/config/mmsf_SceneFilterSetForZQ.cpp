/*
 * Holds the three scene filters with one shared in-use mark and answers for them by field index.
 * The mark starts clear, is set by a successful import, and is cleared by a failed import or by
 * clearFilters, which uncache uses.
 */
#include "MMSFunc/config/mmsf_SceneFilterSetForZQ.h"

#include <cstring>

#include "MMSFunc/mmsf_MMSAddress.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

SceneFilterSetForZQ::SceneFilterSetForZQ() : m_Collection(nullptr), m_Settings(nullptr), m_Used(false) {}

unsigned int SceneFilterSetForZQ::initializeFilters(bool setAll)
{
    unsigned int rc = 0;
    for (unsigned int i = 0; i < SCENE_FIELD_NUM; ++i) {
        rc |= m_Filters[i].initialize(m_Collection, i, setAll);
    }
    return rc;
}

void SceneFilterSetForZQ::clearFilters()
{
    for (AbstractFilter& f : m_Filters) {
        (void)f.clearAll();
    }
    m_Used = false;
}

// A value that cannot be read or has no text counts as another format.
bool SceneFilterSetForZQ::isZQFormat(const MMSAddress& address)
{
    JVariant value;
    if ((address.getValue(value) & 0x80000000u) != 0) {
        return false;
    }
    const char* text = value.toString(nullptr);
    return text != nullptr && std::strcmp(text, "ZQ") == 0;
}

unsigned int SceneFilterSetForZQ::import(unsigned int fieldIndex, const void* data, unsigned int size)
{
    if ((filter(fieldIndex).import(data, size) & 0x80000000u) != 0) {
        // The mark covers the whole set, so one failed import makes isUsedFor answer false for the
        // other fields too, though their filters keep their contents.
        m_Used = false;
        return 0x80000000u;
    }
    m_Used = true;
    return 0;
}

bool SceneFilterSetForZQ::isUsedFor(unsigned int fieldIndex) const
{
    return m_Used && filter(fieldIndex).isUsed();
}

const AbstractFilter& SceneFilterSetForZQ::filter(unsigned int fieldIndex) const
{
    if (fieldIndex >= SCENE_FIELD_NUM) {
        J_DBGBRK();
        return m_Filters[0];
    }
    return m_Filters[fieldIndex];
}

AbstractFilter& SceneFilterSetForZQ::filter(unsigned int fieldIndex)
{
    return const_cast<AbstractFilter&>(static_cast<const SceneFilterSetForZQ*>(this)->filter(fieldIndex));
}

unsigned int SceneFilterSetForZQ::uncache()
{
    clearFilters();
    return 0;
}

} // namespace MMSFUNC
