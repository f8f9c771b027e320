// Observer of the warning manager. Called on the raising thread
// (onSetMessage) or the thread that runs the expiry (onTimeout), never with
// the manager's lock held, so a callback may raise messages itself.
#ifndef WMSG_IWARNINGMESSAGECALLBACK_H
#define WMSG_IWARNINGMESSAGECALLBACK_H

namespace WMSG {

class IWarningMessageCallback {
public:
    virtual ~IWarningMessageCallback() {}
    virtual unsigned onSetMessage(const char* /*id*/, unsigned /*priority*/, unsigned /*displayTime*/,
                                  const char* /*text*/)
    {
        return 0;
    }
    virtual unsigned onTimeout(const char* /*id*/, unsigned /*priority*/, unsigned /*displayTime*/,
                               const char* /*text*/)
    {
        return 0;
    }
};

}  // namespace WMSG

#endif  // WMSG_IWARNINGMESSAGECALLBACK_H
