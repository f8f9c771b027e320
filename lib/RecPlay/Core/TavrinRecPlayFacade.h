// The GUI's way to the process-wide recorder host and its data. No host
// runs until the recorder's thread starts one (the editor never does), so
// both answers are null until then. The answers share ownership with the
// recorder: a host or data object handed out stays alive while it is held,
// even when the recorder thread ends the host meanwhile (its requests then
// fail without sending).
#ifndef RECPLAY_CORE_TAVRINRECPLAYFACADE_H
#define RECPLAY_CORE_TAVRINRECPLAYFACADE_H

#include <memory>

namespace RecPlay {
class IRecPlayData;
class IRecPlayHost;
}  // namespace RecPlay

namespace TAVRIN {

class TavrinRecPlayFacade {
public:
    virtual ~TavrinRecPlayFacade() {}
    std::shared_ptr<RecPlay::IRecPlayHost> getHost() const;
    std::shared_ptr<RecPlay::IRecPlayData> getData() const;

    // The host that runs now (null: none). initializeRecPlay sets it; tests
    // set a host of their own, which they keep alive while it is set.
    static void setHost(RecPlay::IRecPlayHost* host);
    static void setHost(const std::shared_ptr<RecPlay::IRecPlayHost>& host);
};

}  // namespace TAVRIN

#endif
