// The GUI's way to the process-wide recorder host and its data. No host
// runs until the recorder's thread starts one (the editor never does), so
// both answers are null until then.
#ifndef RECPLAY_CORE_TAVRINRECPLAYFACADE_H
#define RECPLAY_CORE_TAVRINRECPLAYFACADE_H

namespace RecPlay {
class IRecPlayData;
class IRecPlayHost;
}  // namespace RecPlay

namespace TAVRIN {

class TavrinRecPlayFacade {
public:
    virtual ~TavrinRecPlayFacade() {}
    RecPlay::IRecPlayHost* getHost() const;
    RecPlay::IRecPlayData* getData() const;

    // The host that runs now (null: none); set by whoever starts it.
    static void setHost(RecPlay::IRecPlayHost* host);
};

}  // namespace TAVRIN

#endif
