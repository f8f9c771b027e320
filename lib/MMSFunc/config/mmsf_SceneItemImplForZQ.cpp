/*
 * Keeps one scene: field data in m_FieldCaches, title, time stamp and other details in the
 * m_SceneInfo field, and focus filters, backed by a container file under m_BaseDir. A store takes
 * the live fields into the caches, fills in the info and writes the file. A recall loads the
 * caches from the file when they are missing and writes them to the live fields through the focus
 * and recall safe filters. initialize must come first, since it supplies the collection and sizes
 * the caches. Loading or writing the file renews m_Hash, which a recall can compare with the
 * caller's hash.
 */
#include "MMSFunc/config/mmsf_SceneItemImplForZQ.h"

#include <cstring>
#include <ctime>

#include "FileCache/MBDF.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/config/TavrinAddressSupport.h"
#include "MMSFunc/config/mmsf_FocusRecallImplForZQ.h"
#include "MMSFunc/config/mmsf_IProductInfoSource.h"
#include "MMSFunc/mmsf_AbstractFilter.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_FilterBuilder.h"
#include "MMSFunc/mmsf_ImplFactory.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_Isolate.h"
#include "MMSFunc/mmsf_MBDFMMSFieldBlock.h"
#include "MMSFunc/mmsf_MBDFMMSFilterBlock.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "MMSFunc/mmsf_RecallSafe.h"
#include "fsw/fsw.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

// getInfoPrm and setInfoPrm resolve such paths against m_SceneInfo, not against a field of the
// collection.
const char* const SceneItemImplForZQ::ADDR_PRODUCTSERIESNAME = "Info/ProductName";
const char* const SceneItemImplForZQ::ADDR_PRODUCTSUBNAME = "Info/ProductSubName";
const char* const SceneItemImplForZQ::ADDR_DATATYPE = "Info/DataType";
const char* const SceneItemImplForZQ::ADDR_PROTECT = "Info/Protect";
const char* const SceneItemImplForZQ::ADDR_TITLE = "Info/Title";
const char* const SceneItemImplForZQ::ADDR_COMMENT = "Info/Comment";
const char* const SceneItemImplForZQ::ADDR_OWNERNAME = "Info/OwnerName";
const char* const SceneItemImplForZQ::ADDR_TIMESTAMP_YEAR = "Info/TimeStamp/Year";
const char* const SceneItemImplForZQ::ADDR_TIMESTAMP_MONTH = "Info/TimeStamp/Month";
const char* const SceneItemImplForZQ::ADDR_TIMESTAMP_DAY = "Info/TimeStamp/Day";
const char* const SceneItemImplForZQ::ADDR_TIMESTAMP_HOUR = "Info/TimeStamp/Hour";
const char* const SceneItemImplForZQ::ADDR_TIMESTAMP_MINUTE = "Info/TimeStamp/Minute";
const char* const SceneItemImplForZQ::ADDR_TIMESTAMP_SECOND = "Info/TimeStamp/Second";
const char* const SceneItemImplForZQ::ADDR_MIXER_CONFIG = "ZQ/MixerConfiguration";
// setInfoPrm compares its address with this path and the next by text and refreshes the focus
// filters after a change of either, so a caller has to pass exactly this spelling.
const char* const SceneItemImplForZQ::ADDR_FOCUS_DATAFORMAT = "Focus/DataFormat";
const char* const SceneItemImplForZQ::ADDR_FOCUS_TARGET = "Focus/ZQ/Target";
const char* const SceneItemImplForZQ::ADDR_FADING_FADE_TIME = "Fading/FadeTime";
const char* const SceneItemImplForZQ::ADDR_FADING_FADE_ON = "Fading/On";
const char* const SceneItemImplForZQ::ADDR_FADING_INPUT_ON = "Fading/InputChannel/On";
const char* const SceneItemImplForZQ::ADDR_FADING_STIN_ON = "Fading/StInChannel/On";
const char* const SceneItemImplForZQ::ADDR_FADING_FXRTN_ON = "Fading/FxRtnChannel/On";
const char* const SceneItemImplForZQ::ADDR_FADING_GROUP_ON = "Fading/Group/On";
const char* const SceneItemImplForZQ::ADDR_FADING_MIX_ON = "Fading/Mix/On";
const char* const SceneItemImplForZQ::ADDR_FADING_STMIX_ON = "Fading/StMix/On";
const char* const SceneItemImplForZQ::ADDR_FADING_MATRIX_ON = "Fading/Matrix/On";
const char* const SceneItemImplForZQ::ADDR_FADING_FXBUS_ON = "Fading/FxBus/On";
const char* const SceneItemImplForZQ::ADDR_FADING_STEREO_ON = "Fading/Stereo/On";
const char* const SceneItemImplForZQ::ADDR_FADING_MONO_ON = "Fading/Mono/On";
const char* const SceneItemImplForZQ::ADDR_FADING_DCA_ON = "Fading/DCA/On";

