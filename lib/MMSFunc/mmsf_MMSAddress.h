// Address of one node of a parameter field: the field, the root name, up to
// five node indices with the channel (array index) of every level.
//
// This holds the structural part of the address (setting, channels, child
// walk, the default value); the value reads and writes with their user-level
// check join it with the facades.
#ifndef MMSFUNC_MMSF_MMSADDRESS_H
#define MMSFUNC_MMSF_MMSADDRESS_H

#include "jlib/JVariant.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class MMSAddress {
public:
    static constexpr unsigned int CH_ANY = 0xFFFFFFFFu;
    enum : unsigned int { MAX_DEPTH = 5 };

    MMSAddress();
    MMSAddress(MMS::IField* field, const char* rootId, const char* text);
    MMSAddress(MMS::IField* field, const char* rootId, const unsigned int* nodes, unsigned int count);
    MMSAddress(const MMSAddress& other);
    MMSAddress& operator=(const MMSAddress& other);
    virtual ~MMSAddress();

    // Channels of a level: getChMin() to getChMax(), 0 to array size - 1.
    virtual unsigned int getChMin(unsigned int level) const;
    virtual unsigned int getChMax(unsigned int level) const;
    // The parameter's descriptor default at the address's channels.
    virtual unsigned int getDefault(JVariant& value) const;
    virtual bool isValidCh(unsigned int level, unsigned int ch) const;

    // The root id text is referred to, not copied. Every form sets all
    // channels to 0; a failure of the text forms leaves depth 0.
    unsigned int setAddress(MMS::IField* field, const char* rootId, const char* text);
    unsigned int setAddress(MMS::IField* field, const char* rootId, const unsigned int* nodes, unsigned int count);
    unsigned int setAddress(const char* text);
    unsigned int setAddress(const unsigned int* nodes, unsigned int count);
    unsigned int clear();
    unsigned int ignoreUserLevelRestriction();

    MMS::IField* field() const { return m_Field; }
    const char* rootId() const { return m_RootId; }
    const unsigned int* addrVector() const { return m_Nodes; }
    const unsigned int* chVector() const { return m_Channels; }
    unsigned int vectorLen() const { return m_Depth; }
    bool isValid() const { return m_Depth != 0; }
    bool isUserLevelExempt() const { return m_Exempt; }

    unsigned int getChildNodeNum() const;
    MMSAddress getChildAddress(unsigned int index) const;

    unsigned int getChNum(unsigned int level) const;
    unsigned int setCh(unsigned int level, unsigned int ch);
    unsigned int getCh(unsigned int level) const;
    unsigned int setChVector(const unsigned int* values, unsigned int count);
    unsigned int setChVector(unsigned int c0, unsigned int c1, unsigned int c2, unsigned int c3, unsigned int c4);
    unsigned int setAnyChAll();
    unsigned int setAnyCh(unsigned int level);
    bool isAnyCh(unsigned int level) const;
    bool isAnyCh() const;
    bool match(const MMSAddress& other) const;

    JVariant getDefault(unsigned int* code) const;

protected:
    // Called after every successful setAddress.
    virtual void onAddressSet();

private:
    void copyFrom(const MMSAddress& other);
    void resetVectors();

    MMS::IField* m_Field;
    const char* m_RootId;
    unsigned int m_Nodes[MAX_DEPTH];
    unsigned int m_Channels[MAX_DEPTH];
    unsigned int m_Depth;
    bool m_Exempt;
};

} // namespace MMSFUNC

#endif
