/*
 * Writes the key type's mode text to the panel SEL mode address on press and an empty text on
 * release, with the LED lit in between. initialize() must set the observed address first, since
 * reading and writing go through it.
 */
#include "TavrinGUI/UserDefined/TavrinUDKeySetBySel.h"

#include <cstring>

#include "ModelFramework/IModelData.h"

namespace TAVRIN {

// Indexed by m_type, so the order is fixed; isSetBySelMode() compares these exact texts.
const char* const funcStringTable[4] = {"+48V", "Phase", "PreSend", "ToST"};

unsigned int TavrinUDKeySetBySel::initialize()
{
    // The table has four entries, so a larger type must not reach it.
    if (m_type >= 4) {
        return kFail;
    }
    (void)setObservedAddress("/Volatile/PanelSEL:0/Mode:0");
    (void)setLED(LED_OFF);
    return 0;
}

bool TavrinUDKeySetBySel::isSetBySelMode() const
{
    if (m_type >= 4 || observedModelData() == nullptr) {
        return false;
    }
    const JVariant value = observedModelData()->value(false, nullptr, nullptr);
    const char* text = value.toString();
    return text != nullptr && std::strcmp(text, funcStringTable[m_type]) == 0;
}

unsigned int TavrinUDKeySetBySel::setSetBySelMode(bool on)
{
    if (m_type >= 4) {
        return kFail;
    }
    const char* text = on ? funcStringTable[m_type] : "";
    (void)writeObserved(JVariant(text, static_cast<unsigned int>(std::strlen(text))));
    return 0;
}

unsigned int TavrinUDKeySetBySel::press()
{
    (void)setSetBySelMode(true);
    return setLED(LED_ON);
}

unsigned int TavrinUDKeySetBySel::release()
{
    (void)setSetBySelMode(false);
    return setLED(LED_OFF);
}

}  // namespace TAVRIN