namespace {
const unsigned int kMoveFailed = 0x8000000Bu;
const unsigned int kDeleteFailed = 0x8000000Cu;
const unsigned int kSceneInfoField = 12;
const unsigned int kSetupField = 3;
const unsigned int kMixingField = 0;
// Unlike the two codes above, this one has its top bit clear; a caller of recall must compare with
// it to notice that nothing was recalled.
const unsigned int kHashChanged = 6;
const char kSceneFileType[] = "Scene";
// This tag has the same text as the file type but another role: it marks the info block. readFile
// tests it before the short names of the fields, so no scene field may use it as its short name.
const char kInfoTag[] = "Scene";
// The path is relative to the base directory and leads one level above it, so scene items with the
// same base directory share this one name.
const char kTempName[] = "../temp";

ISceneFilterImpl* makeFocus()
{
    return new (std::nothrow) FocusRecallImplForZQ;
}

// The file type and product are checked before the container's validity, so a file of another kind
// answers kWrongFile and only a matching one can answer kInvalidContainer.
unsigned int readContainer(FILECACHE::MBDF& container, const std::string& path)
{
    if (failed(container.readAll(path.c_str(), true, nullptr, nullptr))) {
        return kFailure;
    }
    if (!container.isSameFileType(kSceneFileType) || !container.isSameProductName(productSeriesName())) {
        return kWrongFile;
    }
    return container.isValid() ? 0 : kInvalidContainer;
}
} // namespace

// The factory is built on the first call and then shared by all scene items; an info field must go
// back to it for destruction.
FieldFactory& SceneItemImplForZQ::sceneInfoFactory()
{
    static FieldFactory factory("SceneInfo", "mms_SceneInfo.xml", nullptr);
    return factory;
}

// The block types are put into use here, ahead of the first file access by this item. The info
// field is created here too and belongs to the item until the destructor; should that fail, the
// methods that need it answer kNoInfoField.
SceneItemImplForZQ::SceneItemImplForZQ() : m_Collection(nullptr), m_SceneInfo(nullptr), m_Dirty(false)
{
    (void)FILECACHE::MBDFTopBlock::useThisBlock();
    (void)FILECACHE::MBDFEndBlock::useThisBlock();
    (void)MBDFMMSFieldBlock::useThisBlock();
    (void)MBDFMMSFilterBlock::useThisBlock();
    // The scene's focus is the family's focus filter.
    ImplFactory<ISceneFilterImpl, IMPL_FOCUS_RECALL>::set(makeFocus);
    m_SceneInfo = sceneInfoFactory().createInstance("Root", nullptr, true);
}

SceneItemImplForZQ::~SceneItemImplForZQ()
{
    (void)uncacheCurrentData();
    if (m_SceneInfo != nullptr) {
        (void)sceneInfoFactory().destroyInstance(m_SceneInfo);
    }
}

// The entry has to carry the index it was asked for and be flagged as scene data. True therefore
// also means that the collection and the field's info exist, which lets callers use
// fieldInfo(index)->shortName without a null check.
bool SceneItemImplForZQ::isSceneField(unsigned int index) const
{
    const FieldInfo* info = m_Collection != nullptr ? m_Collection->fieldInfo(index) : nullptr;
    return info != nullptr && info->index == index && info->sceneData == 1;
}

std::string SceneItemImplForZQ::fullPath(const std::string& name) const
{
    return FILECACHE::MBDF::makeFullPath(m_BaseDir.c_str(), name.c_str());
}

// Works once per item; a second call answers kNotReady and changes nothing. The caches get one
// entry for every field of the collection, so a cache index is a field index, and the entries of
// fields outside the scene stay unused. The focus is given m_SceneInfo, which ties it to this
// scene's own settings.
unsigned int SceneItemImplForZQ::initialize(FieldCollection& collection, const char* baseDir)
{
    if (m_Collection != nullptr) {
        return kNotReady;
    }
    m_Collection = &collection;
    m_BaseDir = baseDir != nullptr ? baseDir : "";
    m_FieldCaches.resize(collection.fieldNum());
    m_FileName.clear();
    m_Number.clear();
    (void)m_FocusRecall.initialize(collection, nullptr, m_SceneInfo);
    m_Dirty = false;
    return 0;
}

unsigned int SceneItemImplForZQ::store(const char* fileName, const char* number, const char* title,
                                       const char* comment, const char* ownerName, unsigned int subscriberId,
                                       unsigned int, ExternalOutput*, const ExternalInput*)
{
    if (m_Collection == nullptr || fileName == nullptr || number == nullptr || title == nullptr) {
        return kNotReady;
    }
    // The flag is tested before storeCore replaces the info, because storeCore itself clears it.
    if (isProtected()) {
        return kProtected;
    }
    return storeCore(fileName, number, title, comment, ownerName, subscriberId);
}

