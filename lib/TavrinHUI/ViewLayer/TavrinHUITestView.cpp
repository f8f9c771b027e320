/*
 * Binds the panel's keys, knobs, meters, LEDs and faders straight to parameter addresses and turns
 * input into parameter writes or GUI events. The constructor fits the view to the console model,
 * gives three fader banks to a strip collection, runs the init methods and shows the view. When
 * the bank changes, faderBankChanged points the channel strips and the master strip at the
 * channels of the new bank. Switch events go through dispatchPress first, which writes the key's
 * own parameter; the remaining GUI keys and the knobs are posted to the Qt object named GUISystem.
 * A last group of methods lights LEDs and name displays by element name.
 */
#include "TavrinHUI/ViewLayer/TavrinHUITestView.h"

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/Diagnostics/TavrinHUIDiagNames.h"
#include "TavrinHUI/Diagnostics/TavrinHUIElementFinder.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "TavrinHUI/TavrinHUIFaderBankFixed.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "jlib/jlib_log.h"

#include <QCoreApplication>

#include <cstdio>
#include <new>
#include <string>

namespace TAVRIN {

namespace {

const char* const kTvSelectedChAddress = "/ConsoleSetup/Common:0/SelectedCH:0";
const char* const kTvSelectedBankAddress = "/ConsoleSetup/FaderBank:0/SelectedBank:0";
const char* const kTvSendsTargetAddress = "/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0";
const uint32_t kTvWhite = 0xFFFFFFFFu;
const uint32_t kTvOff = 0u;
// Room for the longest name formatted here, PNCOM/LevelStInKnob2 with 20 characters, and its
// terminator; snprintf would cut a longer one and the element would not be found under it.
const unsigned int kTvNameSize = 40;

// Panel-event categories of the keys and knobs the GUI handles.
const unsigned int kTvHomeCategory = 4;
const unsigned int kTvLibraryCategory = 5;
const unsigned int kTvMenuCategory = 6;
const unsigned int kTvRazuvCategory = 8;
const unsigned int kTvUserKeyCategory = 11;
const unsigned int kTvUserKnobCategory = 12;
// Goes into the PanelId of this knob's turn and push events; the other keys and knobs send route
// 0.
const int kTvRazuvRoute = 2;

std::vector<Expression::ColorFormat> tvWhites(unsigned int count)
{
    return std::vector<Expression::ColorFormat>(count, Expression::ColorFormat(kTvWhite));
}

// Built on first use and then shared by every meter, hence the reference.
const std::vector<Expression::ColorFormat>& tvMeterPattern()
{
    static const std::vector<Expression::ColorFormat> pattern = {
        Expression::ColorFormat(kTvOff), Expression::ColorFormat(kTvWhite), Expression::ColorFormat(kTvWhite)};
    return pattern;
}

std::string tvNumbered(const char* first, int number, const char* last)
{
    return std::string(first) + std::to_string(number) + last;
}

// Strips of a model and the fader board its first strip sits on (0 the
// first board); a model the panel does not know has every strip.
void tvStripsOfModel(unsigned int product, unsigned int& strips, unsigned int& offset)
{
    // strips and offset add up to 32 in each case, so the last strip sits on board 4 on every
    // model: the ZQ6 uses boards 2 to 4, the ZQ4 boards 3 and 4.
    switch (product) {
    case TavrinProductInfo::PRODUCT_ZQ6:
        strips = 24;
        offset = 8;
        break;
    case TavrinProductInfo::PRODUCT_ZQ4:
        strips = 16;
        offset = 16;
        break;
    default:
        strips = 32;
        offset = 0;
        break;
    }
}

// The LED walk: every LED name of the common board, then every fader-board
// LED name under each fader board and the rack board.
template <typename Fn>
void tvEachWalkLed(Fn fn)
{
    // The common table may end early with a null entry, so both the declared size and the first
    // null stop the walk.
    for (unsigned int i = 0; i < TavrinLedTable_PNCOM_Num && TavrinLedTable_PNCOM[i] != nullptr; ++i) {
        fn(HUISYSTEM::HUIString((std::string(SubCpuTable[kBoardPNCOM]) + TavrinLedTable_PNCOM[i]).c_str()));
    }
    // Counts on the board enum running from the first fader board to kBoardPLCOM without a gap and
    // in the order of SubCpuTable. The FD8 names are not tested for null, so that table has to be
    // filled to its declared size.
    for (unsigned int board = kBoardPNFD8_1; board <= kBoardPLCOM; ++board) {
        for (unsigned int i = 0; i < TavrinLedTable_FD8_Num; ++i) {
            fn(HUISYSTEM::HUIString((std::string(SubCpuTable[board]) + TavrinLedTable_FD8[i]).c_str()));
        }
    }
}

}  // namespace

TestView::TestView(HUISYSTEM::ViewInfo& info, HUISYSTEM::HUIObject* parent)
    : HUISYSTEM::HUIView(info, parent),
      m_pGUISystem(nullptr),
      m_pCollection(nullptr),
      m_pInput1(nullptr),
      m_pInput2(nullptr),
      m_pOutput(nullptr),
      m_CurrentBank(FaderBank::Input1),
      m_StripCount(32),
      m_BoardOffset(0),
      m_MeterNoted(false),
      m_CallbackRegistered(false)
{
    // Has to run before initChStrip, which takes the number of strips and the first board from
    // these two members.
    tvStripsOfModel(TavrinProductInfo::getInstance().productType(), m_StripCount, m_BoardOffset);
    // Looked up once. Without an application or an object of that name the pointer stays null, and
    // key and knob events for the GUI are dropped while parameter writes still work.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        m_pGUISystem = app->findChild<QObject*>(QStringLiteral("GUISystem"), Qt::FindChildrenRecursively);
    }
    m_pCollection = new (std::nothrow) TavrinChStripCollection();
    m_pInput1 = new (std::nothrow) TavrinHUIFaderBankInput1();
    m_pInput2 = new (std::nothrow) TavrinHUIFaderBankInput2();
    m_pOutput = new (std::nothrow) TavrinHUIFaderBankOutput();
    if (m_pCollection != nullptr) {
        // The collection owns the banks it is given.
        const FaderBank::KindOfFaderBank kinds[] = {FaderBank::Input1, FaderBank::Input2, FaderBank::Output};
        FaderBank::IChStripCollection* banks[] = {m_pInput1, m_pInput2, m_pOutput};
        // kinds and banks run in parallel, so their order must match. A bank whose allocation
        // failed is left out and the others are still added.
        for (unsigned int i = 0; i < 3; ++i) {
            if (banks[i] != nullptr) {
                (void)m_pCollection->addFaderBank(kinds[i], banks[i]);
            }
        }
        (void)m_pCollection->setModelDataCollection(modelDataCollection());
    }
    // 0 means the registration was accepted; the flag lets the destructor withdraw only a
    // registration that exists.
    m_CallbackRegistered = FaderBank::DCAChList::getInstance().registerFaderBankChangedCallBack(this) == 0;
    (void)initChStrip();
    (void)initAroundLCD();
    (void)initUserDefineKeys();
    (void)initMute();
    (void)initFx();
    (void)initCueClear();
    (void)initFaderBank();
    (void)initSendsOnFader();
    // Views start hidden; no holder opens this one, so it shows itself and
    // keeps the elements it was bound to ahead of any hidden view's.
    (void)show();
}

