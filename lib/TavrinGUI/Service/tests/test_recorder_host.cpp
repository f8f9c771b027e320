// The recorder list and its status publishing against the recorder host on
// its own thread, with the module stand-in serving a real folder over a
// pseudo-terminal: listing, sorting, marks, folders, the transport, a
// recording read back from the disk, unmounting, and the console link's
// requests arriving from another thread.
#include "ServicePagesSupport.h"

#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/RecPlayCommandManager.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "RecPlay/Core/TavrinRecPlayThread.h"
#include "TavrinCore/TavrinEventExecutor.h"
#include "TavrinCore/TavrinUpdateAccessor.h"
#include "TavrinGUI/Service/RecorderItemCacheList.h"
#include "TavrinGUI/Service/RecorderStatusManager.h"
#include "TavrinGUI/Service/View_ServiceRecorder.h"
#include "TavrinGUI/TavrinTable.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyRecorder.h"
#include "UI/GUIWidget/PAButton.h"
#include "oswrap/oswrap.h"
#include "platform/RecorderModule/RecorderModuleStandIn.h"
#include "platform/RecorderModule/tests/RecorderModuleTestSupport.h"
#include "zqtest/TempDir.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <sndfile.h>

#include <atomic>
#include <functional>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <thread>
#include <time.h>
#include <unistd.h>

using TAVRIN::RecorderItemCacheList;
typedef RecorderItemCacheList L;
using servicepages::waitFor;
namespace fs = std::filesystem;

// Opens the recorder page on a tab and checks and saves its screen.
void checkRecorderScreen(servicepages::Console& c, unsigned int tab, const QString& picture);

namespace {

void writeWav(const std::string& path, int seconds)
{
    zqtest::writeSilentWav(path, 44100, 2, seconds);
}

QString status(const char* path)
{
    return QStringLiteral("/Status/Recorder:0/") + QLatin1String(path);
}

// Two songs, a hidden one, a folder with two more and a text file.
void makeStick(const std::string& stick)
{
    ASSERT_TRUE(fs::create_directory(stick));
    writeWav(stick + "/b.wav", 2);
    writeWav(stick + "/a.wav", 1);
    writeWav(stick + "/.hidden.wav", 1);
    ASSERT_TRUE(fs::create_directory(stick + "/takes"));
    writeWav(stick + "/takes/inner.wav", 1);
    writeWav(stick +
                 "/takes/\xC3\xB1"
                 "and\xC3\xBA.wav",
             1);
    std::ofstream(stick + "/notes.txt") << "set list";
}

// The recorder thread under its system, until its host runs.
void startRecorder(TAVRIN::TavrinRecPlayThread& recorder, tavrintest::TestSystem& system)
{
    ASSERT_EQ(0, recorder.initialize("RecPlay", 0, 2, 20000, 20000, 200, 10, TMS::AbstractMessage::getNullDataMap()));
    system.children = {&recorder};
    ASSERT_TRUE(system.startAll("RecSystem"));
    ASSERT_TRUE(waitFor([&recorder] { return recorder.isRecPlayInitialized(); }));
}

// A list over the stick's folder; the fixtures below bring the hosts.
class RecorderStick : public servicepages::ServiceTest {
protected:
    void SetUp() override
    {
        servicepages::ServiceTest::SetUp();
        stick = folder / "STICK";
        ASSERT_NO_FATAL_FAILURE(makeStick(stick));
        updateMade = TAVRIN::initializeTavrinUpdate() == 0;
    }
    void TearDown() override
    {
        COMM::setCommPortDevice(TAVRIN::TavrinRecPlayThread::kPortId, nullptr);
        if (updateMade) {
            (void)TAVRIN::finalizeTavrinUpdate();
        }
        servicepages::ServiceTest::TearDown();
    }
    QStringList names() const
    {
        QStringList out;
        for (const TAVRIN::RecorderItemCache& item : *list) {
            out << QString::fromStdString(item.fileInfo().m_Name);
        }
        return out;
    }
    bool idleAnd(const std::function<bool()>& condition)
    {
        return waitFor([&] { return list->getPendingRequest() == L::PENDING_NONE && condition(); });
    }
    // The host keeps one request in flight and refuses another meanwhile;
    // its own reads of the storage may hold it, longer on a busy machine.
    // A request the list refused changed nothing, so it is made again until
    // it is taken.
    bool taken(const std::function<unsigned int()>& request)
    {
        return waitFor([&] { return request() == 0; });
    }
    const TAVRIN::RecorderItemCache& entry(const char* name)
    {
        return list->getItemCache(static_cast<unsigned int>(list->getFileIndex(QString::fromUtf8(name))));
    }

