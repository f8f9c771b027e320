/*
 * Turns presses, releases and model changes of user-defined keys into writes to the console's
 * model tree and LED updates. initialize() goes first: from the key's type and second-parameter
 * text it works out which node to observe, or six nodes for the all-mute key, and the later calls
 * read and write there. Latching keys share one press and release scheme and override only what
 * differs. Press and release leave the LED alone; dataChanged() refreshes it once the model
 * reports a new value, so changes made elsewhere show too.
 */
#include "TavrinGUI/UserDefined/TavrinUDKeySwitches.h"

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"

namespace TAVRIN {

namespace {

// Callers append parts that begin with a slash, such as "/On:0", to this path.
std::string prefixOf(const TavrinChInfo& channel)
{
    return channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT);
}

}  // namespace

// Compares addresses, so only a notice from the very node this key observes refreshes the LED. The
// LED result is dropped and 0 returned in every case.
unsigned int TavrinUDKeyLatch::dataChanged(const ModelFramework::IModelData& data, unsigned int)
{
    if (&data == observedModelData()) {
        (void)updateLED();
    }
    return 0;
}

unsigned int TavrinUDKeyLatch::setOn(bool on)
{
    return writeObserved(JVariant(on ? 1 : 0));
}

// An on parameter is left for release() to switch off. Starting from off: the first press writes 1
// and sets m_latch, its release sees the latch and only clears it; the second press does nothing
// and its release writes 0.
unsigned int TavrinUDKeyLatch::press()
{
    if (isOn()) {
        return 0;
    }
    const unsigned int result = setOn(true);
    m_latch = true;
    return result;
}

// Without the m_latch test the release of the same stroke would undo what press() just switched
// on. The latch is cleared in either case, so the next stroke starts afresh. If the parameter went
// off meanwhile, nothing is written.
unsigned int TavrinUDKeyLatch::release()
{
    unsigned int result = 0;
    if (isOn() && !m_latch) {
        result = setOn(false);
    }
    m_latch = false;
    return result;
}

unsigned int TavrinUDKeyLatch::updateLED()
{
    return setLED(isOn() ? LED_ON : LED_OFF);
}

// ---------------------------------------------------------------- channel on, cue

TavrinChInfo TavrinUDKeyChOn::getChInfoFromParam2() const
{
    return channelOfParam2();
}

bool TavrinUDKeyChOn::isValid() const
{
    return getChInfoFromParam2().isValidForProduct();
}

unsigned int TavrinUDKeyChOn::initialize()
{
    (void)setObservedAddress(prefixOf(getChInfoFromParam2()) + "/Fader:0/On:0");
    (void)updateLED();
    return 0;
}

TavrinChInfo TavrinUDKeyCue::getChInfoFromParam2() const
{
    return channelOfParam2();
}

bool TavrinUDKeyCue::isValid() const
{
    return getChInfoFromParam2().isValidForProduct();
}

unsigned int TavrinUDKeyCue::initialize()
{
    std::string address = prefixOf(getChInfoFromParam2()) + "/On:0";
    // Cue state lives in another branch of the tree than the channel itself.
    // "/Mixing/InputChannel:3/On:0" becomes "/Volatile/Cue:0/InputChannel:3/On:0"; the 7 is the
    // length of "/Mixing". An address without that part is used as it is.
    const std::string::size_type at = address.find("/Mixing");
    if (at != std::string::npos) {
        address.replace(at, 7, "/Volatile/Cue:0");
    }
    (void)setObservedAddress(address);
    (void)updateLED();
    return 0;
}

// Cueing a channel also selects it when the auto-select preference is nonzero, but only after the
// cue write has succeeded. Switching cue off leaves the selection alone. The returned result is
// that of the cue write; a failed selection is not reported.
unsigned int TavrinUDKeyCue::setOn(bool on)
{
    const unsigned int result = TavrinUDKeyLatch::setOn(on);
    if (on && result == 0 &&
        readValue(QStringLiteral("/ConsoleSetup/Preference:0/AutoSelect:0/Cue:0")).toUInt32() != 0) {
        (void)writeValue(QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0"),
                         JVariant(getChInfoFromParam2().toData()));
    }
    return result;
}

// ---------------------------------------------------------------- effect, meter, monitor