TestView::~TestView()
{
    // The banks belong to the collection once it exists, so deleting them here too would free them
    // twice. Only when the collection could not be allocated are they still this view's own.
    if (m_pCollection != nullptr) {
        delete m_pCollection;
    } else {
        delete m_pInput1;
        delete m_pInput2;
        delete m_pOutput;
    }
    m_pCollection = nullptr;
    m_pInput1 = m_pInput2 = m_pOutput = nullptr;
    if (m_CallbackRegistered) {
        (void)FaderBank::DCAChList::getInstance().unregisterFaderBankChangedCallBack(this);
    }
}

// Binding of the entities.

void TestView::bindKey(HUISYSTEM::HUISwitch& key, const char* element, const char* address,
                       HUISYSTEM::HUISwitch::ButtonType type, bool listened)
{
    (void)key.initialize(element, 0);
    (void)key.setParent(this);
    // A null address leaves the key without a parameter, as for the tap key: it can light and
    // report presses but has nothing to write.
    if (address != nullptr) {
        (void)key.setParameterName(HUISYSTEM::HUIString(address), 0, true);
    }
    (void)key.setButtonType(type);
    if (listened) {
        (void)key.setEventListener(this);
    }
}

// The listened flag decides who handles a press. Without a listener the key toggles its parameter
// between 0 and 1 by itself; with one it is left to entityChanged, as for Home, whose press goes
// to the GUI. Either way 0 shows dark and 1 white.
void TestView::bindOnOffKey(HUISYSTEM::HUISwitch& key, const char* element, const char* address, bool listened)
{
    bindKey(key, element, address, listened ? HUISYSTEM::HUISwitch::BUTTON_LISTENERS : HUISYSTEM::HUISwitch::BUTTON_TOGGLE,
            listened);
    (void)key.addState(JVariant(0u), Expression::ColorFormat(kTvOff), true);
    (void)key.addState(JVariant(1u), Expression::ColorFormat(kTvWhite), true);
    (void)key.setEnabled(true);
}

// The key gets a single state, the value of its channel identity, and is lit while the
// selected-channel parameter holds exactly that value. The press is written by dispatchPress, not
// by the key.
void TestView::bindSelectKey(HUISYSTEM::HUISwitch& key, const char* element, const TavrinChInfo& ch)
{
    bindKey(key, element, kTvSelectedChAddress, HUISYSTEM::HUISwitch::BUTTON_LISTENERS, true);
    (void)key.addState(JVariant(ch.toData()), Expression::ColorFormat(kTvWhite), true);
    (void)key.setEnabled(true);
}

void TestView::bindIndicator(HUISYSTEM::HUIIndicator& indicator, const char* element, const char* address,
                             const std::vector<Expression::ColorFormat>& pattern)
{
    (void)indicator.initialize(element, 0);
    (void)indicator.setParent(this);
    if (address != nullptr) {
        (void)indicator.setParameterName(HUISYSTEM::HUIString(address), 0, true);
    }
    (void)indicator.setPattern(pattern);
    (void)indicator.setEnabled(true);
}

void TestView::bindMeter(HUISYSTEM::HUIIndicator& meter, const char* element, const std::string& address)
{
    bindIndicator(meter, element, address.c_str(), tvMeterPattern());
    // A null model data after binding shows that the address did not resolve. m_MeterNoted keeps
    // this to one log line for the whole view, although every stereo-input and channel meter
    // passes through here.
    if (meter.modelData(0) == nullptr && !m_MeterNoted) {
        // The tree has no meter root: these meters stay dark.
        J_DEVICELOG("[i] TestView - meter bindings such as \"%s\" name no parameter; the meters stay unbound\n",
                    address.c_str());
        m_MeterNoted = true;
    }
}

