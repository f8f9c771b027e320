// Writes the files of the resources folder that the program's own writers
// make, so that they read back exactly as the program reads them:
//   - "SystemSetting.ini" for the editor (ini writer);
//   - the factory current list: the scene-list backup of a list without
//     scenes, built from the SceneList descriptor (backup writer).
//
//   zq_make_resources <resources folder>
//
// The descriptors are read from <resources folder>/Descriptor.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "FileCache/IniFile.h"
#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "MMSFunc/mmsf_BackupFile.h"
#include "MMSFunc/mmsf_FieldCollection.h"

namespace {

const unsigned int kSceneListIndex = 10;
const unsigned int kCurrentListBackup = 2;

// The scene-list row of the console's field table; the other rows stay
// empty, so a backup of the current list holds only this field.
class SceneListCollection : public MMSFUNC::FieldCollection {
public:
    explicit SceneListCollection(MMS::IField* field) : m_Field(field) {}
    MMS::IField* field(unsigned int index) const override { return index == kSceneListIndex ? m_Field : nullptr; }
    const MMSFUNC::FieldInfo* fieldInfo(unsigned int index) const override
    {
        static const MMSFUNC::FieldInfo row = {kSceneListIndex, "SceneList", "SceneList", 0, kCurrentListBackup};
        return index == kSceneListIndex ? &row : &m_NullInfo;
    }
    unsigned int fieldNum() const override { return kSceneListIndex + 1; }
    unsigned int releaseAll() override { return 0; }

private:
    MMS::IField* m_Field;
};

bool failed(unsigned int result) { return (result & 0x80000000u) != 0; }

int writeSettings(const std::string& resources)
{
    FILECACHE::IniFile ini;
    if (failed(ini.initialize(resources.c_str(), FILECACHE::VDirTreeItem::TYPE_FILE, "SystemSetting.ini")) ||
        failed(ini.addItem("ProductInfo", "ApplicationType", "EDITOR")) ||
        failed(ini.addItem("Setting", "SystemDataPath", ".")) || failed(ini.writeAll(false))) {
        std::fprintf(stderr, "cannot write %s/SystemSetting.ini\n", resources.c_str());
        return 1;
    }
    return 0;
}

int writeCurrentList(const std::string& resources)
{
    MMS::Field* field = new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr);
    if (field == nullptr) {
        return 1;
    }
    const std::string descriptors = resources + "/Descriptor";
    const char root[] = "SceneList";
    const char desc[] = "mms_SceneList";
    const char file[] = "mms_SceneList.xml";
    int rc = 0;
    if (MMS::XmlParser::Parse(field, desc, sizeof(desc), root, sizeof(root), descriptors.c_str(),
                              static_cast<unsigned int>(descriptors.size() + 1), file, sizeof(file),
                              MMS::BUILD_OPTION_FINISH) != MMS::MMSP_OK) {
        std::fprintf(stderr, "cannot load %s/%s\n", descriptors.c_str(), file);
        rc = 1;
    }
    if (rc == 0) {
        SceneListCollection collection(field);
        MMSFUNC::BackupFile backup;
        const std::string folder = resources + "/FactoryPreset/CurrentList";
        if (backup.initialize(kCurrentListBackup, &collection, folder.c_str()) != 0 ||
            backup.exportToFile("CurrentListBackupFile.bup") != 0) {
            std::fprintf(stderr, "cannot write %s/CurrentListBackupFile.bup\n", folder.c_str());
            rc = 1;
        }
    }
    delete field;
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
    return writeSettings(resources) | writeCurrentList(resources);
}
