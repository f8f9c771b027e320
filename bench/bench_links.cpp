// Writes through the link plug-ins on the real descriptor trees: a fader
// write on a stereo-linked input (mirrored to its partner) and the make and
// break of a mix-bus pair (hundreds of linked writes), each against the same
// writes on the same tree without link plug-ins, measured in the same run.
// "ratio" is the linked time over the unlinked one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinMMS/TavrinMMSLinkPluginManager.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "oswrap/oswrap.h"

namespace {

// Each benchmark keeps two trees built from the same descriptor files, one with link plug-ins and
// one without, and sends the same writes to both. Tree::set turns a text path and two channel
// numbers into an address and writes to the Mixing field; timeOf clocks the call, and the summed
// times are divided at the end. The trees are static inside each benchmark, so values written in
// one run are still there in the next.
struct Root {
    unsigned int id;
    const char* name;
};
// The id is both the plug-in's root id and the slot in Tree::m_fields, so it must stay below 18.
// The name also picks the descriptor file.
const Root kRoots[] = {{0, "Mixing"},   {1, "Processing"}, {3, "Setup"},
                       {5, "Security"}, {6, "Volatile"},   {12, "SceneInfo"}};

// The six linked roots, optionally with their link plug-ins, lent through
// a field collection of their own (no process-wide broker needed).
class Tree : public MMSFUNC::FieldCollection {
public:
    explicit Tree(bool links)
    {
        // Made once, by the first tree, and shared by all trees. It is not deleted, so it still
        // exists when the static trees delete their fields at exit. The OS layer must be up before
        // the mutex is constructed.
        static DeviceControl::MMSMutex* lock = [] {
            (void)oswrap_init();
            return new DeviceControl::MMSMutex();
        }();
        const std::string folder = std::string(ZQ_SOURCE_DIR) + "/resources/Descriptor";
        for (const Root& r : kRoots) {
            MMS::Field* field = new MMS::Field(nullptr, lock, nullptr, nullptr, nullptr);
            // "Mixing" gives "mms_Mixing" and "mms_Mixing.xml". The lengths handed to Parse count
            // the terminating null, so these are 11 and 15.
            const std::string desc = std::string("mms_") + r.name;
            const std::string file = desc + ".xml";
            (void)MMS::XmlParser::Parse(field, desc.c_str(), static_cast<unsigned int>(desc.size() + 1), r.name,
                                        static_cast<unsigned int>(std::strlen(r.name) + 1), folder.c_str(),
                                        static_cast<unsigned int>(folder.size() + 1), file.c_str(),
                                        static_cast<unsigned int>(file.size() + 1), MMS::BUILD_OPTION_LINK);
            // The plug-in is attached after the parse has filled the field and before finishBuild
            // closes the build.
            if (links) (void)manager.appendPlugin(field, r.id);
            (void)field->finishBuild(1);
            m_fields[r.id] = field;
        }
        // This waits until the loop is done: the manager reaches the roots through field(), which
        // returns null for a slot not yet filled.
        if (links) (void)manager.initialize(*this);
    }
    ~Tree() override
    {
        // Empty slots are null, which delete ignores. The manager is a member, so it outlives the
        // fields deleted here.
        for (MMS::IField* f : m_fields) delete f;
    }
    // The 12 slots without a root return null, as does an index of 18 or more.
    MMS::IField* field(unsigned int index) const override { return index < 18 ? m_fields[index] : nullptr; }
    const MMSFUNC::FieldInfo* fieldInfo(unsigned int) const override { return &m_NullInfo; }
    unsigned int fieldNum() const override { return 18; }
    unsigned int releaseAll() override { return 0; }

    unsigned int set(const char* path, unsigned int c0, unsigned int c1, int value)
    {
        // The address is built anew on each call, so this cost is part of both the linked and the
        // unlinked time.
        MMSFUNC::MMSAddress address(m_fields[0], "Mixing", path);
        (void)address.setChVector(c0, c1, 0, 0, 0);
        return m_fields[0]->setPrmFast(JVariant(value), "Mixing", address.addrVector(), address.chVector(),
                                       address.vectorLen(), 0, 1, 0, 0, nullptr);
    }

    TAVRIN::TavrinMMSLinkPluginManager manager;

private:
    MMS::IField* m_fields[18] = {};
};

template <typename F>
double timeOf(F&& body)
{
    const auto t0 = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
}

void BM_FaderWriteOnLinkedInput(benchmark::State& state)
{
    static Tree linked(true), plain(false);
    (void)linked.set("InputChannel/Signal/Relation", 4, 0, 128);
    (void)plain.set("InputChannel/Signal/Relation", 4, 0, 128);
    double oursNs = 0, baseNs = 0;
    int level = 0;
    for (auto _ : state) {
        // Starting from 0 the level runs -1000, -2000, -1000 and so on, so that consecutive writes
        // in a run differ.
        level = (level == -1000) ? -2000 : -1000;
        oursNs += timeOf([&] { benchmark::DoNotOptimize(linked.set("InputChannel/Fader/Level", 4, 0, level)); });
        baseNs += timeOf([&] { benchmark::DoNotOptimize(plain.set("InputChannel/Fader/Level", 4, 0, level)); });
    }
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0;
}
BENCHMARK(BM_FaderWriteOnLinkedInput);

void BM_MixRelationMakeAndBreak(benchmark::State& state)
{
    static Tree linked(true), plain(false);
    double oursNs = 0, baseNs = 0;
    for (auto _ : state) {
        for (Tree* tree : {&linked, &plain}) {
            // The address of the tree decides which total the time is added to.
            double& total = (tree == &linked) ? oursNs : baseNs;
            total += timeOf([&] {
                // The relation is made with 128 on channel 0, then 0 is written to channels 0 and
                // 1, so that the next iteration can make it again.
                benchmark::DoNotOptimize(tree->set("Mix/Signal/Relation", 0, 0, 128));
                benchmark::DoNotOptimize(tree->set("Mix/Signal/Relation", 0, 0, 0));
                benchmark::DoNotOptimize(tree->set("Mix/Signal/Relation", 1, 0, 0));
            });
        }
    }
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0;
}
BENCHMARK(BM_MixRelationMakeAndBreak);

}  // namespace
