// The handle of one item of a scene, library or file list: its index in
// the list and its file name, so that a holder can tell whether the item at
// that index is still the one it meant.
#ifndef MMSFUNC_MMSF_LISTITEMHANDLE_H
#define MMSFUNC_MMSF_LISTITEMHANDLE_H

#include <string>

namespace MMSFUNC {

class ListItemHandle {
public:
    static constexpr unsigned int INDEX_NONE = 0xFFFFFFFFu;

    ListItemHandle() : m_Index(INDEX_NONE) {}
    virtual ~ListItemHandle() {}

    // 0x80000000 (nothing changes) for INDEX_NONE or an empty name.
    unsigned int set(unsigned int index, const std::string& fileName);
    unsigned int clear();
    bool isValid() const { return m_Index != INDEX_NONE && !m_FileName.empty(); }
    unsigned int index() const { return m_Index; }
    std::string fileName() const { return m_FileName; }

    // Equal only when this handle is valid and both parts agree.
    bool operator==(const ListItemHandle& other) const;
    bool operator!=(const ListItemHandle& other) const { return !(*this == other); }

private:
    unsigned int m_Index;
    std::string m_FileName;
};

} // namespace MMSFUNC

#endif
