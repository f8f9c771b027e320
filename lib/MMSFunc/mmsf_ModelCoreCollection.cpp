/*
 * Puts several models behind the single IModelCore interface. An address text is routed by its
 * first segment, whereas registration has no name to go by and offers the address to the models in
 * name order until one accepts. The models are held as plain pointers, so each has to stay alive
 * while it is in the map.
 */
#include "MMSFunc/mmsf_ModelCoreCollection.h"

#include <cstring>

#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

unsigned int ModelCoreCollection::initialize(const char* name)
{
    m_Models.clear();
    m_Name = name != nullptr ? name : "";
    return 0;
}

unsigned int ModelCoreCollection::addModelCore(const char* name, IModelCore* core)
{
    const std::string key = name != nullptr ? name : "";
    // A name already taken keeps its first model; replacing one needs removeModelCore before this
    // call.
    if (m_Models.count(key) != 0) {
        J_DBGBRK();
        return kFailure;
    }
    m_Models[key] = core;
    return 0;
}

unsigned int ModelCoreCollection::removeModelCore(const char* name)
{
    return m_Models.erase(name != nullptr ? name : "") != 0 ? 0 : kFailure;
}

unsigned int ModelCoreCollection::getModelAddress(MMSAddress& address, const char* text)
{
    if (text == nullptr) {
        return kFailure;
    }
    // "//Mix/A:1" yields the model name "Mix" and hands "/A:1" on, slash included. "Mix" alone has
    // no slash after the name and is refused.
    while (*text == '/') {
        ++text;
    }
    const char* slash = std::strchr(text, '/');
    if (slash == nullptr) {
        return kFailure;
    }
    auto it = m_Models.find(std::string(text, slash));
    if (it == m_Models.end() || it->second == nullptr) {
        return kFailure;
    }
    return it->second->getModelAddress(address, slash);
}

unsigned int ModelCoreCollection::registerObserver(IModelObserver* observer, const MMSAddress& address)
{
    if (observer == nullptr) {
        return kFailure;
    }
    for (auto& model : m_Models) {
        // A refusal is normal here, since a model may decline addresses that are not its own.
        if (model.second != nullptr && model.second->registerObserver(observer, address) == 0) {
            return 0;
        }
    }
    return kFailure;
}

unsigned int ModelCoreCollection::unregisterObserver(IModelObserver* observer, const MMSAddress& address)
{
    if (observer == nullptr) {
        return kFailure;
    }
    for (auto& model : m_Models) {
        if (model.second != nullptr && model.second->unregisterObserver(observer, address) == 0) {
            return 0;
        }
    }
    return kFailure;
}

unsigned int ModelCoreCollection::notify(unsigned int subscriber)
{
    unsigned int result = 0;
    for (auto& model : m_Models) {
        // A null or failing model marks the result, but the models after it are still notified.
        if (model.second == nullptr || model.second->notify(subscriber) != 0) {
            result = kFailure;
        }
    }
    return result;
}

} // namespace MMSFUNC