TavrinUDKeyEffect::TavrinUDKeyEffect(const UIWidgets::PanelId& id, unsigned int type) : TavrinUDKeyLatch(id, type)
{
    // Key texts count from 1, nodes from 0: "FX 2" maps to "/FX/FX:1/Bypass:0" and "INS FX 6" to
    // "/FX/InsFX:5/Bypass:0". The texts must match the stored second parameter exactly, as
    // initialize() looks them up unchanged.
    for (int i = 0; i < 2; ++i) {
        m_bypass.insert(QStringLiteral("FX %1").arg(i + 1), QStringLiteral("/FX/FX:%1/Bypass:0").arg(i));
    }
    for (int i = 0; i < 6; ++i) {
        m_bypass.insert(QStringLiteral("INS FX %1").arg(i + 1), QStringLiteral("/FX/InsFX:%1/Bypass:0").arg(i));
    }
}

unsigned int TavrinUDKeyEffect::initialize()
{
    // An unknown effect text fails before the observed address or the LED is touched.
    const auto found = m_bypass.constFind(param2Text());
    if (found == m_bypass.constEnd()) {
        return kFail;
    }
    (void)setObservedAddress(found.value().toStdString());
    (void)updateLED();
    return 0;
}

unsigned int TavrinUDKeyMeter::initialize()
{
    (void)setObservedAddress("/Setup/Meter:0/PeakHold:0/On:0");
    (void)updateLED();
    return 0;
}

namespace {

struct MonitorSource {
    const char* name;
    int value;
    bool onRack;
};
// Second-parameter texts and the numbers written to the source node. "ST IN 1" and "ST IN" share
// value 3, so a key stored under either name selects the same source. onRack false hides a row on
// the rack model.
const MonitorSource kMonitorSources[] = {{"", 0, true},        {"STEREO", 1, true},    {"SUB", 2, true},
                                         {"ST IN 1", 3, true}, {"ST IN", 3, true},     {"ST IN 2", 4, false},
                                         {"USB 33/34", 5, true}, {"Playback", 6, true}};

}  // namespace

// Looks the key's text up in the source table. On the rack, "ST IN 2" matches no usable row and
// gives -1; on other models it gives 4.
int TavrinUDKeyMonitor::getSourceValue() const
{
    const bool rack = TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT) ==
                      TavrinProductInfo::PRODUCT_ZQRACK;
    const QString text = param2Text();
    for (const MonitorSource& source : kMonitorSources) {
        if ((source.onRack || !rack) && text == QLatin1String(source.name)) {
            return source.value;
        }
    }
    return -1;
}

// Type 0 is the monitor output switch and needs no source, so its text is not looked at.
bool TavrinUDKeyMonitor::isValid() const
{
    return m_type == 0 || getSourceValue() != -1;
}

// Type 0 observes the output switch and type 1 the source selector; higher types are refused
// before an address is set.
unsigned int TavrinUDKeyMonitor::initialize()
{
    if (m_type > 1) {
        return kFail;
    }
    (void)setObservedAddress(m_type == 0 ? "/Setup/Monitor:0/Out:0/On:0" : "/Setup/Monitor:0/Source:0/Select:0");
    (void)updateLED();
    return 0;
}

unsigned int TavrinUDKeyMonitor::setSourceSelect()
{
    // Selecting the source that is already active goes back to 0. For "SUB" (2), an observed 1
    // writes 2, and an observed 2 writes 0. A text with no match (-1) counts as 0, which keeps the
    // negative value out of the unsigned comparison and the write.
    const int own = getSourceValue() < 0 ? 0 : getSourceValue();
    const unsigned int next = observedValue() == static_cast<unsigned int>(own) ? 0u : static_cast<unsigned int>(own);
    return writeObserved(JVariant(next));
}

unsigned int TavrinUDKeyMonitor::press()
{
    if (m_type > 1) {
        return kFail;
    }
    return m_type == 0 ? TavrinUDKeyLatch::press() : setSourceSelect();
}

unsigned int TavrinUDKeyMonitor::release()
{
    if (m_type > 1) {
        return kFail;
    }
    // Source selection is complete on press. The latch's release would find a nonzero source and
    // no m_latch, and write 0 over the choice just made.
    return m_type == 0 ? TavrinUDKeyLatch::release() : 0;
}

