/*
 * Merges filters lazily: a lone filter is handed back as the caller's own object, and copying
 * starts only with the second. m_Count decides which pointer is current, so a single added filter
 * must outlive every use of the result.
 */
#include "MMSFunc/mmsf_FilterBuilder.h"

#include <new>

#include "MMSFunc/mmsf_AbstractFilter.h"

namespace MMSFUNC {

FilterBuilder::FilterBuilder() : m_First(nullptr), m_Merged(nullptr), m_Count(0) {}

FilterBuilder::~FilterBuilder()
{
    delete m_Merged;
}

unsigned int FilterBuilder::resetFilter()
{
    // The merged object stays allocated for the next round; a count of 0 hides both pointers.
    m_Count = 0;
    return 0;
}

unsigned int FilterBuilder::addFilter(const AbstractFilter* filter)
{
    if (filter == nullptr) {
        return 0;
    }
    if (m_Count == 0) {
        m_First = filter;
    } else if (m_Count == 1) {
        // With A then B added, the copy of A overwrites whatever an earlier round left, then B is
        // merged in.
        if (m_Merged == nullptr) {
            m_Merged = new (std::nothrow) AbstractFilter;
        }
        if (m_Merged == nullptr || m_First == nullptr) {
            return 0x80000000u;
        }
        (void)m_Merged->copy(*m_First);
        (void)m_Merged->merge(*filter);
    } else {
        if (m_Merged == nullptr) {
            return 0x80000000u;
        }
        (void)m_Merged->merge(*filter);
    }
    // Reached only on success: a failed allocation leaves the count at 1, and getFilter still
    // gives the first filter.
    ++m_Count;
    return 0;
}

const AbstractFilter* FilterBuilder::getFilter() const
{
    if (m_Count == 0) {
        return nullptr;
    }
    return m_Count == 1 ? m_First : m_Merged;
}

} // namespace MMSFUNC
