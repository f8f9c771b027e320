/*
 * Holds the tables of functions and parameter choices for the user-defined keys, and builds the
 * channel lists that depend on the model. A function's index picks its row in the first-parameter
 * table and in the second-parameter table, where the index of the chosen first parameter picks a
 * record. initialize() and createSendLevelItems() fill the lists and then wire them into their
 * records, and deleteItemInfo() empties both. The second-parameter getters defined here share one
 * title list, so each call replaces what the previous one returned. The lists and records are
 * file-level state with no locking.
 */
#include "TavrinGUI/UserDefined/Util_userDefinedKey.h"

#include <new>
#include <vector>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"

namespace TAVRIN {

namespace {

typedef Util_userDefinedKey Key;
const UDParam2Info::Kind kList = UDParam2Info::KIND_TITLE_LIST;
const UDParam2Info::Kind kEntries = UDParam2Info::KIND_ENTRIES;

QStringList g_funcTitles;
QStringList g_param1Titles;
// Each second-parameter getter below clears and refills this list and returns a reference to it,
// so a caller that needs the titles past the next getter call must copy them.
QStringList g_param2Titles;

// The row order is shared with g_param1 and kParam2, and the foot switch's map refers to these
// rows by number, so a new function has to go into all of them at the same place.
const UDItemInfo kFunctions[Key::FUNC_NUM] = {
    {"", "No Assign"},           {"AUTOMIXER", "Automixer"}, {"BRIGHTNESS", "Brightness"},
    {"CH ON", "CH ON"},          {"CH SELECT", "CH Select"}, {"CUE", "CUE"},
    {"EFFECT", "Effect"},        {"EQ", "EQ"},               {"HELP", "Help"},
    {"METER", "Meter"},          {"MONITOR", "Monitor"},     {"MUTE MASTER", "Mute Master"},
    {"OSCILLATOR", "Oscillator"}, {"PAGE CHANGE", "Page Change"}, {"RECORDER", "Recorder"},
    {"SCENE", "Scene"},
};

const UDItemInfo kEmpty[] = {{"", ""}};
const UDItemInfo kAutomixer[] = {{"BYPASS", "Bypass"}, {"SPECIFIC CH", "Specific CH"}};
const UDItemInfo kBrightness[] = {{"BANK CHANGE", "Bank Change"}};
const UDItemInfo kSpecificCh[] = {{"SPECIFIC CH", "Specific CH"}};
const UDItemInfo kChSelect[] = {{"INC", "Inc"}, {"DEC", "Dec"}, {"SPECIFIC CH", "Specific CH"}};
const UDItemInfo kEffect[] = {{"BYPASS", "Bypass"}};
const UDItemInfo kEQ[] = {{"BAND SELECT", "Band Select"}};
const UDItemInfo kMeter[] = {{"PEAK HOLD ON", "Peak Hold ON"}};
const UDItemInfo kMonitor[] = {{"OUTPUT", "Output"}, {"SOURCE SELECT", "Source Select"}};
const UDItemInfo kMuteMaster[] = {
    {"GROUP 3", "MUTE GROUP 3"}, {"GROUP 4", "MUTE GROUP 4"}, {"GROUP 5", "MUTE GROUP 5"}, {"GROUP 6", "MUTE GROUP 6"}};
const UDItemInfo kOscillator[] = {{"OSCILLATOR ON", "Oscillator ON"}, {"SPECIFIC CH", "Specific CH"}};
const UDItemInfo kPageChange[] = {
    {"BOOKMARK", "Bookmark"}, {"BOOKMARK SEL", "Bookmark with \"SEL\""}, {"CLOSE POPUP", "Close Popup"}};
const UDItemInfo kRecorder[] = {{"TRANSPORT", "Transport"}};
const UDItemInfo kScene[] = {{"INC", "Inc"},         {"DEC", "Dec"},
                             {"STORE", "Store"},     {"RECALL", "Recall"},
                             {"INC RECALL", "Inc Recall"}, {"DEC RECALL", "Dec Recall"},
                             {"D RECALL STORE", "Direct Recall/Store"}};

#define UD_P1(getter, items) {getter, static_cast<int>(sizeof(items) / sizeof(items[0])), items}
UDParam1Info g_param1[Key::FUNC_NUM] = {
    UD_P1(&Key::getTitleParam1Text, kEmpty),      UD_P1(&Key::getTitleParam1Text, kAutomixer),
    UD_P1(&Key::getTitleParam1Text, kBrightness), UD_P1(&Key::getTitleParam1Text, kSpecificCh),
    UD_P1(&Key::getTitleParam1Text, kChSelect),   UD_P1(&Key::getTitleParam1Text, kSpecificCh),
    UD_P1(&Key::getTitleParam1Text, kEffect),     UD_P1(&Key::getTitleParam1Text, kEQ),
    UD_P1(&Key::getTitleParam1Empty, kEmpty),     UD_P1(&Key::getTitleParam1Text, kMeter),
    UD_P1(&Key::getTitleParam1Text, kMonitor),    UD_P1(&Key::getTitleParam1Text, kMuteMaster),
    UD_P1(&Key::getTitleParam1Text, kOscillator), UD_P1(&Key::getTitleParam1Text, kPageChange),
    UD_P1(&Key::getTitleParam1Text, kRecorder),   UD_P1(&Key::getTitleParam1Text, kScene),
};
#undef UD_P1

UDParam2Info g_empty = {&Key::getTitleParam2Empty, 1, kList, nullptr};
UDParam2Info g_automixerGroup = {&Key::getTitleParam2AutomixerGroup, 2, kList, nullptr};
// The records that start with count 0 have no choices until wire() gives them a built list.
UDParam2Info g_automixerCh = {&Key::getTitleParam2AutomixerCh, 0, kEntries, nullptr};
UDParam2Info g_ch = {&Key::getTitleParam2Ch, 0, kEntries, nullptr};
UDParam2Info g_allCh = {&Key::getTitleParam2ChSelect, 0, kEntries, nullptr};
UDParam2Info g_effect = {&Key::getTitleParam2Effect, 8, kList, nullptr};
UDParam2Info g_eqBand = {&Key::getTitleParam2EQBand, 6, kList, nullptr};
UDParam2Info g_monitorSource = {&Key::getTitleParam2MonitorSource, 6, kList, nullptr};
UDParam2Info g_oscillatorCh = {&Key::getTitleParam2OscillatorCh, 0, kEntries, nullptr};
UDParam2Info g_transport = {&Key::getTitleParam2Transport, 7, kList, nullptr};
UDParam2Info g_sceneNo = {&Key::getTitleParam2SceneNo, 200, kList, nullptr};
UDParam2Info g_sendLevel = {&Key::getTitleParam2SendLevel, 0, kEntries, nullptr};

UDParam2Info* const kP2Empty[] = {&g_empty};
UDParam2Info* const kP2Automixer[] = {&g_automixerGroup, &g_automixerCh};
UDParam2Info* const kP2Ch[] = {&g_ch};
// One record per first-parameter choice, in the same order: Inc and Dec need no second parameter,
// and index 2, Specific CH, takes the channel list.
UDParam2Info* const kP2ChSelect[] = {&g_empty, &g_empty, &g_allCh};
UDParam2Info* const kP2Effect[] = {&g_effect};
UDParam2Info* const kP2EQ[] = {&g_eqBand};
UDParam2Info* const kP2Monitor[] = {&g_empty, &g_monitorSource};
UDParam2Info* const kP2Four[] = {&g_empty, &g_empty, &g_empty, &g_empty};
UDParam2Info* const kP2Oscillator[] = {&g_empty, &g_oscillatorCh};
UDParam2Info* const kP2PageChange[] = {&g_empty, &g_empty, &g_empty};
UDParam2Info* const kP2Recorder[] = {&g_transport};
UDParam2Info* const kP2Scene[] = {&g_empty, &g_empty, &g_empty, &g_empty, &g_empty, &g_empty, &g_sceneNo};

UDParam2Info* const* const kParam2[Key::FUNC_NUM] = {
    kP2Empty,  kP2Automixer, kP2Empty, kP2Ch,      kP2ChSelect, kP2Ch,          kP2Effect,     kP2EQ,
    kP2Empty,  kP2Empty,     kP2Monitor, kP2Four, kP2Oscillator, kP2PageChange, kP2Recorder, kP2Scene,
};

const UDCatalogueTables kTables = {kFunctions, Key::FUNC_NUM, g_param1, kParam2, &g_funcTitles, &g_param1Titles};

// The five run-time lists.
struct ChannelList {
    UDItemInfo* items;
    unsigned int count;
};
// The automixer count starts at 8 with no items, so a count alone doesn't show that a list exists;
// listCount() and wire() check the pointer as well.
ChannelList g_lists[Key::LIST_NUM] = {{nullptr, 8}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}};

UDParam2Info* recordOf(Key::ChList list)
{
    switch (list) {
    case Key::LIST_AUTOMIXER:
        return &g_automixerCh;
    case Key::LIST_ALL_CH:
        return &g_allCh;
    case Key::LIST_CH:
        return &g_ch;
    case Key::LIST_OSCILLATOR:
        return &g_oscillatorCh;
    default:
        return &g_sendLevel;
    }
}

// Clears the record along with the list, so that the record isn't left pointing at freed items. It
// can be called on an empty list, as delete[] accepts null.
void freeList(Key::ChList list)
{
    delete[] g_lists[list].items;
    g_lists[list].items = nullptr;
    // The automixer list always counts its eight channels.
    g_lists[list].count = list == Key::LIST_AUTOMIXER ? 8u : 0u;
    UDParam2Info* record = recordOf(list);
    record->items = nullptr;
    record->count = 0;
}

enum TitleRule { TITLE_ONE, TITLE_PAIR, TITLE_SEND };

QString titleOf(TitleRule rule, const TavrinChInfo& channel)
{
    // An FX return used as a send is named by its effect number: ids 0 and 2 become "FX 1" and "FX
    // 2". Other channels with this rule get the pair title.
    if (rule == TITLE_SEND && channel.getCategory() == TavrinChInfo::CHCAT_FX_RTN) {
        return QStringLiteral("FX %1").arg(channel.getId() / 2 + 1);
    }
    return rule == TITLE_ONE ? Key::makeChTitle(channel) : Key::makeChPairTitle(channel);
}

// Categories whose ids run left, right, left, right, so that an even id and the next odd one form
// a pair.
bool isStereoPairCategory(int category)
{
    return category == TavrinChInfo::CHCAT_ST_IN || category == TavrinChInfo::CHCAT_FX_RTN ||
           category == TavrinChInfo::CHCAT_GROUP || category == TavrinChInfo::CHCAT_AUX_EXT ||
           category == TavrinChInfo::CHCAT_STEREO;
}

// Builds a list in two passes, first counting the entries and then filling them, with one entry
// per id or, with perPair, one per left and right pair in the stereo categories. A negative
// idLimit means no limit. Returns 0 on success, also for an empty list, and 0x80000000 when
// allocation fails. The record is only cleared here, so wire() has to follow.
unsigned int buildList(Key::ChList list, const std::vector<int>& categories, bool perPair, TitleRule rule,
                       int idLimit = -1)
{
    // The old list goes first, so a failed build leaves an empty list and not one from an earlier
    // model.
    freeList(list);
    unsigned int count = 0;
    for (int category : categories) {
        const TavrinChInfo channel(category, 0, false);
        const int all = channel.getIdNum();
        const int ids = idLimit >= 0 && idLimit < all ? idLimit : all;
        // With 4 ids a pair category adds 2 entries, and the second pass then keeps ids 0 and 2.
        count += static_cast<unsigned int>(perPair && isStereoPairCategory(category) ? ids / 2 : ids);
    }
    UDItemInfo* items = count != 0 ? new (std::nothrow) UDItemInfo[count] : nullptr;
    if (count != 0 && items == nullptr) {
        return 0x80000000u;
    }
    unsigned int next = 0;
    for (int category : categories) {
        TavrinChInfo channel(category, 0, false);
        const int all = channel.getIdNum();
        const int ids = idLimit >= 0 && idLimit < all ? idLimit : all;
        // The bound on next keeps the fill inside the array: 5 ids in a pair category would count
        // as 2 entries but offer 3 even ids.
        for (int id = 0; id < ids && next < count; ++id) {
            if (perPair && isStereoPairCategory(category) && (id & 1) != 0) {
                continue;
            }
            (void)channel.setId(id);
            udCopyField(items[next].mmsString, sizeof(items[next].mmsString), QString::number(channel.toData()));
            udCopyField(items[next].title, sizeof(items[next].title), titleOf(rule, channel));
            ++next;
        }
    }
    g_lists[list].items = items;
    g_lists[list].count = count;
    return 0;
}

// Must run after buildList(), which clears the record. A list without items gives count 0, even
// for the automixer, whose own count stays 8.
void wire(Key::ChList list)
{
    UDParam2Info* record = recordOf(list);
    record->items = g_lists[list].items;
    record->count = g_lists[list].items != nullptr ? static_cast<int>(g_lists[list].count) : 0;
}

// Titles come out in the order of the items, so a title's index is also the index of its stored
// value. A missing list gives no titles.
const QStringList& fillFrom(Key::ChList list)
{
    g_param2Titles.clear();
    if (g_lists[list].items != nullptr) {
        for (unsigned int i = 0; i < g_lists[list].count; ++i) {
            g_param2Titles.append(QString::fromUtf8(g_lists[list].items[i].title));
        }
    }
    return g_param2Titles;
}

const QStringList& fillWith(std::initializer_list<const char*> titles)
{
    g_param2Titles.clear();
    for (const char* title : titles) {
        g_param2Titles.append(QString::fromLatin1(title));
    }
    return g_param2Titles;
}

bool isRack()
{
    return TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT) ==
           TavrinProductInfo::PRODUCT_ZQRACK;
}

}  // namespace

