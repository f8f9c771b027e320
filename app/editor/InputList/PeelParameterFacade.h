// The input list's parameter layer: started when the parameter tree is
// ready, stopped when it goes or the last window closes. While started it
// hands out accessors of the 46 parameters the list shows, by (module,
// parameter) key, and fans every changed parameter of the GUI's facades
// out to the observers subscribed to its key.
#ifndef APP_EDITOR_INPUTLIST_PEELPARAMETERFACADE_H
#define APP_EDITOR_INPUTLIST_PEELPARAMETERFACADE_H

#include <map>
#include <utility>
#include <vector>

#include "InputList/PeelParameterAccessor.h"

namespace MMSFUNC {
class FieldCollectionForZQ;
}
namespace TMS {
class TMSMutex;
}
namespace TAVRIN {
class TavrinFacadeCollection;
}

namespace PEEL {

class IParameterObserver {
public:
    virtual ~IParameterObserver() {}
    virtual unsigned int onValueChanged(ParameterAccessor accessor) = 0;
};

// Told before the layer stops, so that nothing keeps reading fields the
// tree is about to release.
class IStopListener {
public:
    virtual ~IStopListener() {}
    virtual void onParameterLayerStopping() = 0;
};

class ParameterSubscription {
public:
    // 0x80000000 for a key that has no registered accessor.
    unsigned int add(ModuleType module, ParameterType parameter);
    // Every row of the table, registered or not.
    unsigned int addAll();
    bool hasSubscription(ModuleType module, ParameterType parameter) const;

private:
    std::multimap<ModuleType, ParameterType> m_entries;
};

struct ParameterInfo {
    ParameterAccessor accessor;
    MMSFUNC::MMSAddress address;
    Expression::PrmAttribute attribute;
    unsigned int fieldIndex;
    const char* path;
    ModuleType moduleType;
    ParameterType parameterType;
    int indexPos0;
    int indexPos1;
};

struct MMSAddressInfo {
    unsigned int fieldIndex;
    const unsigned int* addrVector;
    unsigned int length;
};

struct CompareMMSAddressInfo {
    bool operator()(const MMSAddressInfo& a, const MMSAddressInfo& b) const;
};

enum : unsigned int { kParameterCount = 46 };

class ParameterFacade {
public:
    struct Observer {
        IParameterObserver* observer;
        ParameterSubscription subscription;
    };
    struct CompareObserver {
        bool operator()(const Observer& record, const IParameterObserver* observer) const
        {
            return record.observer == observer;
        }
    };

    static ParameterFacade* getInstance();

    // A second start while started is refused (0x80000000): it would leak
    // the first lock and field collection.
    unsigned int initialize();
    unsigned int finalize();
    bool isInitialized() const { return m_fields != nullptr; }

    ParameterAccessor accessor(ModuleType module, ParameterType parameter) const;
    unsigned int addObserver(IParameterObserver* observer, const ParameterSubscription& subscription);
    unsigned int removeObserver(IParameterObserver* observer);
    unsigned int addStopListener(IStopListener* listener);
    unsigned int removeStopListener(IStopListener* listener);
    unsigned int onChangeMMSParam(unsigned int fieldIndex, const char* rootName, const unsigned int* addrVector,
                                  const unsigned int* chVector, unsigned int length);
    // Drains the changed addresses of every facade of the collection into
    // onChangeMMSParam, as the GUI root does on each parameter-change event.
    unsigned int forwardChanges(TAVRIN::TavrinFacadeCollection& facades);

    static const ParameterInfo* table();
    static bool isRegistered(ModuleType module, ParameterType parameter);

private:
    ParameterFacade();
    ~ParameterFacade();
    ParameterFacade(const ParameterFacade&) = delete;
    ParameterFacade& operator=(const ParameterFacade&) = delete;

    std::vector<Observer> m_observers;
    std::vector<IStopListener*> m_stopListeners;
    TMS::TMSMutex* m_mutex;
    MMSFUNC::FieldCollectionForZQ* m_fields;
};

} // namespace PEEL

#endif
