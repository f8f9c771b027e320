/*
 * Decides file by file, from the text after the last dot of the name, whether the file is left out
 * of sending; true means left out.
 */
#include "TavrinCore/TavrinDirSyncStrategy.h"

#include <cctype>
#include <cstring>

namespace TAVRIN {

unsigned int TavrinDirSyncStrategy::set(ComControl::IFileAccessor* accessor, const char* extension)
{
    m_accessor = accessor;
    m_extension = extension != nullptr ? extension : "";
    return 0;
}

bool TavrinDirSyncStrategy::isSendFiltered(const char* fileName) const
{
    if (fileName == nullptr) {
        return true;
    }
    if (m_extension.empty()) {
        return false;
    }
    // The last dot counts, so "a.b.scn" gives "scn". The suffix carries no dot, so the extension
    // must be set without one.
    const char* dot = std::strrchr(fileName, '.');
    if (dot == nullptr) {
        return true;
    }
    const std::string suffix(dot + 1);
    if (suffix.size() != m_extension.size()) {
        return true;
    }
    // tolower is undefined for negative values, hence the unsigned char casts.
    for (size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(suffix[i])) !=
            std::tolower(static_cast<unsigned char>(m_extension[i]))) {
            return true;
        }
    }
    return false;
}

}  // namespace TAVRIN
