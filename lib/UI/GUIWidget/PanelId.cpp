/*
 * Packs five range-checked numbers into one 32-bit word, which is left at None when a number is
 * out of range.
 */
#include "UI/GUIWidget/PanelId.h"

namespace UIWidgets {

PanelId::PanelId(int route, unsigned courseIndex, unsigned category, unsigned subCategory, unsigned index)
    : m_Id(None)
{
    (void)set(route, courseIndex, category, subCategory, index);
}

unsigned PanelId::set(int route, unsigned courseIndex, unsigned category, unsigned subCategory, unsigned index)
{
    clear();
    if (route < 0 || route > 2 || courseIndex > 15 || category > 255 || subCategory > 255 || index > 255) {
        return 0x80000000u;
    }
    // Route 1, course 2, category 3, sub-category 4 and index 5 give 0x12030405.
    m_Id = (uint32_t(route) << 28) | (courseIndex << 24) | (category << 16) | (subCategory << 8) | index;
    return 0;
}

unsigned PanelId::clear()
{
    m_Id = None;
    return 0;
}

} // namespace UIWidgets
