// The fields of a link framework's unit, each with its search tree, found
// by unit and field name (the framework's own fields under an empty unit).
#ifndef DEVCTRL_FIELDLIST_H
#define DEVCTRL_FIELDLIST_H

namespace MMS {
class IField;
class SearchTree;
}  // namespace MMS

namespace ParameterProc {

class FieldList {
public:
    struct Entry {
        char unitName[24];
        const char* fieldName;  // the caller's text
        MMS::IField* field;
        MMS::SearchTree* tree;
        Entry* next;
    };

    FieldList();
    ~FieldList();

    // 0x80000001 for a null field name, field or tree; 0x80000006 when the
    // names are taken; 0x80000002 out of memory.
    unsigned int setup(const char* unit, const char* field, MMS::IField* fieldObject, MMS::SearchTree* tree);
    const Entry* search(const char* unit, const char* field) const;
    const Entry* search(unsigned int index) const;
    MMS::IField* field(const char* unit, const char* field) const;
    MMS::IField* field(unsigned int index) const;
    MMS::SearchTree* searcher(const char* unit, const char* field) const;
    MMS::SearchTree* searcher(unsigned int index) const;
    unsigned int itemNum() const;

    FieldList(const FieldList&) = delete;
    FieldList& operator=(const FieldList&) = delete;

private:
    Entry* m_Head;
};

}  // namespace ParameterProc

#endif  // DEVCTRL_FIELDLIST_H