    zqtest::TempDir folder{"recpage"};
    std::string stick;
    std::unique_ptr<L> list;
    bool updateMade = false;
};

class RecorderHost : public RecorderStick {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RecorderStick::SetUp());
        ASSERT_NO_FATAL_FAILURE(zqtest::openRecorderModuleStandIn(module));
        // The list is made before the host runs: it must take it up later.
        list.reset(new L(true));
        (void)list->pushSortHistory(L::SORT_TITLE, false);
        (void)list->pushSortHistory(L::SORT_TYPE, true);
        ASSERT_EQ(nullptr, TAVRIN::TavrinRecPlayFacade().getHost());
        ASSERT_NO_FATAL_FAILURE(startRecorder(recorder, system));
        module->powerUp();
        module->attach(stick);
        ASSERT_TRUE(waitFor([this] { return list->getDeviceKind() == L::DEVICE_USB && list->size() == 3; }));
    }
    void TearDown() override
    {
        list.reset();
        (void)system.release();
        // The process-wide list may have taken the host up meanwhile: it
        // lets it go now, not at its next look, so the next test starts clean.
        EXPECT_TRUE(QMetaObject::invokeMethod(&L::getInstance(), "watchHost"));
        module.reset();
        RecorderStick::TearDown();
    }

    std::unique_ptr<PLATFORM::RecorderModuleStandIn> module;
    TAVRIN::TavrinRecPlayThread recorder;
    tavrintest::TestSystem system;
};

TEST_F(RecorderHost, ListsMarksChangesFolderAndPublishes)
{
    EXPECT_EQ(QStringList({"takes", "a.wav", "b.wav"}), names());
    EXPECT_TRUE(entry("a.wav").isMarked());
    EXPECT_FALSE(entry("takes").isMarked());
    EXPECT_EQ(QStringLiteral("/"), list->getCurrentDirPath());
    EXPECT_TRUE(waitFor([&] { return c.get(status("PlayList:0/TotalSongs:0")).toUInt32(nullptr) == 3u; }));
    EXPECT_EQ(1, c.get(status("PlayList:0/DeviceKind:0")).toInt32());
    EXPECT_EQ(QStringLiteral("takes"),
              QString::fromUtf8(c.get(status("PlayList:0/Song:0/FileName:0")).toString(nullptr)));
    EXPECT_EQ(1u, c.get(status("PlayList:0/Song:0/Attribute:0")).toUInt32(nullptr));

    // A changed mark survives a reload of the same folder.
    ASSERT_EQ(0u, list->togglePlayListMark(1));
    EXPECT_EQ(0u, c.get(status("PlayList:0/Song:1/CheckMark:0")).toUInt32(nullptr));
    ASSERT_EQ(0u, list->reload(list->getCurrentDirPath()));
    EXPECT_FALSE(entry("a.wav").isMarked());

    QSignalSpy changed(list.get(), &L::changeCurDir);
    ASSERT_TRUE(taken([&] { return list->changeDirectory("takes"); }));
    EXPECT_EQ(L::kFailed, list->changeDirectory("takes"));  // one request at a time
    ASSERT_TRUE(idleAnd([&] { return list->getCurrentDirPath() == QStringLiteral("/takes") && list->size() == 2; }));
    // A name beyond ASCII reaches the host as the UTF-8 its cache keeps.
    const QString accented = QString::fromUtf8(
        "\xC3\xB1"
        "and\xC3\xBA.wav");
    ASSERT_GE(list->getFileIndex(accented), 0);
    EXPECT_TRUE(taken([&] { return list->transportProc(L::CMD_PLAY, accented); }));
    ASSERT_TRUE(idleAnd([&] { return list->getTransport() == RecPlay::TRANSPORT_STOP; }));
    EXPECT_EQ(accented, list->getLastPlayFileName());
    EXPECT_EQ(1, changed.count());
    EXPECT_EQ(QStringLiteral("/takes"), QString::fromUtf8(c.get(status("PlayList:0/DirPath:0")).toString(nullptr)));
    ASSERT_TRUE(taken([&] { return list->execChangeDirectory(QStringLiteral(".."), 0); }));
    ASSERT_TRUE(idleAnd([&] { return list->getCurrentDirPath() == QStringLiteral("/") && list->size() == 3; }));
    // Another folder and back: every song is marked again.
    EXPECT_TRUE(entry("a.wav").isMarked());

    // Unmounting empties the list.
    module->detach();
    ASSERT_TRUE(waitFor([&] { return list->getDeviceKind() == L::DEVICE_NONE && list->empty(); }));
    EXPECT_TRUE(waitFor([&] { return c.get(status("PlayList:0/DeviceKind:0")).toInt32() == 0; }));
}

