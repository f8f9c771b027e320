// The LEDs (block 0x40) of a sub-CPU: per-LED light, group, brightness and
// fade records, a group brightness table, the drive current and five blink
// sequencers, drained into LED commands one message per exchange.
#ifndef UI_PLIO_APPLED_H
#define UI_PLIO_APPLED_H

#include "UI/HUISystem/hui_LedElements.h"
#include "UI/HUISystem/hui_LedPrivateInterface.h"
#include "UI/PLIO/AbstractApp.h"

#include <vector>

namespace PLIO {

// Like the encoders that follow, this is a free function working on a buffer the caller owns, with
// the length passed in and a count handed back through written. It needs no AppLed object, so it
// can be called on its own.
unsigned int PLIOLed_SetEachBrightness(unsigned char* buffer, unsigned long length, unsigned long* written,
                                       unsigned short number, unsigned short value, bool main);
unsigned int PLIOLed_SetBrightness(unsigned char* buffer, unsigned long length, unsigned long* written,
                                   unsigned char current);
unsigned int PLIOLed_SetGroupBrightness(unsigned char* buffer, unsigned long length, unsigned long* written,
                                        unsigned char group, unsigned char value);
// Takes the value as 16 bits where PLIOLed_SetGroupBrightness takes 8. A value above 255 has to
// come this way, since the other would keep just the low byte: 0x123 would arrive as 0x23.
unsigned int PLIOLed_SetGroupBrightness12bit(unsigned char* buffer, unsigned long length, unsigned long* written,
                                             unsigned char group, unsigned short value);
unsigned int PLIOLed_AssignGroup(unsigned char* buffer, unsigned long length, unsigned long* written,
                                 unsigned short number, unsigned char group);
unsigned int PLIOLed_ChangeLed(unsigned char* buffer, unsigned long length, unsigned long* written,
                               unsigned char block, unsigned char mask);
unsigned int PLIOLed_FadeInOutSlope(unsigned char* buffer, unsigned long length, unsigned long* written,
                                    unsigned short number, unsigned char slope, unsigned char mode);
unsigned int PLIOLed_SetLEDFunction(unsigned char* buffer, unsigned long length, unsigned long* written,
                                    unsigned char function);

// With two base classes, a pointer to the AppLed_PrivateInterface part may hold another address
// than the AppLed object itself. Convert between them with the language's casts and not by way of
// void*.
class AppLed : public AbstractApp, public AppLed_PrivateInterface {
public:
    static const unsigned char kBlock = 0x40;
    // Sizes m_Groups, so valid indexes run from 0 to 237. A group number held in an unsigned char
    // can still be 238 to 255, which lies past the table.
    static const unsigned int kGroups = 238;
    // The sub-CPU addresses LEDs 0 to 1023.
    static const unsigned short kLedLimit = 1024;

    // One bit per kind, so several can wait together in one byte: light and table give 0x21. The
    // eight kinds fill the byte, and a ninth would need a wider m_Pending and a wider result from
    // pendingKinds.
    enum Kind {
        KIND_LIGHT = 0x01,
        KIND_GROUP = 0x02,
        KIND_BRIGHTNESS = 0x04,
        KIND_SUB = 0x08,
        KIND_CURRENT = 0x10,
        KIND_TABLE = 0x20,
        KIND_FADE = 0x40,
        KIND_FUNCTION = 0x80,
    };

    // Copying one of these copies the member pointers but not the LED records, so a copy refers to
    // the same LEDs as its source.
    struct LedBlinkObject {
        bool restore;
        bool state;
        bool customPeriod;
        bool finished;
        unsigned char onCount;
        unsigned int pattern;
        unsigned char step;
        std::vector<Led*> members;
    };

    AppLed(unsigned long maxLeds, unsigned long maxSingleElements, unsigned long maxGroupElements);
    ~AppLed() override;

