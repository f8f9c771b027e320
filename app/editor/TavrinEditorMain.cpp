// ZQ Editor: sets up the process-wide services in a fixed order, asks for
// the console model, builds the GUI and the threads, runs the event loop and
// takes everything down in reverse order.
#include "TavrinEditorMain.h"

#include <QApplication>
#include <QDir>

#include <new>

#include "TMS/AbstractMessage.h"
#include "TMS/ThreadRepository.h"
#include "TavrinApplication.h"
#include "TavrinClientGUI.h"
#include "TavrinClientSyncThread.h"
#include "TavrinClientSystemThread.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorSelectMixerTypeDlg.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"
#include "ZQImages.h"
#include "jlib/JHeap.h"
#include "vsock/vsock.h"

namespace {
TMS::AbstractThread* makeGUIBridge()
{
    return new (std::nothrow) TAVRIN::TavrinGUIBridgeThread();
}

TMS::AbstractThread* makeSync()
{
    return new (std::nothrow) TAVRIN::TavrinClientSyncThread();
}
} // namespace

int runEditor(int argc, char** argv)
{
    (void)JLIB::SetHeapDebugOutput(0, false);
    TAVRIN::TavrinApplication* app = new TAVRIN::TavrinApplication(argc, argv);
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
