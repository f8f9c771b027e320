// Elements: one object per physical control, queried for typed faces by
// interface name, reporting input to one observer (a second observer, such
// as a service mode, takes precedence while attached).
#ifndef UI_HUISYSTEM_HUI_ELEMENT_H
#define UI_HUISYSTEM_HUI_ELEMENT_H

namespace HUISYSTEM {

const unsigned int kElementInvalid = 0x80000002u;

class IHUIElement {
public:
    virtual ~IHUIElement() {}
};

class IHUIElementObserver {
public:
    virtual unsigned int elementStateChanged(IHUIElement& element) = 0;
    virtual ~IHUIElementObserver() {}
};

class IUnknownElement : public IHUIElement {
public:
    virtual unsigned int queryInterface(const char* interfaceName, IHUIElement*& out) = 0;
    virtual unsigned int registerObserver(IHUIElementObserver& observer) = 0;
    virtual unsigned int unregisterObserver(IHUIElementObserver& observer) = 0;
    virtual unsigned int registerSecondObserver(IHUIElementObserver& observer) = 0;
    virtual unsigned int unregisterSecondObserver(IHUIElementObserver& observer) = 0;

    template <typename T>
    T* getElementAs(const char* interfaceName)
    {
        if (interfaceName == nullptr) {
            return nullptr;
        }
        IHUIElement* face = nullptr;
        (void)queryInterface(interfaceName, face);
        return dynamic_cast<T*>(face);
    }
};

class ISwitchElement : public IHUIElement {
public:
    virtual bool isConducted(unsigned int* status) const = 0;
    virtual unsigned int timestamp(unsigned int* status) const = 0;
};

class ITouchElement : public IHUIElement {
public:
    virtual bool isTouched(unsigned int* status) const = 0;
};

// The observer slots of one element. Exclusive: one second observer at a
// time. Displacing: a new second observer pushes the attached one aside
// until it leaves again.
class ElementObservers {
public:
    enum Style { EXCLUSIVE, DISPLACING };
    explicit ElementObservers(Style style)
        : m_Style(style), m_pFirst(nullptr), m_pSecond(nullptr), m_pDisplaced(nullptr)
    {
    }

    unsigned int registerFirst(IHUIElementObserver& o);
    unsigned int unregisterFirst(IHUIElementObserver& o);
    unsigned int registerSecond(IHUIElementObserver& o);
    // `displacedMayLeave`: the displaced observer may unregister itself.
    unsigned int unregisterSecond(IHUIElementObserver& o, bool displacedMayLeave);

    IHUIElementObserver* first() const { return m_pFirst; }
    IHUIElementObserver* second() const { return m_pSecond; }
    IHUIElementObserver* displaced() const { return m_pDisplaced; }
    // The second observer when attached, else the first.
    IHUIElementObserver* target() const { return m_pSecond != nullptr ? m_pSecond : m_pFirst; }

private:
    Style m_Style;
    IHUIElementObserver* m_pFirst;
    IHUIElementObserver* m_pSecond;
    IHUIElementObserver* m_pDisplaced;
};

}  // namespace HUISYSTEM

#endif
