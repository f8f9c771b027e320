/*
 * Translates compressor type names to numbers and back through two maps, both filled in the
 * constructor from one table so that they stay each other's inverse.
 */
#include "TavrinGUI/Common/UtilCompType.h"

namespace TAVRIN {

UtilCompType::UtilCompType()
{
    const struct {
        const char* name;
        E_COMP_TYPE type;
    } rows[] = {{"COMP", E_COMP_TYPE_COMP}, {"EXPANDER", E_COMP_TYPE_EXPANDER}, {"DE-ESSER", E_COMP_TYPE_DE_ESSER}};
    for (const auto& row : rows) {
        m_NameToType.insert(QLatin1String(row.name), row.type);
        m_TypeToName.insert(row.type, QLatin1String(row.name));
    }
}

UtilCompType::~UtilCompType()
{
    m_NameToType.clear();
    m_TypeToName.clear();
}

E_COMP_TYPE UtilCompType::compTypeStrToType(const QString& name) const
{
    return m_NameToType.value(name, E_COMP_TYPE_COMP);
}

QString UtilCompType::compTypeToStr(E_COMP_TYPE type) const
{
    // The range test relies on the types being consecutive, 0 to 2; a 3 gives an empty string.
    if (type < E_COMP_TYPE_COMP || type > E_COMP_TYPE_DE_ESSER) {
        return QString();
    }
    return m_TypeToName.value(type);
}

}  // namespace TAVRIN
