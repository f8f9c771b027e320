// One scene bank as the file manager lists it: the 100 numbered slots, and
// the copy of a scene file from the computer into a slot under a new name
// of the bank folder.
#ifndef APP_EDITOR_FILEMANAGER_SCENEITEMCACHELISTFORMANAGER_H
#define APP_EDITOR_FILEMANAGER_SCENEITEMCACHELISTFORMANAGER_H

#include <QString>

#include <functional>
#include <string>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinGUI/Scene/SceneItemCacheList.h"

namespace TAVRIN {

class SceneItemCacheListForManager : public SceneItemCacheList {
public:
    explicit SceneItemCacheListForManager(unsigned int count = 0);
    ~SceneItemCacheListForManager() override;
    SceneItemCacheListForManager(const SceneItemCacheListForManager&) = delete;
    SceneItemCacheListForManager& operator=(const SceneItemCacheListForManager&) = delete;

    using SceneItemCacheList::reload;
    // Rebuilds the 100 slots of the bank: each gets its number, a stored
    // scene its handle, texts, time stamp and status. Without a list the
    // slots are numbered and empty.
    unsigned int reload(Bank bank);
    // Puts a copy of the scene file at path into the numbered slot of the
    // bank. The slot keeps its old scene until the new file is registered;
    // a failed registration removes the copy. 0 or 0x80000000.
    unsigned int copyFromFile(unsigned int number, const QString& path);
    // A new random name for a scene file, made unique in the bank folder.
    unsigned int makeSceneFileName(std::string& name) const;
    // The name with " (2)", " (3)" ... before its extension until no entry
    // of the bank folder has it.
    unsigned int correctFileName(std::string& name) const;
    // A copy of the slot numbered prefix and number (two digits); an empty
    // slot when none has it.
    SceneItemCache searchSceneItemByNumber(QString prefix, unsigned int number) const;

    // Tells the show that a slot's scene is now the named file of the bank
    // folder; true when the write went through. Tests hand in their own;
    // empty puts back the parameter write.
    typedef std::function<bool(unsigned int bank, unsigned int slot, const QString& fileName)> Registrar;
    static void setRegistrar(const Registrar& registrar);

private:
    bool registerFile(unsigned int slot, const QString& fileName);

    // The address refers to the fields: they are made first and go last.
    MMSFUNC::FieldCollectionForZQ m_fields;
    MMSFUNC::MMSAddress m_fileNameAddress;
};

}  // namespace TAVRIN

#endif
