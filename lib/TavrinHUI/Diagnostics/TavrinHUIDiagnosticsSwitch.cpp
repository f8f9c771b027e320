// The switch and encoder tests: each control of a section is lit, goes out
// when it has been worked, and the test passes when all are out.
#include "TavrinHUI/Diagnostics/TavrinHUIDiagnostics.h"

#include "TavrinHUI/Diagnostics/TavrinHUIDiagNames.h"

#include "TavrinCore/TavrinProductInfo.h"

#include <mutex>
#include <set>
#include <string>

namespace TAVRIN {

namespace {

// Sets up a list of controls with their LEDs and ticks them off as the user works them. switchTest
// and encoderTest choose a table by command id, light the LEDs and fill m_switchEvents or
// m_encoderEvents. switchDiagExec and encoderDiagExec are then called with an element, update the
// record that belongs to it and scan the whole list: they return kFailed while a control is still
// open and 0 once all are done. diagName and diagFaderBoardOfModel supply lasting names and board
// numbers.
struct diagSwitchTestItem {
    const char* switchName;
    const char* ledName;  // null: the switch's own LED
};

const diagSwitchTestItem kDiagSwitchPNL[] = {{"PNCOM/SelStIn1", nullptr}, {"PNCOM/SelStIn2", nullptr},
                                     {"PNCOM/CueStIn1", nullptr}, {"PNCOM/CueStIn2", nullptr},
                                     {"PNCOM/OnStIn1", nullptr},  {"PNCOM/OnStIn2", nullptr}};
// The knobs at the end are pressed like switches but name a meter LED as their light, the same one
// that the encoder test of this section uses.
const diagSwitchTestItem kDiagSwitchPNC[] = {
    {"PNCOM/Library", nullptr},   {"PNCOM/Home", nullptr},      {"PNCOM/Shift", nullptr},
    {"PNCOM/Menu", nullptr},      {"PNCOM/Input1", nullptr},    {"PNCOM/Input2", nullptr},
    {"PNCOM/Output", nullptr},    {"PNCOM/UDefKeyA", nullptr},  {"PNCOM/UDefKeyB", nullptr},
    {"PNCOM/UDefKeyC", nullptr},  {"PNCOM/UDefKeyD", nullptr},  {"PNCOM/UDefKeyE", nullptr},
    {"PNCOM/UDefKeyF", nullptr},  {"PNCOM/MuteInput", nullptr}, {"PNCOM/MuteFX", nullptr},
    {"PNCOM/FX1Edit", nullptr},   {"PNCOM/FX1Cue", nullptr},    {"PNCOM/FX1On", nullptr},
    {"PNCOM/FX2Edit", nullptr},   {"PNCOM/FX2Cue", nullptr},    {"PNCOM/FX2On", nullptr},
    {"PNCOM/CueClear", nullptr},  {"PNCOM/UDefKnobA", "PNCOM/MeterStereoL_1"},
    {"PNCOM/UDefKnobB", "PNCOM/MeterStereoL_2"}, {"PNCOM/UDefKnobC", "PNCOM/MeterStereoL_3"},
    {"PNCOM/UDefKnobD", "PNCOM/MeterStereoL_4"}, {"PNCOM/Razuv&Azod", "PNCOM/MeterStereoL_5"}};
const diagSwitchTestItem kDiagSwitchPNFD1[] = {
    {"PNCOM/SelMaster", nullptr}, {"PNCOM/CueMaster", nullptr}, {"PNCOM/OnMaster", nullptr},
    {"PNCOM/Aux1", nullptr},      {"PNCOM/Aux2", nullptr},      {"PNCOM/Aux3", nullptr},
    {"PNCOM/Aux4", nullptr},      {"PNCOM/Aux5", nullptr},      {"PNCOM/Aux6", nullptr},
    {"PNCOM/Aux7", nullptr},      {"PNCOM/Aux8", nullptr}};
const diagSwitchTestItem kDiagSwitchPNF[] = {{"PNCOM/Aux9/10", nullptr},  {"PNCOM/Aux11/12", nullptr},
                                     {"PNCOM/Aux13/14", nullptr}, {"PNCOM/Aux15/16", nullptr},
                                     {"PNCOM/Aux17/18", nullptr}, {"PNCOM/Aux19/20", nullptr},
                                     {"PNCOM/FX1", nullptr},      {"PNCOM/FX2", nullptr},
                                     {"PNCOM/Tap", nullptr}};
const diagSwitchTestItem kDiagSwitchPNR[] = {
    {"PLCOM/Shift", nullptr},    {"PLCOM/Input", nullptr},     {"PLCOM/Group", nullptr},
    {"PLCOM/Output", nullptr},   {"PLCOM/Custom", nullptr},    {"PLCOM/UDefKeyA", nullptr},
    {"PLCOM/UDefKeyB", nullptr}, {"PLCOM/UDefKeyC", nullptr},  {"PLCOM/UDefKeyD", nullptr},
    {"PLCOM/UDefKeyE", nullptr}, {"PLCOM/UDefKeyF", nullptr},  {"PLCOM/MuteInput", nullptr},
    {"PLCOM/MuteFX", nullptr},   {"PLCOM/CueClear", nullptr},  {"PLCOM/Tap", nullptr}};
const diagSwitchTestItem kDiagSwitchPNB[] = {{"PLCOM/Library", nullptr}, {"PLCOM/Home", nullptr}, {"PLCOM/Menu", nullptr}};
// Each knob borrows the LED of a key. The pairs equal those of kDiagEncoderPNR, so pressing and
// turning a knob show on the same LED.
const diagSwitchTestItem kDiagSwitchKNOB[] = {{"PLCOM/Razuv&Azod", "PLCOM/Shift"},
                                      {"PLCOM/UDefKnobA", "PLCOM/UDefKeyA"},
                                      {"PLCOM/UDefKnobB", "PLCOM/UDefKeyB"},
                                      {"PLCOM/UDefKnobC", "PLCOM/UDefKeyC"},
                                      {"PLCOM/UDefKnobD", "PLCOM/UDefKeyD"}};

// Unlike a switch item, an encoder item must name its LED; there is no fallback to the control's
// own name.
struct diagEncoderTestItem {
    const char* encoderName;
    const char* ledName;
};

const diagEncoderTestItem kDiagEncoderPNL[] = {{"PNCOM/LevelStInKnob1", "PNCOM/LevelStIn1_7"},
                                       {"PNCOM/LevelStInKnob2", "PNCOM/LevelStIn2_7"}};
const diagEncoderTestItem kDiagEncoderPNC[] = {
    {"PNCOM/UDefKnobA", "PNCOM/MeterStereoL_1"},  {"PNCOM/UDefKnobB", "PNCOM/MeterStereoL_2"},
    {"PNCOM/UDefKnobC", "PNCOM/MeterStereoL_3"},  {"PNCOM/UDefKnobD", "PNCOM/MeterStereoL_4"},
    {"PNCOM/LevelFXKnob1", "PNCOM/LevelFX1_7"},   {"PNCOM/LevelFXKnob2", "PNCOM/LevelFX2_7"},
    {"PNCOM/Razuv&Azod", "PNCOM/MeterStereoL_5"}};
const diagEncoderTestItem kDiagEncoderPNR[] = {{"PLCOM/Razuv&Azod", "PLCOM/Shift"},
                                       {"PLCOM/UDefKnobA", "PLCOM/UDefKeyA"},
                                       {"PLCOM/UDefKnobB", "PLCOM/UDefKeyB"},
                                       {"PLCOM/UDefKnobC", "PLCOM/UDefKeyC"},
                                       {"PLCOM/UDefKnobD", "PLCOM/UDefKeyD"}};

// Must be exceeded, so a direction is complete at 25 ticks and not at 24.
const int kDiagEncoderThreshold = 24;
const int kDiagEncoderBlink = 2;

}  // namespace

// The fader board (1 to 4) that the n-th fader-board test (0 to 3) of a
// model addresses: the smaller models carry the boards with the highest
// numbers.
unsigned int diagFaderBoardOfModel(int model, unsigned int test)
{
    // Where a model has fewer than four boards, the later tests repeat one: the third and fourth
    // test of a ZQ6 both address board 4, and a ZQ4 goes through 3, 4, 3, 4.
    static const unsigned int kBoards[4][4] = {{1, 2, 3, 4}, {2, 3, 4, 4}, {3, 4, 3, 4}, {1, 2, 3, 4}};
    switch (model) {
    case TavrinProductInfo::PRODUCT_ZQ8:
        // The mask keeps the column between 0 and 3 for any test number.
        return kBoards[0][test & 3];
    case TavrinProductInfo::PRODUCT_ZQ6:
        return kBoards[1][test & 3];
    case TavrinProductInfo::PRODUCT_ZQ4:
        return kBoards[2][test & 3];
    default:
        return kBoards[3][test & 3];
    }
}

// Joins the two parts without a separator and keeps the result for the life of the program.
// Records can store the pointer because a set never moves its strings and nothing is erased here;
// asking for the same name again returns the same pointer. The lock covers calls from several
// threads.
const char* diagName(const char* prefix, const char* name)
{
    static std::mutex guard;
    static std::set<std::string> names;
    std::lock_guard<std::mutex> lock(guard);
    return names.insert(std::string(prefix) + name).first->c_str();
}

// Gathers the items first and touches LEDs and records only afterwards, so an unknown id returns
// with the earlier test's records still in place.
unsigned int TavrinHUIDiagnostics::switchTest(int id)
{
    std::vector<diagSwitchTestItem> items;
    const auto take = [&items](const diagSwitchTestItem* rows, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            items.push_back(rows[i]);
        }
    };
    if (id == ID_FSW) {
        const bool rack = modelNow() == TavrinProductInfo::PRODUCT_ZQRACK;
        // The foot switch is shown on a Home LED, which sits on a different board on the rack
        // model.
        items.push_back({"MAINCOM/FOOT_SW", rack ? "PLCOM/Home" : "PNCOM/Home"});
    } else if (id >= ID_SW_FD8_1 && id <= ID_SW_FD8_4) {
        // The distance from ID_SW_FD8_1 is the test number 0 to 3, so the four ids must follow one
        // another. On a ZQ6 the second test gives board 3.
        const unsigned int board =
            diagFaderBoardOfModel(m_productType, static_cast<unsigned int>(id - ID_SW_FD8_1));
        for (unsigned int i = 0; i < TavrinSwitchTable_FD8_Num; ++i) {
            // These names are put together at run time, so they go through diagName to outlive
            // this call.
            items.push_back({diagName(SubCpuTable[board], TavrinSwitchTable_FD8[i]), nullptr});
        }
    } else {
        switch (id) {
        case ID_SW_PNL:
            take(kDiagSwitchPNL, sizeof(kDiagSwitchPNL) / sizeof(kDiagSwitchPNL[0]));
            break;
        case ID_SW_PNL + 1:
            take(kDiagSwitchPNC, sizeof(kDiagSwitchPNC) / sizeof(kDiagSwitchPNC[0]));
            break;
        case ID_SW_PNL + 2:
            take(kDiagSwitchPNFD1, sizeof(kDiagSwitchPNFD1) / sizeof(kDiagSwitchPNFD1[0]));
            break;
        case ID_SW_PNF:
            take(kDiagSwitchPNF, sizeof(kDiagSwitchPNF) / sizeof(kDiagSwitchPNF[0]));
            break;
        case ID_SW_PNR:
            take(kDiagSwitchPNR, sizeof(kDiagSwitchPNR) / sizeof(kDiagSwitchPNR[0]));
            break;
        case ID_SW_PNB:
            take(kDiagSwitchPNB, sizeof(kDiagSwitchPNB) / sizeof(kDiagSwitchPNB[0]));
            break;
        case ID_SW_KNOB:
            take(kDiagSwitchKNOB, sizeof(kDiagSwitchKNOB) / sizeof(kDiagSwitchKNOB[0]));
            break;
        default:
            return 0;
        }
    }
    std::vector<const char*> leds;
    for (const diagSwitchTestItem& item : items) {
        // An LED without a name of its own in the table is addressed by the switch name.
        leds.push_back(item.ledName != nullptr ? item.ledName : item.switchName);
    }
    (void)setLEDForDiagTest(leds.data(), static_cast<unsigned int>(leds.size()));
    m_switchEvents.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        m_switchEvents.push_back({items[i].switchName, leds[i], true, false});
    }
    return 0;
}

