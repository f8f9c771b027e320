/*
 * Turns the command line into two stored values and answers them as JVariants. set walks the
 * arguments after the program name and lets parse classify each one; unknown ones are skipped, and
 * a later "-c" overwrites an earlier one. Until set has run, get answers the zeros of the
 * constructor.
 */
#include "TavrinCore/TavrinStartupOption.h"

#include "jlib/jlib_log.h"
#include "jlib/jlib_util.h"

#include <cstring>

namespace TAVRIN {

const char* const TavrinStartupOption::k_cOPT_UPDATED_STR = "--updated";
const char* const TavrinStartupOption::k_cOPT_C_STR = "-c";

TavrinStartupOption& TavrinStartupOption::getInstance()
{
    static TavrinStartupOption instance;
    return instance;
}

TavrinStartupOption::TavrinStartupOption() : m_OptionValue(int32_t(0)), m_Updated(false) {}

int TavrinStartupOption::parse(const char* argument)
{
    if (argument == nullptr) {
        return 2;
    }
    if (std::strcmp(argument, k_cOPT_UPDATED_STR) == 0) {
        return 1;
    }
    return std::strcmp(argument, k_cOPT_C_STR) == 0 ? 0 : 2;
}

uint32_t TavrinStartupOption::set(int argc, const char** argv)
{
    if (argc < 2) {
        return 0;
    }
    if (argv == nullptr) {
        return 0x80000000u;
    }
    for (int i = 1; i < argc; ++i) {
        switch (parse(argv[i])) {
        case 1:
            m_Updated = true;
            break;
        case 0:
            // The index is not moved past the value, so the next pass classifies it as well: in
            // "-c 5" the "5" is then skipped as unknown.
            if (i + 1 >= argc || argv[i + 1] == nullptr) {
                m_OptionValue = JVariant(int32_t(0));
                J_DEVICELOG("[E] Invalid \"-c\" Option value\n");
            } else {
                int32_t value = 0;
                // A number that cannot be converted is stored as 0.
                if (jlib_strntol(&value, argv[i + 1], nullptr, 10, 11) != 0) {
                    value = 0;
                }
                m_OptionValue = JVariant(value);
            }
            break;
        default:
            break;
        }
    }
    return 0;
}

JVariant TavrinStartupOption::get(OPTTION_TYPE type) const
{
    switch (type) {
    case OPTION_VALUE:
        return m_OptionValue;
    case OPTION_UPDATED:
        // The flag is answered as an unsigned 1 or 0, the option value as a signed number.
        return JVariant(uint32_t(m_Updated ? 1 : 0));
    default:
        return JVariant(int32_t(0));
    }
}

}  // namespace TAVRIN
