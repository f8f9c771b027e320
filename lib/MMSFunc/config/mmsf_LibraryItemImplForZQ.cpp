/*
 * Holds one channel-library preset and moves it between the console's fields and a preset file.
 * store() lets the base class capture the channel, fills the information parameters and writes the
 * file; recall() rereads the file if the caches were dropped and lets the base class write the
 * channel. readFile() and writeFile() are the ends the other operations share: m_Blocks holds the
 * channel data, m_InfoField the title, label and time, m_FileName the file behind them.
 * initialize() must come first, and m_Dirty says that information has changed since the last
 * write.
 */
#include "MMSFunc/config/mmsf_LibraryItemImplForZQ.h"

#include <cstring>
#include <new>

#include "FileCache/BinaryAccessor.h"
#include "FileCache/MBDF.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/config/mmsf_FieldIndexForZQ.h"
#include "MMSFunc/config/mmsf_IProductInfoSource.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_InfoTimeStamp.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_MBDFMMSFieldBlock.h"
#include "fsw/fsw.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

namespace MMSFUNC {

// Despite its address this holds the series name from productSeriesName(); the model from
// productName() goes into the sub name below.
const char* const LibraryItemImplForZQ::ADDR_PRODUCTSERIESNAME = "Info/ProductName";
const char* const LibraryItemImplForZQ::ADDR_PRODUCTSUBNAME = "Info/ProductSubName";
const char* const LibraryItemImplForZQ::ADDR_INCLUDED_CHNUM = "Info/IncludedChNum";
const char* const LibraryItemImplForZQ::ADDR_CHTYPE = "Info/ChType";
const char* const LibraryItemImplForZQ::ADDR_CH = "Info/Ch";
const char* const LibraryItemImplForZQ::ADDR_PROTECT = "Info/Protect";
const char* const LibraryItemImplForZQ::ADDR_TITLE = "Info/Title";
const char* const LibraryItemImplForZQ::ADDR_COMMENT = "Info/Comment";
const char* const LibraryItemImplForZQ::ADDR_OWNERNAME = "Info/OwnerName";
const char* const LibraryItemImplForZQ::ADDR_CATEGORY = "Info/Category";
const char* const LibraryItemImplForZQ::ADDR_NAME = "Info/Name";
const char* const LibraryItemImplForZQ::ADDR_COLOR = "Info/Color";
const char* const LibraryItemImplForZQ::ADDR_ICON = "Info/Icon";
const char* const LibraryItemImplForZQ::ADDR_RATING = "Info/Rating";


namespace {

// Equals FIELD_PRESETINFO of the field collection, whose short name tags the information block in
// the file.
const unsigned int kPresetInfo = 13;
const char kPresetFileType[] = "Preset";
const char kPresetTag[] = "Preset";
// Block tags of the three preset fields, by field index.
const char* const kFieldTags[3] = {"Mixing", "Process", "FX"};
// Label parameters of a channel and the information parameters they fill.
const char* const kLabelSuffixes[4] = {"/Label/Category", "/Label/Name", "/Label/Color", "/Label/Icon"};

JVariant unsignedValue(unsigned int value)
{
    JVariant v;
    v.setUInt32(value);
    return v;
}

// Reading and writing both take their tags from here, so they agree even when the collection has
// no entry or short name and the fallback is used.
const char* tagOf(const FieldCollection* collection, unsigned int index, const char* fallback)
{
    const FieldInfo* info = collection != nullptr ? collection->fieldInfo(index) : nullptr;
    return info != nullptr && info->shortName != nullptr ? info->shortName : fallback;
}

} // namespace

// One factory serves every item. It is built on the first call, and each information field must be
// destroyed through it, as the destructor does.
FieldFactory& LibraryItemImplForZQ::infoFactory()
{
    static FieldFactory factory("PresetInfo", "mms_PresetInfo.xml", nullptr);
    return factory;
}

ILibraryItemImpl* LibraryItemImplForZQ::make()
{
    return new (std::nothrow) LibraryItemImplForZQ();
}

LibraryItemImplForZQ::LibraryItemImplForZQ() : m_Folder(nullptr), m_InfoField(nullptr), m_Dirty(false)
{
    (void)FILECACHE::MBDFTopBlock::useThisBlock();
    (void)FILECACHE::MBDFEndBlock::useThisBlock();
    (void)MBDFMMSFieldBlock::useThisBlock();
    // This may be null; the methods that need the field test for it and answer kNoInfoField.
    m_InfoField = infoFactory().createInstance("Root", nullptr, false);
}

LibraryItemImplForZQ::~LibraryItemImplForZQ()
{
    (void)uncacheCurrentData();
    if (m_InfoField != nullptr) {
        (void)infoFactory().destroyInstance(m_InfoField);
    }
}

std::string LibraryItemImplForZQ::fullPath(const char* fileName) const
{
    return FILECACHE::MBDF::makeFullPath(m_Folder, fileName);
}

unsigned int LibraryItemImplForZQ::initialize(FieldCollection& collection, const char* folder)
{
    if (m_FieldCollection != nullptr) {
        return kNotReady;
    }
    (void)ChLibraryContentsImplForZQ::initialize(collection);
    // Only the pointer is kept, so the folder string must outlive the item.
    m_Folder = folder;
    m_FileName.clear();
    m_Dirty = false;
    return 0;
}

unsigned int LibraryItemImplForZQ::getInfoPrm(const char* address, const unsigned int* channels, unsigned int count,
                                              JVariant& value, unsigned int subscriber) const
{
    if (m_InfoField == nullptr) {
        return kNoInfoField;
    }
    MMSAddress at(m_InfoField, nullptr, address);
    if (channels != nullptr && count != 0) {
        (void)at.setChVector(channels, count);
    }
    unsigned int code = 0;
    value = at.getValue(&code, nullptr, 1, subscriber);
    // Keeps the failure bit alone and drops the rest: code 0x00000001 becomes 0, and 0x80000003
    // becomes 0x80000000.
    return code & 0x80000000u;
}

unsigned int LibraryItemImplForZQ::setInfoPrm(const char* address, const unsigned int* channels, unsigned int count,
                                              const JVariant& value, unsigned int subscriber)
{
    if (address == nullptr) {
        return kNotReady;
    }
    if (m_InfoField == nullptr) {
        return kNoInfoField;
    }
    // A protected preset still accepts its protect parameter, as the protection could otherwise
    // not be taken off again.
    if (isProtected() && !isProtectAddress(address)) {
        return kProtected;
    }
    MMSAddress at(m_InfoField, nullptr, address);
    if (channels != nullptr && count != 0) {
        (void)at.setChVector(channels, count);
    }
    if (failed(at.setValue(value, 0, 1, 0, subscriber))) {
        return kFailure;
    }
    // Raised only once the value is in the field; a refused or failed change leaves the file up to
    // date.
    m_Dirty = true;
    return 0;
}

unsigned int LibraryItemImplForZQ::setInfoStringPrm(const char* address, const unsigned int* channels,
                                                    unsigned int count, const char* value, unsigned int subscriber)
{
    JVariant text;
    if (failed(makeInfoText(text, value))) {
        return kFailure;
    }
    return setInfoPrm(address, channels, count, text, subscriber);
}

bool LibraryItemImplForZQ::isProtected() const
{
    JVariant value;
    // A failed read counts as not protected, so an item without an information field is not
    // locked.
    return !failed(getInfoPrm(ADDR_PROTECT, nullptr, 0, value, 0)) && value.toUInt32(nullptr) != 0;
}

bool LibraryItemImplForZQ::isProtectAddress(const char* address)
{
    return address != nullptr && std::strcmp(address, ADDR_PROTECT) == 0;
}

unsigned int LibraryItemImplForZQ::store(const char* chTypeName, unsigned int id, const char* fileName,
                                         const char* title, const char* comment, const char* category,
                                         const char* ownerName, unsigned int subscriber, unsigned int)
{
    if (m_FieldCollection == nullptr || fileName == nullptr || title == nullptr) {
        return kNotReady;
    }
    if (isProtected()) {
        return kProtected;
    }
    if (failed(storeCore(chTypeName, id, fileName, title, comment, category, ownerName, subscriber))) {
        return kFailure;
    }
    // Reads the title back from the information field that storeCore() has just filled. A failure
    // here is returned although the preset file is already written.
    return setLastRecallLibraryTitle(chTypeName, id);
}

unsigned int LibraryItemImplForZQ::storeCore(const char* chTypeName, unsigned int id, const char* fileName,
                                             const char* title, const char* comment, const char* category,
                                             const char* ownerName, unsigned int subscriber)
{
    const ChTypeRow* row = getChTypeTable(chTypeName);
    if (row == nullptr) {
        return kFailure;
    }
    unsigned int rc = ChLibraryContentsImplForZQ::store(title, chTypeName, id, false);
    if (failed(rc)) {
        return rc;
    }
    // Back to the defaults first, so nothing of the preset stored before survives in a parameter
    // that is not set below.
    rc |= infoFactory().copyDefPrm(m_InfoField, nullptr, nullptr);
    unsigned int stamp[InfoTimeStamp::PART_NUM];
    InfoTimeStamp::now(stamp);
    JVariant label[4];
    // A category from the caller replaces the channel's own, so reading then starts at 1. Node
    // "InputChannel" and i = 1, for example, read "InputChannel/Label/Name" of channel `id`; a
    // label that cannot be addressed stays empty and is stored as "".
    for (unsigned int i = category != nullptr ? 1 : 0; i < 4; ++i) {
        MMSAddress at(m_FieldCollection, kMixing, nullptr, (std::string(row->node) + kLabelSuffixes[i]).c_str());
        if (at.setCh(0, id) == 0) {
            (void)at.getValue(label[i]);
        }
    }
    const auto labelText = [&label](unsigned int i) {
        const char* t = label[i].toString(nullptr);
        return t != nullptr ? t : "";
    };
    MMSAddress slots(m_InfoField, nullptr, ADDR_CHTYPE);
    // The loop below runs over every slot, not just the used ones: with two cached channels, slots
    // 0 and 1 get their tag and number and the others get "" and 0.
    const unsigned int slotCount = slots.getChNum(1);
    // productName() returns a temporary string; this copy keeps the text alive for the c_str()
    // below.
    const std::string model = productName();
    rc |= setInfoStringPrm(ADDR_PRODUCTSERIESNAME, nullptr, 0, productSeriesName(), subscriber);
    rc |= setInfoStringPrm(ADDR_PRODUCTSUBNAME, nullptr, 0, model.c_str(), subscriber);
    rc |= setInfoPrm(ADDR_INCLUDED_CHNUM, nullptr, 0, unsignedValue(static_cast<unsigned int>(m_CachedChTable.size())),
                     subscriber);
    for (unsigned int i = 0; i < slotCount; ++i) {
        const unsigned int channels[2] = {0, i};
        const bool used = i < m_CachedChTable.size();
        rc |= setInfoStringPrm(ADDR_CHTYPE, channels, 2, used ? m_CachedChTable[i].getTypeTag() : "", subscriber);
        rc |= setInfoPrm(ADDR_CH, channels, 2, unsignedValue(used ? m_CachedChTable[i].getId() : 0), subscriber);
    }
    rc |= setInfoPrm(ADDR_PROTECT, nullptr, 0, unsignedValue(0), subscriber);
    rc |= setInfoStringPrm(ADDR_TITLE, nullptr, 0, title, subscriber);
    rc |= setInfoStringPrm(ADDR_COMMENT, nullptr, 0, comment, subscriber);
    rc |= setInfoStringPrm(ADDR_OWNERNAME, nullptr, 0, ownerName, subscriber);
    rc |= setInfoStringPrm(ADDR_CATEGORY, nullptr, 0, category != nullptr ? category : labelText(0), subscriber);
    rc |= setInfoStringPrm(ADDR_NAME, nullptr, 0, labelText(1), subscriber);
    rc |= setInfoStringPrm(ADDR_COLOR, nullptr, 0, labelText(2), subscriber);
    rc |= setInfoStringPrm(ADDR_ICON, nullptr, 0, labelText(3), subscriber);
    rc |= setInfoPrm(ADDR_RATING, nullptr, 0, unsignedValue(0), subscriber);
    for (unsigned int i = 0; i < InfoTimeStamp::PART_NUM; ++i) {
        rc |= setInfoPrm(InfoTimeStamp::ADDRESSES[i], nullptr, 0, unsignedValue(stamp[i]), subscriber);
    }
    // The results are gathered with OR, so one failed parameter is enough to keep the file from
    // being written.
    if (!failed(rc)) {
        rc |= writeFile(fileName);
    }
    if (failed(rc)) {
        // The file under `fileName` is replaced only by a complete write, so
        // it is still what it was; show the previous file again.
        if (!m_FileName.empty()) {
            (void)readFile(m_FileName.c_str());
        }
        return kFailure;
    }
    // The old file goes only after the new one is written, and not when both have the same name.
    if (!m_FileName.empty() && m_FileName != fileName) {
        (void)removeFile(m_FileName.c_str());
    }
    m_FileName = fileName;
    // The setInfoPrm() calls above raised the mark, but the file now holds those values.
    m_Dirty = false;
    return 0;
}

unsigned int LibraryItemImplForZQ::setLastRecallLibraryTitle(const char* chTypeName, unsigned int id)
{
    const ChTypeRow* row = getChTypeTable(chTypeName);
    JVariant title;
    if (row == nullptr || failed(getInfoPrm(ADDR_TITLE, nullptr, 0, title, 0))) {
        return kFailure;
    }
    MMSAddress at(m_FieldCollection, kMixing, nullptr, (std::string(row->node) + "/Library/LastRecallPreset/Title").c_str());
    unsigned int rc = at.setChVector(id, 0, 0, 0, 0);
    rc |= at.setValue(title, 0, 1, 0, 0);
    return failed(rc) ? kFailure : 0;
}

unsigned int LibraryItemImplForZQ::recall(const char* chTypeName, unsigned int id, const char* libType,
                                          const RecallSafe* recallSafe, unsigned int passThrough)
{
    if (m_FieldCollection == nullptr) {
        return kNotReady;
    }
    // The caches may have been dropped by importFromFile() or uncacheCurrentData(); the file is
    // then read again before the recall.
    if (!isCurrentDataCached()) {
        (void)cacheCurrentData();
    }
    const bool whole = libType != nullptr && std::strcmp(libType, LIBTYPE_CHALL) == 0;
    const ChTypeRow* row = getChTypeTable(chTypeName);
    if (row == nullptr) {
        return kFailure;
    }
    JVariant title;
    (void)getInfoPrm(ADDR_TITLE, nullptr, 0, title, 0);
    const unsigned int rc = ChLibraryContentsImplForZQ::recall(title.toString(nullptr), chTypeName, id, libType,
                                                               recallSafe, passThrough);
    if (failed(rc) || !whole) {
        return rc;
    }
    // Only a recall that wrote the channel names it after the preset.
    (void)setLastRecallLibraryTitle(chTypeName, id);
    MMSAddress keepNames(m_FieldCollection, kSetup, nullptr, "Library/ZQ/Filter/Name");
    JVariant keep;
    // With the name filter at 0 the channel takes category, name, colour and icon from the preset.
    // They come from the information field because setInfoPrm() changes only that, so it can be
    // newer than the label in the cached channel data. If the setting cannot be read, the label is
    // left alone.
    if (!failed(keepNames.getValue(keep)) && keep.toUInt32(nullptr) == 0) {
        const char* const infos[4] = {ADDR_CATEGORY, ADDR_NAME, ADDR_COLOR, ADDR_ICON};
        const unsigned int channels[3] = {id, 0, 0};
        for (unsigned int i = 0; i < 4; ++i) {
            (void)copyInfoToMMS(kMixing, (std::string(row->node) + kLabelSuffixes[i]).c_str(), channels, 3, infos[i]);
        }
    }
    return rc;
}

// The common half of the two copies below: it reads one information parameter and builds the
// channel address, and `write` decides where the value goes. A failed read ends it before anything
// is written; a failed channel selection is reported, but `write` still runs.
template <class Write>
unsigned int LibraryItemImplForZQ::copyInfo(unsigned int fieldIndex, const char* address,
                                            const unsigned int* channels, unsigned int count, const char* infoAddr,
                                            Write write)
{
    JVariant value;
    if (address == nullptr || infoAddr == nullptr || failed(getInfoPrm(infoAddr, nullptr, 0, value, 0))) {
        return kFailure;
    }
    MMSAddress at(m_FieldCollection, fieldIndex, nullptr, address);
    unsigned int rc = at.setChVector(channels, count);
    rc |= write(at, value);
    return failed(rc) ? kFailure : 0;
}

unsigned int LibraryItemImplForZQ::copyInfoToMMS(unsigned int fieldIndex, const char* address,
                                                 const unsigned int* channels, unsigned int count,
                                                 const char* infoAddr)
{
    return copyInfo(fieldIndex, address, channels, count, infoAddr,
                    [](MMSAddress& at, const JVariant& value) { return at.setValue(value, 0, 1, 0, 0); });
}

unsigned int LibraryItemImplForZQ::copyInfoToCache(FieldCache& cache, unsigned int fieldIndex, const char* address,
                                                   const unsigned int* channels, unsigned int count,
                                                   const char* infoAddr)
{
    // The address is handed to the cache along with the value instead of being written through.
    return copyInfo(fieldIndex, address, channels, count, infoAddr,
                    [&cache](MMSAddress& at, const JVariant& value) { return cache.setValue(at, value); });
}

unsigned int LibraryItemImplForZQ::targetChToBlockOption(unsigned char* buffer, unsigned int size,
                                                         const TavrinModuleInfo& module)
{
    // The temporary is there for its channel type lookup; a module without a row in that table is
    // refused.
    ChLibraryContentsImplForZQ table;
    if (buffer == nullptr || size < BLOCK_OPTION_SIZE || table.getChTypeTable(module) == nullptr) {
        return kFailure;
    }
    // Clears the whole buffer first, so bytes behind the tag and number are 0. Bytes 0 to 3 hold
    // the type tag and bytes 4 to 7 the channel number; blockOptionToTargetCh() must read the same
    // layout with the same flag.
    std::memset(buffer, 0, size);
    (void)FILECACHE::BinaryAccessor::setString(buffer, 4, module.getTypeTag());
    (void)FILECACHE::BinaryAccessor::setUInt(buffer + 4, 4, module.getId(), true);
    return 0;
}

unsigned int LibraryItemImplForZQ::blockOptionToTargetCh(TavrinModuleInfo& module, const unsigned char* option,
                                                         unsigned int size)
{
    if (option == nullptr || size < BLOCK_OPTION_SIZE) {
        return kFailure;
    }
    // Four characters of tag and the closing zero.
    char tag[5] = {0};
    (void)FILECACHE::BinaryAccessor::getString(tag, sizeof(tag), option, 4);
    const unsigned int id = FILECACHE::BinaryAccessor::getUInt(option + 4, 4, true);
    // The table ends at a row without a name. An unknown tag, or a number that the module refuses,
    // gives kFailure.
    for (const ChTypeRow* row = m_ChTypeToAddressTable; row->name != nullptr; ++row) {
        const char* typeTag = TavrinModuleInfo::getTypeTag(row->moduleType);
        if (typeTag != nullptr && std::strcmp(typeTag, tag) == 0) {
            return module.set(row->moduleType, id) == 0 ? 0 : kFailure;
        }
    }
    return kFailure;
}

unsigned int LibraryItemImplForZQ::readFile(const char* fileName)
{
    if (m_FieldCollection == nullptr || fileName == nullptr) {
        return kNotReady;
    }
    if (m_InfoField == nullptr) {
        return kNoInfoField;
    }
    // From here on a failure leaves the item without the channel data it had. The information
    // field keeps its values until the file has passed the checks below.
    m_Blocks.clear();
    FILECACHE::MBDF container;
    const std::string path = fullPath(fileName);
    if (failed(container.readAll(path.c_str(), true, nullptr, nullptr))) {
        return kFailure;
    }
    // Both names must be the ones writeFile() puts in; a file of another type or series gets its
    // own error code.
    if (!container.isSameFileType(kPresetFileType) || !container.isSameProductName(productSeriesName())) {
        return kWrongFile;
    }
    if (!container.isValid()) {
        return kInvalidContainer;
    }
    // Parameters that the file does not carry end up at their defaults rather than at the previous
    // preset's values.
    unsigned int rc = infoFactory().copyDefPrm(m_InfoField, nullptr, nullptr);
    FieldCacheBlock entry;
    TavrinModuleInfo current;
    const TavrinModuleInfo none;
    const char* presetTag = tagOf(m_FieldCollection, kPresetInfo, kPresetTag);
    for (FILECACHE::MBDF::iterator it = container.begin(); it != container.end(); ++it) {
        MBDFMMSFieldBlock* block = container.blockPtr<MBDFMMSFieldBlock>(it);
        if (block == nullptr) {
            continue;
        }
        const std::string tag = block->fieldTag();
        if (tag == presetTag) {
            rc |= m_InfoField->importData(const_cast<unsigned char*>(block->data()), block->dataSize(false), nullptr,
                                          0, nullptr, nullptr, 0, nullptr, 0, 0, 1, 0, 0, nullptr);
            continue;
        }
        TavrinModuleInfo module;
        // A block whose channel cannot be decoded is skipped and the others are still loaded, but
        // the call as a whole then fails.
        const unsigned int decoded = blockOptionToTargetCh(module, block->option(), block->optionSize(false));
        rc |= decoded;
        if (failed(decoded)) {
            continue;
        }
        // Blocks of one channel must follow each other, as writeFile() puts them. With Mixing and
        // Process of channel 3 followed by Mixing of channel 4, the third block closes the entry
        // for 3 and opens one for 4; a channel that came back later would get a second entry.
        if (module != current) {
            if (current.isValid()) {
                m_Blocks.push_back(entry);
                entry.clear();
            }
            current = module;
            entry.m_ModuleInfo = module;
        }
        // The tag picks field 0, 1 or 2 and with it the cache and flag at the same position; a
        // block with another tag is ignored.
        for (unsigned int f = 0; f < 3; ++f) {
            if (tag != tagOf(m_FieldCollection, f, kFieldTags[f])) {
                continue;
            }
            FieldCache* caches[3] = {&entry.m_MixingCache, &entry.m_ProcessingCache, &entry.m_FXCache};
            bool* flags[3] = {&entry.m_HasMixing, &entry.m_HasProcessing, &entry.m_HasFX};
            MMSAddress address;
            std::vector<MMSAddress> exceptions;
            MMS::IField* field = m_FieldCollection->field(f);
            (void)getTargetAddress(f, field, nullptr, *caches[f], address, exceptions, module, none, LIBTYPE_CHALL,
                                   OPTION_PLAIN);
            // Without a valid target the data is passed over and the flag is not raised, so
            // writeFile() adds no block for it.
            if (address.isValid()) {
                rc |= caches[f]->importData(field, nullptr, address, block->data(), block->dataSize(false));
                *flags[f] = true;
            }
        }
    }
    // The loop stores an entry only when the next channel begins, so the last one is still open
    // here. An entry without data is left out.
    if (current.isValid() && !entry.isNull()) {
        m_Blocks.push_back(entry);
    }
    return failed(rc) ? kFailure : 0;
}

unsigned int LibraryItemImplForZQ::writeFile(const char* fileName)
{
    if (m_FieldCollection == nullptr || fileName == nullptr) {
        return kNotReady;
    }
    if (m_InfoField == nullptr) {
        return kNoInfoField;
    }
    const char* const infos[4] = {ADDR_CATEGORY, ADDR_NAME, ADDR_COLOR, ADDR_ICON};
    // Brings the label in the cached channel data in line with the information parameters, so that
    // an edited name does not differ between the two parts of the file.
    for (FieldCacheBlock& entry : m_Blocks) {
        const ChTypeRow* row = getChTypeTable(entry.m_ModuleInfo);
        if (row == nullptr || !entry.m_HasMixing) {
            continue;
        }
        const unsigned int channels[3] = {entry.m_ModuleInfo.getId(), 0, 0};
        for (unsigned int i = 0; i < 4; ++i) {
            (void)copyInfoToCache(entry.m_MixingCache, kMixing, (std::string(row->node) + kLabelSuffixes[i]).c_str(),
                                  channels, 3, infos[i]);
        }
    }
    FILECACHE::MBDF container;
    unsigned char uuid[FILECACHE::MBDFTopBlock::UUID_SIZE];
    // Gives the buffer defined bytes in case file_getUuid() does not fill it.
    std::memset(uuid, 0, sizeof(uuid));
    (void)file_getUuid(uuid, sizeof(uuid));
    unsigned int rc = container.initialize(kPresetFileType, productSeriesName(), productVersion(), uuid, sizeof(uuid));
    const char* presetTag = tagOf(m_FieldCollection, kPresetInfo, kPresetTag);
    {
        MBDFMMSFieldBlock info;
        // A preset is not written without its information block, so this failure ends the call at
        // once.
        if (info.initialize(presetTag, m_InfoField, nullptr) != 0 || container.addBlock<MBDFMMSFieldBlock>(info) != 0) {
            J_DEVICELOG("[E] LibraryItemImplForZQ::writeFile - cannot add [%s] block!\n", presetTag);
            return kFailure;
        }
    }
    static const char* const kKinds[3] = {"mixing", "processing", "fx"};
    for (FieldCacheBlock& entry : m_Blocks) {
        unsigned char option[BLOCK_OPTION_SIZE];
        // One option is made per channel and put on each of its blocks, Mixing, Process and FX in
        // a row; readFile() groups them by it. If it cannot be made, every block of this channel
        // fails.
        const unsigned int encoded = targetChToBlockOption(option, sizeof(option), entry.m_ModuleInfo);
        const FieldCache* caches[3] = {&entry.m_MixingCache, &entry.m_ProcessingCache, &entry.m_FXCache};
        const bool flags[3] = {entry.m_HasMixing, entry.m_HasProcessing, entry.m_HasFX};
        for (unsigned int f = 0; f < 3; ++f) {
            if (!flags[f]) {
                continue;
            }
            const char* tag = tagOf(m_FieldCollection, f, kFieldTags[f]);
            MBDFMMSFieldBlock block;
            if (failed(encoded) || block.initialize(tag, *caches[f]) != 0 ||
                block.setOption(option, sizeof(option)) != 0 || container.addBlock<MBDFMMSFieldBlock>(block) != 0) {
                J_DEVICELOG("[E] LibraryItemImplForZQ::writeFile - cannot add [%s] %s block!\n", tag, kKinds[f]);
                // Goes on to the next block so that each failure is logged; the gathered result
                // then stops the write to disk.
                rc |= kFailure;
            }
        }
    }
    if (failed(rc)) {
        return kFailure;
    }
    // Replaces an older preset file only once the new one is complete.
    const std::string path = fullPath(fileName);
    return container.writeFile(path.c_str(), nullptr, nullptr) == 0 ? 0 : kFailure;
}

unsigned int LibraryItemImplForZQ::importFromFile(const char* fileName, bool keepCache)
{
    if (m_FieldCollection == nullptr || fileName == nullptr) {
        return kNotReady;
    }
    const unsigned int rc = readFile(fileName);
    // The item keeps its old file name and that file stays on disk, but readFile() may already
    // have dropped the cached data.
    if (failed(rc)) {
        return kFailure;
    }
    if (!m_FileName.empty() && m_FileName != fileName) {
        (void)removeFile(m_FileName.c_str());
    }
    m_FileName = fileName;
    // Dropping the caches saves memory while the information field stays readable; the next
    // recall() reads the file again.
    if (!keepCache) {
        (void)uncacheCurrentData();
    }
    return rc;
}

unsigned int LibraryItemImplForZQ::dateTime(FILECACHE::FileAccessor::DateTime& out, bool local) const
{
    return m_InfoField != nullptr ? InfoTimeStamp::read(m_InfoField, out, local) : kNoInfoField;
}

unsigned int LibraryItemImplForZQ::flushToFile(unsigned int)
{
    unsigned int rc = kFailure;
    // Waits only between attempts, not before the first or after the last. Each attempt builds the
    // whole file anew, and the result returned is that of the last one.
    for (unsigned int attempt = 0; attempt < FLUSH_ATTEMPTS; ++attempt) {
        if (attempt != 0) {
            (void)oswrap_WaiTsk(FLUSH_RETRY_MS);
        }
        rc = writeFile(m_FileName.c_str());
        if (!failed(rc)) {
            break;
        }
    }
    // A failed write keeps the mark, so the owner knows the file is behind.
    if (!failed(rc)) {
        m_Dirty = false;
    }
    return rc;
}

unsigned int LibraryItemImplForZQ::removeFile()
{
    const unsigned int rc = removeFile(m_FileName.c_str());
    m_Dirty = false;
    // The name is forgotten even if the file could not be deleted; the return value is then the
    // only sign of it.
    m_FileName.clear();
    return rc;
}

// Works on the disk alone: the name, the mark and the cached data stay, which lets store and
// import delete an old file.
unsigned int LibraryItemImplForZQ::removeFile(const char* fileName)
{
    if (m_FieldCollection == nullptr || fileName == nullptr) {
        return kNotReady;
    }
    const std::string path = fullPath(fileName);
    return failed(FILECACHE::FileAccessor::remove(path.c_str(), false)) ? kFailure : 0;
}

bool LibraryItemImplForZQ::isDirty(unsigned int, bool clear)
{
    // Taken before the clearing, so a caller can read and reset the mark in one call.
    const bool dirty = m_Dirty;
    if (clear) {
        m_Dirty = false;
    }
    return dirty;
}

bool LibraryItemImplForZQ::isCurrentDataCached() const
{
    if (m_FieldCollection == nullptr) {
        return false;
    }
    for (const FieldCacheBlock& entry : m_Blocks) {
        // One dropped cache in one entry is enough to answer false, whatever the entry's flags
        // say. An item without entries counts as cached, so recall() does not read a file for it.
        if (!entry.m_MixingCache.isCached() || !entry.m_ProcessingCache.isCached() || !entry.m_FXCache.isCached()) {
            return false;
        }
    }
    return true;
}

unsigned int LibraryItemImplForZQ::cacheCurrentData()
{
    // This reloads the information parameters too, so changes not yet flushed are replaced by the
    // values in the file.
    return readFile(m_FileName.c_str());
}

unsigned int LibraryItemImplForZQ::uncacheCurrentData()
{
    if (m_FieldCollection == nullptr) {
        return kNotReady;
    }
    // The entries themselves stay in m_Blocks; their emptied caches are how isCurrentDataCached()
    // finds out that the file must be read again.
    for (FieldCacheBlock& entry : m_Blocks) {
        (void)entry.m_MixingCache.uncache();
        (void)entry.m_ProcessingCache.uncache();
        (void)entry.m_FXCache.uncache();
    }
    return 0;
}

} // namespace MMSFUNC
