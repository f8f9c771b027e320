// A stored copy of one root of a parameter field, or of one collection of
// it, in the tree's export form: the unit in which scenes, library entries,
// user accounts and backups are stored and recalled.
#ifndef MMSFUNC_MMSF_FIELDCACHE_H
#define MMSFUNC_MMSF_FIELDCACHE_H

#include <string>

#include "MMSFunc/mmsf_MMSAddress.h"
#include "jlib/JVariant.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class AbstractFilter;

class FieldCache {
public:
    FieldCache();
    FieldCache(const FieldCache& other);
    FieldCache& operator=(const FieldCache& other);
    ~FieldCache();

    unsigned int uncache();
    bool isCached() const { return m_Data != nullptr && m_DataSize != 0; }
    const unsigned char* exportData() const { return m_Data; }
    unsigned int exportDataSize() const { return m_DataSize; }
    const std::string& rootName() const { return m_RootName; }
    const MMSAddress& address() const { return m_Address; }

    // Stores the whole root (null: the first root), all channels.
    unsigned int storeFromField(MMS::IField* field, const char* root);
    // Stores the collection at the address: all its instances, or the one
    // the address's last channel names.
    unsigned int storeFromField(MMS::IField* field, const char* root, const MMSAddress& address, bool allChannels);
    // As storeFromField, then every stored parameter holds its default.
    unsigned int makeDefaultField(MMS::IField* field, const char* root, const MMSAddress& address, bool allChannels);
    // Keeps a copy of given export data; null data or size 0 change nothing.
    unsigned int importData(MMS::IField* field, const char* root, const void* data, unsigned int size);
    unsigned int importData(MMS::IField* field, const char* root, const MMSAddress& address, const void* data,
                            unsigned int size);
    // Imports the stored data into the field; parameters the filter keeps
    // are left as they are. The stored bytes may be converted to the host's
    // byte order on the way.
    unsigned int recallToField(MMS::IField* field, const char* root, const AbstractFilter* filter,
                               unsigned char setCategory, bool runPlugins, bool sendEvent, bool maskKind2) const;
    unsigned int recallToField(MMS::IField* field, const char* root, const MMSAddress& address,
                               const AbstractFilter* filter, unsigned char setCategory, bool runPlugins,
                               bool sendEvent, bool maskKind2) const;

    // One parameter inside the stored data; the address must lie below the
    // cache's base address.
    unsigned int setValue(const MMSAddress& address, const JVariant& value);
    JVariant getValue(const MMSAddress& address, unsigned int* result) const;

    // The levels of target below base (empty when target is not deeper).
    // Always 0.
    static unsigned int convertToRelativeAddresss(unsigned int* nodes, unsigned int* channels,
                                                  unsigned int* length, const MMSAddress& base,
                                                  const MMSAddress& target);

private:
    unsigned int store(MMS::IField* field, const char* root, const MMSAddress& address, bool allChannels,
                       bool defaults);
    unsigned int writeDefaults(const MMSAddress& base, const MMSAddress& start);
    unsigned int importCopy(const char* root, const MMSAddress& address, const void* data, unsigned int size);
    unsigned int recall(MMS::IField* field, const char* root, const MMSAddress& address,
                        const AbstractFilter* filter, unsigned char setCategory, bool runPlugins, bool sendEvent,
                        bool maskKind2) const;
    // The relative address of a target that lies below the base; false when
    // it does not.
    bool relativeAddress(unsigned int* nodes, unsigned int* channels, unsigned int* length,
                         const MMSAddress& target) const;
    bool toHostOrder() const;
    const char* rootOrNull() const;

    std::string m_RootName;
    MMSAddress m_Address;
    unsigned char* m_Data;
    unsigned int m_DataSize;
};

} // namespace MMSFUNC

#endif
