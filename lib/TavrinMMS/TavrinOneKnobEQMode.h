// The modes of the one-knob EQ: Intensity scales the band gains around a
// backup of the EQ; Vocal and Loudness morph the whole EQ along tables.
#ifndef TAVRINMMS_TAVRINONEKNOBEQMODE_H
#define TAVRINMMS_TAVRINONEKNOBEQMODE_H

#include <cstddef>
#include <vector>

#include "TavrinMMS/TavrinOneKnobMode.h"
#include "TavrinMMS/TavrinOneKnobMorphing.h"

namespace TAVRIN {

class TavrinOneKnobEQMode : public TavrinOneKnobMode {
public:
    enum ENTRY {
        ENTRY_CHANNEL = 0,
        ENTRY_RELATION = 1,
        ENTRY_PEQ_ON = 2,
        ENTRY_TYPE = 3,
        ENTRY_ON = 4,
        ENTRY_MODE = 5,
        ENTRY_DEPTH = 6,
        ENTRY_HPF_ON = 7,
        ENTRY_LOW_TYPE = 9,
        ENTRY_HIGH_TYPE = 18,
        ENTRY_COUNT = 39
    };
    // One EQ parameter the modes handle, current and backup.
    struct BankAddrPair {
        std::size_t count;  // elements at the band level
        int band;           // 0 high-pass filter, 1 low, 2 middle, 3 high
        int parameter;      // 0 type, 1 high-pass switch, 2 low-pass switch, 3 frequency, 4 gain, 5 Q
        int current;
        int backup;
    };
    static const std::vector<BankAddrPair>& getBankAddressList();

    unsigned int clearDepth(const Arguments& arguments, unsigned char value) const
    {
        return TavrinOneKnobMode::clearDepth(arguments, ENTRY_DEPTH, value);
    }
    bool isOneKnobEQOn(const Arguments& arguments) const { return isOneKnobOn(arguments, ENTRY_ON); }
    bool isBackupAddr(const Arguments& arguments) const;
    unsigned int updateBackupAll(Arguments& arguments, unsigned int* counter) const;
};

class TavrinOneKnobEQModeIntensity : public TavrinOneKnobEQMode {
public:
    unsigned int onModeChange(Arguments& arguments, unsigned int* counter) override;
    unsigned int onOneKnobOn(Arguments& arguments, unsigned int* counter) override;
    unsigned int onOneKnobOff(Arguments& arguments, unsigned int* counter) override;
    unsigned int onExecute(Arguments& arguments, unsigned int* counter) override;
    unsigned int updateCurrentAll(const JVariant& depth, Arguments& arguments, unsigned int* counter) const;
    // backup × depth / 50, truncated toward zero.
    static int calc(const JVariant& backup, const JVariant& depth);
};

class TavrinOneKnobEQModeMorphingBase : public TavrinOneKnobEQMode {
public:
    unsigned int onModeChange(Arguments& arguments, unsigned int* counter) override;
    unsigned int onOneKnobOn(Arguments& arguments, unsigned int* counter) override;
    unsigned int onOneKnobOff(Arguments& arguments, unsigned int* counter) override;
    unsigned int onExecute(Arguments& arguments, unsigned int* counter) override;
    unsigned int updateCurrentAll(const JVariant& knob, Arguments& arguments, unsigned int* counter) const;
    static ONE_KNOB::TableKey getKey(const BankAddrPair& row, std::size_t element);

protected:
    TavrinOneKnobEQMorphing m_morphing;
};

class TavrinOneKnobEQModeVocal : public TavrinOneKnobEQModeMorphingBase {
public:
    TavrinOneKnobEQModeVocal() { registerVocalTables(m_morphing); }
    unsigned int onExecute(Arguments& arguments, unsigned int* counter) override;
};

class TavrinOneKnobEQModeLoudness : public TavrinOneKnobEQModeMorphingBase {
public:
    TavrinOneKnobEQModeLoudness() { registerLoudnessTables(m_morphing); }
};

}  // namespace TAVRIN

#endif
