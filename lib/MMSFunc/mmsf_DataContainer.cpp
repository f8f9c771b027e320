/*
 * Answers for a single field index with the caller's buffer, which must outlive this object.
 */
#include "MMSFunc/mmsf_DataContainer.h"

namespace MMSFUNC {

DataContainer::DataContainer(unsigned int fieldIndex, void* data, unsigned int size)
    : m_FieldIndex(fieldIndex), m_Data(data), m_DataSize(size)
{
}

DataContainer::~DataContainer() {}

const void* DataContainer::data(unsigned int fieldIndex) const
{
    return fieldIndex == m_FieldIndex ? m_Data : nullptr;
}

unsigned int DataContainer::dataSize(unsigned int fieldIndex) const
{
    return fieldIndex == m_FieldIndex ? m_DataSize : 0;
}

// Only raw data is held, so there is no live field to give for any index.
MMS::IField* DataContainer::field(unsigned int) const
{
    return nullptr;
}

} // namespace MMSFUNC
