// Asked per element with (stored set tag, set tag of this write): true skips it.
#ifndef MMS_CORE_ISETCHECKER_H
#define MMS_CORE_ISETCHECKER_H

namespace MMS {

class ISetChecker {
public:
    virtual bool check(unsigned char stored, unsigned char incoming) const = 0;
    virtual ~ISetChecker() {}
};

}  // namespace MMS

#endif  // MMS_CORE_ISETCHECKER_H
