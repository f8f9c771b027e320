// One client's facades on parameter fields 0 to 17, built and released as a
// set, with an optional communication filter per field for the console link.
#ifndef TAVRINCORE_TAVRINFACADECOLLECTION_H
#define TAVRINCORE_TAVRINFACADECOLLECTION_H

#include <cstdint>

namespace DeviceControl {
class IFacade;
class MMSInstanceBroker;
}  // namespace DeviceControl
namespace MMSFUNC {
class AbstractFilter;
}
namespace TMS {
class ThreadLogger;
}

namespace TAVRIN {

class TavrinFacadeCollection {
public:
    enum : unsigned int { FACADE_NUM = 18 };

    TavrinFacadeCollection();
    virtual ~TavrinFacadeCollection();

    unsigned int initialize(const char* ownerName, TMS::ThreadLogger* logger);
    // subscriberId 0: the calling thread's task.
    unsigned int buildFacade(bool subscribe, unsigned int eventBits, unsigned int subscriberId, bool withFilters);
    unsigned int releaseFacade();

    static unsigned int getFacadeNum() { return FACADE_NUM; }
    DeviceControl::IFacade* getFacade(unsigned int index) const;
    static const char* getFacadeName(unsigned int index);
    const unsigned char* getCommFilter(unsigned int index) const;
    unsigned int getCommFilterSize(unsigned int index) const;
    bool isFacadeChanged(unsigned int index, bool clear) const;
    unsigned int clearAllDirty();
    unsigned int outputChangedParam(unsigned int index, bool clear);
    static DeviceControl::MMSInstanceBroker& getMMSBroker();

    TavrinFacadeCollection(const TavrinFacadeCollection&) = delete;
    TavrinFacadeCollection& operator=(const TavrinFacadeCollection&) = delete;

private:
    unsigned int outputLog(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    unsigned int makeFilter(unsigned int index);
    // Runs op(index, row) for every row of the field table that fits its
    // index; a row that does not is logged and counts as a failure.
    template <class Op>
    unsigned int forEachRow(const char* operation, Op op);

    const char* m_ownerName;
    TMS::ThreadLogger* m_logger;
    DeviceControl::IFacade* m_facades[FACADE_NUM];
    MMSFUNC::AbstractFilter* m_commFilters[FACADE_NUM];
};

}  // namespace TAVRIN

#endif
