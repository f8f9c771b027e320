// The console family's choice of what a recall keeps (focus, isolate,
// recall safe, library filter): one recall filter per field.
#ifndef MMSFUNC_MMSF_ISCENEFILTERIMPL_H
#define MMSFUNC_MMSF_ISCENEFILTERIMPL_H

namespace MMS {
class IField;
}

namespace MMSFUNC {

class AbstractFilter;
class ExternalInput;
class FieldCollection;

class ISceneFilterImpl {
public:
    virtual ~ISceneFilterImpl() {}
    virtual unsigned int initialize(FieldCollection& collection, MMS::IField* field, MMS::IField* sceneField) = 0;
    virtual unsigned int refresh(const ExternalInput* input) = 0;
    virtual unsigned int import(unsigned int fieldIndex, const void* data, unsigned int size) = 0;
    virtual bool isUsed() const = 0;
    virtual bool isUsedFor(unsigned int fieldIndex) const = 0;
    virtual const AbstractFilter& filter(unsigned int fieldIndex) const = 0;
    virtual AbstractFilter& filter(unsigned int fieldIndex) = 0;
    virtual unsigned int uncache() = 0;
};

} // namespace MMSFUNC

#endif
