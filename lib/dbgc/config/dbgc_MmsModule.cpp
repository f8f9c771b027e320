// The parameter tree module: its own sub-commands with option groups,
// printed through the debug prints so that every console sees them.
#include <ctype.h>
#include <string.h>

#include <string>
#include <vector>

#include "dbgc/config/dbgc_DebugModules.h"
#include "dbgc/dbgc_stdapi.h"
#include "devctrl/devctrl_IFacade.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "jlib/JVariant.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_util.h"
#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/mmsf_IUserLevelAccess.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"

namespace DBGC {

namespace {
const unsigned int kMmsFail = 0x80000000u;
const unsigned int kMaxWords = 16;
const unsigned int kAddressLimit = 120;
const unsigned int kMaxIndices = 5;
const unsigned int kMaxLetters = 8;

const char* const kFacadeNames[] = {"Mixing",      "Processing",  "FX",         "Setup",        "StaticSetup",
                                    "Security",    "Volatile",    "Status",     "Calibration",  "Property",
                                    "SceneList",   "SceneStatus", "SceneInfo",  "PresetInfo",   "ProjectInfo",
                                    "ConsoleSetup", "Diagnostics", "ConsoleStatus", "Fading"};

bool failed(unsigned int code)
{
    return (code & kMmsFail) != 0;
}

// What stays from one command to the next: the selected facade and the
// bytes of the last export.
struct MmsState {
    DeviceControl::IFacade* facade = nullptr;
    const char* facadeName = nullptr;
    std::vector<unsigned char> exported;
    bool hasExport = false;
};

MmsState& state()
{
    static MmsState instance;
    return instance;
}

// A secret is never printed: the console and its TCP client are not the
// place for a password, PIN or password digest.
bool isSecret(const std::string& address)
{
    const size_t slash = address.rfind('/');
    std::string leaf = slash == std::string::npos ? address : address.substr(slash + 1);
    for (char& c : leaf) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return leaf.find("password") != std::string::npos || leaf.find("digest") != std::string::npos ||
           leaf == "pin" || leaf == "pincode";
}

// "text" or "text:i,j,...": at most five indices; more are refused.
struct Address {
    explicit Address(const char* word)
    {
        const char* text = word != nullptr ? word : "";
        const char* colon = strchr(text, ':');
        path.assign(text, colon != nullptr ? static_cast<size_t>(colon - text) : strlen(text));
        for (const char* p = colon != nullptr ? colon + 1 : nullptr; p != nullptr && *p != '\0';) {
            if (!isdigit(static_cast<unsigned char>(*p))) {
                ++p;
                continue;
            }
            uint32_t value = 0;
            char* end = nullptr;
            if (failed(jlib_strntoul(&value, p, &end, 10, 0xFFFFFFFFu)) || count == kMaxIndices) {
                valid = false;
            } else {
                indices[count++] = value;
            }
            while (isdigit(static_cast<unsigned char>(*p))) ++p;
        }
    }
    const unsigned int* list() const { return count > 0 ? indices : nullptr; }
    std::string path;
    unsigned int indices[kMaxIndices] = {};
    unsigned int count = 0;
    bool valid = true;
};

// Option groups ("-Fad") and their values, in the order of the letters.
struct Options {
    typedef bool (*TakesValue)(char letter);
    Options(unsigned int argc, const char* const* argv, TakesValue takesValue)
    {
        unsigned int i = 0;
        while (i < argc && argv[i] != nullptr) {
            const char* word = argv[i];
            std::string letters;
            if (word[0] == '-') {
                for (const char* p = word + 1; *p != '\0' && letters.size() < kMaxLetters; ++p) {
                    if (jlib_isalpha(static_cast<unsigned char>(*p))) letters += *p;
                }
            }
            if (letters.empty()) {
                break;  // not an option: the rest is ignored
            }
            ++i;
            for (char letter : letters) {
                if (takesValue(letter)) {
                    if (i < argc && argv[i] != nullptr) {
                        set(letter, argv[i++]);
                    }
                } else {
                    set(letter, "");
                }
            }
        }
    }
    void set(char letter, const char* value)
    {
        for (Entry& entry : entries) {
            if (entry.letter == letter) {
                entry.value = value;
                return;
            }
        }
        entries.push_back(Entry{letter, value});
    }
    const char* get(char letter) const
    {
        for (const Entry& entry : entries) {
            if (entry.letter == letter) return entry.value;
        }
        return nullptr;
    }
    bool has(char letter) const { return get(letter) != nullptr; }
    struct Entry {
        char letter;
        const char* value;
    };
    std::vector<Entry> entries;
};

bool everyLetterTakesAValue(char)
{
    return true;
}

const char* tableName(const char* word)
{
    for (const char* name : kFacadeNames) {
        if (word != nullptr && strncmp(word, name, strlen(name) + 1) == 0) return name;
    }
    return nullptr;
}

// Selects a facade by name; false (with a line saying so, and the
// selection as it was) when the broker has none of that name.
bool selectFacade(const char* word)
{
    MmsState& s = state();
    DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
    const char* known = tableName(word);
    if (known == nullptr && s.facade != nullptr) {
        dbgPrintf("Facade %s is unknown.\n", word != nullptr ? word : "");
        return false;
    }
    const char* name = known != nullptr ? known : word;
    DeviceControl::IFacade* facade = nullptr;
    if (name == nullptr || failed(broker.getFacade(&facade, name, false, 0, 1, 0)) || facade == nullptr) {
        dbgPrintf("Facade %s is unknown.\n", word != nullptr ? word : "");
        return false;
    }
    if (s.facade != nullptr) {
        (void)broker.releaseFacade(&s.facade, s.facadeName != nullptr ? s.facadeName : "");
    }
    s.facade = facade;
    s.facadeName = known;
    dbgPrintf("Facade: %s\n", name);
    return true;
}

// The facade a command works on: the selected one, or "Mixing" for this
// command only.
class CommandFacade {
public:
    CommandFacade() : m_facade(state().facade), m_borrowed(nullptr)
    {
        if (m_facade != nullptr) {
            return;
        }
        DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
        for (const char* name : {"Mixing", "Engine00/Mixing"}) {
            if (!failed(broker.getFacade(&m_facade, name, false, 0, 1, 0)) && m_facade != nullptr) {
                m_borrowed = name;
                return;
            }
            m_facade = nullptr;
        }
        dbgPrintf("No facade available.\n");
    }
    ~CommandFacade()
    {
        if (m_borrowed != nullptr) {
            (void)DeviceControl::MMSInstanceBroker::getInstance().releaseFacade(&m_facade, m_borrowed);
        }
    }
    DeviceControl::IFacade* operator->() const { return m_facade; }
    DeviceControl::IFacade& operator*() const { return *m_facade; }
    explicit operator bool() const { return m_facade != nullptr; }

private:
    DeviceControl::IFacade* m_facade;
    const char* m_borrowed;
};

// Whether an address of the facade's field reaches a node: a write above
// the node (or of the whole field, with no address) reaches it too.
bool reachesNode(DeviceControl::IFacade& facade, const char* root, const char* path, const char* field,
                 const char* node, unsigned int* nodes, unsigned int* depth)
{
    char name[32] = {0};
    if (failed(facade.getRootIdentifier(name, 0)) || strcmp(name, field) != 0) {
        return false;
    }
    *depth = 0;
    if (path == nullptr || *path == '\0') {
        return true;
    }
    unsigned int target[kMaxIndices] = {0};
    unsigned int targetDepth = 0;
    if (failed(facade.cnvStrToFastAddr(target, &targetDepth, kMaxIndices, root, node,
                                       static_cast<unsigned int>(strlen(node) + 1))) ||
        failed(facade.cnvStrToFastAddr(nodes, depth, kMaxIndices, root, path,
                                       static_cast<unsigned int>(strlen(path) + 1)))) {
        return false;
    }
    const unsigned int compared = *depth < targetDepth ? *depth : targetDepth;
    return memcmp(nodes, target, compared * sizeof(unsigned int)) == 0;
}

// What no writing command of this console changes: who is logged in (only
// the login does), and a password the password table does not give the
// logged-in account (a write of several accounts' passwords at once is
// never given).
bool refusesWrite(DeviceControl::IFacade& facade, const char* root, const char* path, const Address& address)
{
    unsigned int nodes[kMaxIndices] = {0};
    unsigned int depth = 0;
    if (reachesNode(facade, root, path, "StaticSetup", "UserAccount/CurrentUserIndex", nodes, &depth)) {
        return true;
    }
    if (!reachesNode(facade, root, path, "Security", "UserAccount/ZQ/Account/Password", nodes, &depth)) {
        return false;
    }
    MMSFUNC::IUserLevelAccess* access = MMSFUNC::userLevelAccess();
    const MMSFUNC::IUserLevelFilter* filter = access != nullptr ? access->filter() : nullptr;
    if (filter == nullptr || depth == 0 || address.count < depth) {
        return true;
    }
    return !filter->isPermitted("Security", nodes, address.indices, depth, 0);
}

int32_t numberOf(const char* word)
{
    int32_t number = 0;
    (void)jlib_strntol(&number, word, nullptr, 10, 0xFFFFFFFFu);
    return number;
}

bool refuseIndices(const Address& address)
{
    if (address.valid) {
        return false;
    }
    dbgPrintf("Too many indices (at most %u).\n", kMaxIndices);
    return true;
}

unsigned int cmdInit(unsigned int, const char* const*)
{
    return 0;
}

bool prmTakesValue(char letter)
{
    return letter == 'F' || letter == 'a';
}

void walk(DeviceControl::IFacade& facade, std::string& path, size_t startLength, bool recursive)
{
    unsigned int count = 0;
    if (failed(facade.getNumOfChildNodes(&count, nullptr, path.c_str(), static_cast<unsigned int>(path.size())))) {
        return;
    }
    if (count == 0) {
        dbgPrintf("%s\n", path.c_str() + (startLength <= path.size() ? startLength : path.size()));
        return;
    }
    for (unsigned int i = 0; i < count; ++i) {
        char name[32] = {};
        if (failed(facade.getChildNodeName(name, nullptr, path.c_str(), static_cast<unsigned int>(path.size()), i))) {
            continue;
        }
        if (!recursive) {
            dbgPrintf("%s\n", name);
            continue;
        }
        const size_t before = path.size();
        const std::string next = path.empty() ? std::string(name) : path + "/" + name;
        if (next.size() > kAddressLimit) {
            continue;
        }
        path = next;
        walk(facade, path, startLength, recursive);
        path.resize(before);
    }
}

unsigned int cmdPrm(unsigned int argc, const char* const* argv)
{
    const Options options(argc, argv, &prmTakesValue);
    if (options.has('F') && !selectFacade(options.get('F'))) {
        return 0;
    }
    DeviceControl::IFacade* facade = state().facade;
    if (facade == nullptr) {
        return 0;
    }
    std::string path = Address(options.get('a')).path;
    if (path.size() > kAddressLimit) {
        return 0;
    }
    walk(*facade, path, path.size(), options.has('r'));
    return 0;
}

unsigned int cmdGet(unsigned int argc, const char* const* argv)
{
    const Address address(argc > 0 ? argv[0] : nullptr);
    if (refuseIndices(address)) {
        return kMmsFail;
    }
    CommandFacade facade;
    JVariant value;
    const unsigned int result =
        facade ? facade->getPrm(&value, nullptr, nullptr, address.path.c_str(), kAddressLimit, address.list(),
                                address.count, 0)
               : kMmsFail;
    if (failed(result)) {
        dbgPrintf("failed to get parameter.\n");
        return facade ? result : kMmsFail;
    }
    if (isSecret(address.path)) {
        dbgPrintf("****\n");
        return result;
    }
    switch (value.getType()) {
    case JVariant::TYPE_INT32:
        dbgPrintf("%d\n", value.toInt32());
        break;
    case JVariant::TYPE_UINT32:
        dbgPrintf("%d\n", static_cast<int>(value.toUInt32()));
        break;
    case JVariant::TYPE_STRING:
        dbgPrintf("%s\n", value.toString() != nullptr ? value.toString() : "");
        break;
    case JVariant::TYPE_FLOAT:
        dbgPrintf("%f\n", static_cast<double>(value.toFloat()));
        break;
    default:
        dbgPrintf("unknown parameter type.\n");
        break;
    }
    return result;
}

unsigned int cmdSet(unsigned int argc, const char* const* argv)
{
    if (argc == 0) {
        return kMmsFail;
    }
    const Options options(argc, argv, &everyLetterTakesAValue);
    if (options.has('F') && !selectFacade(options.get('F'))) {
        return kMmsFail;  // an unknown facade writes nothing anywhere
    }
    const Address address(options.get('a'));
    if (refuseIndices(address)) {
        return kMmsFail;
    }
    JVariant value(0);
    for (const Options::Entry& entry : options.entries) {
        if (entry.letter == 'd' || entry.letter == 'u') {
            value = JVariant(static_cast<int>(numberOf(entry.value)));
        } else if (entry.letter == 'p') {
            value = JVariant(entry.value, 256);
        }
    }
    CommandFacade facade;
    if (!facade) {
        return kMmsFail;
    }
    if (refusesWrite(*facade, options.get('R'), address.path.c_str(), address)) {
        dbgPrintf("failed to set parameter.\n");
        return kMmsFail;
    }
    const unsigned int result = facade->setPrm(value, options.get('R'), address.path.c_str(), kAddressLimit,
                                               address.list(), address.count, 0, 1, 0, nullptr);
    if (failed(result)) {
        dbgPrintf("failed to set parameter.\n");
    }
    return result;
}

bool facadeTakesValue(char letter)
{
    return letter == 's';
}

unsigned int cmdFacade(unsigned int argc, const char* const* argv)
{
    MmsState& s = state();
    if (argc == 0) {
        if (s.facade != nullptr && s.facadeName != nullptr) {
            dbgPrintf("%s\n", s.facadeName);
        } else {
            dbgPrintf("current facade is not selected.\n");
        }
        return 0;
    }
    const Options options(argc, argv, &facadeTakesValue);
    if (options.has('a')) {
        for (const char* name : kFacadeNames) {
            dbgPrintf("%s\n", name);
        }
    }
    const char* chosen = options.get('s');
    if (chosen != nullptr && chosen[0] != '\0') {
        (void)selectFacade(chosen);
    }
    return 0;
}

unsigned int cmdSetDefault(unsigned int, const char* const*)
{
    CommandFacade facade;
    if (!facade) {
        return kMmsFail;
    }
    const unsigned int result =
        refusesWrite(*facade, nullptr, nullptr, Address(nullptr)) ? kMmsFail : facade->setDefaultPrms(nullptr, 0, 1);
    if (failed(result)) {
        dbgPrintf("failed to setDefaultPrms.\n");
    }
    return result;
}

// The facade and address of an export or import: false when either is refused.
bool acceptTransfer(const Options& options, const Address& address)
{
    return !(options.has('F') && !selectFacade(options.get('F'))) && !refuseIndices(address);
}

unsigned int cmdExport(unsigned int argc, const char* const* argv)
{
    if (argc == 0) {
        return kMmsFail;
    }
    const Options options(argc, argv, &everyLetterTakesAValue);
    const char* given = options.get('a');
    const Address address(given);
    if (!acceptTransfer(options, address)) {
        return kMmsFail;
    }
    CommandFacade facade;
    if (!facade) {
        return kMmsFail;
    }
    const unsigned int length = given != nullptr ? kAddressLimit : 0;
    const char* path = given != nullptr ? address.path.c_str() : nullptr;
    unsigned int size = 0;
    unsigned int result = facade->getExportDataSize(&size, options.get('R'), path, length, 0);
    MmsState& s = state();
    if (!failed(result) && size > s.exported.size()) {
        s.exported.resize(size);
    }
    if (!failed(result)) {
        result = facade->exportData(s.exported.data(), &size, static_cast<unsigned int>(s.exported.size()),
                                    options.get('R'), path, length, address.list(), address.count, 0, 1, 0, 1,
                                    nullptr);
    }
    if (failed(result)) {
        s.hasExport = false;
        dbgPrintf("%s export failure.\n", address.path.c_str());
    } else {
        // Only these bytes are offered to a later import.
        s.exported.resize(size);
        s.hasExport = true;
        dbgPrintf("%s export success.\n", address.path.c_str());
    }
    return result;
}

unsigned int cmdImport(unsigned int argc, const char* const* argv)
{
    if (argc == 0) {
        return kMmsFail;
    }
    const Options options(argc, argv, &everyLetterTakesAValue);
    const char* given = options.get('a');
    const Address address(given);
    if (!acceptTransfer(options, address)) {
        return kMmsFail;
    }
    unsigned int mode = 0;
    for (const Options::Entry& entry : options.entries) {
        if (entry.letter == 'd' || entry.letter == 'u') {
            mode = static_cast<unsigned int>(numberOf(entry.value)) & 0xFFu;
        }
    }
    CommandFacade facade;
    if (!facade) {
        return kMmsFail;
    }
    MmsState& s = state();
    unsigned int result = kMmsFail;
    if (s.hasExport && !s.exported.empty() &&
        !refusesWrite(*facade, options.get('R'), given != nullptr ? address.path.c_str() : nullptr, address)) {
        result = facade->importData(s.exported.data(), static_cast<unsigned int>(s.exported.size()), nullptr, 0,
                                    options.get('R'), given != nullptr ? address.path.c_str() : nullptr,
                                    given != nullptr ? kAddressLimit : 0, address.list(), address.count,
                                    static_cast<unsigned char>(mode), 1, 0, nullptr);
    }
    dbgPrintf(failed(result) ? "%s import failure.\n" : "%s import success.\n", address.path.c_str());
    return result;
}

unsigned int cmdUsage(unsigned int, const char* const*);
unsigned int cmdList(unsigned int, const char* const*);

typedef unsigned int (*MmsHandler)(unsigned int argc, const char* const* argv);
typedef void (*MmsHelp)();

void helpInit()
{
    dbgPrintf("何もしません。過去との互換性のために残してあります。\n");
}

void printEach(std::initializer_list<const char*> lines)
{
    for (const char* line : lines) dbgPrintf("%s", line);
}

void helpPrm()
{
    printEach({"パラメータアドレスの一覧を表示します。\n", "-r           : 再帰して末端のアドレスまでたどります。\n",
               "-a <address> : 開始パラメータアドレスを指定します\n", "-F <name>    : 対象のFacadeを指定します。\n",
               "\n<使用例>\n", "直下のパラメータアドレス(ノード名)一覧を表示する。\n", "prm\n\n",
               "InputChannel/PEQ/Bank以下のパラメータアドレス(ノード名)の一覧を表示する。\n",
               "prm -ar InputChannel/PEQ/Bank\n\n", "ファサードを指定して全てのパラメータアドレスを表示する。\n",
               "prm -Fr mixing\n\n"});
}

void helpGet()
{
    printEach({"パラメータを取得します\n", "\n<使用例>\n", "パラメータを取得する。\n",
               "get InputChannel/PEQ/Bank/Band/Gain:40,0,1,3,0\n\n"});
}

void helpSet()
{
    printEach({"パラメータのセットを行います。\n", "-F <name>    : 対象のファサードを指定します。\n",
               "-R <rootid>  : 対象のファサードのルート識別子を指定します。\n",
               "-a <address> : アドレスを指定します。\n", "-d <data>    : 設定する数値パラメータを指定します。\n",
               "-p <string>  : 設定する文字列パラメータを指定します。\n", "\n<使用例>\n",
               "パラメータ値(数値）を設定する。\n", "set -ad InputChannel/PEQ/Bank/Band/Gain:0,0,0,0,0 1000\n\n",
               "パラメータ値(文字列）を設定する。\n", "set -ap Configuration/Slot/Velsko/CardName:0,0,0,0 HL12-R\n\n",
               "ファサードとパラメータ値を設定する。\n",
               "set -Fad mixing InputChannel/PEQ/Bank/Band/Gain:0,0,0,0,0 1000\n\n",
               "ファサードとルート識別子とパラメータ値を設定する。\n",
               "set -FRad vlk_cards slot2 PlugIn/LR/Parameter/Value:0,0,0,0 1\n\n"});
}

void helpFacade()
{
    printEach({"ファサードの設定に関するコマンドです。\n",
               "-s <name> : name に該当するファサードを操作対象に設定します。\n",
               "-a        : 操作可能なファサード名の一覧を表示します。\n", "\n<使用例>\n",
               "操作対象となっているファサードを表示。\n", "facade\n\n", "操作対象となっているファサードを設定。\n",
               "facade -s mixing\n\n", "操作可能なファサード一覧を表示.\n", "facade -a\n\n"});
}

struct MmsRow {
    const char* name;
    MmsHandler handler;
    MmsHelp help;
    const char* description;
};

const MmsRow kMmsRows[] = {
    {"init", &cmdInit, &helpInit, "現在使用可能なFacadeを更新します。"},
    {"prm", &cmdPrm, &helpPrm, "パラメータアドレス一覧を表示する"},
    {"get", &cmdGet, &helpGet, "パラメータを取得する"},
    {"set", &cmdSet, &helpSet, "パラメータを設定する"},
    {"facade", &cmdFacade, &helpFacade, "Facadeに関数する設定"},
    {"setDefault", &cmdSetDefault, nullptr, "Defaultに戻す操作"},
    {"export", &cmdExport, nullptr, "エクスポート操作"},
    {"import", &cmdImport, nullptr, "インポート操作"},
    {"", nullptr, nullptr, ""},
    {"t", &cmdUsage, nullptr, "簡単な使い方"},
    {"?", &cmdList, nullptr, "ヘルプ"},
};

unsigned int cmdUsage(unsigned int, const char* const*)
{
    printEach({"[簡単な使い方]\n\n",
               "まず\"init\"を実行します。現在使用可能なファサードのリストを更新します。\n",
               "パラメータにアクセスするには対象のファサードを指定する必要があります。\n",
               "使用するファサードを設定するのは\"facade -s <ファサード名>\"です。\n",
               "\"facade -a\"で現在使用できるファサード名の一覧を表示できます。\n\n",
               "パラメータの取得には\"get\"コマンドを使用します。\n", "get InputChannel/PEQ/Bank/Band/Gain:120,0,1,3,0\n\n",
               "パラメータアドレスのフォーマットは次の通りです。\n", "<アドレス文字列>:<ch>,<ch>, ... ,<ch>\n\n",
               "パラメータの設定には\"set\"コマンドを使用します。\n",
               "set -ad InputChannel/PEQ/Bank/Band/Gain:85,0,1,2,0 1000\n\n",
               "set/get コマンドでは直接ファサードを指定することもできます。\n",
               "set -Fad mixing InputChannel/PEQ/Bank/Band/Gain:18,0,1,0,0 256\n\n",
               "パラメータの一覧を取得するには\"prm -r\"を使います。\n",
               "特定の位置以下のパラメータの一覧を取得する場合は\"prm -ar <パラメータアドレス>\"が使えます。\n\n",
               "詳細は各コマンドのヘルプを参照してください。\n\n"});
    return 0;
}

unsigned int cmdList(unsigned int, const char* const*)
{
    dbgPrintf("\n<mms help>------\n\n");
    dbgPrintf("使用可能なコマンド一覧です。\n詳細は<command> ? で参照してください。\n\n");
    for (const MmsRow& row : kMmsRows) {
        dbgPrintf("%s\t%s\n", row.name, row.description);
    }
    dbgPrintf("\n----------------\n");
    return 0;
}
}  // namespace

unsigned int dbgMmsModule(DebugConsole& /*console*/, unsigned int argc, const StringElement* argv)
{
    if (argc == 0) {
        return 0;
    }
    if (argc > kMaxWords) {
        jlib_cfg_dbgbrk("lib/dbgc/config/dbgc_MmsModule", __LINE__);
        argc = kMaxWords;
    }
    const char* words[kMaxWords + 1] = {};
    for (unsigned int i = 0; i < argc; ++i) {
        words[i] = argv[i].c_str();
    }
    const unsigned int count = argc - 1;
    const char* const* args = count > 0 ? words + 1 : nullptr;
    for (const MmsRow& row : kMmsRows) {
        if (row.name[0] == '\0' || words[0] == nullptr || strncmp(words[0], row.name, 256) != 0) {
            continue;
        }
        if (count > 0 && args[0] != nullptr && args[0][0] == '?') {
            dbgPrintf("<%s help>---------\n\n", row.name);
            if (row.help != nullptr) {
                row.help();
            }
            dbgPrintf("\n-----------------\n");
            return 0;
        }
        const unsigned int result = row.handler != nullptr ? row.handler(count, args) : 0;
        return failed(result) ? result : 0;
    }
    return 0;
}

}  // namespace DBGC
