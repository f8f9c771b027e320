/*
 * Answers id lookups by walking the caller's row array from the front, keeping only pointers, so
 * the locale string and the rows must outlive the table.
 */
#include "WMSG/WarningMessageTableStatic.h"

#include <cstring>

namespace WMSG {

unsigned WarningMessageTableStatic::initialize(const char* locale, const WarningMessage* rows, unsigned count)
{
    if (locale == nullptr || rows == nullptr || count == 0) {
        return 0x80000000u;
    }
    m_locale = locale;
    m_rows = rows;
    m_count = count;
    return 0;
}

const WarningMessage* WarningMessageTableStatic::find(const char* id) const
{
    if (id == nullptr || m_rows == nullptr || m_count == 0) {
        return nullptr;
    }
    for (unsigned i = 0; i < m_count; ++i) {
        // Rows with a null id are skipped before strcmp sees them.
        if (m_rows[i].id != nullptr && std::strcmp(m_rows[i].id, id) == 0) {
            return &m_rows[i];
        }
    }
    return nullptr;
}

}  // namespace WMSG
