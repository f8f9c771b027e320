/*
 * Describes a mixer channel by category, id and module word, and checks, packs, steps through and
 * names such channels. Tables indexed by category drive nearly all of it, so their rows must stay
 * in category order. The setters validate their arguments and then recompute the module word from
 * the category, which means a module word passed in is checked but not kept. Channel counts depend
 * on the product model, whose type is read once and shared by all objects, and these counts steer
 * both the stepping and the numbering in texts.
 */
#include "TavrinCore/TavrinChInfo.h"

#include "TavrinCore/TavrinProductInfo.h"

#include <cstdio>

namespace TAVRIN {

// 0 means not read yet; getProductType fills it on first use.
std::atomic<int> TavrinChInfo::m_ProductType{0};

namespace {

typedef std::string (*IdFormatter)(int id);

std::string numberText(int id)
{
    // Widened before adding 1, so the largest int does not overflow. Id 0 reads as "1".
    return id < 0 ? std::string("??") : std::to_string(static_cast<long long>(id) + 1);
}

std::string sideText(int id)
{
    return id == 0 ? std::string("L") : id == 1 ? std::string("R") : std::string("??");
}

std::string effectText(int id)
{
    // Two ids belong to each effect: 0 and 1 give "1", 2 and 3 give "2".
    return (id == 0 || id == 1) ? std::string("1") : (id == 2 || id == 3) ? std::string("2") : std::string("??");
}

// One row per category; a row counts only where its number equals its index.
struct CategoryRow {
    int number;
    // With ids the id must be 0 or more; without them it must be -1. hasModule sets the same rule
    // for the module word.
    bool hasIds;
    bool hasModule;
    // Passed to snprintf with the id text as its one argument, so a format may hold at most one
    // %s. Formats without it ignore the text.
    const char* dumpFormat;
    IdFormatter idFormatter;
    IdFormatter moduleFormatter;
};

const CategoryRow kCategoryTable[TavrinChInfo::CHCAT_NUM] = {
    {0, false, false, "----", nullptr, nullptr},
    {1, false, false, "????", nullptr, nullptr},
    {2, false, false, "****", nullptr, nullptr},
    {3, true, true, "CH %s", numberText, nullptr},
    {4, true, true, "CH %s", numberText, nullptr},
    {5, true, true, "STIN %s", sideText, nullptr},
    {6, true, true, "FX %s", effectText, nullptr},
    {7, true, true, "DCA %s", numberText, nullptr},
    {8, true, true, "GRP %s", numberText, nullptr},
    {9, true, true, "AUX %s", numberText, nullptr},
    {10, true, true, "AUX %s", numberText, nullptr},
    {11, true, true, "MONITOR %s", sideText, nullptr},
    {12, true, true, "SUB %s", numberText, nullptr},
    {13, true, true, "STEREO %s", sideText, nullptr},
    {14, true, true, "MATRIX %s", numberText, nullptr},
};

// Null stands for an unknown category. Callers must test for it unless the category was validated
// before.
const CategoryRow* categoryRow(int category)
{
    if (category < 0 || category >= TavrinChInfo::CHCAT_NUM || kCategoryTable[category].number != category) {
        return nullptr;
    }
    return &kCategoryTable[category];
}

// Module word derived from the category (before the bundle bit).
const int kDerivedModules[TavrinChInfo::CHCAT_NUM] = {
    -1, -1, -1, 0x316C9, 0x31609, 0x77609, 0x3110C, 0x20002, 0x31E8A, 0x280BC, 0x2888C, 0, 0x280AC, 0x280B8, 0x6800C,
};

// Channel counts per model row (ZQ8, ZQ6, ZQ4, ZQ-RACK), and whether the
// pair flag halves them.
enum CountKind {
    // These are the column numbers of kCounts and kHalvedByPair, so a new kind needs a value at
    // the same place in both tables.
    COUNT_INPUT,
    COUNT_INPUT_EXT,
    COUNT_ST_IN,
    COUNT_FX,
    COUNT_DCA,
    COUNT_GRP,
    COUNT_AUX,
    COUNT_AUX_EXT,
    COUNT_MONITOR,
    COUNT_SUB,
    COUNT_STEREO,
    COUNT_MATRIX,
    COUNT_OMNI_OUT,
    COUNT_SLOT_IN,
    COUNT_KINDS
};

// Rows follow getProductTableIndex. The 0 for COUNT_INPUT_EXT in the last two rows makes stepping
// pass over that category on those models.
const unsigned int kCounts[4][COUNT_KINDS] = {
    {32, 8, 4, 4, 8, 12, 8, 12, 2, 1, 2, 4, 16, 64},
    {32, 8, 4, 4, 8, 12, 8, 12, 2, 1, 2, 4, 16, 64},
    {32, 0, 4, 4, 8, 12, 8, 12, 2, 1, 2, 4, 16, 64},
    {32, 0, 4, 4, 8, 12, 8, 12, 2, 1, 2, 4, 16, 64},
};
const bool kHalvedByPair[COUNT_KINDS] = {false, false, true,  true,  false, true, false,
                                          true,  true,  false, true, false, false, false};

unsigned int count(CountKind kind, bool pair)
{
    // With the pair flag, COUNT_AUX_EXT gives 12 >> 1 = 6, while COUNT_INPUT stays at 32 because
    // its column is not halved.
    const unsigned int n = kCounts[TavrinChInfo::getProductTableIndex()][kind];
    return pair && kHalvedByPair[kind] ? n >> 1 : n;
}

// Parameter-tree node of each category: root, node name.
struct NodeRow {
    const char* root;
    const char* node;
};
// The first three categories have no node, so callers must keep them out. Both input categories
// share "InputChannel", which is why the second one needs a channel offset.
const NodeRow kNodes[TavrinChInfo::CHCAT_NUM] = {
    {nullptr, nullptr},        {nullptr, nullptr},      {nullptr, nullptr},       {"/Mixing/", "InputChannel"},
    {"/Mixing/", "InputChannel"}, {"/Mixing/", "StInChannel"}, {"/Mixing/", "FxRtnChannel"}, {"/Mixing/", "DCA"},
    {"/Mixing/", "Group"},     {"/Mixing/", "Mix"},     {"/Mixing/", "StMix"},    {"/Setup/", "Monitor"},
    {"/Mixing/", "Mono"},      {"/Mixing/", "Stereo"},  {"/Mixing/", "Matrix"},
};

const char* const kLongNames[TavrinChInfo::CHCAT_NUM] = {"----", "????",  "ROLL OUT", "CH",      "CH",
                                                          "ST IN", "FX RTN", "DCA",     "GROUP",   "AUX",
                                                          "AUX",  "MONITOR", "SUB",     "STEREO",  "MATRIX"};
const char* const kShortNames[TavrinChInfo::CHCAT_NUM] = {"----", "????", "ROLL OUT", "CH",  "CH",
                                                           "STIN", "FX",   "DCA",      "GRP", "AUX",
                                                           "AUX",  "MONI", "SUB",      "ST",  "MTRX"};
const char* const kUnknownName = "??";

// Strip order of the stepping cycle: stereo before SUB.
const int kStepOrder[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12, 14};
// Derived from the array, so the wrap-around follows when the order is extended.
const int kStepOrderNum = sizeof(kStepOrder) / sizeof(kStepOrder[0]);

std::string twoWide(unsigned int number)
{
    char text[16];
    // Pads with a space to keep names aligned: 5 becomes " 5" and 12 stays "12".
    std::snprintf(text, sizeof(text), "%2u", number);
    return text;
}

const char* pairSide(int id)
{
    // Even ids are the left side of a pair, odd ids the right.
    return (id & 1) == 0 ? "L" : "R";
}

} // namespace

// The members start at -1 because set changes nothing when it refuses its arguments; the object is
// then left with no valid category.
TavrinChInfo::TavrinChInfo(int category, int id, int param) : m_Category(-1), m_Id(-1), m_Param(-1)
{
    (void)set(category, id, param);
}

// The bool only selects this overload. Since the module word comes from the category itself, only
// a bad category or id can be refused.
TavrinChInfo::TavrinChInfo(int category, int id, bool /*flag*/) : m_Category(-1), m_Id(-1), m_Param(-1)
{
    (void)set(category, id, getHaveModuleParam(category, id));
}

TavrinChInfo::TavrinChInfo(unsigned int packed) : m_Category(-1), m_Id(-1), m_Param(-1)
{
    (void)fromData(packed);
}

// Must run after m_Category has its new value, since the word and its bundle bit both follow from
// the category.
void TavrinChInfo::storeDerived()
{
    m_Param = setLRBundleBit(m_Category, getHaveModuleParam(m_Category, m_Id));
}

unsigned int TavrinChInfo::clear()
{
    m_Category = CHCAT_NONE;
    m_Id = -1;
    m_Param = -1;
    return 0;
}

// The param is only checked: 5 passes for a category with a module word, yet the category's own
// word is stored. Refused arguments leave the object unchanged.
unsigned int TavrinChInfo::set(int category, int id, int param)
{
    if (!isValid(category, id, param)) {
        return RESULT_INVALID_ARG;
    }
    m_Category = category;
    m_Id = id;
    storeDerived();
    return 0;
}

unsigned int TavrinChInfo::setCategory(int category)
{
    if (category < 0 || category >= CHCAT_NUM) {
        return RESULT_INVALID_ARG;
    }
    m_Category = category;
    // The old id may not suit the new category. For a category with ids the object stays invalid
    // until setId is called.
    m_Id = -1;
    storeDerived();
    return 0;
}

unsigned int TavrinChInfo::setId(int id)
{
    // -2 skips the check of the module word, which is recomputed below anyway.
    if (!isValid(m_Category, id, -2)) {
        return RESULT_INVALID_ARG;
    }
    m_Id = id;
    storeDerived();
    return 0;
}

// Also stores the derived word rather than the argument. A refused param resets m_Param to -1,
// whereas setId leaves the object as it was.
unsigned int TavrinChInfo::setParam(int param)
{
    const CategoryRow* row = categoryRow(m_Category);
    if (row == nullptr) {
        return RESULT_INVALID_ARG;
    }
    if (!row->hasModule) {
        return RESULT_NOTHING_TO_DO;
    }
    if (isValid(m_Category, m_Id, param)) {
        storeDerived();
        return 0;
    }
    m_Param = -1;
    return RESULT_INVALID_ARG;
}

unsigned int TavrinChInfo::fromData(unsigned int packed)
{
    // Reset first, so refused data leaves an invalid object instead of the previous channel.
    m_Category = -1;
    m_Id = -1;
    m_Param = -1;
    if (!isValid(packed)) {
        return RESULT_INVALID_DATA;
    }
    // For example, 0x0C500000 gives category 3 and id 5; its module bits are 0, but the stored
    // word is the one derived for category 3.
    m_Category = static_cast<int>((packed >> 26) & 0xF);
    // The row cannot be null here, because isValid has already looked it up for the same category
    // bits.
    m_Id = categoryRow(m_Category)->hasIds ? static_cast<int>((packed >> 20) & 0x3F) : -1;
    storeDerived();
    return 0;
}

// Checks the form of the values, not the model: an id above the channel count still passes. A
// param of -2 means that the module word is not to be checked.
bool TavrinChInfo::isValid(int category, int id, int param)
{
    const CategoryRow* row = categoryRow(category);
    if (row == nullptr) {
        return false;
    }
    if (row->hasIds ? id < 0 : id != -1) {
        return false;
    }
    if (param == -2) {
        return true;
    }
    return row->hasModule ? param >= 0 : param == -1;
}

bool TavrinChInfo::isValid(unsigned int packed)
{
    // Bits 30 and 31 are unused and must be 0. Below them lie four bits of category, six of id and
    // twenty of module word.
    if ((packed & 0xC0000000u) != 0) {
        return false;
    }
    const int category = static_cast<int>((packed >> 26) & 0xF);
    const CategoryRow* row = categoryRow(category);
    if (row == nullptr) {
        return false;
    }
    // Id bits of a category without ids are ignored rather than refused, and the same holds for
    // the module bits.
    const int id = row->hasIds ? static_cast<int>((packed >> 20) & 0x3F) : -1;
    const int param = row->hasModule ? static_cast<int>(packed & 0xFFFFF) : -1;
    return isValid(category, id, param);
}

unsigned int TavrinChInfo::toData() const
{
    if (!isValid()) {
        return INVALID_DATA;
    }
    const CategoryRow* row = categoryRow(m_Category);
    unsigned int word = static_cast<unsigned int>(m_Category) << 26;
    if (row->hasIds) {
        // Six bits of id: a larger one must not spill into the category.
        word |= (static_cast<unsigned int>(m_Id) & 0x3Fu) << 20;
    }
    if (row->hasModule) {
        // Bits above the lowest twenty are not packed; fromData derives the whole word again from
        // the category.
        word |= static_cast<unsigned int>(m_Param) & 0xFFFFFu;
    }
    return word;
}

// The word depends on the category alone. -1 means there is none, whereas the 0 of the monitor
// category is a real word and passes as valid.
int TavrinChInfo::getHaveModuleParam(int category, int /*id*/)
{
    return category >= 0 && category < CHCAT_NUM ? kDerivedModules[category] : -1;
}

int TavrinChInfo::setLRBundleBit(int category, int param)
{
    // -1 has every bit set, so clearing the bundle bit would turn "no word" into some other value.
    if (param == -1) {
        return param;
    }
    return isForceLRBundle(category) ? (param | static_cast<int>(MODULE_LR_BUNDLE))
                                     : (param & ~static_cast<int>(MODULE_LR_BUNDLE));
}

// Not the same set as kHalvedByPair: groups are halved by the pair flag but do not get the bundle
// bit here.
bool TavrinChInfo::isForceLRBundle(int category)
{
    return category == CHCAT_ST_IN || category == CHCAT_FX_RTN || category == CHCAT_AUX_EXT ||
           category == CHCAT_MONITOR || category == CHCAT_STEREO;
}

int TavrinChInfo::getIdNum() const
{
    switch (m_Category) {
    case CHCAT_INPUT:
        return static_cast<int>(getInputChNum());
    case CHCAT_INPUT_EXT:
        return static_cast<int>(getInputExtChNum());
    case CHCAT_ST_IN:
        return static_cast<int>(getStInChNum());
    case CHCAT_FX_RTN:
        return static_cast<int>(getFXChNum());
    case CHCAT_DCA:
        return static_cast<int>(getDCAChNum());
    case CHCAT_GROUP:
        return static_cast<int>(getGRPChNum());
    case CHCAT_AUX:
        return static_cast<int>(getAUXChNum());
    case CHCAT_AUX_EXT:
        return static_cast<int>(getAUXExtChNum());
    case CHCAT_MONITOR:
        return static_cast<int>(getMonitorChNum());
    case CHCAT_SUB:
        return static_cast<int>(getSUBChNum());
    case CHCAT_STEREO:
        return static_cast<int>(getStereoChNum());
    case CHCAT_MATRIX:
        return static_cast<int>(getMatrixChNum());
    default:
        // Categories without ids count as empty, which sends incId and decId on to the category
        // step.
        return 0;
    }
}

int TavrinChInfo::stepCategory(int category, bool forward)
{
    int index = -1;
    for (int i = 0; i < kStepOrderNum; ++i) {
        if (kStepOrder[i] == category) {
            index = i;
            break;
        }
    }
    // A category outside the step order, such as the first three, is returned unchanged; callers
    // detect the end of their search by this.
    if (index < 0) {
        return category;
    }
    for (;;) {
        // Stepping back adds 11 instead of subtracting 1, so the index does not go negative: 0
        // becomes 11 % 12 = 11.
        index = (index + (forward ? 1 : kStepOrderNum - 1)) % kStepOrderNum;
        const int reached = kStepOrder[index];
        // Tested before the skip below, so a search that began on a skipped category still ends
        // after one round.
        if (reached == category) {
            return category;
        }
        // Groups and monitors are passed over: a forward step from DCA lands on AUX.
        if (reached != CHCAT_GROUP && reached != CHCAT_MONITOR) {
            return reached;
        }
    }
}

int TavrinChInfo::incCategory()
{
    const int start = m_Category;
    m_Category = stepCategory(start, true);
    // Skips categories that have no channels on this model: where the extended inputs count 0, a
    // step from the inputs ends at the stereo inputs. Coming back to the start ends the search.
    while (getIdNum() == 0) {
        const int next = stepCategory(m_Category, true);
        m_Category = next;
        if (next == start) {
            break;
        }
    }
    m_Id = 0;
    storeDerived();
    return m_Category;
}

int TavrinChInfo::decCategory()
{
    const int start = m_Category;
    m_Category = stepCategory(start, false);
    // Enters the previous category at its last channel. An empty category gives -1, which keeps
    // the loop below going.
    m_Id = getIdNum() - 1;
    while (m_Id < 0) {
        m_Category = stepCategory(m_Category, false);
        // A full round found no channel; id 0 is set so that the loop ends.
        if (m_Category == start) {
            m_Id = 0;
            break;
        }
        m_Id = getIdNum() - 1;
    }
    storeDerived();
    return m_Category;
}

int TavrinChInfo::incId()
{
    ++m_Id;
    // Past the last id, stepping moves to id 0 of the next category. Within a category the module
    // word needs no update, as it does not depend on the id.
    if (m_Id >= getIdNum()) {
        (void)incCategory();
    }
    return m_Id;
}

int TavrinChInfo::decId()
{
    --m_Id;
    // Stepping back from id 0 of the first input category wraps to the last matrix channel, id 3.
    if (m_Id < 0) {
        (void)decCategory();
    }
    return m_Id;
}

bool TavrinChInfo::operator==(const TavrinChInfo& other) const
{
    // The bundle bit is masked out, so two channels that differ only in it compare equal.
    const unsigned int mask = ~static_cast<unsigned int>(MODULE_LR_BUNDLE);
    return m_Category == other.m_Category && m_Id == other.m_Id &&
           (static_cast<unsigned int>(m_Param) & mask) == (static_cast<unsigned int>(other.m_Param) & mask);
}

bool TavrinChInfo::operator<(const TavrinChInfo& other) const
{
    // The module word takes no part in the order: an ordered container treats channels that differ
    // only in it as one key.
    return m_Category != other.m_Category ? m_Category < other.m_Category : m_Id < other.m_Id;
}

int TavrinChInfo::getProductType()
{
    // Relaxed access is enough because no other data is published through this value. Two threads
    // may both find 0 and each ask the product info; a type of 0 would be asked for again on every
    // call.
    int type = m_ProductType.load(std::memory_order_relaxed);
    if (type == 0) {
        type = static_cast<int>(TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT));
        m_ProductType.store(type, std::memory_order_relaxed);
    }
    return type;
}

