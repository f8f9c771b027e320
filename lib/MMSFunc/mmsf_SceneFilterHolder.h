// The common part of the holders of a recall setting (focus, isolate,
// recall safe): an owned implementation that every operation forwards to;
// without one the answers are fixed and `filter` gives the holder's empty
// filter, so a recall through it keeps nothing.
#ifndef MMSFUNC_MMSF_SCENEFILTERHOLDER_H
#define MMSFUNC_MMSF_SCENEFILTERHOLDER_H

#include "MMSFunc/mmsf_AbstractFilter.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class ExternalInput;
class FieldCollection;
class ISceneFilterImpl;

class SceneFilterHolder {
public:
    virtual ~SceneFilterHolder();

    unsigned int import(unsigned int fieldIndex, const void* data, unsigned int size);
    bool isUsed() const;
    bool isUsedFor(unsigned int fieldIndex) const;
    const AbstractFilter& filter(unsigned int fieldIndex) const;
    AbstractFilter& filter(unsigned int fieldIndex);
    unsigned int uncache();
    bool hasImplementation() const { return m_Impl != nullptr; }

    SceneFilterHolder(const SceneFilterHolder&) = delete;
    SceneFilterHolder& operator=(const SceneFilterHolder&) = delete;

protected:
    explicit SceneFilterHolder(AbstractFilter& empty);

    // One process-wide empty filter per kind of holder.
    template <class Holder>
    static AbstractFilter& emptyFilterOf()
    {
        static AbstractFilter empty;
        return empty;
    }

    // Keeps `impl` (null: none, with a soft assertion when `assertNone`),
    // initialises it and refreshes it once; 0 or 0x80000000. A failed
    // implementation stays and answers for itself.
    unsigned int adopt(ISceneFilterImpl* impl, bool assertNone, FieldCollection& collection, MMS::IField* field,
                       MMS::IField* sceneField);
    unsigned int refreshImpl(const ExternalInput* input);

private:
    ISceneFilterImpl* m_Impl;
    AbstractFilter& m_Empty;
};

} // namespace MMSFUNC

#endif
