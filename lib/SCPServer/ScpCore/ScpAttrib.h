// Descriptions of one parameter address, one meter address and one
// snapshot, with the fixed name lists of their enumerated fields.
#ifndef SCP_SCPATTRIB_H
#define SCP_SCPATTRIB_H

#include "SCPServer/ScpCore/ScpDefs.h"

namespace SCP {

class ScpAddressAttrib {
public:
    // The values double as subscripts into the name tables, so they must stay contiguous from 0
    // and in table order.
    enum Type { TYPE_INTEGER = 0, TYPE_FREQ = 1, TYPE_BINARY = 2 };
    enum UiType { UI_ANY = 0, UI_FADER, UI_LATCHSW, UI_UNLATCHSW, UI_LIST, UI_KNOB };
    enum Access { ACCESS_RW = 0, ACCESS_R = 1, ACCESS_W = 2 };

    ScpAddressAttrib();
    ScpAddressAttrib(const ScpAddressAttrib& other);
    ScpAddressAttrib& operator=(const ScpAddressAttrib& other);
    uint32_t clear();

    const char* typeToString() const;
    const char* uiTypeToString() const;
    const char* accessToString() const;
    // On failure the output is not left alone but set to the enum's first value, so check the
    // result before using it.
    static uint32_t stringToType(Type& out, const char* name);
    static uint32_t stringToUiType(UiType& out, const char* name);
    static uint32_t stringToAccess(Access& out, const char* name);

    ScpString address;
    uint32_t xCount;
    uint32_t yCount;
    int32_t minimum;
    int32_t maximum;
    int32_t defaultValue;
    // Not owned: whoever sets it must keep the text alive for as long as this record or a copy of
    // it is read. clear() makes it null, so a reader has to allow for no unit.
    const char* unit;
    Type type;
    UiType uiType;
    Access access;
    uint32_t scaling;
};

class ScpMeterAttrib {
public:
    enum Type { TYPE_LEVEL = 0, TYPE_HOLD, TYPE_GR, TYPE_VU };
    ScpMeterAttrib() { (void)clear(); }
    uint32_t clear();
    const char* typeToString() const;
    static uint32_t stringToType(Type& out, const char* name);

    // A bare pointer, unlike the ScpString in ScpAddressAttrib, so the text must outlive the
    // record. It is null after construction and after clear().
    const wchar_t* address;
    uint32_t count;
    Type type;
};

class ScpSnapshotAttrib {
public:
    enum Attrib { ATTRIB_EMPTY = 0, ATTRIB_USER, ATTRIB_PREINST, ATTRIB_RESERVE };
    ScpSnapshotAttrib();
    uint32_t clear();
    const char* attribToString() const;
    static uint32_t stringToAttrib(Attrib& out, const char* name);

    // Text, not a number, so it is emptied by clear() like the title and the comment.
    ScpString numberText;
    ScpString title;
    ScpString comment;
    Attrib attrib;
};

}  // namespace SCP

#endif  // SCP_SCPATTRIB_H