unsigned int TavrinChInfo::getProductTableIndex()
{
    switch (getProductType()) {
    case TavrinProductInfo::PRODUCT_ZQ6:
        return 1;
    case TavrinProductInfo::PRODUCT_ZQ4:
        return 2;
    case TavrinProductInfo::PRODUCT_ZQRACK:
        return 3;
    default:
        // Any other product type uses the first row of the count table.
        return 0;
    }
}

unsigned int TavrinChInfo::getInputChNum(bool pair) { return count(COUNT_INPUT, pair); }
unsigned int TavrinChInfo::getInputExtChNum(bool pair) { return count(COUNT_INPUT_EXT, pair); }
// The flag can be ignored because neither input count is halved by it: 32 + 8 = 40 on the first
// row, 32 + 0 = 32 on the third.
unsigned int TavrinChInfo::getInputAllChNum(bool) { return getInputChNum() + getInputExtChNum(); }
unsigned int TavrinChInfo::getStInChNum(bool pair) { return count(COUNT_ST_IN, pair); }
unsigned int TavrinChInfo::getFXChNum(bool pair) { return count(COUNT_FX, pair); }
unsigned int TavrinChInfo::getDCAChNum(bool pair) { return count(COUNT_DCA, pair); }
unsigned int TavrinChInfo::getGRPChNum(bool pair) { return count(COUNT_GRP, pair); }
unsigned int TavrinChInfo::getAUXChNum(bool pair) { return count(COUNT_AUX, pair); }
unsigned int TavrinChInfo::getAUXExtChNum(bool pair) { return count(COUNT_AUX_EXT, pair); }
unsigned int TavrinChInfo::getMonitorChNum(bool pair) { return count(COUNT_MONITOR, pair); }
unsigned int TavrinChInfo::getSUBChNum(bool pair) { return count(COUNT_SUB, pair); }
unsigned int TavrinChInfo::getStereoChNum(bool pair) { return count(COUNT_STEREO, pair); }
unsigned int TavrinChInfo::getMatrixChNum(bool pair) { return count(COUNT_MATRIX, pair); }
unsigned int TavrinChInfo::getOmniOutNum() { return count(COUNT_OMNI_OUT, false); }
unsigned int TavrinChInfo::getSlotInNum() { return count(COUNT_SLOT_IN, false); }

