/*
 * Defines the null row, constant-initialised and so ready before dynamic initialisers run.
 */
#include "MMSFunc/mmsf_FieldCollection.h"

namespace MMSFUNC {

const FieldInfo FieldCollection::m_NullInfo = {0xFFFFFFFFu, nullptr, nullptr, 0, 0};

} // namespace MMSFUNC
