#include "MMSFunc/config/mmsf_DataConverterImplForZQ.h"

namespace MMSFUNC {

DataConverterImplForZQ::DataConverterImplForZQ() {}

DataConverterImplForZQ::~DataConverterImplForZQ() {}

unsigned int DataConverterImplForZQ::initialize()
{
    return 0;
}

unsigned int DataConverterImplForZQ::convert(unsigned int, IDataContainer*, unsigned int, const char*,
                                             const IDataContainer&) const
{
    return 0;
}

unsigned int DataConverterImplForZQ::convert(unsigned int, unsigned int, MMS::IField*, unsigned int, const char*,
                                             const IDataContainer&) const
{
    return 0;
}

} // namespace MMSFUNC
