// Value classes of linkable parameters and the conversion of tree values to
// and from a link's 32-bit values.
#ifndef MMS_CORE_LINKVALUE_H
#define MMS_CORE_LINKVALUE_H

#include "MMS/Core/LinkCollection.h"
#include "jlib/JVariant.h"

namespace MMS {

// Value class of a parameter type code; LINK_CLASS_NONE when it cannot be linked.
inline unsigned int linkValueClass(unsigned int type)
{
    switch (type) {
    case 0x001:
    case 0x002:
    case 0x004:
    case 0x101:
    case 0x102:
    case 0x104:
        return LINK_CLASS_INTEGER;
    case 0x304:
        return LINK_CLASS_FLOAT;
    default:
        return LINK_CLASS_NONE;
    }
}

// A tree value as an int32 (unsigned values keep their 32 bits) or a float.
inline bool linkInfoFromVariant(LinkInfoPrivate* out, const JVariant& value, unsigned int valueClass)
{
    bool ok = false;
    if (valueClass == LINK_CLASS_INTEGER) {
        if (value.getType() == JVariant::TYPE_UINT32) {
            const unsigned int u = value.toUInt32(&ok);
            if (ok) {
                out->setBits(u);
            }
        } else {
            const int i = value.toInt32(&ok);
            if (ok) {
                out->setInt(i);
            }
        }
    } else {
        const float f = value.toFloat(&ok);
        if (ok) {
            out->setFloat(f);
        }
    }
    return ok;
}

inline JVariant linkInfoToVariant(const LinkInfoPrivate& value, unsigned int valueClass)
{
    if (valueClass == LINK_CLASS_INTEGER) {
        return JVariant(static_cast<int>(value.getInt()));
    }
    return JVariant(value.getFloat());
}

// Integer equality for integer links, float equality otherwise.
inline bool linkInfoEqual(const LinkInfoPrivate& a, const LinkInfoPrivate& b, unsigned int valueClass)
{
    if (valueClass == LINK_CLASS_INTEGER) {
        return a.getInt() == b.getInt();
    }
    return a.getFloat() == b.getFloat();
}

}  // namespace MMS

#endif  // MMS_CORE_LINKVALUE_H
