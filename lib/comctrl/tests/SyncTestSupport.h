// The two ends of the synchronisation tests: the editor's server unit and
// a console's service with one client unit, each on a link thread of its
// own with the periodic work a sync thread does; parameter trees of the
// real descriptor files whose changes wake their end as the tree's change
// event wakes the sync thread; bank folders of real files.
#ifndef COMCTRL_TESTS_SYNCTESTSUPPORT_H
#define COMCTRL_TESTS_SYNCTESTSUPPORT_H

#include "LinkTestSupport.h"
#include "MMS/Core/Field.h"
#include "MMS/Core/IEventFlagTrigger.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "VCom/VComSocketAddress.h"
#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "comctrl/comctrl_ClientUnit.h"
#include "comctrl/comctrl_IDirSyncStrategy.h"
#include "comctrl/comctrl_ServerService.h"
#include "comctrl/comctrl_ServerUnit.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "devctrl/devctrl_ReadwriteFacade.h"
#include "vsock_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/socket.h>

namespace synctest {

const unsigned int kCapacity = 0x100000;
const unsigned int kPeriodMs = 20;
const unsigned int kLinkSubscriber = 0x100;
const unsigned int kLocalSubscriber = 0x200;
const unsigned int kOwnFactor = 240;

inline VCOM::VComSocketAddress loopback() { return VCOM::VComSocketAddress(NETC_AF_INET, "127.0.0.1"); }

// How many ports of each kind an end has.
struct Counts {
    unsigned int mms;
    unsigned int files;
    unsigned int directories;
};

typedef std::function<void(ComControl::AbstractUnit&)> Configure;

// A console: a service of one client unit.
class ConsoleEnd {
public:
    ConsoleEnd(Counts counts, const Configure& configure)
    {
        EXPECT_EQ(0u, unit.initialize(0, 0, counts.mms, counts.files, counts.directories, &observer, kCapacity));
        if (configure) {
            configure(unit);
        }
        EXPECT_EQ(0u, service.initialize(&unit, 1, thread));
        thread.setRunner([this] { (void)service.runCallback(); });
        thread.setPeriodic(kPeriodMs, [this] { (void)unit.periodicHandle(kPeriodMs); });
        unsigned int result = ComControl::ServerService::kFailed;
        for (int i = 0; i < 20 && result != 0; ++i) {
            port = freePort(SOCK_STREAM);
            result = thread.call([this] { return service.listen("127.0.0.1", port); });
        }
        EXPECT_EQ(0u, result);
    }
    ~ConsoleEnd() { thread.stop(); }

    template <class F>
    auto call(F f) -> decltype(f())
    {
        return thread.call(f);
    }

    linktest::LinkThread thread;
    linktest::ConnectRecorder observer;
    ComControl::ClientUnit unit;
    ComControl::ServerService service;
    unsigned short port = 0;
};

// The editor: one server unit.
class EditorEnd {
public:
    EditorEnd(Counts counts, const Configure& configure)
    {
        EXPECT_EQ(0u, unit.initialize(0, 0, counts.mms, counts.files, counts.directories, loopback(), thread,
                                      &observer, kCapacity));
        if (configure) {
            configure(unit);
        }
        thread.setRunner([this] { (void)unit.runCallback(); });
        thread.setPeriodic(kPeriodMs, [this] { (void)unit.periodicHandle(kPeriodMs); });
    }
    ~EditorEnd() { thread.stop(); }

    template <class F>
    auto call(F f) -> decltype(f())
    {
        return thread.call(f);
    }

    unsigned int connect(unsigned short port)
    {
        return thread.call([this, port] { return unit.connect(loopback(), port); });
    }

