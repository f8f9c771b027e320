// The model over one root of one field of a field collection, with its
// observers kept in an address tree.
#ifndef MMSFUNC_MMSF_MODELCORE_H
#define MMSFUNC_MMSF_MODELCORE_H

#include <string>
#include <vector>

#include "MMSFunc/mmsf_IModelCore.h"
#include "MMSFunc/mmsf_MMSAddressTree.h"

namespace MMSFUNC {

class FieldCollection;

class ModelCore : public IModelCore {
public:
    ModelCore();
    ~ModelCore() override;

    // The root id text is referred to, not copied.
    unsigned int initialize(const char* name, const FieldCollection& collection, unsigned int fieldIndex,
                            const char* rootId, bool clearMarks);
    unsigned int finalize();

    const char* name() const override { return m_Name.c_str(); }
    unsigned int getModelAddress(MMSAddress& address, const char* text) override;
    // Only addresses of this model's field with its very root id text.
    unsigned int registerObserver(IModelObserver* observer, const MMSAddress& address) override;
    unsigned int unregisterObserver(IModelObserver* observer, const MMSAddress& address) override;
    unsigned int notify(unsigned int subscriber) override;

    // The names joined by "/" and one channel per level (CH_ANY where the
    // text gives none), at most five levels; false, with both empty, for an
    // index that names no channel.
    static bool parseModelAddress(const char* text, std::string& names, std::vector<unsigned int>& channels);

private:
    ModelCore(const ModelCore&) = delete;
    ModelCore& operator=(const ModelCore&) = delete;

    bool owns(const MMSAddress& address) const;

    std::string m_Name;
    MMS::IField* m_Field;
    const char* m_RootId;
    bool m_ClearMarks;
    MMSAddressTree m_Tree;
};

} // namespace MMSFUNC

#endif
