/*
 * Runs a fixed row of ST IN channel strips whose channels do not change with the fader bank.
 * Initialisation ties each strip to its panel elements and channel, and later calls fan
 * sends-on-fader and mute-group state out to them all. Selection reaches the model by two routes:
 * a SEL press writes at once, while a selection coming from the strip's channel memory passes
 * through a hold-off window. One timer handler both ends that window and refreshes the meters.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionSTIN.h"

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "jlib/jlib_log.h"

#include <cstdio>
#include <cstring>

namespace TAVRIN {

namespace {

const char* const kStinSelectedChAddress = "/ConsoleSetup/Common:0/SelectedCH:0";
const unsigned int kStinNameBuffer = 30;
const unsigned int kStinLastTarget = 16;

}  // namespace

// Each strip is given its index as its number, which comes back in the selection callbacks and
// becomes part of the code sent with a write. The hold-off channel starts as an invalid one.
TavrinHUIViewSectionSTIN::TavrinHUIViewSectionSTIN() : m_HoldOff(false), m_HoldOffCh(-1, -1, false)
{
    for (unsigned int i = 0; i < kStrips; ++i) {
        (void)m_Strips[i].setEventListerner(this);
        (void)m_Strips[i].setChStripNo(kStripKind, i);
    }
}

TavrinHUIViewSectionSTIN::~TavrinHUIViewSectionSTIN() {}

// Channels are spaced two apart: strip 0 takes channel 0, strip 1 channel 2 and strip 2 channel 4.
TavrinChInfo TavrinHUIViewSectionSTIN::stripChannel(unsigned int strip)
{
    return TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, static_cast<int>(2 * strip), false);
}

unsigned int TavrinHUIViewSectionSTIN::initialize()
{
    for (unsigned int i = 0; i < kStrips; ++i) {
        (void)m_Strips[i].setParent(this);
        (void)m_Strips[i].setLocalCollections(modelDataCollection(), nullptr);
        (void)m_Strips[i].initialize();
        bindStrip(i);
        (void)m_Strips[i].setChInfo(stripChannel(i), false, false);
    }
    (void)setChannelStrip(stripChannel(0), 0);
    (void)addTimer(TavrinHUIViewSectionTimerIds::kStinMeter, kMeterMs, false);
    (void)getTimer(TavrinHUIViewSectionTimerIds::kStinMeter).start();
    return 0;
}

// Panel names count from one, so index 0 binds "PNCOM/SelStIn1". The longest name,
// "PNCOM/LevelStInKnob", has 19 characters, which leaves room in the buffer for ten digits and the
// terminator.
void TavrinHUIViewSectionSTIN::bindStrip(unsigned int index)
{
    TavrinHUIChStrip& strip = m_Strips[index];
    const TavrinChInfo ch = stripChannel(index);
    const int n = static_cast<int>(index + 1);
    char name[kStinNameBuffer];
    std::snprintf(name, sizeof name, "PNCOM/%s%d", "SelStIn", n);
    (void)strip.setSELInfo(ch, name);
    std::snprintf(name, sizeof name, "PNCOM/%s%d", "CueStIn", n);
    (void)strip.setCueInfo(ch, name);
    std::snprintf(name, sizeof name, "PNCOM/%s%d", "MeterStIn", n);
    (void)strip.setMeterInfo(ch, name);
    std::snprintf(name, sizeof name, "PNCOM/%s%d", "OnStIn", n);
    (void)strip.setOnInfo(ch, name);
    std::snprintf(name, sizeof name, "PNCOM/%s%d", "LevelStInKnob", n);
    (void)strip.setEncoderInfo(ch, name);
    std::snprintf(name, sizeof name, "PNCOM/%s%d", "LevelStIn", n);
    (void)strip.setLevelIndicatorInfo(ch, name);
}

// Both arguments are ignored: the channels depend on the strip index alone, so any call simply
// reapplies the fixed layout.
unsigned int TavrinHUIViewSectionSTIN::setChannelStrip(const TavrinChInfo&, unsigned int)
{
    for (unsigned int i = 0; i < kStrips; ++i) {
        (void)m_Strips[i].setChInfo(stripChannel(i), false, false);
    }
    return 0;
}

unsigned int TavrinHUIViewSectionSTIN::finalize()
{
    for (unsigned int i = 0; i < kStrips; ++i) {
        (void)m_Strips[i].finalize();
    }
    return 0;
}

unsigned int TavrinHUIViewSectionSTIN::setSendsOnFaderMode(bool, unsigned int target)
{
    // A target beyond 16 counts as no target, so 17 is passed on as 0. The on flag is not used;
    // the target alone sets the mode.
    const unsigned int bus = target > kStinLastTarget ? 0u : target;
    for (unsigned int i = 0; i < kStrips; ++i) {
        (void)m_Strips[i].setSendsOnFaderMode(bus);
    }
    return 0;
}

unsigned int TavrinHUIViewSectionSTIN::setMuteGroupMaster(unsigned int mask)
{
    for (unsigned int i = 0; i < kStrips; ++i) {
        (void)m_Strips[i].setMuteGroupMaster(mask);
    }
    return 0;
}

unsigned int TavrinHUIViewSectionSTIN::writeSelectedChannel(const TavrinChInfo& ch, unsigned int stripNo)
{
    ModelFramework::IModelDataCollection* models = modelDataCollection();
    if (models == nullptr) {
        return 0x80000000u;
    }
    ModelFramework::IModelData* data = nullptr;
    // The length passed includes the terminating zero. A failed lookup and a null result are both
    // reported as an error, before anything needs releasing.
    if (models->getModelData(data, kStinSelectedChAddress, std::strlen(kStinSelectedChAddress) + 1) != 0 ||
        data == nullptr) {
        return 0x80000000u;
    }
    // The code identifies the strip that made the change: the first strip's code plus the strip
    // number, wrapped to fit a byte.
    const unsigned char code = static_cast<unsigned char>((kFirstStripCode + stripNo) % 256u);
    const unsigned int written = data->setValue(JVariant(ch.toData()), code);
    (void)data->release();
    // Keeps just the top bit, the failure flag, so any other result of the write is returned as 0.
    // The model data is released first, whether or not the write succeeded.
    return written & 0x80000000u;
}

unsigned int TavrinHUIViewSectionSTIN::selSWStateChanged(const TavrinChInfo& ch, unsigned int stripNo, bool pressed)
{
    if (!pressed) {
        return 0;
    }
    if (stripNo >= 3) {
        return 0x80000000u;
    }
    return writeSelectedChannel(ch, stripNo);
}

// The first change is written and opens a hold-off window; changes inside the window are dropped,
// not queued. A repeat of the same channel restarts the timer, while a different channel is
// dropped without extending the window.
unsigned int TavrinHUIViewSectionSTIN::selChMemoryChange(const TavrinChInfo* ch, unsigned int stripNo)
{
    if (ch == nullptr) {
        return 0x80000000u;
    }
    if (m_HoldOff) {
        if (*ch == m_HoldOffCh) {
            (void)addTimer(TavrinHUIViewSectionTimerIds::kStinHoldOff, kHoldOffRestartMs, true);
            (void)getTimer(TavrinHUIViewSectionTimerIds::kStinHoldOff).start();
        }
        return 0;
    }
    (void)addTimer(TavrinHUIViewSectionTimerIds::kStinHoldOff, kHoldOffMs, true);
    (void)getTimer(TavrinHUIViewSectionTimerIds::kStinHoldOff).start();
    m_HoldOffCh = *ch;
    // The window is opened before the write, so a further change arriving during the write is held
    // off too. It also stays open if the write fails or there is no collection.
    m_HoldOff = true;
    if (modelDataCollection() == nullptr) {
        J_DEVICELOG("[E] TavrinHUIViewSectionSTIN::selChMemoryChange() - no model data collection\n");
        return 0x80000000u;
    }
    (void)writeSelectedChannel(*ch, stripNo);
    return 0;
}

unsigned int TavrinHUIViewSectionSTIN::onTimer(unsigned int timerId, unsigned int)
{
    if (timerId == TavrinHUIViewSectionTimerIds::kStinHoldOff) {
        // Clearing the flag is enough to end the window; the remembered channel may stay, because
        // it is compared only while the flag is set.
        m_HoldOff = false;
    } else if (timerId == TavrinHUIViewSectionTimerIds::kStinMeter) {
        for (unsigned int i = 0; i < kStrips; ++i) {
            (void)m_Strips[i].viewMeter();
        }
    }
    return 0;
}

}  // namespace TAVRIN
