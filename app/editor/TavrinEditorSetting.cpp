#include "TavrinEditorSetting.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextCodec>

#include "TavrinCore/TavrinProductInfo.h"

namespace TAVRIN {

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
    const QString storageDefault = storage.isDir() ? storage.absoluteFilePath() : QString();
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
    for (const ModelName& row : kModelNames) {
        if (uint32_t(row.value) == inUse) {
            type = QLatin1String(row.text);
        }
    }
    beginGroup("MixerType");
    setValue("type", type);
    endGroup();

    beginGroup("MainWindow");
    setValue("maximize", m_WindowMaximize);
    setValue("scale", int(m_WindowScaleMode));
    setValue("size", m_WindowSize);
    setValue("pos", m_WindowPos);
    endGroup();

    beginGroup("Path");
    setValue("project", m_OpenProjectPath);
    setValue("log", m_OpenLogPath);
    setValue("ManagerLibrary", m_ManagerLibraryPath);
    setValue("ManagerScene", m_ManagerScenePath);
    endGroup();

    beginGroup("InputList");
    setValue("geometry", m_InputListGeometry);
    setValue("screenCount", m_InputListScreenCount);
    setValue("screenNum", m_InputListScreenNum);
    setValue("confirmActState", m_InputListConfirmAct);
    endGroup();
    return 0;
}

} // namespace TAVRIN