// Collects the new scene in memory first and touches files only afterwards. The codes of all steps
// are ORed together, which keeps a failure but not its exact code, so the caller gets plain
// kFailure. Caches and info are already overwritten by the time the file is written, so a failure
// has to load the old file again to bring them back.
unsigned int SceneItemImplForZQ::storeCore(const char* fileName, const char* number, const char* title,
                                           const char* comment, const char* ownerName, unsigned int subscriberId)
{
    unsigned int rc = 0;
    for (unsigned int i = 0; i < m_FieldCaches.size(); ++i) {
        rc |= isSceneField(i) ? m_FieldCaches[i].storeFromField(m_Collection->field(i), nullptr)
                              : m_FieldCaches[i].uncache();
    }
    // The live info is the base, so parameters not set below, such as the fading ones, keep their
    // live values. Without a live info field the base is the defaults.
    MMS::IField* liveInfo = m_Collection->field(kSceneInfoField);
    if (liveInfo != nullptr) {
        rc |= liveInfo->copyPrm(nullptr, m_SceneInfo, nullptr, 0, 0);
    } else {
        rc |= sceneInfoFactory().copyDefPrm(m_SceneInfo, nullptr, nullptr);
    }
    // The stamp is kept in UTC; dateTime converts it on request.
    const std::time_t now = std::time(nullptr);
    std::tm utc = {};
    (void)gmtime_r(&now, &utc);
    // A mode that is not in the tree or cannot be read is stored as 0.
    MMSAddress mode(m_Collection, kSetupField, nullptr, "MixerConfiguration/Mode");
    JVariant modeValue;
    const unsigned int mixerMode = mode.isValid() && !failed(mode.getValue(modeValue)) ? modeValue.toUInt32() : 0;

    // The protect flag must be cleared first: the info copied above may carry it set, and
    // setInfoPrm would then refuse every other parameter with kProtected.
    rc |= setInfoPrm(ADDR_PROTECT, nullptr, 0, JVariant(0), subscriberId);
    rc |= setInfoStringPrm(ADDR_PRODUCTSERIESNAME, nullptr, 0, productSeriesName(), subscriberId);
    rc |= setInfoStringPrm(ADDR_PRODUCTSUBNAME, nullptr, 0, productName().c_str(), subscriberId);
    rc |= setInfoPrm(ADDR_DATATYPE, nullptr, 0, JVariant(0), subscriberId);
    rc |= setInfoStringPrm(ADDR_TITLE, nullptr, 0, title, subscriberId);
    rc |= setInfoStringPrm(ADDR_COMMENT, nullptr, 0, comment, subscriberId);
    rc |= setInfoStringPrm(ADDR_OWNERNAME, nullptr, 0, ownerName, subscriberId);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 are stored as year 2024 and month
    // 1.
    const struct {
        const char* address;
        unsigned int value;
    } stamp[] = {{ADDR_TIMESTAMP_YEAR, static_cast<unsigned int>(utc.tm_year + 1900)},
                 {ADDR_TIMESTAMP_MONTH, static_cast<unsigned int>(utc.tm_mon + 1)},
                 {ADDR_TIMESTAMP_DAY, static_cast<unsigned int>(utc.tm_mday)},
                 {ADDR_TIMESTAMP_HOUR, static_cast<unsigned int>(utc.tm_hour)},
                 {ADDR_TIMESTAMP_MINUTE, static_cast<unsigned int>(utc.tm_min)},
                 {ADDR_TIMESTAMP_SECOND, static_cast<unsigned int>(utc.tm_sec)},
                 {ADDR_MIXER_CONFIG, mixerMode}};
    for (const auto& entry : stamp) {
        rc |= setInfoPrm(entry.address, nullptr, 0, JVariant(entry.value), subscriberId);
    }
    rc |= setInfoStringPrm(ADDR_FOCUS_DATAFORMAT, nullptr, 0, "ZQ", subscriberId);
    (void)m_FocusRecall.refresh();
    // The focus filters are refreshed just before this point because writeFile saves them along
    // with the fields.
    if (!failed(rc)) {
        rc |= writeFile(fileName);
    }
    if (failed(rc)) {
        // A failed write leaves nothing at the new name; the old file, when
        // it has the same name, must stay.
        if (m_FileName != fileName) {
            (void)removeFile(fileName);
        }
        // Loading the previous file undoes the changes made to the caches, the info and the focus.
        // A scene that never had a file has nothing to go back to.
        if (!m_FileName.empty()) {
            (void)readFile(m_FileName.c_str());
        }
        return kFailure;
    }
    // The previous file goes only after the new one is written, so a store under another name has
    // one of the two on disk at any moment.
    if (!m_FileName.empty() && m_FileName != fileName) {
        (void)removeFile(m_FileName.c_str());
    }
    m_Number = number;
    m_FileName = fileName;
    m_Dirty = false;
    return 0;
}

// The isolate argument is not applied here; of the filters passed in, only recall safe takes part.
unsigned int SceneItemImplForZQ::recall(const RecallSafe* recallSafe, const Isolate*, const DataHash* hash,
                                        unsigned int factor, ExternalOutput*, const ExternalInput*)
{
    if (m_Collection == nullptr) {
        return kNotReady;
    }
    if (!isCurrentDataCached() && failed(cacheCurrentData())) {
        // Without the scene's data a recall would write nothing or a part.
        return kFailure;
    }
    // This comes after the caching because loading the file renews m_Hash. A null hash skips the
    // comparison.
    if (hash != nullptr && !hash->isMatch(m_Hash)) {
        return kHashChanged;
    }
    return recallCore(recallSafe, factor);
}

