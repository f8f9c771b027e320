/*
 * Keeps the editor's settings in memory between one read of the INI file and later writes. The
 * constructor chooses the text codec and calls load(), which fills the members and replaces
 * folders that no longer exist. store() gathers the members and the model in use into a list, adds
 * the file's foreign keys and has TavrinEditorAtomicFile write the whole. QSettings therefore
 * serves for reading here, while changes go through the members.
 */
#include "TavrinEditorSetting.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextCodec>

#include <algorithm>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorAtomicFile.h"

namespace TAVRIN {

// The numbers match the button ids of the model dialog, which takes productType() as its
// preselection. The texts are what the file holds, so renaming one would lose a choice already
// stored.
const TavrinEditorSetting::ModelName TavrinEditorSetting::kModelNames[5] = {
    {0, ""}, {1, "ZQ8"}, {2, "ZQ6"}, {3, "ZQ4"}, {4, "ZQ-RACK"}};
const char* const TavrinEditorSetting::kFileName = "ZQEditor.ini";

TavrinEditorSetting* TavrinEditorSetting::getInstance()
{
    // A function-local static is built once even when two threads ask.
    static TavrinEditorSetting* instance = new TavrinEditorSetting(
        QDir(QString::fromStdString(TavrinProductInfo::getInstance().dataPath(TavrinProductInfo::DATADIR_ROOT, false)))
            .filePath(QString::fromLatin1(kFileName)));
    return instance;
}

TavrinEditorSetting::TavrinEditorSetting(const QString& path)
    : QSettings(path, QSettings::IniFormat),
      m_WindowMaximize(false),
      m_WindowScaleMode(WINDOW_SCALE_100),
      m_WindowSize(0, 0),
      m_WindowPos(0, 0),
      m_ProductType(0),
      m_InputListScreenCount(0),
      m_InputListScreenNum(0),
      m_InputListConfirmAct(false)
{
    // The codec decides how the file's text is decoded, so it has to be set before load() reads
    // anything. store() passes the same one to the writer, so that folder names with non-ASCII
    // letters come back unchanged.
    setIniCodec(QTextCodec::codecForLocale());
    (void)load();
}

TavrinEditorSetting::~TavrinEditorSetting() {}

QString TavrinEditorSetting::existingFolder(const QString& stored, const QString& fallback)
{
    // An empty text names the current folder, which exists, so it stays empty.
    return QDir(stored).exists() ? stored : fallback;
}

uint32_t TavrinEditorSetting::load()
{
    beginGroup("MixerType");
    const QString type = value("type", QString()).toString();
    endGroup();
    // A text that matches no row leaves 0, for which the model dialog falls back to its own
    // default; "ZQ6" gives 2.
    m_ProductType = 0;
    for (const ModelName& row : kModelNames) {
        if (type == QLatin1String(row.text)) {
            m_ProductType = row.value;
            break;
        }
    }

    beginGroup("MainWindow");
    m_WindowMaximize = value("maximize", false).toBool();
    m_WindowScaleMode = value("scale", 0).toUInt();
    m_WindowSize = value("size", QSize(0, 0)).toSize();
    m_WindowPos = value("pos", QPoint(0, 0)).toPoint();
    endGroup();

    beginGroup("Path");
    const QFileInfo storage(QString::fromStdString(TavrinProductInfo::getInstance().storagePath()));
    // Without a storage folder the default is empty, and the two paths below may then be empty
    // too.
    const QString storageDefault = storage.isDir() ? storage.absoluteFilePath() : QString();
    // The default is needed twice: value() returns it when the key is missing, and
    // existingFolder() when the stored folder has gone, such as one on a removed drive.
    m_OpenProjectPath = existingFolder(value("project", storageDefault).toString(), storageDefault);
    m_OpenLogPath = existingFolder(value("log", storageDefault).toString(), storageDefault);
    const QFileInfo documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString documentsDefault = documents.isDir() ? documents.absoluteFilePath() : QString();
    m_ManagerLibraryPath = existingFolder(value("ManagerLibrary", documentsDefault).toString(), documentsDefault);
    m_ManagerScenePath = existingFolder(value("ManagerScene", documentsDefault).toString(), documentsDefault);
    endGroup();

    beginGroup("InputList");
    m_InputListGeometry = value("geometry", QByteArray()).toByteArray();
    m_InputListScreenNum = value("screenNum", 0).toInt();
    m_InputListScreenCount = value("screenCount", 0).toInt();
    m_InputListConfirmAct = value("confirmActState", false).toBool();
    endGroup();
    return 0;
}

uint32_t TavrinEditorSetting::store()
{
    // The model in use, not the one read at start.
    const uint32_t inUse = TavrinProductInfo::getInstance().productType();
    QString type;
    // A model in use that has no row here leaves the text empty.
    for (const ModelName& row : kModelNames) {
        if (uint32_t(row.value) == inUse) {
            type = QLatin1String(row.text);
        }
    }
    // Each key joins the group and name that load() reads: "Path/log" is "log" inside the group
    // "Path". A key changed on one side only would lose its value at the next start.
    TavrinEditorAtomicFile::Settings settings = {
        {QStringLiteral("MixerType/type"), type},
        {QStringLiteral("MainWindow/maximize"), m_WindowMaximize},
        {QStringLiteral("MainWindow/scale"), int(m_WindowScaleMode)},
        {QStringLiteral("MainWindow/size"), m_WindowSize},
        {QStringLiteral("MainWindow/pos"), m_WindowPos},
        {QStringLiteral("Path/project"), m_OpenProjectPath},
        {QStringLiteral("Path/log"), m_OpenLogPath},
        {QStringLiteral("Path/ManagerLibrary"), m_ManagerLibraryPath},
        {QStringLiteral("Path/ManagerScene"), m_ManagerScenePath},
        {QStringLiteral("InputList/geometry"), m_InputListGeometry},
        {QStringLiteral("InputList/screenCount"), m_InputListScreenCount},
        {QStringLiteral("InputList/screenNum"), m_InputListScreenNum},
        {QStringLiteral("InputList/confirmActState"), m_InputListConfirmAct},
    };
    // Keys of the file that the editor does not know stay in it. The file
    // is read again (nothing is pending here, so nothing is written).
    sync();
    // Keys already in the list are skipped, or the old value from the file would follow the new
    // one. A key such as "Other/key" is not in it and is carried over with its value.
    for (const QString& key : allKeys()) {
        const bool own = std::any_of(settings.cbegin(), settings.cend(),
                                     [&key](const QPair<QString, QVariant>& setting) { return setting.first == key; });
        if (!own) {
            settings.append({key, value(key)});
        }
    }
    // Written whole beside the file and renamed over it: a full disk keeps
    // the old file. Nothing is set through this object, which would write
    // the file in place.
    if (!TavrinEditorAtomicFile::writeSettings(fileName(), settings, iniCodec())) {
        // The members are untouched by a failed write, so a later store() can try again with the
        // same values.
        return kStoreFailed;
    }
    return 0;
}

} // namespace TAVRIN
