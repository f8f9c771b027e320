// The link plug-ins inside a running console core: the real device-control
// thread builds the nineteen fields from the descriptor files, appends a
// link plug-in to the six linked roots and starts the links through its
// module interface; views' writes from the test thread then run the links,
// and the link control makes, breaks and asks about links under the user
// levels the core set up.
#include <QCoreApplication>

#include <string>
#include <vector>

#include "DeviceControlTestSupport.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TMS/ThreadRepository.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "TavrinMMS/TavrinMMSStereoLink.h"
#include "MMSFunc/config/TavrinAddressSupport.h"
#include "TavrinMMS/TavrinMMSLinkModules.h"
#include "TavrinMMS/TavrinMMSLinkPlugin.h"
#include "TavrinMMS/TavrinMMSStLinkInfo.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinMMSLinkControl;

// Console core with the link modules registered, for one test at a time. Construction starts the
// core with the modules already in place; fields(), read(), write() and mixing() then work on the
// core's own field collection, so a test sees what the links did to it.
class CoreWithLinks {
public:
    CoreWithLinks()
    {
        (void)dbgSetDbgMode(0);
        // The pointer is static and has to be set before the core exists, because the
        // device-control thread takes the modules while the core starts.
        TAVRIN::TavrinDeviceControlThread::setModules(&modules);
        core.reset(new tavrintest::RunningCore());
    }
    ~CoreWithLinks()
    {
        // The core goes first, while the modules it uses are still registered and alive. Only then
        // is the static pointer cleared, so that it does not outlive this object into the next
        // test.
        core.reset();
        TAVRIN::TavrinDeviceControlThread::setModules(nullptr);
    }
    MMSFUNC::FieldCollection& fields() { return core->control.fieldCollection(); }
    // Reads one value as an int; level1 is the second index, for paths that have one. A failed
    // read is reported but does not stop the test, since the ASSERT macros cannot be used in a
    // function that returns a value.
    int read(const char* path, unsigned int ch, unsigned int level1 = 0)
    {
        MMSFUNC::MMSAddress at(&fields(), 0, nullptr, path);
        (void)at.setCh(0, ch);
        (void)at.setCh(1, level1);
        JVariant value;
        // Bit 31 marks a failure. Other bits may be set on success, so results from addresses are
        // masked rather than compared with 0.
        EXPECT_EQ(0u, at.getValue(value) & 0x80000000u) << path;
        return value.toInt32();
    }
    // Returns the raw result so that the caller decides what counts as success. Only the first
    // index is set, which is enough for the per-channel paths used here.
    unsigned int write(const char* path, unsigned int ch, int value)
    {
        MMSFUNC::MMSAddress at(&fields(), 0, nullptr, path);
        (void)at.setCh(0, ch);
        return at.setValue(JVariant(value));
    }

    // The values of the Mixing root as they stand.
    std::vector<unsigned char> mixing()
    {
        // Exports in two calls: the first asks for the size, the second fills a buffer of that
        // size. The buffer is then cut to the bytes really written, so two snapshots can be
        // compared directly.
        MMS::IField* field = fields().field(TAVRIN::MMSFIELD_MIXING);
        unsigned int size = 0;
        EXPECT_EQ(0u, field->getExportDataSizeFast(&size, nullptr, nullptr, 0, 1) & 0x80000000u);
        std::vector<unsigned char> out(size);
        unsigned int written = 0;
        EXPECT_EQ(0u, field->exportDataFast(out.data(), &written, size, nullptr, nullptr, nullptr, 0, 1, 0, 1, 0, 0,
                                            nullptr) &
                          0x80000000u);
        out.resize(written);
        return out;
    }

    // Members are destroyed in reverse order, so the core, declared last, goes before the modules,
    // the folder and the system.
    TMS::TMSystem system;
    tavrintest::CoreFolder folder;
    TAVRIN::TavrinMMSLinkModules modules;
    // Held by pointer so that the constructor body can register the modules before the core is
    // created.
    std::unique_ptr<tavrintest::RunningCore> core;
};

// One application object shared by both tests, as Qt allows a single instance per process. It is
// never deleted.
QCoreApplication& application()
{
    // QCoreApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "TavrinMMS_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return *app;
}

