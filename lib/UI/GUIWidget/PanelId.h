// The packed identifier of one hardware-panel element: route, course,
// category, sub-category and index.
#ifndef UI_GUIWIDGET_PANELID_H
#define UI_GUIWIDGET_PANELID_H

#include <cstdint>

namespace UIWidgets {

class PanelId {
public:
    // Cannot clash with a packed identifier, because set() takes no route above 2 and the top four
    // bits here are 15.
    static const uint32_t None = 0xFFFFFFFFu;

    PanelId() : m_Id(None) {}
    PanelId(int route, unsigned courseIndex, unsigned category, unsigned subCategory, unsigned index);
    PanelId(const PanelId& other) : m_Id(other.m_Id) {}
    PanelId& operator=(const PanelId& other)
    {
        m_Id = other.m_Id;
        return *this;
    }

    virtual unsigned set(int route, unsigned courseIndex, unsigned category, unsigned subCategory, unsigned index);
    virtual unsigned clear();
    // The getters do not check for None: on an empty identifier route() gives 15 and category()
    // 255, so ask isValid() first.
    virtual unsigned route() const { return m_Id >> 28; }
    virtual unsigned courseIndex() const { return (m_Id >> 24) & 0xF; }
    virtual unsigned category() const { return (m_Id >> 16) & 0xFF; }
    virtual unsigned subCategory() const { return (m_Id >> 8) & 0xFF; }
    virtual unsigned index() const { return m_Id & 0xFF; }
    virtual bool isValid() const { return m_Id != None; }
    virtual bool equals(const PanelId& other) const { return m_Id == other.m_Id; }
    // Comparing the packed words orders by route, then course, category, sub-category and index.
    // None sorts after every valid identifier.
    virtual bool lessThan(const PanelId& other) const { return m_Id < other.m_Id; }
    virtual bool greaterThan(const PanelId& other) const { return m_Id > other.m_Id; }

    uint32_t packed() const { return m_Id; }
    // Lets identifiers serve as keys in ordered containers such as std::map.
    bool operator<(const PanelId& other) const { return lessThan(other); }

private:
    uint32_t m_Id;
};

} // namespace UIWidgets

#endif
