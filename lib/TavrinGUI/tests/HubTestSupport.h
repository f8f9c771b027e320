// A GUI hub in an offscreen window with the console's layers and recording
// pages, for the hub and bridge tests.
#ifndef TAVRINGUI_TESTS_HUBTESTSUPPORT_H
#define TAVRINGUI_TESTS_HUBTESTSUPPORT_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "TavrinGUI/TavrinGUISystem.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewCourse.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUISystem/Window.h"
#include "ZQImages.h"

namespace hubtest {

// Makes the application on the first call and returns the same one afterwards, so test programs
// can call it from anywhere in the GUI thread. It is never deleted.
inline QApplication& app()
{
    // QApplication keeps a reference to argc and goes on using argv, so both must live as long as
    // it does; locals on the stack would be gone after the first call.
    static int argc = 1;
    static char name[] = "tavrin_gui_tests";
    static char* argv[] = {name, nullptr};
    // Has to come before the constructor below, which picks the platform plugin. A platform
    // already set in the environment wins, for example to watch the tests on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication* instance = [] {
        QApplication* made = new QApplication(argc, argv);
        zqInitImages();
        return made;
    }();
    return *instance;
}

// Processes events until condition holds; false after timeoutMs, a bound
// that only ends a hang. Qt's own waiting checks only return from the test
// body here, they fail nothing.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 60000)
{
    // The count adds up the requested 10 ms waits and not clock time, so slow event handlers
    // stretch the bound. A condition that already holds returns without processing any event.
    for (int waited = 0; !condition(); waited += 10) {
        if (waited >= timeoutMs) {
            return false;
        }
        QTest::qWait(10);
    }
    return true;
}

// As the first member of a fixture it makes the application before any widget member is
// constructed.
struct AppFirst {
    AppFirst() { (void)app(); }
};

// What reached the pages and the hub's hooks, in order.
inline QStringList& log()
{
    // One list for the whole program, which is why HubFixture::SetUp clears it. No lock guards it,
    // so the hooks that append must run in the GUI thread.
    static QStringList entries;
    return entries;
}

class Page : public UIWidgets::View {
public:
    Page(UIWidgets::ViewInfo& info, QWidget* parent) : UIWidgets::View(info, parent) { resize(200, 100); }
    jerr_t eventNotification(const QMap<QString, QVariant>& info) override
    {
        notes.push_back(info);
        return 0;
    }
    bool event(QEvent* e) override
    {
        // The type is checked before the cast, since only panel events are HUIEvent objects.
        // Returning true ends their handling here.
        if (UIWidgets::HUIEvent::isPanelType(e->type())) {
            panelEvents.push_back(static_cast<UIWidgets::HUIEvent*>(e)->panelId().category());
            return true;
        }
        return UIWidgets::View::event(e);
    }
    std::vector<QMap<QString, QVariant>> notes;
    // Categories of the panel events that reached the page.
    std::vector<unsigned> panelEvents;
};

typedef UIWidgets::DefaultViewHolder<Page> Holder;