// Writes every cached scene field to its live field, then the scene info, then repairs the channel
// pairs. A field that fails does not stop the others, so a kFailure can follow a partly finished
// recall. The results of the pair repair do not enter the return code.
unsigned int SceneItemImplForZQ::recallCore(const RecallSafe* recallSafe, unsigned int factor)
{
    const bool safeUsed = recallSafe != nullptr && recallSafe->isUsed();
    const bool focusUsed = m_FocusRecall.isUsed();
    // Only the low byte of the factor is passed on as the cause: 0x0102 becomes 0x02.
    const unsigned char cause = static_cast<unsigned char>(factor & 0xFF);
    unsigned int rc = 0;
    for (unsigned int i = 0; i < m_FieldCaches.size(); ++i) {
        if (!isSceneField(i)) {
            continue;
        }
        MMS::IField* target = m_Collection->field(i);
        // recallToField takes a single filter, so with both in use they are joined in a copy.
        // Merging into the focus filter itself would keep this recall's safe channels in the
        // scene.
        if (focusUsed && safeUsed) {
            AbstractFilter combined;
            (void)combined.copy(m_FocusRecall.filter(i));
            (void)combined.merge(recallSafe->filter(i));
            rc |= m_FieldCaches[i].recallToField(target, nullptr, &combined, cause, false, false, true);
        } else {
            const AbstractFilter* filter =
                focusUsed ? &m_FocusRecall.filter(i) : (safeUsed ? &recallSafe->filter(i) : nullptr);
            rc |= m_FieldCaches[i].recallToField(target, nullptr, filter, cause, false, false, true);
        }
    }
    // The info is copied to the live field without a filter, so focus and recall safe have no
    // effect on it.
    MMS::IField* liveInfo = m_Collection->field(kSceneInfoField);
    if (liveInfo != nullptr) {
        rc |= m_SceneInfo->copyPrm(nullptr, liveInfo, nullptr, 1, 0);
    }
    (void)correctPair("InputChannel/Signal");
    (void)correctPair("Mix/Signal");
    (void)correctPair("Matrix/Signal");
    return failed(rc) ? kFailure : 0;
}

// Finds channels whose Relation value lacks its partner and makes them single again. A pair is the
// value 128 directly followed by the value 1. This has to run after the fields are recalled, since
// a filtered recall may bring in one half of a pair and leave the other as it was.
unsigned int SceneItemImplForZQ::correctPair(const char* kind)
{
    if (m_Collection == nullptr || kind == nullptr) {
        return kNotReady;
    }
    MMS::IField* mixing = m_Collection->field(kMixingField);
    const std::string relation = std::string(kind) + "/Relation";
    // With index 0 open, getValues delivers one value per channel, and the position in the list
    // serves as the channel number below.
    MMSAddress relations(mixing, nullptr, relation.c_str());
    (void)relations.setAnyCh(0);
    std::vector<JVariant> values;
    if (!relations.isValid() || failed(relations.getValues(MMSAddress::GET_VALUE, values))) {
        return kFailure;
    }
    // In 128, 1, 128, 0, 1 the first two belong together; position 2 is broken because a 0 follows
    // it, and position 4 because a 0 precedes it. A 128 at the end or a 1 at the start is broken
    // as well. Resetting a broken channel cannot split an intact pair, so one pass is enough.
    std::vector<unsigned int> broken;
    for (size_t i = 0; i < values.size(); ++i) {
        const unsigned int value = values[i].toUInt32();
        const bool lastOrUnpaired = i + 1 >= values.size() || values[i + 1].toUInt32() != 1;
        const bool firstOrUnpaired = i == 0 || values[i - 1].toUInt32() != 128;
        if ((value == 128 && lastOrUnpaired) || (value == 1 && firstOrUnpaired)) {
            broken.push_back(static_cast<unsigned int>(i));
        }
    }
    if (broken.empty()) {
        return 0;
    }
    // The values are changed in a separate instance of the field and then carried over channel by
    // channel. This function owns that instance and has to destroy it on every way out from here.
    FieldFactory factory(mixing);
    MMS::IField* copy = factory.createInstance("Mixing", nullptr, false);
    MMSAddress collection(mixing, nullptr, kind);
    if (copy == nullptr || !collection.isValid()) {
        if (copy != nullptr) {
            (void)factory.destroyInstance(copy);
        }
        return kFailure;
    }
    const std::string panLink = std::string(kind) + "/PanLink";
    for (unsigned int channel : broken) {
        MMSAddress copyRelation(copy, nullptr, relation.c_str());
        unsigned int rc = copyRelation.setChVector(channel, 0, 0, 0, 0);
        rc |= copyRelation.setValue(JVariant(0u));
        MMSAddress copyPan(copy, nullptr, panLink.c_str());
        // PanLink is optional: a kind without that parameter only gets its Relation reset.
        if (copyPan.isValid()) {
            rc |= copyPan.setChVector(channel, 0, 0, 0, 0);
            rc |= copyPan.setValue(JVariant(0));
        }
        // A channel that cannot be reset is left as it is, and the loop goes on with the next.
        if (failed(rc)) {
            continue;
        }
        // Source and destination name the same channel, so only the node of the broken channel is
        // written to the live field, not the whole kind.
        MMSAddress from(copy, nullptr, kind);
        MMSAddress to(collection);
        (void)from.setCh(0, channel);
        (void)to.setCh(0, channel);
        FieldCache one;
        if (!failed(one.storeFromField(copy, nullptr, from, false))) {
            (void)one.recallToField(mixing, nullptr, to, nullptr, 0, false, true, true);
        }
    }
    (void)factory.destroyInstance(copy);
    return 0;
}

