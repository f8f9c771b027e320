#include "TavrinJSDP/TavrinJSDPResponder.h"

namespace TAVRIN {

TavrinJSDPResponder& TavrinJSDPResponder::getInstance()
{
    static TavrinJSDPResponder instance;
    return instance;
}

}  // namespace TAVRIN
