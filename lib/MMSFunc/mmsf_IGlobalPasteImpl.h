// The console family's global paste into stored scene files.
#ifndef MMSFUNC_MMSF_IGLOBALPASTEIMPL_H
#define MMSFUNC_MMSF_IGLOBALPASTEIMPL_H

namespace MMS {
class IField;
}

namespace MMSFUNC {

class FieldCollection;

class IGlobalPasteImpl {
public:
    virtual ~IGlobalPasteImpl() {}
    virtual unsigned int initialize(FieldCollection& collection, MMS::IField* field, MMS::IField* sceneField) = 0;
    virtual unsigned int refresh(bool flag) = 0;
    virtual unsigned int paste(const char* sceneFilePath) = 0;
    virtual unsigned int uncache() = 0;
};

} // namespace MMSFUNC

#endif
