// Writes the files of the resources folder that the program's own writers
// make, so that they read back exactly as the program reads them:
//   - "SystemSetting.ini" for the editor (ini writer);
//   - in every factory-preset folder the product information names (the
//     rack unit has folders of its own):
//       - the current list: the scene-list backup of a list without scenes,
//         built from the SceneList descriptor (backup writer);
//       - "Template.zqu" in the user-account folder: the built-in accounts
//         with their defaults and the user-level templates (user-account
//         writer).
//
//   zq_make_resources <resources folder>
//
// The descriptors are read from <resources folder>/Descriptor.
#include <cstdio>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "FileCache/FileAccessor.h"
#include "FileCache/IniFile.h"
#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/config/mmsf_UserLevelFilterImplForZQ.h"
#include "MMSFunc/config/mmsf_UserLevelImplForZQ.h"
#include "MMSFunc/mmsf_BackupFile.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinDefaultData.h"
#include "TavrinCore/TavrinProductInfo.h"

namespace {

using MMSFUNC::FieldCollectionForZQ;
using TAVRIN::TavrinProductInfo;

const unsigned int kCurrentListBackup = 2;
const char kTemplateFile[] = "Template.zqu";

bool failed(unsigned int result) { return (result & 0x80000000u) != 0; }

// One field of the console's collection at its own index, described by the
// console's field table; the other rows stay empty, so a file written from
// the collection holds only this field.
class OneFieldCollection : public MMSFUNC::FieldCollection {
public:
    OneFieldCollection(unsigned int index, MMS::IField* field) : m_Index(index), m_Field(field) {}
    MMS::IField* field(unsigned int index) const override { return index == m_Index ? m_Field : nullptr; }
    const MMSFUNC::FieldInfo* fieldInfo(unsigned int index) const override
    {
        return index == m_Index ? &FieldCollectionForZQ::m_FieldInfo[index] : &m_NullInfo;
    }
    unsigned int fieldNum() const override { return m_Index + 1; }
    unsigned int releaseAll() override { return 0; }

private:
    unsigned int m_Index;
    MMS::IField* m_Field;
};

// The console field of that index with its descriptor's defaults; null
// when the descriptor does not load.
MMS::Field* loadField(const std::string& resources, unsigned int index)
{
    MMS::Field* field = new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr);
    if (field == nullptr) {
        return nullptr;
    }
    const std::string descriptors = resources + "/Descriptor";
    const std::string root = FieldCollectionForZQ::m_FieldInfo[index].name;
    const std::string desc = "mms_" + root;
    const std::string file = desc + ".xml";
    if (MMS::XmlParser::Parse(field, desc.c_str(), static_cast<unsigned int>(desc.size() + 1), root.c_str(),
                              static_cast<unsigned int>(root.size() + 1), descriptors.c_str(),
                              static_cast<unsigned int>(descriptors.size() + 1), file.c_str(),
                              static_cast<unsigned int>(file.size() + 1), MMS::BUILD_OPTION_FINISH) != MMS::MMSP_OK) {
        std::fprintf(stderr, "cannot load %s/%s\n", descriptors.c_str(), file.c_str());
        delete field;
        return nullptr;
    }
    return field;
}

int writeSettings(const std::string& resources)
{
    FILECACHE::IniFile ini;
    if (failed(ini.initialize(resources.c_str(), FILECACHE::VDirTreeItem::TYPE_FILE, "SystemSetting.ini")) ||
        failed(ini.addItem("ProductInfo", "ApplicationType", "EDITOR")) ||
        failed(ini.addItem("Setting", "SystemDataPath", ".")) ||
        failed(ini.addItem("Setting", "UseMMSExplorer", "0")) || failed(ini.writeAll(false))) {
        std::fprintf(stderr, "cannot write %s/SystemSetting.ini\n", resources.c_str());
        return 1;
    }
    return 0;
}