// Makes an existing file this scene's file. The path is taken relative to the base directory, as
// in readFile.
unsigned int SceneItemImplForZQ::importFromFile(const char* number, const char* path, bool keepCache)
{
    if (m_Collection == nullptr || path == nullptr) {
        return kNotReady;
    }
    // Loading comes first: if it fails, the old file, the name and the number stay as they were.
    const unsigned int rc = readFile(path);
    if (failed(rc)) {
        return kFailure;
    }
    if (!m_FileName.empty() && m_FileName != path) {
        (void)removeFile(m_FileName.c_str());
    }
    m_Number = number != nullptr ? number : "";
    m_FileName = path;
    // Dropping the caches frees the field data only. The info, the focus filters and the hash stay
    // available, and the next recall loads the fields from the file again.
    if (!keepCache) {
        (void)uncacheCurrentData();
    }
    return rc;
}

// Takes a snapshot of the live fields, not of the stored scene; m_FieldCaches only gives the
// number of entries. Fields outside the scene keep an empty place so that the indexes still match
// in importScene.
unsigned int SceneItemImplForZQ::exportScene(std::vector<FieldCache>& out, unsigned int)
{
    out.clear();
    out.resize(m_FieldCaches.size());
    unsigned int rc = 0;
    for (unsigned int i = 0; i < out.size(); ++i) {
        rc |= isSceneField(i) ? out[i].storeFromField(m_Collection->field(i), nullptr) : out[i].uncache();
    }
    return rc;
}

// The counterpart of exportScene: writes the given caches straight to the live fields and leaves
// this scene's caches and file alone. Lists of different length are handled up to the shorter one.
unsigned int SceneItemImplForZQ::importScene(const std::vector<FieldCache>& in, const Isolate* isolate,
                                             unsigned int factor, bool runPlugins, bool sendEvent)
{
    FilterBuilder builder;
    unsigned int rc = 0;
    for (unsigned int i = 0; i < in.size() && i < m_FieldCaches.size(); ++i) {
        if (!isSceneField(i)) {
            continue;
        }
        (void)builder.resetFilter();
        // The builder is shared by all fields, so it is reset for each one; otherwise the isolate
        // filter of one field would still be in it for the next.
        if (isolate != nullptr && isolate->isUsedFor(i)) {
            (void)builder.addFilter(&isolate->filter(i));
        }
        rc |= in[i].recallToField(m_Collection->field(i), nullptr, builder.getFilter(),
                                  static_cast<unsigned char>(factor & 0xFF), runPlugins, sendEvent, true);
    }
    return rc;
}

unsigned int SceneItemImplForZQ::changeNumber(const char* number)
{
    m_Number = number != nullptr ? number : "";
    return 0;
}

// The stored UTC parts are read one by one into a file system stamp, and a part that cannot be
// read does not stop the rest.
unsigned int SceneItemImplForZQ::dateTime(FILECACHE::FileAccessor::DateTime& out, bool local) const
{
    if (m_SceneInfo == nullptr) {
        return kNoInfoField;
    }
    const char* const parts[] = {ADDR_TIMESTAMP_YEAR, ADDR_TIMESTAMP_MONTH,  ADDR_TIMESTAMP_DAY,
                                 ADDR_TIMESTAMP_HOUR, ADDR_TIMESTAMP_MINUTE, ADDR_TIMESTAMP_SECOND};
    unsigned int values[6] = {0};
    for (unsigned int i = 0; i < 6; ++i) {
        JVariant value;
        (void)getInfoPrm(parts[i], nullptr, 0, value, 0);
        values[i] = value.toUInt32();
    }
    T_FSW_DATETIME stamp = {};
    stamp.year = static_cast<unsigned short>(values[0]);
    stamp.month = static_cast<unsigned char>(values[1]);
    stamp.day = static_cast<unsigned char>(values[2]);
    stamp.hour = static_cast<unsigned char>(values[3]);
    stamp.minute = static_cast<unsigned char>(values[4]);
    stamp.second = static_cast<unsigned char>(values[5]);
    if (local) {
        // The result starts as a copy of the UTC stamp, so a conversion that writes nothing leaves
        // UTC instead of zeros.
        T_FSW_DATETIME converted = stamp;
        (void)oswrap_UTCtoLocalTime(&converted, &stamp);
        stamp = converted;
    }
    return out.fromFSWDateTime(stamp);
}