void TestView::bindLed(HUISYSTEM::HUILed& led, const char* element, const char* address, uint32_t colour)
{
    (void)led.initialize(element, 0);
    (void)led.setParent(this);
    (void)led.setParameterName(HUISYSTEM::HUIString(address), 0, true);
    (void)led.setColor(Expression::ColorFormat(colour));
    (void)led.setEnabled(true);
}

// Used in two ways: a level knob has an address and no listener, so it works on its parameter
// alone, while the GUI knobs have no address and report their turns and pushes to entityChanged.
void TestView::bindEncoder(HUISYSTEM::HUIEncoder& encoder, const char* element, const char* address, bool listened)
{
    (void)encoder.initialize(element, 0);
    (void)encoder.setParent(this);
    if (address != nullptr) {
        (void)encoder.setParameterName(HUISYSTEM::HUIString(address), 0, true);
    }
    if (listened) {
        (void)encoder.setEventListener(this);
    }
}

unsigned int TestView::initChStrip()
{
    char name[kTvNameSize];
    for (unsigned int i = 0; i < kStInStrips; ++i) {
        // Element names count from 1 and channel numbers from 0, so for i = 1 the elements end in
        // 2 and the parameter channel is 2 as well, by way of 2 * i.
        const int n = static_cast<int>(i + 1);
        // The second stereo input is stereo-input channel 2, its cue too.
        const int channel = static_cast<int>(2 * i);
        (void)std::snprintf(name, sizeof name, "PNCOM/%s%d", "SelStIn", n);
        // This identity must equal the one dispatchPress writes for the key, otherwise a press
        // would select a channel whose value the key has no state for.
        bindSelectKey(m_StInSel[i], name, TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, static_cast<int>(i), false));
        (void)std::snprintf(name, sizeof name, "PNCOM/%s%d", "CueStIn", n);
        bindOnOffKey(m_StInCue[i], name, tvNumbered("/Volatile/Cue:0/StInChannel:", channel, "/On:0").c_str(), false);
        (void)std::snprintf(name, sizeof name, "PNCOM/%s%d", "MeterStIn", n);
        bindMeter(m_StInMeter[i], name, tvNumbered("/Meter/InputChannel:", channel, "/PostFader:0"));
        (void)std::snprintf(name, sizeof name, "PNCOM/%s%d", "OnStIn", n);
        bindOnOffKey(m_StInOn[i], name, tvNumbered("/Mixing/StInChannel:", channel, "/Fader:0/On:0").c_str(), false);
        const std::string level = tvNumbered("/Mixing/StInChannel:", channel, "/Fader:0/Level:0");
        (void)std::snprintf(name, sizeof name, "PNCOM/%s%d", "LevelStInKnob", n);
        bindEncoder(m_StInLevelKnob[i], name, level.c_str(), false);
        (void)std::snprintf(name, sizeof name, "PNCOM/%s%d", "LevelStIn", n);
        bindIndicator(m_StInLevel[i], name, level.c_str(), tvWhites(13));
    }

    const TavrinChInfo master(TavrinChInfo::CHCAT_STEREO, 0, false);
    bindSelectKey(m_MasterSel, "PNCOM/SelMaster", master);
    bindOnOffKey(m_MasterCue, "PNCOM/CueMaster", "/Volatile/Cue:0/Stereo:0/On:0", false);
    // Bound without an address; setChannelStrip names its parameter when a bank is shown.
    bindIndicator(m_MasterMeter, "PNCOM/MeterMaster", nullptr, tvMeterPattern());
    bindOnOffKey(m_MasterOn, "PNCOM/OnMaster", "/Mixing/Stereo:0/Fader:0/On:0", false);
    bindLed(m_MasterLabel, "PNCOM/MasterLabel", "/Mixing/Stereo:0/Label:0/Color:0", kTvWhite);
    bindLed(m_MasterCHColor, "PNCOM/MasterCHColor", "/Mixing/Stereo:0/Label:0/Color:0", 0x0000FF00u);

    // m_StripCount is the model's limit and kStrips the size of the member arrays; both have to
    // hold. Strips past the model's count are not bound to any element here.
    for (unsigned int s = 0; s < m_StripCount && s < kStrips; ++s) {
        // Board and element both count from 1. On a ZQ6 with offset 8, strip 0 is PNFD8_2 element
        // 1 and strip 23 is (8 + 23) / 8 + 1 = board 4, element 8.
        const int board = static_cast<int>((m_BoardOffset + s) / 8 + 1);
        const int e = static_cast<int>(s % 8 + 1);
        const int ch = static_cast<int>(s);
        (void)std::snprintf(name, sizeof name, "PNFD8_%d/%s%d", board, "Sel", e);
        // The strips start out on input channels 0 upwards, matching the initial m_CurrentBank of
        // Input1; faderBankChanged replaces these bindings later.
        bindSelectKey(m_ChSel[s], name, TavrinChInfo(TavrinChInfo::CHCAT_INPUT, ch, false));
        (void)std::snprintf(name, sizeof name, "PNFD8_%d/%s%d", board, "Cue", e);
        bindOnOffKey(m_ChCue[s], name, tvNumbered("/Volatile/Cue:0/InputChannel:", ch, "/On:0").c_str(), false);
        (void)std::snprintf(name, sizeof name, "PNFD8_%d/%s%d", board, "Meter", e);
        bindMeter(m_ChMeter[s], name, tvNumbered("/Meter/InputChannel:", ch, "/PostFader:0"));
        (void)std::snprintf(name, sizeof name, "PNFD8_%d/%s%d", board, "On", e);
        bindOnOffKey(m_ChOn[s], name, tvNumbered("/Mixing/InputChannel:", ch, "/Fader:0/On:0").c_str(), false);
        (void)std::snprintf(name, sizeof name, "PNFD8_%d/%s%d", board, "CHColor", e);
        bindLed(m_ChColor[s], name, tvNumbered("/Mixing/InputChannel:", ch, "/Label:0/Color:0").c_str(), 0x000000FFu);
        (void)std::snprintf(name, sizeof name, "PNFD8_%d/%s%d", board, "Fader", e);
        (void)m_ChFader[s].initialize(name, 0);
        (void)m_ChFader[s].setParent(this);
        (void)m_ChFader[s].setParameterName(
            HUISYSTEM::HUIString(tvNumbered("/Mixing/InputChannel:", ch, "/Fader:0/Level:0").c_str()), 0, true);
        (void)m_ChFader[s].setEventListener(this);
    }
    return 0;
}

