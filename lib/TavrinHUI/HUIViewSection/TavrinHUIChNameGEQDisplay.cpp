/*
 * Shows one graphic EQ band as two text parts placed one above the other on a display. The
 * frequency is drawn here from the band's own text, while the gain part is bound to a parameter
 * address built from the band's channel and id. After initialize has placed the parts, setBandInfo
 * stores a new band, rebinds the gain and redraws the frequency if the column is visible. A hidden
 * column gets its frequency drawn by a later update.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIChNameGEQDisplay.h"

#include <cstdio>
#include <string>

namespace TAVRIN {

namespace {
const unsigned int kGeqDisplayFail = 0x80000000u;
// Names no parameter: a placeholder band must not keep showing the gain of
// the band the strip showed before.
const char* const kGeqNoGainAddress = "/Mixing/dummy:0";
}  // namespace

// The display stays null until initialize succeeds, and update draws nothing before then.
TavrinHUIChNameGEQDisplay::TavrinHUIChNameGEQDisplay()
    : HUIObject(nullptr), m_pDisplay(nullptr), m_Index(255), m_X(0), m_Y(0), m_Frequency(nullptr), m_Gain(nullptr)
{
}

TavrinHUIChNameGEQDisplay::~TavrinHUIChNameGEQDisplay() { (void)finalize(); }

// Needs m_pDisplay, m_X and m_Y already set, as top counts down from the column's own origin.
// Registering this object as update observer is what brings the part's moves to elementsMoved.
void TavrinHUIChNameGEQDisplay::setUpGEQPart(Parts& part, unsigned char entity, unsigned short top,
                                             unsigned short height, unsigned char font, MINILCD::XALIGNMODE xAlign)
{
    (void)part.setParentDisplay(m_pDisplay);
    (void)part.setEnabled(true);
    (void)part.setParent(this);
    (void)part.setUpdateObserver(this);
    (void)part.setEntityNo(entity);
    (void)part.setDisplayArea(static_cast<short>(m_X), static_cast<short>(m_Y + top), 64, height, 0, false);
    (void)part.setFontProperty(font, MINILCD::ENCTYPE_SINGLE, xAlign, MINILCD::YALIGN_MIDDLE, false, false, false, 0, 0);
    (void)part.setColorProperty(MINILCD::COLORPAT_NORMAL, MINILCD::BLINKSPEED_MIDDLE, false, false);
    (void)part.drawText("", Parts::MODEL_TEXT);
}

unsigned int TavrinHUIChNameGEQDisplay::initialize(HUISYSTEM::HUIDisplay* display, unsigned char index,
                                                   unsigned short x, unsigned short y)
{
    // Checked before any member is written, so a refused call keeps the earlier setup.
    if (display == nullptr) {
        std::printf("[E] TavrinHUIChNameGEQDisplay::initialize() - invalid display !\n");
        return kGeqDisplayFail;
    }
    m_pDisplay = display;
    m_Index = index;
    m_X = x;
    m_Y = y;
    // Relative to y, the frequency takes rows 14 to 32 and the gain rows 34 to 47, so the two
    // areas do not overlap. Index 3 gives entity numbers 59 and 67.
    setUpGEQPart(m_Frequency, static_cast<unsigned char>(index + kFrequencyEntityBase), 14, 19, 5,
                 MINILCD::XALIGN_CENTER);
    setUpGEQPart(m_Gain, static_cast<unsigned char>(index + kGainEntityBase), 34, 14, 4, MINILCD::XALIGN_RIGHT);
    return 0;
}

unsigned int TavrinHUIChNameGEQDisplay::finalize()
{
    (void)m_Frequency.finalize();
    (void)m_Gain.finalize();
    return 0;
}

unsigned int TavrinHUIChNameGEQDisplay::getGainAddress(HUISYSTEM::HUIString& address) const
{
    // Channels count from 1 but the address counts from 0: channel 3 with band 17 gives
    // "/Mixing/Mix:2/GEQ:0/Band:17/Gain:0", and channel 10 starts with "/Mixing/Stereo:1".
    const int channel = m_Band.getChannel();
    std::string text;
    if (m_Band.isMix()) {
        text = "/Mixing/Mix:" + std::to_string(channel - 1);
    } else if (m_Band.isStereo()) {
        text = "/Mixing/Stereo:" + std::to_string(channel - 9);
    }
    if (!text.empty()) {
        text += "/GEQ:0/Band:" + std::to_string(m_Band.getBandID()) + "/Gain:0";
    }
    address = HUISYSTEM::HUIString(text.c_str());
    return 0;
}

unsigned int TavrinHUIChNameGEQDisplay::updateObserveTarget()
{
    HUISYSTEM::HUIString address;
    (void)getGainAddress(address);
    if (address.isEmpty()) {
        address = HUISYSTEM::HUIString(kGeqNoGainAddress);
    }
    return m_Gain.setParameterName(address, 1, true);
}

unsigned int TavrinHUIChNameGEQDisplay::setBandInfo(const TavrinGEQBandInfo& band)
{
    // An equal band causes no rebinding or redraw. A new object already holds the placeholder, so
    // passing it a placeholder binds nothing; updateObserveTarget does that when called directly.
    if (band == m_Band) {
        return 0;
    }
    (void)m_Band.set(band.getChannel(), band.getBandID(), band.getGain());
    (void)updateObserveTarget();
    if (isVisible()) {
        drawFrequency();
    }
    return 0;
}

void TavrinHUIChNameGEQDisplay::drawFrequency()
{
    const char* text = m_Band.getBandString();
    (void)m_Frequency.drawText(text != nullptr ? text : "", Parts::MODEL_TEXT);
}

unsigned int TavrinHUIChNameGEQDisplay::update(bool first, bool second)
{
    if (!isVisible() || m_pDisplay == nullptr) {
        return 0;
    }
    drawFrequency();
    // Only the gain depends on the second flag; the frequency is redrawn either way.
    if (!second) {
        (void)m_Gain.update(first, second);
    }
    return 0;
}

unsigned int TavrinHUIChNameGEQDisplay::elementsMoved(Parts* part)
{
    // Only the frequency needs its text drawn again from here; a move of the gain part is ignored.
    if (part == &m_Frequency && isVisible()) {
        drawFrequency();
    }
    return 0;
}

}  // namespace TAVRIN