int writeCurrentList(MMSFUNC::FieldCollection& sceneList, const std::string& folder)
{
    MMSFUNC::BackupFile backup;
    if (backup.initialize(kCurrentListBackup, &sceneList, folder.c_str()) != 0 ||
        backup.exportToFile("CurrentListBackupFile.bup") != 0) {
        std::fprintf(stderr, "cannot write %s/CurrentListBackupFile.bup\n", folder.c_str());
        return 1;
    }
    return 0;
}

// The templates the copy buffer recalls: "High Level", "Mid Level" and
// "Low Level" are entries 4, 3 and 2 of the template file.
struct UserLevelTemplate {
    unsigned int entry;
    unsigned int targets;   // "Target" bits on every channel of every kind
    unsigned int withSend;  // sends from other channels into a bus
    unsigned int sceneEdit;
    unsigned int sceneRecall;
    unsigned int libraryEdit;
    unsigned int libraryRecall;
    unsigned int general;   // bit n: general setting n of the user-level filter
};

constexpr unsigned int bit(unsigned int n) { return 1u << n; }

typedef MMSFUNC::UserLevelFilterImplForZQ Filter;
const unsigned int kAllTargets = 0x1FF;
// Name, effects, processing, sends, fader and the rest; not the head amp,
// the input patch or the outputs.
const unsigned int kMixTargets = bit(Filter::TARGET_NAME) | bit(Filter::TARGET_EFFECT) |
                                 bit(Filter::TARGET_PROCESSING) | bit(Filter::TARGET_SENDS) |
                                 bit(Filter::TARGET_FADER) | bit(Filter::TARGET_OTHERS);
const unsigned int kAllGeneral = 0xFFFFE;  // settings 1 to 19
// Settings that change the console's set-up rather than the mix: stereo
// link, 48V, bus setup, network, omni outs, slot setup, time, file load.
const unsigned int kSetUpGeneral = bit(2) | bit(7) | bit(8) | bit(10) | bit(11) | bit(13) | bit(14) | bit(18);
// Brightness and preferences.
const unsigned int kPersonalGeneral = bit(15) | bit(19);

const UserLevelTemplate kTemplates[] = {
    {4, kAllTargets, 1, 1, 1, 1, 1, kAllGeneral},
    {3, kMixTargets, 1, 1, 1, 1, 1, kAllGeneral & ~kSetUpGeneral},
    {2, bit(Filter::TARGET_FADER), 0, 0, 1, 0, 1, kPersonalGeneral},
};

// Writes one right of one account on every channel below it.
bool writeRight(const MMSFUNC::FieldCollection& security, const char* text, unsigned int entry, unsigned int value)
{
    MMSFUNC::MMSAddress address(&security, FieldCollectionForZQ::FIELD_SECURITY, nullptr, text);
    if (!address.isValid()) {
        std::fprintf(stderr, "no %s in the Security descriptor\n", text);
        return false;
    }
    (void)address.setAnyChAll();
    (void)address.setCh(2, entry);
    (void)address.ignoreUserLevelRestriction();
    // An address over every channel takes one value per channel.
    std::vector<JVariant> values;
    if (failed(address.getValues(MMSFUNC::MMSAddress::GET_VALUE, values)) || values.empty()) {
        return false;
    }
    values.assign(values.size(), JVariant(value));
    return !failed(address.setValues(values));
}

bool writeTemplate(const MMSFUNC::FieldCollection& security, const UserLevelTemplate& level)
{
    bool ok = true;
    for (unsigned int i = 0; i < Filter::m_ChUserLevelSettingTableSize; ++i) {
        const Filter::ChSettingRow& row = Filter::m_ChUserLevelSettingTable[i];
        ok &= writeRight(security, row.address, level.entry, row.index == 0 ? level.targets : level.withSend);
    }
    for (unsigned int setting = 0; setting < Filter::GENERAL_NUM; ++setting) {
        const char* text = Filter::m_GenUserLevelSettingTable[setting];
        if (text != nullptr) {
            ok &= writeRight(security, text, level.entry, (level.general >> setting) & 1u);
        }
    }
    ok &= writeRight(security, "UserAccount/ZQ/UserLevel/SceneList/Edit", level.entry, level.sceneEdit);
    ok &= writeRight(security, "UserAccount/ZQ/UserLevel/SceneList/Recall", level.entry, level.sceneRecall);
    ok &= writeRight(security, "UserAccount/ZQ/UserLevel/Library/Edit", level.entry, level.libraryEdit);
    ok &= writeRight(security, "UserAccount/ZQ/UserLevel/Library/Recall", level.entry, level.libraryRecall);
    return ok;
}

