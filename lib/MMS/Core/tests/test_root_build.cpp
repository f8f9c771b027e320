// Building a root: states, node capacities, string pool use, descriptor
// texts, address forms and node queries.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "MMS/Core/Root.h"
#include "MMS/Core/SharedMemWrapper.h"
#include "RootTestSupport.h"

namespace test_root_build {

namespace {

using namespace roottest;

// Builds MMS::Root trees by hand, closes them and checks what they answer, first on the root
// itself and then through MMS::Field. The RootBuild tests take a root from the fixture, add nodes
// and descriptor texts while it is still building, call finishBuild and only then query it,
// because the root refuses additions after that point and refuses descriptor reads before it. The
// BelowParameter test builds one small field and runs a table of operations over good and bad
// addresses, so an operation is covered by giving it a row. Result codes are compared directly,
// and expected sizes and indices follow from the order in which nodes were added.
struct RootDeleter {
    void operator()(MMS::Root* root) const { delete root; }
};
using RootPtr = std::unique_ptr<MMS::Root, RootDeleter>;

class RootBuild : public ::testing::Test {
protected:
    // Starts result at 1 so that the constructor has to write 0 itself. If the nothrow allocation
    // yields null, the constructor does not run, result stays 1 and the expectation fails. EXPECT
    // is used because ASSERT cannot return from a function that has a return value.
    RootPtr make(unsigned int maxCollections, unsigned int maxParameters, unsigned int pool = 32)
    {
        unsigned int result = 1;
        RootPtr root(new (std::nothrow)
                         MMS::Root(&result, &m_memory, &m_memory, &m_memory, "Top", maxCollections, maxParameters, pool));
        EXPECT_EQ(0u, result);
        return root;
    }
    // Adds a one-element uint8 parameter with no limits, default, step, nominal value or unit, and
    // hands back the raw result code so that tests can expect refusals too. The new index is
    // dropped. Depth 0 with a null parent puts the parameter directly below the top.
    unsigned int prm(MMS::Root& root, const char* name, unsigned int depth = 0, const unsigned int* parent = nullptr)
    {
        unsigned int index = 0;
        return root.addPrmFast(&index, parent, depth, name, 1, MMS::MMS_TYPE_UINT8, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, 0, 0, 0);
    }
    // One wrapper serves all three memory arguments of the constructor. As a fixture member it
    // outlives the root, which is a local of the test body and is deleted first.
    MMS::SharedMemWrapper m_memory;
};

// Walks one root from building through linked to finished, and checks at each stage which calls
// are still accepted.
TEST_F(RootBuild, StatesMoveForwardOnly)
{
    RootPtr root = make(2, 2);
    unsigned char status = 0;
    ASSERT_EQ(0u, root->getStatus(&status));
    EXPECT_EQ(MMS::Root::kBuilding, status);
    EXPECT_EQ(MMS::MMS_E_PARAM, root->getStatus(nullptr));
    char name[24];
    // The descriptor is not readable while the root is building, even with a valid buffer.
    EXPECT_EQ(MMS::MMS_E_STATUS, root->getDescName(name));

    // Without a parameter every size is 0 and the memory cannot be built.
    EXPECT_EQ(MMS::MMS_E_INTERNAL, root->finishBuild(0));
    // The failed finish must leave the root in the building state, otherwise the parameter added
    // next would be refused and the rest of the test could not run.
    ASSERT_EQ(0u, root->getStatus(&status));
    EXPECT_EQ(MMS::Root::kBuilding, status);

    ASSERT_EQ(0u, prm(*root, "P"));
    EXPECT_EQ(0u, root->linkBuild(0));
    EXPECT_EQ(0u, root->linkBuild(0));  // link mode: nothing more to do
    // Linking already closes the tree to new nodes, although finishBuild is still to come.
    EXPECT_EQ(MMS::MMS_E_STATUS, prm(*root, "Q"));
    EXPECT_EQ(0u, root->finishBuild(0));
    // Finishing twice is not treated as a state error: the second call answers with its own code,
    // whereas linkBuild after the finish is refused.
    EXPECT_EQ(MMS::MMS_R_FOUND, root->finishBuild(0));
    EXPECT_EQ(MMS::MMS_E_STATUS, root->linkBuild(0));
    // The address is null here, yet the answer is the state error, so the state decides the result
    // before the address does.
    EXPECT_EQ(MMS::MMS_E_STATUS, root->delPrmFast(nullptr, 0));
}

TEST_F(RootBuild, DefaultsThatCannotBeWrittenStillFinishTheBuild)
{
    RootPtr root = make(2, 2);
    ASSERT_EQ(0u, prm(*root, "NoDefault"));
    // The argument 1 asks for defaults to be written. The parameter has none, which gives the
    // partial code, but the tree itself is complete and the root must still be ready. Callers
    // therefore cannot treat every non-zero result as an unusable root.
    EXPECT_EQ(MMS::MMS_E_PARTIAL, root->finishBuild(1));
    EXPECT_TRUE(root->isReady());
}

TEST_F(RootBuild, FullNodeListAndDuplicateNamesLeaveTheTreeAsItWas)
{
    RootPtr root = make(2, 2);  // the top collection takes one collection record
    unsigned int index = 0;
    ASSERT_EQ(0u, root->addCollectionFast(&index, nullptr, 0, "K", 1));
    // K took the one collection record left beside the top's own, so L finds no room.
    EXPECT_EQ(MMS::MMS_E_NOMEM, root->addCollectionFast(&index, nullptr, 0, "L", 1));
    // Depth 1 with a null parent path is a bad argument, and that is reported even though the
    // collection records are used up as well.
    EXPECT_EQ(MMS::MMS_E_PARAM, root->addCollectionFast(&index, nullptr, 1, "L", 1));
    EXPECT_EQ(MMS::MMS_E_NOTSUPPORT, root->delCollectionFast(nullptr, 0));

    // A duplicate is undone, and the next parameter takes its record.
    ASSERT_EQ(0u, prm(*root, "P"));
    // K is the name of a collection, so parameters and collections below one parent share a single
    // set of names.
    EXPECT_EQ(MMS::MMS_E_EXIST, prm(*root, "K"));
    ASSERT_EQ(0u, prm(*root, "Q"));
    // Both parameter records are in use by P and Q. Had the refused K kept its record, Q would
    // already have failed one line earlier.
    EXPECT_EQ(MMS::MMS_E_NOMEM, prm(*root, "R"));
    ASSERT_EQ(0u, root->finishBuild(0));
    unsigned int collections = 0, parameters = 0;
    ASSERT_EQ(0u, root->getNodeAddrNum(&collections, &parameters));
    // The top counts as a collection, so the two are the top and K; the two parameters are P and
    // Q. Neither the refused L nor the refused R may show up in these numbers.
    EXPECT_EQ(2u, collections);
    EXPECT_EQ(2u, parameters);
    // A root made with capacities reports 0x80 here, while the one made with capacities of 0 in
    // the next test reports 0.
    EXPECT_EQ(0x80u, root->getFlags());
}

TEST_F(RootBuild, NodesAllocatedOneByOneAreReleasedWithTheRoot)
{
    // With both capacities 0 there are no reserved records, so the limits of the previous test do
    // not apply and nodes can be added without a stated maximum.
    RootPtr root = make(0, 0);
    EXPECT_EQ(0u, root->getFlags());
    unsigned int index = 0;
    ASSERT_EQ(0u, root->addCollectionFast(&index, nullptr, 0, "K", 3));
    unsigned int k[] = {0};
    // The path {0} at depth 1 names K, the first child of the top, so A, B and C become its
    // children.
    for (const char* name : {"A", "B", "C"}) ASSERT_EQ(0u, prm(*root, name, 1, k));
    // The duplicate check must also work for nodes that are allocated singly, where the refused
    // node has to be released again.
    EXPECT_EQ(MMS::MMS_E_EXIST, prm(*root, "A", 1, k));
    ASSERT_EQ(0u, root->finishBuild(0));
    unsigned int depth = 0;
    ASSERT_EQ(0u, root->getDepth(&depth));
    // Depth counts the levels below the top: K is level 1 and its parameters are level 2.
    EXPECT_EQ(2u, depth);
    // The leak checker of the sanitizer build watches the release.
}

TEST_F(RootBuild, DescriptorTextsAreCut)
{
    RootPtr root = make(2, 2);
    // The setter accepts 30 characters and returns 0; the cut is silent and can be seen only by
    // reading the text back.
    ASSERT_EQ(0u, root->setDescName("A-very-long-descriptor-name-30"));
    ASSERT_EQ(0u, root->setDescVersion("V1.2.3.4.5.6.7"));
    ASSERT_EQ(0u, prm(*root, "P"));
    ASSERT_EQ(0u, root->finishBuild(0));
    EXPECT_EQ(MMS::MMS_E_STATUS, root->setDescName("late"));
    char name[24], version[12];
    ASSERT_EQ(0u, root->getDescName(name));
    ASSERT_EQ(0u, root->getDescVersion(version));
    // The 24-byte name keeps 23 characters and the 12-byte version keeps 11, which leaves the last
    // byte of each for the terminator. strnlen bounds the read, so a missing terminator would show
    // as a wrong text instead of a read past the array.
    EXPECT_EQ(std::string("A-very-long-descriptor-"), std::string(name, strnlen(name, 24)));
    EXPECT_EQ(std::string("V1.2.3.4.5."), std::string(version, strnlen(version, 12)));
}

TEST_F(RootBuild, StringPoolHoldsUnitsAndStringTexts)
{
    // Room for four parameters and a pool of 32. Gain, Name and Loose get the indices 0, 1 and 2
    // in the order they are added.
    RootPtr root = make(1, 4, 32);
    unsigned int index = 0;
    // A unit of exactly unitSize characters keeps no terminator.
    ASSERT_EQ(0u, root->addPrmFast(&index, nullptr, 0, "Gain", 1, MMS::MMS_TYPE_INT8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, "dB", 2, 0, 0));
    // A string default longer than the string size is cut to it.
    JVariant maximum(4u);
    // The maximum of a string parameter is its size in characters, so with a maximum of 4 the text
    // abcdefgh is kept as abcd.
    JVariant def("abcdefgh", 100);
    ASSERT_EQ(0u, root->addPrmFast(&index, nullptr, 0, "Name", 1, MMS::MMS_TYPE_STRING, nullptr, &maximum, &def,
                                   nullptr, nullptr, nullptr, 0, 0, 0));
    // Without a maximum the default takes no room and points at offset 0.
    JVariant other("zz", 100);
    ASSERT_EQ(0u, root->addPrmFast(&index, nullptr, 0, "Loose", 1, MMS::MMS_TYPE_STRING, nullptr, nullptr, &other,
                                   nullptr, nullptr, nullptr, 0, 0, 0));
    // A pool that is full refuses a unit.
    JVariant big(40u);
    // The 40 characters asked for exceed the whole pool of 32, so the refusal does not depend on
    // how much the earlier parameters have used.
    JVariant longDef("0123456789012345678901234567890123456789", 100);
    EXPECT_EQ(MMS::MMS_E_PARAM, root->addPrmFast(&index, nullptr, 0, "Huge", 1, MMS::MMS_TYPE_STRING, nullptr, &big,
                                                 &longDef, nullptr, nullptr, nullptr, 0, 0, 0));
    // Gain and Loose have no usable default: built with warnings.
    ASSERT_EQ(MMS::MMS_E_PARTIAL, root->finishBuild(1));

    // The first two arrays are node paths and zero is the channel path, which picks element 0 at
    // the single level.
    unsigned int gain[] = {0}, name[] = {1}, zero[] = {0};
    unsigned int unitSize = 0;
    ASSERT_EQ(0u, root->getPrmUnitSizeFast(&unitSize, gain, 1));
    EXPECT_EQ(2u, unitSize);
    // Filled with x so that the comparison below proves the getter writes a terminator: the pool
    // holds just the two characters, and without one the text would run on into the x bytes.
    char unit[4] = {'x', 'x', 'x', 'x'};
    ASSERT_EQ(0u, root->getPrmUnitFast(unit, gain, 1));
    EXPECT_STREQ("dB", unit);
    JVariant value;
    ASSERT_EQ(0u, root->getPrmDefFast(&value, name, zero, 1));
    EXPECT_STREQ("abcd", value.toString());
    // Reads the current value, not the definition. It equals the default because finishBuild was
    // asked to write defaults. The check is for failure only, so a result code that is not 0 but
    // no error passes.
    ASSERT_FALSE(MMS::mmsFailed(root->getPrmFast(&value, nullptr, name, zero, 1, 0, 0)));
    EXPECT_STREQ("abcd", value.toString());
}

TEST_F(RootBuild, AddressFormsAndSizes)
{
    // Builds Top, Coll[2], Sub[3] and Prm[1] one below the other, which is the tree behind the
    // numbers in the rest of this test.
    RootPtr root = make(4, 4);
    unsigned int index = 0;
    ASSERT_EQ(0u, root->addCollectionFast(&index, nullptr, 0, "Coll", 2));
    unsigned int coll[] = {0};
    // The length 10 counts the nine characters and the terminator. Other calls in this test pass
    // the bare character count, and both forms have to be accepted.
    ASSERT_EQ(0u, root->addCollection(&index, "/Top/Coll", 10, "Sub", 3));
    // The path has no leading slash, so it starts below the top. The doubled slash and the
    // trailing one add no level.
    ASSERT_EQ(0u, root->addPrm(&index, "Coll//Sub/", 11, "Prm", 1, MMS::MMS_TYPE_UINT16, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, 0, 0, 0));
    // A leading slash makes the first name the name of the top, and Other is not that name.
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, root->addCollection(&index, "/Other/Coll", 11, "X", 1));
    ASSERT_EQ(0u, root->finishBuild(0));

