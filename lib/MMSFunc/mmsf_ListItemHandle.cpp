/*
 * Sets or clears the index and the file name together, so a handle never pairs a new index with an
 * old name.
 */
#include "MMSFunc/mmsf_ListItemHandle.h"

namespace MMSFUNC {

unsigned int ListItemHandle::set(unsigned int index, const std::string& fileName)
{
    if (index == INDEX_NONE || fileName.empty()) {
        return 0x80000000u;
    }
    m_Index = index;
    m_FileName = fileName;
    return 0;
}

unsigned int ListItemHandle::clear()
{
    m_Index = INDEX_NONE;
    m_FileName.clear();
    return 0;
}

bool ListItemHandle::operator==(const ListItemHandle& other) const
{
    // Equal parts make the other handle valid too; two cleared handles are unequal.
    return isValid() && m_Index == other.m_Index && m_FileName == other.m_FileName;
}

} // namespace MMSFUNC
