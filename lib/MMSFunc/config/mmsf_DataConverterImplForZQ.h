// The console family's data converter. Its version rules come with the
// family's data layouts; until a rule exists every call converts nothing.
#ifndef MMSFUNC_CONFIG_MMSF_DATACONVERTERIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_DATACONVERTERIMPLFORZQ_H

#include "MMSFunc/mmsf_DataConverter.h"

namespace MMSFUNC {

class DataConverterImplForZQ : public IDataConverterImpl {
public:
    DataConverterImplForZQ();
    ~DataConverterImplForZQ() override;

    unsigned int initialize() override;
    // 0: nothing converted.
    unsigned int convert(unsigned int mode, IDataContainer* target, unsigned int version, const char* root,
                         const IDataContainer& source) const override;
    unsigned int convert(unsigned int mode, unsigned int fieldIndex, MMS::IField* field, unsigned int version,
                         const char* root, const IDataContainer& source) const override;
};

} // namespace MMSFUNC

#endif
