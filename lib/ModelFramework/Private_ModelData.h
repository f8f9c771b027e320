// The data object that model cores hand out: one parameter or collection
// node, with its text and numeric address and its observers. It forwards
// reads and writes to its model, checks the user level before a write,
// deletes itself when its last user let go, and outlives its model
// detached while observers still hold it.
#ifndef MODELFRAMEWORK_PRIVATE_MODELDATA_H
#define MODELFRAMEWORK_PRIVATE_MODELDATA_H

#include <string>
#include <vector>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataObserver.h"
#include "ModelFramework/IPrivate_ModelDataInterface.h"
#include "ModelFramework/ObserverSlots.h"

namespace ModelFramework {

class Private_ModelData : public IModelData {
public:
    static const JVariant NullValue;

    // An address of fewer than 3 words makes the object STATE_INVALID and
    // detached.
    Private_ModelData(IPrivate_ModelDataInterface& model, const char* text, const std::vector<unsigned int>& number,
                      unsigned int state);
    ~Private_ModelData() override;

    unsigned int state() const override { return m_State; }
    bool isUserLevelPermitted(uint8 tag) const override;
    unsigned int valueType(unsigned int* err) const override;
    const char* address(unsigned int* err) const override;
    size_t addressSize(unsigned int* err) const override;
    unsigned int chVector(std::vector<unsigned int>& out) const override;
    unsigned int setValue(const JVariant& value, uint8 tag) override;
    JVariant value(bool clearChanged, uint8* tagOut, unsigned int* err) const override;
    JVariant defaultValue(unsigned int* err) const override;
    JVariant nominalValue(unsigned int* err) const override;
    JVariant minimumValue(unsigned int* err) const override;
    JVariant maximumValue(unsigned int* err) const override;
    unsigned int scalingValue(unsigned int* err) const override;
    JVariant stepValue(unsigned int* err) const override;
    unsigned int kind(unsigned int* err) const override;
    unsigned int registerObserver(IModelDataObserver& observer) override;
    unsigned int unregisterObserver(IModelDataObserver& observer) override;
    unsigned int release() override;

    // The model is going away: observers hear NOTIFY_MODEL_CHANGED and the
    // object forgets its model.
    unsigned int clearInterface();
    unsigned int notify(unsigned int reason);
    // A value change: observers hear NOTIFY_VALUE_CHANGED, then release().
    unsigned int notify();

    size_t observerCapacity() const { return m_Observers.size(); }

private:
    Private_ModelData(const Private_ModelData&) = delete;
    Private_ModelData& operator=(const Private_ModelData&) = delete;

    // 0 when reads may go to the model, else the code to report.
    unsigned int readCheck() const;
    template <typename Read>
    JVariant readValue(unsigned int* err, Read read) const;
    template <typename Read>
    unsigned int readNumber(unsigned int* err, Read read) const;

    unsigned int m_State;
    std::string m_Text;
    std::string m_Root;
    IPrivate_ModelDataInterface* m_Model;
    std::vector<unsigned int> m_Number;
    unsigned int m_Notifying;
    ObserverSlots<IModelDataObserver> m_Observers;
    // The kind once read from a model whose kinds are fixed: every binding
    // of a page asks for it as the page opens.
    mutable unsigned int m_Kind = 0;
    mutable bool m_KindKnown = false;
};

} // namespace ModelFramework

#endif