TEST_F(RecorderHost, PlaysAndRecordsAFileReadBack)
{
    // The module plays a song through at once: the list hears the end.
    QSignalSpy transport(list.get(), &L::changeTransport);
    ASSERT_EQ(0u, list->setSelected(static_cast<unsigned int>(list->getFileIndex(QStringLiteral("a.wav")))));
    ASSERT_TRUE(taken([&] { return list->execTransportCommand(L::TRANSPORT_PLAY_OR_PAUSE); }));
    EXPECT_EQ(L::kFailed, list->transportProc(L::CMD_PLAY, QStringLiteral("b.wav")));  // one at a time
    ASSERT_TRUE(idleAnd([&] { return transport.count() > 0 && list->getTransport() == RecPlay::TRANSPORT_STOP; }));
    EXPECT_EQ(QStringLiteral("a.wav"), list->getLastPlayFileName());
    EXPECT_EQ(unsigned(L::CMD_PLAY), list->getLastRecPlayCommand());
    EXPECT_EQ(0u, entry("a.wav").getPlayState());
    EXPECT_EQ(QStringLiteral("a.wav"),
              QString::fromUtf8(c.get(status("PlayList:0/Current:0/FileName:0")).toString(nullptr)));
    EXPECT_EQ(1u, c.get(status("PlayList:0/Current:0/PlayTime:0")).toUInt32(nullptr));
    EXPECT_EQ(0u, c.get(status("Transport:0/State:0")).toUInt32(nullptr));

    // Record at once; the new file enters the list while it records.
    const size_t before = list->size();
    ASSERT_TRUE(taken([&] { return list->execTransportCommand(L::TRANSPORT_REC_AND_START); }));
    ASSERT_TRUE(idleAnd([&] { return list->getRecState() == L::REC_RECORDING && list->size() == before + 1; }));
    const QString recorded = list->getLastPlayFileName();
    ASSERT_TRUE(recorded.endsWith(QStringLiteral(".wav")));
    EXPECT_EQ(unsigned(TAVRIN::RecorderItemCache::PLAY_RECORDING), entry(recorded.toUtf8().constData()).getPlayState());
    module->recordSeconds(2);
    ASSERT_TRUE(taken([&] { return list->execTransportCommand(L::TRANSPORT_STOP); }));
    ASSERT_TRUE(idleAnd([&] { return list->getTransport() == RecPlay::TRANSPORT_STOP; }));
    EXPECT_EQ(L::REC_IDLE, list->getRecState());

    SF_INFO info = {};
    SNDFILE* file = sf_open((stick + "/" + recorded.toStdString()).c_str(), SFM_READ, &info);
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(48000, info.samplerate);
    EXPECT_EQ(2, info.channels);
    EXPECT_EQ(2 * 48000, info.frames);
    sf_close(file);

    // Deleting it selects its neighbour and counts as done.
    c.warnings.clear();
    ASSERT_TRUE(taken([&] { return list->deleteFile(recorded.toUtf8().constData()); }));
    ASSERT_TRUE(idleAnd([&] { return list->getFileIndex(recorded) < 0; }))
        << list->getPendingRequest() << " " << c.warnings.ids.join(",").toStdString() << " "
        << names().join(",").toStdString() << " " << fs::exists(stick + "/" + recorded.toStdString());
    EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_MENU_GENERIC_DELETE")));
    EXPECT_FALSE(fs::exists(stick + "/" + recorded.toStdString()));
}

