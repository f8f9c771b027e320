// The settings of the scene fields before the last recall (or after the
// last recall undo): one field cache per field of the collection; empty
// when there is nothing to undo.
#ifndef MMSFUNC_CONFIG_MMSF_RECALLUNDOCACHEFORZQ_H
#define MMSFUNC_CONFIG_MMSF_RECALLUNDOCACHEFORZQ_H

#include <vector>

#include "MMSFunc/mmsf_FieldCache.h"

namespace MMSFUNC {

class FieldCollection;

class RecallUndoCacheForZQ {
public:
    RecallUndoCacheForZQ() : m_Collection(nullptr) {}
    virtual ~RecallUndoCacheForZQ() {}

    unsigned int initialize(FieldCollection* collection)
    {
        m_Collection = collection;
        return 0;
    }
    // Called before every recall.
    unsigned int willRecall() { return 0; }
    bool empty() const { return m_FieldCache.empty(); }
    std::vector<FieldCache>& fieldCache() { return m_FieldCache; }
    unsigned int swap(std::vector<FieldCache>& other)
    {
        m_FieldCache.swap(other);
        return 0;
    }
    unsigned int clear()
    {
        m_FieldCache.clear();
        return 0;
    }

private:
    FieldCollection* m_Collection;
    std::vector<FieldCache> m_FieldCache;
};

} // namespace MMSFUNC

#endif
