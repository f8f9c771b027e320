// "ZQEditor.ini": the editor's own window, folder and model memory, read
// once into members and written back only by store().
#ifndef APP_EDITOR_TAVRINEDITORSETTING_H
#define APP_EDITOR_TAVRINEDITORSETTING_H

#include <QByteArray>
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QString>

#include <cstdint>

namespace TAVRIN {

// Zoom of the console screen: 100 %, 150 %, 200 %.
typedef uint32_t WINDOW_SCALE_MODE;
// Each step adds half the base size, so the factor is 1 + mode / 2: mode 1 gives 1.5 and mode 2
// gives 2.
enum : uint32_t { WINDOW_SCALE_100 = 0, WINDOW_SCALE_150 = 1, WINDOW_SCALE_200 = 2 };

// The accessors work on the members alone and do not go through QSettings. The members belong to
// the object, so a second instance made with the public constructor has values of its own.
class TavrinEditorSetting : public QSettings {
public:
    // The struct does not own its text, so the characters must outlive each entry that points to
    // them.
    struct ModelName {
        int value;
        const char* text;
    };
    // The size is part of the declaration: a sixth model needs the 5 changed here too, and an
    // entry left out of the definition would be zero with a null text.
    static const ModelName kModelNames[5];
    static const char* const kFileName;  // "ZQEditor.ini"
    // Only the top bit is set, the same bit the editor's views test with result & 0x80000000u.
    static constexpr uint32_t kStoreFailed = 0x80000000u;  // the file could not be written whole

    static TavrinEditorSetting* getInstance();
    ~TavrinEditorSetting() override;

    uint32_t load();
    // Replaces the file with all members, or fails (kStoreFailed, logged)
    // and leaves the old file as it was.
    [[nodiscard]] uint32_t store();

    bool isWindowMaximize() const { return m_WindowMaximize; }
    // Like the other setters, this changes memory only, so a value set after the last store() is
    // lost when the program ends. The returned 0 is constant and carries no news.
    uint32_t setWindowMaximize(bool on) { m_WindowMaximize = on; return 0; }
    WINDOW_SCALE_MODE windowScaleMode() const { return m_WindowScaleMode; }
    // The type is a plain uint32_t, so the compiler takes any number here; callers must pass one
    // of the three constants.
    uint32_t setWindowScaleMode(WINDOW_SCALE_MODE mode) { m_WindowScaleMode = mode; return 0; }
    QSize windowSize() const { return m_WindowSize; }
    uint32_t setWindowSize(const QSize& size) { m_WindowSize = size; return 0; }
    QPoint windowPos() const { return m_WindowPos; }
    uint32_t setwindowPos(const QPoint& pos) { m_WindowPos = pos; return 0; }
    // Returned by value: QString shares its data until one side changes, so the copy is cheap and
    // a caller's edits do not reach the member.
    QString openProjectPathName() const { return m_OpenProjectPath; }
    uint32_t setOpenProjectPathName(const QString& path) { m_OpenProjectPath = path; return 0; }
    QString openLogPathName() const { return m_OpenLogPath; }
    uint32_t setOpenLogPathName(const QString& path) { m_OpenLogPath = path; return 0; }
    // Has no matching setter, so users of these accessors can read the number but not change it.
    int productType() const { return m_ProductType; }
    QString LibrarySceneManagerPathLibrary() const { return m_ManagerLibraryPath; }
    uint32_t setLibrarySceneManagerPathLibrary(const QString& path) { m_ManagerLibraryPath = path; return 0; }
    QString LibrarySceneManagerPathScene() const { return m_ManagerScenePath; }
    uint32_t setLibrarySceneManagerPathScene(const QString& path) { m_ManagerScenePath = path; return 0; }
    QByteArray preInputListGeometry() const { return m_InputListGeometry; }
    uint32_t setPreInputListGeometry(const QByteArray& geometry) { m_InputListGeometry = geometry; return 0; }
    int preInputListScreenCount() const { return m_InputListScreenCount; }
    uint32_t setPreInputListScreenCount(int count) { m_InputListScreenCount = count; return 0; }
    int preInputListScreenNum() const { return m_InputListScreenNum; }
    uint32_t setPreInputListScreenNum(int number) { m_InputListScreenNum = number; return 0; }
    bool preInputListConfirmActState() const { return m_InputListConfirmAct; }
    uint32_t setPreInputListConfirmActState(bool on) { m_InputListConfirmAct = on; return 0; }

    // Opens the file at path; for the singleton and for tests of the file.
    explicit TavrinEditorSetting(const QString& path);

private:
    static QString existingFolder(const QString& stored, const QString& fallback);

    // The numbers and flags have no initial value in this declaration, so the constructor or
    // load() has to set them before a getter is used.
    bool m_WindowMaximize;
    WINDOW_SCALE_MODE m_WindowScaleMode;
    QSize m_WindowSize;
    QPoint m_WindowPos;
    QString m_OpenProjectPath;
    QString m_OpenLogPath;
    int m_ProductType;
    QString m_ManagerLibraryPath;
    QString m_ManagerScenePath;
    // Geometry, screen count and screen number each have their own setter, and setting one leaves
    // the other two as they were.
    QByteArray m_InputListGeometry;
    int m_InputListScreenCount;
    int m_InputListScreenNum;
    bool m_InputListConfirmAct;
};

} // namespace TAVRIN

#endif
