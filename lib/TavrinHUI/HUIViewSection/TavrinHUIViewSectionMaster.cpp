/*
 * Drives one channel strip and a label LED from two inputs: the current fader bank and the
 * sends-on-fader target. Both inputs are stored and both end in the same strip assignment, so a
 * change of either one re-evaluates the other. With no target the strip follows the last channel
 * of the bank; with a target it shows that bus's master or is parked. Selection events from the
 * strip are written to the model as the selected channel, and a timer refreshes the meter.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMaster.h"

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"

namespace TAVRIN {

// The strip gets its parent, listener and number here, before initialize() binds it to panel
// elements. Until a collection is supplied, bank changes are recorded but leave the strip alone.
TavrinHUIViewSectionMaster::TavrinHUIViewSectionMaster()
    : m_pCollection(nullptr), m_BankKind(7), m_SendsOn(false), m_Target(0), m_Label(nullptr)
{
    (void)m_Strip.setParent(this);
    (void)m_Strip.setEventListerner(this);
    (void)m_Strip.setChStripNo(2, 0);
}

TavrinHUIViewSectionMaster::~TavrinHUIViewSectionMaster()
{
    (void)m_Strip.finalize();
}

unsigned int TavrinHUIViewSectionMaster::initialize()
{
    const TavrinChInfo master(TavrinChInfo::CHCAT_STEREO, 0, false);
    (void)m_Strip.initialize();
    (void)m_Strip.setSELInfo(master, "PNCOM/SelMaster");
    (void)m_Strip.setCueInfo(master, "PNCOM/CueMaster");
    (void)m_Strip.setMeterInfo(master, "PNCOM/MeterMaster");
    (void)m_Strip.setOnInfo(master, "PNCOM/OnMaster");
    (void)m_Strip.setChColorInfo(master, "PNCOM/MasterCHColor");
    (void)m_Strip.setFaderInfo(master, "PNCOM/FaderMaster");
    (void)m_Label.initialize("PNCOM/MasterLabel", 0);
    (void)m_Label.setParent(this);
    (void)m_Label.setColor(Expression::ColorFormat(0u));
    (void)m_Label.setEnabled(true);
    (void)m_Label.setKindOfLED(1);
    (void)addTimer(TavrinHUIViewSectionTimerIds::kMasterMeter, kMeterMs, false);
    (void)getTimer(TavrinHUIViewSectionTimerIds::kMasterMeter).start();
    return 0;
}

// Keeps the pointer without taking ownership, so the collection must outlive this section or be
// replaced by null first. Nothing is redrawn here; the new collection takes effect at the next
// bank or target change.
unsigned int TavrinHUIViewSectionMaster::setChStripCollection(TavrinChStripCollection* collection)
{
    m_pCollection = collection;
    return 0;
}

unsigned int TavrinHUIViewSectionMaster::faderBankChanged(FaderBank::KindOfFaderBank kind, bool)
{
    // Stored before the null check so that setSendsOnFaderMode() can replay the latest bank even
    // if it arrived before the collection did.
    m_BankKind = static_cast<unsigned int>(kind);
    if (m_pCollection == nullptr) {
        return 0;
    }
    const unsigned int count = m_pCollection->getChStripNum(kind);
    // A bank of 8 channels gives position 7. The test for zero keeps an empty bank at position 0
    // instead of letting the unsigned subtraction wrap.
    const unsigned int last = count > 0 ? count - 1 : 0;
    TavrinChInfo channel = m_pCollection->getChInfo(kind, last);
    // Category -1 marks an invalid channel; it is turned into the "none" category so the strip
    // gets a defined blank channel.
    if (channel.getCategory() == -1) {
        channel = TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false);
    }
    // Passing the same position twice satisfies the position check in setChannelStrip(), so a bank
    // change is applied each time.
    return setChannelStrip(channel, last, last);
}

// Targets 1 to 8 map to AUX index target - 1, so 3 gives 2. Targets 9 to 14 advance in steps of
// two: 9 gives 0, 10 gives 2 and 14 gives 10. Zero and anything above 14 give a blank channel.
TavrinChInfo TavrinHUIViewSectionMaster::targetMasterChannel(unsigned int target)
{
    if (target >= 1 && target <= 8) {
        return TavrinChInfo(TavrinChInfo::CHCAT_AUX, static_cast<int>(target) - 1, false);
    }
    if (target >= 9 && target <= 14) {
        return TavrinChInfo(TavrinChInfo::CHCAT_AUX_EXT, static_cast<int>(2 * target - 18), false);
    }
    return TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false);
}

unsigned int TavrinHUIViewSectionMaster::setChannelStrip(const TavrinChInfo& ch, unsigned int position,
                                                         unsigned int shownPosition)
{
    if (position != shownPosition) {
        return 0;
    }
    // The channel passed in counts only while no target is set. Targets 1 to 14 replace it with
    // the bus master; 15 and 16 have no such master, so the strip is blanked, its fader gets the
    // parked position and its ON key is disabled.
    if (m_Target == 0) {
        (void)m_Strip.setChInfo(ch, false, false);
    } else if (m_Target <= 14) {
        (void)m_Strip.setChInfo(targetMasterChannel(m_Target), false, false);
    } else {
        (void)m_Strip.setChInfo(TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false), false, false);
        (void)m_Strip.setDefaultFaderPosi(kParkedFaderPosition);
        (void)m_Strip.setSELDisable(false);
        (void)m_Strip.setCUEDisable(false);
        (void)m_Strip.setONDisable(true);
    }
    return 0;
}

unsigned int TavrinHUIViewSectionMaster::setSendsOnFaderMode(bool on, unsigned int target)
{
    // A target past the last bus is no target at all.
    if (target > kLastSendsTarget) {
        on = false;
        target = 0;
    }
    // The target has to be stored before the bank is replayed below, because setChannelStrip()
    // reads it to choose the channel. The strip and label follow the target, not the on flag.
    m_SendsOn = on;
    m_Target = target;
    (void)m_Strip.setSendsOnFaderMode(target);
    (void)faderBankChanged(static_cast<FaderBank::KindOfFaderBank>(m_BankKind), true);
    if (target != 0) {
        (void)m_Label.setColor(Expression::ColorFormat(kLabelColour));
        (void)m_Label.forceLEDBlink(true, static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(2), false);
    } else {
        (void)m_Label.setColor(Expression::ColorFormat(0u));
        (void)m_Label.forceLEDBlink(false, static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(0), false);
    }
    return 0;
}

unsigned int TavrinHUIViewSectionMaster::selSWStateChanged(const TavrinChInfo& ch, unsigned int, bool pressed)
{
    // Key releases are ignored, and a blank or invalid channel is never written, so pressing SEL
    // on a blanked strip leaves the current selection as it was.
    if (!pressed || ch.getCategory() == -1 || ch.getCategory() == TavrinChInfo::CHCAT_NONE) {
        return 0;
    }
    return writeSelectedChannel(ch, kStripCode);
}

// Unlike a SEL press, this reports success even when nothing was written or the write failed.
unsigned int TavrinHUIViewSectionMaster::selChMemoryChange(const TavrinChInfo* ch, unsigned int)
{
    if (ch != nullptr && ch->getCategory() != -1 && ch->getCategory() != TavrinChInfo::CHCAT_NONE) {
        (void)writeSelectedChannel(*ch, kStripCode);
    }
    return 0;
}

unsigned int TavrinHUIViewSectionMaster::onTimer(unsigned int timerId, unsigned int)
{
    if (timerId == TavrinHUIViewSectionTimerIds::kMasterMeter) {
        (void)m_Strip.viewMeter();
    }
    return 0;
}

}  // namespace TAVRIN
