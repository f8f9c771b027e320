// Entities: the panel logic's handles on physical controls. Every element
// name has one stack of entities in priority order; only the first visible
// entity of a stack is connected to the elements, so stacked views share
// the hardware without knowing of each other.
#ifndef UI_HUISYSTEM_HUI_HUIENTITY_H
#define UI_HUISYSTEM_HUI_HUIENTITY_H

#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_HUIObject.h"

#include <list>
#include <vector>

namespace HUISYSTEM {

class HUIEntity;
class HUIView;

class HUIEntityStack {
public:
    HUIEntityStack() {}
    HUIEntityStack(const HUIEntityStack& other);
    HUIEntityStack& operator=(const HUIEntityStack& other);
    // Disconnects and unbinds the entities bound to this stack: none may
    // keep using it or its elements.
    virtual ~HUIEntityStack();

    unsigned int initialize(const std::vector<IUnknownElement*>& elements);
    unsigned int initialize(IUnknownElement* elements, unsigned int count);
    const std::vector<IUnknownElement*>& getElements() const { return m_Elements; }
    const std::list<HUIEntity*>& entities() const { return m_Entities; }

    unsigned int registEntity(HUIEntity& entity);
    // Takes the entity out; a connected entity is disconnected first and
    // the next visible one connected.
    unsigned int unregistEntity(HUIEntity& entity);
    unsigned int refresh();

    // New elements for the key: the connected entity leaves the elements
    // it holds (still alive at this call) and takes the new ones.
    unsigned int replaceElements(const std::vector<IUnknownElement*>& elements);

private:
    std::list<HUIEntity*> m_Entities;
    std::vector<IUnknownElement*> m_Elements;
};

int _registElements(const HUIString& board, const HUIString& element, const std::vector<IUnknownElement*>& elements);
int _unregistElements(const HUIString& board);
HUIEntityStack* _getEntityStack(const HUIString& key);

class HUIEntity : public HUIObject, public IHUIElementObserver {
public:
    explicit HUIEntity(HUIView* view);
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int kind) override;
    ~HUIEntity() override;
    unsigned int objectKind() const override { return 1; }
    unsigned int update(bool forced, bool treeWide) override;
    unsigned int modelValueChanged(unsigned int index, const ModelFramework::IModelData& data) override;
    unsigned int dataChanged(const ModelFramework::IModelDataCollection& collection, const unsigned int* address,
                             size_t count, unsigned int kind) override;
    unsigned int checkVisibleState() override;
    virtual unsigned int reset();
    virtual unsigned int elementsMoved(const std::vector<IUnknownElement*>& elements);
    virtual unsigned int updateElement(IHUIElement& element);
    unsigned int elementStateChanged(IHUIElement& element) override;

    int initialize(const char* elementName, unsigned int priority);
    unsigned int regist();
    unsigned int unregist();
    unsigned int priority() const { return m_Priority; }
    bool isConnected() const { return m_Connected; }
    bool isBound() const { return m_pStack != nullptr; }
    unsigned int connectElements();
    unsigned int disconnectElements();

    template <typename T>
    T* getElementAs(const char* interfaceName, unsigned long index)
    {
        if (interfaceName == nullptr || index >= m_Elements.size() || m_Elements[index] == nullptr) {
            return nullptr;
        }
        return m_Elements[index]->getElementAs<T>(interfaceName);
    }

private:
    friend class HUIEntityStack;

    HUIEntityStack* m_pStack;
    std::vector<IUnknownElement*> m_Elements;
    unsigned int m_Priority;
    bool m_Connected;
};

}  // namespace HUISYSTEM

#endif