unsigned int TestView::initAroundLCD()
{
    // The three GUI keys show the LED state held in the console status, and the listener turns
    // their presses and releases into GUI events. Nothing in this view writes these LED
    // parameters, so the lamp follows whoever does.
    bindOnOffKey(m_Home, "PNCOM/Home", "/ConsoleStatus/PanelLEDState:0/Home:0", true);
    bindOnOffKey(m_Menu, "PNCOM/Menu", "/ConsoleStatus/PanelLEDState:0/Menu:0", true);
    bindOnOffKey(m_Library, "PNCOM/Library", "/ConsoleStatus/PanelLEDState:0/Library:0", true);
    // Shift only shows its LED state: button type 1 and nobody listening.
    bindKey(m_Shift, "PNCOM/Shift", "/ConsoleStatus/PanelLEDState:0/Shift:0", HUISYSTEM::HUISwitch::BUTTON_LISTENERS,
            false);
    (void)m_Shift.addState(JVariant(0u), Expression::ColorFormat(kTvOff), true);
    (void)m_Shift.addState(JVariant(1u), Expression::ColorFormat(kTvWhite), true);
    (void)m_Shift.setEnabled(true);
    // No parameter: turning this knob only produces events for the GUI.
    bindEncoder(m_Razuv, "PNCOM/Razuv&Azod", nullptr, true);
    char name[kTvNameSize];
    for (unsigned int k = 0; k < kUserKnobs; ++k) {
        (void)std::snprintf(name, sizeof name, "PNCOM/UDefKnob%c", static_cast<char>('A' + k));
        bindEncoder(m_UserKnob[k], name, nullptr, true);
    }
    (void)m_MainLCD.initialize("PNCOM/MainLCD", 0);
    (void)m_MainLCD.setParent(this);
    (void)m_MainLCD.setParameterName(
        HUISYSTEM::HUIString("/StaticSetup/Brightness:0/Bank:0/ScreenBrightness:0"), 0, true);
    (void)m_MainLCD.setParameterName(
        HUISYSTEM::HUIString("/StaticSetup/Brightness:0/Bank:1/ScreenBrightness:0"), 1, true);
    (void)m_MainLCD.setEnabled(true);
    return 0;
}

unsigned int TestView::initUserDefineKeys()
{
    char name[kTvNameSize];
    for (unsigned int k = 0; k < kUserKeys; ++k) {
        (void)std::snprintf(name, sizeof name, "PNCOM/UDefKey%c", static_cast<char>('A' + k));
        // Key A is UserDefinedKey:0 of bank 0, the same parameter TavrinHUILEDAccessor reaches
        // with the name "UserDefinedKeyA" and index 0. Only bank 0 is shown by these keys.
        bindOnOffKey(m_UserKey[k], name,
                     tvNumbered("/ConsoleStatus/PanelLEDState:0/Bank:0/UserDefinedKey:", static_cast<int>(k), "")
                         .c_str(),
                     true);
    }
    return 0;
}

unsigned int TestView::initMute()
{
    // Both mute keys have no listener and so toggle their mute master themselves; dispatchPress
    // does not know them.
    bindOnOffKey(m_MuteInput, "PNCOM/MuteInput", "/Setup/MuteMaster:0/On:0", false);
    bindOnOffKey(m_MuteFX, "PNCOM/MuteFX", "/Setup/MuteMaster:1/On:0", false);
    return 0;
}

