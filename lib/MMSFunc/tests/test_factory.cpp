/*
 * Exercises a factory that makes field instances from a template, which comes from descriptor
 * text, from a descriptor file found through a folder callback, or from a live field. With a
 * descriptor, the first instance loads the template and the last one takes it away, so values can
 * be reset only while an instance lives. A live field is merely borrowed, and its owner deletes
 * it. Each instance has its own values, whereas its plug-in slots are either its own or the
 * template's, as the last argument of createInstance decides.
 */
#include "MMSFuncTestSupport.h"

#include <atomic>
#include <thread>

#include "MMS/Core/LinkPlugin.h"
#include "MMSFunc/mmsf_FieldFactory.h"

using namespace mmsftest;
using MMSFUNC::FieldFactory;

namespace {

// A root that cannot be read gives an empty string, so a comparison with the expected name fails
// by itself.
std::string rootName(MMS::IField* field, unsigned int index = 0)
{
    char name[24] = {0};
    if (failed(field->getRootIdentifier(name, index))) {
        return std::string();
    }
    return std::string(name);
}

// The folder callback receives nothing that could identify a test, so the folder travels through
// this global. It is set before a factory that reads files is built.
std::string g_DescriptorFolder;

std::string descriptorFolder(const char*)
{
    return g_DescriptorFolder;
}

// The result code is dropped and the pointer starts as null, so null may mean an empty slot or a
// failed lookup.
MMS::ILinkPlugin* pluginAt(MMS::IField* field, const char* address)
{
    MMSFUNC::MMSAddress a(field, nullptr, address);
    MMS::ILinkPlugin* plugin = nullptr;
    (void)field->getPluginFast(&plugin, nullptr, a.addrVector(), a.vectorLen());
    return plugin;
}

} // namespace

TEST(FieldFactory, DescriptorTextInstancesCopyTheTemplateAndOwnTheirValues)
{
    // With 0u in place of a folder callback, the second argument is the descriptor text itself and
    // not a file name.
    FieldFactory factory("SceneInfo", mixDescriptor(), 0u);
    MMS::IField* a = factory.createInstance("Root", nullptr, true);
    MMS::IField* b = factory.createInstance("Root", nullptr, true);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    unsigned int roots = 0;
    ASSERT_EQ(a->getRootNum(&roots), 0u);
    EXPECT_EQ(roots, 1u);
    EXPECT_EQ(rootName(a), "Root");
    unsigned char status = 0;
    ASSERT_EQ(a->getStatus(&status), 0u);
    EXPECT_EQ(status, 2u);

    // Defaults of the template, values of their own.
    EXPECT_EQ(getInt(a, "Version"), 7);
    EXPECT_EQ(getInt(a, "Channel/Level", {2, 1}), -100);
    EXPECT_EQ(getInt(a, "Channel/Eq/Gain", {1, 1, 0}), 3);
    // A successful set answers 0x100 here, not 0, so comparing with 0 would report a failure.
    ASSERT_EQ(set(a, "Version", JVariant(42u)), 0x100u);
    ASSERT_EQ(set(a, "Channel/Level", JVariant(-7), {3, 0}), 0x100u);
    EXPECT_EQ(getInt(a, "Version"), 42);
    EXPECT_EQ(getInt(b, "Version"), 7);
    EXPECT_EQ(getInt(b, "Channel/Level", {3, 0}), -100);

    // copyDefPrm puts the template's values back.
    EXPECT_EQ(factory.copyDefPrm(a, nullptr, nullptr), 0u);
    EXPECT_EQ(getInt(a, "Version"), 7);
    EXPECT_EQ(getInt(a, "Channel/Level", {3, 0}), -100);
    EXPECT_EQ(factory.copyDefPrm(nullptr, nullptr, nullptr), 0x80000000u);
    EXPECT_EQ(factory.copyDefPrm(a, "NoSuchRoot", nullptr), 0x80000000u);

    EXPECT_EQ(factory.destroyInstance(a), 0u);
    // The pointer is taken by reference and cleared, so the caller is not left holding a destroyed
    // field.
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(factory.copyDefPrm(b, nullptr, nullptr), 0u) << "template kept while an instance lives";
    EXPECT_EQ(factory.destroyInstance(b), 0u);
    EXPECT_EQ(factory.copyDefPrm(b, nullptr, nullptr), 0x80000000u);

    // The template is loaded again for the next instance.
    MMS::IField* c = factory.createInstance("Root", nullptr, true);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(getInt(c, "Master/Level"), -5);
    EXPECT_EQ(factory.destroyInstance(c), 0u);
}

