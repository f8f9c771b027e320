// The identity of an audio port: category and number.
#ifndef TAVRINCORE_TAVRINPORTINFO_H
#define TAVRINCORE_TAVRINPORTINFO_H

namespace TAVRIN {

class TavrinPortInfo {
public:
    // 0, 1, 4 and 6 are inputs; 2, 3, 5 and 7 outputs.
    typedef unsigned int PortCategory;

    TavrinPortInfo(PortCategory category, unsigned int id) : m_category(category), m_id(id) {}
    virtual ~TavrinPortInfo() {}
    virtual unsigned int set(PortCategory category, unsigned int id);
    virtual unsigned int setId(unsigned int id);

    PortCategory getCategory() const { return m_category; }
    unsigned int getId() const { return m_id; }
    bool isValid() const { return isValid(m_category, m_id); }
    // Only category 2 with a number from 1 to 15.
    static bool isValid(PortCategory category, unsigned int id);
    bool operator==(const TavrinPortInfo& other) const { return m_category == other.m_category && m_id == other.m_id; }
    bool operator!=(const TavrinPortInfo& other) const { return !(*this == other); }
    bool IsInputPort() const;
    bool IsOutputPort() const;

private:
    PortCategory m_category;
    unsigned int m_id;
};

}  // namespace TAVRIN

#endif