// The Security field of the template file: the built-in accounts as the
// program's default table gives them (the descriptor holds one default per
// parameter), passwords empty, and the templates' user levels.
bool fillSecurity(const MMSFUNC::FieldCollection& security)
{
    for (const TAVRIN::TavrinDefaultData::DefaultValueInfo& row : TAVRIN::TavrinDefaultData::m_DefaultValueInfo) {
        if (row.field != TAVRIN::TavrinDefaultData::FIELD_SECURITY) {
            continue;
        }
        MMSFUNC::MMSAddress address(&security, row.field, nullptr, row.address);
        if (!address.isValid()) {
            std::fprintf(stderr, "no %s in the Security descriptor\n", row.address);
            return false;
        }
        (void)TAVRIN::TavrinDefaultData::setAllDefault(address, 0, &row);
    }
    bool ok = true;
    for (const UserLevelTemplate& level : kTemplates) {
        ok &= writeTemplate(security, level);
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write the user-level templates\n");
    }
    return ok;
}

// The user-account folder comes from the product information through the
// writer itself.
int writeTemplateFile(MMSFUNC::FieldCollection& security, const std::string& folder)
{
    MMSFUNC::UserLevelImplForZQ accounts;
    (void)FILECACHE::FileAccessor::makeDir(folder.c_str());
    if (accounts.initialize(security) != 0 ||
        accounts.exportToFile(kTemplateFile, MMSFUNC::UserLevelImplForZQ::PART_ALL, 0) != 0) {
        std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), kTemplateFile);
        return 1;
    }
    return 0;
}

// Every distinct factory-preset folder of the console models.
int writeFactoryPresets(const std::string& resources)
{
    TMS::TMSystem system;  // the product information's lock
    TavrinProductInfo& product = TavrinProductInfo::getInstance();
    TavrinProductInfo::setResourcesFolder(resources);
    if (product.initialize() != 0) {
        std::fprintf(stderr, "cannot read %s/SystemSetting.ini\n", resources.c_str());
        return 1;
    }
    MMS::Field* sceneListField = loadField(resources, FieldCollectionForZQ::FIELD_SCENELIST);
    MMS::Field* securityField = loadField(resources, FieldCollectionForZQ::FIELD_SECURITY);
    OneFieldCollection sceneList(FieldCollectionForZQ::FIELD_SCENELIST, sceneListField);
    OneFieldCollection security(FieldCollectionForZQ::FIELD_SECURITY, securityField);
    int rc = sceneListField == nullptr || securityField == nullptr || !fillSecurity(security) ? 1 : 0;
    std::set<std::string> written;
    for (unsigned int type = 0; rc == 0 && type < TavrinProductInfo::PRODUCT_TYPE_NUM; ++type) {
        (void)product.setProductType(static_cast<TavrinProductInfo::ProductType>(type), false);
        if (!written.insert(product.dataPath(TavrinProductInfo::DATADIR_ROOT, true)).second) {
            continue;
        }
        rc = writeCurrentList(sceneList, product.dataPath(TavrinProductInfo::DATADIR_CURRENT_LIST, true)) |
             writeTemplateFile(security, product.dataPath(TavrinProductInfo::DATADIR_USER_ACCOUNT, true));
    }
    delete sceneListField;
    delete securityField;
    (void)product.finalize();
    return rc;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argc > 0 ? argv[0] : "zq_make_resources");
        return 2;
    }
    const std::string resources = argv[1];
    if (writeSettings(resources) != 0) {
        return 1;
    }
    return writeFactoryPresets(resources);
}