// The factory counts its live instances. With none outstanding it refuses even a valid field and
// leaves the caller's pointer as it was.
TEST(FieldFactory, DestroyRefusesNullAndUncountedFields)
{
    FieldFactory factory("SceneInfo", mixDescriptor(), 0u);
    MMS::IField* none = nullptr;
    EXPECT_EQ(factory.destroyInstance(none), 0x80000000u);

    MMS::IField* foreign = makeField(mixDescriptor(), "Mixing");
    ASSERT_NE(foreign, nullptr);
    MMS::IField* keep = foreign;
    EXPECT_EQ(factory.destroyInstance(foreign), 0x80000000u);
    EXPECT_EQ(foreign, keep) << "nothing destroyed without a live instance";
    EXPECT_EQ(getInt(foreign, "Version"), 7);
    // The field came from makeField, and the refused call did not take it over, so the test
    // deletes it.
    delete foreign;
}

TEST(FieldFactory, DescriptorFileIsLoadedOnceAndAgainAfterTheLastInstance)
{
    TempDir dir;
    ASSERT_TRUE(writeFile(dir.file("mms_Test.xml"), mixDescriptor()));
    g_DescriptorFolder = dir.path();
    FieldFactory factory("SceneInfo", "mms_Test.xml", &descriptorFolder);

    MMS::IField* first = factory.createInstance("Root", nullptr, true);
    ASSERT_NE(first, nullptr);
    // With the file removed, the second instance can only come from the template in memory.
    ASSERT_EQ(std::remove(dir.file("mms_Test.xml").c_str()), 0);
    MMS::IField* second = factory.createInstance("Root", nullptr, true);
    ASSERT_NE(second, nullptr) << "the loaded template is reused";
    EXPECT_EQ(getInt(second, "Version"), 7);

    EXPECT_EQ(factory.destroyInstance(first), 0u);
    EXPECT_EQ(factory.destroyInstance(second), 0u);
    // The file is gone: a new load fails and leaves no template behind.
    EXPECT_EQ(factory.createInstance("Root", nullptr, true), nullptr);
    // A field made outside the factory is needed here: it is a valid target, so the refusal below
    // can only come from the missing template.
    MMS::IField* target = makeField(mixDescriptor(), "Root");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(factory.copyDefPrm(target, nullptr, nullptr), 0x80000000u);
    delete target;

    // A missing file does not trouble the constructor; it shows only when the first instance is
    // asked for.
    FieldFactory missing("SceneInfo", "mms_NoSuchFile.xml", &descriptorFolder);
    EXPECT_EQ(missing.createInstance("Root", nullptr, true), nullptr);
}

TEST(FieldFactory, DescriptorWithANodeLeftOutStillMakesInstances)
{
    // "Bad" has no type: the loader leaves it out and builds the rest.
    const char* text = "<function name=\"Info\" collections=\"1\" parameters=\"4\" stringsize=\"0\">\n"
                       "<collections>\n"
                       " <parameter name=\"Bad\"><default>1</default></parameter>\n"
                       " <parameter name=\"Good\" type=\"uint8_t\"><maximum>9</maximum><default>4</default>"
                       "</parameter>\n"
                       "</collections>\n"
                       "</function>\n";
    FieldFactory factory("Info", text, 0u);
    MMS::IField* instance = factory.createInstance("Root", nullptr, true);
    ASSERT_NE(instance, nullptr);
    // The node after the incomplete one keeps its own default, so leaving one out does not shift
    // the others.
    EXPECT_EQ(getInt(instance, "Good"), 4);
    unsigned int nodes[5] = {0};
    unsigned int depth = 0;
    // Resolving the address is the proof that the node does not exist, which reading a value could
    // not tell from a node with an odd value.
    EXPECT_TRUE(failed(instance->cnvStrToFastAddr(nodes, &depth, 5, nullptr, "Bad", 4)));
    EXPECT_EQ(factory.destroyInstance(instance), 0u);
}

