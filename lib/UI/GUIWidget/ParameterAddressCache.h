// One binding of a widget: the address as given, the address last resolved,
// and what it resolved to (a parameter's data object or a node's numeric
// address) with the value expression of its kind.
#ifndef UI_GUIWIDGET_PARAMETERADDRESSCACHE_H
#define UI_GUIWIDGET_PARAMETERADDRESSCACHE_H

#include <vector>

#include <QString>

namespace ModelFramework {
class IModelData;
class IModelDataCollection;
class TempModelData;
} // namespace ModelFramework
namespace Expression {
class IExpression;
}

namespace UIWidgets {

class PAWidget;

// Can be moved but not copied, because each registration and each held data object must be given
// back exactly once.
class ParameterAddressCache {
public:
    ParameterAddressCache() {}
    ParameterAddressCache(ParameterAddressCache&& other) noexcept;
    ParameterAddressCache& operator=(ParameterAddressCache&& other) noexcept;
    ParameterAddressCache(const ParameterAddressCache&) = delete;
    ParameterAddressCache& operator=(const ParameterAddressCache&) = delete;
    // Has no widget to unregister, so clear() must have been called before a bound object is
    // destroyed.
    ~ParameterAddressCache() {}

    unsigned set(PAWidget& widget, const QString& name);
    unsigned refresh(PAWidget& widget);
    unsigned evaluateParameterAddress(const PAWidget& widget, QString& address) const;
    unsigned refreshCache(PAWidget& widget, const QString& address);
    void clear(PAWidget& widget) { clearCache(widget, false); }
    void clearCache(PAWidget& widget, bool keepName);

    // Replaces the expression chosen by kind; it lasts until the next rebinding or clear.
    void setExpression(Expression::IExpression* expression) { m_Expression = expression; }
    Expression::IExpression* expression() const { return m_Expression; }
    // Null for a node address and for an address without data.
    ModelFramework::IModelData* modelData() const { return m_ModelData; }
    const QString& parameter() const { return m_Parameter; }
    const QString& resolvedAddress() const { return m_Resolved; }
    const std::vector<unsigned>& numAddress() const { return m_NumAddress; }
    ModelFramework::IModelDataCollection* collection() const { return m_Collection; }

    static unsigned tempModelData(ModelFramework::TempModelData& out, const PAWidget& widget, const QString& address);

private:
    QString m_Parameter;
    // Compared with each new evaluation to decide whether to rebind.
    QString m_Resolved;
    // The collection that resolved the address; node observers are unregistered through it.
    ModelFramework::IModelDataCollection* m_Collection = nullptr;
    // Empty unless a node address is bound; never filled together with m_ModelData.
    std::vector<unsigned> m_NumAddress;
    ModelFramework::IModelData* m_ModelData = nullptr;
    // Not owned: it is dropped without a release.
    Expression::IExpression* m_Expression = nullptr;
};

} // namespace UIWidgets

#endif