const UDCatalogueTables& Util_userDefinedKey::tables()
{
    return kTables;
}

QStringList& Util_userDefinedKey::param2Titles()
{
    return g_param2Titles;
}

UDParam2Info* Util_userDefinedKey::emptyRecord()
{
    return &g_empty;
}

// Only an address is returned, so other catalogues can call this while their static tables are
// being set up, before the list exists, and still see the list once it is wired in.
UDParam2Info* Util_userDefinedKey::channelRecord()
{
    return &g_ch;
}

UDParam2Info* Util_userDefinedKey::sendLevelRecord()
{
    return &g_sendLevel;
}

UDParam2Info* Util_userDefinedKey::monitorSourceRecord()
{
    return &g_monitorSource;
}

const UDItemInfo* Util_userDefinedKey::listItems(ChList list)
{
    return list < LIST_NUM ? g_lists[list].items : nullptr;
}

unsigned int Util_userDefinedKey::listCount(ChList list)
{
    return list < LIST_NUM && g_lists[list].items != nullptr ? g_lists[list].count : 0u;
}

// Names one channel, turning 0-based ids into 1-based numbers. In the paired categories the id
// holds both number and side: id 3 of CHCAT_ST_IN gives 3 / 2 + 1 = 2 and, being odd, R, so the
// title ends in "2R".
QString Util_userDefinedKey::makeChTitle(const TavrinChInfo& channel)
{
    const int category = channel.getCategory();
    const int id = channel.getId();
    QString title = QString::fromLatin1(TavrinChInfo::getCategoryString(category, false));
    switch (category) {
    case TavrinChInfo::CHCAT_INPUT:
    case TavrinChInfo::CHCAT_DCA:
    case TavrinChInfo::CHCAT_AUX:
    case TavrinChInfo::CHCAT_MATRIX:
        return title + QStringLiteral(" %1").arg(id + 1);
    case TavrinChInfo::CHCAT_INPUT_EXT:
        // Numbering goes on after the plain inputs: with 32 of them, id 0 is shown as 33.
        return title + QStringLiteral(" %1").arg(id + 1 + static_cast<int>(TavrinChInfo::getInputChNum()));
    case TavrinChInfo::CHCAT_ST_IN:
    case TavrinChInfo::CHCAT_FX_RTN:
    case TavrinChInfo::CHCAT_GROUP:
        return title + QStringLiteral(" %1").arg(id / 2 + 1) + ((id & 1) == 0 ? QLatin1Char('L') : QLatin1Char('R'));
    case TavrinChInfo::CHCAT_AUX_EXT:
        return title + QStringLiteral(" %1").arg(id + 1 + static_cast<int>(TavrinChInfo::getAUXChNum()));
    case TavrinChInfo::CHCAT_STEREO:
        return title + ((id & 1) == 0 ? QStringLiteral(" L") : QStringLiteral(" R"));
    default:
        return title;
    }
}