// The OS wrapper's clock at real speed, moved ahead when the test says; it
// is taken away after the fixture has ended the recorder.
class OffsetClock {
public:
    OffsetClock()
    {
        offset().store(0);
        (void)oswrap_SetTimeCallback(&OffsetClock::read, nullptr);
    }
    ~OffsetClock() { (void)oswrap_SetTimeCallback(nullptr, nullptr); }
    OffsetClock(const OffsetClock&) = delete;
    OffsetClock& operator=(const OffsetClock&) = delete;
    void advance(unsigned int ms) { offset().fetch_add(ms); }

private:
    static std::atomic<unsigned int>& offset()
    {
        static std::atomic<unsigned int> value{0};
        return value;
    }
    static unsigned int read(void*)
    {
        struct timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<unsigned int>(static_cast<unsigned long long>(ts.tv_sec) * 1000ull +
                                         static_cast<unsigned long long>(ts.tv_nsec / 1000000)) +
               offset().load();
    }
};

class RecorderHostOnClock : public RecorderHost {
protected:
    void SetUp() override
    {
        RecorderHost::SetUp();
        // The process-wide list of earlier tests would hear this host's
        // failures too and warn of them: it is taken off the host, and does
        // not take it up again while the host lasts.
        L& other = L::getInstance();
        ASSERT_TRUE(QMetaObject::invokeMethod(&other, "watchHost"));
        const std::shared_ptr<RecPlay::IRecPlayHost> host = TAVRIN::TavrinRecPlayFacade().getHost();
        ASSERT_NE(nullptr, host);
        (void)host->unregistCallback(other);
    }
    OffsetClock clock;  // made before the host, gone after it
};

// A recording start that fails, refused by the module or never answered by
// it, leaves the recorder as it was before: the keys work again.
TEST_F(RecorderHostOnClock, AFailedRecordingStartReturnsToIdle)
{
    const fs::path away = fs::path(stick).string() + ".away";
    const struct {
        const char* what;
        std::function<void()> fail;     // before the start
        std::function<void()> settle;   // once the start was taken
        std::function<void()> restore;
    } cases[] = {
        {"refused: the folder is gone", [&] { fs::rename(stick, away); }, [] {}, [&] { fs::rename(away, stick); }},
        // The start is lost; what the host sends after its give-up is answered.
        {"silent module", [&] { module->hangAtNext(0x34); },
         [&] {
             ASSERT_TRUE(waitFor([&] { return module->isHung(); })) << "the start reached the module";
             clock.advance(RecPlay::RecPlayCommandManager::kResponseTimeoutMs + 1);
             module->answerAgain();
         },
         [] {}},
    };
    const auto failures = [&] { return c.warnings.ids.count(QStringLiteral("WMID_OPERATION_FAILED")); };
    ASSERT_EQ(0u, list->setSelected(static_cast<unsigned int>(list->getFileIndex(QStringLiteral("a.wav")))));
    for (const auto& k : cases) {
        k.fail();
        ASSERT_TRUE(taken([&] { return list->execTransportCommand(L::TRANSPORT_REC_AND_START); })) << k.what;
        EXPECT_EQ(L::REC_STARTING, list->getRecState()) << k.what;
        EXPECT_EQ(2u, c.get(status("Transport:0/RecState:0")).toUInt32(nullptr)) << k.what;
        c.warnings.clear();  // a start the busy host refused has warned already
        k.settle();
        ASSERT_TRUE(idleAnd([&] { return list->getRecState() == L::REC_IDLE; }))
            << k.what << ": rec state " << list->getRecState();
        EXPECT_TRUE(waitFor([&] { return c.get(status("Transport:0/RecState:0")).toUInt32(nullptr) == 0u; })) << k.what;
        EXPECT_EQ(1, failures()) << k.what << ": " << c.warnings.ids.join(",").toStdString();
        k.restore();

        // Play/Pause plays the selected song again, and a recording starts.
        ASSERT_TRUE(taken([&] { return list->execTransportCommand(L::TRANSPORT_PLAY_OR_PAUSE); })) << k.what;
        EXPECT_EQ(QStringLiteral("a.wav"), list->getLastPlayFileName()) << k.what;
        ASSERT_TRUE(idleAnd([&] { return list->getTransport() == RecPlay::TRANSPORT_STOP; })) << k.what;
        ASSERT_TRUE(taken([&] { return list->execTransportCommand(L::TRANSPORT_REC_AND_START); })) << k.what;
        ASSERT_TRUE(idleAnd([&] { return list->getRecState() == L::REC_RECORDING; })) << k.what;
        ASSERT_TRUE(taken([&] { return list->execTransportCommand(L::TRANSPORT_STOP); })) << k.what;
        ASSERT_TRUE(idleAnd([&] { return list->getTransport() == RecPlay::TRANSPORT_STOP; })) << k.what;
    }
}