// Called right after the released key's own flag has been cleared, so a true result can only come
// from another key.
bool TavrinHUIDiagnostics::isOnOffOtherSwitch() const
{
    for (const SwitchEvent_t& record : m_switchEvents) {
        if (record.pressed) {
            return true;
        }
    }
    return false;
}

unsigned int TavrinHUIDiagnostics::switchDiagExec(HUISYSTEM::IHUIElement& element)
{
    for (SwitchEvent_t& record : m_switchEvents) {
        // Null means that the element is not the switch of this record, and the search goes on.
        HUISYSTEM::ISwitchElement* key = findSwitch(record.switchName, element);
        if (key == nullptr) {
            continue;
        }
        record.pressed = key->isConducted(nullptr);
        // Judged on release; a press only updates the flag that isOnOffOtherSwitch reads.
        if (!record.pressed) {
            // Only a key worked on its own counts.
            if (isOnOffOtherSwitch()) {
                // Remembers that keys overlapped. If A and B are held and A is let go, the flag is
                // set and A does not count.
                m_otherSwitchHeld = true;
            } else if (m_otherSwitchHeld) {
                // The last key of an overlap only clears the flag. In the example B does not count
                // either, and both keys must be worked again one at a time.
                m_otherSwitchHeld = false;
            } else if (record.pending) {
                (void)indivLedColor(record.ledName, 0);
                record.pending = false;
            }
        }
        break;
    }
    // Runs for every call, so the release that closes the last open record returns 0 at once.
    for (const SwitchEvent_t& record : m_switchEvents) {
        if (record.pending) {
            return kFailed;
        }
    }
    return 0;
}