QString Util_userDefinedKey::makeChPairTitle(const TavrinChInfo& channel)
{
    // A pair is named as its left channel, without the side.
    const int category = channel.getCategory();
    const int id = channel.getId();
    const QString name = QString::fromLatin1(TavrinChInfo::getCategoryString(category, false));
    switch (category) {
    case TavrinChInfo::CHCAT_ST_IN:
    case TavrinChInfo::CHCAT_FX_RTN:
    case TavrinChInfo::CHCAT_GROUP:
        return name + QStringLiteral(" %1").arg(id / 2 + 1);
    case TavrinChInfo::CHCAT_AUX_EXT: {
        // Expects the left id of the pair: with 8 AUX channels, id 0 gives "9/10", whereas id 1
        // would give "10/11".
        const int aux = static_cast<int>(TavrinChInfo::getAUXChNum());
        return name + QStringLiteral(" %1/%2").arg(id + 1 + aux).arg(id + 2 + aux);
    }
    case TavrinChInfo::CHCAT_STEREO:
        return name;
    default:
        return makeChTitle(channel);
    }
}

// Each build result is ORed in, so one failed list is reported but doesn't stop the others from
// being built and wired. It can be called again after a change of model, since each build frees
// the old list. The send-level list isn't built here; the knobs' initialize() asks for it.
unsigned int Util_userDefinedKey::initialize()
{
    using C = TavrinChInfo;
    unsigned int result = 0;
    // The automixer serves the first eight inputs only.
    result |= buildList(LIST_AUTOMIXER, {C::CHCAT_INPUT}, false, TITLE_ONE, 8);
    // One entry per channel, left and right apart, and without the DCA category that the paired
    // list below includes.
    result |= buildList(LIST_ALL_CH,
                        {C::CHCAT_INPUT, C::CHCAT_INPUT_EXT, C::CHCAT_ST_IN, C::CHCAT_FX_RTN, C::CHCAT_AUX,
                         C::CHCAT_AUX_EXT, C::CHCAT_STEREO, C::CHCAT_SUB, C::CHCAT_MATRIX},
                        false, TITLE_ONE);
    result |= buildList(LIST_CH,
                        {C::CHCAT_INPUT, C::CHCAT_INPUT_EXT, C::CHCAT_ST_IN, C::CHCAT_FX_RTN, C::CHCAT_DCA,
                         C::CHCAT_AUX, C::CHCAT_AUX_EXT, C::CHCAT_STEREO, C::CHCAT_SUB, C::CHCAT_MATRIX},
                        true, TITLE_PAIR);
    result |= buildList(LIST_OSCILLATOR, {C::CHCAT_AUX, C::CHCAT_AUX_EXT, C::CHCAT_STEREO, C::CHCAT_SUB}, false,
                        TITLE_ONE);
    wire(LIST_AUTOMIXER);
    wire(LIST_ALL_CH);
    wire(LIST_CH);
    wire(LIST_OSCILLATOR);
    // Has to equal the number of titles getTitleParam2MonitorSource() returns for the same model:
    // 5 on the rack, 6 elsewhere.
    g_monitorSource.count = isRack() ? 5 : 6;
    return result;
}