unsigned int TestView::initFx()
{
    // FX2 is effect return 2 (the right half of the first pair is 1) for
    // its edit key as for its on key and level.
    bindSelectKey(m_FX1Edit, "PNCOM/FX1Edit", TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 0, false));
    bindOnOffKey(m_FX1Cue, "PNCOM/FX1Cue", "/Volatile/Cue:0/FX:0/On:0", false);
    bindOnOffKey(m_FX1On, "PNCOM/FX1On", "/Mixing/FxRtnChannel:0/Fader:0/On:0", false);
    bindIndicator(m_FX1Meter, "PNCOM/MeterFX1", nullptr, tvMeterPattern());
    bindEncoder(m_FX1LevelKnob, "PNCOM/LevelFXKnob1", "/Mixing/FxRtnChannel:0/Fader:0/Level:0", false);
    bindIndicator(m_FX1Level, "PNCOM/LevelFX1", "/Mixing/FxRtnChannel:0/Fader:0/Level:0", tvWhites(13));
    bindSelectKey(m_FX2Edit, "PNCOM/FX2Edit", TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 2, false));
    // The cue address counts effects, so FX2 is FX:1 here, while its return channel, which counts
    // halves, is 2.
    bindOnOffKey(m_FX2Cue, "PNCOM/FX2Cue", "/Volatile/Cue:0/FX:1/On:0", false);
    bindOnOffKey(m_FX2On, "PNCOM/FX2On", "/Mixing/FxRtnChannel:2/Fader:0/On:0", false);
    bindIndicator(m_FX2Meter, "PNCOM/MeterFX2", nullptr, tvMeterPattern());
    bindEncoder(m_FX2LevelKnob, "PNCOM/LevelFXKnob2", "/Mixing/FxRtnChannel:2/Fader:0/Level:0", false);
    bindIndicator(m_FX2Level, "PNCOM/LevelFX2", "/Mixing/FxRtnChannel:2/Fader:0/Level:0", tvWhites(13));
    return 0;
}

unsigned int TestView::initCueClear()
{
    // The key reflects whether something is cued, not its own press: pressing it makes
    // dispatchPress write 0, the one value for which it is dark.
    bindKey(m_CueClear, "PNCOM/CueClear", "/Volatile/Cue:0/ActiveCategory:0", HUISYSTEM::HUISwitch::BUTTON_LISTENERS,
            true);
    (void)m_CueClear.addState(JVariant(0u), Expression::ColorFormat(kTvOff), true);
    // Each category value needs a state of its own, since a state matches one value; all of them
    // give the same white.
    for (unsigned int category = 1; category <= 9; ++category) {
        (void)m_CueClear.addState(JVariant(category), Expression::ColorFormat(kTvWhite), true);
    }
    (void)m_CueClear.setEnabled(true);
    bindIndicator(m_StereoMeterL, "PNCOM/MeterStereoL", "/Setup/Meter:0/Output:0/Point:0", tvWhites(12));
    bindIndicator(m_StereoMeterR, "PNCOM/MeterStereoR", "/Setup/Meter:0/Output:0/Point:0", tvWhites(12));
    return 0;
}

unsigned int TestView::initFaderBank()
{
    struct BankKey {
        HUISYSTEM::HUISwitch* key;
        const char* element;
        // Indexed by the value of the selected-bank parameter: 0, 1 and 2 light Input1, Input2 and
        // Output, and 3 lights both input keys together.
        bool lit[4];
    };
    const BankKey keys[] = {
        {&m_BankInput1, "PNCOM/Input1", {true, false, false, true}},
        {&m_BankInput2, "PNCOM/Input2", {false, true, false, true}},
        {&m_BankOutput, "PNCOM/Output", {false, false, true, false}},
    };
    for (const BankKey& bank : keys) {
        // The listener type keeps a bank key from toggling the shared parameter; dispatchPress
        // writes the bank number of the key instead.
        bindKey(*bank.key, bank.element, kTvSelectedBankAddress, HUISYSTEM::HUISwitch::BUTTON_LISTENERS, true);
        for (unsigned int value = 0; value < 4; ++value) {
            (void)bank.key->addState(JVariant(value), Expression::ColorFormat(bank.lit[value] ? kTvWhite : kTvOff),
                                     true);
        }
        (void)bank.key->setEnabled(true);
    }
    return 0;
}

unsigned int TestView::initSendsOnFader()
{
    char name[kTvNameSize];
    for (unsigned int k = 0; k < kSendsBusKeys; ++k) {
        if (k < 8) {
            (void)std::snprintf(name, sizeof name, "PNCOM/%s%d", "Aux", static_cast<int>(k + 1));
        } else {
            // From the ninth key on a key is named after a pair: k = 8 gives Aux9/10 and k = 9
            // gives Aux11/12.
            const int first = static_cast<int>(9 + 2 * (k - 8));
            (void)std::snprintf(name, sizeof name, "PNCOM/%s%d/%d", "Aux", first, first + 1);
        }
        bindKey(m_SendsBus[k], name, kTvSendsTargetAddress, HUISYSTEM::HUISwitch::BUTTON_LISTENERS, true);
        (void)m_SendsBus[k].addState(JVariant(k), Expression::ColorFormat(kTvWhite), true);
        (void)m_SendsBus[k].setEnabled(true);
    }
    // The FX keys share the target parameter with the aux keys, and their state values 14 and 15
    // must stay equal to those in the table of dispatchPress.
    bindKey(m_SendsFX1, "PNCOM/FX1", kTvSendsTargetAddress, HUISYSTEM::HUISwitch::BUTTON_LISTENERS, true);
    (void)m_SendsFX1.addState(JVariant(14u), Expression::ColorFormat(kTvWhite), true);
    (void)m_SendsFX1.setEnabled(true);
    bindKey(m_SendsFX2, "PNCOM/FX2", kTvSendsTargetAddress, HUISYSTEM::HUISwitch::BUTTON_LISTENERS, true);
    (void)m_SendsFX2.addState(JVariant(15u), Expression::ColorFormat(kTvWhite), true);
    (void)m_SendsFX2.setEnabled(true);
    // The tap key has no parameter: bound to the tap interval, its own
    // toggle would write 1 and 0 into it. It only blinks.
    bindOnOffKey(m_Tap, "PNCOM/Tap", nullptr, false);
    (void)m_Tap.setEventListener(this);
    (void)m_Tap.forceLEDBlink(true, static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(2), false);
    return 0;
}