    HUISYSTEM::AppLedElement* getElement(unsigned short kind, unsigned short led1, unsigned short led2,
                                         unsigned short led3);
    // The pointer arguments tell this overload from the one taking three LED numbers. A plain 0
    // for the pointers fits both and does not compile as a call; nullptr selects this one.
    HUISYSTEM::AppLedsElement* getElement(unsigned short kind, unsigned long count, const unsigned short* leds,
                                          const unsigned short* secondLeds);
    HUISYSTEM::AppLedsElement* getElement(unsigned short kind, unsigned short l1, unsigned short l2,
                                          unsigned short l3, unsigned short l4, unsigned short l5,
                                          unsigned short l6, unsigned short l7, unsigned short l8);
    // The vector comes by value, so the callee may reorder or trim its own copy. The elements it
    // points to are still the caller's.
    HUISYSTEM::AppLedsElement* getElement(unsigned short kind, std::vector<HUISYSTEM::IUnknownElement*> elements);

    bool setOverallBrightness(float brightness, unsigned char current);
    bool getOverallBrightness(float* brightness, unsigned char* current) const;
    bool checkUpdate();
    unsigned int onSyncTimer(unsigned int now) override;
    bool setLightForSupervisor(Led* led, bool on, unsigned char value);
    void ledBlinkToggle(LedBlinkObject* blink, unsigned int now);
    static bool compare(const Led* a, const Led* b);

    Led* ledIdToObject(unsigned short number) override;
    bool setLight(Led* led, bool on) override;
    bool light(const Led* led) const override;
    bool setRate(Led* led, unsigned char group) override;
    unsigned char rate(const Led* led) const override;
    bool setBrightness(Led* led, unsigned short value) override;
    unsigned short brightness(const Led* led) const override;
    bool setSubbrightness(Led* led, unsigned short value) override;
    unsigned short subbrightness(const Led* led) const override;
    // The setter takes 16 bits while groupValue returns 8, so a value above 255 cannot be read
    // back in full through the getter.
    bool setGroupValue(unsigned long index, unsigned short value) override;
    unsigned char groupValue(unsigned long index) const override;
    bool setFadeInOut(Led* led, unsigned char mode, unsigned char slope) override;
    bool setLEDBlinkSequence(Led* led, LedBlinkType type, bool oneShot) override;
    bool setLEDFunction(unsigned char a, unsigned char b) override;
    HUISYSTEM::PNLMutex* getMutex() const override;

    bool eventReset(bool linkReset) override;
    bool eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                            unsigned char const* received, unsigned long receivedLength,
                            unsigned char& flags) override;

    // For tests: the pending kinds, and the one-shot blinks running.
    unsigned char pendingKinds() const;
    size_t oneShotCount() const;

private:
    // Holds the group's level in an 8-bit and a 12-bit form side by side; code that changes one
    // has to keep the other in step.
    struct Group {
        unsigned char value8;
        unsigned short value12;
        unsigned short setCount;
    };
    bool numbersFree(const std::vector<unsigned short>& numbers) const;
    bool addRecords(const std::vector<unsigned short>& numbers);
    void step(LedBlinkObject& blink);
    void createOneShotBlinkObject(Led* led, LedBlinkType type);
    LedBlinkObject makeBlink(LedBlinkType type) const;
    bool accepted(Led* led) const;
    // The encoder type is deduced from the argument, so each kind can pass its own callable. The
    // position is a reference, which lets one drain go on in the buffer where the previous one
    // stopped.
    template <typename Encode>
    int drainRecords(unsigned char* send, unsigned long capacity, unsigned long& at, int dirtyBit, Encode encode);
    int drainLight(unsigned char* send, unsigned long capacity, unsigned long& at);
    int drainTable(unsigned char* send, unsigned long capacity, unsigned long& at);

    // Holds Kind bits, several of which may be set at once.
    unsigned char m_Pending;
    unsigned char m_Current;
    Group m_Groups[kGroups];
    // Where the next table pass starts: a pass that fills a message goes
    // on from the next group.
    unsigned int m_TableResume;
    float m_Overall;
    unsigned char m_Function;
    unsigned long m_MaxLeds;
    unsigned long m_MaxSingle;
    unsigned long m_MaxGroup;
    std::vector<Led*> m_Leds;
    std::vector<HUISYSTEM::AppLedElement*> m_Singles;
    std::vector<HUISYSTEM::AppLedsElement*> m_Rows;
    LedBlinkObject m_Blinks[5];
    // Pointers keep a running blink at a fixed address while the vector grows or shrinks. Erasing
    // an entry does not free the blink, so removal takes an explicit delete as well. The five in
    // m_Blinks live inside the object and need none.
    std::vector<LedBlinkObject*> m_OneShots;
};

}  // namespace PLIO

#endif
