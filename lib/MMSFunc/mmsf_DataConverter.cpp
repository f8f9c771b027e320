/*
 * Passes conversions on to one implementation, created by initialize() and owned until
 * destruction. Until then both convert forms return an error instead of using the null pointer.
 */
#include "MMSFunc/mmsf_DataConverter.h"

#include <new>

#include "MMSFunc/config/mmsf_DataConverterImplForZQ.h"

namespace MMSFUNC {

DataConverter::DataConverter() : m_Impl(nullptr) {}

DataConverter::~DataConverter()
{
    delete m_Impl;
    m_Impl = nullptr;
}

unsigned int DataConverter::initialize()
{
    if (m_Impl != nullptr) {
        // A second call keeps the implementation already made.
        return m_Impl->initialize();
    }
    // The nothrow form returns null when memory runs out, which makes the check below effective.
    // If the implementation's own initialize() fails, the object is kept, and a later call runs
    // initialize() on it again.
    m_Impl = new (std::nothrow) DataConverterImplForZQ();
    if (m_Impl == nullptr) {
        return 0x80000003u;
    }
    return m_Impl->initialize();
}

unsigned int DataConverter::convert(unsigned int mode, IDataContainer* target, unsigned int version,
                                    const char* root, const IDataContainer& source) const
{
    if (m_Impl == nullptr) {
        return 0x80000002u;
    }
    return m_Impl->convert(mode, target, version, root, source);
}

unsigned int DataConverter::convert(unsigned int mode, unsigned int fieldIndex, MMS::IField* field,
                                    unsigned int version, const char* root, const IDataContainer& source) const
{
    if (m_Impl == nullptr) {
        return 0x80000002u;
    }
    return m_Impl->convert(mode, fieldIndex, field, version, root, source);
}

} // namespace MMSFUNC