unsigned int Util_userDefinedKey::createSendLevelItems()
{
    using C = TavrinChInfo;
    const unsigned int result =
        buildList(LIST_SEND_LEVEL, {C::CHCAT_FX_RTN, C::CHCAT_AUX, C::CHCAT_AUX_EXT, C::CHCAT_SUB}, true, TITLE_SEND);
    wire(LIST_SEND_LEVEL);
    return result;
}

unsigned int Util_userDefinedKey::deleteItemInfo()
{
    freeList(LIST_AUTOMIXER);
    freeList(LIST_CH);
    freeList(LIST_ALL_CH);
    freeList(LIST_OSCILLATOR);
    freeList(LIST_SEND_LEVEL);
    return 0;
}

const QStringList& Util_userDefinedKey::getTitleParam2AutomixerGroup(int)
{
    return fillWith({"Group a", "Group b"});
}

const QStringList& Util_userDefinedKey::getTitleParam2Effect(int)
{
    return fillWith({"FX 1", "FX 2", "INS FX 1", "INS FX 2", "INS FX 3", "INS FX 4", "INS FX 5", "INS FX 6"});
}

const QStringList& Util_userDefinedKey::getTitleParam2EQBand(int)
{
    return fillWith({"HPF", "LPF", "Low", "Low-Mid", "High-Mid", "High"});
}

