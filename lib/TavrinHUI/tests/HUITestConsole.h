// The fader-bank tests' console: real "Mixing" and "ConsoleSetup" fields
// from the program's descriptor files, with DCA assignment helpers.
#ifndef TAVRINHUI_TESTS_HUITESTCONSOLE_H
#define TAVRINHUI_TESTS_HUITESTCONSOLE_H

#include "../../TavrinCore/tests/TavrinTestConsole.h"
#include "FaderBank/faderbank_AbstractFaderBank.h"
#include "FaderBank/faderbank_DCAChList.h"
#include "TavrinCore/TavrinProductInfo.h"

#include <ostream>
#include <string>
#include <vector>

namespace huitest {

using tavrintest::Model;

class Console {
public:
    static Console& get()
    {
        static Console console;
        return console;
    }

    unsigned int setSetup(const char* path, unsigned int value, std::vector<unsigned int> channels = {})
    {
        return m_Fields.set("ConsoleSetup", path, channels, JVariant(value));
    }
    unsigned int getSetup(const char* path, std::vector<unsigned int> channels = {})
    {
        return m_Fields.get("ConsoleSetup", path, channels).toUInt32();
    }
    unsigned int setAssign(const char* module, unsigned int channel, unsigned int dca, unsigned int on)
    {
        const std::string path = std::string(module) + "/DCAGroup/Assign";
        return m_Fields.set("Mixing", path.c_str(), {channel, dca, 0}, JVariant(static_cast<unsigned char>(on)));
    }
    // DCA membership of an input ("InputChannel"), ST IN or FX return,
    // followed by a rebuild of the DCA lists.
    void assign(const char* module, unsigned int channel, unsigned int dca, unsigned int on)
    {
        ASSERT_EQ(0u, setAssign(module, channel, dca, on) & 0x80000000u);
        rebuildDCALists();
    }
    void rebuildDCALists()
    {
        FaderBank::DCAChList& list = FaderBank::DCAChList::getInstance();
        for (unsigned int dca = 0; dca < list.dcaNum(); ++dca) {
            (void)list.updateDCAStripChList(dca);
        }
    }
    // The bank's remembered channel, with remembering on.
    void select(FaderBank::KindOfFaderBank kind, const TAVRIN::TavrinChInfo& channel)
    {
        ASSERT_EQ(0u, setSetup("Preference/FaderBank/MemorizeSel", 1) & 0x80000000u);
        ASSERT_EQ(0u, setSetup("FaderBank/Bank/SelectedCH", channel.toData(), {0, kind, 0}) & 0x80000000u);
    }
    // The custom strip source of one model's strip.
    void customSource(const char* model, unsigned int strip, unsigned int word)
    {
        const std::string path = std::string("FaderBank/CustomBank") + model + "/ChStrip/Source";
        ASSERT_EQ(0u, setSetup(path.c_str(), word, {0, 0, strip}) & 0x80000000u);
    }
    // Every DCA assignment off, the fader-bank parameters at their defaults.
    void reset()
    {
        for (unsigned int c = 0; c < 40; ++c) {
            for (unsigned int d = 0; d < 8; ++d) {
                (void)setAssign("InputChannel", c, d, 0);
                if (c < 4) {
                    (void)setAssign("StInChannel", c, d, 0);
                    (void)setAssign("FxRtnChannel", c, d, 0);
                }
            }
        }
        rebuildDCALists();
        (void)setSetup("FaderBank/SelectedBank", 0);
        (void)setSetup("Preference/FaderBank/MemorizeSel", 0);
        for (unsigned int b = 0; b < 5; ++b) {
            (void)setSetup("FaderBank/Bank/SelectedCH", 0, {0, b, 0});
        }
    }

    tavrintest::Console& fields() { return m_Fields; }

private:
    // ConsoleStatus carries the panel LED states.
    Console() : m_Fields(tavrintest::Console::get({"Mixing", "ConsoleSetup", "ConsoleStatus"}))
    {
        // The DCA lists bind their addresses on first use, after the fields.
        (void)FaderBank::DCAChList::getInstance();
    }

    tavrintest::Console& m_Fields;
};

// The four models, as the banks take them.
const unsigned int ZQ8 = TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, ZQ6 = TAVRIN::TavrinProductInfo::PRODUCT_ZQ6,
                   ZQ4 = TAVRIN::TavrinProductInfo::PRODUCT_ZQ4, RACK = TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK;

const TAVRIN::TavrinChInfo kEmpty(TAVRIN::TavrinChInfo::CHCAT_NONE, -1, false);
const unsigned int kRollOutWord = 0x08000000u; // the roll-out placeholder

inline TAVRIN::TavrinChInfo ch(int category, int id)
{
    return TAVRIN::TavrinChInfo(category, id, false);
}

// The channels on every strip of a bank.
inline std::vector<TAVRIN::TavrinChInfo> strips(FaderBank::AbstractFaderBank& bank)
{
    std::vector<TAVRIN::TavrinChInfo> out;
    for (unsigned int i = 0; i < bank.getChStripNum(); ++i) {
        out.push_back(bank.getChInfo(i));
    }
    return out;
}

} // namespace huitest

namespace TAVRIN {
inline void PrintTo(const TavrinChInfo& channel, std::ostream* out)
{
    *out << channel.toString(TavrinChInfo::STR_DUMP);
}
} // namespace TAVRIN

#endif
