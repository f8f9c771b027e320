// Models under names seen as one: "/" model name "/" model address text.
#ifndef MMSFUNC_MMSF_MODELCORECOLLECTION_H
#define MMSFUNC_MMSF_MODELCORECOLLECTION_H

#include <map>
#include <string>

#include "MMSFunc/mmsf_IModelCore.h"

namespace MMSFUNC {

class ModelCoreCollection : public IModelCore {
public:
    ModelCoreCollection() {}
    ~ModelCoreCollection() override {}

    unsigned int initialize(const char* name);
    // The models are not owned.
    unsigned int addModelCore(const char* name, IModelCore* core);
    unsigned int removeModelCore(const char* name);

    const char* name() const override { return m_Name.c_str(); }
    unsigned int getModelAddress(MMSAddress& address, const char* text) override;
    // The first model in name order that accepts the address.
    unsigned int registerObserver(IModelObserver* observer, const MMSAddress& address) override;
    unsigned int unregisterObserver(IModelObserver* observer, const MMSAddress& address) override;
    unsigned int notify(unsigned int subscriber) override;

private:
    ModelCoreCollection(const ModelCoreCollection&) = delete;
    ModelCoreCollection& operator=(const ModelCoreCollection&) = delete;

    std::string m_Name;
    std::map<std::string, IModelCore*> m_Models;
};

} // namespace MMSFUNC

#endif
