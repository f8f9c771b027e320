/*
 * Runs two panel strips: the constructor makes this section their parent and listener, and
 * initialize gives them their channels and panel element names and starts the meter timer. Channel
 * selection then comes back through two callbacks. selSWStateChanged writes the selected channel
 * straight away, while selChMemoryChange passes through a hold-off kept in m_HoldOff and
 * m_HoldOffChannel. onTimer ends that hold-off and redraws the meters.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionFX.h"

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"

#include <cstdio>
#include <string>

namespace TAVRIN {

TavrinChInfo TavrinHUIViewSectionFX::stripChannel(unsigned int strip)
{
    // Strip 0 gives index 0 and strip 1 gives index 2.
    return TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, static_cast<int>(2 * strip), false);
}

// The channel (-1, -1) is a placeholder: it is not compared until the first request has set
// m_HoldOff and stored a real channel.
TavrinHUIViewSectionFX::TavrinHUIViewSectionFX() : m_HoldOff(false), m_HoldOffChannel(-1, -1, false)
{
    for (unsigned int i = 0; i < kStrips; ++i) {
        TavrinHUIChStrip& strip = m_Strips[i];
        (void)strip.setParent(this);
        (void)strip.setEventListerner(this);
        (void)strip.setChStripNo(4, i);
        (void)strip.setupSelSWEventHook(true, UIWidgets::PanelId(0, 0, 0, 2, i),
                                        HUISYSTEM::HUIString("/ConsoleStatus/PanelLEDState:0/Edit:" + std::to_string(i)));
    }
    (void)m_SelectedCh.setAddress(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESETUP, "ConsoleSetup",
                                  "Common/SelectedCH");
    (void)m_SelectedCh.setCh(0, 0);
}

TavrinHUIViewSectionFX::~TavrinHUIViewSectionFX()
{
    // The destructor body runs before the members are destroyed, so the strips are finalized while
    // their parent and listener still exists.
    for (TavrinHUIChStrip& strip : m_Strips) {
        (void)strip.finalize();
    }
}

unsigned int TavrinHUIViewSectionFX::initialize()
{
    char name[30];
    for (unsigned int i = 0; i < kStrips; ++i) {
        TavrinHUIChStrip& strip = m_Strips[i];
        const TavrinChInfo channel = stripChannel(i);
        // Element names count from 1, so strip 0 gets PNCOM/FX1Edit. The longest,
        // PNCOM/LevelFXKnob2, has 18 characters and fits the 30-byte buffer.
        const unsigned int n = i + 1;
        (void)strip.setLocalCollections(modelDataCollection(), nullptr);
        (void)strip.initialize();
        (void)std::snprintf(name, sizeof(name), "PNCOM/%s%uEdit", "FX", n);
        (void)strip.setSELInfo(channel, name);
        (void)std::snprintf(name, sizeof(name), "PNCOM/%s%uCue", "FX", n);
        (void)strip.setCueInfo(channel, name);
        (void)std::snprintf(name, sizeof(name), "PNCOM/%s%uOn", "FX", n);
        (void)strip.setOnInfo(channel, name);
        (void)std::snprintf(name, sizeof(name), "PNCOM/%s%u", "MeterFX", n);
        (void)strip.setMeterInfo(channel, name);
        (void)std::snprintf(name, sizeof(name), "PNCOM/%s%u", "LevelFXKnob", n);
        (void)strip.setEncoderInfo(channel, name);
        (void)std::snprintf(name, sizeof(name), "PNCOM/%s%u", "LevelFX", n);
        (void)strip.setLevelIndicatorInfo(channel, name);
    }
    // Channels are assigned in a second pass, after both strips have all their element names.
    for (unsigned int i = 0; i < kStrips; ++i) {
        (void)m_Strips[i].setChInfo(stripChannel(i), false, false);
    }
    (void)addTimer(TavrinHUIViewSectionTimerIds::kFxMeter, kMeterMs, false);
    (void)getTimer(TavrinHUIViewSectionTimerIds::kFxMeter).start();
    return 0;
}

// The target alone decides the mode: 16 is passed on, 17 becomes 0.
unsigned int TavrinHUIViewSectionFX::setSendsOnFaderMode(bool, unsigned int target)
{
    // A target past the last bus is no target.
    if (target > kLastSendsTarget) {
        target = 0;
    }
    for (TavrinHUIChStrip& strip : m_Strips) {
        (void)strip.setSendsOnFaderMode(target);
    }
    return 0;
}

unsigned int TavrinHUIViewSectionFX::setMuteGroupMaster(unsigned int mask)
{
    for (TavrinHUIChStrip& strip : m_Strips) {
        (void)strip.setMuteGroupMaster(mask);
    }
    return 0;
}

unsigned int TavrinHUIViewSectionFX::selSWStateChanged(const TavrinChInfo& ch, unsigned int stripNo, bool)
{
    // A strip number outside the section is ignored. Otherwise the write carries 147 plus the
    // strip number, so strip 1 writes with 148.
    if (stripNo >= kStrips) {
        return 0;
    }
    return m_SelectedCh.setValue(JVariant(static_cast<unsigned int>(ch.toData())),
                                 static_cast<unsigned char>(kFirstStripCode + stripNo), 1, 0, 0);
}

unsigned int TavrinHUIViewSectionFX::selChMemoryChange(const TavrinChInfo* ch, unsigned int stripNo)
{
    if (ch == nullptr) {
        return 0;
    }
    const unsigned int timer = TavrinHUIViewSectionTimerIds::kFxHoldOff;
    if (m_HoldOff) {
        // A repeat of the held channel restarts the hold-off with 250 ms; another channel is
        // dropped and leaves the timer alone. With channel A at 0 ms and again at 100 ms, the
        // hold-off runs to about 350 ms, and a request for B at 200 ms is lost.
        if (*ch == m_HoldOffChannel) {
            (void)addTimer(timer, kHoldOffRestartMs, true);
            (void)getTimer(timer).start();
        }
        return 0;
    }
    (void)addTimer(timer, kHoldOffMs, true);
    (void)getTimer(timer).start();
    m_HoldOffChannel = *ch;
    m_HoldOff = true;
    // The hold-off is already running here, so a request that finds no model collection still
    // blocks the ones that follow it.
    if (modelDataCollection() == nullptr) {
        std::printf("[E] TavrinHUIViewSectionFX::selChMemoryChange() - no valid model collection data !!!\n");
        return 0;
    }
    (void)writeSelectedChannel(*ch, static_cast<unsigned char>((kFirstStripCode + stripNo) % 256));
    return 0;
}

unsigned int TavrinHUIViewSectionFX::onTimer(unsigned int timerId, unsigned int)
{
    if (timerId == TavrinHUIViewSectionTimerIds::kFxHoldOff) {
        // The stored channel may stay, as it is compared only while the flag is set.
        m_HoldOff = false;
    } else if (timerId == TavrinHUIViewSectionTimerIds::kFxMeter) {
        for (TavrinHUIChStrip& strip : m_Strips) {
            (void)strip.viewMeter();
        }
    }
    return 0;
}

}  // namespace TAVRIN
