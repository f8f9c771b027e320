// One parameter slot of a panel object: the address as given, the address
// last resolved and what it resolved to (a parameter's data, or a node's
// numeric address), with the value expression of the parameter's kind.
#ifndef UI_HUISYSTEM_HUI_PARAMETERADDRESSCACHE_H
#define UI_HUISYSTEM_HUI_PARAMETERADDRESSCACHE_H

#include "UI/HUISystem/hui_HUIString.h"

#include <vector>

namespace ModelFramework {
class IModelData;
class IModelDataCollection;
class TempModelData;
}  // namespace ModelFramework
namespace Expression {
class IExpression;
}

namespace HUISYSTEM {

class HUIObject;

class ParameterAddressCache {
public:
    ParameterAddressCache();
    // Moving hands the reference on; the cache moved from holds nothing.
    ParameterAddressCache(ParameterAddressCache&& other) noexcept;
    ParameterAddressCache& operator=(ParameterAddressCache&& other) noexcept;
    ParameterAddressCache(const ParameterAddressCache&) = delete;
    ParameterAddressCache& operator=(const ParameterAddressCache&) = delete;
    // The owner clears its slots before it goes; a reference still held
    // here is given back without touching the owner.
    ~ParameterAddressCache();

    unsigned int set(HUIObject& owner, const HUIString& name);
    unsigned int refresh(HUIObject& owner);
    // Binds the slot's address anew on the collections as they are now,
    // whatever it held: after the tree was built again a parameter's old
    // data is detached and a node's observer list went with its old core.
    unsigned int rebind(HUIObject& owner);
    unsigned int clear(HUIObject& owner) { return clearCache(owner, false); }
    unsigned int refreshCache(HUIObject& owner, const HUIString& address);
    unsigned int clearCache(HUIObject& owner, bool keepName);
    unsigned int evaluateParameterAddress(HUIObject& owner, HUIString& address) const;
    bool hasParameterAddressEvaluator(HUIObject& owner) const;
    void setExpression(Expression::IExpression* expression) { m_pExpression = expression; }

    const HUIString& parameter() const { return m_Name; }
    const HUIString& resolvedAddress() const { return m_Resolved; }
    ModelFramework::IModelData* modelData() const { return m_pModelData; }
    Expression::IExpression* expression() const { return m_pExpression; }
    const std::vector<unsigned int>& numAddress() const { return m_NumAddress; }
    ModelFramework::IModelDataCollection* collection() const { return m_pCollection; }

    static unsigned int tempModelData(ModelFramework::TempModelData& out, const HUIObject& owner,
                                      const HUIString& address);

private:
    HUIString m_Name;
    HUIString m_Resolved;
    ModelFramework::IModelDataCollection* m_pCollection;
    std::vector<unsigned int> m_NumAddress;
    ModelFramework::IModelData* m_pModelData;
    Expression::IExpression* m_pExpression;
};

}  // namespace HUISYSTEM

#endif
