// The display tests: the main LCD backlight swept over and over, and test
// images on one channel-name display, the next at each turn of the
// Razuv&Azod knob.
#include "TavrinHUI/Diagnostics/TavrinHUIDiagnostics.h"

#include "TavrinHUI/Diagnostics/TavrinHUIDiagNames.h"

#include "TavrinCore/TavrinProductInfo.h"

namespace TAVRIN {

namespace {

// A sweep has 26 levels, so at this interval one full pass takes about 1040 ms.
const unsigned int kDiagBacklightStepMs = 40;
const char* const kDiagTouchAndTurn = "PNCOM/Razuv&Azod";

enum : unsigned char { kDiagImageDiagonal = 1, kDiagImageAllOn = 2, kDiagImageCheckered = 3, kDiagImageGrey = 4, kDiagImageAllOff = 5 };

}  // namespace

// The numbers in chName's table are indices into this array, so its order matters: index 2 is
// CHName3.
const char* const kDiagChNameDisplays[kDiagChNameCount] = {"PNCOM/CHName1", "PNCOM/CHName2", "PNCOM/CHName3",
                                                          "PNCOM/CHName4"};

unsigned int TavrinHUIDiagnostics::lcdBacklight()
{
    m_lcdEvents.clear();
    const bool rack = modelNow() == TavrinProductInfo::PRODUCT_ZQRACK;
    // The rack model's main display sits under another board name, and looking up the wrong one
    // would find no display to dim. The sweep starts dark, at 0.
    m_lcdEvents.push_back({rack ? "PLCOM/MainLCD" : "PNCOM/MainLCD", 0});
    (void)setTimerInfo(kDiagBacklightStepMs, false);
    return startTimer();
}

unsigned int TavrinHUIDiagnostics::setLcdBrightness()
{
    for (LCDEvent_t& record : m_lcdEvents) {
        if (HUISYSTEM::ILcdcElement* lcd = findLCD(record.lcdName)) {
            (void)lcd->setLcdBrightness(record.brightness);
        }
        // Levels run 0, 10, up to 250 and then back to 0. Testing against 240 before adding keeps
        // the sum within a byte; 250 + 10 would wrap to 4.
        record.brightness = record.brightness <= 240 ? static_cast<unsigned char>(record.brightness + 10) : 0;
    }
    return 0;
}

unsigned int TavrinHUIDiagnostics::chName(int id)
{
    // Each command addresses a display of one of the model's fader boards.
    static const unsigned int kDisplayOfModel[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 3}, {2, 3, 2, 3}, {0, 1, 2, 3}};
    // The mask keeps the column within 0 to 3 even for an id outside the run, so the table is not
    // read out of bounds.
    const unsigned int test = static_cast<unsigned int>(id - ID_CH_NAME_1) & 3;
    unsigned int row = 3;
    if (m_productType == TavrinProductInfo::PRODUCT_ZQ8) {
        row = 0;
    } else if (m_productType == TavrinProductInfo::PRODUCT_ZQ6) {
        // In this row ids 53 and 54 both lead to index 3, so the two commands test CHName4.
        row = 1;
    } else if (m_productType == TavrinProductInfo::PRODUCT_ZQ4) {
        // The four commands alternate between two displays: 51 and 53 give CHName3, 52 and 54 give
        // CHName4.
        row = 2;
    }
    return initChNameDiag(kDiagChNameDisplays[kDisplayOfModel[row][test]]);
}

unsigned int TavrinHUIDiagnostics::initChNameDiag(const char* displayName)
{
    m_miniLcdEvents.clear();
    m_miniLcdEvents.push_back({displayName, kDiagImageDiagonal});
    if (HUISYSTEM::IOLEDCtrlElement* oled = findOLED(displayName)) {
        (void)oled->drawRegionBitmap(kDiagImageRegion, diagImage(sAllON), kDiagImageDescriptorSize);
        // Recorded only once the display was found, so that the first knob turn moves on to the
        // all-off image and does not repeat all-on.
        m_miniLcdEvents.back().pattern = kDiagImageAllOn;
    }
    // The knob comes to this test only while the diagnosis holds the
    // panel's inputs: taking it alone would bypass the tool that holds them.
    return m_holdsPanel ? elementSecondObserver(kDiagTouchAndTurn, true) : 0;
}

unsigned int TavrinHUIDiagnostics::chNameExec(HUISYSTEM::IHUIElement& element)
{
    HUISYSTEM::IEncoderElement* encoder = findEncoder(kDiagTouchAndTurn);
    m_touchAndTurn = encoder;
    // The encoder is converted to the element base first, so both sides are addresses of the same
    // base type. Events from other elements leave the image alone.
    if (encoder != nullptr && static_cast<HUISYSTEM::IHUIElement*>(encoder) == &element) {
        (void)changeChName();
    }
    return kFailed;
}

unsigned int TavrinHUIDiagnostics::changeChName()
{
    if (m_miniLcdEvents.empty()) {
        return 0;
    }
    MiniLCDEvent_t& record = m_miniLcdEvents.front();
    HUISYSTEM::IOLEDCtrlElement* oled = findOLED(record.displayName);
    // Leaving before the switch keeps the pattern unchanged, so no image of the cycle is skipped
    // while the display cannot be found.
    if (oled == nullptr) {
        return 0;
    }
    const unsigned char* image = nullptr;
    unsigned char next = record.pattern;
    // Each case draws the successor of the recorded image. From all-on, four turns show all-off,
    // checkered, diagonal and all-on again.
    switch (record.pattern) {
    case kDiagImageDiagonal:
        image = diagImage(sAllON);
        next = kDiagImageAllOn;
        break;
    case kDiagImageAllOn:
        image = diagImage(sAllOFF);
        next = kDiagImageAllOff;
        break;
    case kDiagImageAllOff:
        image = diagImage(sCheckered);
        next = kDiagImageCheckered;
        break;
    case kDiagImageCheckered:
        image = diagImage(sDiagonal);
        next = kDiagImageDiagonal;
        break;
    case kDiagImageGrey:
        image = diagImage(s16GS);
        next = kDiagImageDiagonal;
        break;
    default:
        // An unknown code has no image, so this returns before a null pointer could reach the draw
        // call.
        return 0;
    }
    (void)oled->drawRegionBitmap(kDiagImageRegion, image, kDiagImageDescriptorSize);
    record.pattern = next;
    return 0;
}

}  // namespace TAVRIN
