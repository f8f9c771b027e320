// The recorder module's state as its clients read it.
#ifndef RECPLAY_CORE_IRECPLAYDATA_H
#define RECPLAY_CORE_IRECPLAYDATA_H

namespace RecPlay {

class IRecPlayData {
public:
    virtual ~IRecPlayData() {}
    virtual unsigned int getState() const = 0;
    virtual unsigned int getMode() const = 0;
    virtual unsigned int getTransport() const = 0;
    virtual unsigned int getiOsConnect() const = 0;
};

}  // namespace RecPlay

#endif