unsigned int SceneItemImplForZQ::getInfoPrm(const char* address, const unsigned int* channels,
                                            unsigned int channelCount, JVariant& value,
                                            unsigned int subscriberId) const
{
    if (m_SceneInfo == nullptr) {
        return kNoInfoField;
    }
    MMSAddress target(m_SceneInfo, nullptr, address);
    // Without channels the address is used with its indexes as constructed.
    if (channels != nullptr && channelCount != 0) {
        (void)target.setChVector(channels, channelCount);
    }
    unsigned int code = 0;
    // The value is assigned before the code is checked, so a failed read also replaces what the
    // caller had in it.
    value = target.getValue(&code, nullptr, 1, subscriberId);
    return failed(code) ? kFailure : 0;
}

// Changes the info in memory only and marks the scene dirty; the file follows with flushToFile or
// the next store.
unsigned int SceneItemImplForZQ::setInfoPrm(const char* address, const unsigned int* channels,
                                            unsigned int channelCount, const JVariant& value,
                                            unsigned int subscriberId)
{
    if (m_SceneInfo == nullptr) {
        return kNoInfoField;
    }
    if (address == nullptr) {
        return kNotReady;
    }
    // The protect flag itself is exempt from the protection, otherwise a protected scene could
    // never be released.
    const bool protectFlag = std::strcmp(address, ADDR_PROTECT) == 0;
    if (!protectFlag && isProtected()) {
        return kProtected;
    }
    MMSAddress target(m_SceneInfo, nullptr, address);
    if (channels != nullptr && channelCount != 0) {
        (void)target.setChVector(channels, channelCount);
    }
    if (!target.isValid() || failed(target.setValue(value, 0, 1, 0, subscriberId))) {
        return kFailure;
    }
    if (std::strcmp(address, ADDR_FOCUS_DATAFORMAT) == 0 || std::strcmp(address, ADDR_FOCUS_TARGET) == 0) {
        (void)m_FocusRecall.refresh();
    }
    m_Dirty = true;
    return 0;
}

unsigned int SceneItemImplForZQ::setInfoStringPrm(const char* address, const unsigned int* channels,
                                                  unsigned int channelCount, const char* text,
                                                  unsigned int subscriberId)
{
    JVariant variant;
    if (failed(makeInfoText(variant, text))) {
        return kFailure;
    }
    return setInfoPrm(address, channels, channelCount, variant, subscriberId);
}

unsigned int SceneItemImplForZQ::exportSceneFieldBlockData(unsigned int fieldIndex, FieldCache& out)
{
    if (fieldIndex >= m_FieldCaches.size()) {
        return kNotReady;
    }
    // With the caches filled the answer is a copy of the entry. Otherwise only the wanted block is
    // taken from the file, and the scene's own caches stay empty.
    if (isCurrentDataCached()) {
        out = m_FieldCaches[fieldIndex];
        return 0;
    }
    return exportSceneFieldBlockDataDirect(m_FileName.c_str(), fieldIndex, out);
}

// Reads one field of any scene file under the base directory without changing this item. Codes
// from the container check are handed on unchanged, so the caller can tell a wrong file from a
// damaged one; a missing block is kFailure.
unsigned int SceneItemImplForZQ::exportSceneFieldBlockDataDirect(const char* path, unsigned int fieldIndex,
                                                                 FieldCache& out) const
{
    if (m_Collection == nullptr || path == nullptr || !isSceneField(fieldIndex)) {
        return kNotReady;
    }
    if (m_SceneInfo == nullptr) {
        return kNoInfoField;
    }
    FILECACHE::MBDF container;
    const unsigned int rc = readContainer(container, fullPath(path));
    if (failed(rc)) {
        return rc;
    }
    const FieldInfo* info = m_Collection->fieldInfo(fieldIndex);
    MBDFMMSFieldBlock* block = container.findPtr<MBDFMMSFieldBlock>(info->shortName);
    if (block == nullptr) {
        return kFailure;
    }
    return failed(out.importData(m_Collection->field(fieldIndex), nullptr, block->data(), block->dataSize(false)))
               ? kFailure
               : 0;
}

unsigned int SceneItemImplForZQ::exportSceneInfoData(FieldCache& out) const
{
    return m_SceneInfo != nullptr ? out.storeFromField(m_SceneInfo, nullptr) : kNoInfoField;
}

unsigned int SceneItemImplForZQ::importSceneInfoData(const FieldCache& in)
{
    return m_SceneInfo != nullptr ? in.recallToField(m_SceneInfo, nullptr, nullptr, 0, true, false, true)
                                  : kNoInfoField;
}

