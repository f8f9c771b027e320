// Process-wide product information: the console model being edited, what
// the program runs as, the folders it reads and writes, the panel, network
// and debug settings and the versions of the console's parts. Read once
// from "SystemSetting.ini" in the resources folder and answered to every
// thread under one re-entrant lock.
#ifndef TAVRINCORE_TAVRINPRODUCTINFO_H
#define TAVRINCORE_TAVRINPRODUCTINFO_H

#include "FileCache/IniFile.h"
#include "TavrinCore/TavrinVersionInfo.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace TMS {
class TMSMutex;
}

namespace TAVRIN {

class TavrinProductInfo {
public:
    typedef uint32_t ProductType;
    enum : uint32_t {
        PRODUCT_NONE = 0,
        PRODUCT_ZQ8 = 1,
        PRODUCT_ZQ6 = 2,
        PRODUCT_ZQ4 = 3,
        PRODUCT_ZQRACK = 4,
        PRODUCT_TYPE_NUM = 5
    };
    typedef uint32_t ProductTypeGetMode;
    enum : uint32_t { GET_CURRENT = 0, GET_STORED = 1, GET_SUGGESTED = 2 };
    typedef uint32_t ApplicationType;
    enum : uint32_t { APP_NONE = 0, APP_FIRMWARE = 1, APP_FADER_IQC = 2, APP_EDITOR = 3 };
    typedef uint32_t DataDirId;
    enum : uint32_t {
        DATADIR_ROOT = 0,
        DATADIR_CURRENT = 1,
        DATADIR_CURRENT_LIST = 2,
        DATADIR_CURRENT_UNLOADABLE = 3,
        DATADIR_SCENE_LIST = 4,
        DATADIR_LIBRARY = 5,
        DATADIR_USER_ACCOUNT = 6,
        DATADIR_SYSTEM = 7,
        DATADIR_NUM = 8
    };
    typedef uint32_t DebugOutputLevel;
    enum : uint32_t { DEBUG_OFF = 0, DEBUG_ERROR_ONLY = 1, DEBUG_ALL = 2 };
    typedef uint32_t PhysicalCardType;

    // Names by product type, suffixes by data folder id, words by debug level.
    static const char* const kProductNames[PRODUCT_TYPE_NUM];
    static const char* const kDataDirSuffixes[DATADIR_NUM];
    static const char* const kDebugLevelWords[3];
    static const char* const kSettingFileName;  // "SystemSetting.ini"
    static const char* const kModelFileName;    // "ZQ.model", in the working folder

    static TavrinProductInfo& getInstance();

    // Where "Resources" is looked for: beside the program unless set here
    // (an empty text restores that). The folder must exist to be used.
    static void setResourcesFolder(const std::string& folder);
    // A name taken relative to the resources folder, or the name itself
    // when there is none.
    static std::string resourcePath(const std::string& name);

    // 0x80000000 when already initialised or the lock cannot be made; else
    // loads the settings and returns 0 whatever the load found.
    uint32_t initialize();
    // Drops the loaded settings (back to the initial values) and the lock.
    uint32_t finalize();
    uint32_t save();

    uint32_t setProductType(ProductType type, bool save);
    uint32_t setProductTypeSuggestion(ProductType type);
    ProductType productType(ProductTypeGetMode mode = GET_CURRENT) const;
    std::string productName(ProductTypeGetMode mode = GET_CURRENT) const;
    static std::string productSeriesName() { return "ZQ"; }
    ApplicationType applicationType() const;
    uint32_t initSystemDataPath(ProductType type);

    uint32_t makeVersionString();
    uint32_t version(VersionKind kind) const;
    uint32_t versionString(VersionKind kind, std::string& out) const;
    uint32_t setVersion(VersionKind kind, const char* text);
    uint32_t setVersion(VersionKind kind, const TavrinVersionItem& item);
    uint32_t setVersion(VersionKind kind, uint8_t value);
    uint32_t setVersion(VersionKind kind, uint32_t value);
    std::string sheetVersionString() const;