TEST(LinkCore, TheDeviceControlThreadRunsTheLinksAndViewsUseTheLinkControl)
{
    (void)application();
    CoreWithLinks c;
    ASSERT_TRUE(c.core->started);
    ASSERT_EQ(1u, c.core->mmsState());
    for (TAVRIN::MMSFIELDID id : {TAVRIN::MMSFIELD_MIXING, TAVRIN::MMSFIELD_PROCESSING, TAVRIN::MMSFIELD_SETUP,
                                  TAVRIN::MMSFIELD_SECURITY, TAVRIN::MMSFIELD_VOLATILE, TAVRIN::MMSFIELD_SCENEINFO}) {
        ASSERT_NE(nullptr, c.modules.manager().getPlugin(id)) << id;
    }
    EXPECT_EQ(nullptr, c.modules.manager().getPlugin(TAVRIN::MMSFIELD_FX));

    // A plain view write of a Relation makes the pair.
    EXPECT_EQ(0u, c.write("InputChannel/Fader/Level", 10, -1500) & 0x80000000u);
    // 128 marks the lower channel of a pair and 1 the upper one. Writing 128 to input 10 therefore
    // sets input 11 to 1 and copies the level -1500 across.
    EXPECT_EQ(0u, c.write("InputChannel/Signal/Relation", 10, 128) & 0x80000000u);
    EXPECT_EQ(1, c.read("InputChannel/Signal/Relation", 11));
    EXPECT_EQ(-1500, c.read("InputChannel/Fader/Level", 11));

    TavrinMMSLinkControl control;
    // The control works on the same fields as the writes above, so it also sees pairs it did not
    // make itself.
    ASSERT_EQ(0u, control.initialize(c.fields()));
    const TavrinChInfo in2(TavrinChInfo::CHCAT_INPUT, 2, false), in3(TavrinChInfo::CHCAT_INPUT, 3, false),
        in4(TavrinChInfo::CHCAT_INPUT, 4, false), in6(TavrinChInfo::CHCAT_INPUT, 6, false);
    // Input 3 linked with 4, then 2 with 3: 4 is released before 2 is written.
    ASSERT_EQ(0u, control.makeStereoLink(in3, in4));
    EXPECT_TRUE(control.isStereoLink(in4));
    // Input 3 changes sides here: it was the lower half of 3/4 with 128 and becomes the upper half
    // of 2/3 with 1. Input 4 falls back to 0.
    ASSERT_EQ(0u, control.makeStereoLink(in2, in3));
    EXPECT_EQ(128, c.read("InputChannel/Signal/Relation", 2));
    EXPECT_EQ(1, c.read("InputChannel/Signal/Relation", 3));
    EXPECT_EQ(0, c.read("InputChannel/Signal/Relation", 4));
    // Starts as no channel with id -1, so the id 2 checked below can only come from the call.
    TavrinChInfo partner(TavrinChInfo::CHCAT_NONE, -1, false);
    ASSERT_EQ(0u, control.getStereoLinkPair(in3, partner));
    EXPECT_EQ(2, partner.getId());
    // The parameter library asks the same control through its hook.
    TAVRIN::TavrinMMSStereoLink::install(true);
    MMSFUNC::TavrinModuleInfo pair;
    EXPECT_EQ(0u, MMSFUNC::TavrinAddressSupport::getPairCh(c.fields(), pair, MMSFUNC::TavrinModuleInfo(1, 3)));
    EXPECT_EQ(MMSFUNC::TavrinModuleInfo(1, 2), pair);
    // An unpaired channel is a success with an invalid result here, whereas getStereoLinkPair at
    // the end of this test returns an error for the same input 6.
    EXPECT_EQ(0u, MMSFUNC::TavrinAddressSupport::getPairCh(c.fields(), pair, MMSFUNC::TavrinModuleInfo(1, 6)));
    EXPECT_FALSE(pair.isValid());
    // No link was made for this kind in the test, yet 5 has 4 as its partner.
    EXPECT_EQ(0u, MMSFUNC::TavrinAddressSupport::getPairCh(c.fields(), pair, MMSFUNC::TavrinModuleInfo(4, 5)));
    EXPECT_EQ(MMSFUNC::TavrinModuleInfo(4, 4), pair);
    TAVRIN::TavrinMMSStereoLink::install(false);
    // Both inputs are free by now, but a Relation can only point to the next or the previous
    // channel, so 4 and 6 cannot pair.
    EXPECT_EQ(0x80000000u, control.makeStereoLink(in4, in6));
    // Breaking writes both sides; the pair records follow.
    ASSERT_EQ(0u, control.breakStereoLink(in2));
    EXPECT_EQ(0, c.read("InputChannel/Signal/Relation", 3));
    EXPECT_FALSE(c.modules.manager().stLinkInfo()->isLink(TAVRIN::STLINK_INPUT, 3));
    // Breaking a link that no longer exists is an error, not a silent success.
    EXPECT_EQ(0x80000000u, control.breakStereoLink(in2));

    // Buses: fixed partners only, pan links only on linked pairs.
    const TavrinChInfo mix1(TavrinChInfo::CHCAT_AUX, 1, false), mix2(TavrinChInfo::CHCAT_AUX, 2, false),
        mix4(TavrinChInfo::CHCAT_AUX, 4, false), mix5(TavrinChInfo::CHCAT_AUX, 5, false),
        stMix0(TavrinChInfo::CHCAT_AUX_EXT, 0, false), stereo(TavrinChInfo::CHCAT_STEREO, 0, false),
        mono(TavrinChInfo::CHCAT_SUB, 0, false), dca(TavrinChInfo::CHCAT_DCA, 0, false);
    // Mixes 1 and 2 are neighbours but not fixed partners, as 4 and 5 are. Inputs are freer: 3 was
    // paired with 4 and then with 2.
    EXPECT_EQ(0x80000000u, control.makeStereoLink(mix1, mix2));
    EXPECT_EQ(0x80000000u, control.makePanLink(mix4));
    // The order of the arguments does not matter: mix 4 still gets 128 as the lower channel.
    ASSERT_EQ(0u, control.makeStereoLink(mix5, mix4));
    EXPECT_EQ(128, c.read("Mix/Signal/Relation", 4));
    EXPECT_TRUE(control.isPanLink(mix4));  // the stereo link switched it on
    ASSERT_EQ(0u, control.breakPanLink(mix5));
    EXPECT_FALSE(control.isPanLink(mix4));
    // Needs no makeStereoLink first, unlike mix 4 above, which was refused while unpaired.
    EXPECT_EQ(0u, control.makePanLink(stMix0));
    EXPECT_TRUE(control.isStereoLink(stereo));
    EXPECT_FALSE(control.isStereoLink(mono));
    EXPECT_FALSE(control.isStereoLink(dca));

    // L/R link of a stereo bus GEQ; bands in use.
    EXPECT_TRUE(control.isLRLink(stereo, TavrinMMSLinkControl::MODULE_TYPE_GEQ));
    ASSERT_EQ(0u, control.breakLRLink(stereo, TavrinMMSLinkControl::MODULE_TYPE_GEQ));
    EXPECT_EQ(0x80000000u, control.breakLRLink(stereo, TavrinMMSLinkControl::MODULE_TYPE_GEQ));
    // 99 is neither of the expected counts, so the call must have set the value.
    unsigned int available = 99;
    ASSERT_EQ(0u, control.getAvailableBands(mix4, &available));
    EXPECT_EQ(12u, available);
    MMSFUNC::MMSAddress band(&c.fields(), 0, nullptr, "Mix/GEQ/Band/Gain");
    // Thirteen bands are moved off flat, one more than the twelve allowed. The unsigned count must
    // stop at 0 and not wrap below it.
    for (unsigned int j = 0; j < 13; ++j) {
        (void)band.setChVector(4, 0, j, 0, 0);
        (void)band.setValue(JVariant(100));
    }
    ASSERT_EQ(0u, control.getAvailableBands(mix4, &available));
    EXPECT_EQ(0u, available);
    EXPECT_EQ(0x80000000u, control.getAvailableBands(mono, &available));

    // Fader banks make their link controls through the registered factory.
    TavrinMMSLinkControl::registerWithFaderBanks();
    std::unique_ptr<FaderBank::ILinkControl> bank(FaderBank::createLinkControl());
    // Cleared before the first assertion, so a failure cannot leave the factory registered for
    // later tests. The control already created is not affected.
    FaderBank::setLinkControlFactory(nullptr);
    ASSERT_NE(nullptr, bank);
    ASSERT_EQ(0u, bank->initialize(c.fields()));
    // This pair was made by the plain Relation write at the start of the test, not by any link
    // control.
    ASSERT_EQ(0u, bank->getStereoLinkPair(TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 10, false), partner));
    EXPECT_EQ(11, partner.getId());
    EXPECT_EQ(0x80000000u, bank->getStereoLinkPair(in6, partner));
}

