// One client's model cores over the parameter fields 0 to 17, installed in
// its model-core collection under "/" and the facade name of each field.
#ifndef TAVRINCORE_TAVRINMODELCORES_H
#define TAVRINCORE_TAVRINMODELCORES_H

#include "TavrinCore/TavrinFacadeCollection.h"

#include <functional>

namespace ModelFramework {
class ModelCore;
class ModelCoreCollection;
}  // namespace ModelFramework

namespace TAVRIN {

class TavrinModelCores {
public:
    enum : unsigned int { CORE_NUM = TavrinFacadeCollection::FACADE_NUM };

    explicit TavrinModelCores(ModelFramework::ModelCoreCollection& collection);
    ~TavrinModelCores();

    // Makes a core for every present field that has none yet; `made` sees
    // each new one. 0x80000000 when a core could not be made (its index
    // stays empty), else 0.
    unsigned int build(unsigned int subscriber,
                       const std::function<void(ModelFramework::ModelCore&)>& made = nullptr);
    unsigned int release();
    // The tree changed: every core tells its observers.
    unsigned int notifyAll();
    ModelFramework::ModelCore* core(unsigned int index) const
    {
        return index < CORE_NUM ? m_cores[index] : nullptr;
    }

    TavrinModelCores(const TavrinModelCores&) = delete;
    TavrinModelCores& operator=(const TavrinModelCores&) = delete;

private:
    ModelFramework::ModelCoreCollection& m_collection;
    ModelFramework::ModelCore* m_cores[CORE_NUM];
};

}  // namespace TAVRIN

#endif