TEST(FieldFactory, TemplateModeCopiesTheCurrentValues)
{
    MMS::IField* live = makeField(mixDescriptor(), "Mixing");
    ASSERT_NE(live, nullptr);
    // Changed before the factory copies it, so the copy tells the live value -9 from the
    // descriptor's default of 3.
    ASSERT_EQ(set(live, "Channel/Eq/Gain", JVariant(-9), {2, 1, 0}), 0x100u);
    {
        // The inner scope ends the factory while the field it borrows is still alive.
        FieldFactory factory(live);
        MMS::IField* copy = factory.createInstance("Mixing", nullptr, false);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(rootName(copy), "Mixing");
        EXPECT_EQ(getInt(copy, "Channel/Eq/Gain", {2, 1, 0}), -9);
        ASSERT_EQ(set(copy, "Channel/Eq/Gain", JVariant(5), {2, 1, 0}), 0x100u);
        EXPECT_EQ(getInt(live, "Channel/Eq/Gain", {2, 1, 0}), -9);

        // In this mode a reset takes the values the live field has at that moment, and its version
        // is still 7.
        ASSERT_EQ(set(copy, "Version", JVariant(1u)), 0x100u);
        EXPECT_EQ(factory.copyDefPrm(copy, nullptr, nullptr), 0u);
        EXPECT_EQ(getInt(copy, "Version"), 7) << "the live field's values";
        EXPECT_EQ(factory.destroyInstance(copy), 0u);
        EXPECT_EQ(copy, nullptr);
    }
    EXPECT_EQ(getInt(live, "Version"), 7) << "a template is never destroyed by the factory";

    // The cast states which constructor is meant for a null pointer. Such a factory can be built
    // but makes no instances.
    FieldFactory empty(static_cast<MMS::IField*>(nullptr));
    EXPECT_EQ(empty.createInstance("Root", nullptr, false), nullptr);
    delete live;
}

TEST(FieldFactory, PluginSlotsOwnOrShared)
{
    CountingPlugin plugin;
    MMS::IField* live = makeFieldWithPlugin(&plugin);
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(pluginAt(live, "Master"), &plugin);
    {
        FieldFactory factory(live);
        // True shares the template's slots, so a plug-in registered there shows up in the
        // instance; false gives slots of its own.
        MMS::IField* shared = factory.createInstance("Root", nullptr, true);
        MMS::IField* own = factory.createInstance("Root", nullptr, false);
        ASSERT_NE(shared, nullptr);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(pluginAt(shared, "Master"), &plugin) << "shared slots are the template's";
        EXPECT_EQ(pluginAt(own, "Master"), nullptr) << "own slots start empty";
        EXPECT_EQ(factory.destroyInstance(shared), 0u);
        EXPECT_EQ(factory.destroyInstance(own), 0u);
    }
    EXPECT_EQ(pluginAt(live, "Master"), &plugin) << "the template keeps its plug-in";
    // Destroying an instance with shared slots must not release the template's plug-in. The
    // wrapper stays until the live field itself is deleted.
    EXPECT_NE(plugin.m_Wrapper, nullptr);
    delete live;
    EXPECT_EQ(plugin.m_Wrapper, nullptr);
}

