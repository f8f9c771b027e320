// The OLED drawing library as the panel logic would attach it: records
// each call it gets, as "<operation> <oled>".
#ifndef PLIO_TESTS_OLEDLIBRARYRECORDER_H
#define PLIO_TESTS_OLEDLIBRARYRECORDER_H

#include "UI/HUISystem/hui_OLEDElements.h"

#include <string>
#include <vector>

namespace plio_test {

// Each override turns its call into one string in `calls` through note(), so a test can compare
// the order of drawing calls as plain text. Arguments that an override leaves unnamed are dropped:
// a move to a different position records the same entry.
class RecordingOLEDLibrary : public HUISYSTEM::IOLEDCtrl {
public:
    unsigned int startLCD(unsigned char oled, bool) override { return note("start", oled); }
    unsigned int stopLCD(unsigned char oled) override { return note("stop", oled); }
    unsigned int deleteObjects(unsigned char oled) override { return note("delete", oled); }
    unsigned int makePopup(unsigned char oled, unsigned char popup, unsigned short, unsigned short) override
    {
        // The popup number comes before the OLED number: popup 2 on OLED 0 is recorded as "popup 2
        // 0". The size is not kept.
        return note("popup " + std::to_string(popup), oled);
    }
    unsigned int movePopup(unsigned char oled, unsigned char, short, short) override { return note("move", oled); }
    unsigned int showPopup(unsigned char oled, unsigned char, bool) override { return note("show", oled); }
    unsigned int animatePopup(unsigned char oled, unsigned char, short, short, MINILCD::TimeLine::TIMELINE_TYPE,
                              unsigned char, bool) override
    {
        return note("animate", oled);
    }
    unsigned int makeRegion(unsigned char oled, unsigned char region, unsigned char, MINILCD::REGIONTYPE type,
                            unsigned char, short, short, unsigned short, unsigned short) override
    {
        // The enumeration value is recorded as its integer, so region 3 of type value 1 on OLED 0
        // reads "region 3 type 1 0".
        return note("region " + std::to_string(region) + " type " + std::to_string(static_cast<int>(type)), oled);
    }
    unsigned int resizeRegion(unsigned char oled, unsigned char, short, short, unsigned short,
                              unsigned short) override
    {
        return note("resize", oled);
    }
    unsigned int setRegionColor(unsigned char oled, unsigned char, MINILCD::COLORPAT, MINILCD::BLINKSPEED, bool,
                                bool) override
    {
        return note("colour", oled);
    }
    unsigned int setRegionFont(unsigned char oled, unsigned char, unsigned char, MINILCD::ENCTYPE,
                               MINILCD::XALIGNMODE, MINILCD::YALIGNMODE, bool, bool, bool, short, short) override
    {
        return note("font", oled);
    }
    unsigned int setRegionBarType(unsigned char oled, unsigned char, MINILCD::BARTYPE, MINILCD::BARDIR) override
    {
        return note("bartype", oled);
    }
    unsigned int drawRegionText(unsigned char oled, unsigned char, const char* text) override
    {
        // `text` must not be null, since it is appended to a std::string. The OLED number follows
        // the text, so "Vocal" on OLED 1 gives "text Vocal 1".
        return note(std::string("text ") + text, oled);
    }
    unsigned int drawRegionBitmap(unsigned char oled, unsigned char, const unsigned char*, size_t) override
    {
        return note("bitmap", oled);
    }
    unsigned int drawRegionBar(unsigned char oled, unsigned char, unsigned char, unsigned char) override
    {
        return note("bar", oled);
    }
    unsigned int clearRegion(unsigned char oled, unsigned char) override { return note("clear", oled); }
    // There is no OLED number in this call; the number at the end of the entry is the contrast
    // itself.
    unsigned int setContrast(unsigned char contrast) override { return note("contrast", contrast); }
    // The 0 is fixed and the state is not recorded, so switching on and switching off both give
    // "save 0".
    unsigned int setPowerSaveState(bool) override { return note("save", 0); }
    // In call order, and not emptied here: a test that checks one step alone has to clear it
    // first.
    std::vector<std::string> calls;

private:
    // Takes the number as unsigned int so that contrast and OLED values share one path, and gives
    // every caller the same return code.
    unsigned int note(const std::string& what, unsigned int n)
    {
        calls.push_back(what + " " + std::to_string(n));
        return 0x80000000u;  // the element does not pass the library's code on
    }
};

}  // namespace plio_test

#endif