    struct Case {
        const char* text;
        unsigned int result;
        // Compared only in rows that expect success; the 0 in the failing rows is a filler. Note
        // the pair of the empty text, which names the top, and the lone slash, which is a bad
        // argument. Coll/Su shows that the beginning of a name is no match.
        unsigned int depth;
    } cases[] = {
        {"/Top", 0, 0},           {"", 0, 0},          {"//Top//Coll", 0, 1}, {"Coll/Sub/Prm", 0, 3},
        {"Coll/Sub/Prm//", 0, 3}, {"/Top/Coll/Sub/Prm/x", MMS::MMS_E_NOTEXIST, 0}, {"/", MMS::MMS_E_PARAM, 0},
        {"/Other/Coll", MMS::MMS_E_NOTEXIST, 0}, {"Coll/Su", MMS::MMS_E_NOTEXIST, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Five levels of room, preset to 9, with depth preset to 7. A successful conversion must
        // therefore write the depth, also where the answer is 0.
        unsigned int nodes[5] = {9, 9, 9, 9, 9};
        unsigned int depth = 7;
        unsigned int length = static_cast<unsigned int>(std::strlen(c.text)) + 1;
        EXPECT_EQ(c.result, root->cnvStrToFastAddr(nodes, &depth, 5, c.text, length));
        if (c.result == 0) {
            EXPECT_EQ(c.depth, depth);
        }
    }
    unsigned int nodes[5];
    unsigned int depth = 0;
    // The path has three levels and the caller offers room for two, so the conversion is refused
    // instead of returning a shortened path.
    EXPECT_EQ(MMS::MMS_E_PARAM, root->cnvStrToFastAddr(nodes, &depth, 2, "Coll/Sub/Prm", 12));
    // The five-argument form wants a channel index per level.
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, root->convertAddress(nodes, &depth, "Coll/Sub/Prm", 12, 2));

