// A message table over a static array of rows (not owned).
#ifndef WMSG_WARNINGMESSAGETABLESTATIC_H
#define WMSG_WARNINGMESSAGETABLESTATIC_H

#include "WMSG/IWarningMessageTable.h"

namespace WMSG {

class WarningMessageTableStatic : public IWarningMessageTable {
public:
    WarningMessageTableStatic() : m_locale(nullptr), m_rows(nullptr), m_count(0) {}

    // 0x80000000 when any argument is null or 0.
    unsigned initialize(const char* locale, const WarningMessage* rows, unsigned count);

    const char* locale() const override { return m_locale; }
    unsigned size() const override { return m_count; }
    // The first row whose id equals the given one byte for byte.
    const WarningMessage* find(const char* id) const override;

private:
    const char* m_locale;
    const WarningMessage* m_rows;
    unsigned m_count;
};

}  // namespace WMSG

#endif  // WMSG_WARNINGMESSAGETABLESTATIC_H
