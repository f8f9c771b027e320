/*
 * Fills the numbered slots of a scene bank and copies scene files from the computer into them.
 * copyFromFile works in an order that protects the old scene: it makes an unused name, copies the
 * file into the bank folder, points the slot at it with registerFile, then refreshes the list and
 * checks that the slot now holds that name. Only after this is the old file deleted. The copy, the
 * naming and the registration use the current bank(), which reload sets, so the bank must be
 * chosen first. copyFromFile does not rebuild the cached slots itself.
 */
#include "FileManager/SceneItemCacheListForManager.h"

#include <QDir>
#include <QFileInfo>

#include "FileManager/TavrinEditorFileManagerFS.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_ItemFileName.h"

namespace TAVRIN {

namespace {

constexpr unsigned int kSceneCopyFailed = 0x80000000u;

bool sceneCacheFailed(unsigned int rc)
{
    return (rc & 0x80000000u) != 0;
}

// One hook serves all instances; while it is empty, registerFile writes the parameter itself.
SceneItemCacheListForManager::Registrar& registrar()
{
    static SceneItemCacheListForManager::Registrar hook;
    return hook;
}

}  // namespace

SceneItemCacheListForManager::SceneItemCacheListForManager(unsigned int count)
    : SceneItemCacheList(count, DATE_MDY, TIME_24H),
      m_fields(),
      m_fileNameAddress(&m_fields, MMSFUNC::FieldCollectionForZQ::FIELD_SCENELIST, nullptr, "Bank/Info/FileName")
{
}

SceneItemCacheListForManager::~SceneItemCacheListForManager() = default;

void SceneItemCacheListForManager::setRegistrar(const Registrar& hook)
{
    registrar() = hook;
}

unsigned int SceneItemCacheListForManager::reload(Bank bank)
{
    (void)setBank(bank);
    MMSFUNC::ListItemHandle added;
    // Any outcome other than a full set of SceneMaxCount slots is replaced by numbered, empty
    // ones, so callers can rely on the count and the result is 0 even without a list.
    if (sceneCacheFailed(SceneItemCacheList::reload(added, nullptr)) || size() != SceneMaxCount) {
        clear();
        for (unsigned int k = 0; k < SceneMaxCount; ++k) {
            SceneItemCache item(static_cast<ItemCacheListT<SceneItemCache>*>(this));
            item.number = makeNumber(bank, k);
            push_back(item);
        }
    }
    return 0;
}

// The number is padded to two digits before comparing: prefix "A" and 7 look for "A07". Slots with
// a null number text are skipped.
SceneItemCache SceneItemCacheListForManager::searchSceneItemByNumber(QString prefix, unsigned int number) const
{
    const QByteArray wanted = (prefix + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'))).toUtf8();
    for (const SceneItemCache& slot : *this) {
        const char* text = slot.number.toString();
        if (text != nullptr && wanted == text) {
            return slot;
        }
    }
    return SceneItemCache();
}

// The name is changed only on success; an empty name or a bank without a list is refused.
unsigned int SceneItemCacheListForManager::correctFileName(std::string& name) const
{
    MMSFUNC::ISceneList* list = getSceneList(bank());
    if (name.empty() || list == nullptr) {
        return kSceneCopyFailed;
    }
    QString corrected = QString::fromStdString(name);
    if (!TavrinEditorFileManagerFS::correctFileName(QString::fromStdString(list->currentDir()), corrected)) {
        return kSceneCopyFailed;
    }
    name = corrected.toStdString();
    return 0;
}

// On failure the name is left empty, so a half-made one cannot be used by mistake.
unsigned int SceneItemCacheListForManager::makeSceneFileName(std::string& name) const
{
    name.clear();
    if (sceneCacheFailed(MMSFUNC::makeItemFileName(name, "zqs")) || sceneCacheFailed(correctFileName(name))) {
        name.clear();
        return kSceneCopyFailed;
    }
    return 0;
}

bool SceneItemCacheListForManager::registerFile(unsigned int slot, const QString& fileName)
{
    const unsigned int bankIndex = static_cast<unsigned int>(bank());
    if (registrar()) {
        return registrar()(bankIndex, slot, fileName);
    }
    const QByteArray name = fileName.toUtf8();
    // Channel 0 of the address is the bank and channel 1 the slot. Both must be set before the
    // value is written, and the chain stops at the first failure, so a wrong slot is not written.
    return m_fileNameAddress.isValid() && !sceneCacheFailed(m_fileNameAddress.setCh(0, bankIndex)) &&
           !sceneCacheFailed(m_fileNameAddress.setCh(1, slot)) &&
           !sceneCacheFailed(m_fileNameAddress.setValue(JVariant(name.constData(), JVariant::kMaxStringBlock)));
}

unsigned int SceneItemCacheListForManager::copyFromFile(unsigned int number, const QString& path)
{
    MMSFUNC::ISceneList* list = getSceneList(bank());
    const QFileInfo source(path);
    // isFile follows links and is true for a link to a file, so links need their own test to be
    // refused.
    if (list == nullptr || number >= SceneMaxCount || !source.isFile() || source.isSymLink()) {
        return kSceneCopyFailed;
    }
    const QString folder = QString::fromStdString(list->currentDir());
    if (folder.isEmpty()) {
        return kSceneCopyFailed;
    }
    // The list is asked itself: the cached slot may be stale.
    const QByteArray numberText = QByteArray(itemcache::textOf(makeNumber(bank(), number)));
    const MMSFUNC::ListItemHandle old = list->find(numberText.constData());
    QString oldFile;
    if (old.isValid()) {
        JVariant protect;
        // A protect flag that cannot be read counts as protected.
        if (sceneCacheFailed(list->getInfoPrm(old, "Info/Protect", nullptr, 0, protect, 0)) || protect.toInt32() != 0) {
            return kSceneCopyFailed;
        }
        oldFile = QString::fromStdString(list->fileName(old));
        // The slot's own file is refused as source: the last step would otherwise delete the very
        // file the user picked.
        if (QFileInfo(QDir(folder).filePath(oldFile)).absoluteFilePath() == source.absoluteFilePath()) {
            return kSceneCopyFailed;
        }
    }
    std::string generated;
    if (sceneCacheFailed(makeSceneFileName(generated))) {
        return kSceneCopyFailed;
    }
    const QString name = QString::fromStdString(generated);
    const QString target = QDir(folder).filePath(name);
    if (!TavrinEditorFileManagerFS::replaceFile(path, target)) {
        return kSceneCopyFailed;
    }
    bool registered = registerFile(number, name);
    (void)list->refresh();
    const MMSFUNC::ListItemHandle now = list->find(numberText.constData());
    // A write reported as good is not enough; the refreshed list must also show the new name in
    // this slot.
    registered = registered && now.isValid() && QString::fromStdString(list->fileName(now)) == name;
    if (!registered) {
        // The slot goes back to its old scene; the copy goes.
        if (!oldFile.isEmpty()) {
            (void)registerFile(number, oldFile);
            (void)list->refresh();
        }
        (void)TavrinEditorFileManagerFS::deleteFile(target);
        return kSceneCopyFailed;
    }
    // A failed deletion is ignored: the slot already has its new scene, and the old file merely
    // stays in the folder.
    if (!oldFile.isEmpty() && oldFile != name) {
        (void)TavrinEditorFileManagerFS::deleteFile(QDir(folder).filePath(oldFile));
    }
    return 0;
}

}  // namespace TAVRIN
