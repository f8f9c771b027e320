// A console core whose tree the rack module reads and writes: its head-amp
// parameters per slot input, the quick-config switches and the virtual
// flags, reached through a facade collection of the test's own.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_SCP_TESTS_RACKCONSOLE_H
#define TAVRINAUDIOUNITREMOTE_CORE_SCP_TESTS_RACKCONSOLE_H

#include "DeviceControlTestSupport.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinFacadeCollection.h"
#include "TavrinSCP/TavrinSCPParameterAdaptor.h"
#include "devctrl/devctrl_IFacade.h"

namespace racktest {

class RackConsole {
public:
    RackConsole()
    {
        EXPECT_TRUE(core.started);
        EXPECT_TRUE(tavrintest::waitUntil([this] { return core.mmsState() == 1; }));
        EXPECT_EQ(0u, facades.initialize("RackTest", nullptr));
        EXPECT_EQ(0u, facades.buildFacade(true, 1, 0x80000001u, false));
        (void)wrapper.setCollection(&facades);
        (void)facades.clearAllDirty();
    }
    ~RackConsole()
    {
        (void)wrapper.setCollection(nullptr);
        (void)facades.releaseFacade();
    }

    static MMSFUNC::MMSAddress address(unsigned int field, const char* path, unsigned int channel = 0)
    {
        static MMSFUNC::FieldCollectionForZQ fields;
        MMSFUNC::MMSAddress a(&fields, field, nullptr, path);
        (void)a.setCh(1, channel);
        return a;
    }
    static JVariant read(unsigned int field, const char* path, unsigned int channel = 0)
    {
        JVariant value;
        (void)address(field, path, channel).getValue(value);
        return value;
    }
    static unsigned int write(unsigned int field, const char* path, unsigned int channel, const JVariant& value,
                              unsigned char origin = 0)
    {
        return address(field, path, channel).setValue(value, origin);
    }
    static int gain(unsigned int channel)
    {
        return read(kProcessing, "Slot/InputPort/HeadAmp/Gain", channel).toInt32();
    }
    static unsigned int phantom(unsigned int channel)
    {
        return read(kProcessing, "Slot/InputPort/HeadAmp/48V", channel).toUInt32();
    }
    static unsigned int setGain(unsigned int channel, int value, unsigned char origin = 0)
    {
        return write(kProcessing, "Slot/InputPort/HeadAmp/Gain", channel, JVariant(value), origin);
    }
    static unsigned int isVirtual(unsigned int channel)
    {
        return read(kStatus, "Slot/InputPort/Virtual", channel).toUInt32();
    }
    static void quickConfig(unsigned int on, unsigned int wzOutput)
    {
        EXPECT_EQ(0u, write(kSetup, "QuickConfig/On", 0, JVariant(on)));
        EXPECT_EQ(0u, write(kSetup, "QuickConfigWzOutput/On", 0, JVariant(wzOutput)));
    }

    static constexpr unsigned int kProcessing = MMSFUNC::FieldCollectionForZQ::FIELD_PROCESSING;
    static constexpr unsigned int kSetup = MMSFUNC::FieldCollectionForZQ::FIELD_SETUP;
    static constexpr unsigned int kStatus = MMSFUNC::FieldCollectionForZQ::FIELD_STATUS;

    tavrintest::CoreFolder folder;
    tavrintest::RunningCore core;
    TAVRIN::TavrinFacadeCollection facades;
    TAVRIN::TavrinSCPFacadeCollectionWrapper wrapper;
};

}  // namespace racktest

#endif  // TAVRINAUDIOUNITREMOTE_CORE_SCP_TESTS_RACKCONSOLE_H