    linktest::LinkThread thread;
    linktest::ConnectRecorder observer;
    ComControl::ServerUnit unit;
};

// Connects an editor to a console and waits until both ends know.
inline bool link(EditorEnd& editor, ConsoleEnd& console, size_t times = 1)
{
    return editor.connect(console.port) == 0 && editor.observer.journal.waitFor("connected 0", times) &&
           console.observer.journal.waitFor("connected 0", times);
}

// The tree's change event: wakes the end to send what changed, as the
// sync thread's parameter-change event does.
class ChangeTrigger : public MMS::IEventFlagTrigger {
public:
    // Detaching (null) may happen while a wake-up is still queued on the
    // end's thread: that wake-up then finds no unit and does nothing.
    void attach(linktest::LinkThread* thread, ComControl::AbstractUnit* unit)
    {
        m_pUnit = unit;
        m_pThread = thread;
    }
    unsigned int trigger(unsigned char, unsigned int, MMS::T_TASK_LIST) override
    {
        linktest::LinkThread* thread = m_pThread;
        if (thread != nullptr && !m_Pending.exchange(true)) {
            thread->post([this] {
                m_Pending = false;
                if (ComControl::AbstractUnit* unit = m_pUnit) {
                    (void)unit->notifyPrmChanged();
                }
            });
        }
        return 0;
    }

private:
    std::atomic<linktest::LinkThread*> m_pThread{nullptr};
    std::atomic<ComControl::AbstractUnit*> m_pUnit{nullptr};
    std::atomic<bool> m_Pending{false};
};

// A field holding roots of the committed descriptor files: each root name
// with the file it is loaded from ("Setup" may be built from another file).
inline MMS::Field* descriptorField(const std::vector<std::pair<std::string, std::string>>& roots,
                                   MMS::IEventFlagTrigger* trigger, MMS::IMutex* lock)
{
    MMS::Field* field = new MMS::Field(trigger, lock, nullptr, nullptr, nullptr);
    const std::string folder = std::string(ZQ_SOURCE_DIR) + "/resources/Descriptor";
    for (size_t i = 0; i < roots.size(); ++i) {
        const std::string& root = roots[i].first;
        const std::string desc = "mms_" + roots[i].second;
        const std::string file = desc + ".xml";
        const unsigned int parsed = MMS::XmlParser::Parse(
            field, desc.c_str(), static_cast<unsigned int>(desc.size() + 1), root.c_str(),
            static_cast<unsigned int>(root.size() + 1), folder.c_str(), static_cast<unsigned int>(folder.size() + 1),
            file.c_str(), static_cast<unsigned int>(file.size() + 1),
            i + 1 == roots.size() ? MMS::BUILD_OPTION_FINISH : MMS::BUILD_OPTION_LINK);
        EXPECT_EQ(0u, parsed & 0x80000000u) << root;
    }
    return field;
}

// A field of a descriptor text with one root.
inline MMS::Field* textField(const char* root, const char* descriptor, MMS::IEventFlagTrigger* trigger,
                             MMS::IMutex* lock)
{
    MMS::Field* field = new MMS::Field(trigger, lock, nullptr, nullptr, nullptr);
    EXPECT_EQ(0u, MMS::XmlParser::Parse(field, "mms_Text", 9, root, static_cast<unsigned int>(std::strlen(root) + 1),
                                        descriptor, static_cast<unsigned int>(std::strlen(descriptor) + 1),
                                        MMS::BUILD_OPTION_FINISH) &
                      0x80000000u);
    return field;
}

typedef std::function<MMS::Field*(MMS::IEventFlagTrigger*, MMS::IMutex*)> FieldMaker;

// Parameter fields with the link's facade and a facade of a local writer
// (the panel, the GUI) each; a configuration per field.
class Tree {
public:
    // One field per root of the committed descriptor file of its name.
    explicit Tree(const std::vector<std::string>& roots) : m_Roots(roots)
    {
        for (const std::string& root : roots) {
            add(descriptorField({{root, root}}, &trigger, &m_Lock));
        }
    }
    // One configuration of the given name over a field made by the caller.
    Tree(const std::string& name, const FieldMaker& make) : m_Roots{name} { add(make(&trigger, &m_Lock)); }
    ~Tree()
    {
        m_Link.clear();
        m_Local.clear();
        for (MMS::Field* field : m_Fields) {
            delete field;
        }
    }

    DeviceControl::ReadwriteFacade& link(size_t i) { return *m_Link[i]; }
    DeviceControl::ReadwriteFacade& local(size_t i) { return *m_Local[i]; }
    size_t size() const { return m_Fields.size(); }
    const std::string& root(size_t i) const { return m_Roots[i]; }

