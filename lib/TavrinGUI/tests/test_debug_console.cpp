// The debug console window: typed lines, command files in pieces, output
// at the end, and an Exit that asks the main window instead of quitting.
#include "HubTestSupport.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "TavrinGUI/TavrinDebugConsoleWindow.h"

using namespace hubtest;
using TAVRIN::TavrinDebugConsoleWindow;

namespace {

// A main window whose close asks first; the user cancels.
class MainWindow : public QMainWindow {
public:
    void closeEvent(QCloseEvent* event) override
    {
        ++asked;
        event->setAccepted(accept);
    }
    int asked = 0;
    bool accept = false;
};

}  // namespace

TEST(DebugConsole, LinesFilesAndOutput)
{
    (void)app();
    TavrinDebugConsoleWindow window(nullptr);
    EXPECT_EQ(QString("Debug Console"), window.windowTitle());
    EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose));
    QSignalSpy typed(&window, &TavrinDebugConsoleWindow::keyInput);
    window.inputLine()->setText("help");
    window.editted();
    window.editted();
    ASSERT_EQ(2, typed.count());
    EXPECT_EQ(QByteArray("help\n"), typed.at(0).at(0).toByteArray());
    EXPECT_EQ(QByteArray("\n"), typed.at(1).at(0).toByteArray());
    EXPECT_TRUE(window.inputLine()->text().isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath("commands.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(450, file.write(QByteArray(450, 'x')));
    file.close();
    typed.clear();
    window.openFile(path);
    ASSERT_EQ(3, typed.count());
    EXPECT_EQ(200, typed.at(0).at(0).toByteArray().size());
    EXPECT_EQ(200, typed.at(1).at(0).toByteArray().size());
    EXPECT_EQ(50, typed.at(2).at(0).toByteArray().size());
    typed.clear();
    window.openFile(dir.filePath("missing.txt"));
    window.openFile(QString(""));
    EXPECT_EQ(0, typed.count());

    window.output("first line\n");
    QTextCursor cursor = window.outputPane()->textCursor();
    cursor.setPosition(2);
    window.outputPane()->setTextCursor(cursor);
    window.output("second\n");
    EXPECT_EQ(QString("first line\nsecond\n"), window.outputPane()->toPlainText());
    window.newFile();
    EXPECT_TRUE(window.outputPane()->toPlainText().isEmpty());
}

// Printed lines go before the line the console has begun (its prompt and
// what is typed after it), at the end when there is none.
TEST(DebugConsole, PrintedLinesGoBeforeTheOpenLine)
{
    (void)app();
    TavrinDebugConsoleWindow window(nullptr);
    window.output("\nTop>", false);
    window.output("Worker.cpp\t[ 12]:\t[i] one\n[i] two\n", true);
    EXPECT_EQ(QString("\nWorker.cpp\t[ 12]:\t[i] one\n[i] two\nTop>"), window.outputPane()->toPlainText());
    window.output("thread\n", false);
    window.output("[i] three\n", true);
    window.output("Thread>", false);
    EXPECT_EQ(QString("\nWorker.cpp\t[ 12]:\t[i] one\n[i] two\nTop>thread\n[i] three\nThread>"),
              window.outputPane()->toPlainText());
    window.newFile();
    window.output("[i] four\n", true);
    EXPECT_EQ(QString("[i] four\n"), window.outputPane()->toPlainText());
}

TEST(DebugConsole, ExitAsksTheMainWindowInsteadOfQuitting)
{
    (void)app();
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    MainWindow main;
    main.show();
    TavrinDebugConsoleWindow* console = new TavrinDebugConsoleWindow(nullptr);
    console->setAttribute(Qt::WA_DeleteOnClose);
    console->show();
    QPointer<TavrinDebugConsoleWindow> guard(console);

    console->exitApplication();  // the user cancels the save question
    EXPECT_EQ(1, main.asked);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(0, quitting.count());
    ASSERT_FALSE(guard.isNull());

    main.accept = true;
    console->exitApplication();
    EXPECT_EQ(2, main.asked);
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(0, quitting.count());

    // Closing the console deletes it and leaves the application running.
    (void)console->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(0, quitting.count());
}
