/*
 * Checks and stores pairs of module type and index, and translates between them and the console's
 * channel categories. Validity rests on the count per type, which for input channels depends on
 * the product model. One table links categories to types: setChInfo indexes it by category, and
 * getChInfo searches it by type, with the input channels split into two categories at index 32. A
 * failed set keeps the old value, while setChInfo clears first.
 */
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

const unsigned int kInputChannels = 32;

// Module type of each console channel category (0: none).
const unsigned int kTypeOfCategory[TavrinModuleInfo::CATEGORY_NUM] = {
    0, 0, 0, TavrinModuleInfo::TYPE_CH, TavrinModuleInfo::TYPE_CH, TavrinModuleInfo::TYPE_STIN,
    TavrinModuleInfo::TYPE_FXRN, TavrinModuleInfo::TYPE_DCA, TavrinModuleInfo::TYPE_GRP, TavrinModuleInfo::TYPE_MX,
    TavrinModuleInfo::TYPE_MXST, 0, TavrinModuleInfo::TYPE_MONO, TavrinModuleInfo::TYPE_ST, TavrinModuleInfo::TYPE_MTX};

// The monitors exist as channels but have no module type, so their count stands here; the
// categories after the inputs take the count of their type. On a 32-channel model the extended
// inputs come to 32 - 32 = 0, so no id of that category is valid there.
unsigned int channelCount(int category)
{
    switch (category) {
    case TavrinModuleInfo::CATEGORY_INPUT:
        return kInputChannels;
    case TavrinModuleInfo::CATEGORY_INPUT_EXT:
        return inputAllChannels() - kInputChannels;
    case 11:
        return 2;  // monitors
    default:
        return category > TavrinModuleInfo::CATEGORY_INPUT_EXT && category < TavrinModuleInfo::CATEGORY_NUM
                   ? TavrinModuleInfo::count(kTypeOfCategory[category])
                   : 0;
    }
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
    // Type 0 and unknown types have a count of 0, so no id passes; this is what makes a cleared
    // object invalid.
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

bool TavrinModuleInfo::isValidChannel(int category, int id)
{
    return id >= 0 && static_cast<unsigned int>(id) < channelCount(category);
}

unsigned int TavrinModuleInfo::setChInfo(int category, int id)
{
    (void)clear();
    if (!isValidChannel(category, id)) {
        return 0;
    }
    const unsigned int type = kTypeOfCategory[category];
    if (type == TYPE_NONE) {
        return 0x80000000u;
    }
    // Extended inputs continue after the regular ones: category 4 with id 3 becomes input channel
    // 3 + 32 = 35.
    const unsigned int offset = category == CATEGORY_INPUT_EXT ? kInputChannels : 0;
    return set(type, static_cast<unsigned int>(id) + offset);
}

void TavrinModuleInfo::getChInfo(int& category, int& id) const
{
    category = CATEGORY_NONE;
    id = 0;
    if (!isValid()) {
        return;
    }
    // Both input categories map to TYPE_CH; the upward search stops at the regular one, and the
    // step after the loop moves indexes from 32 up to the extended one (35 becomes id 3). Types
    // without a category, such as TYPE_OUTP, leave 0 but still report their index.
    for (int c = CATEGORY_INPUT; c < CATEGORY_NUM; ++c) {
        if (kTypeOfCategory[c] == m_Type) {
            category = c;
            break;
        }
    }
    id = static_cast<int>(m_Id);
    if (m_Type == TYPE_CH && m_Id >= kInputChannels) {
        category = CATEGORY_INPUT_EXT;
        id -= static_cast<int>(kInputChannels);
    }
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
