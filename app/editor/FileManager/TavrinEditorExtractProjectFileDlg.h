// The dialog that extracts a project file into scene and library files: it
// asks for the target folder, runs the extraction and shows its progress.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITOREXTRACTPROJECTFILEDLG_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITOREXTRACTPROJECTFILEDLG_H

#include <QDialog>

#include <functional>

#include "FileCache/MBDF.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class Ui_TavrinEditorExtractProjectFile {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lineEditExportDirectory = nullptr;
    QPushButton* buttonSelectExportDir = nullptr;
    QLabel* labelProgress = nullptr;
    QPushButton* buttonExtract = nullptr;
    QPushButton* buttonCancel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class TavrinEditorExtractProjectFile : public Ui_TavrinEditorExtractProjectFile {};
} // namespace Ui

namespace TAVRIN {

class TavrinEditorExtractProjectFileDlg : public QDialog, public FILECACHE::IMBDFObserver {
    Q_OBJECT
public:
    // Warnings and the overwrite question: the text, whether it asks
    // (answer true for yes). Tests replace the boxes.
    typedef std::function<bool(const QString& text, bool question)> MessageHook;
    // The folder chooser of the "..." button, given the start folder; empty
    // for cancel.
    typedef std::function<QString(const QString& start)> FolderHook;

    TavrinEditorExtractProjectFileDlg(QWidget* parent, const QString& projectFilePath);
    ~TavrinEditorExtractProjectFileDlg() override;

    unsigned int onMBDFProgressChanged(ProgressType type, unsigned int current, unsigned int total, const char* name,
                                       const char* text, bool finished) override;
    unsigned int onMBDFErrorOccurred(ProgressType type, const char* name, unsigned int code) override;

    const Ui::TavrinEditorExtractProjectFile& form() const { return m_ui; }

    static void setMessageHook(const MessageHook& hook);
    static void setFolderHook(const FolderHook& hook);

signals:
    void setProgressText(const QString& text);

public slots:
    void onSelectDir();
    void onExecExtract();
    void onSetProgressText(const QString& text);

private:
    bool ask(const QString& text);
    void warn(const QString& text);

    Ui::TavrinEditorExtractProjectFile m_ui;
    QString m_projectFilePath;
    // An error was reported during the run: no finish message follows it.
    bool m_errorSeen;
};

} // namespace TAVRIN

#endif