unsigned int TavrinHUIDiagnostics::encoderTest(int id)
{
    // The first table is also the choice for any id not tested below.
    const diagEncoderTestItem* rows = kDiagEncoderPNL;
    size_t count = sizeof(kDiagEncoderPNL) / sizeof(kDiagEncoderPNL[0]);
    if (id == ID_ENC_PNL + 1) {
        rows = kDiagEncoderPNC;
        count = sizeof(kDiagEncoderPNC) / sizeof(kDiagEncoderPNC[0]);
    } else if (id == ID_ENC_PNR) {
        rows = kDiagEncoderPNR;
        count = sizeof(kDiagEncoderPNR) / sizeof(kDiagEncoderPNR[0]);
    }
    std::vector<const char*> leds;
    for (size_t i = 0; i < count; ++i) {
        leds.push_back(rows[i].ledName);
    }
    (void)setLEDForDiagTest(leds.data(), static_cast<unsigned int>(count));
    m_encoderEvents.clear();
    for (size_t i = 0; i < count; ++i) {
        HUISYSTEM::IEncoderElement* encoder = findEncoder(rows[i].encoderName);
        if (encoder != nullptr) {
            // Whatever was turned before the test does not count.
            (void)encoder->lastticks(nullptr);
        }
        // An encoder that was not found keeps a record with a null element. No element can match
        // it, so the test cannot complete.
        m_encoderEvents.push_back({encoder, rows[i].ledName, kDiagEncoderThreshold, 0, 0});
    }
    return 0;
}

