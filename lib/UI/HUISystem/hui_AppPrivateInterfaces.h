// What the element adapters ask of the applications behind them. The
// applications implement these; the adapters hold them by pointer, so the
// framework does not depend on the applications.
#ifndef UI_HUISYSTEM_HUI_APPPRIVATEINTERFACES_H
#define UI_HUISYSTEM_HUI_APPPRIVATEINTERFACES_H

#include <cstddef>

namespace PLIO {

class AppEncoder_PrivateInterface {
public:
    // Ticks since the previous call (cleared by it); status 0 when the
    // encoder exists, else left at 0x80000002.
    virtual unsigned int lastticks(unsigned char encoder, unsigned int* status) const = 0;
    virtual unsigned int lastspeed(unsigned char encoder, unsigned int* status) const = 0;

protected:
    ~AppEncoder_PrivateInterface() {}
};

class AppFader_PrivateInterface {
public:
    virtual unsigned int resolution() const = 0;
    virtual bool setPosition(unsigned long fader, unsigned int position, bool flag) = 0;
    virtual bool setPosition(unsigned long fader, unsigned int position, unsigned char mode) = 0;
    virtual bool setIndivParam(unsigned long fader, unsigned char* block, unsigned char length) = 0;
    virtual unsigned int position(unsigned long fader) const = 0;
    virtual size_t calibrateSamplingCount() const = 0;
    virtual bool setCalibrateSampling(unsigned long fader, const unsigned short* samples, size_t count) = 0;
    virtual bool setCalibratePoints(unsigned long fader, const float* points, size_t count) = 0;

protected:
    ~AppFader_PrivateInterface() {}
};

class AppTouchPanel_PrivateInterface {
protected:
    ~AppTouchPanel_PrivateInterface() {}
};

}  // namespace PLIO

#endif