TEST_F(RecorderHost, NothingIsKeptOfAHostThatEnded)
{
    std::weak_ptr<RecPlay::IRecPlayHost> host = TAVRIN::TavrinRecPlayFacade().getHost();
    ASSERT_FALSE(host.expired());
    (void)system.release();
    // The list held no host of its own: it is gone, and so is its storage.
    EXPECT_TRUE(waitFor([&] { return host.expired(); }));
    ASSERT_TRUE(waitFor([&] { return list->getDeviceKind() == L::DEVICE_NONE && list->empty(); }));
    EXPECT_EQ(4u, list->getTransport());
    EXPECT_EQ(L::kFailed, list->execTransportCommand(L::TRANSPORT_PLAY_OR_PAUSE));
}

TEST_F(RecorderHost, RefusedStepIsNeitherSuccessNorTheLastCommand)
{
    // A name the storage does not hold: the host refuses to send it.
    EXPECT_EQ(L::kFailed, list->transportProc(L::CMD_PLAY, QStringLiteral("missing.wav")));
    EXPECT_EQ(L::PENDING_NONE, list->getPendingRequest());
    EXPECT_EQ(unsigned(L::CMD_NONE), list->getLastRecPlayCommand());
    EXPECT_EQ(L::kFailed, list->execTransportCommand(L::TRANSPORT_PLAY, QStringLiteral("missing.wav")));
    EXPECT_EQ(unsigned(L::CMD_NONE), list->getLastRecPlayCommand());
}

TEST_F(RecorderHost, ScreensOfThePageOverAStickOnEveryModel)
{
    TAVRIN::RecorderItemCacheList::setInstancePtr(list.get());
    ASSERT_EQ(0u, list->setSelected(static_cast<unsigned int>(list->getFileIndex(QStringLiteral("a.wav")))));
    for (const viewtest::ModelCase& m : viewtest::kModels) {
        viewtest::Model model(m.type);
        servicepages::dropPage("View_ServiceRecorder");
        checkRecorderScreen(c, 0, m.name + QStringLiteral("_recorder_titlelist_stick"));
        TAVRIN::View_ServiceRecorder* page = servicepages::pageOf<TAVRIN::View_ServiceRecorder>("View_ServiceRecorder");
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(3u, page->titleTable()->cellCount());
        checkRecorderScreen(c, 1, m.name + QStringLiteral("_recorder_inout_stick"));
    }
    servicepages::dropPage("View_ServiceRecorder");
    (void)c.set("/ConsoleStatus/GUI:0/View_ServiceRecorder:0/Tab:0/Page:0", JVariant(0u));
    TAVRIN::RecorderItemCacheList::setInstancePtr(nullptr);
}

