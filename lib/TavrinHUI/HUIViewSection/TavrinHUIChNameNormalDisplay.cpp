/*
 * Draws one mixer channel's column on a strip's name display and keeps it in step with the
 * console's data model. initialize places the parts on the display and makes a first binding; it
 * must succeed before update draws anything. setChInfo then stores the channel in m_ChInfo and
 * rebinds the parts, and the text and level callbacks work from that stored channel. Model
 * changes, timer events and part updates come back through the observer methods, which redraw the
 * text or the line concerned. viewMeter runs apart from these and swaps the gate and compressor
 * marks according to their meters.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIChNameNormalDisplay.h"

#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIChNameBitmaps.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIChStrip.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"

#include <cstdio>
#include <cstring>

namespace TAVRIN {

namespace {

// The one failure status of this class, given by initialize for a null display; the other
// status-returning methods return 0.
const unsigned int kNameDisplayFail = 0x80000000u;
// Bound in place of a phantom address when the channel has none, so the mark lets go of the
// previous channel's head amp.
const char* const kDummyAddress = "Mixing/dummy:0";
// Carries no port indices, unlike the per-port addresses makePortName reads. initialize turns it
// into numbers for the node observer.
const char* const kOutputPatchNode = "/Processing/BuiltIn/OutputPort/Patch/Source";

// Passes the address of the whole T_BITMAP structure as bytes, not a pointer to pixel data inside
// it.
const unsigned char* nameBitmap(const T_BITMAP& bitmap) { return reinterpret_cast<const unsigned char*>(&bitmap); }

HUISYSTEM::HUIString nameText(const std::string& text) { return HUISYSTEM::HUIString(text.c_str()); }

TavrinProductInfo::ProductType consoleModel()
{
    return TavrinProductInfo::getInstance().productType(static_cast<TavrinProductInfo::ProductTypeGetMode>(0));
}

// The format must consume exactly one unsigned int. "I%02u" with 5 gives "I05"; the 2 is a minimum
// width, so 100 would give "I100". Text beyond 29 characters would be cut.
std::string numberedText(const char* format, unsigned int value)
{
    char text[30];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// Starts with a channel built from -1, -1, which names no real channel. The parts have no parent
// or display yet; initialize supplies both.
TavrinHUIChNameNormalDisplay::TavrinHUIChNameNormalDisplay()
    : HUIObject(nullptr),
      m_SendsOnFader(false),
      m_SendsTarget(0),
      m_pDisplay(nullptr),
      m_X(0),
      m_Y(0),
      m_PortName(nullptr),
      m_Phantom(nullptr),
      m_Gate(nullptr),
      m_Comp(nullptr),
      m_Name(nullptr),
      m_RollOut(nullptr),
      m_Level(nullptr),
      m_ChInfo(-1, -1, false),
      m_LocalInputCount(32),
      m_OutputPatchNode{},
      m_NodeObserved(false),
      m_RollOutShown(false),
      m_FadingOn(false)
{
    const TavrinProductInfo::ProductType model = consoleModel();
    // Used as the modulus that folds input numbers onto the built-in head amps: with 16 of them,
    // input index 20 maps to port 4.
    m_LocalInputCount = model == TavrinProductInfo::PRODUCT_ZQ6 ? 24 : model == TavrinProductInfo::PRODUCT_ZQ4 ? 16 : 32;
}

// The model collection was given a reference to this object, so the observer has to be withdrawn
// before the object goes.
TavrinHUIChNameNormalDisplay::~TavrinHUIChNameNormalDisplay()
{
    ModelFramework::IModelDataCollection* models = localModelDataCollection();
    // m_NodeObserved is set only after a successful registration, so a failed or skipped one is
    // not undone here. The node numbers must be the ones used to register.
    if (m_NodeObserved && models != nullptr) {
        (void)models->unregisterNodeObserver(*this, m_OutputPatchNode, 16);
    }
    (void)finalize();
}

// Shared set-up for the parts with single-byte text or bitmaps. m_Level is configured by hand in
// initialize because it uses UTF-8 and two content fonts. Parents, observers and bitmap states are
// left to the caller, and m_pDisplay must already be set.
void TavrinHUIChNameNormalDisplay::setUpPart(Parts& part, unsigned char entity, short x, short y, unsigned short w,
                                             unsigned short h, unsigned char font, MINILCD::XALIGNMODE xAlign,
                                             MINILCD::YALIGNMODE yAlign, bool flag2, short offsetX)
{
    (void)part.setParentDisplay(m_pDisplay);
    (void)part.setEnabled(true);
    (void)part.setEntityNo(entity);
    (void)part.setDisplayArea(x, y, w, h, 0, false);
    (void)part.setFontProperty(font, MINILCD::ENCTYPE_SINGLE, xAlign, yAlign, false, flag2, false, offsetX, 0);
    (void)part.setColorProperty(MINILCD::COLORPAT_NORMAL, MINILCD::BLINKSPEED_MIDDLE, false, false);
}

unsigned int TavrinHUIChNameNormalDisplay::initialize(HUISYSTEM::HUIDisplay* display, unsigned int,
                                                      unsigned char entityBase, unsigned short x, unsigned short y,
                                                      const TavrinChInfo& ch)
{
    if (display == nullptr) {
        return kNameDisplayFail;
    }
    // Stored before any part is set up, because setUpPart hands m_pDisplay to the part.
    m_pDisplay = display;
    m_X = x;
    m_Y = y;
    const short sx = static_cast<short>(x);
    const short sy = static_cast<short>(y);
    // m_RollOut is left out on purpose of this loop and of the one in update; showRollOutLine
    // paints it instead.
    for (Parts* part : {&m_PortName, &m_Phantom, &m_Gate, &m_Comp, &m_Name, &m_Level}) {
        (void)part->setParent(this);
    }
    // These are the three parts elementsMoved tests for; it draws their text again after they
    // update.
    for (Parts* part : {&m_PortName, &m_Name, &m_Level}) {
        (void)part->setUpdateObserver(this);
    }
    // The port name also registers for makeStrings, which supplies the text makePortName builds.
    setUpPart(m_PortName, entityBase, sx, sy, 32, 14, 4, MINILCD::XALIGN_LEFT, MINILCD::YALIGN_MIDDLE, true, 2);
    (void)m_PortName.registMakeStringObserver(this);

    // In the top row the port name covers columns 0 to 31, the phantom mark 32 to 44, the gate 46
    // to 53 and the compressor 55 to 62.
    setUpPart(m_Phantom, static_cast<unsigned char>(entityBase + 8), static_cast<short>(sx + 32), sy, 13, 14, 4,
              MINILCD::XALIGN_CENTER, MINILCD::YALIGN_TOP, true, 0);
    (void)m_Phantom.addState(JVariant(0), nameBitmap(sPhantomOff), false);
    (void)m_Phantom.addState(JVariant(1), nameBitmap(sPhantom), false);

    // Gate and compressor share one off bitmap. State 1 starts as the plain mark, which matches
    // the initial plain flag in ReductionMark; viewReductionMark relies on that match.
    setUpPart(m_Gate, static_cast<unsigned char>(entityBase + 16), static_cast<short>(sx + 46), sy, 8, 14, 4,
              MINILCD::XALIGN_CENTER, MINILCD::YALIGN_TOP, true, 0);
    (void)m_Gate.addState(JVariant(0), nameBitmap(sGateCompOff), false);
    (void)m_Gate.addState(JVariant(1), nameBitmap(sGateOn), false);

    setUpPart(m_Comp, static_cast<unsigned char>(entityBase + 24), static_cast<short>(sx + 55), sy, 8, 14, 4,
              MINILCD::XALIGN_CENTER, MINILCD::YALIGN_TOP, true, 0);
    (void)m_Comp.addState(JVariant(0), nameBitmap(sGateCompOff), false);
    (void)m_Comp.addState(JVariant(1), nameBitmap(sCompOn), false);

    // Starts directly under the 14-pixel top row. Its 19 rows end at 32, which leaves row 33 free
    // above the roll-out line.
    setUpPart(m_Name, static_cast<unsigned char>(entityBase + 32), sx, static_cast<short>(sy + 14), 64, 19, 5,
              MINILCD::XALIGN_CENTER, MINILCD::YALIGN_MIDDLE, false, 0);
    (void)m_Name.setDispStringSize(9);
    (void)m_Name.setFontConvert({5, 0, 5});
    (void)m_Name.setFontConvert({4, 6, 64});

    // The roll-out line belongs to no parent object: it is drawn on demand.
    setUpPart(m_RollOut, static_cast<unsigned char>(entityBase + 40), sx, static_cast<short>(sy + 34), 64, 1, 4,
              MINILCD::XALIGN_CENTER, MINILCD::YALIGN_TOP, true, 0);
    (void)m_RollOut.addState(JVariant(0), nameBitmap(sRollOutLineOff), false);
    (void)m_RollOut.addState(JVariant(1), nameBitmap(sRollOutLine), false);

    (void)m_Level.setParentDisplay(m_pDisplay);
    (void)m_Level.setEnabled(true);
    (void)m_Level.setEntityNo(static_cast<unsigned char>(entityBase + 48));
    (void)m_Level.setDisplayArea(sx, static_cast<short>(sy + 36), 64, 12, 0, false);
    (void)m_Level.setFontProperty(3, MINILCD::ENCTYPE_UTF8, MINILCD::XALIGN_RIGHT, MINILCD::YALIGN_MIDDLE, false, false,
                                  false, 0, 0);
    (void)m_Level.setColorProperty(MINILCD::COLORPAT_NORMAL, MINILCD::BLINKSPEED_MIDDLE, false, false);
    (void)m_Level.registTimerEventObserver(this, kLevelShownMs, 0, true);
    (void)m_Level.setFontTableForContents(Parts::MODEL_NUMBER, 3, MINILCD::ENCTYPE_UTF8, MINILCD::XALIGN_RIGHT,
                                          MINILCD::YALIGN_MIDDLE, false, false, false, 2, 0);
    (void)m_Level.setFontTableForContents(Parts::MODEL_TEXT, 4, MINILCD::ENCTYPE_UTF8, MINILCD::XALIGN_LEFT,
                                          MINILCD::YALIGN_MIDDLE, false, false, false, 2, 0);

    // Binds the parts but does not store ch in m_ChInfo. Texts built by the callbacks need a
    // setChInfo call before they describe the channel.
    bindChannel(ch);

    ModelFramework::IModelDataCollection* models = localModelDataCollection();
    // The flag keeps a second initialize from registering the observer twice. If the conversion or
    // the registration fails, the flag stays false and the destructor has nothing to undo.
    if (models != nullptr && !m_NodeObserved) {
        if (models->stringToNumber(m_OutputPatchNode, 16, kOutputPatchNode, std::strlen(kOutputPatchNode)) == 0 &&
            models->registerNodeObserver(*this, m_OutputPatchNode, 16) == 0) {
            m_NodeObserved = true;
        }
    }
    return 0;
}

// First binding of the parts, using the normal mixing addresses whatever the sends mode. setChInfo
// later repeats the work with the mode and the channel kind taken into account.
void TavrinHUIChNameNormalDisplay::bindChannel(const TavrinChInfo& ch)
{
    const std::string path = TavrinHUIChStrip::channelPart(ch);
    const std::string base = "/Mixing/" + path;
    (void)m_PortName.setParameterName(nameText(base + "/Patch:0/Select:0"), 0, true);
    // The address depends on which source the channel is patched to at this moment, so it is
    // looked up afresh instead of being fixed per channel.
    const std::string phantom = createPhantomAddress(ch);
    (void)m_Phantom.setParameterName(nameText(phantom.empty() ? kDummyAddress : phantom), 2, true);
    // Slot 0 of this object itself watches the patch, apart from the port name part's own binding.
    // Its change arrives in modelValueChanged, which moves the phantom mark to the new source.
    const std::string patch = createInputPatchAddress(ch);
    if (!patch.empty()) {
        (void)setParameterName(nameText(patch), 0, false);
    }
    (void)m_Gate.setParameterName(nameText(base + "/Gate:0/On:0"), 2, true);
    (void)m_Comp.setParameterName(nameText(base + "/Comp:0/On:0"), 2, true);
    setMeters(ch);
    (void)m_Name.setParameterName(nameText(base + "/Label:0/Name:0"), 0, true);
    (void)m_Level.setParameterName(nameText(base + "/Fader:0/Level:0"), 1, true);
}

// Points both meters at the channel and asks for a refresh, so the next viewMeter compares the
// marks even if the new channel's reading equals the old one.
void TavrinHUIChNameNormalDisplay::setMeters(const TavrinChInfo& ch)
{
    m_GateMark.source.set(ch, kGateMeterPoint);
    m_CompMark.source.set(ch, kCompMeterPoint);
    m_GateMark.refresh = true;
    m_CompMark.refresh = true;
}

// Swaps a mark's state 1 between the plain and the filled bitmap when its meter starts or stops
// delivering data. Ordinary changes of the meter value cause no redraw.
void TavrinHUIChNameNormalDisplay::viewReductionMark(ReductionMark& mark, Parts& part, const T_BITMAP& plainMark,
                                                     const T_BITMAP& filledMark)
{
    const unsigned char value = mark.source.read();
    if (value != mark.last || mark.refresh) {
        const bool reducing = value != TavrinHUIMeterSource::kNoData;
        // True exactly when the bitmap is out of date. With plain true, a reading makes reducing
        // true: the filled mark is installed and plain becomes false. The next reading gives true
        // against false and does nothing; kNoData then gives false against false and restores the
        // plain mark.
        if (reducing == mark.plain) {
            (void)part.clearState();
            (void)part.addState(JVariant(0), nameBitmap(sGateCompOff), false);
            (void)part.addState(JVariant(1), nameBitmap(reducing ? filledMark : plainMark), false);
            (void)part.update(false, false);
            mark.plain = !reducing;
        }
        mark.refresh = false;
    }
    mark.last = value;
}

// A hidden display or a channel category of 0 or less leaves the marks untouched. The stored
// reading and refresh flag survive, so the first visible call catches up.
unsigned int TavrinHUIChNameNormalDisplay::viewMeter()
{
    if (!isVisible() || m_ChInfo.getCategory() <= 0) {
        return 0;
    }
    viewReductionMark(m_GateMark, m_Gate, sGateOn, sGate_GainReduction);
    viewReductionMark(m_CompMark, m_Comp, sCompOn, sComp_GainReduction);
    return 0;
}

// Nothing is released here, so it may run more than once; the strip's finalize and the destructor
// both call it. The node observer is removed in the destructor.
unsigned int TavrinHUIChNameNormalDisplay::finalize() { return 0; }

// Stores the mode without redrawing. It has to precede setChInfo, which builds the gate,
// compressor and level addresses from it; the strip calls the two in that order.
unsigned int TavrinHUIChNameNormalDisplay::setSendsOnFaderMode(bool on, unsigned int target)
{
    m_SendsOnFader = on;
    m_SendsTarget = target;
    return 0;
}

// Adds elements 6 to 8 to those the strip's static elementSuffix knows. A send has no gate or
// compressor switch, so those give an empty suffix in sends mode. With sends false the target is
// passed as 0: element 5 with target 3 gives "/ToMix:2/Level:0" for a send and "/Fader:0/Level:0"
// otherwise.
std::string TavrinHUIChNameNormalDisplay::elementSuffix(int element, bool sends) const
{
    switch (element) {
    case 6: return "/Label:0/Name:0";
    case 7: return sends ? "" : "/Gate:0/On:0";
    case 8: return sends ? "" : "/Comp:0/On:0";
    default:
        return element >= 1 && element <= 5
                   ? TavrinHUIChStrip::elementSuffix(static_cast<unsigned int>(element), sends ? m_SendsTarget : 0u)
                   : std::string();
    }
}

// Mix, StMix, Mono, Stereo and Matrix in the strip's kind table. DCA (7) and Monitor (11) do not
// count, so their ID line is not inverted.
bool TavrinHUIChNameNormalDisplay::isOutPutCh(const TavrinChInfo& ch)
{
    const int c = ch.getCategory();
    return c == 9 || c == 10 || c == 12 || c == 13 || c == 14;
}

// Says whether the level line stands for a send instead of the channel's own fader. displayChID
// uses it to keep showing the ID during a fade.
bool TavrinHUIChNameNormalDisplay::isSendLevel() const
{
    const int c = m_ChInfo.getCategory();
    return m_SendsOnFader && ((c >= 3 && c <= 6) || c == 8);
}

std::string TavrinHUIChNameNormalDisplay::shortId(const TavrinChInfo& ch)
{
    if (ch.getCategory() <= 0) {
        return std::string();
    }
    if (ch.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        return "MONI";
    }
    return ch.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE);
}

// Extension inputs are numbered after the normal ones: if getInputChNum gives 32, extension id 3
// becomes 35. A negative id counts as 0.
unsigned int TavrinHUIChNameNormalDisplay::inputIndex(const TavrinChInfo& ch) const
{
    unsigned int n = static_cast<unsigned int>(ch.getId() < 0 ? 0 : ch.getId());
    if (ch.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT) {
        n += TavrinChInfo::getInputChNum(false);
    }
    return n;
}

// Input kinds 3 to 5 have a patch address. For the others the result is empty, which callers test
// before binding or reading.
std::string TavrinHUIChNameNormalDisplay::createInputPatchAddress(const TavrinChInfo& ch) const
{
    const int c = ch.getCategory();
    if (c == 3 || c == 4) {
        return "/Mixing/InputChannel:" + std::to_string(inputIndex(ch)) + "/Patch:0/Select:0";
    }
    if (c == 5) {
        return "/Mixing/StInChannel:" + std::to_string(ch.getId()) + "/Patch:0/Select:0";
    }
    return std::string();
}

// Returns 0 both for a stored zero and for a parameter that cannot be read. A caller that must
// tell them apart passes found.
unsigned int TavrinHUIChNameNormalDisplay::readNumber(const std::string& address, bool* found) const
{
    ModelFramework::TempModelData data;
    (void)modelData(data, nameText(address));
    if (found != nullptr) {
        *found = data.isValid();
    }
    if (!data.isValid()) {
        return 0;
    }
    return HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32();
}

// Gives 255 for a channel without an input patch, a value that matches none of the cases its
// callers handle.
unsigned int TavrinHUIChNameNormalDisplay::patchSelect(const TavrinChInfo& ch) const
{
    const std::string address = createInputPatchAddress(ch);
    return address.empty() ? 255u : readNumber(address);
}

// Finds the 48V switch of the head amp that feeds the channel, or returns an empty string when
// there is none to show. The result changes with the patch and with the slot's head amp status, so
// it must be recomputed after a patch change.
std::string TavrinHUIChNameNormalDisplay::createPhantomAddress(const TavrinChInfo& ch) const
{
    const int c = ch.getCategory();
    const unsigned int patch = patchSelect(ch);
    if (c == 3 || c == 4) {
        const unsigned int n = inputIndex(ch);
        // Source 0 is a built-in port. With 16 local inputs, index 20 gives port 4, which agrees
        // with the "I05" makePortName prints for the same channel.
        if (patch == 0) {
            return "/Processing/BuiltIn:0/InputPort:" + std::to_string(n % static_cast<unsigned int>(m_LocalInputCount)) +
                   "/HeadAmp:0/48V:0";
        }
        // A slot port is used only while its status reports an enabled head amp.
        if (patch == 2 && readNumber("/Status/Slot:0/InputPort:" + std::to_string(n) + "/HeadAmp:0/Enable:0") != 0) {
            return "/Processing/Slot:0/InputPort:" + std::to_string(n) + "/HeadAmp:0/48V:0";
        }
        return std::string();
    }
    // Stereo inputs 2 and 3 become zero-based slot ports 62 and 63, the ones makePortName shows as
    // S63 and S64. Ids 0 and 1 have no slot source.
    if (c == 5 && patch == 2 && ch.getId() > 1) {
        const unsigned int n = static_cast<unsigned int>(ch.getId()) + 60;
        if (readNumber("/Status/Slot:0/InputPort:" + std::to_string(n) + "/HeadAmp:0/Enable:0") != 0) {
            return "/Processing/Slot:0/InputPort:" + std::to_string(n) + "/HeadAmp:0/48V:0";
        }
    }
    return std::string();
}

// Builds the short port label from the channel kind, its patch and the console model. Input kinds
// look at one patch value, while output kinds search the 16 output ports, so the call does many
// model reads for an output. A category below 3 or above 14, and kinds 6 and 7, get an empty text.
std::string TavrinHUIChNameNormalDisplay::makePortName(const TavrinChInfo& ch) const
{
    const int c = ch.getCategory();
    const unsigned int id = static_cast<unsigned int>(ch.getId() < 0 ? 0 : ch.getId());
    const TavrinProductInfo::ProductType model = consoleModel();
    // Models with fewer local inputs use them a second time for the higher channels. The offset is
    // 0 on other models, where the number stays as it is.
    const unsigned int offsetA =
        model == TavrinProductInfo::PRODUCT_ZQ6 ? 24u : model == TavrinProductInfo::PRODUCT_ZQ4 ? 16u : 0u;
    const unsigned int offsetB = model == TavrinProductInfo::PRODUCT_ZQ6 ? 8u : 0u;
    if (c == 3 || c == 4) {
        unsigned int number = id + 1;
        switch (patchSelect(ch)) {
        case 0:
            // On a ZQ6, id 24 gives number 25 and then 25 - 24 = 1, shown as "I01". Extension
            // inputs are shifted up by offsetB instead: id 0 shows "I09" there.
            if (c == 3 && offsetA != 0 && number > offsetA) {
                number -= offsetA;
            } else if (c == 4) {
                number += offsetB;
            }
            return numberedText("I%02u", number);
        case 1: return numberedText("U%02u", number);
        // The 32 places extension inputs after the first 32 slot ports, so extension id 0 shows
        // "S33".
        case 2: return numberedText("S%02u", c == 4 ? number + 32 : number);
        default: return "*";
        }
    }
    if (c == 5) {
        switch (patchSelect(ch)) {
        // Two neighbouring ids share a stereo jack: ids 0 and 1 give STI1, ids 2 and 3 give STI2.
        case 0: return numberedText("STI%u", id / 2 + 1);
        case 1: return id <= 1 ? "iPad" : id % 2 == 0 ? "U33" : "U34";
        case 2: return id <= 1 ? "*" : id % 2 == 0 ? "S63" : "S64";
        default: return "*";
        }
    }
    if (c == 8) {
        return "----";
    }
    // Looks for output ports whose source equals this channel in its packed form. The first match
    // is printed and a plus sign marks further ones: matches at ports 2 and 5 give "O03+".
    if (c >= 9 && c <= 14) {
        const unsigned int packed = ch.toData();
        unsigned int first = 0;
        unsigned int count = 0;
        for (unsigned int port = 0; port < kOmniOutputs; ++port) {
            bool found = false;
            const unsigned int source =
                readNumber("/Processing/BuiltIn:0/OutputPort:" + std::to_string(port) + "/Patch:0/Source:0", &found);
            // The found test matters because an unreadable port also yields 0, which must not be
            // taken for a matching source.
            if (found && source == packed) {
                if (count++ == 0) {
                    first = port + 1;
                }
            }
        }
        return count == 0 ? "----" : numberedText("O%02u", first) + (count >= 2 ? "+" : "");
    }
    return std::string();
}

// Chooses among the monitor level, a send level, the channel fader and the fading level. Sends
// mode wins over fading, except for bus kinds, which keep their own fader or fading level.
std::string TavrinHUIChNameNormalDisplay::levelAddress(const TavrinChInfo& ch, bool fading) const
{
    const int c = ch.getCategory();
    if (c == TavrinChInfo::CHCAT_MONITOR) {
        return "/Setup/Monitor:0/Level:0/Level:0";
    }
    const bool sends = m_SendsOnFader && !TavrinHUIChStrip::isBusKind(c);
    const std::string path = TavrinHUIChStrip::channelPart(ch);
    if (sends || !fading) {
        return "/Mixing/" + path + elementSuffix(5, sends);
    }
    return "/ConsoleStatus/Fading:0/" + path + "/Level:0";
}

void TavrinHUIChNameNormalDisplay::setLevelColour()
{
    (void)m_Level.setColorProperty(isOutPutCh(m_ChInfo) ? MINILCD::COLORPAT_INVERTED : MINILCD::COLORPAT_NORMAL,
                                   MINILCD::BLINKSPEED_MIDDLE, false, false);
}

// Works from m_ChInfo, so the channel has to be stored before this is called.
void TavrinHUIChNameNormalDisplay::displayPortName()
{
    (void)m_PortName.drawText(makePortName(m_ChInfo).c_str(), Parts::MODEL_TEXT);
}

// While a fade runs the line is left to the fading level. A send source in sends mode still shows
// its ID, because levelAddress does not switch that line to the fading level.
void TavrinHUIChNameNormalDisplay::displayChID()
{
    if (m_FadingOn && !isSendLevel()) {
        return;
    }
    setLevelColour();
    (void)m_Level.drawText(shortId(m_ChInfo).c_str(), Parts::MODEL_TEXT);
}

// Draws without touching m_RollOutShown; callers keep the flag equal to what they draw.
void TavrinHUIChNameNormalDisplay::showRollOutLine(bool on) { (void)m_RollOut.drawBitmap(static_cast<unsigned char>(on ? 1 : 0)); }

// Binds the level first and then draws the ID over it. The colour is set once more at the end
// because displayChID can return during a fade before setting it.
void TavrinHUIChNameNormalDisplay::setChVolumeInfo(const TavrinChInfo& ch, bool fading)
{
    (void)m_Level.incInvalidTimerCount();
    (void)m_Level.setParameterName(nameText(levelAddress(ch, fading)), 1, true);
    displayChID();
    (void)m_Level.setFontProperty(4, MINILCD::ENCTYPE_SINGLE, MINILCD::XALIGN_RIGHT, MINILCD::YALIGN_MIDDLE, false,
                                  false, false, 2, 0);
    setLevelColour();
}

// Moves the whole column to another channel. The marks and texts are bound first, the level line
// follows, and an empty channel is blanked at the very end. rollOut states whether the line is
// shown and fading selects the fading level.
unsigned int TavrinHUIChNameNormalDisplay::setChInfo(const TavrinChInfo& ch, bool rollOut, bool fading)
{
    // Both fields are stored before anything is drawn, since the port name, ID, colour and fade
    // tests read them.
    m_ChInfo = ch;
    m_FadingOn = fading;
    displayPortName();
    const std::string patch = createInputPatchAddress(ch);
    if (!patch.empty()) {
        (void)m_PortName.setParameterName(nameText(patch), 0, true);
    }
    const std::string phantom = createPhantomAddress(ch);
    (void)m_Phantom.setParameterName(nameText(phantom.empty() ? kDummyAddress : phantom), 2, true);
    if (!patch.empty()) {
        (void)setParameterName(nameText(patch), 0, false);
    }
    const int c = ch.getCategory();
    const std::string base = "/Mixing/" + TavrinHUIChStrip::channelPart(ch);
    // Category 0 and the output buses are not send sources, so their gate and compressor marks
    // stay bound in sends mode. Matrix (14) joins them for the compressor alone.
    const bool plainGate = c == 0 || c == 9 || c == 10 || c == 12 || c == 13;
    const std::string gate = plainGate ? "/Gate:0/On:0" : c == 4 ? "" : elementSuffix(7, m_SendsOnFader);
    (void)m_Gate.setParameterName(nameText(base + gate), 2, true);
    const bool plainComp = plainGate || c == 14;
    const std::string comp = plainComp ? "/Comp:0/On:0" : c == 4 ? "" : elementSuffix(8, m_SendsOnFader);
    (void)m_Comp.setParameterName(nameText(base + comp), 2, true);
    setMeters(ch);
    // The line is redrawn only when its state changes.
    if (rollOut != m_RollOutShown) {
        m_RollOutShown = rollOut;
        showRollOutLine(rollOut);
    }
    (void)m_Name.setParameterName(nameText(base + "/Label:0/Name:0"), 0, true);
    // A DCA's name part also watches the selected channel, so modelValueChangedView can move the
    // roll-out line with the selection. For other kinds the event observer is taken away.
    if (c == TavrinChInfo::CHCAT_DCA) {
        (void)m_Name.setParameterName("/ConsoleSetup/Common:0/SelectedCH:0", 4, false);
        (void)m_Name.setEventObserver(this);
    } else {
        (void)m_Name.setEventObserver(nullptr);
    }
    setChVolumeInfo(ch, fading);
    // Category 0 means no channel. Texts and marks are cleared after all bindings are made, so the
    // blanks are the last things drawn.
    if (c != 0) {
        for (Parts* part : {&m_Phantom, &m_Gate, &m_Comp}) {
            (void)part->setEnabled(true);
        }
    } else {
        for (Parts* part : {&m_PortName, &m_Name, &m_Level}) {
            (void)part->drawText("", Parts::MODEL_TEXT);
        }
        (void)m_Phantom.drawBitmap(static_cast<unsigned char>(0));
        (void)m_Gate.drawBitmap(static_cast<unsigned char>(0));
        (void)m_Comp.drawBitmap(static_cast<unsigned char>(0));
    }
    return 0;
}

unsigned int TavrinHUIChNameNormalDisplay::viewRollOutDrawing(bool on)
{
    if (on != m_RollOutShown) {
        showRollOutLine(on);
        m_RollOutShown = on;
    }
    return 0;
}

// With second true only the roll-out line is drawn. It is painted here in either case because it
// has no parent and is not in the list of parts. Before initialize the call does nothing.
unsigned int TavrinHUIChNameNormalDisplay::update(bool first, bool second)
{
    if (m_pDisplay == nullptr) {
        return 0;
    }
    if (!second) {
        for (Parts* part : {&m_PortName, &m_Phantom, &m_Gate, &m_Comp, &m_Name, &m_Level}) {
            (void)part->update(first, second);
        }
    }
    showRollOutLine(m_RollOutShown);
    return 0;
}

// Slot 0 is the input patch. A new source may mean another head amp or none, so the phantom mark
// is bound again.
unsigned int TavrinHUIChNameNormalDisplay::modelValueChanged(unsigned int slot, const ModelFramework::IModelData&)
{
    if (slot == 0) {
        const std::string phantom = createPhantomAddress(m_ChInfo);
        (void)m_Phantom.setParameterName(nameText(phantom.empty() ? kDummyAddress : phantom), 2, true);
    }
    return 0;
}

// The output patch is the one node registered here, so the address is not examined. A new output
// source can change this channel's port label or its plus sign.
unsigned int TavrinHUIChNameNormalDisplay::dataChanged(const ModelFramework::IModelDataCollection&,
                                                       const unsigned int*, size_t, unsigned int)
{
    if (isVisible()) {
        displayPortName();
    }
    return 0;
}

// Runs on the level part's timer, set to kLevelShownMs, and puts the short ID back where the level
// was shown. displayChID declines while a fade is being displayed.
unsigned int TavrinHUIChNameNormalDisplay::onTimerDisplayView()
{
    displayChID();
    setLevelColour();
    return 0;
}

// Writes the label only if it fits with its terminator: a size of 4 holds "I05", a size of 3 does
// not. Otherwise the buffer is left unchanged, and 0 is returned either way.
unsigned int TavrinHUIChNameNormalDisplay::makeStrings(char* buffer, unsigned int size, const char*)
{
    const std::string text = makePortName(m_ChInfo);
    if (buffer != nullptr && text.size() < size) {
        std::memcpy(buffer, text.c_str(), text.size() + 1);
    }
    return 0;
}

// Called after a part updates, so that text this class makes itself replaces what the bound
// parameter would show. For the monitor that is a fixed name.
unsigned int TavrinHUIChNameNormalDisplay::elementsMoved(Parts* part)
{
    if (!isVisible()) {
        return 0;
    }
    if (part == &m_PortName) {
        displayPortName();
    } else if (part == &m_Name) {
        if (m_ChInfo.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
            (void)m_Name.drawText("MONITOR", Parts::MODEL_TEXT);
        }
    } else if (part == &m_Level) {
        showRollOutLine(m_RollOutShown);
        displayChID();
        setLevelColour();
    }
    return 0;
}

// Follows the selected channel on a DCA strip. Selecting this DCA shows its roll-out line and
// selecting another DCA hides it; selecting a channel that is not a DCA leaves the line as it was.
unsigned int TavrinHUIChNameNormalDisplay::modelValueChangedView(Parts* part, JVariant value)
{
    if (!isVisible() || part != &m_Name || m_ChInfo.getCategory() != TavrinChInfo::CHCAT_DCA) {
        return 0;
    }
    const TavrinChInfo selected(value.toUInt32());
    if (selected == m_ChInfo) {
        if (!m_RollOutShown) {
            m_RollOutShown = true;
            showRollOutLine(true);
        }
    } else if (selected.getCategory() == TavrinChInfo::CHCAT_DCA && m_RollOutShown) {
        m_RollOutShown = false;
        showRollOutLine(false);
    }
    return 0;
}

}  // namespace TAVRIN