// Takes a record through three states: 0 waits for positive ticks, 1 for negative ticks and 2 is
// done. The LED is lit, then blinking, then dark.
unsigned int TavrinHUIDiagnostics::encoderDiagExec(HUISYSTEM::IHUIElement& element)
{
    EncoderEvent_t* record = nullptr;
    for (EncoderEvent_t& candidate : m_encoderEvents) {
        if (candidate.element != nullptr && static_cast<HUISYSTEM::IHUIElement*>(candidate.element) == &element) {
            record = &candidate;
            break;
        }
    }
    if (record == nullptr) {
        return kFailed;
    }
    // The cast to int keeps the sign, which tells the direction.
    const int ticks = static_cast<int>(record->element->lastticks(nullptr));
    if (record->state == 0) {
        // Ticks in the other direction are ignored and not subtracted. Steps of 10, -5, 10 and 5
        // add up to 25 and complete the first direction.
        if (ticks > 0) {
            record->ticks += ticks;
        }
        if (record->ticks > record->threshold) {
            // The surplus is dropped, so the second direction starts from 0 and needs its full 25
            // ticks.
            record->ticks = 0;
            record->state = 1;
            (void)setLEDBlink(record->ledName, kDiagEncoderBlink);
        }
    } else if (record->state == 1) {
        if (ticks < 0) {
            record->ticks += ticks;
        }
        // The sum is negative in this state, so it is negated for the comparison: -24 is not
        // enough, -25 is.
        if (-record->ticks > record->threshold) {
            (void)setLEDBlink(record->ledName, 0);
            (void)indivLedColor(record->ledName, 0);
            record->state = 2;
        }
    }
    // One encoder still short of state 2 keeps the test running.
    for (const EncoderEvent_t& candidate : m_encoderEvents) {
        if (candidate.state != 2) {
            return kFailed;
        }
    }
    return 0;
}

}  // namespace TAVRIN
