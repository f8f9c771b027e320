#include "MMSFunc/config/mmsf_TavrinModuleInfo.h"

#include "MMSFunc/config/mmsf_IProductInfoSource.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

const TavrinModuleInfo::TypeTag TavrinModuleInfo::m_TypeTag[TYPE_NUM] = {
    {0, ""},    {1, "CH"},   {2, "STIN"}, {3, "FXRN"}, {4, "GRP"},  {5, "MX"},   {6, "MXst"}, {7, "ST"},
    {8, "MONO"}, {9, "DCA"}, {10, "FX"},  {11, "InFX"}, {12, "OUTP"}, {13, "SLTI"}, {14, "MTX"},
};

namespace {
// Channel counts of the console family; only the input channels differ by
// model (regular plus extended: ZQ8 and ZQ6 40, ZQ4 and ZQ-RACK 32).
unsigned int inputAllChannels()
{
    const unsigned int model = productType();
    return (model == 3 || model == 4) ? 32u : 40u;
}
} // namespace

TavrinModuleInfo::TavrinModuleInfo(unsigned int type, unsigned int id) : m_Type(0), m_Id(0)
{
    (void)set(type, id);
}

unsigned int TavrinModuleInfo::count(unsigned int type)
{
    switch (type) {
    case TYPE_CH:
        return inputAllChannels();
    case TYPE_STIN:
        return 4;
    case TYPE_FXRN:
        return 4;
    case TYPE_GRP:
        return 12;
    case TYPE_MX:
        return 8;
    case TYPE_MXST:
        return 12;
    case TYPE_ST:
        return 2;
    case TYPE_MONO:
        return 1;
    case TYPE_DCA:
        return 8;
    case TYPE_FX:
        return 4 / 2;
    case TYPE_INFX:
        return 12 / 2;
    case TYPE_OUTP:
        return 16;
    case TYPE_SLTI:
        return 64;
    case TYPE_MTX:
        return 4;
    default:
        return 0;
    }
}

bool TavrinModuleInfo::isValid(unsigned int type, unsigned int id)
{
    return id < count(type);
}

unsigned int TavrinModuleInfo::set(unsigned int type, unsigned int id)
{
    if (type == TYPE_NONE) {
        return clear();
    }
    if (!isValid(type, id)) {
        return 0x80000000u;
    }
    m_Type = type;
    m_Id = id;
    return 0;
}

unsigned int TavrinModuleInfo::clear()
{
    m_Type = 0;
    m_Id = 0;
    return 0;
}

const char* TavrinModuleInfo::getTypeTag(unsigned int type)
{
    if (type >= TYPE_NUM) {
        J_DBGBRK();
        return nullptr;
    }
    return m_TypeTag[type].tag;
}

} // namespace MMSFUNC