unsigned int TavrinUDKeyMonitor::updateLED()
{
    if (m_type > 1) {
        return kFail;
    }
    if (m_type == 0) {
        return TavrinUDKeyLatch::updateLED();
    }
    const int own = getSourceValue() < 0 ? 0 : getSourceValue();
    // Lit when the active source is this key's own. The null test comes first, so a key with no
    // bound node stays dark whatever its own value.
    return setLED(observedModelData() != nullptr && observedValue() == static_cast<unsigned int>(own) ? LED_ON
                                                                                                     : LED_OFF);
}

// ---------------------------------------------------------------- mute masters

TavrinUDKeyMuteMaster::~TavrinUDKeyMuteMaster()
{
    // The bindings made by initialize() for the all-mute key must be given back before the key
    // goes away. For other types the entries are still null.
    for (ModelFramework::IModelData*& master : m_masters) {
        unbind(master);
    }
}

unsigned int TavrinUDKeyMuteMaster::initialize()
{
    if (m_type > ALL_MUTE) {
        return kFail;
    }
    // Types 0 to 5 are the index of a single master, so type 2 observes
    // "/Setup/MuteMaster:2/On:0". ALL_MUTE binds the six nodes itself instead, as the observed
    // address holds just one.
    if (m_type < ALL_MUTE) {
        (void)setObservedAddress(QStringLiteral("/Setup/MuteMaster:%1/On:0").arg(m_type).toStdString());
    } else {
        if (modelDataCollection() == nullptr) {
            return kFail;
        }
        for (int i = 0; i < MASTER_COUNT; ++i) {
            m_masters[i] = bind(QStringLiteral("/Setup/MuteMaster:%1/On:0").arg(i));
        }
    }
    (void)updateLED();
    return 0;
}

bool TavrinUDKeyMuteMaster::isOn() const
{
    if (m_type != ALL_MUTE) {
        return TavrinUDKeyLatch::isOn();
    }
    // All six on; masters the tree lacks are skipped.
    for (ModelFramework::IModelData* master : m_masters) {
        // One master that is off makes the whole key off, so the next press switches all six on.
        if (master != nullptr && master->value(false, nullptr, nullptr).toUInt32() == 0) {
            return false;
        }
    }
    return true;
}

unsigned int TavrinUDKeyMuteMaster::setOn(bool on)
{
    if (m_type > ALL_MUTE) {
        return kFail;
    }
    if (m_type != ALL_MUTE) {
        return TavrinUDKeyLatch::setOn(on);
    }
    unsigned int result = 0;
    // Goes on after a failed write so that the remaining masters are still set; one failure is
    // enough to make the result kFail.
    for (ModelFramework::IModelData* master : m_masters) {
        if (master != nullptr && ModelFramework::isERR(master->setValue(JVariant(on ? 1 : 0), 0))) {
            result = kFail;
        }
    }
    return result;
}

// Does not compare the node as the latch does: for ALL_MUTE the notice comes from one of the bound
// masters, which is not the observed node.
unsigned int TavrinUDKeyMuteMaster::dataChanged(const ModelFramework::IModelData&, unsigned int)
{
    return updateLED();
}

unsigned int TavrinUDKeyMuteMaster::press()
{
    return m_type > ALL_MUTE ? kFail : TavrinUDKeyLatch::press();
}

unsigned int TavrinUDKeyMuteMaster::release()
{
    return m_type > ALL_MUTE ? kFail : TavrinUDKeyLatch::release();
}

unsigned int TavrinUDKeyMuteMaster::updateLED()
{
    if (m_type > ALL_MUTE) {
        return setLED(LED_OFF);
    }
    if (m_type != ALL_MUTE && observedModelData() == nullptr) {
        return setLED(LED_OFF);
    }
    return TavrinUDKeyLatch::updateLED();
}

// ---------------------------------------------------------------- oscillator, automixer

bool TavrinUDKeyOscillator::isValid() const
{
    // Only type 1, the send assignment, depends on a channel.
    return m_type != 1 || channelOfParam2().isValidForProduct();
}

