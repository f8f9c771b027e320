/*
 * Turns tree type codes into value masks, takes channel indices and root names out of text
 * addresses, and asks the registered user-level filter about writes. Nothing is kept between
 * calls: the filter is fetched anew for each check.
 */
#include "ModelFramework/ModelFrameworkFunctions.h"

#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/mmsf_IUserLevelAccess.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"

namespace ModelFramework {

const ValueTypeRow kValueTypeTable[9] = {
    {0x001, VALUETYPE_INT8},   {0x002, VALUETYPE_INT16},  {0x004, VALUETYPE_INT32},
    {0x101, VALUETYPE_UINT8},  {0x102, VALUETYPE_UINT16}, {0x104, VALUETYPE_UINT32},
    {0x201, VALUETYPE_STRING}, {0x304, VALUETYPE_FLOAT},  {0x000, VALUETYPE_TYPE0},
};

unsigned int valueTypeMask(unsigned int treeType, bool* known)
{
    for (const ValueTypeRow& row : kValueTypeTable) {
        if (row.treeType == treeType) {
            if (known != nullptr) {
                *known = true;
            }
            return row.mask;
        }
    }
    if (known != nullptr) {
        *known = false;
    }
    return 0;
}

unsigned int getChVector(const std::string& text, std::vector<unsigned int>& out)
{
    bool reading = false;
    unsigned int number = 0;
    for (char c : text) {
        if (c == ':') {
            reading = true;
            number = 0;
        } else if (c == '/') {
            // A segment without a colon, such as "Mixing", leaves reading false and adds no index.
            if (reading) {
                out.push_back(number);
            }
            reading = false;
        } else if (reading) {
            number = number * 10 + static_cast<unsigned int>(c - '0');
        }
    }
    // The last segment has no slash after it, so its index is added here.
    if (reading) {
        out.push_back(number);
    }
    return 0;
}

std::string getRootString(const std::string& text)
{
    if (text.size() < 2) {
        return std::string();
    }
    const size_t slash = text.find('/', 1);
    if (slash == std::string::npos) {
        return std::string();
    }
    // "/Mixing/Fader:0" has its second slash at 7, so six characters from 1 give "Mixing".
    return text.substr(1, slash - 1);
}

bool isUserLevelPermittedCore(const char* root, const std::vector<unsigned int>& number, uint8 tag)
{
    if (root == nullptr) {
        return true;
    }
    MMSFUNC::IUserLevelAccess* access = MMSFUNC::userLevelAccess();
    const MMSFUNC::IUserLevelFilter* filter = access != nullptr ? access->filter() : nullptr;
    if (filter == nullptr || number.empty()) {
        return true;
    }
    // With 7 words, channels is (7 - 1) / 2 + 1 = 4: nodes are words 1 to 3, channels 4 to 6. A
    // lone depth word gives 1, past the end, so the filter gets null.
    const size_t channels = (number.size() - 1) / 2 + 1;
    return filter->isPermitted(root, number.data() + 1, channels < number.size() ? number.data() + channels : nullptr,
                               number[0], tag);
}

unsigned int sendUserLevelWarning()
{
    return MMSFUNC::sendUserLevelWarning();
}

} // namespace ModelFramework