TEST(FieldFactory, InstanceOutlivingATemplateModeFactoryStaysUsable)
{
    MMS::IField* live = makeField(mixDescriptor(), "Mixing");
    ASSERT_NE(live, nullptr);
    MMS::IField* preview = nullptr;
    {
        FieldFactory factory(live);
        // False matters here: with shared slots the instance would depend on something outside
        // itself once the factory has gone.
        preview = factory.createInstance("Root", nullptr, false);
        ASSERT_NE(preview, nullptr);
    }
    // Its plug-in slots were its own, not the factory's.
    EXPECT_EQ(set(preview, "Channel/Level", JVariant(-3), {1, 1}), 0x100u);
    EXPECT_EQ(getInt(preview, "Channel/Level", {1, 1}), -3);
    EXPECT_EQ(pluginAt(preview, "Channel"), nullptr);
    // No factory is left to destroy the instance, so it is deleted directly, independently of the
    // template.
    delete preview;
    delete live;
}

namespace {

// The mix descriptor with another default for "Version".
std::string mixDescriptorWithVersion(unsigned int version)
{
    std::string text = mixDescriptor();
    const std::string from = "<default>7</default>";
    // Only the first match is replaced, which relies on the version being the first default of 7
    // in the text. Without a match the text comes back unchanged, and the version checks in the
    // tests would fail.
    const size_t at = text.find(from);
    if (at != std::string::npos) {
        text.replace(at, from.size(), "<default>" + std::to_string(version) + "</default>");
    }
    return text;
}

} // namespace

TEST(FieldFactory, ATemplateBuiltBeforeGivesEveryLoadFreshValues)
{
    // Factories of one text one after another and side by side: each load
    // starts from the descriptor's values, never from what an earlier
    // instance, or one of another factory, was given.
    const std::string text = mixDescriptorWithVersion(11);
    // Both factories are given the same characters, and the string is declared before them so that
    // it outlives both.
    FieldFactory first("SceneInfo", text.c_str(), 0u);
    FieldFactory second("SceneInfo", text.c_str(), 0u);
    for (int round = 0; round < 3; ++round) {
        // Even rounds share the plug-in slots and odd ones do not, so both ways of copying follow
        // each other on one factory.
        MMS::IField* a = first.createInstance("Root", nullptr, round % 2 == 0);
        ASSERT_NE(a, nullptr) << round;
        EXPECT_EQ(getInt(a, "Version"), 11) << round;
        EXPECT_EQ(getInt(a, "Channel/Level", {2, 1}), -100) << round;
        // The written values change with the round, 50 to 52 and -1 to -3, so a leftover can be
        // traced to the round it came from.
        ASSERT_EQ(set(a, "Version", JVariant(50u + round)), 0x100u);
        ASSERT_EQ(set(a, "Channel/Level", JVariant(-1 - round), {2, 1}), 0x100u);

        MMS::IField* b = second.createInstance("Root", nullptr, true);
        ASSERT_NE(b, nullptr) << round;
        EXPECT_EQ(getInt(b, "Version"), 11) << round;
        ASSERT_EQ(set(b, "Version", JVariant(90u)), 0x100u);
        EXPECT_EQ(getInt(a, "Version"), 50 + round) << "values of its own";
        EXPECT_EQ(second.copyDefPrm(b, nullptr, nullptr), 0u);
        EXPECT_EQ(getInt(b, "Version"), 11) << round;
        EXPECT_EQ(first.copyDefPrm(a, nullptr, nullptr), 0u);
        EXPECT_EQ(getInt(a, "Channel/Level", {2, 1}), -100) << round;

        EXPECT_EQ(first.destroyInstance(a), 0u);
        // Instance b is alive but belongs to the second factory. Each factory counts its own, so
        // the first one loses its template although the text is the same.
        EXPECT_EQ(first.copyDefPrm(b, nullptr, nullptr), 0x80000000u) << "forgotten with its last instance";
        EXPECT_EQ(second.destroyInstance(b), 0u);
    }
}

