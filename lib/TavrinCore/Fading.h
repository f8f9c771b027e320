// Scene fading. The recall hooks record the levels shown before a recall
// and describe, after it, which channels glide from which level to which
// (the "Fading" field and the ConsoleStatus copy that fader displays
// follow). The engine then moves those levels along the fader law over the
// fade time, a timer step at a time, through facades its owner registers
// as "Mixing", "Fading" and "ConsoleStatus".
#ifndef TAVRINCORE_FADING_H
#define TAVRINCORE_FADING_H

#include <vector>

namespace MMS {
class IField;
}
namespace DeviceControl {
class IFacade;
}

namespace TAVRIN {

class Fading {
public:
    static const unsigned int kKindNum = 11;
    static const unsigned int kMaxChannels = 40;
    // One channel kind a fade covers.
    struct FadeKind {
        unsigned int channels;
        const char* onAddress;
        unsigned int onLength;
        const char* levelAddress;
        unsigned int levelLength;
        const char* targetAddress;
        unsigned int targetLength;
        const char* faderAddress;
        unsigned int faderLength;
        unsigned int slot;
    };
    static const FadeKind m_fadeTbl[kKindNum];

    // Fader law: 1024 positions, each with a level in hundredths of a dB.
    static short positionToLevel(int position);
    static int levelToPosition(short level);
    static unsigned int sendableCount(unsigned int time) { return time >= 100 ? 0xFFFFFFFFu : 0u; }

    static unsigned int preRecallOperation(MMS::IField* mixing, MMS::IField* consoleStatus, MMS::IField* fading);
    static unsigned int postRecallOperation(MMS::IField* mixing, MMS::IField* consoleStatus, MMS::IField* fading,
                                            MMS::IField* sceneInfo);

    // The millisecond count the engine measures real time with.
    typedef unsigned int (*TickSource)();
    static void setTickSource(TickSource source);

    Fading();
    ~Fading();

    unsigned int registerFacade(const char* name, DeviceControl::IFacade* facade);
    unsigned int unregisterFacade(const char* name, DeviceControl::IFacade** facade);
    DeviceControl::IFacade* searchFacade(const char* name) const;
    unsigned int getFastAddr(unsigned int slot, unsigned int** on, unsigned int** level, unsigned int** target);
    unsigned int getArrays(unsigned int slot, unsigned char** on, short** start, short** target, short** delta);

    unsigned int prepareFading();
    unsigned int startFading();
    unsigned int stopFading();
    unsigned int onTimer(unsigned int step);
    unsigned int fadeOperation(unsigned int time, unsigned int duration);
    unsigned int announceFadingLevel();
    unsigned int parameterChanged(const char* root);

    bool isActive() const { return m_Active; }
    bool isPrepared() const { return m_Prepared; }
    unsigned int duration() const { return m_Duration; }
    unsigned int elapsed() const { return m_Elapsed; }

private:
    Fading(const Fading&) = delete;
    Fading& operator=(const Fading&) = delete;

    struct Entry {
        const char* name;
        DeviceControl::IFacade* facade;
    };
    struct Slot {
        std::vector<unsigned char> on;
        std::vector<short> start;
        std::vector<short> target;
        std::vector<short> delta;
        unsigned int onNode[3];
        unsigned int levelNode[3];
        unsigned int targetNode[3];
        bool onValid;
        bool levelValid;
        bool targetValid;
    };
    void prepareKind(const FadeKind& kind, DeviceControl::IFacade& fading, DeviceControl::IFacade& status,
                     bool& something);
    void writeLevel(const FadeKind& kind, unsigned int channel, short level, DeviceControl::IFacade& fading,
                    DeviceControl::IFacade& status);
    void clearFlag(const FadeKind& kind, unsigned int channel, DeviceControl::IFacade& fading,
                   DeviceControl::IFacade& status);

    Entry m_Registry[4];
    bool m_Active;
    unsigned int m_Duration;
    unsigned int m_Elapsed;
    unsigned int m_LastTick;
    bool m_Prepared;
    unsigned int m_LastAnnounce;
    unsigned char* m_ExportBuffer;
    unsigned int m_ExportSize;
    unsigned int m_FadingNode[3];
    unsigned int m_FadingDepth;
    unsigned int m_StatusNode[3];
    unsigned int m_StatusDepth;
    Slot m_Slots[kKindNum];
};

} // namespace TAVRIN

#endif
