// Desktop form of the Dante card slot's GPIO lines: the two slot LEDs, the
// module reset and slot power outputs, the over-current input and the two
// alive lines of the module (GPI[0] pulses while its DAC side runs, AUXB[1]
// pulses twice as fast in safe mode). No line reaches hardware here; the
// alive edges come from a sample source that a module simulation can replace.
#ifndef TAVRINSLOT_DEVHNDL_SLOTGPIOACCESSOR_H
#define TAVRINSLOT_DEVHNDL_SLOTGPIOACCESSOR_H

#include <cstdint>
#include <functional>
#include <mutex>

namespace TAVRIN {

enum SLOT_LED : uint8_t { SLOT_LED_0 = 0, SLOT_LED_1 = 1 };

// One reading of the alive lines: edges counted since the previous reading
// and the driver's timestamp (two 32-bit words).
struct SlotAliveSample {
    uint32_t gpiEdges;
    uint32_t auxbEdges;
    uint32_t timestampLow;
    uint32_t timestampHigh;
};

class SlotGpioAccessor {
public:
    enum ALIVE_CHECK_MODE : uint8_t { GPI_ALIVE = 0, AUXB_NORMAL = 1, AUXB_SAFE = 2 };
    enum AUXB_MODE : uint8_t { AUXB_DEAD = 0, AUXB_NORMAL_MODE = 1, AUXB_SAFE_MODE = 2 };
    enum SYSTEM_GPO : uint8_t { GPO_MODULE_RESET = 0, GPO_SLOT_POWER = 1 };

    // Edge counts expected over 20 timestamp units, by mode: lower, upper.
    static const uint32_t k_ulThrCnt[3][2];
    static constexpr int32_t kOpenHandle = 68;

    // Gives the next sample; the arguments are the last evaluated timestamp.
    using SampleSource = std::function<SlotAliveSample(uint32_t lastLow, uint32_t lastHigh)>;

    static SlotGpioAccessor* getInstance();
    virtual ~SlotGpioAccessor();

    uint32_t init();
    uint32_t term();
    uint32_t setLedLight(uint8_t led, bool on);
    uint32_t setZQSystemGpo(uint8_t output, uint8_t level);
    uint32_t resetCtrl(bool reset);
    uint32_t powerCtrl(bool on);
    uint32_t checkSlotOverCurrent(bool& over);
    uint32_t refleshBcaGpiAlive();
    static uint32_t getValidCnt(uint8_t mode, uint32_t elapsed, bool upper);
    uint32_t getBcaDACAlive(uint8_t* out);
    uint32_t getBcaBK2Alive(uint8_t* out);

    // The one seam for the alive sample; null restores the emulated module
    // (2 GPI and 20 AUXB edges, 20 units after the last evaluated sample).
    void setSampleSource(SampleSource source);
    static SlotAliveSample emulatedSample(uint32_t lastLow, uint32_t lastHigh);

    // What the outputs were last driven to (what a real slot would show).
    bool ledState(uint8_t led) const;
    uint8_t resetLevel() const;
    uint8_t powerLevel() const;
    bool isOpen() const;

private:
    SlotGpioAccessor();
    void evaluate(const SlotAliveSample& sample);

    // Guards every member ("slgpio"): the module library's task and the
    // slot thread both reach the accessor.
    mutable std::mutex m_Lock;
    int32_t m_Handle;
    uint8_t m_GpiAlive;
    uint8_t m_AuxbMode;
    uint32_t m_LastTimestamp[2];
    uint32_t m_AccumEdges[2];
    uint32_t m_EmptyWindows[2];
    bool m_Led[2];
    uint8_t m_ResetLevel;
    uint8_t m_PowerLevel;
    SampleSource m_Source;
};

}  // namespace TAVRIN

#endif  // TAVRINSLOT_DEVHNDL_SLOTGPIOACCESSOR_H
