// The compressor type names and their numbers.
#ifndef TAVRINGUI_COMMON_UTILCOMPTYPE_H
#define TAVRINGUI_COMMON_UTILCOMPTYPE_H

#include <QMap>
#include <QString>

namespace TAVRIN {

enum E_COMP_TYPE : int { E_COMP_TYPE_COMP = 0, E_COMP_TYPE_EXPANDER = 1, E_COMP_TYPE_DE_ESSER = 2 };

class UtilCompType {
public:
    UtilCompType();
    ~UtilCompType();

    // COMP for an empty or unknown name; names match exactly.
    E_COMP_TYPE compTypeStrToType(const QString& name) const;
    // Empty for a type without a name.
    QString compTypeToStr(E_COMP_TYPE type) const;

private:
    QMap<QString, E_COMP_TYPE> m_NameToType;
    QMap<E_COMP_TYPE, QString> m_TypeToName;
};

}  // namespace TAVRIN

#endif