    unsigned int size = 0;
    ASSERT_EQ(0u, root->getStrAddrMaxSize(&size, 0));
    // The sizes agree with names of up to 23 characters. Three levels give 3 x 23 characters, 2
    // slashes and a terminator, 72 in all. With the top and its leading slash it is 4 x 23 + 4 + 1
    // = 97.
    EXPECT_EQ(72u, size);
    ASSERT_EQ(0u, root->getStrAddrMaxSize(&size, 1));
    EXPECT_EQ(97u, size);
    unsigned int prmPath[] = {0, 0, 0};
    ASSERT_EQ(0u, root->getStrAddrSize(&size, prmPath, 3, 1));
    EXPECT_EQ(std::strlen("/Top/Coll/Sub/Prm") + 1, size);
    char text[32];
    // The exact size is 18, being 17 characters and the terminator. One byte less must be refused,
    // while exactly 18 is enough on the next line.
    EXPECT_EQ(MMS::MMS_E_PARAM, root->cnvFastToStrAddr(text, size - 1, prmPath, 3, 1));
    ASSERT_EQ(0u, root->cnvFastToStrAddr(text, size, prmPath, 3, 1));
    EXPECT_STREQ("/Top/Coll/Sub/Prm", text);
    // Depth 0 without the top's name leaves nothing to write, so the result is an empty but
    // terminated text.
    ASSERT_EQ(0u, root->cnvFastToStrAddr(text, sizeof(text), prmPath, 0, 0));
    EXPECT_STREQ("", text);