TEST_F(RecorderHost, PageSortsFromItsHeadersAndEntersFolders)
{
    typedef TAVRIN::View_ServiceRecorder P;
    TAVRIN::RecorderItemCacheList::setInstancePtr(list.get());
    servicepages::dropPage("View_ServiceRecorder");
    ASSERT_TRUE(servicepages::openPage("View_ServiceRecorder", QMap<QString, QVariant>{{"_TabPage", 0}}));
    c.settle();
    P* page = servicepages::pageOf<P>("View_ServiceRecorder");
    ASSERT_NE(nullptr, page);
    UIWidgets::PAWidget* titles = page->findChildByTag(P::TAG_TITLE_LIST, 0xFFFFFFFFu);
    ASSERT_NE(nullptr, titles);
    auto header = [&](unsigned int tag) {
        return qobject_cast<UIWidgets::PAButton*>(titles->findChildByTag(tag, 0xFFFFFFFFu));
    };
    // The name header twice: forward, then reversed; another header starts forward.
    const struct {
        unsigned int tag;
        unsigned int key;
        bool reverse;
    } presses[] = {{P::TAG_HEADER_NAME, L::SORT_TITLE, false},
                   {P::TAG_HEADER_NAME, L::SORT_TITLE, true},
                   {P::TAG_HEADER_ARTIST, L::SORT_ARTIST, false}};
    for (const auto& p : presses) {
        page->releasedButtonListHeaderEvent(header(p.tag));
        EXPECT_EQ(p.key, list->sortKey()) << p.tag;
        EXPECT_EQ(p.reverse, list->sortReverse()) << p.tag;
    }
    page->releasedButtonListHeaderEvent(header(P::TAG_HEADER_NAME));
    EXPECT_EQ(QStringList({"a.wav", "b.wav", "takes"}), names());
    // At the root the folder-up button is off; a touch on a folder enters it.
    UIWidgets::PAWidget* up = titles->findChildByTag(P::TAG_DIR_UP, 0xFFFFFFFFu);
    ASSERT_NE(nullptr, up);
    EXPECT_FALSE(up->isEnabled());
    // The touch leaves the request to the list, which the host may refuse
    // while it is busy: touched again until the list waits for the folder.
    ASSERT_TRUE(waitFor([&] {
        page->selectFileEvent(static_cast<jsize32_t>(list->getFileIndex(QStringLiteral("takes"))));
        return list->getPendingRequest() == L::PENDING_CHANGE_DIR ||
               list->getCurrentDirPath() == QStringLiteral("/takes");
    }));
    ASSERT_TRUE(idleAnd([&] { return list->getCurrentDirPath() == QStringLiteral("/takes") && list->size() == 2; }));
    c.settle();
    EXPECT_TRUE(up->isEnabled());
    EXPECT_EQ(2u, page->titleTable()->cellCount());
    c.close("LayerService");
    servicepages::dropPage("View_ServiceRecorder");
    TAVRIN::RecorderItemCacheList::setInstancePtr(nullptr);
}

TEST_F(RecorderHost, LinkEventsFromAnotherThreadAreCarriedOutInTheGuiThread)
{
    TAVRIN::TavrinEventExecutor::setRecorder(list.get());
    // The link's play may meet a busy host, as a touch may: it is sent again
    // until the list has taken it (a refused play changes nothing).
    ASSERT_TRUE(waitFor([&] {
        std::thread link([] {
            (void)TAVRIN::TavrinEventExecutor::playList(0, "OPERATE:Sort MODE:Time DIR:1");
            (void)TAVRIN::TavrinEventExecutor::transport(0, "OPERATE:Play FILENAME:b.wav NUMBER:2");
        });
        link.join();
        QCoreApplication::sendPostedEvents();
        return list->getLastPlayFileName() == QStringLiteral("b.wav");
    }));
    ASSERT_TRUE(idleAnd([&] { return list->getLastPlayFileName() == QStringLiteral("b.wav"); }));
    EXPECT_TRUE(waitFor([&] {
        return QString::fromUtf8(c.get(status("PlayList:0/Current:0/FileName:0")).toString(nullptr)) ==
               QStringLiteral("b.wav");
    }));
    EXPECT_EQ(unsigned(L::SORT_TIME), list->sortKey());
    EXPECT_TRUE(list->sortReverse());
    EXPECT_EQ(QStringList({"b.wav", "a.wav", "takes"}), names());
    TAVRIN::TavrinEventExecutor::setRecorder(nullptr);
}

// Hosts that start one after another while the list exists, each done
// reporting its stick before the list's first use. The list's own watch is
// stopped: it looks when the test says.
class RecorderHostBeforeFirstUse : public RecorderStick {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RecorderStick::SetUp());
        list.reset(new L());
        const QList<QTimer*> timers = list->findChildren<QTimer*>();
        ASSERT_EQ(1, timers.size());
        timers[0]->stop();
        L::setInstancePtr(list.get());
    }
    void TearDown() override
    {
        L::setInstancePtr(nullptr);
        list.reset();
        EXPECT_TRUE(QMetaObject::invokeMethod(&L::getInstance(), "watchHost"));
        RecorderStick::TearDown();
    }
    void watch() { EXPECT_TRUE(QMetaObject::invokeMethod(list.get(), "watchHost")); }
};