// Making an existing pair again must change nothing, while half a pair must be completed. Each
// pair goes through both cases, and the last part pairs the inner channels of two neighbouring
// pairs.
TEST(LinkCore, APairMadeAgainStaysWholeAndUnchanged)
{
    (void)application();
    CoreWithLinks c;
    ASSERT_TRUE(c.core->started);
    TavrinMMSLinkControl control;
    ASSERT_EQ(0u, control.initialize(c.fields()));
    const int inputs = static_cast<int>(TavrinChInfo::getInputChNum());
    const int extInputs = static_cast<int>(TavrinChInfo::getInputExtChNum());
    // Extension inputs have ids of their own starting at 0 but follow the inputs in the tree's
    // array. With 32 inputs, for example, extension id 6 is read at index 38.
    struct Pair {
        TavrinChInfo first, second;
        const char* relation;
        const char* level;
        unsigned int offset;  // of the pair in the tree's array
    };
    std::vector<Pair> pairs = {
        {TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false), TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 1, false),
         "InputChannel/Signal/Relation", "InputChannel/Fader/Level", 0},
        {TavrinChInfo(TavrinChInfo::CHCAT_INPUT, inputs - 2, false),
         TavrinChInfo(TavrinChInfo::CHCAT_INPUT, inputs - 1, false), "InputChannel/Signal/Relation",
         "InputChannel/Fader/Level", 0},
        {TavrinChInfo(TavrinChInfo::CHCAT_AUX, 4, false), TavrinChInfo(TavrinChInfo::CHCAT_AUX, 5, false),
         "Mix/Signal/Relation", "Mix/Fader/Level", 0},
    };
    // With fewer than two extension inputs the first id would be negative.
    if (extInputs >= 2) {
        pairs.push_back({TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, extInputs - 2, false),
                         TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, extInputs - 1, false),
                         "InputChannel/Signal/Relation", "InputChannel/Fader/Level",
                         static_cast<unsigned int>(inputs)});
    }
    int level = -3000;
    for (const Pair& p : pairs) {
        const unsigned int a = static_cast<unsigned int>(p.first.getId()) + p.offset;
        const unsigned int b = a + 1;
        SCOPED_TRACE(std::string(p.relation) + " " + std::to_string(a));
        ASSERT_EQ(0u, control.makeStereoLink(p.first, p.second));
        if (p.first.getCategory() == TavrinChInfo::CHCAT_AUX) {
            ASSERT_EQ(0u, control.breakPanLink(p.first));  // a value a new make would change
        }
        // Taken after the pan link of a mix pair is broken. A repeated make that ran the links
        // again would switch it back on and show up as a difference.
        const std::vector<unsigned char> made = c.mixing();
        // Made again, in either order: nothing written, both sides linked.
        for (bool reversed : {false, true}) {
            ASSERT_EQ(0u, reversed ? control.makeStereoLink(p.second, p.first)
                                   : control.makeStereoLink(p.first, p.second));
            EXPECT_EQ(128, c.read(p.relation, a)) << reversed;
            EXPECT_EQ(1, c.read(p.relation, b)) << reversed;
            EXPECT_TRUE(made == c.mixing()) << reversed;
        }
        // The pair's values follow each other both ways.
        level += 100;
        EXPECT_EQ(0u, c.write(p.level, a, level) & 0x80000000u);
        EXPECT_EQ(level, c.read(p.level, b));
        EXPECT_EQ(0u, c.write(p.level, b, level + 50) & 0x80000000u);
        EXPECT_EQ(level + 50, c.read(p.level, a));

        // Half a pair, its second side unlinked on its own, is made whole.
        EXPECT_EQ(0u, c.write(p.relation, b, 0) & 0x80000000u);
        EXPECT_EQ(128, c.read(p.relation, a));
        ASSERT_EQ(0u, control.makeStereoLink(p.first, p.second));
        EXPECT_EQ(128, c.read(p.relation, a));
        EXPECT_EQ(1, c.read(p.relation, b));
        EXPECT_EQ(0u, c.write(p.level, a, level - 50) & 0x80000000u);
        EXPECT_EQ(level - 50, c.read(p.level, b));
    }

    // A pair made across two existing pairs releases the old partners.
    const TavrinChInfo in4(TavrinChInfo::CHCAT_INPUT, 4, false), in5(TavrinChInfo::CHCAT_INPUT, 5, false),
        in6(TavrinChInfo::CHCAT_INPUT, 6, false), in7(TavrinChInfo::CHCAT_INPUT, 7, false);
    ASSERT_EQ(0u, control.makeStereoLink(in4, in5));
    ASSERT_EQ(0u, control.makeStereoLink(in6, in7));
    // Relations of inputs 4 to 7 go from 128, 1, 128, 1 to 0, 128, 1, 0: inputs 5 and 6 swap roles
    // and the outer two are released.
    ASSERT_EQ(0u, control.makeStereoLink(in5, in6));
    EXPECT_EQ(0, c.read("InputChannel/Signal/Relation", 4));
    EXPECT_EQ(128, c.read("InputChannel/Signal/Relation", 5));
    EXPECT_EQ(1, c.read("InputChannel/Signal/Relation", 6));
    EXPECT_EQ(0, c.read("InputChannel/Signal/Relation", 7));
    EXPECT_EQ(0u, c.write("InputChannel/Fader/Level", 5, -2500) & 0x80000000u);
    EXPECT_EQ(-2500, c.read("InputChannel/Fader/Level", 6));
}

}  // namespace
