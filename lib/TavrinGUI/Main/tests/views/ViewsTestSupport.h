// The channel and routing pages on a running console core: a device-control
// thread on the real descriptors, the "GUIBridge" thread and the GUI hub with
// the console's layers in an offscreen window, the pages of this library and
// recording pages for the ones they open. Built once per test program.
#ifndef TAVRINGUI_MAIN_TESTS_VIEWS_VIEWSTESTSUPPORT_H
#define TAVRINGUI_MAIN_TESTS_VIEWS_VIEWSTESTSUPPORT_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QMap>
#include <QStringList>
#include <QTimerEvent>
#include <QVariant>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "DeviceControlTestSupport.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinView.h"
#include "UI/GUISystem/ViewCourse.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUISystem/Window.h"
#include "WMSG/IWarningMessageCallback.h"

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace TAVRIN {
class TavrinGUIBridgeThread;
inline void PrintTo(const TavrinChInfo& channel, std::ostream* out)
{
    *out << channel.toString(TavrinChInfo::STR_DUMP);
}
}  // namespace TAVRIN

namespace viewtest {

// The GUI status module address, and a mask with every bit set.
const char* const kModule = "/ConsoleStatus/GUI:0/Module:0";
const unsigned int kAll = 0xFFFFFFFFu;

QApplication& app();

// Processes events until the condition holds; false after timeoutMs.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 60000);

inline TAVRIN::TavrinChInfo ch(int category, int id)
{
    return TAVRIN::TavrinChInfo(category, id, false);
}

// An open request as the hub received it.
struct Request {
    QString view;
    QMap<QString, QVariant> options;
    bool posted;
};

class Hub : public TAVRIN::TavrinGUISystem {
public:
    jerr_t sendOpenViewEvent(const QString& view, const QMap<QString, QVariant>& options, bool post) override
    {
        requests.push_back(Request{view, options, post});
        return TAVRIN::TavrinGUISystem::sendOpenViewEvent(view, options, post);
    }
    // The last request for the view, or null.
    const Request* lastRequest(const QString& view) const;
    // The hub keeps the focused view by pointer: a test that deletes views
    // lets it go first.
    void forgetFocusedView() { m_focusView = nullptr; }
    // Whether the bridge has raised an event the 30 ms drain has not taken.
    bool eventsPending() const
    {
        for (const auto& pending : m_pendingEvents) {
            if (pending.second.load(std::memory_order_acquire)) {
                return true;
            }
        }
        return false;
    }
    // Runs that drain now, as its timer would.
    void drainEvents()
    {
        if (m_eventTimerId != 0) {
            QTimerEvent tick(m_eventTimerId);
            timerEvent(&tick);
        }
    }
    // The editor's save dialog of the log export: tests give its answer.
    QString getOpenLogFilePath(const QString& name) const override
    {
        logPathAsked << name;
        return logPathAnswer;
    }
    unsigned int setOpenLogFilePath(const QString& folder) override
    {
        logFolder = folder;
        return 0;
    }
    std::vector<Request> requests;
    QString logPathAnswer;
    mutable QStringList logPathAsked;
    QString logFolder;
};

// A page this library only opens by name: it records what it was opened with.
class Page : public TAVRIN::TavrinView {
public:
    Page(UIWidgets::ViewInfo& info, QWidget* parent);
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    std::vector<QMap<QString, QVariant>> opens;
    std::vector<QMap<QString, QVariant>> notes;
};

// The user messages raised, in order.
class Warnings : public WMSG::IWarningMessageCallback {
public:
    unsigned onSetMessage(const char* id, unsigned, unsigned, const char* text) override;
    QStringList ids;
    QStringList texts;
    void clear()
    {
        ids.clear();
        texts.clear();
    }
};

class Console {
public:
    static Console& get();
    static void release();
    ~Console();

