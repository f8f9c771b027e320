// Address of one node of a parameter field: the field, the root name, up to
// five node indices with the channel (array index) of every level, and the
// door through which clients read and write single parameters. A level may
// be left open (CH_ANY): reads and writes then visit every channel of it.
// Writes are checked against the current user's rights before any of the
// tree's locks is taken.
#ifndef MMSFUNC_MMSF_MMSADDRESS_H
#define MMSFUNC_MMSF_MMSADDRESS_H

#include <vector>

#include "jlib/JVariant.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class FieldCollection;

class MMSAddress {
public:
    static constexpr unsigned int CH_ANY = 0xFFFFFFFFu;
    enum : unsigned int { MAX_DEPTH = 5 };
    // What a value read returns.
    enum GetOpeType : unsigned int { GET_VALUE = 0, GET_DEFAULT = 1, GET_MINIMUM = 2, GET_MAXIMUM = 3 };
    static constexpr unsigned int USER_LEVEL_REFUSED = 0x8000000Eu;

    MMSAddress();
    MMSAddress(MMS::IField* field, const char* rootId, const char* text);
    MMSAddress(MMS::IField* field, const char* rootId, const unsigned int* nodes, unsigned int count);
    MMSAddress(const FieldCollection* collection, unsigned int fieldIndex, const char* rootId, const char* text);
    MMSAddress(const FieldCollection* collection, unsigned int fieldIndex, const char* rootId,
               const unsigned int* nodes, unsigned int count);
    MMSAddress(const MMSAddress& other);
    MMSAddress& operator=(const MMSAddress& other);
    virtual ~MMSAddress();

    // Channels of a level: getChMin() to getChMax(), 0 to array size - 1.
    virtual unsigned int getChMin(unsigned int level) const;
    virtual unsigned int getChMax(unsigned int level) const;
    virtual unsigned int getMinimum(JVariant& value) const;
    virtual unsigned int getMaximum(JVariant& value) const;
    // The application's default for this address (its own table first,
    // else the descriptor default).
    virtual unsigned int getDefault(JVariant& value) const;
    virtual unsigned int getNominal(JVariant& value) const;
    // The output is 1 when the read fails.
    virtual unsigned int getScale(unsigned int& scale) const;
    virtual unsigned int getStep(JVariant& value) const;
    // On success the kind itself, on failure 0x80000000 with the output 0.
    virtual unsigned int getKind(unsigned int& kind) const;
    // One element; fails when any level is open. `subscriber` picks the
    // change-mark area read (and cleared with clearMark).
    virtual unsigned int getValue(JVariant& value, unsigned char* changed = nullptr, unsigned char clearMark = 0,
                                  unsigned int subscriber = 0) const;
    // Every element the open levels cover, outer level slowest, under the
    // field's ctrl and get holds. When a level was open and some elements
    // could not be read, the first failure is returned; the others are read.
    virtual unsigned int getValues(unsigned int opeType, std::vector<JVariant>& values, unsigned char* changed = nullptr,
                                   unsigned char clearMark = 0, unsigned int subscriber = 0) const;
    // Writes under the field's ctrl and set holds after the user-level
    // check (0x8000000E when refused; a warning only when the value would
    // have changed). Open levels take the values in the order getValues
    // reads them; an element without a value is not written and counts as
    // failed. When a level was open the first failure is returned and every
    // element that can be written still is.
    virtual unsigned int setValue(const JVariant& value, unsigned char origin = 0, unsigned char notifySelf = 1,
                                  unsigned short checkOption = 0, unsigned int subscriber = 0);
    virtual unsigned int setValueStr(const char* text, unsigned char origin = 0, unsigned char notifySelf = 1,
                                     unsigned short checkOption = 0, unsigned int subscriber = 0);
    virtual unsigned int setValues(const std::vector<JVariant>& values, unsigned char origin = 0,
                                   unsigned char notifySelf = 1, unsigned short checkOption = 0,
                                   unsigned int subscriber = 0);
    virtual bool isValidCh(unsigned int level, unsigned int ch) const;

    // The root id text is referred to, not copied. Every form sets all
    // channels to 0; a failure of the text forms leaves depth 0.
    unsigned int setAddress(MMS::IField* field, const char* rootId, const char* text);
    unsigned int setAddress(MMS::IField* field, const char* rootId, const unsigned int* nodes, unsigned int count);
    unsigned int setAddress(const char* text);
    unsigned int setAddress(const unsigned int* nodes, unsigned int count);
    unsigned int setAddress(const FieldCollection* collection, unsigned int fieldIndex, const char* rootId,
                            const char* text);
    unsigned int setAddress(const FieldCollection* collection, unsigned int fieldIndex, const char* rootId,
                            const unsigned int* nodes, unsigned int count);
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
    // The text form (names from the root down, no root, no indices).
    unsigned int getAddressBuffSize() const;
    unsigned int getAddress(char* buffer, unsigned int size) const;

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

    unsigned int getType(unsigned int& type) const;
    // Whether the node carries a change mark for `subscriber` (0: the
    // calling task). False without field and, with a soft assertion, for an
    // open level.
    bool isChanged(unsigned char clearMark = 0, unsigned int subscriber = 0) const;
    // True for an exempt address, else the current user's filter decides.
    bool isUserLevelPermitted(unsigned char origin) const;

    // The attribute, with the code of the reference form through `code`.
    unsigned int getType(unsigned int* code) const;
    JVariant getMinimum(unsigned int* code) const;
    JVariant getMaximum(unsigned int* code) const;
    JVariant getDefault(unsigned int* code) const;
    JVariant getNominal(unsigned int* code) const;
    unsigned int getScale(unsigned int* code) const;
    JVariant getStep(unsigned int* code) const;
    unsigned int getKind(unsigned int* code) const;
    JVariant getValue(unsigned int* code, unsigned char* changed = nullptr, unsigned char clearMark = 0,
                      unsigned int subscriber = 0) const;

protected:
    // Called after every successful setAddress.
    virtual void onAddressSet();

private:
    struct Expansion;

    void copyFrom(const MMSAddress& other);
    void resetVectors();
    bool ready() const { return m_Field != nullptr && m_Depth != 0; }
    unsigned int readAttribute(unsigned int (MMS::IField::*read)(JVariant*, const char*, const unsigned int*,
                                                                 unsigned int),
                               JVariant& value) const;
    unsigned int expand(Expansion& work, unsigned int level) const;
    unsigned int write(const std::vector<JVariant>& values, unsigned char origin, unsigned char notifySelf,
                       unsigned short checkOption, unsigned int subscriber);

    MMS::IField* m_Field;
    const char* m_RootId;
    unsigned int m_Nodes[MAX_DEPTH];
    unsigned int m_Channels[MAX_DEPTH];
    unsigned int m_Depth;
    bool m_Exempt;
};

} // namespace MMSFUNC

#endif