// ---------------------------------------------------------------- text forms

const char* TavrinChInfo::getCategoryString(int category, bool shortName)
{
    if (category < 0 || category >= CHCAT_NUM) {
        return kUnknownName;
    }
    return shortName ? kShortNames[category] : kLongNames[category];
}

std::string TavrinChInfo::toString(int kind) const
{
    std::string text;
    // Tested before the forms are built, since several of them index tables by category.
    if (m_Category < 0 || m_Category >= CHCAT_NUM) {
        return kUnknownName;
    }
    switch (kind) {
    case STR_ADDRESS_WITH_ROOT:
        (void)toChAddressString(text, true);
        return text;
    case STR_ADDRESS:
        (void)toChAddressString(text, false);
        return text;
    case STR_LONG_NAME:
        return getCategoryString(m_Category, false);
    case STR_SHORT_NAME:
        return getCategoryString(m_Category, true);
    case STR_DUMP:
        (void)toDumpString(text);
        return text;
    case STR_NAME_ID_WITH_SIDE:
        (void)toNameIDString(text, true);
        return text;
    case STR_NAME_ID:
        (void)toNameIDString(text, false);
        return text;
    default:
        return kUnknownName;
    }
}

unsigned int TavrinChInfo::getStringAddressAndCh(std::string& name, unsigned int& channel) const
{
    // The first three categories have no node name. On refusal neither output is touched.
    if (!isValid() || m_Category < CHCAT_INPUT) {
        return RESULT_INVALID_ARG;
    }
    name = kNodes[m_Category].node;
    // Extended inputs follow the normal ones on the same node: with 32 inputs, extended id 2
    // becomes channel 34.
    channel = static_cast<unsigned int>(m_Id) + (m_Category == CHCAT_INPUT_EXT ? getInputChNum() : 0u);
    return 0;
}

