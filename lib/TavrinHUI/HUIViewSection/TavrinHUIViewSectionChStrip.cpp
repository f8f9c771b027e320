/*
 * Runs the panel's channel strips: it binds them to the fader boards, gives them the channels of
 * the current fader bank and handles what reaches across strips. initialize() must come first,
 * since it sets the strip count and names for the console model; faderBankChanged() then fills the
 * strips from the collection. Select keys enter through selSWStateChanged(), which writes the
 * selected channel and runs the stereo link gesture together with onTimer(). The sends-on-fader
 * state appears as popups on the name displays. Most reactions stop while the section is hidden.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionChStrip.h"

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"

#include "TavrinCore/TavrinProductInfo.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"
#include "oswrap/oswrap.h"

#include <cstdio>
#include <new>

namespace TAVRIN {

namespace {

const char* const kChStripSelectedCh = "/ConsoleSetup/Common:0/SelectedCH:0";
const char* const kChStripBrightnessSelect = "/StaticSetup/Brightness:0/Select:0";
const char* const kChStripNameBrightness[2] = {"/StaticSetup/Brightness:0/Bank:0/NameBrightness:0",
                                               "/StaticSetup/Brightness:0/Bank:1/NameBrightness:0"};

// Describes which part of the full panel a model has. With {24, 8, 1, 0} the strips start at board
// 8 / 8 + 1 = 2 and the name displays at CHName2. outputOffset is taken off the strip index when
// bank 2 writes a selection.
struct ChStripModelLayout {
    unsigned char strips;
    unsigned int firstBoardStrip;
    unsigned int firstNameDisplay;
    unsigned int outputOffset;
};

ChStripModelLayout chStripLayoutOf(TavrinProductInfo::ProductType type)
{
    switch (static_cast<int>(type)) {
    case 2:
        return {24, 8, 1, 0};
    case 3:
        return {16, 16, 2, 0};
    default:
        return {32, 0, 0, 8};
    }
}

// Rejects both forms of "no channel": the category -1 that members start with, and CHCAT_NONE.
bool chStripCategoryUsed(const TavrinChInfo& ch)
{
    return ch.getCategory() != -1 && ch.getCategory() != TavrinChInfo::CHCAT_NONE;
}

}  // namespace

// bankKind only selects the ids of the lock and link timers. The bank itself stays at kNoBank
// until faderBankChanged() delivers one, so that call sees a change and sets up the meter timer.
TavrinHUIViewSectionChStrip::TavrinHUIViewSectionChStrip(FaderBank::KindOfFaderBank bankKind)
    : m_StripCount(0),
      m_pCollection(nullptr),
      m_BankKind(kNoBank),
      m_SendsActive(false),
      m_SendsBus(0),
      m_SelectedDca(-1, -1, false),
      m_Built(false),
      m_NameDisplays{HUISYSTEM::HUIDisplay(nullptr), HUISYSTEM::HUIDisplay(nullptr), HUISYSTEM::HUIDisplay(nullptr),
                     HUISYSTEM::HUIDisplay(nullptr)},
      m_LastPressed(-1, -1, false),
      m_OutputOffset(0),
      m_LinkState(0),
      m_FirstLink(-1, -1, false),
      m_SecondLink(-1, -1, false),
      m_FirstNameDisplay(0),
      m_SelectionLock(false),
      m_LockedChannel(-1, -1, false),
      m_LockTimerId(TavrinHUIViewSectionTimerIds::stripLock(bankKind)),
      m_LinkTimerId(TavrinHUIViewSectionTimerIds::stripLink(bankKind)),
      m_MeterTimerId(0),
      m_Initialized(false)
{
    for (TavrinChInfo& ch : m_StripChannels) {
        ch = TavrinChInfo(-1, -1, false);
    }
    (void)hide();
    m_pLinkControl.reset(new (std::nothrow) TavrinMMSLinkControl());
    if (m_pLinkControl) {
        (void)m_pLinkControl->initialize(m_Fields);
    }
    for (unsigned int i = 0; i < kStrips; ++i) {
        (void)m_Strips[i].setParent(this);
        (void)m_Strips[i].setEventListerner(this);
        (void)m_Strips[i].setChStripNo(1, i);
    }
    // An allocation may fail and leave a null entry, which is why each loop over the popups tests
    // for it.
    for (auto& popup : m_Popups) {
        popup.reset(new (std::nothrow) HUISYSTEM::TavrinHUIDisplayViewParts(nullptr));
    }
    (void)m_FirstLink.setCategory(TavrinChInfo::CHCAT_NONE);
    (void)m_SecondLink.setCategory(TavrinChInfo::CHCAT_NONE);
}

TavrinHUIViewSectionChStrip::~TavrinHUIViewSectionChStrip()
{
    for (TavrinHUIChStrip& strip : m_Strips) {
        (void)strip.finalize();
    }
}

unsigned int TavrinHUIViewSectionChStrip::initialize()
{
    if (m_Initialized) {
        return 0;
    }
    const ChStripModelLayout layout = chStripLayoutOf(TavrinProductInfo::getInstance().productType());
    m_StripCount = layout.strips;
    m_OutputOffset = layout.outputOffset;
    m_FirstNameDisplay = layout.firstNameDisplay;

    char name[30];
    // d counts the displays of the full panel and k those present, packed from 0. A model starting
    // at CHName2 keeps it in m_NameDisplays[0], so strip i finds its display at i / 8.
    for (unsigned int d = layout.firstNameDisplay, k = 0; d < kNameDisplays; ++d, ++k) {
        (void)std::snprintf(name, sizeof(name), "PNCOM/CHName%u", d + 1);
        HUISYSTEM::HUIDisplay& display = m_NameDisplays[k];
        (void)display.initialize(name, 0);
        (void)display.setParent(this);
        (void)display.setEnabled(true);
        (void)display.setParameterName(kChStripNameBrightness[0], 0, true);
    }
    (void)setParameterName(kChStripBrightnessSelect, SLOT_BRIGHTNESS_SELECT, true);

    ModelFramework::IModelDataCollection* models = modelDataCollection();
    for (unsigned int i = 0; i < m_StripCount; ++i) {
        const TavrinChInfo channel(TavrinChInfo::CHCAT_INPUT, static_cast<int>(i), false);
        const unsigned int n = layout.firstBoardStrip + i;
        const unsigned int board = n / 8 + 1;
        const unsigned int position = i % 8 + 1;
        // Builds an element name in the shared buffer. The text lasts only until the next call, so
        // one statement can use only one such name. On the 32-strip layout strip 9 has n = 9,
        // board 2 and position 2, which gives "PNFD8_2/Sel2".
        auto element = [&](const char* part) -> const char* {
            (void)std::snprintf(name, sizeof(name), "PNFD8_%u/%s%u", board, part, position);
            return name;
        };
        TavrinHUIChStrip& strip = m_Strips[i];
        (void)strip.setLocalCollections(models, nullptr);
        (void)strip.initialize();
        (void)strip.setSELInfo(channel, element("Sel"));
        (void)strip.setCueInfo(channel, element("Cue"));
        (void)strip.setMeterInfo(channel, element("Meter"));
        (void)strip.setOnInfo(channel, element("On"));
        (void)strip.update(true, false);
        (void)strip.setChColorInfo(channel, element("CHColor"));
        (void)strip.setFaderInfo(channel, element("Fader"));
        (void)strip.setChNameInfo(&m_NameDisplays[i / 8], 0, static_cast<unsigned char>(i % 8),
                                  static_cast<unsigned short>((i % 8) * 75), 0, channel);
    }

    // Each popup is set up in full but left empty and closed; showSendsOnFaderMessage() later
    // fills and opens it.
    for (unsigned int p = 0; p < kNameDisplays; ++p) {
        HUISYSTEM::TavrinHUIDisplayViewParts* part = m_Popups[p].get();
        if (part == nullptr) {
            continue;
        }
        (void)part->setParentDisplay(&m_NameDisplays[p]);
        (void)part->setEnabled(true);
        (void)part->setParent(parent());
        (void)part->setUpdateObserver(this);
        (void)part->setEntityNo(200);
        (void)part->setDisplayArea(0, 0, 589, 14, 1, true);
        (void)part->setFontProperty(8, static_cast<MINILCD::ENCTYPE>(0), static_cast<MINILCD::XALIGNMODE>(1),
                                    static_cast<MINILCD::YALIGNMODE>(1), false, true, false, 0, 0);
        (void)part->setColorProperty(static_cast<MINILCD::COLORPAT>(1), static_cast<MINILCD::BLINKSPEED>(1), false,
                                     false);
        (void)part->drawText("", HUISYSTEM::TavrinHUIDisplayViewParts::MODEL_TEXT);
        (void)part->drawPopup(false, 1);
    }
    m_Initialized = true;
    return 0;
}

unsigned int TavrinHUIViewSectionChStrip::finalize()
{
    for (unsigned int i = 0; i < m_StripCount; ++i) {
        (void)m_Strips[i].finalize();
    }
    return 0;
}

unsigned int TavrinHUIViewSectionChStrip::setChStripCollection(TavrinChStripCollection* collection)
{
    m_pCollection = collection;
    return 0;
}

unsigned int TavrinHUIViewSectionChStrip::setMuteGroupMaster(unsigned int mask)
{
    for (unsigned int i = 0; i < m_StripCount; ++i) {
        (void)m_Strips[i].setMuteGroupMaster(mask);
    }
    return 0;
}

// Takes over the bank and assigns its channels to the strips. Timer, binding and message are set
// up only when the kind differs from the current one, whereas the strips are filled again on a
// repeated call too.
unsigned int TavrinHUIViewSectionChStrip::faderBankChanged(FaderBank::KindOfFaderBank kind, bool)
{
    const unsigned int k = static_cast<unsigned int>(kind);
    if (k != m_BankKind) {
        m_BankKind = k;
        if (k == 3 || k == 4) {
            (void)setParameterName(kChStripSelectedCh, SLOT_SELECTED_CH, true);
        }
        (void)showSendsOnFaderMessage(m_SendsActive, kind);
        m_MeterTimerId = TavrinHUIViewSectionTimerIds::stripMeter(kind);
        (void)addTimer(m_MeterTimerId, kMeterMs, false);
        (void)getTimer(m_MeterTimerId).start();
    }
    // A hidden section still fills its strips once. After that it only notes the new bank kind and
    // leaves the strips alone until a call arrives while it is visible.
    if (!isVisible() && m_Built) {
        return 0;
    }
    (void)update(false, false);
    if (m_pCollection == nullptr) {
        return 0;
    }
    const unsigned int count = m_pCollection->getChStripNum(kind);
    // The collection's last strip is not handled here: a count of 33 gives 32 strips. The test for
    // 0 keeps the subtraction from wrapping to 4294967295.
    const unsigned int n = count > 0 ? count - 1 : 0;
    if ((m_BankKind == 3 || m_BankKind == 4) && modelData(SLOT_SELECTED_CH) != nullptr) {
        TavrinChInfo selected(-1, -1, false);
        (void)selected.fromData(HUISYSTEM::ParameterAccessor::value(modelData(SLOT_SELECTED_CH), nullptr).toUInt32());
        // Only a DCA is remembered, so the last selected DCA stays known after the selection moves
        // on to another kind of channel.
        if (selected.getCategory() == TavrinChInfo::CHCAT_DCA) {
            m_SelectedDca = selected;
        }
    }
    for (TavrinHUIChStrip& strip : m_Strips) {
        (void)strip.updateAutoSelInfo();
    }
    (void)getTimer(m_LinkTimerId).stop();
    // The strips are about to get other channels; a link gesture left half done would join
    // channels that are no longer under the pressed keys.
    resetLink();
    for (unsigned int i = 0; i < n && i < kStrips; ++i) {
        bool rollOut = false;
        const TavrinChInfo channel = m_pCollection->getChInfo(kind, i, rollOut);
        // The strip of the remembered DCA is rolled out whatever the collection answered. Strips
        // without a channel are left out of the comparison.
        if (channel.getCategory() != TavrinChInfo::CHCAT_NONE && channel == m_SelectedDca) {
            rollOut = true;
        }
        (void)setChannelStrip(channel, i, n, rollOut);
    }
    // Set only after a complete pass. Without a collection the method returns earlier, and a later
    // call fills the strips even when hidden.
    m_Built = true;
    return 0;
}

unsigned int TavrinHUIViewSectionChStrip::setChannelStrip(const TavrinChInfo& ch, unsigned int strip,
                                                          unsigned int limit, bool rollOut)
{
    if (strip < limit && strip < kStrips) {
        (void)m_Strips[strip].setBankSelect(static_cast<FaderBank::KindOfFaderBank>(m_BankKind));
        (void)m_Strips[strip].setChInfo(ch, rollOut, false);
        // This copy is what setSelCHMemory() later writes for the strip, so it has to follow each
        // assignment.
        m_StripChannels[strip] = ch;
    }
    return 0;
}

unsigned int TavrinHUIViewSectionChStrip::setSendsOnFaderMode(bool active, unsigned int bus)
{
    // A target past the last bus is no target: it would name a bus or an
    // FX return the console does not have.
    if (bus > kLastSendsTarget) {
        active = false;
        bus = 0;
    }
    // Stays at this value when neither the mode nor the bus changes; the message is drawn again
    // all the same.
    unsigned int result = 0x80000000u;
    if (active != m_SendsActive || bus != m_SendsBus) {
        const unsigned int m =
            m_pCollection != nullptr ? m_pCollection->getChStripNum(static_cast<FaderBank::KindOfFaderBank>(m_BankKind))
                                     : TavrinChStripCollection::kDefaultStripNum;
        // Written as i + 1 < m so that a count of 0 runs no pass; m - 1 would wrap. As in
        // faderBankChanged(), the last strip is left out.
        for (unsigned int i = 0; i + 1 < m && i < kStrips; ++i) {
            (void)m_Strips[i].setSendsOnFaderMode(bus);
        }
        m_SendsBus = bus;
        m_SendsActive = active;
        result = 0;
    }
    (void)showSendsOnFaderMessage(active, static_cast<FaderBank::KindOfFaderBank>(m_BankKind));
    return result;
}

// Maps a sends target to its channel and label. Targets 1 to 8 are single AUX buses with ids 0 to
// 7, 9 to 14 are AUX pairs, and from 15 on FX returns. Target 0 and anything past the last give a
// CHCAT_NONE channel and an empty label. The label may be null if only the channel is wanted.
TavrinChInfo TavrinHUIViewSectionChStrip::sendsTargetChannel(unsigned int bus, std::string* label)
{
    char text[16] = "";
    TavrinChInfo target(TavrinChInfo::CHCAT_NONE, -1, false);
    if (bus >= 1 && bus <= 8) {
        target = TavrinChInfo(TavrinChInfo::CHCAT_AUX, static_cast<int>(bus) - 1, false);
        (void)std::snprintf(text, sizeof(text), "AUX %u", bus);
    } else if (bus >= 9 && bus <= 14) {
        // Pairs have even ids. Target 10 gives x = 2 and c = 10 + 1 = 11, so "AUX 11/12"; target
        // 14 gives x = 10 and "AUX 19/20".
        const unsigned int x = 2 * bus - 18;
        const unsigned int c = bus + x / 2;
        target = TavrinChInfo(TavrinChInfo::CHCAT_AUX_EXT, static_cast<int>(x), false);
        (void)std::snprintf(text, sizeof(text), "AUX %u/%u", c, c + 1);
    } else if (bus >= 15 && bus <= kLastSendsTarget) {
        // FX returns also use even ids: target 16 gives x = 2 and the label "FX 2".
        const unsigned int x = 2 * bus - 30;
        target = TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, static_cast<int>(x), false);
        (void)std::snprintf(text, sizeof(text), "FX %u", x / 2 + 1);
    }
    if (label != nullptr) {
        *label = text;
    }
    return target;
}

// Besides building the text, this binds SLOT_TARGET_NAME to the target's name, so that a rename
// reaches modelValueChanged() and the message is drawn again. A bank kind outside 0 to 4 leaves
// out untouched.
unsigned int TavrinHUIViewSectionChStrip::makeSendsOnFaderMessage(std::string& out)
{
    std::string label;
    const TavrinChInfo target = sendsTargetChannel(m_SendsBus, &label);
    const std::string part = target.toString(1);
    std::string name;
    // No target channel, no address: never "/Mixing//Label:0/Name:0".
    if (!part.empty()) {
        (void)setParameterName(HUISYSTEM::HUIString("/Mixing/" + part + "/Label:0/Name:0"), SLOT_TARGET_NAME, true);
        if (modelData(SLOT_TARGET_NAME) != nullptr) {
            name = HUISYSTEM::ParameterAccessor::value(modelData(SLOT_TARGET_NAME), nullptr).toString();
        }
    }
    switch (m_BankKind) {
    case 2:
        out = "SENDS ON FADER MODE";
        break;
    case 0:
    case 1:
    case 3:
    case 4: {
        // A long channel name is cut off by snprintf at 49 characters in all, the label included.
        char text[50];
        (void)std::snprintf(text, sizeof(text), "SEND to %s (%s)", name.c_str(), label.c_str());
        out = text;
        break;
    }
    default:
        break;
    }
    return 0;
}

unsigned int TavrinHUIViewSectionChStrip::showSendsOnFaderMessage(bool active, FaderBank::KindOfFaderBank)
{
    if (!isVisible()) {
        return 0;
    }
    std::string message;
    if (active) {
        (void)makeSendsOnFaderMessage(message);
    }
    for (auto& part : m_Popups) {
        if (!part) {
            continue;
        }
        // On closing, the old text stays in the popup; it is written again before the next
        // opening.
        if (active) {
            (void)part->drawText(message.c_str(), HUISYSTEM::TavrinHUIDisplayViewParts::MODEL_TEXT);
        }
        (void)part->drawPopup(active, 1);
    }
    return 0;
}

unsigned int TavrinHUIViewSectionChStrip::elementsMoved(HUISYSTEM::TavrinHUIDisplayViewParts* part)
{
    if (!isVisible()) {
        return 0;
    }
    std::string message;
    if (m_SendsActive) {
        (void)makeSendsOnFaderMessage(message);
    }
    for (auto& popup : m_Popups) {
        // The null test matters because a popup that could not be allocated is null too and would
        // match a null part.
        if (popup.get() != part || part == nullptr) {
            continue;
        }
        if (m_SendsActive) {
            (void)part->drawText(message.c_str(), HUISYSTEM::TavrinHUIDisplayViewParts::MODEL_TEXT);
        }
        (void)part->drawPopup(m_SendsActive, 1);
    }
    return 0;
}

void TavrinHUIViewSectionChStrip::bindNameBrightness(bool bank1)
{
    // Counts like the loop in initialize(), so only displays that were given a name there are
    // bound.
    for (unsigned int d = m_FirstNameDisplay, k = 0; d < kNameDisplays; ++d, ++k) {
        (void)m_NameDisplays[k].setParameterName(kChStripNameBrightness[bank1 ? 1 : 0], 0, true);
    }
}

unsigned int TavrinHUIViewSectionChStrip::update(bool first, bool second)
{
    if (!isVisible()) {
        return 0;
    }
    if (modelData(SLOT_BRIGHTNESS_SELECT) != nullptr) {
        const unsigned int select =
            HUISYSTEM::ParameterAccessor::value(modelData(SLOT_BRIGHTNESS_SELECT), nullptr).toUInt32();
        // Only the low byte decides: 0x100 still selects Bank:0, while 1 selects Bank:1.
        bindNameBrightness((select & 0xFFu) != 0);
    }
    // With second set, only the brightness binding is refreshed and the strips are not touched.
    if (!second) {
        for (TavrinHUIChStrip& strip : m_Strips) {
            (void)strip.update(first, second);
        }
    }
    return 0;
}

unsigned int TavrinHUIViewSectionChStrip::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    switch (slot) {
    case SLOT_BRIGHTNESS_SELECT:
        bindNameBrightness((HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32() & 0xFFu) != 0);
        break;
    case SLOT_TARGET_NAME:
        (void)showSendsOnFaderMessage(m_SendsActive, static_cast<FaderBank::KindOfFaderBank>(m_BankKind));
        break;
    case SLOT_SELECTED_CH: {
        TavrinChInfo selected(-1, -1, false);
        (void)selected.fromData(HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32());
        if (selected.getCategory() == TavrinChInfo::CHCAT_DCA) {
            m_SelectedDca = selected;
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

bool TavrinHUIViewSectionChStrip::stereoLinkCapable(int category)
{
    return category == TavrinChInfo::CHCAT_INPUT || category == TavrinChInfo::CHCAT_INPUT_EXT ||
           category == TavrinChInfo::CHCAT_AUX || category == TavrinChInfo::CHCAT_MATRIX;
}

// Tells whether two channels may form a pair: same category and neighbouring ids, in either order.
// It does not check that the category can be linked at all; the first key of the gesture has
// passed that test, and equal categories extend it to the second.
bool TavrinHUIViewSectionChStrip::stereoLinkCapable(const TavrinChInfo& first, const TavrinChInfo& second)
{
    if (first.getCategory() != second.getCategory()) {
        return false;
    }
    const int a = first.getId();
    const int b = second.getId();
    if (a - b != 1 && b - a != 1) {
        return false;
    }
    const int category = first.getCategory();
    if (category == TavrinChInfo::CHCAT_AUX || category == TavrinChInfo::CHCAT_MATRIX) {
        // AUX and matrix pairs start at an even id: 2 and 3 may be linked, 3 and 4 may not. Inputs
        // may be linked with either neighbour.
        return (a < b ? a : b) % 2 == 0;
    }
    return true;
}

void TavrinHUIViewSectionChStrip::resetLink()
{
    (void)m_FirstLink.setCategory(TavrinChInfo::CHCAT_NONE);
    (void)m_SecondLink.setCategory(TavrinChInfo::CHCAT_NONE);
    m_LinkState = 0;
}

// Steps the link gesture on each select key event. State 0 waits for a first key, 1 times its
// hold, 2 waits for the partner key and 3 times the confirmation. The steps from 1 to 2 and from 3
// to the link itself happen in onTimer(), so a key event during either wait, a release included,
// cancels the gesture.
unsigned int TavrinHUIViewSectionChStrip::selSWStateChanged(const TavrinChInfo& ch, unsigned int stripNo,
                                                            bool pressed)
{
    if (!isVisible() || stripNo >= kStrips) {
        return 0;
    }
    // Stored before the switch because setSelCHMemory() reads the channel from here.
    m_StripChannels[stripNo] = ch;
    HUISYSTEM::IObjectTimer& timer = getTimer(m_LinkTimerId);
    switch (m_LinkState) {
    case 0:
        if (!pressed) {
            break;
        }
        m_LastPressed = ch;
        (void)setSelCHMemory(stripNo);
        // The channel is already selected at this point; these conditions decide only whether a
        // link gesture begins as well.
        if (stereoLinkCapable(ch.getCategory()) && !m_Strips[stripNo].isFadingOn()) {
            m_FirstLink = ch;
            (void)addTimer(m_LinkTimerId, kLinkHoldMs, true);
            (void)getTimer(m_LinkTimerId).start();
            m_LinkState = 1;
        }
        break;
    case 1:
        (void)timer.stop();
        (void)m_FirstLink.setCategory(TavrinChInfo::CHCAT_NONE);
        m_LinkState = 0;
        break;
    case 2:
        // Anything but pressing a suitable neighbour ends the gesture, and that includes releasing
        // the first key. Such a press does not change the selected channel.
        if (pressed && stereoLinkCapable(m_FirstLink, ch) && !m_Strips[stripNo].isFadingOn()) {
            m_SecondLink = ch;
            (void)addTimer(m_LinkTimerId, kLinkConfirmMs, true);
            (void)getTimer(m_LinkTimerId).start();
            m_LinkState = 3;
        } else {
            (void)m_FirstLink.setCategory(TavrinChInfo::CHCAT_NONE);
            m_LinkState = 0;
        }
        break;
    case 3:
        (void)timer.stop();
        resetLink();
        break;
    default:
        std::printf("[E} TavrinHUIViewSectionChStrip::selChChanged() - invalid stereo link state [%u]\n", m_LinkState);
        (void)timer.stop();
        resetLink();
        break;
    }
    return 0;
}

// Unlinks the two channels if they are each other's partners and otherwise links them, after
// breaking the links they have elsewhere. With 0-1 and 2-3 linked, the gesture on 1 and 2 leaves
// 1-2 linked and 0 and 3 single.
void TavrinHUIViewSectionChStrip::toggleStereoLink()
{
    if (!m_pLinkControl) {
        return;
    }
    TavrinMMSLinkControl& links = *m_pLinkControl;
    const bool firstLinked = links.isStereoLink(m_FirstLink);
    const bool secondLinked = links.isStereoLink(m_SecondLink);
    if (firstLinked && secondLinked) {
        TavrinChInfo partner(-1, -1, false);
        // The same channel, whatever module part the strip's copy names.
        if (links.getStereoLinkPair(m_FirstLink, partner) == 0 && partner.getCategory() == m_SecondLink.getCategory() &&
            partner.getId() == m_SecondLink.getId()) {
            (void)links.breakStereoLink(m_FirstLink);
        } else {
            (void)links.breakStereoLink(m_FirstLink);
            (void)links.breakStereoLink(m_SecondLink);
            (void)links.makeStereoLink(m_FirstLink, m_SecondLink);
        }
        return;
    }
    if (firstLinked) {
        (void)links.breakStereoLink(m_FirstLink);
    } else if (secondLinked) {
        (void)links.breakStereoLink(m_SecondLink);
    }
    (void)links.makeStereoLink(m_FirstLink, m_SecondLink);
}

unsigned int TavrinHUIViewSectionChStrip::writeStripChannel(const TavrinChInfo& ch, unsigned int strip)
{
    // Signed, because on bank 2 the offset can take it below zero: with an offset of 8, strip 10
    // becomes 2 and strip 3 becomes -5.
    int index = static_cast<int>(strip);
    if (m_BankKind == 2) {
        index -= static_cast<int>(m_OutputOffset);
    }
    return writeSelectedChannel(ch, TavrinChStripCollection::getChStripFactor(index));
}

unsigned int TavrinHUIViewSectionChStrip::setSelCHMemory(unsigned int strip)
{
    if (strip >= kStrips || !chStripCategoryUsed(m_StripChannels[strip])) {
        return 0;
    }
    (void)writeStripChannel(m_StripChannels[strip], strip);
    return 0;
}

// The first request writes its channel and locks the selection for kSelectionLockMs. Until the
// lock ends, requests for other channels are dropped, while repeats of the locked channel restart
// the time without writing again. Several strips reporting at once thus cannot make the selection
// jump between them.
unsigned int TavrinHUIViewSectionChStrip::selChMemoryChange(const TavrinChInfo* ch, unsigned int stripNo)
{
    // An invalid channel is no channel either: it must not become the
    // selected one.
    if (ch == nullptr || !chStripCategoryUsed(*ch)) {
        return 0;
    }
    if (!m_SelectionLock) {
        (void)addTimer(m_LockTimerId, kSelectionLockMs, true);
        (void)getTimer(m_LockTimerId).start();
        m_LockedChannel = *ch;
        m_SelectionLock = true;
        if (modelDataCollection() == nullptr) {
            std::printf("[E] TavrinHUIViewSectionChStrip::selChMemoryChange() - no valid model collection data !!!\n");
            return 0;
        }
        (void)writeStripChannel(*ch, stripNo);
    } else if (*ch == m_LockedChannel) {
        (void)addTimer(m_LockTimerId, kSelectionLockMs, true);
        (void)getTimer(m_LockTimerId).start();
    }
    return 0;
}

unsigned int TavrinHUIViewSectionChStrip::onTimer(unsigned int timerId, unsigned int)
{
    if (!isVisible()) {
        return 0;
    }
    if (timerId == m_LockTimerId) {
        // From here on selChMemoryChange() accepts another channel.
        m_SelectionLock = false;
    } else if (timerId == m_LinkTimerId) {
        switch (m_LinkState) {
        // The first key was held long enough, so the next press may name the partner.
        case 1:
            m_LinkState = 2;
            break;
        case 3:
            // Must run before resetLink(), which clears the two channels it works on.
            toggleStereoLink();
            resetLink();
            break;
        default:
            std::printf("[E] TavrinHUIViewSectionChStrip::onTimer() - invalid stereo link state [%u]\n", m_LinkState);
            resetLink();
            break;
        }
    } else if (m_MeterTimerId != 0 && timerId == m_MeterTimerId) {
        for (TavrinHUIChStrip& strip : m_Strips) {
            (void)strip.viewMeter();
        }
    }
    return 0;
}

}  // namespace TAVRIN