// The real hub with its hooks recorded. Some overrides record and then call the base, so the hub
// still works; those that go through note() replace the base and leave just the log entry.
class Hub : public TAVRIN::TavrinGUISystem {
public:
    unsigned int onChangeMMSParam() override
    {
        log() << "param";
        return TAVRIN::TavrinGUISystem::onChangeMMSParam();
    }
    unsigned int onRecalled() override { return note("recalled"); }
    unsigned int onSceneListChanged() override { return note("scenes"); }
    unsigned int onProjectChanged() override
    {
        log() << "project";
        return TAVRIN::TavrinGUISystem::onProjectChanged();
    }
    unsigned int onReceiveLocalEvent(unsigned int n) override { return note(QString("local %1").arg(n)); }
    // The base is not called, so a test sees which mode was asked for while the views stay as they
    // are.
    unsigned int transitionViews(GUIMode mode) override { return note(QString("mode %1").arg(mode)); }
    void onReceiveMessage(TMS::AbstractMessage message) override
    {
        messageThreadIsGui = QThread::currentThread() == qApp->thread();
        lastMessage = message;
        log() << QString("message %1").arg(message.data("CommandName").toString());
        TAVRIN::TavrinGUISystem::onReceiveMessage(message);
    }
    void onChangeSystemInfo() override
    {
        ++systemInfoCalls;
        TAVRIN::TavrinGUISystem::onChangeSystemInfo();
    }
    jerr_t sendOpenViewEvent(const QString& view, const QMap<QString, QVariant>& options, bool post) override
    {
        {
            // Guards against openedViews() reading at the same time from another thread. The block
            // ends before the base call, so the lock is not held while the view is opened.
            std::lock_guard<std::mutex> lock(openMutex);
            opened.push_back(qMakePair(view, options));
        }
        return TAVRIN::TavrinGUISystem::sendOpenViewEvent(view, options, post);
    }
    // Returns a copy, so the caller can look through it without the lock while more views are
    // added.
    std::vector<QPair<QString, QMap<QString, QVariant>>> openedViews()
    {
        std::lock_guard<std::mutex> lock(openMutex);
        return opened;
    }
    bool invokeHome(UIWidgets::HUIButtonEvent& event) override
    {
        if (!recordKeys) {
            return TAVRIN::TavrinGUISystem::invokeHome(event);
        }
        log() << QString("home %1").arg(event.type() == UIWidgets::HUIButtonEvent::ButtonPress ? "press" : "release");
        return true;
    }
    bool invokeLibrary(UIWidgets::HUIButtonEvent& event) override
    {
        if (!recordKeys) {
            return TAVRIN::TavrinGUISystem::invokeLibrary(event);
        }
        log() << QString("library %1").arg(event.type() == UIWidgets::HUIButtonEvent::ButtonPress ? "press" : "release");
        return true;
    }
    // Home and Library only log what reaches them.
    bool recordKeys = false;
    void setRunMode(unsigned int mode) { m_runMode = mode; }
    // While true, getFxEDITStatus() answers with the plain fxStatus field; set it to false to test
    // the hub's own status.
    bool useFxStatus = true;
    unsigned int fxStatus = 0;
    unsigned int getFxEDITStatus() const override
    {
        return useFxStatus ? fxStatus : TAVRIN::TavrinGUISystem::getFxEDITStatus();
    }
    unsigned int setFxEDITLED(unsigned char index, bool on) override
    {
        // The index goes straight into a two-element array, so only 0 and 1 are valid.
        leds[index] = on;
        return 0;
    }
    bool leds[2] = {false, false};
    int systemInfoCalls = 0;
    bool messageThreadIsGui = false;
    TMS::AbstractMessage lastMessage;

private:
    unsigned int note(const QString& what)
    {
        log() << what;
        return 0;
    }
    std::mutex openMutex;
    std::vector<QPair<QString, QMap<QString, QVariant>>> opened;
};

// The console's layers on one course, a page on each, the hub in a window.
class HubFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        log().clear();
        hub.setParent(qApp);
        window.reset(new UIWidgets::Window(800, 480, hub));
        ASSERT_EQ(0u, course.initialize("MainCourse", window->getRootWidget()));
        const char* names[] = {"LayerMain", "LayerService",     "LayerConfirmation", "LayerHelp",
                               "LayerLibrary", "LayerContextMenu", "LayerLogin"};
        // Runs over kLayers entries of names, so the list and the constant must change together.
        for (int i = 0; i < kLayers; ++i) {
            layers[i].reset(new UIWidgets::ViewLayer());
            (void)layers[i]->initialize(names[i], "", 0, 0, 800, 480);
            ASSERT_EQ(0u, course.addLayer(*layers[i]));
        }
        ASSERT_EQ(0u, hub.addCourse(course));
        for (Holder* h : {&overview, &chView, &service, &progress, &help}) {
            ASSERT_EQ(0u, hub.addViewHolder(h));
        }
        window->show();
    }
    // The hub is a member of the fixture and not a heap object, so it must not stay a child of the
    // application, which deletes its children.
    void TearDown() override { hub.setParent(nullptr); }
    Page* page(Holder& h) { return static_cast<Page*>(h.view()); }

    // Member order matters: the application comes first, and the hub is constructed before the
    // window, course, layers and holders. Destruction runs backwards, so the hub outlives them
    // all.
    AppFirst appFirst;
    Hub hub;
    std::unique_ptr<UIWidgets::Window> window;
    UIWidgets::ViewCourse course;
    static const int kLayers = 7;
    std::unique_ptr<UIWidgets::ViewLayer> layers[kLayers];
    // No parent is given because the fixture itself destroys these holders. Holders made with new
    // in a test get the hub as parent instead.
    Holder overview{nullptr, "LayerMain", "View_Overview", true};
    Holder chView{nullptr, "LayerMain", "View_ChView", true};
    Holder service{nullptr, "LayerService", "View_ServiceScene", true};
    Holder progress{nullptr, "LayerConfirmation", "View_ConfirmProgressBarSaveLoad", true};
    Holder help{nullptr, "LayerHelp", "View_Help", true};
    QMap<QString, QVariant> none;
};

}  // namespace hubtest

#endif