unsigned int TavrinChInfo::toChAddressString(std::string& text, bool withRoot) const
{
    text.clear();
    std::string name;
    unsigned int channel = 0;
    // When no address can be formed the text stays empty and the result is still 0, so callers
    // have to look at the text.
    if (getStringAddressAndCh(name, channel) != 0) {
        return 0;
    }
    if (withRoot) {
        text = kNodes[m_Category].root;
    }
    // The channel is counted from 0 here, unlike in the display names: "/Mixing/InputChannel:34"
    // is shown as "CH35".
    text += name + ":" + std::to_string(channel);
    return 0;
}

unsigned int TavrinChInfo::toNameIDString(std::string& text, bool withSide) const
{
    text = getCategoryString(m_Category, true);
    switch (m_Category) {
    case CHCAT_INPUT:
    case CHCAT_AUX:
        // Id 4 of the inputs reads "CH 5".
        text += twoWide(static_cast<unsigned int>(m_Id + 1));
        break;
    case CHCAT_INPUT_EXT:
        // Numbering continues after the normal inputs: id 0 reads "CH33". These numbers have two
        // digits already, so no padding is needed.
        text += std::to_string(m_Id + 1 + static_cast<int>(getInputChNum()));
        break;
    case CHCAT_DCA:
    case CHCAT_MATRIX:
        text += std::to_string(m_Id + 1);
        break;
    case CHCAT_ST_IN:
    case CHCAT_FX_RTN:
    case CHCAT_GROUP:
        // Two ids share a number: stereo input ids 2 and 3 read "STIN2L" and "STIN2R", or both
        // "STIN2" without the side.
        text += std::to_string(m_Id / 2 + 1);
        if (withSide) {
            text += pairSide(m_Id);
        }
        break;
    case CHCAT_AUX_EXT: {
        const unsigned int aux = getAUXChNum();
        if (withSide) {
            text += twoWide(static_cast<unsigned int>(m_Id) + 1 + aux);
        } else {
            // Clearing the lowest bit finds the left channel of the pair: with 8 normal AUX, id 3
            // gives 2 + 8 + 1 = 11 and reads "AUX11/12". With the side asked for, the same id
            // reads "AUX12".
            const unsigned int left = (static_cast<unsigned int>(m_Id) & ~1u) + aux + 1;
            text += twoWide(left) + "/" + twoWide(left + 1);
        }
        break;
    }
    case CHCAT_MONITOR:
    case CHCAT_STEREO:
        if (withSide) {
            // These have a single pair, so the side alone tells the channels apart, as in "ST L".
            text += std::string(" ") + pairSide(m_Id);
        }
        break;
    default:
        break;
    }
    return 0;
}

unsigned int TavrinChInfo::toDumpString(std::string& text) const
{
    char buffer[50];
    const CategoryRow* row = categoryRow(m_Category);
    if (row == nullptr) {
        std::snprintf(buffer, sizeof(buffer), "(UnknownCategory)");
    } else {
        // Stays empty for a category without ids, whose format has no place for it.
        const std::string idText = row->hasIds && row->idFormatter != nullptr ? row->idFormatter(m_Id) : std::string();
        std::snprintf(buffer, sizeof(buffer), row->dumpFormat, idText.c_str());
    }
    text = buffer;
    if (!isValid()) {
        text += " [Invalid]";
    }
    return 0;
}

void TavrinChInfo::dump() const
{
    std::string text;
    (void)toDumpString(text);
    std::printf("%s\n", text.c_str());
}

} // namespace TAVRIN
