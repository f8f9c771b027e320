/*
 * Answers every field index with the shared NullFilter, so callers get a usable reference without
 * a null check.
 */
#include "MMSFunc/config/mmsf_IsolateImplForZQ.h"

#include "MMSFunc/mmsf_AbstractFilter.h"

namespace MMSFUNC {

const AbstractFilter& IsolateImplForZQ::filter(unsigned int) const
{
    return NullFilter::getInstance();
}

AbstractFilter& IsolateImplForZQ::filter(unsigned int)
{
    return NullFilter::getInstance();
}

} // namespace MMSFUNC
