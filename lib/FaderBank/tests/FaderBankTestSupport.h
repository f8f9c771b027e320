// The console pieces the fader-bank tests run on: real "Mixing" and
// "ConsoleSetup" fields on the tree's lock, lent by the instance broker to
// the console field collection, one model core per field in a core
// collection, a link control with even/odd stereo pairs, and a worker
// thread that runs jobs as another task.
#ifndef FADERBANK_TESTS_FADERBANKTESTSUPPORT_H
#define FADERBANK_TESTS_FADERBANKTESTSUPPORT_H

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "FaderBank/faderbank_DCAChList.h"
#include "FaderBank/faderbank_ILinkControl.h"
#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/ModelCore.h"
#include "ModelFramework/ModelCoreCollection.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "oswrap/oswrap.h"

namespace fbtest {

// Assign is held per channel and per DCA group: 40 input channels, 4 stereo ones and 4 effect
// returns, each with 8 groups. The list test writes input index 34 (32 + 2) and expects channel
// (4, 2) back, so the upper indexes of InputChannel stand for the extended inputs.
inline const char* mixingDescriptor()
{
    return "<function name=\"Mixing\" version=\"01.00.00\" collections=\"8\" parameters=\"8\" datasize=\"0\" "
           "stringsize=\"16\">\n<collections>\n"
           " <collection name=\"InputChannel\" arraysize=\"40\">\n"
           "  <collection name=\"DCAGroup\" arraysize=\"8\">\n"
           "   <parameter name=\"Assign\" type=\"uint8_t\"><maximum>1</maximum><default>0</default></parameter>\n"
           "  </collection>\n </collection>\n"
           " <collection name=\"StInChannel\" arraysize=\"4\">\n"
           "  <collection name=\"DCAGroup\" arraysize=\"8\">\n"
           "   <parameter name=\"Assign\" type=\"uint8_t\"><maximum>1</maximum><default>0</default></parameter>\n"
           "  </collection>\n </collection>\n"
           " <collection name=\"FxRtnChannel\" arraysize=\"4\">\n"
           "  <collection name=\"DCAGroup\" arraysize=\"8\">\n"
           "   <parameter name=\"Assign\" type=\"uint8_t\"><maximum>1</maximum><default>0</default></parameter>\n"
           "  </collection>\n </collection>\n"
           "</collections>\n</function>\n";
}

// SelectedBank accepts 0 to 5, while Bank has five elements, 0 to 4, so the kind with number 5 has
// no remembered selection of its own. The helpers below address these parameters by path, so a
// change of nesting here also changes the paths and the positions of their indexes.
inline const char* consoleSetupDescriptor()
{
    return "<function name=\"ConsoleSetup\" version=\"01.00.00\" collections=\"12\" parameters=\"12\" datasize=\"0\" "
           "stringsize=\"16\">\n<collections>\n"
           " <collection name=\"Common\">\n"
           "  <parameter name=\"SelectedCH\" type=\"uint32_t\"><default>0</default></parameter>\n"
           "  <collection name=\"SendsOnFader\">\n"
           "   <parameter name=\"TargetBus\" type=\"uint32_t\"><default>0</default></parameter>\n"
           "  </collection>\n </collection>\n"
           " <collection name=\"FaderBank\">\n"
           "  <parameter name=\"SelectedBank\" type=\"uint32_t\"><maximum>5</maximum><default>0</default></parameter>\n"
           "  <collection name=\"Bank\" arraysize=\"5\">\n"
           "   <parameter name=\"SelectedCH\" type=\"uint32_t\"><default>0</default></parameter>\n"
           "  </collection>\n"
           "  <collection name=\"CustomBankZQ8\">\n"
           "   <collection name=\"ChStrip\" arraysize=\"4\">\n"
           "    <parameter name=\"Source\" type=\"uint32_t\"><default>0</default></parameter>\n"
           "   </collection>\n  </collection>\n"
           " </collection>\n"
           " <collection name=\"Preference\">\n"
           "  <collection name=\"FaderBank\">\n"
           "   <parameter name=\"MemorizeSel\" type=\"uint32_t\"><maximum>1</maximum><default>0</default></parameter>\n"
           "  </collection>\n </collection>\n"
           "</collections>\n</function>\n";
}

// The same value goes to subscribe when a field is built and to each model core on that field, so
// a core reads the changes marked for this subscriber. The two uses must stay equal.
const unsigned int kGuiSubscriber = 0x80000000u;

// Partners by even/odd id, for every channel that is one side of a pair.
class PairLinkControl : public FaderBank::ILinkControl {
public:
    unsigned int initialize(MMSFUNC::FieldCollection&) override { return 0; }
    unsigned int getStereoLinkPair(const TAVRIN::TavrinChInfo& channel, TAVRIN::TavrinChInfo& partner) const override
    {
        // Cleared before the test below, so a caller that ignores the result finds the invalid
        // identity and not an old partner.
        partner = TAVRIN::TavrinChInfo(-1, -1, false);
        if (!channel.isLRBundleModule()) {
            return 0x80000000u;
        }
        // Flipping the lowest bit swaps the two sides of a pair: id 2 gives 3 and id 3 gives 2, so
        // the partner of a partner is the channel itself.
        partner = TAVRIN::TavrinChInfo(channel.getCategory(), channel.getId() ^ 1, false);
        return 0;
    }
    static FaderBank::ILinkControl* make() { return new PairLinkControl(); }
};

// Built once per test program: the broker and the field table are
// process-wide.
class Console {
public:
    static Console& get()
    {
        // Constructed at the first call, with other threads held until that is done, and destroyed
        // at program exit, where the destructor takes the whole tree down.
        static Console console;
        return console;
    }

