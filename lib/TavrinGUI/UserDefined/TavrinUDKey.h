// The base of every user-defined key object: its panel element, its own
// Parameter2 and Option, the one parameter it watches for its function and
// the LED it lights.
#ifndef TAVRINGUI_USERDEFINED_TAVRINUDKEY_H
#define TAVRINGUI_USERDEFINED_TAVRINUDKEY_H

#include <QString>

#include <string>

#include "ModelFramework/IModelDataObserver.h"
#include "UI/GUIWidget/PanelId.h"
#include "jlib/JVariant.h"

namespace ModelFramework {
class IModelData;
class IModelDataCollection;
}  // namespace ModelFramework

namespace TAVRIN {

class TavrinChInfo;
class TavrinGUISystem;

class TavrinUDKey : public ModelFramework::IModelDataObserver {
public:
    enum LedPattern { LED_OFF = 0, LED_ON = 1, LED_TRANSPORT = 2, LED_UNUSED = 3, LED_ONE_SHOT = 4 };
    static constexpr unsigned int kFail = 0x80000000u;
    // The tag of a write a key makes to its own assignment: the manager then
    // refreshes the key's LED instead of rebuilding it.
    static constexpr unsigned char kOwnWriteTag = 0x21;

    TavrinUDKey(const UIWidgets::PanelId& id, unsigned int type);
    ~TavrinUDKey() override;
    TavrinUDKey(const TavrinUDKey&) = delete;
    TavrinUDKey& operator=(const TavrinUDKey&) = delete;

    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int reason) override;
    virtual unsigned int initialize() { return 0; }
    virtual unsigned int press() { return 0; }
    virtual unsigned int hold() { return 0; }
    virtual unsigned int repeat() { return 0; }
    virtual unsigned int release() { return 0; }
    virtual unsigned int updateLED() { return 0; }
    virtual bool isValid() const { return true; }
    virtual void setBankSelect(unsigned int bank) { m_bank = bank; }
    virtual unsigned int setLED(LedPattern pattern);

    unsigned int setModelDataCollection(ModelFramework::IModelDataCollection* collection);
    ModelFramework::IModelDataCollection* modelDataCollection() const { return m_collection; }
    unsigned int setObservedAddress(const std::string& address);
    unsigned int unsetObservedAddress();
    ModelFramework::IModelData* observedModelData() const { return m_observed; }
    // The control's own Parameter2 and Option; empty for a panel element
    // that is no user-defined key or foot switch.
    const QString& mmsParam2() const { return m_param2Address; }
    const QString& mmsOption() const { return m_optionAddress; }

    unsigned int type() const { return m_type; }
    const UIWidgets::PanelId& panelId() const { return m_id; }

protected:
    // Parameter2 and Option as text (empty when unreadable).
    QString param2Text() const;
    QString optionText() const;
    // Parameter2 read as the packed number of a channel; invalid when it is
    // no number.
    TavrinChInfo channelOfParam2() const;
    // The observed value as an unsigned number (0 when nothing is observed).
    unsigned int observedValue() const;
    unsigned int writeObserved(const JVariant& value);
    // Reads and writes any address through the collection.
    JVariant readValue(const QString& address) const;
    unsigned int writeValue(const QString& address, const JVariant& value, unsigned char tag = 0);
    // Binds a parameter of its own beside the observed one (null when absent).
    ModelFramework::IModelData* bind(const QString& address);
    void unbind(ModelFramework::IModelData*& data);
    static TavrinGUISystem* guiSystem();

    unsigned int m_type;

private:
    UIWidgets::PanelId m_id;
    unsigned int m_bank;
    QString m_param2Address;
    QString m_optionAddress;
    ModelFramework::IModelDataCollection* m_collection;
    ModelFramework::IModelData* m_observed;
};

}  // namespace TAVRIN

#endif