TEST_F(RecorderHostBeforeFirstUse, TheListTakesUpWhatItsHostReportedWhicheverUseRegistersIt)
{
    const QString keyFunction = QStringLiteral("/ConsoleSetup/UserDefinedKeys:0/Bank:0/Key:0/Parameter2:0");
    std::unique_ptr<TAVRIN::TavrinUDKeyRecorder> key;
    const struct {
        const char* what;
        std::function<void()> use;
        std::function<void()> done;
    } uses[] = {
        {"the page opened",
         [] {
             servicepages::dropPage("View_ServiceRecorder");
             ASSERT_TRUE(servicepages::openPage("View_ServiceRecorder", QMap<QString, QVariant>{{"_TabPage", 0}}));
         },
         [&] {
             c.close("LayerService");
             servicepages::dropPage("View_ServiceRecorder");
         }},
        // Made while the host runs: the key reads the host's state itself.
        {"a recorder key pressed",
         [&] {
             ASSERT_EQ(0u, c.set(keyFunction, JVariant("Stop", 4)));
             key.reset(new TAVRIN::TavrinUDKeyRecorder(UIWidgets::PanelId(0, 0, 11, 0, 0), 0));
             (void)key->setModelDataCollection(c.hub.modelDataCollection());
             (void)key->initialize();
             ASSERT_EQ(1, key->commandIndex());
             ASSERT_TRUE(key->isConnectStorage());
             (void)key->press();
         },
         [&] {
             key.reset();
             (void)c.set(keyFunction, JVariant("", 0));
         }},
        // What the recorder confirmation's OK asks; the stick has no such file.
        {"the confirmation's delete", [&] { EXPECT_EQ(L::kFailed, list->deleteFile("missing.wav")); }, [] {}},
    };
    enum { BEFORE_THE_USE, RIGHT_AFTER_IT, ONCE_IT_HAS_SETTLED, LOOKS };
    const char* const looks[LOOKS] = {"before the use", "right after it", "once it has settled"};
    const auto reported = [] {
        const std::shared_ptr<RecPlay::IRecPlayData> d = TAVRIN::TavrinRecPlayFacade().getData();
        return d != nullptr && d->getState() == RecPlay::RECPLAY_HOST_MAIN &&
               d->getMode() == RecPlay::RECPLAY_MODE_USB && d->getUsbStorageConnectState() != 0 &&
               d->isSearchEnd(nullptr);
    };
    const auto settle = [&] {
        c.settle();
        QCoreApplication::processEvents();
    };
    for (const auto& u : uses) {
        for (int look = 0; look < LOOKS; ++look) {
            SCOPED_TRACE(std::string(u.what) + ", the watch looking " + looks[look]);
            std::unique_ptr<PLATFORM::RecorderModuleStandIn> module;
            TAVRIN::TavrinRecPlayThread recorder;
            tavrintest::TestSystem system;
            ASSERT_NO_FATAL_FAILURE(zqtest::openRecorderModuleStandIn(module));
            ASSERT_NO_FATAL_FAILURE(startRecorder(recorder, system));
            module->powerUp();
            module->attach(stick);
            ASSERT_TRUE(waitFor(reported));
            QSignalSpy heard(list.get(), &L::changeConnectDevice);

            if (look == BEFORE_THE_USE) {
                watch();
            }
            u.use();
            if (look == RIGHT_AFTER_IT) {
                watch();
            }
            settle();
            if (look == ONCE_IT_HAS_SETTLED) {
                watch();
                settle();
            }
            const bool usb = list->getDeviceKind() == L::DEVICE_USB;
            EXPECT_TRUE(usb) << "device kind " << list->getDeviceKind();
            QStringList listed = names();
            listed.sort();
            EXPECT_EQ(QStringList({"a.wav", "b.wav", "takes"}), listed);
            if (usb) {
                EXPECT_TRUE(
                    taken([&] { return list->execTransportCommand(L::TRANSPORT_PLAY, QStringLiteral("a.wav")); }));
                EXPECT_TRUE(idleAnd([&] {
                    return list->getLastPlayFileName() == QStringLiteral("a.wav") &&
                           list->getTransport() == RecPlay::TRANSPORT_STOP;
                }));
            }
            EXPECT_EQ(1, heard.count()) << "the host's state is taken up once";
            u.done();

            // A host that ends leaves nothing behind. What it sent before
            // it ended is heard first and finds no host: the next one is
            // new to the list until its use.
            (void)system.release();
            settle();
            watch();
            EXPECT_EQ(L::DEVICE_NONE, list->getDeviceKind());
            EXPECT_TRUE(list->empty());
        }
    }
}

}  // namespace
