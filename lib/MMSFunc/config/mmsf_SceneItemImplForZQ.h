// One scene of the console family: the scene's data (one field cache per
// scene field), its own information field, its focus, and its ".zqs" file:
// a "Scene" container with the information block, a field block per scene
// field and, while the focus is in use, a filter block per scene field.
#ifndef MMSFUNC_CONFIG_MMSF_SCENEITEMIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_SCENEITEMIMPLFORZQ_H

#include <string>
#include <vector>

#include "MMSFunc/mmsf_DataHash.h"
#include "MMSFunc/mmsf_FieldCache.h"
#include "MMSFunc/mmsf_FocusRecall.h"
#include "MMSFunc/mmsf_ISceneItemImpl.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class FieldFactory;

class SceneItemImplForZQ : public ISceneItemImpl {
public:
    static const char* const ADDR_PRODUCTSERIESNAME;
    static const char* const ADDR_PRODUCTSUBNAME;
    static const char* const ADDR_DATATYPE;
    static const char* const ADDR_PROTECT;
    static const char* const ADDR_TITLE;
    static const char* const ADDR_COMMENT;
    static const char* const ADDR_OWNERNAME;
    static const char* const ADDR_TIMESTAMP_YEAR;
    static const char* const ADDR_TIMESTAMP_MONTH;
    static const char* const ADDR_TIMESTAMP_DAY;
    static const char* const ADDR_TIMESTAMP_HOUR;
    static const char* const ADDR_TIMESTAMP_MINUTE;
    static const char* const ADDR_TIMESTAMP_SECOND;
    static const char* const ADDR_MIXER_CONFIG;
    static const char* const ADDR_FOCUS_DATAFORMAT;
    static const char* const ADDR_FOCUS_TARGET;
    static const char* const ADDR_FADING_FADE_TIME;
    static const char* const ADDR_FADING_FADE_ON;
    static const char* const ADDR_FADING_INPUT_ON;
    static const char* const ADDR_FADING_STIN_ON;
    static const char* const ADDR_FADING_FXRTN_ON;
    static const char* const ADDR_FADING_GROUP_ON;
    static const char* const ADDR_FADING_MIX_ON;
    static const char* const ADDR_FADING_STMIX_ON;
    static const char* const ADDR_FADING_MATRIX_ON;
    static const char* const ADDR_FADING_FXBUS_ON;
    static const char* const ADDR_FADING_STEREO_ON;
    static const char* const ADDR_FADING_MONO_ON;
    static const char* const ADDR_FADING_DCA_ON;

    SceneItemImplForZQ();
    ~SceneItemImplForZQ() override;

    unsigned int initialize(FieldCollection& collection, const char* baseDir) override;
    unsigned int store(const char* fileName, const char* number, const char* title, const char* comment,
                       const char* ownerName, unsigned int subscriberId, unsigned int factor, ExternalOutput* output,
                       const ExternalInput* input) override;
    // 6 (no failure) when `hash` no longer matches the file.
    unsigned int recall(const RecallSafe* recallSafe, const Isolate* isolate, const DataHash* hash,
                        unsigned int factor, ExternalOutput* output, const ExternalInput* input) override;
    unsigned int importFromFile(const char* number, const char* path, bool keepCache) override;
    unsigned int exportScene(std::vector<FieldCache>& out, unsigned int factor) override;
    unsigned int importScene(const std::vector<FieldCache>& in, const Isolate* isolate, unsigned int factor,
                             bool runPlugins, bool sendEvent) override;
    std::string numberString() const override { return m_Number; }
    std::string fileName() const override { return m_FileName; }
    const DataHash* hash() const override { return &m_Hash; }
    unsigned int changeNumber(const char* number) override;
    unsigned int dateTime(FILECACHE::FileAccessor::DateTime& out, bool local) const override;
    unsigned int getInfoPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                            JVariant& value, unsigned int subscriberId) const override;
    unsigned int setInfoPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                            const JVariant& value, unsigned int subscriberId) override;
    unsigned int setInfoStringPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                                  const char* text, unsigned int subscriberId) override;
    unsigned int exportSceneFieldBlockData(unsigned int fieldIndex, FieldCache& out) override;
    unsigned int exportSceneInfoData(FieldCache& out) const override;
    unsigned int importSceneInfoData(const FieldCache& in) override;
    // The dirty mark stays when the write fails.
    unsigned int flushToFile(unsigned int option) override;
    unsigned int removeFile() override;
    unsigned int removeAndMakeBackup(CATEGORY_OF_FILEOPERATION category) override;
    unsigned int clearUndoFile(CATEGORY_OF_FILEOPERATION category) override;
    unsigned int swapWithBackup(const std::string& newName, CATEGORY_OF_FILEOPERATION category) override;
    unsigned int added() override { return 0; }
    bool isDirty(unsigned int option, bool clear) override;
    bool isValid() const override { return m_Collection != nullptr && !m_Number.empty(); }
    bool isProtected() const override;
    bool isCurrentDataCached() const override;
    unsigned int cacheCurrentData() override;
    unsigned int uncacheCurrentData() override;

    // Sets Relation (and PanLink) to 0 on every channel of a kind ("Mix/Signal")
    // whose stereo pair is broken.
    unsigned int correctPair(const char* kind);

    // The class-wide factory of the scene information fields.
    static FieldFactory& sceneInfoFactory();

private:
    bool isSceneField(unsigned int index) const;
    std::string fullPath(const std::string& name) const;
    unsigned int storeCore(const char* fileName, const char* number, const char* title, const char* comment,
                           const char* ownerName, unsigned int subscriberId);
    unsigned int recallCore(const RecallSafe* recallSafe, unsigned int factor);
    unsigned int readFile(const char* path);
    unsigned int writeFile(const char* path);
    unsigned int removeFile(const char* path);
    unsigned int exportSceneFieldBlockDataDirect(const char* path, unsigned int fieldIndex, FieldCache& out) const;

    FieldCollection* m_Collection;
    std::string m_BaseDir;
    std::string m_FileName;
    MMS::IField* m_SceneInfo;
    std::string m_Number;
    std::vector<FieldCache> m_FieldCaches;
    FocusRecall m_FocusRecall;
    DataHash m_Hash;
    bool m_Dirty;
};

} // namespace MMSFUNC

#endif
