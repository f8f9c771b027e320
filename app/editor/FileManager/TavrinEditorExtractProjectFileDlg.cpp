/*
 * Asks for a folder and extracts one project file into it on the GUI thread. onExecExtract checks
 * the path, asks before using an existing folder and hands this dialog to the extractor as its
 * observer. During the run the observer callbacks emit setProgressText, whose slot updates the
 * label and processes events so that it repaints. m_errorSeen ties the callbacks to the end of the
 * run: it is cleared before the extraction, set by an error report and read when the last message
 * is chosen. Static hooks can stand in for the message boxes and the folder chooser.
 */
#include "FileManager/TavrinEditorExtractProjectFileDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorProjectFile.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"

// Must run before any widget member is used, as they are null until then. The widgets are children
// of the dialog and are deleted with it.
void Ui_TavrinEditorExtractProjectFile::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) {
        dialog->setObjectName(QStringLiteral("TavrinEditorExtractProjectFile"));
    }
    dialog->resize(454, 126);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    dialog->setWindowModality(Qt::ApplicationModal);
    QFont font = dialog->font();
    font.setPointSize(12);
    dialog->setFont(font);
    dialog->setContextMenuPolicy(Qt::NoContextMenu);
    dialog->setSizeGripEnabled(false);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Made without a parent; addLayout below hands it to the vertical layout, which then owns it.
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    // The numbers are row, column, row span and column span: row 0, columns 1 to 6. Columns 0 and
    // 7 hold 10-pixel spacers that act as side margins.
    gridLayout->addWidget(label, 0, 1, 1, 6);

    gridLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 0);
    lineEditExportDirectory = new QLineEdit(dialog);
    lineEditExportDirectory->setObjectName(QStringLiteral("lineEditExportDirectory"));
    gridLayout->addWidget(lineEditExportDirectory, 1, 1, 1, 5);
    buttonSelectExportDir = new QPushButton(dialog);
    buttonSelectExportDir->setObjectName(QStringLiteral("buttonSelectExportDir"));
    buttonSelectExportDir->setMinimumSize(QSize(32, 32));
    buttonSelectExportDir->setMaximumSize(QSize(32, 32));
    gridLayout->addWidget(buttonSelectExportDir, 1, 6);
    gridLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 7);

    labelProgress = new QLabel(dialog);
    labelProgress->setObjectName(QStringLiteral("labelProgress"));
    QFont progressFont = labelProgress->font();
    progressFont.setPointSize(14);
    labelProgress->setFont(progressFont);
    labelProgress->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Rows 2 and 3 are shared: progress text in columns 1 to 4, Extract in 5 and Cancel in 6.
    gridLayout->addWidget(labelProgress, 2, 1, 2, 4);
    buttonExtract = new QPushButton(dialog);
    buttonExtract->setObjectName(QStringLiteral("buttonExtract"));
    // Enter starts the extraction. Cancel has autoDefault off below, so it does not take over as
    // default button when it gets the focus.
    buttonExtract->setDefault(true);
    buttonExtract->setContextMenuPolicy(Qt::NoContextMenu);
    gridLayout->addWidget(buttonExtract, 2, 5, 2, 1);
    buttonCancel = new QPushButton(dialog);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    buttonCancel->setAutoDefault(false);
    gridLayout->addWidget(buttonCancel, 2, 6, 2, 1);
    verticalLayout->addLayout(gridLayout);

    // Sets texts on the widgets, so it has to come after they are all made.
    retranslateUi(dialog);
    QObject::connect(buttonCancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // Connects slots named on_<object>_<signal>. The dialog's own slots do not follow that
    // pattern, so its constructor connects them by hand.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_TavrinEditorExtractProjectFile::retranslateUi(QDialog* dialog)
{
    // The dialog's constructor replaces this title with the application name.
    dialog->setWindowTitle(QCoreApplication::translate("TavrinEditorExtractProjectFile", "Extract zqf"));
    label->setText(QCoreApplication::translate("TavrinEditorExtractProjectFile",
                                               "Extract Scene and Library files to this folder."));
    buttonSelectExportDir->setText(QCoreApplication::translate("TavrinEditorExtractProjectFile", "..."));
    labelProgress->setText(QString());
    buttonExtract->setText(QCoreApplication::translate("TavrinEditorExtractProjectFile", "Extract"));
    buttonCancel->setText(QCoreApplication::translate("TavrinEditorExtractProjectFile", "Cancel"));
}

namespace TAVRIN {

namespace {

// The hooks live in function statics shared by all dialogs of this class; an empty one means the
// real boxes are used.
TavrinEditorExtractProjectFileDlg::MessageHook& extractMessageHook()
{
    static TavrinEditorExtractProjectFileDlg::MessageHook hook;
    return hook;
}

TavrinEditorExtractProjectFileDlg::FolderHook& folderHook()
{
    static TavrinEditorExtractProjectFileDlg::FolderHook hook;
    return hook;
}

} // namespace

void TavrinEditorExtractProjectFileDlg::setMessageHook(const MessageHook& hook)
{
    extractMessageHook() = hook;
}

void TavrinEditorExtractProjectFileDlg::setFolderHook(const FolderHook& hook)
{
    folderHook() = hook;
}

TavrinEditorExtractProjectFileDlg::TavrinEditorExtractProjectFileDlg(QWidget* parent, const QString& projectFilePath)
    : QDialog(parent), m_projectFilePath(projectFilePath), m_errorSeen(false)
{
    m_ui.setupUi(this);
    setModal(true);
    setWindowTitle(QCoreApplication::applicationName());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(m_ui.buttonSelectExportDir, &QPushButton::clicked, this, &TavrinEditorExtractProjectFileDlg::onSelectDir);
    connect(m_ui.buttonExtract, &QPushButton::clicked, this, &TavrinEditorExtractProjectFileDlg::onExecExtract);
    // Emitted on the dialog's own thread, the signal calls the slot directly, so the label has
    // changed before the emitting callback goes on.
    connect(this, &TavrinEditorExtractProjectFileDlg::setProgressText, this,
            &TavrinEditorExtractProjectFileDlg::onSetProgressText);

    // "Shows/Live 2.zqf" proposes "Shows/Live 2".
    const QFileInfo project(projectFilePath);
    // The proposal is made absolute because onExecExtract refuses relative paths. baseName stops
    // at the first dot, so "Live.v2.zqf" proposes "Live".
    m_ui.lineEditExportDirectory->setText(
        QDir::toNativeSeparators(project.absolutePath() + QLatin1Char('/') + project.baseName()));
    m_ui.labelProgress->clear();
}

TavrinEditorExtractProjectFileDlg::~TavrinEditorExtractProjectFileDlg() = default;

void TavrinEditorExtractProjectFileDlg::onSelectDir()
{
    const QString start = m_ui.lineEditExportDirectory->text();
    const QString chosen = folderHook() ? folderHook()(start)
                                        : QFileDialog::getExistingDirectory(this, QStringLiteral("Choose Extract Directory"),
                                                                            start, QFileDialog::ShowDirsOnly);
    // An empty answer means cancel and leaves the typed folder as it was.
    if (!chosen.isEmpty()) {
        m_ui.lineEditExportDirectory->setText(QDir::toNativeSeparators(chosen));
    }
    // Brings the dialog back to the front after the chooser has closed.
    activateWindow();
    raise();
}

// Runs from check to extraction in one call. Each refusal returns before the dialog is disabled,
// so the user can correct the path and try again.
void TavrinEditorExtractProjectFileDlg::onExecExtract()
{
    const QString target = m_ui.lineEditExportDirectory->text();
    if (target.isEmpty()) {
        return;
    }
    const QFileInfo where(target);
    // A path is accepted only if making it absolute changes nothing: a typed "Shows" would become
    // a path under the current folder and is refused. The second part refuses a path that names an
    // existing file.
    if (QDir::toNativeSeparators(where.absoluteFilePath()) != QDir::toNativeSeparators(target) ||
        (where.exists() && !where.isDir())) {
        warn(tr("Cannot find. Check the spelling and try again."));
        return;
    }
    // Nothing is made inside the show's own data folder, not even an empty
    // folder on the way; a folder that merely holds it may take the files.
    if (TavrinEditorFileManagerFS::isZQDataPath(target)) {
        warn(tr("Operation Failed!"));
        return;
    }
    if (where.exists()) {
        if (!ask(tr("Destination folder already exists. Do you want to overwrite it?"))) {
            return;
        }
    } else if (!QDir().mkpath(target)) {
        warn(tr("Operation Failed!"));
        return;
    }

    // The progress slot processes events during the run, so without this a click on Extract could
    // start a second run inside the first.
    setEnabled(false);
    m_errorSeen = false;
    // Starts as a failure, so that a failed initialize, which skips the extraction, is not taken
    // for success.
    unsigned int result = 0x80000000u;
    {
        // No stop flag: an extraction once started runs to its end.
        const QFileInfo project(m_projectFilePath);
        const QByteArray folder = project.absolutePath().toUtf8();
        // Declared before the extractor, so it is destroyed after it. The enclosing block ends
        // both before the dialog is enabled again or closed.
        MMSFUNC::FieldCollectionForZQ collection;
        MMSFUNC::TavrinEditorProjectFile extractor;
        if (extractor.initialize(collection, folder.constData()) == 0) {
            // The project's folder went to initialize, so only the file name is passed here. The
            // temporary byte arrays live until the call returns.
            result = extractor.extractProjectFile(project.fileName().toUtf8().constData(),
                                                  target.toUtf8().constData(), nullptr, this);
        }
    }
    setEnabled(true);
    // Only 0 closes the dialog; after any other code it stays open so that the message can be
    // read.
    if (result == 0) {
        close();
        return;
    }
    // A refusal before the first block reports nothing by itself.
    if (!m_errorSeen) {
        emit setProgressText(QStringLiteral("Error Occurred!!"));
    }
}

// While a file is in progress its name is shown, a null name as empty text. With no error, a
// finished report of 3 out of 3 shows the finish message, while 2 out of 3 leaves the label alone.
unsigned int TavrinEditorExtractProjectFileDlg::onMBDFProgressChanged(ProgressType, unsigned int current,
                                                                      unsigned int total, const char* name,
                                                                      const char*, bool finished)
{
    if (!finished) {
        emit setProgressText(QString::fromUtf8(name != nullptr ? name : ""));
    } else if (current == total && !m_errorSeen) {
        emit setProgressText(QStringLiteral("Extract Finish!!"));
    } else if (m_errorSeen) {
        // The last file name must not hide that the run failed.
        emit setProgressText(QStringLiteral("Error Occurred!!"));
    }
    return 0;
}

unsigned int TavrinEditorExtractProjectFileDlg::onMBDFErrorOccurred(ProgressType, const char*, unsigned int code)
{
    // Only codes with the top bit set count as errors; a code such as 1 changes neither the label
    // nor the flag.
    if ((code & 0x80000000u) != 0) {
        m_errorSeen = true;
        emit setProgressText(QStringLiteral("Error Occurred!!"));
    }
    return 0;
}

void TavrinEditorExtractProjectFileDlg::onSetProgressText(const QString& text)
{
    m_ui.labelProgress->setText(text);
    // The extraction runs on this thread: let the label repaint.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Anything but Yes counts as no, so dismissing the box does not overwrite the folder.
bool TavrinEditorExtractProjectFileDlg::ask(const QString& text)
{
    if (extractMessageHook()) {
        return extractMessageHook()(text, true);
    }
    return QMessageBox::question(this, QCoreApplication::applicationName(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

// Uses the same hook as ask, but with question false, and ignores its answer.
void TavrinEditorExtractProjectFileDlg::warn(const QString& text)
{
    if (extractMessageHook()) {
        (void)extractMessageHook()(text, false);
        return;
    }
    (void)QMessageBox::warning(this, QCoreApplication::applicationName(), text, QMessageBox::Yes);
}

} // namespace TAVRIN
