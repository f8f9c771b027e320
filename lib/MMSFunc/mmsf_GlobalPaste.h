// The selection of parameters a global paste writes into stored scene
// files; owns the family's implementation.
#ifndef MMSFUNC_MMSF_GLOBALPASTE_H
#define MMSFUNC_MMSF_GLOBALPASTE_H

namespace MMS {
class IField;
}

namespace MMSFUNC {

class FieldCollection;
class IGlobalPasteImpl;

class GlobalPaste {
public:
    GlobalPaste();
    virtual ~GlobalPaste();

    unsigned int initialize(FieldCollection& collection, MMS::IField* field, MMS::IField* sceneField);
    unsigned int refresh(bool flag);
    unsigned int paste(const char* sceneFilePath);
    // Always 0; the implementation is not asked.
    unsigned int uncache();

    GlobalPaste(const GlobalPaste&) = delete;
    GlobalPaste& operator=(const GlobalPaste&) = delete;

private:
    IGlobalPasteImpl* m_Impl;
};

} // namespace MMSFUNC

#endif
