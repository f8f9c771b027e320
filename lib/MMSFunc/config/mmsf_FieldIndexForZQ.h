// Short names of the console family's field indices for the config sources.
#ifndef MMSFUNC_CONFIG_MMSF_FIELDINDEXFORZQ_H
#define MMSFUNC_CONFIG_MMSF_FIELDINDEXFORZQ_H

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"

namespace MMSFUNC {

// The values come from the collection's enum, so they stay equal to the row positions of
// m_FieldInfo; kProcessing, for example, is 1.
constexpr unsigned int kMixing = FieldCollectionForZQ::FIELD_MIXING;
constexpr unsigned int kProcessing = FieldCollectionForZQ::FIELD_PROCESSING;
constexpr unsigned int kFX = FieldCollectionForZQ::FIELD_FX;
constexpr unsigned int kSetup = FieldCollectionForZQ::FIELD_SETUP;
constexpr unsigned int kStaticSetup = FieldCollectionForZQ::FIELD_STATICSETUP;
constexpr unsigned int kSecurity = FieldCollectionForZQ::FIELD_SECURITY;
constexpr unsigned int kVolatile = FieldCollectionForZQ::FIELD_VOLATILE;
// Not the number after kVolatile: indices 7 to 14 have no short name here, so this one is 15.
constexpr unsigned int kConsoleSetup = FieldCollectionForZQ::FIELD_CONSOLESETUP;

} // namespace MMSFUNC

#endif