    // Opens a view at once; false when the GUI system refuses.
    bool open(const char* view, const QMap<QString, QVariant>& options = QMap<QString, QVariant>());
    void close(const char* layer);
    // The view of a holder (made on first open), as T.
    template <class T>
    T* view(const char* name)
    {
        UIWidgets::ViewHolder* holder = hub.viewHolder(QString::fromLatin1(name));
        return holder != nullptr ? dynamic_cast<T*>(holder->view()) : nullptr;
    }
    Page* page(const char* name) { return view<Page>(name); }
    // Makes the views of this library again (for another console model).
    void remakeViews();
    // Closes and deletes the named views and forgets what their holders kept
    // between openings: the next opening makes a fresh page, as the
    // program's first would. The console outlives the tests, and a page
    // keeps its sort, bank and categories across openings.
    void dropViews(std::initializer_list<const char*> names);
    QString current(const char* layer) { return hub.viewLayer(QString::fromLatin1(layer)).currentViewName(); }

    // The parameter tree through the hub's models, and the selected channel.
    // The accounts (who is logged in, the passwords) are the tests' own
    // setting-up: written past the user-level filter, as the login and the
    // console's own account data are; a page's edit of them is not.
    unsigned int set(const QString& address, const JVariant& value);
    JVariant get(const QString& address);
    // Writes the selected channel and waits until views follow it.
    void select(const TAVRIN::TavrinChInfo& channel);
    TAVRIN::TavrinChInfo selected();
    // Returns once the hub has delivered every change made before (its
    // 30 ms drain run at once).
    void settle();
    // Moves the slides and fades on screen to their end.
    void finishSlides();
    // Everything back to a known start: layers closed, the copy buffer
    // emptied, channel 1 selected, messages and requests forgotten.
    void reset();

    tavrintest::CoreFolder folder;
    tavrintest::DeviceControlThread control;
    tavrintest::Worker sync;
    tavrintest::Worker diag;
    tavrintest::TestSystem system;
    std::unique_ptr<TAVRIN::TavrinGUIBridgeThread> bridge;
    Hub hub;
    std::unique_ptr<UIWidgets::Window> window;
    UIWidgets::ViewCourse course;
    std::vector<std::unique_ptr<UIWidgets::ViewLayer>> layers;
    Warnings warnings;

private:
    Console();
    // Sends a marker to a thread and waits until the count of those it
    // passed reaches the ones sent: what the thread had before is handled.
    void pass(TMS::AbstractThread& thread, unsigned int id, const std::atomic<unsigned int>& passed,
              unsigned int& sent);
    std::atomic<unsigned int> m_bridgeMarkersPassed{0};
    unsigned int m_bridgeMarkersSent = 0;
    unsigned int m_controlMarkersSent = 0;
};

// Addresses of the visible widgets under a view (the view itself excluded)
// that name no parameter or node.
QStringList unresolvedAddresses(QWidget& view);
// Images named by the visible buttons, labels and plain widgets under a
// view that are not compiled in.
QStringList missingImages(QWidget& view);
// Soft assertions logged from the GUI's code since the last clear.
QStringList softAssertions();
void clearSoftAssertions();
// Saves a picture of the console screen under the screenshot folder
// (ZQ_SCREENSHOT_DIR, else the test's working folder) and returns its path.
QString saveScreen(const QString& name);
// Pixels of a part of a view (in the view) that a widget claiming to be
// opaque there (the view too) leaves clear, its children's painting
// included: on screen they keep whatever was shown before.
int unpaintedPixels(QWidget& view, const QRect& part);
// Pixels of a part of a view (in the view) whose grey changes by more than
// a fifth of its range when a widget over it is hidden: what it hides there.
int pixelsChangedByHiding(QWidget& view, QWidget& over, const QRect& part);

// Selects a console model for a scope.
class Model {
public:
    explicit Model(unsigned int type)
    {
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(type, false);
        TAVRIN::TavrinChInfo::resetProductType();
    }
    ~Model()
    {
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(TAVRIN::TavrinProductInfo::PRODUCT_NONE,
                                                                       false);
        TAVRIN::TavrinChInfo::resetProductType();
    }
};

// The four console models, for parameterised tests.
struct ModelCase {
    unsigned int type;
    const char* name;
};
extern const ModelCase kModels[4];
// A parameterised test's name for a model case ("ZQ_RACK" for "ZQ-RACK").
std::string modelTestName(const ::testing::TestParamInfo<ModelCase>& info);

}  // namespace viewtest

#endif