// Replaces the whole scene in memory with the contents of a file. Nothing is touched until the
// container has passed its checks, so a missing or foreign file leaves the present scene intact. A
// block that fails later does not stop the loop, and the method then answers kFailure with the
// scene partly loaded.
unsigned int SceneItemImplForZQ::readFile(const char* path)
{
    if (m_Collection == nullptr || path == nullptr) {
        return kNotReady;
    }
    if (m_SceneInfo == nullptr) {
        return kNoInfoField;
    }
    FILECACHE::MBDF container;
    const unsigned int checked = readContainer(container, fullPath(path));
    if (failed(checked)) {
        return checked;
    }
    // Starting from the defaults and from empty caches and filters keeps values of the previous
    // scene from surviving where the file has no block for them.
    unsigned int rc = sceneInfoFactory().copyDefPrm(m_SceneInfo, nullptr, nullptr);
    for (FieldCache& cache : m_FieldCaches) {
        (void)cache.uncache();
    }
    (void)m_FocusRecall.uncache();
    for (FILECACHE::MBDF::iterator it = container.begin(); it != container.end(); ++it) {
        if (MBDFMMSFieldBlock* field = container.blockPtr<MBDFMMSFieldBlock>(it)) {
            const std::string tag = field->fieldTag();
            if (tag == kInfoTag) {
                rc |= m_SceneInfo->importData(const_cast<unsigned char*>(field->data()), field->dataSize(false),
                                              nullptr, 0, nullptr, nullptr, 0, nullptr, 0, 0, 0, 0, 0, nullptr);
                continue;
            }
            // A block whose tag matches no scene field is passed over without an error.
            for (unsigned int i = 0; i < m_FieldCaches.size(); ++i) {
                if (isSceneField(i) && tag == m_Collection->fieldInfo(i)->shortName) {
                    rc |= m_FieldCaches[i].importData(m_Collection->field(i), nullptr, field->data(),
                                                      field->dataSize(false));
                }
            }
        } else if (MBDFMMSFilterBlock* filter = container.blockPtr<MBDFMMSFilterBlock>(it)) {
            // Filter blocks use the same tags as the field blocks; the block type alone decides
            // whether the data goes to the cache or to the focus filter.
            const std::string tag = filter->fieldTag();
            for (unsigned int i = 0; i < m_FieldCaches.size(); ++i) {
                if (isSceneField(i) && tag == m_Collection->fieldInfo(i)->shortName) {
                    rc |= m_FocusRecall.import(i, filter->data(), filter->dataSize(false));
                }
            }
        }
    }
    (void)m_Hash.initialize(container.uuid(), container.uuidSize());
    return failed(rc) ? kFailure : 0;
}

// Builds the container from the info, the caches and the focus filters, in that order, and writes
// it in one go. It uses what is in memory and does not look at the live fields.
unsigned int SceneItemImplForZQ::writeFile(const char* path)
{
    if (m_Collection == nullptr || path == nullptr) {
        return kNotReady;
    }
    if (m_SceneInfo == nullptr) {
        return kNoInfoField;
    }
    FILECACHE::MBDF container;
    // Every write gets a new uuid, and m_Hash is made from it afterwards, so a hash taken before a
    // store no longer fits the scene. uuidSize() must not exceed the 16 bytes reserved here.
    unsigned char uuid[16] = {0};
    (void)file_getUuid(uuid, sizeof(uuid));
    (void)container.initialize(kSceneFileType, productSeriesName(), productVersion(), uuid, container.uuidSize());
    MBDFMMSFieldBlock info;
    if (failed(info.initialize(kInfoTag, m_SceneInfo, nullptr)) || failed(container.addBlock(info))) {
        jlib_cfg_devicelog_head(__FILE__, __LINE__);
        jlib_cfg_devicelog_msg("[E] SceneItemImplForZQ::writeFile - cannot add [%s] block!\n", kInfoTag);
        return kFailure;
    }
    bool complete = true;
    for (unsigned int i = 0; i < m_FieldCaches.size(); ++i) {
        if (!isSceneField(i)) {
            continue;
        }
        MBDFMMSFieldBlock block;
        const char* tag = m_Collection->fieldInfo(i)->shortName;
        if (failed(block.initialize(tag, m_FieldCaches[i])) || failed(container.addBlock(block))) {
            jlib_cfg_devicelog_head(__FILE__, __LINE__);
            jlib_cfg_devicelog_msg("[E] SceneItemImplForZQ::writeFile - cannot add [%s] field block!\n", tag);
            // The loop goes on after a failure so that the log names every block that could not be
            // added; the flag then prevents the write.
            complete = false;
        }
    }
    // An unused focus ends the loop at once, and an empty filter gets no block. Since readFile
    // clears the focus first, such a scene also comes back without one.
    for (unsigned int i = 0; i < m_FieldCaches.size() && m_FocusRecall.isUsed(); ++i) {
        if (!isSceneField(i) || m_FocusRecall.filter(i).filterSize() == 0) {
            continue;
        }
        MBDFMMSFilterBlock block;
        const char* tag = m_Collection->fieldInfo(i)->shortName;
        if (failed(block.initialize(tag, m_FocusRecall.filter(i))) || failed(container.addBlock(block))) {
            jlib_cfg_devicelog_head(__FILE__, __LINE__);
            jlib_cfg_devicelog_msg("[E] SceneItemImplForZQ::writeFile - cannot add [%s] filter block!\n", tag);
            complete = false;
        }
    }
    // An incomplete scene never replaces the file; the container writes a
    // temporary file and renames it over the old one only when it is whole.
    if (!complete || failed(container.writeFile(fullPath(path).c_str(), nullptr, nullptr))) {
        return kFailure;
    }
    (void)m_Hash.initialize(container.uuid(), container.uuidSize());
    return 0;
}

unsigned int SceneItemImplForZQ::removeFile(const char* path)
{
    if (m_Collection == nullptr || path == nullptr) {
        return kNotReady;
    }
    return failed(FILECACHE::FileAccessor::remove(fullPath(path).c_str(), false)) ? kFailure : 0;
}