    // Node queries: the top counts as one element.
    unsigned int arraySize = 0;
    ASSERT_EQ(0u, root->getNodeArraySizeFast(&arraySize, nullptr, 0));
    EXPECT_EQ(1u, arraySize);
    ASSERT_EQ(0u, root->getNodeArraySize(&arraySize, "Coll/Sub", 8));
    EXPECT_EQ(3u, arraySize);
    unsigned char category = 9;
    // The preset 9 is neither answer. A parameter reports 1 and a collection reports 0.
    ASSERT_EQ(0u, root->getNodeCategoryFast(&category, prmPath, 3));
    EXPECT_EQ(1, category);
    ASSERT_EQ(0u, root->getNodeCategoryFast(&category, coll, 1));
    EXPECT_EQ(0, category);
    unsigned int count = 0;
    ASSERT_EQ(0u, root->getPrmNum(&count));
    EXPECT_EQ(6u, count);  // 2 x 3 elements of Prm
    unsigned int ch[3] = {0, 0, 0};
    unsigned int channels[5];
    // Index 4 counts parameter elements from 0 with the innermost array running fastest: 4 = 1 x 3
    // + 1, so it is element 1 of Coll and element 1 of Sub. The last argument 0 leaves the top's
    // name out of the text.
    ASSERT_EQ(0u, root->cnvPrmIndexToStrAddr(text, sizeof(text), channels, &depth, 5, 4, 0));
    EXPECT_STREQ("Coll/Sub/Prm", text);
    EXPECT_EQ(1u, channels[0]);
    EXPECT_EQ(1u, channels[1]);
    (void)ch;
    // The six elements have the indices 0 to 5, so 6 is the first one past the end.
    EXPECT_EQ(MMS::MMS_E_NOTFOUND, root->cnvPrmIndexToFastAddr(nodes, channels, &depth, 5, 6));
}

// A field whose top holds Level (int16[2], every attribute, unit "dB") and
// Ch[2] { On (uint8) }: addresses that go on below either parameter name no
// node, whichever operation is asked, in text and in fast form.
class BelowParameter : public ::testing::Test {
protected:
    // The order is fixed: start, create the root, add nodes, finish, then subscribe. A failed
    // ASSERT in here keeps the test body from running on a half-built field.
    void SetUp() override
    {
        ASSERT_EQ(0u, field.startBuild());
        ASSERT_EQ(0u, field.createRoot("Root", "Top", 4, 4, 64));
        JVariant minimum(-100), maximum(100), def(0), step(1), nominal(0);
        ASSERT_EQ(0u, addPrm(field, "Root", {}, "Level", 2, MMS::MMS_TYPE_INT16, &minimum, &maximum, &def, &step,
                             &nominal, "dB", 3));
        ASSERT_EQ(0u, addColl(field, "Root", {}, "Ch", 2));
        JVariant off(0), on(1);
        // The path {1} is Ch, since Level was added first and took index 0. Parameters and
        // collections are numbered in one sequence below their parent.
        ASSERT_EQ(0u, addPrm(field, "Root", {1}, "On", 1, MMS::MMS_TYPE_INT16, &off, &on, &off, &on, &off));
        // Returns a plain 0 because both parameters have a default that can be written.
        ASSERT_EQ(0u, field.finishBuild(1));
        ASSERT_EQ(0u, field.subscribe(0, 6, 1, false));
        // Drops whatever was recorded during the setup, so that an empty list later speaks for the
        // refused operations alone.
        trigger.calls.clear();
    }
    // Asks for the size first and then fills a buffer of exactly that length. The bytes serve as a
    // snapshot: two equal dumps mean that nothing in the dumped state has moved in between.
    std::vector<unsigned char> dump()
    {
        unsigned int size = 0;
        EXPECT_EQ(0u, field.getDumpSizeFast(&size));
        std::vector<unsigned char> out(size);
        unsigned int written = 0;
        EXPECT_EQ(0u, field.getDumpFast(out.data(), &written, size, 0, 1, 6));
        return out;
    }

