// A numbered set of parameter fields with a constant description per field.
#ifndef MMSFUNC_MMSF_FIELDCOLLECTION_H
#define MMSFUNC_MMSF_FIELDCOLLECTION_H

namespace MMS {
class IField;
}

namespace MMSFUNC {

// One row of a collection's field table.
struct FieldInfo {
    unsigned int index;     // 0xFFFFFFFF in the null row
    const char* name;       // the field's name
    const char* shortName;  // the field's tag: sub-tag of its file blocks
    unsigned int sceneData; // 1: the field's data belong to a scene
    unsigned int backupKind; // backup mode of the field; 0 none
};

class FieldCollection {
public:
    virtual ~FieldCollection() {}
    virtual MMS::IField* field(unsigned int index) const = 0;
    // m_NullInfo for an index out of range.
    virtual const FieldInfo* fieldInfo(unsigned int index) const = 0;
    virtual unsigned int fieldNum() const = 0;
    virtual unsigned int releaseAll() = 0;

    static const FieldInfo m_NullInfo;
};

} // namespace MMSFUNC

#endif