    MMS::IField* mixing = nullptr;
    MMS::IField* setup = nullptr;
    std::unique_ptr<ModelFramework::ModelCore> mixingCore;
    std::unique_ptr<ModelFramework::ModelCore> setupCore;
    ModelFramework::ModelCoreCollection models;

    // The GUI's 30 ms timer: every core walks its changes.
    void notify()
    {
        mixingCore->notify();
        setupCore->notify();
    }

    // Writes as another client of the tree would (every subscriber marked).
    unsigned int set(MMS::IField* field, const char* root, const char* path, std::vector<unsigned int> channels,
                     const JVariant& value, unsigned char tag = 0)
    {
        MMSFUNC::MMSAddress address(field, root, path);
        // The address is given five indexes however many the caller passed: {34, 0, 0} becomes
        // {34, 0, 0, 0, 0}, an empty list becomes five zeros, and anything after the fifth is cut
        // off.
        channels.resize(5, 0);
        address.setChVector(channels.data(), 5);
        return field->setPrmFast(value, root, address.addrVector(), address.chVector(), address.vectorLen(), tag, 1,
                                 0, 0, nullptr);
    }
    JVariant get(MMS::IField* field, const char* root, const char* path, std::vector<unsigned int> channels)
    {
        MMSFUNC::MMSAddress address(field, root, path);
        // Padded as in set, so that the five elements handed over below exist.
        channels.resize(5, 0);
        address.setChVector(channels.data(), 5);
        JVariant value;
        (void)address.getValue(value);
        return value;
    }
    unsigned int assign(const char* module, unsigned int channel, unsigned int dca, unsigned int on)
    {
        const std::string path = std::string(module) + "/DCAGroup/Assign";
        // One index per part of the path: the channel for the module, the DCA for DCAGroup and 0
        // for Assign, which is no array. Input 5 on the first DCA is thus {5, 0, 0}.
        return set(mixing, "Mixing", path.c_str(), {channel, dca, 0}, JVariant(on));
    }
    unsigned int setSetup(const char* path, unsigned int value, std::vector<unsigned int> channels = {})
    {
        // Paths without an array need no indexes; the empty default is filled up with zeros in
        // set.
        return set(setup, "ConsoleSetup", path, channels, JVariant(value));
    }
    unsigned int getSetup(const char* path, std::vector<unsigned int> channels = {})
    {
        return get(setup, "ConsoleSetup", path, channels).toUInt32();
    }