    std::string staticDataPath() const;
    std::string firmwarePath() const;
    std::string storagePath() const;
    std::string descriptorPath() const;
    std::string fontPath() const;
    std::string openingContentsPath() const;
    std::string helpContentsPath() const;
    // Empty for an id above 7.
    std::string dataPath(DataDirId id, bool factoryPreset) const;

    uint32_t huiControlMode() const;
    uint32_t huiPort() const;
    uint32_t huiBaudRate() const;
    // The serial device of a port identity ("CommPort<id>Device" beside
    // "HUIPort"); empty when not set, so the port's own default applies.
    std::string commPortDevice(uint32_t portId) const;
    // Where the SCP server listens ("SCPListenAddress" and "SCPListenPort"
    // in "[Setting]"): every IPv4 interface and 49280 unless set.
    std::string scpListenAddress() const;
    std::string scpListenPort() const;
    std::string etherPort() const;
    // The maker's MAC address prefixes ("MakerMacPrefixes" in "[Setting]"):
    // three hexadecimal bytes each, separated by commas; two locally
    // administered placeholders unless set.
    static constexpr const char* kDefaultMakerMacPrefixes = "02:5A:51,06:5A:51";
    std::string makerMacPrefixes() const;
    bool useMMSExplorer() const;
    bool useDebugConsole() const;
    DebugOutputLevel debugOutputLevel() const;
    uint32_t setDebugOutputLevel(DebugOutputLevel level);
    bool isStartupDiag() const;
    bool useCpuLoad() const;

    static uint32_t songFileMax() { return 150; }
    PhysicalCardType physicalCard() const { return m_PhysicalCard.load(); }
    uint32_t setPhysicalCardType(PhysicalCardType type);
    uint32_t initPhysicalCardType() { return 0; }

private:
    class Guard;

    TavrinProductInfo();
    ~TavrinProductInfo();
    TavrinProductInfo(const TavrinProductInfo&) = delete;
    TavrinProductInfo& operator=(const TavrinProductInfo&) = delete;

    void load();
    void resetFields();
    ProductType readStoredModel() const;
    uint32_t writeStoredModel(ProductType type) const;
    std::string setting(const char* section, const char* key, const char* defaultValue) const;
    bool settingFlag(const char* key) const;

    std::atomic<TMS::TMSMutex*> m_Lock;
    FILECACHE::IniFile m_Settings;
    ProductType m_StoredType;
    ProductType m_SuggestedType;
    ProductType m_CurrentType;
    ApplicationType m_ApplicationType;
    TavrinVersionInfo m_Versions;
    std::string m_SheetVersion;
    std::atomic<PhysicalCardType> m_PhysicalCard;
    std::string m_StaticDataPath;
    std::string m_FirmwarePath;
    std::string m_StoragePath;
    std::string m_DescriptorPath;
    std::string m_FontPath;
    std::string m_OpeningContentsPath;
    std::string m_HelpContentsPath;
    std::string m_DataPath[DATADIR_NUM][2];  // user folder, factory-preset folder
    uint32_t m_HuiControlMode;
    uint32_t m_HuiPort;
    uint32_t m_HuiBaudRate;
    std::string m_EtherPort;
    bool m_UseMMSExplorer;
    bool m_UseDebugConsole;
    DebugOutputLevel m_DebugOutputLevel;
    bool m_StartupDiag;
    bool m_UseCpuLoad;
};

// Appends the segments of source between occurrences of separator to out
// (not cleared); empty segments only when skipEmpty is false. An empty
// separator gives the whole source as one segment. Always 0.
uint32_t splitString(std::vector<std::string>& out, const std::string& source, const std::string& separator,
                     bool skipEmpty);

}  // namespace TAVRIN

#endif
