// One effect slot of the console as a small model of named parameters:
// bound to the slot's plug-in name and its 64 bank values, following the
// slot's type, answering names, ranges and expressions from the type's
// table, and writing through the parameters' link handlers.
#ifndef FXAPI_FXMODELACCESS_H
#define FXAPI_FXMODELACCESS_H

#include "FxAPI/fxapi_FxParamInfo.h"
#include "ModelFramework/IModelDataObserver.h"
#include "ModelFramework/ISimpleModelAccess.h"

namespace ModelFramework {
class IModelData;
class IModelDataCollection;
}  // namespace ModelFramework

namespace FXAPI {

class FxModelAccess : public ModelFramework::ISimpleModelAccess, public ModelFramework::IModelDataObserver {
public:
    static const unsigned int kBankNum = 64;

    FxModelAccess();
    ~FxModelAccess() override;

    unsigned int initialize(ModelFramework::IModelDataCollection* collection);
    // Binds to send effect (isInsert false) or insert effect number. With
    // resetToDefaults every bank value is set to the type's default (0
    // beyond its parameters) and the library name to the plug-in name,
    // all written at userLevel.
    unsigned int changeFxId(bool isInsert, unsigned int number, bool resetToDefaults,
                            ModelFramework::uint8 userLevel);
    // Binds without touching any value.
    unsigned int changeFxId(bool isInsert, unsigned int number);
    // A type change: writes pluginName into the slot's plug-in name at
    // userLevel and, only when that write succeeded, binds to the same slot
    // and resets it to the new type's defaults at userLevel. 0x80000000
    // when the name is no effect type, the slot has no plug-in name or the
    // write was refused; nothing is reset then.
    unsigned int changeFxType(bool isInsert, unsigned int number, const char* pluginName,
                              ModelFramework::uint8 userLevel);
    unsigned int refreshFxType();
    unsigned int release();

    const FxAddressConverter& converter() const { return m_converter; }
    bool isBound() const { return m_pluginName != nullptr; }
    bool isInsert() const { return m_isInsert; }
    unsigned int fxNumber() const { return m_number; }

    // ISimpleModelAccess
    void setCallback(ModelFramework::ISimpleModelAccessCallback* callback) override;
    const char* modelName() const override;
    unsigned int convertAddress(unsigned int& number, const char* text) const override;
    unsigned int addressNum() const override;
    const char* address(unsigned int number) const override;
    unsigned int type(unsigned int number) const override;
    unsigned int minimumValue(unsigned int number, JVariant& out) const override;
    unsigned int maximumValue(unsigned int number, JVariant& out) const override;
    unsigned int defaultValue(unsigned int number, JVariant& out) const override;
    unsigned int nominalValue(unsigned int number, JVariant& out) const override;
    unsigned int scaleValue(unsigned int number, unsigned int& out) const override;
    unsigned int stepValue(unsigned int number, JVariant& out) const override;
    const char* unitString(unsigned int number) const override;
    unsigned int kind(unsigned int number, unsigned int& out) const override;
    // Writes parameter n, first through its link handler when withHandler.
    unsigned int setValue(unsigned int number, const JVariant& value, ModelFramework::uint8 userLevel,
                          bool withHandler) override;
    unsigned int value(unsigned int number, JVariant& out, ModelFramework::uint8* state) const override;

    unsigned int convertMeterAddress(unsigned int& number, const char* text) const;

    // IModelDataObserver
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int reason) override;

private:
    FxModelAccess(const FxModelAccess&) = delete;
    FxModelAccess& operator=(const FxModelAccess&) = delete;

    const FxParamInfo* record(unsigned int n) const;
    unsigned int resetToDefaults(ModelFramework::uint8 userLevel);

    ModelFramework::IModelDataCollection* m_collection;
    ModelFramework::ISimpleModelAccessCallback* m_callback;
    ModelFramework::IModelData* m_pluginName;
    ModelFramework::IModelData* m_bank[kBankNum];
    FxAddressConverter m_converter;
    bool m_isInsert;
    unsigned int m_number;
};

}  // namespace FXAPI

#endif  // FXAPI_FXMODELACCESS_H