    // New cores under the same names, as a rebuilt tree gives the hub: the
    // node observers of the old ones go with them.
    void replaceCores()
    {
        // The collection was handed the cores by reference, so each core leaves it before reset
        // destroys the object. The model names were added by the constructor and stay, which is
        // why only installModel follows.
        models.uninstallModel(*mixingCore);
        models.uninstallModel(*setupCore);
        mixingCore.reset(new ModelFramework::ModelCore(*mixing, true, nullptr, kGuiSubscriber));
        setupCore.reset(new ModelFramework::ModelCore(*setup, true, nullptr, kGuiSubscriber));
        models.installModel(*mixingCore, "/Mixing");
        models.installModel(*setupCore, "/ConsoleSetup");
    }

    // Takes a list or bank off the model's node observers of the DCA
    // list's addresses (the process's list never leaves; a test's must).
    void unobserve(ModelFramework::IModelNodeObserver& observer)
    {
        for (const char* text : {"/ConsoleSetup/FaderBank/CustomBankZQ8/ChStrip/Source",
                                 "/Mixing/InputChannel/DCAGroup/Assign", "/Mixing/FxRtnChannel/DCAGroup/Assign",
                                 "/Mixing/StInChannel/DCAGroup/Assign"}) {
            // Zeroed afresh for each address, so no numbers of a longer path are left behind a
            // shorter one. Both calls below are given the full 16 elements.
            unsigned int number[16] = {};
            models.stringToNumber(number, 16, text, std::strlen(text));
            models.unregisterNodeObserver(observer, number, 16);
        }
    }

    // Every parameter back to 0, the changes delivered.
    void reset()
    {
        for (unsigned int c = 0; c < 40; ++c) {
            for (unsigned int d = 0; d < 8; ++d) {
                assign("InputChannel", c, d, 0);
                // The stereo and effect arrays end at index 3, while the outer loop runs to 39 for
                // the inputs.
                if (c < 4) {
                    assign("StInChannel", c, d, 0);
                    assign("FxRtnChannel", c, d, 0);
                }
            }
        }
        for (const char* path : {"Common/SelectedCH", "Common/SendsOnFader/TargetBus", "FaderBank/SelectedBank",
                                 "Preference/FaderBank/MemorizeSel"}) {
            setSetup(path, 0);
        }
        for (unsigned int b = 0; b < 5; ++b) {
            // The bank number is the middle index, as Bank is the second part of the path; the
            // strip number below comes third because ChStrip is the third part.
            setSetup("FaderBank/Bank/SelectedCH", 0, {0, b, 0});
        }
        for (unsigned int strip = 0; strip < 4; ++strip) {
            setSetup("FaderBank/CustomBankZQ8/ChStrip/Source", 0, {0, 0, strip});
        }
        // Delivered here so that observers a test binds afterwards do not take these writes for
        // changes of its own.
        notify();
    }

private:
    // The order matters. The lock comes first because the broker and both fields are given it, and
    // the fields are registered with the broker before the field collection is initialized from
    // them. The link factory is set before a test can construct a bank, and the cores come last
    // since each needs its finished field.
    Console()
    {
        (void)oswrap_init();
        m_lock.reset(new DeviceControl::MMSMutex());
        (void)DeviceControl::MMSInstanceBroker::getInstance().initialize(*m_lock, nullptr);
        mixing = build(mixingDescriptor(), "Mixing");
        setup = build(consoleSetupDescriptor(), "ConsoleSetup");
        (void)MMSFUNC::FieldCollectionForZQ::initialize();
        FaderBank::setLinkControlFactory(&PairLinkControl::make);
        mixingCore.reset(new ModelFramework::ModelCore(*mixing, true, nullptr, kGuiSubscriber));
        setupCore.reset(new ModelFramework::ModelCore(*setup, true, nullptr, kGuiSubscriber));
        // The names are added once for the life of the console; replaceCores later installs new
        // cores under them.
        models.addModelName("/Mixing");
        models.addModelName("/ConsoleSetup");
        models.installModel(*mixingCore, "/Mixing");
        models.installModel(*setupCore, "/ConsoleSetup");
    }

public:
    ~Console()
    {
        // Taken down in the reverse direction: the cores leave the collection and are destroyed
        // while their fields still exist, then the field collection is finalized, and only then
        // are the fields unregistered and deleted. The lock is a member, so it is destroyed after
        // this body and outlives the fields that use it.
        models.uninstallModel(*mixingCore);
        models.uninstallModel(*setupCore);
        mixingCore.reset();
        setupCore.reset();
        (void)MMSFUNC::FieldCollectionForZQ::finalize();
        for (const char* name : {"Mixing", "ConsoleSetup"}) {
            MMS::IField* field = nullptr;
            (void)DeviceControl::MMSInstanceBroker::getInstance().unregisterMmsInstance(&field, name);
            // The broker hands back the pointer that was registered under the name. If it sets
            // none, the pointer is still null and the delete does nothing.
            delete field;
        }
        FaderBank::setLinkControlFactory(nullptr);
    }

private:
    MMS::IField* build(const char* text, const char* root)
    {
        MMS::Field* field = new MMS::Field(nullptr, m_lock.get(), nullptr, nullptr, nullptr);
        // Each length counts the terminating zero: \"mms_Test\" has 8 characters and is passed as
        // 9, and the strlen calls add 1 for the same reason.
        const unsigned int built = MMS::XmlParser::Parse(field, "mms_Test", 9, root,
                                                         static_cast<unsigned int>(std::strlen(root) + 1), text,
                                                         static_cast<unsigned int>(std::strlen(text) + 1),
                                                         MMS::BUILD_OPTION_FINISH);
        // The top bit alone marks a failure, so other nonzero results pass. EXPECT is used because
        // the ASSERT macros return without a value, which this function cannot do.
        EXPECT_EQ(0u, built & 0x80000000u) << root;
        (void)field->subscribe(0, kGuiSubscriber, 1, false);
        (void)DeviceControl::MMSInstanceBroker::getInstance().registerMmsInstance(
            field, root, DeviceControl::MMSInstanceBroker::PERMISSION_ALL, 0);
        return field;
    }