TEST(FieldFactory, EveryLoadReadsTheDescriptorFileAgain)
{
    // The file changes between loads: each load builds from what the file
    // holds then, also when an earlier text comes back.
    TempDir dir;
    g_DescriptorFolder = dir.path();
    const std::string path = dir.file("mms_Changing.xml");
    FieldFactory factory("SceneInfo", "mms_Changing.xml", &descriptorFolder);
    const struct {
        unsigned int version;
        bool writeMore;
    } rounds[] = {{7, false}, {9, false}, {7, false}, {7, true}, {12, false}};
    for (const auto& round : rounds) {
        std::string text = mixDescriptorWithVersion(round.version);
        if (round.writeMore) {
            // A text longer than one read of the file.
            text += std::string(9000, ' ');
        }
        ASSERT_TRUE(writeFile(path, text));
        MMS::IField* instance = factory.createInstance("Root", nullptr, true);
        ASSERT_NE(instance, nullptr) << round.version;
        EXPECT_EQ(getInt(instance, "Version"), static_cast<int>(round.version));
        // No round uses 99, so a value surviving into the next load would be noticed.
        ASSERT_EQ(set(instance, "Version", JVariant(99u)), 0x100u);
        // This is the only instance, so destroying it drops the template and forces the next round
        // to read the file.
        EXPECT_EQ(factory.destroyInstance(instance), 0u);
    }
    ASSERT_EQ(std::remove(path.c_str()), 0);
    EXPECT_EQ(factory.createInstance("Root", nullptr, true), nullptr) << "a file gone is not loaded";
}

TEST(FieldFactory, ThreadsSideBySideShareOneFactory)
{
    // As the show, scene and preset information factories serve the GUI
    // and the device-control thread: one thread's last instance goes (and
    // takes the template with it) while another makes or resets one.
    TempDir dir;
    ASSERT_TRUE(writeFile(dir.file("mms_Shared.xml"), mixDescriptor()));
    g_DescriptorFolder = dir.path();
    FieldFactory factory("SceneInfo", "mms_Shared.xml", &descriptorFolder);
    // The threads count their failures instead of asserting, because an assertion would leave only
    // the lambda and not the test.
    std::atomic<int> failures{0};
    // Must equal the number of threads started below; with a higher count they would all wait
    // forever.
    std::atomic<int> waiting{4};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The number t is captured by value because the loop goes on changing it; the rest is
        // shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            // Starting together: the turns of the threads overlap from the first.
            --waiting;
            while (waiting.load() > 0) {
                std::this_thread::yield();
            }
            for (int i = 0; i < 400; ++i) {
                // Threads may be loading, sharing or losing the template at this moment, so a null
                // result counts as a failure of the factory.
                MMS::IField* instance = factory.createInstance("Root", nullptr, i % 2 == 0);
                if (instance == nullptr) {
                    ++failures;
                    continue;
                }
                // Any value from 20 to 23 here would have leaked from an instance of one of the
                // threads.
                const bool made = getInt(instance, "Version") == 7;
                const bool own = set(instance, "Version", JVariant(20u + t)) == 0x100u &&
                                 getInt(instance, "Version") == 20 + t;
                // The thread's own instance is still alive, so the template has to exist here
                // whatever the other threads destroy meanwhile.
                const bool reset = factory.copyDefPrm(instance, nullptr, nullptr) == 0 &&
                                   getInt(instance, "Version") == 7;
                const bool gone = factory.destroyInstance(instance) == 0 && instance == nullptr;
                // The conditional binds more loosely than the && chain, so a turn adds 0 if all
                // four checks hold and otherwise 1, however many failed.
                failures += made && own && reset && gone ? 0 : 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        // Joining first makes the count final and leaves no thread using the factory when the
        // checks below run.
        thread.join();
    }
    EXPECT_EQ(0, failures.load());
    // The last instance took the template; the next one loads it again.
    MMS::IField* target = makeField(mixDescriptor(), "Root");
    ASSERT_NE(target, nullptr);
    // After up to 1600 instances the live count must be back at zero; one missed decrement would
    // have kept the template and let this call succeed.
    EXPECT_EQ(factory.copyDefPrm(target, nullptr, nullptr), 0x80000000u);
    delete target;
    MMS::IField* again = factory.createInstance("Root", nullptr, true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(getInt(again, "Version"), 7);
    EXPECT_EQ(factory.destroyInstance(again), 0u);
}
