#include "TavrinCore/TavrinProductInfo.h"

#include "FileCache/FileAccessor.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMSFunc/config/mmsf_IProductInfoSource.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "TMS/TMSMutex.h"
#include "TavrinCore/TavrinInternal.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_util.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>
#include <mutex>
#include <new>

namespace TAVRIN {

namespace {

const uint32_t kDefaultBaudRate = 115200;
const unsigned int kModelNameMax = 10;

const char* const kBootLoaderText = "BootLoaderVersion Emulation  ZQ V0.00";
const char* const kKernelText = "KernelVersion Emulation  ZQ V0.00 2.0";

std::mutex g_ResourcesMutex;
std::string g_ResourcesOverride;

std::string upper(std::string text)
{
    for (char& c : text) {
        c = char(jlib_toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// One trailing "/" goes; nothing else is normalised.
std::string withoutTrailingSlash(std::string path)
{
    if (!path.empty() && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string qtLocation(QStandardPaths::StandardLocation location)
{
    const QByteArray utf8 = QStandardPaths::writableLocation(location).toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

// An unsigned decimal number after leading blanks: reading stops at the
// first character that is no digit (a sign is none), and a text without
// digits gives 0. False when the number does not fit in 32 bits.
bool readUnsigned(const std::string& text, uint32_t& value)
{
    size_t first = 0;
    while (first < text.size() && jlib_isblank(static_cast<unsigned char>(text[first]))) {
        ++first;
    }
    value = 0;
    if (first == text.size() || !jlib_isdigit(static_cast<unsigned char>(text[first]))) {
        return true;
    }
    return jlib_strntoul(&value, text.c_str() + first, nullptr, 10, uint32_t(text.size() - first)) == 0;
}

// The folder of the running program, from the kernel's link to it.
QString programFolder()
{
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    const QString target = program.symLinkTarget();
    return target.isEmpty() ? QString() : QFileInfo(target).absolutePath();
}

}  // namespace

const char* const TavrinProductInfo::kProductNames[PRODUCT_TYPE_NUM] = {"---", "ZQ8", "ZQ6", "ZQ4", "ZQ-RACK"};
const char* const TavrinProductInfo::kDataDirSuffixes[DATADIR_NUM] = {
    "", "/Current", "/CurrentList", "/CurrentUnloadable", "/SceneList", "/Library", "/UserAccount", "/System"};
const char* const TavrinProductInfo::kDebugLevelWords[3] = {"OFF", "ERRORONLY", "ALL"};
const char* const TavrinProductInfo::kSettingFileName = "SystemSetting.ini";
const char* const TavrinProductInfo::kModelFileName = "ZQ.model";

// Holds the lock when there is one: before initialize and after finalize
// the initial values are read without it.
class TavrinProductInfo::Guard {
public:
    explicit Guard(const TavrinProductInfo& owner) : m_Lock(owner.m_Lock.load())
    {
        if (m_Lock != nullptr && m_Lock->begin() != 0) {
            m_Lock = nullptr;
        }
    }
    ~Guard()
    {
        if (m_Lock != nullptr) {
            (void)m_Lock->end();
        }
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    TMS::TMSMutex* m_Lock;
};

namespace {
// The memories' view of the product: model, name and the program's version.
class MemoryProductSource : public MMSFUNC::IProductInfoSource {
public:
    unsigned int productType() const override
    {
        return static_cast<unsigned int>(TavrinProductInfo::getInstance().productType());
    }
    std::string productName() const override { return TavrinProductInfo::getInstance().productName(); }
    unsigned int version() const override { return TavrinProductInfo::getInstance().version(VERSION_MAIN); }
};
} // namespace

TavrinProductInfo& TavrinProductInfo::getInstance()
{
    static TavrinProductInfo instance;
    return instance;
}

TavrinProductInfo::TavrinProductInfo() : m_Lock(nullptr), m_PhysicalCard(0)
{
    resetFields();
    MMSFUNC::FieldFactory::setDefaultFolderFunction(
        [](const char*) { return TavrinProductInfo::getInstance().descriptorPath(); });
    MMSFUNC::setUserDataFolderFunction(
        [](unsigned int id, bool factory) { return TavrinProductInfo::getInstance().dataPath(id, factory); });
    static MemoryProductSource memories;
    MMSFUNC::setProductInfoSource(&memories);
}

TavrinProductInfo::~TavrinProductInfo()
{
    delete m_Lock.exchange(nullptr);
}

void TavrinProductInfo::resetFields()
{
    (void)m_Settings.clear();
    m_StoredType = PRODUCT_NONE;
    m_SuggestedType = PRODUCT_NONE;
    m_CurrentType = PRODUCT_NONE;
    m_ApplicationType = APP_NONE;
    m_Versions = TavrinVersionInfo();
    m_SheetVersion.clear();
    m_PhysicalCard = 0;
    m_StaticDataPath = ".";
    m_FirmwarePath.clear();
    m_StoragePath.clear();
    m_DescriptorPath.clear();
    m_FontPath.clear();
    m_OpeningContentsPath.clear();
    m_HelpContentsPath.clear();
    for (auto& pair : m_DataPath) {
        pair[0].clear();
        pair[1].clear();
    }
    m_HuiControlMode = 0;
    m_HuiPort = 0;
    m_HuiBaudRate = kDefaultBaudRate;
    m_EtherPort.clear();
    m_UseMMSExplorer = false;
    m_UseDebugConsole = false;
    m_DebugOutputLevel = DEBUG_OFF;
    m_StartupDiag = false;
    m_UseCpuLoad = false;
}

void TavrinProductInfo::setResourcesFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(g_ResourcesMutex);
    g_ResourcesOverride = folder;
}

std::string TavrinProductInfo::resourcePath(const std::string& name)
{
    QDir folder;
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(g_ResourcesMutex);
        if (!g_ResourcesOverride.empty()) {
            folder.setPath(QString::fromStdString(g_ResourcesOverride));
            found = folder.exists();
        }
    }
    if (!found) {
        const QString program = programFolder();
        found = !program.isEmpty() && folder.cd(program) && folder.cd(QStringLiteral("Resources"));
    }
    if (!found) {
        return name;
    }
    const QByteArray path = folder.absolutePath().toUtf8();
    return std::string(path.constData(), size_t(path.size())) + "/" + name;
}

uint32_t TavrinProductInfo::initialize()
{
    if (m_Lock.load() != nullptr) {
        return kFailed;
    }
    TMS::TMSMutex* lock = new (std::nothrow) TMS::TMSMutex("ProductInfo");
    if (lock == nullptr || !lock->isValid()) {
        delete lock;
        return kFailed;
    }
    m_Lock = lock;
    load();
    return 0;
}

uint32_t TavrinProductInfo::finalize()
{
    // What was loaded ends with it: until the next initialize every thread
    // reads the initial values, not the folders and type of a closed setup.
    {
        Guard guard(*this);
        resetFields();
    }
    delete m_Lock.exchange(nullptr);
    return 0;
}

std::string TavrinProductInfo::setting(const char* section, const char* key, const char* defaultValue) const
{
    const char* value = m_Settings.item(section, key, defaultValue);
    return value != nullptr ? value : "";
}

std::string TavrinProductInfo::commPortDevice(uint32_t portId) const
{
    Guard guard(*this);
    const std::string key = "CommPort" + std::to_string(portId) + "Device";
    return setting("Setting", key.c_str(), "");
}

std::string TavrinProductInfo::scpListenAddress() const
{
    Guard guard(*this);
    return setting("Setting", "SCPListenAddress", "0.0.0.0");
}

std::string TavrinProductInfo::scpListenPort() const
{
    Guard guard(*this);
    return setting("Setting", "SCPListenPort", "49280");
}

std::string TavrinProductInfo::makerMacPrefixes() const
{
    Guard guard(*this);
    return setting("Setting", "MakerMacPrefixes", kDefaultMakerMacPrefixes);
}

bool TavrinProductInfo::settingFlag(const char* key) const
{
    const std::string value = upper(setting("Setting", key, ""));
    return value == "1" || value == "ON" || value == "TRUE";
}

void TavrinProductInfo::load()
{
    Guard guard(*this);
    resetFields();

    // The ini object would make a missing file; a missing file is an error here.
    const std::string folder = resourcePath(".");
    const std::string file = folder + "/" + kSettingFileName;
    if (!FILECACHE::FileAccessor::isExist(file.c_str()) ||
        m_Settings.initialize(folder.c_str(), FILECACHE::VDirTreeItem::TYPE_FILE, kSettingFileName) != 0 ||
        m_Settings.readAll() != 0) {
        (void)m_Settings.clear();
        J_DEVICELOG("[E] TavrinProductInfo::load() - Cannot load \"%s\".\n", kSettingFileName);
        return;
    }

    const std::string application = upper(setting("ProductInfo", "ApplicationType", ""));
    m_ApplicationType = application == "FIRMWARE"    ? APP_FIRMWARE
                        : application == "FADER_IQC" ? APP_FADER_IQC
                        : application == "EDITOR"    ? APP_EDITOR
                                                     : APP_NONE;
    m_StoredType = (m_ApplicationType == APP_EDITOR) ? PRODUCT_NONE : readStoredModel();
    (void)setProductType(m_StoredType, false);
    (void)initPhysicalCardType();
    (void)makeVersionString();

    m_FirmwarePath = withoutTrailingSlash(setting("Setting", "FirmwarePath", "./Firmware"));
    m_StoragePath =
        withoutTrailingSlash(setting("Setting", "StoragePath", qtLocation(QStandardPaths::DocumentsLocation).c_str()));
    const std::string userData =
        withoutTrailingSlash(setting("Setting", "UserDataPath", qtLocation(QStandardPaths::DataLocation).c_str()));
    for (unsigned int id = 0; id < DATADIR_NUM; ++id) {
        m_DataPath[id][0] = userData + kDataDirSuffixes[id];
    }

    m_HuiControlMode = settingFlag("UseHUI") ? (m_ApplicationType == APP_FIRMWARE ? 1u : 2u) : 0u;
    const std::string port = setting("Setting", "HUIPort", "0");
    if (!readUnsigned(port, m_HuiPort)) {
        m_HuiPort = 0;
    }
    const std::string baud = setting("Setting", "HUIBaudRate", "115200");
    if (!readUnsigned(baud, m_HuiBaudRate)) {
        m_HuiBaudRate = kDefaultBaudRate;
    }
    m_EtherPort = setting("Setting", "EtherPort", "eth0");
    m_UseMMSExplorer = settingFlag("UseMMSExplorer");
    m_UseDebugConsole = settingFlag("UseDebugConsole");
    const std::string level = upper(setting("Setting", "DebugOutputLevel", "2"));
    m_DebugOutputLevel = (level == "0" || level == "OFF")                      ? DEBUG_OFF
                         : (level == "1" || level == "ERRORONLY" || level == "ON") ? DEBUG_ERROR_ONLY
                                                                                 : DEBUG_ALL;
    m_StartupDiag = settingFlag("StartupDiag");
    m_UseCpuLoad = settingFlag("UseCpuLoad");
}

TavrinProductInfo::ProductType TavrinProductInfo::readStoredModel() const
{
    const std::string path = std::string(".") + "/" + kModelFileName;
    FILECACHE::FileAccessor file;
    char bytes[kModelNameMax] = {};
    unsigned int count = 0;
    if (file.open(path.c_str(), FILECACHE::FileAccessor::OPEN_READONLY) != 0) {
        return PRODUCT_NONE;
    }
    const uint32_t readResult = file.read(bytes, sizeof(bytes), &count);
    if ((file.close() & kFailed) != 0 || (readResult & kFailed) != 0) {
        return PRODUCT_NONE;
    }
    const std::string name(bytes, count);
    for (ProductType type = PRODUCT_ZQ8; type < PRODUCT_TYPE_NUM; ++type) {
        if (name == kProductNames[type]) {
            return type;
        }
    }
    return PRODUCT_NONE;
}

uint32_t TavrinProductInfo::writeStoredModel(ProductType type) const
{
    const std::string path = std::string(".") + "/" + kModelFileName;
    if (type == PRODUCT_NONE) {
        if (!FILECACHE::FileAccessor::isExist(path.c_str())) {
            return 0;
        }
        const uint32_t rc = FILECACHE::FileAccessor::remove(path.c_str(), false);
        (void)FILECACHE::FileAccessor::sync();
        return (rc & kFailed) != 0 ? kFailed : 0;
    }
    uint32_t length = 0;
    (void)jlib_strnlen_s(kProductNames[type], kModelNameMax, &length);
    FILECACHE::FileAccessor file;
    uint32_t rc = file.open(path.c_str(), FILECACHE::FileAccessor::OPEN_CREATE);
    unsigned int written = 0;
    if ((rc & kFailed) == 0) {
        rc |= file.write(kProductNames[type], length, &written);
        rc |= file.close();
    }
    (void)FILECACHE::FileAccessor::sync();
    return ((rc & kFailed) != 0 || written < length) ? kFailed : 0;
}

uint32_t TavrinProductInfo::setProductType(ProductType type, bool save)
{
    Guard guard(*this);
    if (type >= PRODUCT_TYPE_NUM) {
        return kFailed;
    }
    m_CurrentType = type;
    (void)initSystemDataPath(type);
    if (!save) {
        return 0;
    }
    const uint32_t rc = (m_ApplicationType == APP_EDITOR) ? 0 : writeStoredModel(type);
    m_StoredType = m_CurrentType;
    return rc;
}

uint32_t TavrinProductInfo::setProductTypeSuggestion(ProductType type)
{
    Guard guard(*this);
    if (type >= PRODUCT_TYPE_NUM) {
        return kFailed;
    }
    m_SuggestedType = type;
    return 0;
}

TavrinProductInfo::ProductType TavrinProductInfo::productType(ProductTypeGetMode mode) const
{
    Guard guard(*this);
    return mode == GET_STORED ? m_StoredType : mode == GET_SUGGESTED ? m_SuggestedType : m_CurrentType;
}

std::string TavrinProductInfo::productName(ProductTypeGetMode mode) const
{
    Guard guard(*this);
    const ProductType type = productType(mode);
    return kProductNames[type < PRODUCT_TYPE_NUM ? type : PRODUCT_NONE];
}

TavrinProductInfo::ApplicationType TavrinProductInfo::applicationType() const
{
    Guard guard(*this);
    return m_ApplicationType;
}

uint32_t TavrinProductInfo::initSystemDataPath(ProductType type)
{
    Guard guard(*this);
    const std::string systemData = resourcePath(withoutTrailingSlash(setting("Setting", "SystemDataPath", ".")));
    m_DescriptorPath = systemData + "/Descriptor";
    m_FontPath = systemData + "/Font";
    m_OpeningContentsPath = systemData + "/Opening";
    m_HelpContentsPath = systemData + "/Help";
    const std::string preset = systemData + "/FactoryPreset" + (type == PRODUCT_ZQRACK ? "ForDOVavu" : "");
    for (unsigned int id = 0; id < DATADIR_NUM; ++id) {
        m_DataPath[id][1] = preset + kDataDirSuffixes[id];
    }
    return 0;
}

uint32_t TavrinProductInfo::makeVersionString()
{
    Guard guard(*this);
    // The segment after "ZQ" is the version; for the kernel the one after that
    // is the sheet version ("2.0" gives "02").
    std::vector<std::string> boot;
    (void)splitString(boot, kBootLoaderText, " ", true);
    for (size_t i = 0; i + 1 < boot.size(); ++i) {
        if (boot[i] == "ZQ") {
            (void)m_Versions.setVersion(VERSION_BOOT, boot[i + 1].c_str());
            break;
        }
    }
    m_SheetVersion = "--";
    std::vector<std::string> kernel;
    (void)splitString(kernel, kKernelText, " ", true);
    for (size_t i = 0; i + 1 < kernel.size(); ++i) {
        if (kernel[i] != "ZQ") {
            continue;
        }
        (void)m_Versions.setVersion(VERSION_KERNEL, kernel[i + 1].c_str());
        if (i + 2 < kernel.size()) {
            const std::string& sheet = kernel[i + 2];
            if (sheet.size() >= 3 && jlib_isxdigit(static_cast<unsigned char>(sheet[0])) && sheet[1] == '.' &&
                jlib_isxdigit(static_cast<unsigned char>(sheet[2]))) {
                m_SheetVersion = {char(jlib_toupper(sheet[2])), char(jlib_toupper(sheet[0]))};
            }
        }
        break;
    }
    (void)setProgrammedVersion(m_Versions);
    return 0;
}

uint32_t TavrinProductInfo::version(VersionKind kind) const
{
    Guard guard(*this);
    return m_Versions.version(kind);
}

uint32_t TavrinProductInfo::versionString(VersionKind kind, std::string& out) const
{
    Guard guard(*this);
    return m_Versions.versionString(kind, out);
}

uint32_t TavrinProductInfo::setVersion(VersionKind kind, const char* text)
{
    Guard guard(*this);
    return m_Versions.setVersion(kind, text);
}

uint32_t TavrinProductInfo::setVersion(VersionKind kind, const TavrinVersionItem& item)
{
    Guard guard(*this);
    return m_Versions.setVersion(kind, item);
}

uint32_t TavrinProductInfo::setVersion(VersionKind kind, uint8_t value)
{
    Guard guard(*this);
    return m_Versions.setVersion(kind, value);
}

uint32_t TavrinProductInfo::setVersion(VersionKind kind, uint32_t value)
{
    Guard guard(*this);
    return m_Versions.setVersion(kind, value);
}

#define TAVRIN_LOCKED_GETTER(type, name, member) \
    type TavrinProductInfo::name() const         \
    {                                            \
        Guard guard(*this);                      \
        return member;                           \
    }

TAVRIN_LOCKED_GETTER(std::string, sheetVersionString, m_SheetVersion)
TAVRIN_LOCKED_GETTER(std::string, staticDataPath, m_StaticDataPath)
TAVRIN_LOCKED_GETTER(std::string, firmwarePath, m_FirmwarePath)
TAVRIN_LOCKED_GETTER(std::string, storagePath, m_StoragePath)
TAVRIN_LOCKED_GETTER(std::string, descriptorPath, m_DescriptorPath)
TAVRIN_LOCKED_GETTER(std::string, fontPath, m_FontPath)
TAVRIN_LOCKED_GETTER(std::string, openingContentsPath, m_OpeningContentsPath)
TAVRIN_LOCKED_GETTER(std::string, helpContentsPath, m_HelpContentsPath)
TAVRIN_LOCKED_GETTER(uint32_t, huiControlMode, m_HuiControlMode)
TAVRIN_LOCKED_GETTER(uint32_t, huiPort, m_HuiPort)
TAVRIN_LOCKED_GETTER(uint32_t, huiBaudRate, m_HuiBaudRate)
TAVRIN_LOCKED_GETTER(std::string, etherPort, m_EtherPort)
TAVRIN_LOCKED_GETTER(bool, useMMSExplorer, m_UseMMSExplorer)
TAVRIN_LOCKED_GETTER(bool, useDebugConsole, m_UseDebugConsole)
TAVRIN_LOCKED_GETTER(TavrinProductInfo::DebugOutputLevel, debugOutputLevel, m_DebugOutputLevel)
TAVRIN_LOCKED_GETTER(bool, isStartupDiag, m_StartupDiag)
TAVRIN_LOCKED_GETTER(bool, useCpuLoad, m_UseCpuLoad)

#undef TAVRIN_LOCKED_GETTER

std::string TavrinProductInfo::dataPath(DataDirId id, bool factoryPreset) const
{
    Guard guard(*this);
    return id < DATADIR_NUM ? m_DataPath[id][factoryPreset ? 1 : 0] : std::string();
}

uint32_t TavrinProductInfo::setDebugOutputLevel(DebugOutputLevel level)
{
    Guard guard(*this);
    m_DebugOutputLevel = level;
    (void)m_Settings.addItem("Setting", "DebugOutputLevel", kDebugLevelWords[level < DEBUG_ALL ? level : DEBUG_ALL]);
    return m_Settings.writeAll(false);
}

uint32_t TavrinProductInfo::save()
{
    Guard guard(*this);
    return m_Settings.writeAll(false);
}

uint32_t TavrinProductInfo::setPhysicalCardType(PhysicalCardType type)
{
    m_PhysicalCard = type;
    return 0;
}

uint32_t splitString(std::vector<std::string>& out, const std::string& source, const std::string& separator,
                     bool skipEmpty)
{
    size_t start = 0;
    if (!separator.empty()) {
        for (size_t at = source.find(separator); at != std::string::npos; at = source.find(separator, start)) {
            if (!skipEmpty || at > start) {
                out.push_back(source.substr(start, at - start));
            }
            start = at + separator.size();
        }
    }
    if (!skipEmpty || start < source.size()) {
        out.push_back(source.substr(start));
    }
    return 0;
}

}  // namespace TAVRIN
