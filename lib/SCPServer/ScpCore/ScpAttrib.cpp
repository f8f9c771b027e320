/*
 * Translates the enumerated fields of the attribute records to fixed names and back, and resets or
 * copies the records. Both directions of a field read the same table, nameOf() by subscript and
 * valueOf() by search, so a name that is written out can be read in again. A value outside its
 * table becomes "?", and an unknown name gives an error code. The constructors rely on clear() or
 * on assignment to give the plain fields their first values.
 */
#include "SCPServer/ScpCore/ScpAttrib.h"

#include <cstring>

namespace SCP {

namespace {

// The order must follow the enum values, since the value is the subscript: TYPE_FREQ is 1 and
// gives "freq". The same holds for the tables below; a new enum value needs its name at the same
// position.
const char* const kTypeNames[] = {"integer", "freq", "binary"};
const char* const kUiNames[] = {"any", "fader", "latchsw", "unlatchsw", "list", "knob"};
const char* const kAccessNames[] = {"rw", "r", "w"};
const char* const kMeterTypeNames[] = {"level", "hold", "gr", "vu"};
const char* const kSnapshotNames[] = {"empty", "user", "preinst", "reserve"};

// The sign is tested before the cast, because a negative value would turn into a huge size_t. With
// the three type names, 2 gives "binary" and 3 gives "?".
template <size_t N>
const char* nameOf(const char* const (&names)[N], int value)
{
    return value >= 0 && static_cast<size_t>(value) < N ? names[value] : "?";
}

// Needs an exact match including case, so "Fader" is not found. N comes from the table itself, so
// the loop follows when a name is added.
template <typename E, size_t N>
uint32_t valueOf(E& out, const char* const (&names)[N], const char* name)
{
    // Set before any test, so a failed call still leaves a defined value. That value is also the
    // first valid one, so only the return code tells failure from "integer" or "any".
    out = static_cast<E>(0);
    if (name == nullptr) {
        return 0x80000000u;
    }
    for (size_t i = 0; i < N; ++i) {
        if (std::strcmp(names[i], name) == 0) {
            out = static_cast<E>(i);
            return 0;
        }
    }
    return 0x80000000u;
}

}  // namespace

ScpAddressAttrib::ScpAddressAttrib() : address(201, scpStringAllocator()) { (void)clear(); }

// Sets up the string with its allocator first and leaves the rest to operator=, so the list of
// copied fields exists once. A field added to the class must be added there and in clear().
ScpAddressAttrib::ScpAddressAttrib(const ScpAddressAttrib& other) : address(201, scpStringAllocator())
{
    *this = other;
}

ScpAddressAttrib& ScpAddressAttrib::operator=(const ScpAddressAttrib& other)
{
    if (this != &other) {
        address = other.address;
        xCount = other.xCount;
        yCount = other.yCount;
        minimum = other.minimum;
        maximum = other.maximum;
        defaultValue = other.defaultValue;
        // Copies the pointer only; both records then share one unit text.
        unit = other.unit;
        type = other.type;
        uiType = other.uiType;
        access = other.access;
        scaling = other.scaling;
    }
    return *this;
}

uint32_t ScpAddressAttrib::clear()
{
    address.clear();
    xCount = yCount = 0;
    minimum = maximum = defaultValue = 0;
    unit = nullptr;
    type = TYPE_INTEGER;
    uiType = UI_ANY;
    access = ACCESS_RW;
    scaling = 0;
    return 0;
}

const char* ScpAddressAttrib::typeToString() const { return nameOf(kTypeNames, type); }
const char* ScpAddressAttrib::uiTypeToString() const { return nameOf(kUiNames, uiType); }
const char* ScpAddressAttrib::accessToString() const { return nameOf(kAccessNames, access); }
uint32_t ScpAddressAttrib::stringToType(Type& out, const char* name) { return valueOf(out, kTypeNames, name); }
uint32_t ScpAddressAttrib::stringToUiType(UiType& out, const char* name) { return valueOf(out, kUiNames, name); }
uint32_t ScpAddressAttrib::stringToAccess(Access& out, const char* name) { return valueOf(out, kAccessNames, name); }

uint32_t ScpMeterAttrib::clear()
{
    address = nullptr;
    count = 0;
    type = TYPE_LEVEL;
    return 0;
}

const char* ScpMeterAttrib::typeToString() const { return nameOf(kMeterTypeNames, type); }
uint32_t ScpMeterAttrib::stringToType(Type& out, const char* name) { return valueOf(out, kMeterTypeNames, name); }

ScpSnapshotAttrib::ScpSnapshotAttrib()
    : numberText(11, scpStringAllocator()), title(65, scpStringAllocator()), comment(201, scpStringAllocator())
{
    (void)clear();
}

uint32_t ScpSnapshotAttrib::clear()
{
    numberText.clear();
    title.clear();
    comment.clear();
    attrib = ATTRIB_EMPTY;
    return 0;
}

const char* ScpSnapshotAttrib::attribToString() const { return nameOf(kSnapshotNames, attrib); }
uint32_t ScpSnapshotAttrib::stringToAttrib(Attrib& out, const char* name) { return valueOf(out, kSnapshotNames, name); }

}  // namespace SCP