unsigned int SceneItemImplForZQ::flushToFile(unsigned int)
{
    const unsigned int rc = writeFile(m_FileName.c_str());
    // A failed write keeps the dirty mark, so the change is still known as unsaved.
    if (!failed(rc)) {
        m_Dirty = false;
    }
    return rc;
}

// The name and number are given up even when the removal fails, and its code is returned. The
// caches and the info remain in memory.
unsigned int SceneItemImplForZQ::removeFile()
{
    const unsigned int rc = removeFile(m_FileName.c_str());
    m_Dirty = false;
    m_FileName.clear();
    m_Number.clear();
    return rc;
}

// Moves the scene file to the backup name of the given operation in two renames. If the first one
// fails, the previous backup has not been touched yet. FILEOPERATION_NONE means that no undo is
// wanted, and the file stays where it is.
unsigned int SceneItemImplForZQ::removeAndMakeBackup(CATEGORY_OF_FILEOPERATION category)
{
    if (category == FILEOPERATION_NONE) {
        return 0;
    }
    const std::string temp = fullPath(kTempName);
    // A leftover temporary file is removed before the rename; whether there was one does not
    // matter.
    const std::string file = fullPath(m_FileName);
    (void)FILECACHE::FileAccessor::remove(temp.c_str(), false);
    if (failed(FILECACHE::FileAccessor::rename(file.c_str(), temp.c_str()))) {
        return kDeleteFailed;
    }
    if (failed(FILECACHE::FileAccessor::rename(temp.c_str(), fullPath(getBackupFilename(category)).c_str()))) {
        // The scene keeps its file.
        (void)FILECACHE::FileAccessor::rename(temp.c_str(), file.c_str());
        return kMoveFailed;
    }
    // By now the file lies under its backup name, and an error from here on does not move it back.
    if (failed(removeBackupFile(m_BaseDir.c_str(), m_FileName.c_str()))) {
        return kMoveFailed;
    }
    return 0;
}

// Having no undo file is a success, and the code 0x80000001 from the removal is also answered as
// 0; other failures are passed on.
unsigned int SceneItemImplForZQ::clearUndoFile(CATEGORY_OF_FILEOPERATION category)
{
    const std::string undo = fullPath(getBackupFilename(category));
    if (!FILECACHE::FileAccessor::isExist(undo.c_str())) {
        return 0;
    }
    const unsigned int rc = FILECACHE::FileAccessor::remove(undo.c_str(), false);
    return (rc == 0x80000001u || !failed(rc)) ? 0 : rc;
}

// Puts the backup in the place of the current file. The current file is deleted first, which also
// frees the name when newName is the same. Only files and m_FileName change: the caches, the info
// and the hash keep their contents until a file is loaded.
unsigned int SceneItemImplForZQ::swapWithBackup(const std::string& newName, CATEGORY_OF_FILEOPERATION category)
{
    if (!m_FileName.empty()) {
        if (failed(FILECACHE::FileAccessor::remove(fullPath(m_FileName).c_str(), false))) {
            return kDeleteFailed;
        }
        if (failed(removeBackupFile(m_BaseDir.c_str(), m_FileName.c_str()))) {
            return kMoveFailed;
        }
    }
    if (failed(FILECACHE::FileAccessor::rename(fullPath(getBackupFilename(category)).c_str(),
                                               fullPath(newName).c_str()))) {
        return kMoveFailed;
    }
    if (failed(copyToBackupFile(m_BaseDir.c_str(), newName.c_str()))) {
        return kMoveFailed;
    }
    // The new name is taken over only after every step has succeeded.
    m_FileName = newName;
    return 0;
}

bool SceneItemImplForZQ::isDirty(unsigned int, bool clear)
{
    const bool dirty = m_Dirty;
    if (clear) {
        m_Dirty = false;
    }
    return dirty;
}

// A flag that cannot be read counts as not protected, which includes an item without an info
// field.
bool SceneItemImplForZQ::isProtected() const
{
    JVariant value;
    return !failed(getInfoPrm(ADDR_PROTECT, nullptr, 0, value, 0)) && value.toUInt32() != 0;
}

// One scene field without data is enough for false, so a partly filled scene is loaded again as a
// whole. Before initialize the answer is false as well.
bool SceneItemImplForZQ::isCurrentDataCached() const
{
    if (m_Collection == nullptr) {
        return false;
    }
    for (unsigned int i = 0; i < m_FieldCaches.size(); ++i) {
        if (isSceneField(i) && !m_FieldCaches[i].isCached()) {
            return false;
        }
    }
    return true;
}

// The whole file is loaded, so the info, the focus filters and the hash are renewed together with
// the field caches.
unsigned int SceneItemImplForZQ::cacheCurrentData()
{
    return readFile(m_FileName.c_str());
}

unsigned int SceneItemImplForZQ::uncacheCurrentData()
{
    if (m_Collection == nullptr) {
        return kNotReady;
    }
    for (unsigned int i = 0; i < m_FieldCaches.size(); ++i) {
        if (isSceneField(i)) {
            (void)m_FieldCaches[i].uncache();
        }
    }
    return 0;
}

} // namespace MMSFUNC