    // Registers every field on the unit's parameter ports, "MR" + its number.
    void registerOn(ComControl::AbstractUnit& unit, const std::vector<const unsigned char*>& filters = {},
                    const std::vector<unsigned int>& filterSizes = {})
    {
        for (size_t i = 0; i < m_Fields.size(); ++i) {
            const std::string port = "R" + std::to_string(i);
            EXPECT_EQ(0u, unit.setMmsPortName(static_cast<unsigned int>(i), port.c_str()));
            const unsigned char* filter = i < filters.size() ? filters[i] : nullptr;
            const unsigned int filterSize = i < filterSizes.size() ? filterSizes[i] : 0;
            EXPECT_EQ(0u, unit.registMms(static_cast<unsigned int>(i), m_Roots[i].c_str(), m_Link[i].get(), filter,
                                         filterSize, kOwnFactor));
        }
    }

    // A write by the local writer, with its own change factor; root null
    // for the first root of the field.
    bool set(size_t i, const char* address, const std::vector<unsigned int>& channels, const JVariant& value,
             unsigned char factor = 5, const char* root = nullptr)
    {
        return (m_Local[i]->setPrm(value, root, address, static_cast<unsigned int>(std::strlen(address) + 1),
                                   channels.data(), static_cast<unsigned int>(channels.size()), factor, 0, 0,
                                   nullptr) &
                0x80000000u) == 0;
    }
    JVariant get(size_t i, const char* address, const std::vector<unsigned int>& channels,
                 unsigned char* factor = nullptr, const char* root = nullptr)
    {
        JVariant value;
        unsigned char tag = 0;
        (void)m_Local[i]->getPrm(&value, &tag, root, address, static_cast<unsigned int>(std::strlen(address) + 1),
                                 channels.data(), static_cast<unsigned int>(channels.size()), 0);
        if (factor != nullptr) {
            *factor = tag;
        }
        return value;
    }
    // The content digest of a root (the field's first for none): equal
    // trees, equal digests.
    std::string digest(size_t i, const char* root = nullptr)
    {
        unsigned char structure[16] = {0};
        unsigned char content[16] = {0};
        if (ComControl::MmsSynchronizerProtocol::calcRootDigests(
                m_Local[i].get(), root != nullptr ? root : m_Roots[i].c_str(), structure, content) != 0) {
            return std::string("no digest");
        }
        return std::string(reinterpret_cast<char*>(content), 16);
    }

    // Each end's tree has its lock, as each console has.
    DeviceControl::MMSMutex m_Lock;
    ChangeTrigger trigger;

private:
    void add(MMS::Field* field)
    {
        m_Fields.push_back(field);
        m_Link.emplace_back(new DeviceControl::ReadwriteFacade(field, kLinkSubscriber));
        EXPECT_EQ(0u, m_Link.back()->subscribe(0, 1, false));
        m_Local.emplace_back(new DeviceControl::ReadwriteFacade(field, kLocalSubscriber));
    }

    std::vector<std::string> m_Roots;
    std::vector<MMS::Field*> m_Fields;
    std::vector<std::unique_ptr<DeviceControl::ReadwriteFacade>> m_Link;
    std::vector<std::unique_ptr<DeviceControl::ReadwriteFacade>> m_Local;
};

// Sends the bank's own kind of file only.
class ExtensionFilter : public ComControl::IDirSyncStrategy {
public:
    explicit ExtensionFilter(const std::string& extension) : m_Extension("." + extension) {}
    bool isSendFiltered(const char* file) override
    {
        const std::string name = file != nullptr ? file : "";
        return name.size() <= m_Extension.size() ||
               name.compare(name.size() - m_Extension.size(), m_Extension.size(), m_Extension) != 0;
    }

private:
    std::string m_Extension;
};

// Files of a folder: name to content, temporary files included.
inline std::map<std::string, std::string> listing(const std::string& folder)
{
    std::map<std::string, std::string> files;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return files;
    }
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream in(folder + "/" + entry->d_name, std::ios::binary);
        files[entry->d_name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    closedir(dir);
    return files;
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bytes of a given size that differ from place to place.
inline std::string pattern(size_t size, unsigned int seed)
{
    std::string bytes(size, '\0');
    unsigned int x = seed * 2654435761u + 1;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return bytes;
}

}  // namespace synctest

#endif  // COMCTRL_TESTS_SYNCTESTSUPPORT_H
