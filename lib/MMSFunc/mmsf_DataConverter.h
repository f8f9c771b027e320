// Owner of the console family's converter, which brings stored data or live
// fields of an older data layout up to the current one.
#ifndef MMSFUNC_MMSF_DATACONVERTER_H
#define MMSFUNC_MMSF_DATACONVERTER_H

#include "MMSFunc/mmsf_DataContainer.h"

namespace MMSFUNC {

class IDataConverterImpl {
public:
    virtual ~IDataConverterImpl() {}
    virtual unsigned int initialize() = 0;
    virtual unsigned int convert(unsigned int mode, IDataContainer* target, unsigned int version, const char* root,
                                 const IDataContainer& source) const = 0;
    virtual unsigned int convert(unsigned int mode, unsigned int fieldIndex, MMS::IField* field, unsigned int version,
                                 const char* root, const IDataContainer& source) const = 0;
};

class DataConverter {
public:
    DataConverter();
    virtual ~DataConverter();

    // Creates the family's implementation: its initialize() result, or
    // 0x80000003 when it cannot be allocated.
    unsigned int initialize();

    // Forwarded unchanged; 0x80000002 before initialize().
    unsigned int convert(unsigned int mode, IDataContainer* target, unsigned int version, const char* root,
                         const IDataContainer& source) const;
    unsigned int convert(unsigned int mode, unsigned int fieldIndex, MMS::IField* field, unsigned int version,
                         const char* root, const IDataContainer& source) const;

private:
    DataConverter(const DataConverter&) = delete;
    DataConverter& operator=(const DataConverter&) = delete;

    IDataConverterImpl* m_Impl;
};

} // namespace MMSFUNC

#endif
