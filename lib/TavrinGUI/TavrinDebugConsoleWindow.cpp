/*
 * Shows console output in a text pane and turns typed lines and command files into the same
 * keyInput() signal. The window interprets nothing itself: bytes go out through the signal, and
 * whatever the console prints comes back through output(). Clearing and leaving are reached
 * through the File menu.
 */
#include "TavrinGUI/TavrinDebugConsoleWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace TAVRIN {

TavrinDebugConsoleWindow::TavrinDebugConsoleWindow(QWidget* parent)
    : QMainWindow(parent), m_codec(QTextCodec::codecForName("Shift-JIS")), m_output(nullptr), m_input(nullptr)
{
    setWindowTitle(tr("Debug Console"));
    setGeometry(100, 100, 800, 400);
    // This window alone must not keep the application running once the others are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    QWidget* central = new QWidget(this);
    QVBoxLayout* layout = new QVBoxLayout(central);
    layout->setContentsMargins(1, 1, 1, 1);
    QFont font(QStringLiteral("Courier"));
    font.setFixedPitch(true);
    font.setPointSize(9);
    m_output = new QTextEdit(central);
    m_output->setFont(font);
    m_output->setFocusPolicy(Qt::ClickFocus);
    m_output->addScrollBarWidget(new QWidget(m_output), Qt::AlignRight);
    m_input = new QLineEdit(central);
    m_input->setFont(font);
    layout->addWidget(m_output);
    layout->addWidget(m_input);
    setCentralWidget(central);
    connect(m_input, &QLineEdit::returnPressed, this, &TavrinDebugConsoleWindow::editted);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* clear = file->addAction(tr("&New"));
    clear->setShortcut(QKeySequence::New);
    connect(clear, &QAction::triggered, this, &TavrinDebugConsoleWindow::newFile);
    QAction* open = file->addAction(tr("&Open..."));
    open->setShortcut(QKeySequence::Open);
    // A lambda, because openFile is overloaded and triggered() would otherwise pass its bool.
    connect(open, &QAction::triggered, this, [this] { openFile(QString()); });
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setShortcut(QKeySequence::Quit);
    connect(exit, &QAction::triggered, this, &TavrinDebugConsoleWindow::exitApplication);
    m_input->setFocus();
}

void TavrinDebugConsoleWindow::output(QByteArray outputData, bool beforeOpenLine)
{
    // A cursor of its own: where the user has put the pane's cursor does not
    // matter.
    QTextCursor at(m_output->document());
    at.movePosition(QTextCursor::End);
    if (beforeOpenLine) {
        // With "> " as the last line, output "ok\n" inserted here leaves "ok" above and "> " still
        // last. The text must bring its own line break.
        at.movePosition(QTextCursor::StartOfBlock);
    }
    // Output is decoded as Shift-JIS, or as UTF-8 when Qt has no such codec.
    at.insertText(m_codec != nullptr ? m_codec->toUnicode(outputData) : QString::fromUtf8(outputData));
    m_output->verticalScrollBar()->setValue(m_output->verticalScrollBar()->maximum());
    m_input->setFocus();
}

void TavrinDebugConsoleWindow::editted()
{
    // The line edit strips the Enter key, so the line end is added again for the console.
    QByteArray bytes = m_input->text().toLocal8Bit();
    bytes.append('\n');
    emit keyInput(bytes);
    m_input->clear();
}

void TavrinDebugConsoleWindow::newFile()
{
    m_output->clear();
}

void TavrinDebugConsoleWindow::openFile(QString path)
{
    // A null path asks the user, while an empty one does nothing. A cancelled dialog returns a
    // null string and ends at the next check.
    if (path.isNull()) {
        path = QFileDialog::getOpenFileName(this, tr("Open File"), QString(), tr("command data file (*.txt)"));
    }
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return;
    }
    while (!file.atEnd()) {
        // A file of 450 bytes is sent as 200, 200 and 50. Pieces are cut by size, so one may end
        // in the middle of a line.
        const QByteArray piece = file.read(kFilePiece);
        // A failed read gives no bytes without reaching the end; stopping here avoids an endless
        // loop.
        if (piece.isEmpty()) {
            break;
        }
        emit keyInput(piece);
    }
}

void TavrinDebugConsoleWindow::exitApplication()
{
    // Closes the first other visible main window and leaves the rest to its close handling.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && qobject_cast<QMainWindow*>(window) != nullptr && window->isVisible()) {
            (void)window->close();
            return;
        }
    }
    // No main window: closing the last window ends the application in order.
    (void)close();
}

}  // namespace TAVRIN