// View events.

bool TestView::evaluateParameterAddress(const HUISYSTEM::HUIObject&, HUISYSTEM::HUIString&) const
{
    // Accepts the address and leaves its text as it is; the init methods already bind complete
    // addresses with no part left to fill in.
    return true;
}

unsigned int TestView::modelValueChanged(unsigned int, const ModelFramework::IModelData&)
{
    // Nothing to update: the entities are bound to their parameters themselves. The event handlers
    // below need no work for the same reason.
    return 0;
}

unsigned int TestView::eventOpen(const HUISYSTEM::HUIOptions&)
{
    return 0;
}

unsigned int TestView::eventRefresh()
{
    return 0;
}

unsigned int TestView::eventOpened()
{
    return 0;
}

unsigned int TestView::eventClose()
{
    return 0;
}

unsigned int TestView::eventClosed()
{
    return 0;
}

unsigned int TestView::eventNotification(const HUISYSTEM::HUIOptions&)
{
    return 0;
}

// Fader banks.

unsigned int TestView::faderBankChanged(FaderBank::KindOfFaderBank kind)
{
    // Stored before the test for the collection, because selectedChannelOfStrip needs the current
    // bank even when there is no collection to rebind the strips from.
    m_CurrentBank = kind;
    if (m_pCollection == nullptr) {
        return 0;
    }
    const unsigned int strips = m_pCollection->getChStripNum(kind);
    // The last strip of a bank goes to the master elements: with 33 strips, 0 to 31 are channel
    // strips and 32 is the master. With no strips the loop does not run, so strips - 1 is never
    // formed from 0.
    for (unsigned int s = 0; s < strips; ++s) {
        TavrinChInfo ch = m_pCollection->getChInfo(kind, s);
        // A category of -1 is replaced by an explicit empty identity, since setChannelStrip tests
        // for CHCAT_NONE before it asks for an address name.
        if (ch.getCategory() == -1) {
            ch = TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false);
        }
        (void)setChannelStrip(ch, s, strips - 1);
    }
    (void)refreshView();
    return 0;
}

