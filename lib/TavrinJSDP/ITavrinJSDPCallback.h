// Told of every discovery change, on the discovery engine's task: hand the
// notice over to your own thread and query from there.
#ifndef TAVRINJSDP_ITAVRINJSDPCALLBACK_H
#define TAVRINJSDP_ITAVRINJSDPCALLBACK_H

namespace TAVRIN {

class ITavrinJSDPCallback {
public:
    virtual unsigned int onJSDPCallback() = 0;
    virtual ~ITavrinJSDPCallback() {}
};

}  // namespace TAVRIN

#endif  // TAVRINJSDP_ITAVRINJSDPCALLBACK_H