const QStringList& Util_userDefinedKey::getTitleParam2MonitorSource(int)
{
    // The rack has one ST IN entry where the other models have two, so the entries after it move
    // up by one: Playback is index 4 here and 5 below.
    if (isRack()) {
        return fillWith({"STEREO", "SUB", "ST IN", "USB 33/34", "Playback"});
    }
    return fillWith({"STEREO", "SUB", "ST IN 1", "ST IN 2", "USB 33/34", "Playback"});
}

const QStringList& Util_userDefinedKey::getTitleParam2Transport(int)
{
    return fillWith({"Play/Pause", "Stop", "Next", "Previous", "Rec", "Auto Rec", "Rec & Start"});
}

const QStringList& Util_userDefinedKey::getTitleParam2SceneNo(int)
{
    g_param2Titles.clear();
    // The index runs through bank A and then bank B, with the number padded to two digits, so
    // index 0 is "A00" and index 105 is "B05".
    for (const char bank : {'A', 'B'}) {
        for (int i = 0; i < 100; ++i) {
            g_param2Titles.append(QStringLiteral("%1%2").arg(QLatin1Char(bank)).arg(i, 2, 10, QLatin1Char('0')));
        }
    }
    return g_param2Titles;
}

const QStringList& Util_userDefinedKey::getTitleParam2AutomixerCh(int)
{
    return fillFrom(LIST_AUTOMIXER);
}

const QStringList& Util_userDefinedKey::getTitleParam2ChSelect(int)
{
    return fillFrom(LIST_ALL_CH);
}

const QStringList& Util_userDefinedKey::getTitleParam2Ch(int)
{
    return fillFrom(LIST_CH);
}

const QStringList& Util_userDefinedKey::getTitleParam2OscillatorCh(int)
{
    return fillFrom(LIST_OSCILLATOR);
}

const QStringList& Util_userDefinedKey::getTitleParam2SendLevel(int)
{
    return fillFrom(LIST_SEND_LEVEL);
}

}  // namespace TAVRIN