    // Every operation that takes an address, in both forms; the channels
    // are all 0.
    struct Operation {
        const char* name;
        // Left empty for operations that have just a fast form, such as addressSize. The test
        // checks this before calling, because calling an empty std::function throws.
        std::function<unsigned int(MMS::IField&, const char*, unsigned int)> text;
        std::function<unsigned int(MMS::IField&, const unsigned int*, unsigned int)> fast;
    };
    static std::vector<Operation> operations()
    {
        // Zeros for five levels, as many as the deepest path the test uses. The output variables
        // next to it are static so that lambdas without captures can write to them; their contents
        // are never looked at, only the result codes.
        static const unsigned int ch[5] = {0, 0, 0, 0, 0};
        static unsigned int count = 0;
        static unsigned char byte = 0;
        static char name[64];
        static JVariant value;
        static MMS::T_PRM_ATTRIB attrib;
        using F = MMS::IField;
        using N = const unsigned int*;
        using T = const char*;
        using L = unsigned int;
        return {
            {"set", [](F& f, T a, L n) { return f.setPrm(JVariant(1), "Root", a, n, ch, 5, 0, 1, 0, 6, nullptr); },
             [](F& f, N i, L d) { return f.setPrmFast(JVariant(1), "Root", i, ch, d, 0, 1, 0, 6, nullptr); }},
            {"setArray",
             [](F& f, T a, L n) {
                 JVariantArray values(JVariant::TYPE_INT32, 4, 1);
                 (void)values.setValue(0, JVariant(1));
                 return f.setPrmArray(values, "Root", a, n, ch, ch, 5, 0, 1, 1, 0, 6, nullptr);
             },
             [](F& f, N i, L d) {
                 JVariantArray values(JVariant::TYPE_INT32, 4, 1);
                 (void)values.setValue(0, JVariant(1));
                 return f.setPrmArrayFast(values, "Root", i, ch, ch, d, 0, 1, 1, 0, 6, nullptr);
             }},
            {"get", [](F& f, T a, L n) { return f.getPrm(&value, nullptr, "Root", a, n, ch, 5, 0, 6); },
             [](F& f, N i, L d) { return f.getPrmFast(&value, nullptr, "Root", i, ch, d, 0, 6); }},
            {"getArray",
             [](F& f, T a, L n) {
                 JVariantArray values(JVariant::TYPE_INT32, 4, 1);
                 return f.getPrmArray(&values, nullptr, 0, "Root", a, n, ch, ch, 5, 0, 6);
             },
             [](F& f, N i, L d) {
                 JVariantArray values(JVariant::TYPE_INT32, 4, 1);
                 return f.getPrmArrayFast(&values, nullptr, 0, "Root", i, ch, ch, d, 0, 6);
             }},
            {"check",
             [](F& f, T a, L n) {
                 // checkPrm takes a pointer, so each call gets a fresh local 1 and cannot
                 // influence the next row of the table.
                 JVariant v(1);
                 return f.checkPrm(&v, "Root", a, n, 0);
             },
             [](F& f, N i, L d) {
                 JVariant v(1);
                 return f.checkPrmFast(&v, "Root", i, d, 0);
             }},
            {"isChanged", [](F& f, T a, L n) { return f.isChanged(&byte, "Root", a, n, ch, 5, 0, 6); },
             [](F& f, N i, L d) { return f.isChangedFast(&byte, "Root", i, ch, d, 0, 6); }},
            {"children", [](F& f, T a, L n) { return f.getNumOfChildNodes(&count, "Root", a, n); },
             [](F& f, N i, L d) { return f.getNumOfChildNodesFast(&count, "Root", i, d); }},
            {"name", [](F& f, T a, L n) { return f.getChildNodeName(name, "Root", a, n, 0); },
             [](F& f, N i, L d) { return f.getNodeNameFast(name, "Root", i, d); }},
            {"arraySize", [](F& f, T a, L n) { return f.getNodeArraySize(&count, "Root", a, n); },
             [](F& f, N i, L d) { return f.getNodeArraySizeFast(&count, "Root", i, d); }},
            {"category", [](F& f, T a, L n) { return f.getNodeCategory(&byte, "Root", a, n); },
             [](F& f, N i, L d) { return f.getNodeCategoryFast(&byte, "Root", i, d); }},
            {"prmNum", [](F& f, T a, L n) { return f.getNodePrmNum(&count, "Root", a, n); },
             [](F& f, N i, L d) { return f.getNodePrmNumFast(&count, "Root", i, d); }},
            {"dirtyBits", [](F& f, T a, L n) { return f.getNodeDirtyBitNum(&count, "Root", a, n); },
             [](F& f, N i, L d) { return f.getNodeDirtyBitNumFast(&count, "Root", i, d); }},
            {"dataSize", [](F& f, T a, L n) { return f.getNodeDataSize(&count, "Root", a, n); },
             [](F& f, N i, L d) { return f.getNodeDataSizeFast(&count, "Root", i, d); }},
            {"attrib", [](F& f, T a, L n) { return f.getPrmAttrib(&attrib, "Root", a, n); },
             [](F& f, N i, L d) { return f.getPrmAttribFast(&attrib, "Root", i, d); }},
            {"type", [](F& f, T a, L n) { return f.getPrmType(&count, "Root", a, n); },
             [](F& f, N i, L d) { return f.getPrmTypeFast(&count, "Root", i, d); }},
            {"min", [](F& f, T a, L n) { return f.getPrmMin(&value, "Root", a, n); },
             [](F& f, N i, L d) { return f.getPrmMinFast(&value, "Root", i, d); }},
            {"max", [](F& f, T a, L n) { return f.getPrmMax(&value, "Root", a, n); },
             [](F& f, N i, L d) { return f.getPrmMaxFast(&value, "Root", i, d); }},
            {"def", [](F& f, T a, L n) { return f.getPrmDef(&value, "Root", a, n, ch, 5); },
             [](F& f, N i, L d) { return f.getPrmDefFast(&value, "Root", i, ch, d); }},
            {"step", [](F& f, T a, L n) { return f.getPrmStep(&value, "Root", a, n); },
             [](F& f, N i, L d) { return f.getPrmStepFast(&value, "Root", i, d); }},
            {"nominal", [](F& f, T a, L n) { return f.getPrmNominal(&value, "Root", a, n); },
             [](F& f, N i, L d) { return f.getPrmNominalFast(&value, "Root", i, d); }},
            {"unitSize", [](F& f, T a, L n) { return f.getPrmUnitSize(&count, "Root", a, n); },
             [](F& f, N i, L d) { return f.getPrmUnitSizeFast(&count, "Root", i, d); }},
            {"unit", [](F& f, T a, L n) { return f.getPrmUnit(name, "Root", a, n); },
             [](F& f, N i, L d) { return f.getPrmUnitFast(name, "Root", i, d); }},
            {"scaling", [](F& f, T a, L n) { return f.getPrmScaling(&count, "Root", a, n); },
             [](F& f, N i, L d) { return f.getPrmScalingFast(&count, "Root", i, d); }},
            {"kind", [](F& f, T a, L n) { return f.getPrmKind(&count, "Root", a, n); },
             [](F& f, N i, L d) { return f.getPrmKindFast(&count, "Root", i, d); }},
            {"address",
             [](F& f, T a, L n) {
                 unsigned int nodes[5];
                 unsigned int depth = 0;
                 return f.cnvStrToFastAddr(nodes, &depth, 5, "Root", a, n);
             },
             [](F& f, N i, L d) { return f.cnvFastToStrAddr(name, sizeof(name), "Root", i, d, 1); }},
            {"addressSize", nullptr, [](F& f, N i, L d) { return f.getStrAddrSize(&count, "Root", i, d, 1); }},
            {"scalar", nullptr, [](F& f, N i, L d) { return f.cnvFastToScalarAddr(&count, "Root", i, d); }},
        };
    }

