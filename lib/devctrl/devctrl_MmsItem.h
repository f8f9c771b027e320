// What the broker registers at an item: the object, its state, its
// borrowers and its rights. The defaults answer "not supported".
#ifndef DEVCTRL_MMSITEM_H
#define DEVCTRL_MMSITEM_H

namespace MMS {
class IField;
}
namespace TCM {
class CommandRepository;
}
namespace ParameterProc {
class ILinkFramework;
}

namespace DeviceControl {

// Base for registered items: each virtual setter refuses and each virtual getter answers an empty
// value, so a derived item overrides just the calls it serves. The owner number alone is stored
// here and works for any derived item.
class MmsItem {
public:
    MmsItem() : m_Owner(0) {}
    virtual ~MmsItem() {}

    void setOwner(unsigned short owner) { m_Owner = owner; }
    unsigned short owner() const { return m_Owner; }

    virtual unsigned int setField(MMS::IField*) { return kUnsupported; }
    virtual unsigned int setCommandRepository(TCM::CommandRepository*) { return kUnsupported; }
    virtual unsigned int setState(int) { return kUnsupported; }
    virtual unsigned int setPermission(int) { return kUnsupported; }
    virtual unsigned int setSetter(unsigned short) { return kUnsupported; }
    virtual unsigned int addRef() { return kUnsupported; }
    virtual unsigned int release() { return kUnsupported; }
    virtual unsigned int setLinkFramework(ParameterProc::ILinkFramework*) { return kUnsupported; }
    virtual MMS::IField* field() const { return nullptr; }
    virtual TCM::CommandRepository* repository() const { return nullptr; }
    // Answers -1 and not 0, so that a caller can tell "no state kept" from a state numbered 0;
    // permission() does the same.
    virtual int state() const { return -1; }
    virtual unsigned int ref() const { return 0; }
    virtual int permission() const { return -1; }
    virtual unsigned short setter() const { return 0; }
    virtual ParameterProc::ILinkFramework* linkFramework() const { return nullptr; }

protected:
    // The top bit is set, the bit readTaskIdSlow tests for failure in this library, so a refusal
    // reads as a failed call.
    static const unsigned int kUnsupported = 0x8000000Au;

private:
    unsigned short m_Owner;
};

}  // namespace DeviceControl

#endif  // DEVCTRL_MMSITEM_H
