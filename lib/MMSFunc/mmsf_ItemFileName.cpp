/*
 * Builds fresh item file names from a UUID and counts up the number at the end of a taken stem.
 * Both functions edit the caller's string in place.
 */
#include "MMSFunc/mmsf_ItemFileName.h"

#include <cstdint>

#include "FileCache/FileAccessor.h"
#include "fsw/fsw.h"
#include "jlib/jlib_printf.h"
#include "jlib/jlib_util.h"

namespace MMSFUNC {

unsigned int makeItemFileName(std::string& out, const char* extension)
{
    out.clear();
    unsigned char uuid[16] = {0};
    (void)file_getUuid(uuid, sizeof(uuid));
    static const char kHex[] = "0123456789ABCDEF";
    for (unsigned char byte : uuid) {
        // High half first, so the byte 0x3A becomes "3A".
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    out += ".";
    out += extension != nullptr ? extension : "";
    if (!FILECACHE::FileAccessor::isFileNameValid(out.c_str())) {
        out.clear();
        return 0x80000000u;
    }
    return 0;
}

unsigned int numberFileStem(std::string& stem)
{
    if (stem.empty()) {
        return 0x80000000u;
    }
    const std::string::size_type open = stem.rfind(" (");
    if (stem.back() == ')' && open != std::string::npos) {
        // For "A (9)", open is 1 and the size 5, so one character is taken from position 3. The
        // closing bracket lies behind " (", so the length cannot drop below 0; "A ()" gives 0 and
        // counts as number 0.
        const std::string digits = stem.substr(open + 2, stem.size() - open - 3);
        bool numeric = true;
        for (char c : digits) {
            numeric = numeric && c >= '0' && c <= '9';
        }
        if (numeric) {
            uint32_t number = 0;
            if (!digits.empty()) {
                (void)jlib_strntoul(&number, digits.c_str(), nullptr, 10, static_cast<uint32_t>(digits.size()));
            }
            char text[12] = {0};
            (void)jlib_snprintf(text, sizeof(text), nullptr, "%d", static_cast<int>(number + 1));
            stem = stem.substr(0, open + 2) + text + ")";
            return 0;
        }
    }
    // Also reached when the brackets hold something else: "A (x)" becomes "A (x) (2)".
    stem += " (2)";
    return 0;
}

} // namespace MMSFUNC
