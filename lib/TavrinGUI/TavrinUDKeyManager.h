// The user-defined keys' manager as the GUI hub holds it: made over the GUI's
// model-data collection when the tree is ready, asked to refresh its keys.
// The keys themselves belong to the user-defined key views.
#ifndef TAVRINGUI_TAVRINUDKEYMANAGER_H
#define TAVRINGUI_TAVRINUDKEYMANAGER_H

namespace ModelFramework {
class IModelDataCollection;
}

namespace TAVRIN {

class TavrinUDKeyManager {
public:
    explicit TavrinUDKeyManager(ModelFramework::IModelDataCollection& collection) : m_collection(collection) {}
    virtual ~TavrinUDKeyManager() {}
    virtual unsigned int refreshAllKeys() { return 0; }
    ModelFramework::IModelDataCollection& collection() const { return m_collection; }

private:
    ModelFramework::IModelDataCollection& m_collection;
};

}  // namespace TAVRIN

#endif