    // Declared before the field, which keeps its address. Members are destroyed in reverse order,
    // so the trigger is still alive while the field goes down.
    RecordingTrigger trigger;
    MMS::Field field{&trigger, nullptr, nullptr, nullptr, nullptr};
};

TEST_F(BelowParameter, AddressesPastAParameterAreRefusedByEveryOperation)
{
    const std::vector<unsigned char> before = dump();
    const char* const texts[] = {"Level/x", "Level/x/y", "/Top/Level/Level", "Ch/On/More", "Ch/On/On/",
                                 "Ch/On/a/b/c"};
    // Level is {0} and On is {1, 0}, so each of these paths has at least one level too many. Index
    // values other than 0 are mixed in because the refusal must not depend on the extra index.
    const std::vector<unsigned int> fasts[] = {{0, 0}, {0, 0, 0}, {0, 1}, {1, 0, 0}, {1, 0, 1}, {1, 0, 0, 0, 0}};
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        if (op.text) {
            for (const char* text : texts) {
                EXPECT_EQ(MMS::MMS_E_NOTEXIST, op.text(field, text, static_cast<unsigned int>(std::strlen(text))))
                    << text;
            }
        }
        for (const std::vector<unsigned int>& nodes : fasts) {
            EXPECT_EQ(MMS::MMS_E_NOTEXIST, op.fast(field, nodes.data(), static_cast<unsigned int>(nodes.size())))
                << nodes.size() << " levels from " << nodes[0];
        }
    }
    // The set rows tried to write 1 over a default of 0, so a single write that got through would
    // change the dump.
    EXPECT_EQ(before, dump());
    // Preset to 1 so that the 0 must come from the call. The null path at depth 0 asks about the
    // whole root on behalf of subscriber 6.
    unsigned char changed = 1;
    ASSERT_EQ(0u, field.isChangedFast(&changed, "Root", nullptr, nullptr, 0, 0, 6));
    EXPECT_EQ(0, changed);
    EXPECT_TRUE(trigger.calls.empty());

