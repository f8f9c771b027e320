// Holder of a root's ordered-notification table (at most one).
#ifndef MMS_CORE_SETORDERNOTIFYWRAPPER_H
#define MMS_CORE_SETORDERNOTIFYWRAPPER_H

namespace OrderedNotify {
class ISetOrderedNotify;
}

namespace MMS {

class SetOrderNotifyWrapper {
public:
    SetOrderNotifyWrapper() : m_pTable(nullptr) {}
    // Releases the attached table.
    virtual ~SetOrderNotifyWrapper();

    // 0x80000000 for a null table or when one is attached already.
    unsigned int attach(OrderedNotify::ISetOrderedNotify* table);
    // Reports a changed parameter index; 0 without a table.
    unsigned int set(unsigned int number);
    OrderedNotify::ISetOrderedNotify* getTable() const { return m_pTable; }

    SetOrderNotifyWrapper(const SetOrderNotifyWrapper&) = delete;
    SetOrderNotifyWrapper& operator=(const SetOrderNotifyWrapper&) = delete;

private:
    OrderedNotify::ISetOrderedNotify* m_pTable;
};

}  // namespace MMS

#endif  // MMS_CORE_SETORDERNOTIFYWRAPPER_H