unsigned int TavrinUDKeyOscillator::initialize()
{
    if (m_type > 1) {
        return kFail;
    }
    if (m_type == 0) {
        (void)setObservedAddress("/Volatile/Oscillator:0/On:0");
    } else {
        const TavrinChInfo channel = channelOfParam2();
        const char* node = nullptr;
        // An invalid channel is turned into -1 so that its category is not used. Categories
        // outside these four have no send node and leave node null. An AUX channel with id 3 gives
        // "/Setup/Oscillator:0/SendAssign:0/Mix:3".
        switch (channel.isValid() ? channel.getCategory() : -1) {
        case TavrinChInfo::CHCAT_AUX:
            node = "Mix";
            break;
        case TavrinChInfo::CHCAT_AUX_EXT:
            node = "StMix";
            break;
        case TavrinChInfo::CHCAT_SUB:
            node = "Mono";
            break;
        case TavrinChInfo::CHCAT_STEREO:
            node = "Stereo";
            break;
        default:
            break;
        }
        (void)setObservedAddress(node == nullptr ? std::string()
                                                 : QStringLiteral("/Setup/Oscillator:0/SendAssign:0/%1:%2")
                                                       .arg(QLatin1String(node))
                                                       .arg(channel.getId())
                                                       .toStdString());
    }
    (void)updateLED();
    return 0;
}

unsigned int TavrinUDKeyOscillator::press()
{
    return m_type > 1 ? kFail : TavrinUDKeyLatch::press();
}

unsigned int TavrinUDKeyOscillator::release()
{
    return m_type > 1 ? kFail : TavrinUDKeyLatch::release();
}

unsigned int TavrinUDKeyOscillator::updateLED()
{
    return m_type > 1 ? kFail : TavrinUDKeyLatch::updateLED();
}

unsigned int TavrinUDKeyAutomixer::dataChanged(const ModelFramework::IModelData& data, unsigned int)
{
    if (&data == observedModelData()) {
        (void)updateLED();
    }
    return 0;
}

bool TavrinUDKeyAutomixer::isValid() const
{
    return m_type != 1 || channelOfParam2().isValidForProduct();
}

unsigned int TavrinUDKeyAutomixer::initialize()
{
    if (m_type == 0) {
        (void)setObservedAddress(param2Text() == QLatin1String("Group a") ? "/Setup/Automixer:0/Master:0/Bypass:0"
                                                                         : "/Setup/Automixer:0/Master:1/Bypass:0");
    } else if (m_type == 1) {
        const TavrinChInfo channel = channelOfParam2();
        // Only input channels with ids 0 to 7 get an automixer node: id 5 gives
        // "/Mixing/InputChannel:5/AutoMixer:0/On:0". For others the address is unset, so the key
        // does not go on acting on a node observed earlier.
        if (channel.isValid() && channel.getCategory() == TavrinChInfo::CHCAT_INPUT && channel.getId() < 8) {
            (void)setObservedAddress(
                QStringLiteral("/Mixing/InputChannel:%1/AutoMixer:0/On:0").arg(channel.getId()).toStdString());
        } else {
            (void)unsetObservedAddress();
        }
    }
    (void)updateLED();
    return 0;
}

// Toggles at once on press, with no latch: any nonzero value becomes 0, and 0 becomes 1. Unknown
// types are ignored and reported as success.
unsigned int TavrinUDKeyAutomixer::press()
{
    if (m_type > 1) {
        return 0;
    }
    return setModelValue(getModelValue() != 0 ? 0u : 1u);
}

unsigned int TavrinUDKeyAutomixer::updateLED()
{
    // For type 0 the observed node is a bypass, so a lit LED means the group is bypassed; for type
    // 1 it means the channel is on.
    return setLED(m_type <= 1 && getModelValue() != 0 ? LED_ON : LED_OFF);
}

// ---------------------------------------------------------------- brightness, clear cue

unsigned int TavrinUDKeyBrightness::initialize()
{
    (void)setObservedAddress("/StaticSetup/Brightness:0/Select:0");
    (void)setLED(LED_OFF);
    return 0;
}

// Switches between banks 0 and 1 on release; any nonzero value goes back to 0.
unsigned int TavrinUDKeyBrightness::release()
{
    return writeObserved(JVariant(observedValue() == 0 ? 1 : 0));
}

unsigned int TavrinUDKeyClearCue::initialize()
{
    (void)setObservedAddress("/Volatile/Cue:0/ActiveCategory:0");
    return 0;
}

// Clears by writing 0 to the active cue category, whatever its value was.
unsigned int TavrinUDKeyClearCue::clearCue()
{
    return writeObserved(JVariant(0));
}

}  // namespace TAVRIN
