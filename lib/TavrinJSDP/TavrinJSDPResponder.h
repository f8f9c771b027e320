// Answers requests for a service of its own (JSDP role 1).
#ifndef TAVRINJSDP_TAVRINJSDPRESPONDER_H
#define TAVRINJSDP_TAVRINJSDPRESPONDER_H

#include "TavrinJSDP/TavrinJSDPAbstract.h"

namespace TAVRIN {

class TavrinJSDPResponder : public TavrinJSDPAbstract {
public:
    TavrinJSDPResponder() {}
    ~TavrinJSDPResponder() override {}
    static TavrinJSDPResponder& getInstance();
    unsigned char role() const override { return 1; }
};

}  // namespace TAVRIN

#endif  // TAVRINJSDP_TAVRINJSDPRESPONDER_H