    // Shared by the broker and both fields, so it may go only after they have stopped using it.
    std::unique_ptr<DeviceControl::MMSMutex> m_lock;
};

// Records the bank kinds a view is told.
class View : public FaderBank::DCAChList::IFaderBankChangedCallback {
public:
    unsigned int faderBankChanged(FaderBank::KindOfFaderBank kind) override
    {
        // Kept in the order of the calls, with repeats, so a test can check both which banks were
        // told and how often.
        kinds.push_back(kind);
        return 0;
    }
    std::vector<FaderBank::KindOfFaderBank> kinds;
};

// A thread that runs posted jobs one at a time, so that a test can act as
// a second task with a task id of its own.
class TaskThread {
public:
    TaskThread() : m_thread([this] { loop(); }) {}
    ~TaskThread()
    {
        // Stopping is itself a job, so jobs posted earlier still run first, and m_stop is written
        // and read on the worker thread alone and needs no lock.
        post([this] { m_stop = true; });
        m_thread.join();
    }
    // Runs the job on the thread and waits for it.
    void run(std::function<void()> job)
    {
        // The job captures these locals by reference, which works because run does not return
        // before the job is done. A job must not call run on its own thread: the inner job would
        // wait behind the outer one for ever.
        bool done = false;
        std::mutex m;
        std::condition_variable cv;
        post([&] {
            job();
            std::lock_guard<std::mutex> hold(m);
            done = true;
            // Sent while m is still held, so the waiting caller cannot wake, return and destroy cv
            // before this call is finished.
            cv.notify_one();
        });
        std::unique_lock<std::mutex> hold(m);
        // The predicate covers a job that finished before the wait began, as well as spurious
        // wake-ups.
        cv.wait(hold, [&] { return done; });
    }

private:
    void post(std::function<void()> job)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_jobs.push_back(std::move(job));
        m_cv.notify_one();
    }
    void loop()
    {
        while (!m_stop) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> hold(m_mutex);
                m_cv.wait(hold, [this] { return !m_jobs.empty(); });
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            // Run after the queue's lock is released, so other threads can post while a job is
            // running, even one that blocks for long.
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::function<void()>> m_jobs;
    bool m_stop = false;
    // Declared last, because members are constructed in this order: the thread starts loop at once
    // and needs the mutex, the queue and m_stop to exist already.
    std::thread m_thread;
};

} // namespace fbtest

#endif
