// Process-wide named state values: a keyed store with attributes and
// changed marks, and a thread's list of pending changes.
#ifndef TMS_SYSTEMINFO_H
#define TMS_SYSTEMINFO_H

#include "TMS/AbstractMessage.h"
#include "TMS/TMSMutex.h"
#include "TMS/TMSTypes.h"
#include "jlib/JVariant.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

namespace TMS {

// One row of a static registration table; every text must outlive the stores.
struct SystemInfoNodeStruct {
    const char* name;
    uint32_t arraySize;
    uint32_t spare;
    uint32_t type;  // 1 signed, 2 unsigned, 3 text
    const char* minText;
    const char* maxText;      // type 3: the maximum text length
    const char* defaultText;  // type 3: the default text itself
};

enum SystemInfoType { SYSINFO_TYPE_INT32 = 1, SYSINFO_TYPE_UINT32 = 2, SYSINFO_TYPE_STRING = 3 };

struct SystemInfoParamAttr {
    SystemInfoParamAttr();
    SystemInfoParamAttr(const SystemInfoParamAttr& other);
    SystemInfoParamAttr& operator=(const SystemInfoParamAttr& other);

    jerr_t clear();
    // 0, or 0x80000002 for a type other than 1 to 3.
    jerr_t set(const SystemInfoNodeStruct& row);

    const char* name;
    uint32_t arraySize;
    uint32_t spare;
    uint32_t type;
    JVariant minimum;
    JVariant maximum;
    JVariant defaultValue;
};

bool operator==(const SystemInfoParamAttr& a, const SystemInfoParamAttr& b);
bool operator!=(const SystemInfoParamAttr& a, const SystemInfoParamAttr& b);

struct SystemInfoLocalItem {
    const char* name;
    uint32_t index;
    JVariant value;
};

// Pending changes of one thread; no lock: only that thread touches it.
class SystemInfoLocalData {
public:
    SystemInfoLocalData();
    virtual ~SystemInfoLocalData();

    jerr_t setParam(const char* key, unsigned int index, const JVariant& value);
    jerr_t setParam(const char* key, unsigned int index, const char* text);
    jerr_t setParamArray(const char* key, unsigned int first, const JVariant* values, unsigned int n);
    jerr_t setParamArray(const char* key, unsigned int first, const JVariantArray& values);
    // 0x80000009 (out invalid) when no such item.
    jerr_t getParam(JVariant& out, const char* key, unsigned int index) const;
    const SystemInfoLocalItem* getParam(unsigned int i) const;
    unsigned int getParamNum() const;
    jerr_t clear();

private:
    std::vector<SystemInfoLocalItem> m_Items;
};

class SystemInfo {
public:
    struct SystemInfoNode {
        SystemInfoParamAttr attr;
        JVariant* values;
        bool* changed;
    };

    SystemInfo();
    virtual ~SystemInfo();

    SystemInfo(const SystemInfo&) = delete;
    SystemInfo& operator=(const SystemInfo&) = delete;

    jerr_t initialize(const TMSMutex& mutex);
    jerr_t release();
    bool isValid() const { return m_Valid.load(); }

    jerr_t addParams(const SystemInfoNodeStruct* rows, unsigned int count);
    jerr_t getParam(JVariant& out, const char* key, unsigned int index) const;
    // As getParam, but as the key will read once `pending` is merged: a
    // pending change that the merge would take, checked and clamped.
    jerr_t getParamMerged(JVariant& out, const char* key, unsigned int index,
                          const SystemInfoLocalData& pending) const;
    jerr_t getParamAttr(SystemInfoParamAttr& out, const char* key) const;
    jerr_t setParam(const char* key, unsigned int index, const JVariant& value);
    jerr_t setParam(const char* key, unsigned int index, const char* text);
    jerr_t setParamArray(const char* key, unsigned int first, const JVariant* values, unsigned int n);
    jerr_t setParamArray(const char* key, unsigned int first, const JVariantArray& values);
    bool isChanged(const char* key, unsigned int index, bool clear);
    bool isChanged(JVariant& out, const char* key, unsigned int index, bool clear);
    jerr_t clearDirty();
    jerr_t clearDirty(const char* key);
    // Merges another store; changed marks follow the values that differ.
    jerr_t overwrite(const SystemInfo& source);
    // Applies pending changes with the key's type check and clamping.
    jerr_t overwrite(const SystemInfoLocalData& changes);
    // Writes the keys (all, or only changed ones) to the calling thread's log.
    jerr_t output(bool onlyChanged);

    // Internal: writes one element with type check and clamping.
    jerr_t set(SystemInfoNode& entry, unsigned int index, const JVariant& value);
    SystemInfoNode* find(const char* key);
    const SystemInfoNode* find(const char* key) const;

private:
    typedef std::map<const char*, SystemInfoNode, cmp_str> NodeMap;

    bool usable() const { return m_Mutex != nullptr && m_Mutex->isValid(); }
    jerr_t read(JVariant& out, const char* key, unsigned int index, const SystemInfoLocalData* pending) const;
    void freeAll();

    std::atomic<bool> m_Valid;
    NodeMap m_Entries;
    const TMSMutex* m_Mutex;
};

}  // namespace TMS

#endif  // TMS_SYSTEMINFO_H