// Points one set of strip elements at another channel, first choosing the elements by index and
// then renaming all their parameters. The select key keeps its address and changes its state
// instead; its old states are cleared first, or it would also light for the channel shown before.
unsigned int TestView::setChannelStrip(TavrinChInfo ch, unsigned int index, unsigned int last)
{
    // The channel part of every address below. An empty strip has no such part, so its name stays
    // empty.
    const std::string name = ch.getCategory() == TavrinChInfo::CHCAT_NONE ? std::string()
                                                                          : ch.toString(TavrinChInfo::STR_ADDRESS);
    HUISYSTEM::HUISwitch* sel = nullptr;
    HUISYSTEM::HUISwitch* cue = nullptr;
    HUISYSTEM::HUIIndicator* meter = nullptr;
    HUISYSTEM::HUISwitch* on = nullptr;
    // Two slots because the master has a label LED and a colour LED on the same parameter; a
    // channel strip leaves the second one null.
    HUISYSTEM::HUILed* colours[2] = {nullptr, nullptr};
    HUISYSTEM::HUIFader* fader = nullptr;
    // The test against last comes first, so in a bank shorter than the panel the master is not
    // also treated as a channel strip. An index that is below last but beyond the arrays falls to
    // the final branch and is ignored.
    if (index < last && index < kStrips) {
        sel = &m_ChSel[index];
        cue = &m_ChCue[index];
        meter = &m_ChMeter[index];
        on = &m_ChOn[index];
        colours[0] = &m_ChColor[index];
        fader = &m_ChFader[index];
    } else if (index == last) {
        sel = &m_MasterSel;
        cue = &m_MasterCue;
        meter = &m_MasterMeter;
        on = &m_MasterOn;
        colours[0] = &m_MasterLabel;
        colours[1] = &m_MasterCHColor;
    } else {
        return 0;
    }
    (void)sel->setButtonType(HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
    (void)sel->clearStates();
    (void)sel->addState(JVariant(ch.toData()), Expression::ColorFormat(kTvWhite), true);
    (void)sel->setEnabled(true);
    (void)cue->setParameterName(HUISYSTEM::HUIString(("/Volatile/Cue:0/" + name + "/On:0").c_str()), 0, true);
    (void)cue->setEnabled(true);
    (void)meter->setParameterName(HUISYSTEM::HUIString(("/Meter/" + name + "/PostFader:0").c_str()), 0, true);
    (void)meter->setEnabled(true);
    (void)on->setParameterName(HUISYSTEM::HUIString(("/Mixing/" + name + "/Fader:0/On:0").c_str()), 0, true);
    (void)on->setEnabled(true);
    for (HUISYSTEM::HUILed* led : colours) {
        if (led != nullptr) {
            (void)led->setParameterName(HUISYSTEM::HUIString(("/Mixing/" + name + "/Label:0/Color:0").c_str()), 0,
                                        true);
            (void)led->setEnabled(true);
        }
    }
    // Null for the master strip, which has no fader in this view.
    if (fader != nullptr) {
        (void)fader->setParameterName(HUISYSTEM::HUIString(("/Mixing/" + name + "/Fader:0/Level:0").c_str()), 0,
                                      true);
    }
    return 0;
}

// Input dispatch.

void TestView::writeKeyValue(const HUISYSTEM::HUISwitch& key, const JVariant& value)
{
    // Null when the key's address did not resolve; the press is then dropped without an error.
    ModelFramework::IModelData* data = key.modelData(0);
    if (data != nullptr) {
        (void)data->setValue(value, 0);
    }
}

// Sends a key or knob push to the GUI through the Qt event queue, so the call returns before the
// GUI has handled it. The GUI tells the sources apart by the route, category and index in the
// PanelId.
void TestView::postButton(unsigned int category, unsigned int index, bool press, int route)
{
    if (m_pGUISystem == nullptr) {
        return;
    }
    QEvent* event = new (std::nothrow) UIWidgets::HUIButtonEvent(
        UIWidgets::PanelId(route, 0, category, 0, index),
        press ? UIWidgets::HUIButtonEvent::ButtonPress : UIWidgets::HUIButtonEvent::ButtonRelease);
    if (event != nullptr) {
        // postEvent takes over the heap event and Qt deletes it after delivery, so it must not be
        // deleted or used after this line.
        QCoreApplication::postEvent(m_pGUISystem, event, 0);
    }
}

// Works out which channel a strip's select key stands for in the current bank. Strip 3 is input 3
// in the Input1 bank, input 27 in Input2 on a 24-strip model (24 + 3), and aux 3 in Output. Any
// other bank is treated like Input1.
unsigned int TestView::selectedChannelOfStrip(unsigned int strip) const
{
    TavrinChInfo ch(TavrinChInfo::CHCAT_INPUT, static_cast<int>(strip), false);
    int category = TavrinChInfo::CHCAT_INPUT;
    int index = static_cast<int>(strip);
    if (m_CurrentBank == FaderBank::Input2) {
        index = static_cast<int>(m_StripCount + strip);
    } else if (m_CurrentBank == FaderBank::Output) {
        category = TavrinChInfo::CHCAT_AUX;
    }
    // Input channels and mix buses carry modules: the module word must be
    // theirs, or the identity is refused and the bank's channel lost.
    const unsigned int result = ch.set(category, index, TavrinChInfo::getHaveModuleParam(category, index));
    // set reports a refused category, index or module word with the top bit; the answer is then
    // the input channel with the strip's own number, so the caller still gets a usable identity.
    if ((result & 0x80000000u) != 0) {
        ch = TavrinChInfo(TavrinChInfo::CHCAT_INPUT, static_cast<int>(strip), false);
    }
    return ch.toData();
}

// Finds the pressed key by comparing object addresses, as the event carries no key number, and
// writes the value that key stands for. true means the press is dealt with; false leaves it to
// entityChanged to look for a GUI key.
bool TestView::dispatchPress(const HUISYSTEM::HUISwitch& sw)
{
    for (unsigned int i = 0; i < kStInStrips; ++i) {
        if (&sw == &m_StInSel[i]) {
            writeKeyValue(sw, JVariant(TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, static_cast<int>(i), false).toData()));
            return true;
        }
    }
    // Runs over the whole array on every model; strips that were not bound produce no events and
    // so simply never match.
    for (unsigned int s = 0; s < kStrips; ++s) {
        if (&sw == &m_ChSel[s]) {
            writeKeyValue(sw, JVariant(selectedChannelOfStrip(s)));
            return true;
        }
    }
    for (unsigned int k = 0; k < kSendsBusKeys; ++k) {
        if (&sw == &m_SendsBus[k]) {
            writeKeyValue(sw, JVariant(k));
            return true;
        }
    }
    struct Written {
        const HUISYSTEM::HUISwitch* key;
        JVariant value;
    };
    // Keys with one fixed value. Apart from cue clear, which writes 0 to go dark, each value is
    // one for which the init methods gave the key a white state, so the written parameter lights
    // the key that was pressed.
    const Written writes[] = {
        {&m_SendsFX1, JVariant(14)},
        {&m_SendsFX2, JVariant(15)},
        {&m_MasterSel, JVariant(TavrinChInfo(TavrinChInfo::CHCAT_STEREO, 0, false).toData())},
        {&m_FX1Edit, JVariant(TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 0, false).toData())},
        {&m_FX2Edit, JVariant(TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 2, false).toData())},
        {&m_CueClear, JVariant(0)},
        {&m_BankInput1, JVariant(0u)},
        {&m_BankInput2, JVariant(1u)},
        {&m_BankOutput, JVariant(2u)},
    };
    for (const Written& write : writes) {
        if (&sw == write.key) {
            writeKeyValue(sw, write.value);
            return true;
        }
    }
    return false;
}

unsigned int TestView::entityChanged(const HUISYSTEM::HUISwitch& sw,
                                     HUISYSTEM::IHUISwitchEventListener::SwitchReason reason)
{
    const bool press = reason == HUISYSTEM::IHUISwitchEventListener::SWITCH_PRESSED;
    // Reasons other than press and release, if the switch reports them, must not reach the code
    // below, where anything that is not a press counts as a release.
    if (!press && reason != HUISYSTEM::IHUISwitchEventListener::SWITCH_RELEASED) {
        return 0;
    }
    // Keys that write a value act on the press alone. Their release passes this line, matches none
    // of the GUI keys below and has no effect.
    if (press && dispatchPress(sw)) {
        return 0;
    }
    // The GUI gets both edges of these keys, so press and release are posted as separate events.
    if (&sw == &m_Home) {
        postButton(kTvHomeCategory, 0, press);
    } else if (&sw == &m_Menu) {
        postButton(kTvMenuCategory, 0, press);
    } else if (&sw == &m_Library) {
        postButton(kTvLibraryCategory, 0, press);
    } else {
        for (unsigned int k = 0; k < kUserKeys; ++k) {
            if (&sw == &m_UserKey[k]) {
                postButton(kTvUserKeyCategory, k, press);
            }
        }
    }
    return 0;
}

