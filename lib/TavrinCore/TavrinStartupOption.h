// The console software's two command-line options: "--updated" (a flag)
// and "-c" followed by a number.
#ifndef TAVRINCORE_TAVRINSTARTUPOPTION_H
#define TAVRINCORE_TAVRINSTARTUPOPTION_H

#include "jlib/JVariant.h"

#include <cstdint>

namespace TAVRIN {

class TavrinStartupOption {
public:
    typedef uint32_t OPTTION_TYPE;
    enum : uint32_t { OPTION_VALUE = 0, OPTION_UPDATED = 1 };

    static const char* const k_cOPT_UPDATED_STR;  // "--updated"
    static const char* const k_cOPT_C_STR;        // "-c"

    static TavrinStartupOption& getInstance();

    // 0; 0x80000000 for two or more arguments without an argument array.
    uint32_t set(int argc, const char** argv);
    // 1 "--updated", 0 "-c", 2 anything else (exact matches only).
    static int parse(const char* argument);
    JVariant get(OPTTION_TYPE type) const;

    TavrinStartupOption();

private:
    JVariant m_OptionValue;
    bool m_Updated;
};

}  // namespace TAVRIN

#endif
