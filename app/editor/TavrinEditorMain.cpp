// ZQ Editor: sets up the process-wide services in a fixed order, asks for
// the console model, builds the GUI and the threads, runs the event loop and
// takes everything down in reverse order.
#include "TavrinEditorMain.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "TMS/AbstractMessage.h"
#include "TMS/ThreadRepository.h"
#include "TavrinApplication.h"
#include "TavrinClientGUI.h"
#include "TavrinClientSyncThread.h"
#include "TavrinClientSystemThread.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorSelectMixerTypeDlg.h"
#include "TavrinGUI/TavrinDebugConsoleThread.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"
#include "ZQImages.h"
#include "jlib/JHeap.h"
#include "vsock/vsock.h"

namespace {
TMS::AbstractThread* makeDebugConsole()
{
    return new (std::nothrow) TAVRIN::TavrinDebugConsoleThread();
}

TMS::AbstractThread* makeGUIBridge()
{
    return new (std::nothrow) TAVRIN::TavrinGUIBridgeThread();
}

TMS::AbstractThread* makeSync()
{
    return new (std::nothrow) TAVRIN::TavrinClientSyncThread();
}

// Qt ends a start without a usable display (none set, not reachable, or
// gone before the program reached it) with an abort and a core file. The
// program says why and ends with a failure instead.
QtMessageHandler g_startHandler = nullptr;

void refuseStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (g_startHandler != nullptr) {
            g_startHandler(type, context, message);
        } else {
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        }
        return;
    }
    std::fprintf(stderr, "%s\nZQ Editor cannot start without a display.\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    // The application object is half made: nothing of it may be torn down.
    std::_Exit(EXIT_FAILURE);
}
} // namespace

int runEditor(int argc, char** argv)
{
    (void)JLIB::SetHeapDebugOutput(0, false);
    g_startHandler = qInstallMessageHandler(&refuseStart);
    TAVRIN::TavrinApplication* app = new TAVRIN::TavrinApplication(argc, argv);
    (void)qInstallMessageHandler(g_startHandler);
    QCoreApplication::setOrganizationName(QStringLiteral("Jolvar"));
    QCoreApplication::setApplicationName(QStringLiteral("ZQ Editor"));
    QApplication::setStartDragTime(200);
    zqInitImages();
    if (!app->isEnableExecute()) {
        delete app;
        return 0;
    }
    TMS::TMSystem* threads = new TMS::TMSystem();
    (void)vsock_wrappedSocketInitModule();
    (void)TAVRIN::TavrinProductInfo::getInstance().initialize();

    TAVRIN::TavrinEditorSelectMixerTypeDlg* dialog =
        new TAVRIN::TavrinEditorSelectMixerTypeDlg(nullptr, app->getProjectFilePath());
    TAVRIN::TavrinClientGUI* gui = nullptr;
    TAVRIN::TavrinClientSystemThread* system = nullptr;
    if (dialog->exec() == QDialog::Accepted) {
        // The parameter tree keeps its memories in the user data folder; on
        // the first start it does not exist yet.
        (void)QDir().mkpath(QString::fromStdString(
            TAVRIN::TavrinProductInfo::getInstance().dataPath(TAVRIN::TavrinProductInfo::DATADIR_ROOT, false)));
        gui = new TAVRIN::TavrinClientGUI();
        // The bridge finds the hub among the application's children when the
        // system thread makes it.
        gui->setParent(app);
        // The debug console's window is the hub's: made after the hub.
        TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_DEBUG_CONSOLE,
                                                        &makeDebugConsole);
        TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_GUI_BRIDGE,
                                                        &makeGUIBridge);
        TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_SYNC, &makeSync);
        system = new TAVRIN::TavrinClientSystemThread();
        (void)system->initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap());
        (void)gui->initialize(*system, &system->logger());
        (void)QApplication::exec();
    }

    delete system;
    delete gui;
    (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
    delete dialog;
    vsock_wrappedSocketEndModule();
    delete threads;
    delete app;
    return 0;
}