unsigned int TestView::entityChanged(const HUISYSTEM::HUIFader&, HUISYSTEM::IHUIFaderEventListener::FaderReason)
{
    // Faders are bound to their level parameters, so a change needs no further work here.
    return 0;
}

unsigned int TestView::faderMoved(const HUISYSTEM::HUIFader&, bool& cancel)
{
    // Set on every call, whatever the caller passed in, so this listener never asks for a move to
    // be cancelled.
    cancel = false;
    return 0;
}

unsigned int TestView::entityChanged(const HUISYSTEM::HUIEncoder& encoder,
                                     HUISYSTEM::IHUIEncoderEventListener::EncoderReason reason)
{
    const int ticks = encoder.lastTicks();
    const unsigned int speed = encoder.lastSpeed();
    const bool pushed = encoder.isPressed();
    int route = 0;
    // 0 stands for "not found" here, which works because none of the knob categories is 0; a
    // category of 0 would make its knob look unknown.
    unsigned int category = 0;
    unsigned int index = 0;
    if (&encoder == &m_Razuv) {
        route = kTvRazuvRoute;
        category = kTvRazuvCategory;
    } else {
        // The test on category also ends the search at the first match, which keeps index at the
        // knob that was found.
        for (unsigned int k = 0; k < kUserKnobs && category == 0; ++k) {
            if (&encoder == &m_UserKnob[k]) {
                category = kTvUserKnobCategory;
                index = k;
            }
        }
    }
    if (category == 0) {
        return 0;
    }
    switch (reason) {
    case HUISYSTEM::IHUIEncoderEventListener::ENCODER_TURNED:
        if (m_pGUISystem != nullptr) {
            // Built with the same PanelId fields that postButton uses for this knob's push, so the
            // GUI can relate turning and pushing. pushed tells it whether the knob was held down
            // while turning.
            QEvent* event = new (std::nothrow)
                UIWidgets::HUIEncoderEvent(UIWidgets::PanelId(route, 0, category, 0, index), ticks, speed, pushed);
            if (event != nullptr) {
                QCoreApplication::postEvent(m_pGUISystem, event, 0);
            }
        }
        break;
    case HUISYSTEM::IHUIEncoderEventListener::ENCODER_PRESSED:
        postButton(category, index, true, route);
        break;
    case HUISYSTEM::IHUIEncoderEventListener::ENCODER_RELEASED:
        postButton(category, index, false, route);
        break;
    default:
        break;
    }
    return 0;
}

// Panel light tests.

HUISYSTEM::ILEDElement* TestView::findLed(const HUISYSTEM::HUIString& name) const
{
    return TavrinHUIElementFinder::led(name.c_str());
}

HUISYSTEM::IOLEDCtrlElement* TestView::findOLED(HUISYSTEM::HUIString name) const
{
    return TavrinHUIElementFinder::oled(name.c_str());
}

unsigned int TestView::indivLedColor(const HUISYSTEM::HUIString& name, const Expression::ColorFormat& colour)
{
    // A name for which the finder has no element is skipped and 0 is answered all the same, so a
    // walk over all names goes on to its end.
    if (HUISYSTEM::ILEDElement* led = findLed(name)) {
        (void)led->setColor(colour);
    }
    return 0;
}

unsigned int TestView::allLedSpecColor(const Expression::ColorFormat& colour)
{
    tvEachWalkLed([&](const HUISYSTEM::HUIString& name) { (void)indivLedColor(name, colour); });
    return 0;
}

unsigned int TestView::allLedBlinkState(HUISYSTEM::ILEDElement::LedBlinkType type)
{
    tvEachWalkLed([&](const HUISYSTEM::HUIString& name) {
        // Looked up for every name on each walk, with nothing cached; names without an element are
        // passed over as in indivLedColor.
        if (HUISYSTEM::ILEDElement* led = findLed(name)) {
            (void)led->setLedBlink(type, false);
        }
    });
    return 0;
}

// Blinking is stopped first and the colour set afterwards, so that the LEDs end in a steady white
// or dark rather than going on blinking in the new colour.
unsigned int TestView::allLEDOnOff(bool on)
{
    (void)allLedBlinkState(HUISYSTEM::ILEDElement::BLINK_NONE);
    (void)allLedSpecColor(Expression::ColorFormat(on ? kTvWhite : kTvOff));
    return 0;
}

// Puts a test picture on every channel-name display. The old objects are deleted before region 1
// is made anew, and the region has to exist before the bitmap is drawn into it.
unsigned int TestView::displayChName(bool on)
{
    const T_BITMAP& picture = on ? sAllON : sAllOFF;
    for (const char* display : kDiagChNameDisplays) {
        HUISYSTEM::IOLEDCtrlElement* oled = findOLED(HUISYSTEM::HUIString(display));
        // A display that is not found is left out, and the remaining ones still get their picture.
        if (oled == nullptr) {
            continue;
        }
        (void)oled->deleteObjects();
        (void)oled->makeRegion(1, 0, static_cast<MINILCD::REGIONTYPE>(1), 40, 0, 0, kTavrinTestImageWidth,
                               kTavrinTestImageHeight);
        (void)oled->drawRegionBitmap(1, diagImage(picture), kDiagImageDescriptorSize);
    }
    return 0;
}

}  // namespace TAVRIN