    // The parameters' own addresses are found by every operation.
    const char* const own[] = {"Level", "/Top/Ch/On", "Ch/On/"};
    const std::vector<unsigned int> ownFast[] = {{0}, {1, 0}};
    // This loop must stay behind the comparison above, since the set rows now reach real
    // parameters and may write. Just the one code is excluded: an operation may still fail for
    // another reason, as when the name row asks a parameter for its child 0.
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        if (op.text) {
            for (const char* text : own) {
                EXPECT_NE(MMS::MMS_E_NOTEXIST, op.text(field, text, static_cast<unsigned int>(std::strlen(text))))
                    << text;
            }
        }
        for (const std::vector<unsigned int>& nodes : ownFast) {
            EXPECT_NE(MMS::MMS_E_NOTEXIST, op.fast(field, nodes.data(), static_cast<unsigned int>(nodes.size())))
                << nodes.size();
        }
    }
    const unsigned int ch[5] = {0, 0, 0, 0, 0};
    // The 5 differs from the default 0 and from the 1 used by the table, so the result is the
    // changed code and not 0. It is written by the relative address and read back by the absolute
    // one, which must reach the same element.
    ASSERT_EQ(MMS::MMS_R_CHANGED, field.setPrm(JVariant(5), "Root", "Level", 5, ch, 5, 0, 1, 0, 6, nullptr));
    JVariant value;
    ASSERT_EQ(0u, field.getPrm(&value, nullptr, "Root", "/Top/Level", 10, ch, 5, 0, 6));
    EXPECT_EQ(5, value.toInt32());
}

}  // namespace

}  // namespace test_root_build
