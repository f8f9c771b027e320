/*
 * Puts the GEQ bands of one target bus on the fader strips, starting at a movable top band.
 * initialize builds a collection of band infos for each bus and one band object per strip;
 * setTargetChannel then chooses the bus, and updateAllBand points the strips at its infos. Strips
 * borrow these infos, while this section creates and deletes them. Changes of start band, GEQ
 * state and brightness bank arrive in modelValueChanged and run the same update methods. The
 * number of available bands decides whether the faders are locked.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionGEQOnFader.h"

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIChNameBitmaps.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"
#include "jlib/jlib_log.h"

#include <cstring>
#include <new>

namespace TAVRIN {

namespace {

const char* const kGeqBrightnessSelect = "/StaticSetup/Brightness:0/Select:0";
const unsigned int kGeqNodeWords = 16;
const unsigned int kGeqFailure = 0x80000000u;
const short kGeqPopupWidth = 589;

// Both numbers come in from 0 and are written from 1: board 0, strip 2 with "/Sel" gives
// PNFD8_1/Sel3.
std::string geqStripElement(unsigned int board, const char* word, unsigned int strip)
{
    return "PNFD8_" + std::to_string(board + 1) + word + std::to_string(strip + 1);
}

const unsigned char* geqBitmap(const T_BITMAP& bitmap)
{
    return reinterpret_cast<const unsigned char*>(&bitmap);
}

}  // namespace

// Strips beyond kBands can never carry a band, so they are counted apart: kBands + 1 strips give
// one extra strip. m_DummyBands still has a slot for each strip, because a normal strip also needs
// a placeholder when the page runs past the last band.
TavrinHUIViewSectionGEQOnFader::TavrinHUIViewSectionGEQOnFader(unsigned int strips)
    : m_Target(0),
      m_Strips(strips),
      m_BandStrips(strips > TavrinGEQBandInfo::kBands ? TavrinGEQBandInfo::kBands : strips),
      m_ExtraStrips(strips > TavrinGEQBandInfo::kBands ? strips - TavrinGEQBandInfo::kBands : 0),
      m_DummyBands(strips, nullptr),
      m_TopBand(0),
      m_GEQOn(false),
      m_FaderLock(false),
      m_AvailableBands(0),
      m_GainObserved(false),
      m_GainNode()
{
    for (unsigned int d = 0; d < kDisplays; ++d) {
        m_Displays[d].reset(new HUISYSTEM::HUIDisplay(nullptr));
        m_TextParts[d].reset(new HUISYSTEM::TavrinHUIDisplayViewParts(nullptr));
        m_SeparatorParts[d].reset(new HUISYSTEM::TavrinHUIDisplayViewParts(nullptr));
    }
    // A link control that cannot be created or initialized is dropped. updateFaderLockStatus then
    // reports failure and leaves the locks as they are.
    m_pLinkControl.reset(new (std::nothrow) TavrinMMSLinkControl());
    if (m_pLinkControl && m_pLinkControl->initialize(m_Fields) != 0) {
        m_pLinkControl.reset();
    }
}

TavrinHUIViewSectionGEQOnFader::~TavrinHUIViewSectionGEQOnFader()
{
    // Bands go first because they point to the infos, and infos go before the collections through
    // which they are found. After finalize these calls find nothing left to delete.
    deleteBand();
    deleteBandInfo();
    deleteBandCollection();
    deleteDummyBandInfo();
}

std::string TavrinHUIViewSectionGEQOnFader::createSelElementName(unsigned int board, unsigned int strip)
{
    return geqStripElement(board, "/Sel", strip);
}

std::string TavrinHUIViewSectionGEQOnFader::createCueElementName(unsigned int board, unsigned int strip)
{
    return geqStripElement(board, "/Cue", strip);
}

std::string TavrinHUIViewSectionGEQOnFader::createMeterElementName(unsigned int board, unsigned int strip)
{
    return geqStripElement(board, "/Meter", strip);
}

std::string TavrinHUIViewSectionGEQOnFader::createOnElementName(unsigned int board, unsigned int strip)
{
    return geqStripElement(board, "/On", strip);
}

std::string TavrinHUIViewSectionGEQOnFader::createChColorElementName(unsigned int board, unsigned int strip)
{
    return geqStripElement(board, "/CHColor", strip);
}

std::string TavrinHUIViewSectionGEQOnFader::createFaderElementName(unsigned int board, unsigned int strip)
{
    return geqStripElement(board, "/Fader", strip);
}

// Targets 1 to 8 become AUX 0 to 7, and 9 and 10 become STEREO 0 and 1. Anything else, including
// 0, gives the channel (-1, -1).
TavrinChInfo TavrinHUIViewSectionGEQOnFader::toChInfo(unsigned int target)
{
    if (target >= 1 && target <= 8) {
        return TavrinChInfo(TavrinChInfo::CHCAT_AUX, static_cast<int>(target - 1), false);
    }
    if (target == 9 || target == 10) {
        return TavrinChInfo(TavrinChInfo::CHCAT_STEREO, static_cast<int>(target - 9), false);
    }
    return TavrinChInfo(-1, -1, false);
}

std::string TavrinHUIViewSectionGEQOnFader::createGEQOnFaderPopupString(unsigned int target)
{
    if (target >= 1 && target <= 8) {
        return "GEQ ON FADER MODE (AUX " + std::to_string(target) + ")";
    }
    if (target == 9) {
        return "GEQ ON FADER MODE (STEREO L)";
    }
    if (target == 10) {
        return "GEQ ON FADER MODE (STEREO R)";
    }
    return "GEQ ON FADER MODE (----)";
}

// Target 3 gives the Mix:2 address and target 10 the Stereo:1 address. An empty result means there
// is no such bus, and setupStartBandObserver then binds nothing.
std::string TavrinHUIViewSectionGEQOnFader::startBandAddress(unsigned int target)
{
    if (target >= 1 && target <= 8) {
        return "/ConsoleSetup/Common:0/GEQOnFader:0/Mix:" + std::to_string(target - 1) + "/StartBand:0";
    }
    if (target == 9 || target == 10) {
        return "/ConsoleSetup/Common:0/GEQOnFader:0/Stereo:" + std::to_string(target - 9) + "/StartBand:0";
    }
    return std::string();
}

// Uses the same target numbering as startBandAddress, but in the /Mixing tree: target 9 gives
// /Mixing/Stereo:0/GEQ:0/On:0.
std::string TavrinHUIViewSectionGEQOnFader::geqOnAddress(unsigned int target)
{
    if (target >= 1 && target <= 8) {
        return "/Mixing/Mix:" + std::to_string(target - 1) + "/GEQ:0/On:0";
    }
    if (target == 9 || target == 10) {
        return "/Mixing/Stereo:" + std::to_string(target - 9) + "/GEQ:0/On:0";
    }
    return std::string();
}

TavrinHUIGEQBand* TavrinHUIViewSectionGEQOnFader::band(unsigned int strip) const
{
    // find is used instead of the index operator, which would insert a null entry. That would
    // falsify the count checked in initializeEntities and break deleteBand, which uses the entries
    // without a null check.
    auto found = m_Bands.find(strip);
    return found != m_Bands.end() ? found->second : nullptr;
}

// The order matters: createBandInfo walks the collections made before it, and placeholders need
// existing bands. As long as no target is set, the two update calls return at once. The results of
// the steps are not passed on, so the return value is 0 even if one of them failed.
unsigned int TavrinHUIViewSectionGEQOnFader::initialize()
{
    (void)createBandCollection();
    (void)createBandInfo();
    (void)createBand();
    (void)updateAllBand(false);
    (void)createDummyBandInfo();
    (void)updateFaderLockStatus();
    (void)initializeEntities();
    return 0;
}

unsigned int TavrinHUIViewSectionGEQOnFader::createBandCollection()
{
    for (unsigned int channel = 1; channel <= kLastChannel; ++channel) {
        // The key is the target number. A failed allocation leaves a null entry, which the later
        // loops test for.
        m_Collections[channel] = new (std::nothrow) TavrinGEQBandCollection(TavrinGEQBandInfo::kBands);
    }
    return 0;
}

unsigned int TavrinHUIViewSectionGEQOnFader::createBandInfo()
{
    for (auto& entry : m_Collections) {
        for (unsigned int id = 0; id < TavrinGEQBandInfo::kBands; ++id) {
            TavrinGEQBandInfo* info =
                entry.second != nullptr
                    ? new (std::nothrow) TavrinGEQBandInfo(static_cast<GEQBandChannel>(entry.first), id, 0)
                    : nullptr;
            if (info == nullptr) {
                J_DEVICELOG("[E] TavrinHUIGEQBand::createBandInfo() - fail to create band info (lack of memory)\n");
                continue;
            }
            (void)info->setChannel(static_cast<GEQBandChannel>(entry.first));
            (void)info->setBandID(id);
            // Once accepted, the info is reached through its collection and freed by
            // deleteBandInfo. A refused one has no other holder and is deleted here.
            if (entry.second->addBandInfo(id, info) != 0) {
                delete info;
            }
        }
    }
    return 0;
}

// Makes one band object per strip and spreads them over the displays. The sheet number starts at
// firstDisplay() + 1 and rises after every eighth strip: if firstDisplay() is 1, strips 0 to 7 get
// sheet 2 and strip 8 gets sheet 3. It also rises past a strip whose allocation failed, so the
// later strips keep their place.
unsigned int TavrinHUIViewSectionGEQOnFader::createBand()
{
    unsigned int sheet = firstDisplay() + 1;
    for (unsigned int strip = 0; strip < m_Strips; ++strip) {
        TavrinHUIGEQBand* made = new (std::nothrow) TavrinHUIGEQBand();
        if (made == nullptr) {
            J_DEVICELOG("[E] TavrinHUIViewSectionGEQOnFader::createBand() - fail to create band (lack of memory)\n");
        } else {
            m_Bands[strip] = made;
            (void)made->setStripNo(strip);
            (void)made->setSheetID(sheet);
            (void)made->setIndexInSheet(strip % kStripsPerBoard + 1);
            (void)made->setParent(this);
            (void)made->setDisplay(m_Displays[(sheet - 1) % kDisplays].get());
            (void)made->initialize();
            // Extra strips get no listener, as they never carry a band of a target.
            if (strip < m_BandStrips) {
                (void)made->setEventListener(this);
            }
        }
        if ((strip & 7u) == 7u) {
            ++sheet;
        }
    }
    return 0;
}

unsigned int TavrinHUIViewSectionGEQOnFader::createDummyBandInfo()
{
    for (unsigned int strip = m_BandStrips; strip < m_Strips; ++strip) {
        TavrinHUIGEQBand* target = band(strip);
        if (target == nullptr) {
            J_DEVICELOG("[E] TavrinHUIGEQBand::createDummyBandInfo() - no band found [%d]\n", static_cast<int>(strip));
            continue;
        }
        placeholderOn(strip, false);
        // placeholderOn returns nothing, so an empty slot afterwards is the sign that the
        // allocation failed.
        if (m_DummyBands[strip] == nullptr) {
            J_DEVICELOG("[E] TavrinHUIGEQBand::createDummyBandInfo() - fail to create band info (lack of memory)\n");
        }
    }
    return 0;
}

// A strip without a band of the target: a flat band of no bus, so that
// nothing of a previous page stays bound to its fader and key.
void TavrinHUIViewSectionGEQOnFader::placeholderOn(unsigned int strip, bool redraw)
{
    TavrinHUIGEQBand* target = band(strip);
    if (target == nullptr || strip >= m_DummyBands.size()) {
        return;
    }
    // The placeholder is made on first use and then kept, so paging back and forth does not
    // allocate again.
    if (m_DummyBands[strip] == nullptr) {
        m_DummyBands[strip] = new (std::nothrow) TavrinGEQBandInfo(GEQ_BAND_NONE, 0, 0);
    }
    if (m_DummyBands[strip] != nullptr) {
        (void)target->setBandInfo(m_DummyBands[strip], redraw);
    }
}

unsigned int TavrinHUIViewSectionGEQOnFader::initializeEntities()
{
    const unsigned int made = static_cast<unsigned int>(m_Bands.size());
    // createBand stores only the bands it could allocate, so a smaller count reveals a failed one.
    // In that case the displays are not set up at all.
    if (made != m_Strips) {
        J_DEVICELOG("[E] TavrinHUIViewSectionGEQOnFader::initializeEntities() - invalid number of faders [%d:%d]\n",
                    static_cast<int>(m_Strips), static_cast<int>(made));
        return kGeqFailure;
    }
    return initializeChannelName();
}

// The brightness selection is bound first, because setupAllChNameBrightnessObserver reads the bank
// number from that slot. The displays are initialized before their brightness parameter is bound.
// Display index 0 uses the element PNCOM/CHName1.
unsigned int TavrinHUIViewSectionGEQOnFader::initializeChannelName()
{
    if (m_Strips == 0) {
        J_DEVICELOG("[i] TavrinHUIViewSectionGEQOnFader::initializeChannelName() - no fader\n");
        return 0;
    }
    (void)setupBrightnessBankObserver();
    for (unsigned int d = firstDisplay(); d < kDisplays; ++d) {
        const std::string element = "PNCOM/CHName" + std::to_string(d + 1);
        (void)m_Displays[d]->initialize(element.c_str(), 0);
        (void)m_Displays[d]->setParent(this);
        (void)m_Displays[d]->setEnabled(true);
    }
    (void)setupAllChNameBrightnessObserver();
    for (unsigned int d = firstDisplay(); d < kDisplays; ++d) {
        setupDisplayParts(d);
    }
    return 0;
}

// Prepares the two popup parts of a display: the text in an area 13 high and the separator, 1
// high, directly below it at 13. The separator's states 0 and 1 are the off and on bitmaps that
// showGEQOnFaderPopup chooses between. The popup is left switched off here until that method draws
// it.
void TavrinHUIViewSectionGEQOnFader::setupDisplayParts(unsigned int d)
{
    HUISYSTEM::TavrinHUIDisplayViewParts& text = *m_TextParts[d];
    HUISYSTEM::TavrinHUIDisplayViewParts& line = *m_SeparatorParts[d];
    for (HUISYSTEM::TavrinHUIDisplayViewParts* part : {&text, &line}) {
        (void)part->setParentDisplay(m_Displays[d].get());
        (void)part->setEnabled(true);
        (void)part->setParent(this);
        (void)part->setUpdateObserver(this);
    }
    (void)text.setEntityNo(kTextEntity);
    (void)line.setEntityNo(kSeparatorEntity);
    (void)line.addState(JVariant(0), geqBitmap(sGEQPopupSeparater_Off), true);
    (void)line.addState(JVariant(1), geqBitmap(sGEQPopupSeparater_On), true);
    (void)text.setDisplayArea(0, 0, kGeqPopupWidth, 13, 1, true);
    (void)line.setDisplayArea(0, 13, kGeqPopupWidth, 1, 2, true);
    (void)text.setFontProperty(8, MINILCD::ENCTYPE(0), MINILCD::XALIGNMODE(1), MINILCD::YALIGNMODE(0), false, true,
                               false, 0, 0);
    (void)line.setFontProperty(8, MINILCD::ENCTYPE(0), MINILCD::XALIGNMODE(1), MINILCD::YALIGNMODE(0), false, false,
                               false, 0, 0);
    (void)text.setColorProperty(MINILCD::COLORPAT(1), MINILCD::BLINKSPEED(1), false, false);
    (void)line.setColorProperty(MINILCD::COLORPAT(1), MINILCD::BLINKSPEED(1), false, false);
    (void)text.drawText("GEQ ON FADER MODE", HUISYSTEM::TavrinHUIDisplayViewParts::MODEL_TEXT);
    (void)text.drawPopup(false, 1);
}

unsigned int TavrinHUIViewSectionGEQOnFader::setupBrightnessBankObserver()
{
    return setParameterName(HUISYSTEM::HUIString(kGeqBrightnessSelect), kBrightnessSlot, true);
}

// Works in two steps: read the selected bank, then bind the displays to that bank's name
// brightness, so bank 2 leads to Bank:2/NameBrightness:0. It has to run again whenever the
// selection changes, since the bank number is part of the address.
unsigned int TavrinHUIViewSectionGEQOnFader::setupAllChNameBrightnessObserver()
{
    const ModelFramework::IModelData* select = modelData(kBrightnessSlot);
    if (select == nullptr) {
        return 0;
    }
    const unsigned int bank = HUISYSTEM::ParameterAccessor::value(select, nullptr).toUInt32();
    const std::string address = "/StaticSetup/Brightness:0/Bank:" + std::to_string(bank) + "/NameBrightness:0";
    for (unsigned int d = firstDisplay(); d < kDisplays; ++d) {
        (void)m_Displays[d]->setParameterName(HUISYSTEM::HUIString(address), 0, true);
    }
    return 0;
}

unsigned int TavrinHUIViewSectionGEQOnFader::setupStartBandObserver(unsigned int target)
{
    const std::string address = startBandAddress(target);
    if (address.empty()) {
        return 0;
    }
    return setParameterName(HUISYSTEM::HUIString(address), kStartBandSlot, true);
}

// The current state is read right after binding, so the popup that setTargetChannel draws next
// already fits the new target and need not wait for a change. Without model data m_GEQOn keeps its
// old value.
unsigned int TavrinHUIViewSectionGEQOnFader::setupGEQStatusObserver(unsigned int target)
{
    const std::string address = geqOnAddress(target);
    if (address.empty()) {
        return 0;
    }
    (void)setParameterName(HUISYSTEM::HUIString(address), kGEQOnSlot, true);
    if (const ModelFramework::IModelData* on = modelData(kGEQOnSlot)) {
        m_GEQOn = HUISYSTEM::ParameterAccessor::value(on, nullptr).toUInt32() != 0;
    }
    return 0;
}

// Without model data m_TopBand is left unchanged and failure is returned.
unsigned int TavrinHUIViewSectionGEQOnFader::getTopBandID()
{
    const ModelFramework::IModelData* start = modelData(kStartBandSlot);
    if (start == nullptr) {
        J_DEVICELOG("[E] TavrinHUIViewSectionGEQOnFader::getTopBandID() - fail to get top bandID\n");
        return kGeqFailure;
    }
    m_TopBand = HUISYSTEM::ParameterAccessor::value(start, nullptr).toUInt32();
    return 0;
}

unsigned int TavrinHUIViewSectionGEQOnFader::setTargetChannel(unsigned int target)
{
    if (target == m_Target) {
        J_DEVICELOG("[i] TavrinHUIViewSectionGEQOnFader::setTargetChannel() - no change [%d]\n",
                    static_cast<int>(target));
        return 0;
    }
    // The target is stored first because the steps below read it. The start band must be known
    // before updateAllBand assigns bands, and the GEQ state before the popup chooses its colours.
    // Target 0 only stores the value: the strips keep what they show.
    m_Target = target;
    if (target == 0) {
        return 0;
    }
    (void)setupStartBandObserver(target);
    (void)getTopBandID();
    (void)updateAllBand(false);
    (void)updateFaderLockStatus();
    (void)setupGEQStatusObserver(target);
    (void)showGEQOnFaderPopup();
    return 0;
}

// Strip i gets band m_TopBand + i of the target: with top band 8, strip 0 shows band 8 and strip 3
// band 11. If the top band is kBands - 2, strips 0 and 1 get the last two bands and the strips
// from 2 on get placeholders. A missing collection is reported as failure, a missing single band
// is only logged.
unsigned int TavrinHUIViewSectionGEQOnFader::updateAllBand(bool redraw)
{
    if (m_Target == 0) {
        return 0;
    }
    auto found = m_Collections.find(m_Target);
    if (found == m_Collections.end() || found->second == nullptr) {
        J_DEVICELOG("[E] TavrinHUIViewSectionGEQOnFader::updateAllBand() - no band collection [%d]\n",
                    static_cast<int>(m_Target));
        // No GEQ to show: no strip keeps the bands of the last target.
        for (unsigned int i = 0; i < m_BandStrips; ++i) {
            placeholderOn(i, redraw);
        }
        return kGeqFailure;
    }
    for (unsigned int i = 0; i < m_BandStrips; ++i) {
        const unsigned int id = m_TopBand + i;
        TavrinGEQBandInfo* info = found->second->getBandInfo(id);
        if (info == nullptr) {
            J_DEVICELOG("[E] TavrinHUIViewSectionGEQOnFader::updateAllBand() - no band info [%d:%d]\n",
                        static_cast<int>(m_Target), static_cast<int>(id));
            // Past the top band: the strip shows no band rather than the
            // previous page's.
            placeholderOn(i, redraw);
            continue;
        }
        TavrinHUIGEQBand* strip = band(i);
        if (strip == nullptr) {
            J_DEVICELOG("[E] TavrinHUIViewSectionGEQOnFader::updateAllBand() - no band [%d]\n", static_cast<int>(i));
            continue;
        }
        (void)strip->setBandInfo(info, redraw);
    }
    // Extra strips hold the placeholder from createDummyBandInfo, so they are refreshed without a
    // new band.
    for (unsigned int i = m_BandStrips; i < m_Strips; ++i) {
        if (TavrinHUIGEQBand* extra = band(i)) {
            (void)extra->update(false, false);
        }
    }
    return 0;
}

// Locks the band strips when the target has no bands available and unlocks them when there are
// some again. Without a link control it returns failure and the lock state stays as it was.
unsigned int TavrinHUIViewSectionGEQOnFader::updateFaderLockStatus()
{
    if (m_Target == 0) {
        return 0;
    }
    if (!m_pLinkControl) {
        return kGeqFailure;
    }
    unsigned int available = 0;
    if (m_pLinkControl->getAvailableBands(toChInfo(m_Target), &available) != 0) {
        // An error never locks the faders.
        available = 1;
    }
    // Unlocking happens only on the change from locked: a count going from 0 to 3 unlocks, while 3
    // to 2 touches no strip. A count of 0 sends the lock to the strips on each call, so strips
    // that were just given new bands receive it too.
    if (m_FaderLock && available >= 1) {
        for (unsigned int i = 0; i < m_BandStrips; ++i) {
            if (TavrinHUIGEQBand* strip = band(i)) {
                (void)strip->updateFaderLockStatus(false);
            }
        }
        m_FaderLock = false;
    } else if (available == 0) {
        for (unsigned int i = 0; i < m_BandStrips; ++i) {
            if (TavrinHUIGEQBand* strip = band(i)) {
                (void)strip->updateFaderLockStatus(true);
            }
        }
        m_FaderLock = true;
    }
    m_AvailableBands = available;
    return 0;
}

// The text names the target; the look tells the GEQ state. With GEQ on, the text uses colour
// pattern 1 and the separator its state 0, drawn before the text. With GEQ off, the text uses
// pattern 0 and the separator its state 1, drawn after the popup.
unsigned int TavrinHUIViewSectionGEQOnFader::showGEQOnFaderPopup()
{
    const std::string text = createGEQOnFaderPopupString(m_Target);
    for (unsigned int d = firstDisplay(); d < kDisplays; ++d) {
        HUISYSTEM::TavrinHUIDisplayViewParts& part = *m_TextParts[d];
        HUISYSTEM::TavrinHUIDisplayViewParts& line = *m_SeparatorParts[d];
        if (m_GEQOn) {
            (void)line.drawBitmap(static_cast<unsigned char>(0));
            (void)part.setColorProperty(MINILCD::COLORPAT(1), MINILCD::BLINKSPEED(1), false, false);
            (void)part.drawText(text.c_str(), HUISYSTEM::TavrinHUIDisplayViewParts::MODEL_TEXT);
            (void)part.drawPopup(true, 1);
        } else {
            (void)part.setColorProperty(MINILCD::COLORPAT(0), MINILCD::BLINKSPEED(1), false, false);
            (void)part.drawText(text.c_str(), HUISYSTEM::TavrinHUIDisplayViewParts::MODEL_TEXT);
            (void)part.drawPopup(true, 1);
            (void)line.drawBitmap(static_cast<unsigned char>(1));
        }
    }
    return 0;
}

// Registers one observer for the gain of all bands, using a path without bus or band numbers.
// Targets up to 8 use the Mix path, the higher ones the Stereo path. The old observer must be
// removed first: unregistering needs the numbers in m_GainNode, and stringToNumber overwrites
// them.
unsigned int TavrinHUIViewSectionGEQOnFader::setupAllBandGainObserver()
{
    ModelFramework::IModelDataCollection* models = modelDataCollection();
    if (models == nullptr) {
        J_DEVICELOG("[E] TavrinHUIViewSectionGEQOnFader::setupStartBandObserver() - no model data collection\n");
        return kGeqFailure;
    }
    if (m_Target == 0) {
        return 0;
    }
    (void)stopAllBandGainObserver();
    const char* node = m_Target <= 8 ? "/Mixing/Mix/GEQ/Band/Gain" : "/Mixing/Stereo/GEQ/Band/Gain";
    if (models->stringToNumber(m_GainNode, kGeqNodeWords, node, std::strlen(node) + 1) != 0) {
        return kGeqFailure;
    }
    (void)models->registerNodeObserver(*this, m_GainNode, kGeqNodeWords);
    // Set only after registering, so that stopAllBandGainObserver knows there is something to
    // remove.
    m_GainObserved = true;
    return 0;
}

// May be called when nothing is observed; the flag makes that a no-op. Without a model collection
// the flag stays as it is, and failure is returned.
unsigned int TavrinHUIViewSectionGEQOnFader::stopAllBandGainObserver()
{
    ModelFramework::IModelDataCollection* models = modelDataCollection();
    if (models == nullptr) {
        J_DEVICELOG("[E] TavrinHUIViewSectionGEQOnFader::stopAllBandGainObserver() - no model data collection\n");
        return kGeqFailure;
    }
    if (m_GainObserved) {
        (void)models->unregisterNodeObserver(*this, m_GainNode, kGeqNodeWords);
        m_GainObserved = false;
    }
    return 0;
}

unsigned int TavrinHUIViewSectionGEQOnFader::finalize()
{
    m_pLinkControl.reset();
    deleteBandInfo();
    deleteBandCollection();
    deleteBand();
    deleteDummyBandInfo();
    // With target 0, updateAllBand and updateFaderLockStatus return at once, so a later start-band
    // change does not look for the deleted collections.
    m_Target = 0;
    (void)stopAllBandGainObserver();
    return 0;
}

// Must run before deleteBandCollection, because the collections are the way to reach the infos. An
// id whose info was never added yields null, which delete accepts.
void TavrinHUIViewSectionGEQOnFader::deleteBandInfo()
{
    for (auto& entry : m_Collections) {
        if (entry.second == nullptr) {
            continue;
        }
        for (unsigned int id = 0; id < TavrinGEQBandInfo::kBands; ++id) {
            delete entry.second->getBandInfo(id);
        }
        (void)entry.second->deleteAllBandInfo();
    }
}

void TavrinHUIViewSectionGEQOnFader::deleteBandCollection()
{
    for (auto& entry : m_Collections) {
        delete entry.second;
    }
    // The emptied map keeps a second call, from the destructor after finalize, from deleting the
    // collections again.
    m_Collections.clear();
}

void TavrinHUIViewSectionGEQOnFader::deleteBand()
{
    // No null check is needed, since createBand stores only bands it could allocate.
    for (auto& entry : m_Bands) {
        (void)entry.second->finalize();
        delete entry.second;
    }
    m_Bands.clear();
}

void TavrinHUIViewSectionGEQOnFader::deleteDummyBandInfo()
{
    for (TavrinGEQBandInfo*& info : m_DummyBands) {
        delete info;
        // The slots are set to null but not removed: placeholderOn checks the strip number against
        // the vector size and fills an empty slot again when needed.
        info = nullptr;
    }
}

unsigned int TavrinHUIViewSectionGEQOnFader::update(bool redraw, bool)
{
    // Draws only for a visible section and an actual redraw request; band contents are not touched
    // here.
    if (isVisible() && redraw) {
        (void)showGEQOnFaderPopup();
    }
    return 0;
}

unsigned int TavrinHUIViewSectionGEQOnFader::modelValueChanged(unsigned int slot,
                                                               const ModelFramework::IModelData& data)
{
    switch (slot) {
    case kBrightnessSlot:
        (void)setupAllChNameBrightnessObserver();
        break;
    case kStartBandSlot:
        // The new value is taken from the notification itself. The strips are moved to their new
        // bands first, then the lock is worked out and applied to them.
        m_TopBand = HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32();
        (void)updateAllBand(false);
        (void)updateFaderLockStatus();
        break;
    case kGEQOnSlot:
        // A GEQ state change redraws the popup but leaves the bands and the fader lock alone.
        m_GEQOn = HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32() != 0;
        (void)showGEQOnFaderPopup();
        break;
    default:
        J_DEVICELOG("[E] TavrinHUIViewSectionGEQOnFader::modelValueChanged() - invalid modelNo [%d]\n",
                    static_cast<int>(slot));
        break;
    }
    return 0;
}

unsigned int TavrinHUIViewSectionGEQOnFader::notifyNominalFunction(const TavrinGEQBandInfo* info)
{
    // Placeholders belong to no bus, so they are never set to nominal.
    if (info == nullptr || info->getChannel() == GEQ_BAND_NONE) {
        return 0;
    }
    for (unsigned int i = 0; i < m_BandStrips; ++i) {
        TavrinHUIGEQBand* strip = band(i);
        // Strips are matched by the address of the info, not by band number, so the same band of
        // another bus does not match. If the info is on no strip at the moment, no gain is set.
        if (strip != nullptr && strip->getGEQBandInfo() == info) {
            (void)strip->setGain(0);
        }
    }
    return 0;
}

// A gain change can alter how many bands are available, so the lock is worked out again.
unsigned int TavrinHUIViewSectionGEQOnFader::geinChanged()
{
    return updateFaderLockStatus();
}

// The popup parts report here because setupDisplayParts names this section as their update
// observer. Their movement needs no reaction.
unsigned int TavrinHUIViewSectionGEQOnFader::elementsMoved(HUISYSTEM::TavrinHUIDisplayViewParts*)
{
    return 0;
}

unsigned int TavrinHUIViewSectionGEQOnFader::dataChanged(const ModelFramework::IModelDataCollection&,
                                                         const unsigned int*, size_t, unsigned int)
{
    return 0;
}

unsigned int TavrinHUIViewSectionGEQOnFader::onTimer(unsigned int, unsigned int)
{
    return 0;
}

}  // namespace TAVRIN
