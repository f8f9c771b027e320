#include "MMSFunc/config/mmsf_UserLevelImplForZQ.h"

#include <cstring>
#include <new>

#include "FileCache/MBDF.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/config/mmsf_IProductInfoSource.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_MBDFMMSFieldBlock.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "fsw/fsw.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

namespace {

const unsigned int kFieldSecurity = 5;
const unsigned int kAccountPosition = 2;
const char kUserAccountFileType[] = "UserAccount";
const char kRoot[] = "Security";
const char kUserLevelNode[] = "UserAccount/ZQ/UserLevel";
const char kAccountNode[] = "UserAccount/ZQ/Account";

const char* securityTag(const FieldCollection& collection)
{
    const FieldInfo* info = collection.fieldInfo(kFieldSecurity);
    return info != nullptr && info->shortName != nullptr ? info->shortName : kRoot;
}

// The account number at its channel position; the other positions 0.
void setAccount(MMSAddress& address, unsigned int account)
{
    (void)address.setChVector(0, 0, account, 0, 0);
}

} // namespace

UserLevelImplForZQ::UserLevelImplForZQ() : m_pFieldCollection(nullptr)
{
    (void)FILECACHE::MBDFTopBlock::useThisBlock();
    (void)FILECACHE::MBDFEndBlock::useThisBlock();
    (void)MBDFMMSFieldBlock::useThisBlock();
}

UserLevelImplForZQ::~UserLevelImplForZQ() {}

IUserLevelImpl* UserLevelImplForZQ::make()
{
    return new (std::nothrow) UserLevelImplForZQ();
}

bool UserLevelImplForZQ::isAccountFileNameAcceptable(const char* fileName)
{
    if (fileName == nullptr || fileName[0] == '\0' || std::strstr(fileName, "..") != nullptr) {
        return false;
    }
    for (const char* c = fileName; *c != '\0'; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (byte == '/' || byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

MMS::IField* UserLevelImplForZQ::security() const
{
    return m_pFieldCollection != nullptr ? m_pFieldCollection->field(kFieldSecurity) : nullptr;
}

unsigned int UserLevelImplForZQ::initialize(FieldCollection& collection)
{
    if (m_pFieldCollection != nullptr) {
        return kFailure;
    }
    m_pFieldCollection = &collection;
    m_AccountFolder = userDataFolder(DATAFOLDER_USER_ACCOUNT, true);
    return 0;
}

unsigned int UserLevelImplForZQ::copyCore(const MMSAddress& address, MMS::IField* sourceField,
                                          MMS::IField* destinationField, unsigned int source,
                                          unsigned int destination, unsigned int position)
{
    if (sourceField == nullptr || destinationField == nullptr || !address.isValid() || position >= 5) {
        return kFailure;
    }
    unsigned int size = 0;
    if (failed(sourceField->getExportDataSizeFast(&size, kRoot, address.addrVector(), address.vectorLen(), 0)) ||
        size == 0) {
        return kFailure;
    }
    unsigned char* buffer = new (std::nothrow) unsigned char[size];
    if (buffer == nullptr) {
        return kFailure;
    }
    unsigned int channels[5];
    std::memcpy(channels, address.chVector(), sizeof(channels));
    channels[position] = source;
    unsigned int written = 0;
    unsigned int rc = sourceField->exportDataFast(buffer, &written, size, kRoot, address.addrVector(), channels,
                                                  address.vectorLen(), 0, 0, 0, 0, 0, nullptr);
    if (!failed(rc)) {
        channels[position] = destination;
        rc = destinationField->importDataFast(buffer, written, nullptr, 0, kRoot, address.addrVector(), channels,
                                              address.vectorLen(), 0, 1, 0, 0, nullptr);
    } else {
        rc = kFailure;
    }
    delete[] buffer;
    return rc;
}

unsigned int UserLevelImplForZQ::copy(unsigned int source, unsigned int destination)
{
    if (m_pFieldCollection == nullptr) {
        return kFailure;
    }
    MMSAddress address(m_pFieldCollection, kFieldSecurity, kRoot, kUserLevelNode);
    return failed(copyCore(address, security(), security(), source, destination, kAccountPosition)) ? kFailure : 0;
}

unsigned int UserLevelImplForZQ::getExportDataSize(unsigned int* size) const
{
    MMS::IField* field = security();
    if (size == nullptr || field == nullptr) {
        return kFailure;
    }
    MMSAddress address(m_pFieldCollection, kFieldSecurity, kRoot, kUserLevelNode);
    if (!address.isValid()) {
        return kFailure;
    }
    return failed(field->getExportDataSizeFast(size, kRoot, address.addrVector(), address.vectorLen(), 0)) ? kFailure
                                                                                                          : 0;
}

unsigned int UserLevelImplForZQ::exportData(unsigned char* buffer, unsigned int size, unsigned int account)
{
    MMS::IField* field = security();
    if (buffer == nullptr || field == nullptr) {
        return kFailure;
    }
    MMSAddress address(m_pFieldCollection, kFieldSecurity, kRoot, kUserLevelNode);
    if (!address.isValid()) {
        return kFailure;
    }
    setAccount(address, account);
    unsigned int written = 0;
    return failed(field->exportDataFast(buffer, &written, size, kRoot, address.addrVector(), address.chVector(),
                                        address.vectorLen(), 0, 0, 0, 0, 0, nullptr))
               ? kFailure
               : 0;
}

unsigned int UserLevelImplForZQ::importData(unsigned char* data, unsigned int size, unsigned int account)
{
    MMS::IField* field = security();
    if (data == nullptr || field == nullptr) {
        return kFailure;
    }
    MMSAddress address(m_pFieldCollection, kFieldSecurity, kRoot, kUserLevelNode);
    if (!address.isValid()) {
        return kFailure;
    }
    setAccount(address, account);
    return failed(field->importDataFast(data, size, nullptr, 0, kRoot, address.addrVector(), address.chVector(),
                                        address.vectorLen(), 0, 1, 0, 0, nullptr))
               ? kFailure
               : 0;
}

unsigned int UserLevelImplForZQ::exportToFile(const char* fileName, unsigned int mode, unsigned int)
{
    if (mode != PART_ALL || m_pFieldCollection == nullptr || !isAccountFileNameAcceptable(fileName)) {
        return kFailure;
    }
    if (m_FieldCache.storeFromField(security(), kRoot) != 0) {
        return kFailure;
    }
    FILECACHE::MBDF container;
    unsigned char uuid[FILECACHE::MBDFTopBlock::UUID_SIZE];
    std::memset(uuid, 0, sizeof(uuid));
    (void)file_getUuid(uuid, sizeof(uuid));
    MBDFMMSFieldBlock block;
    if (container.initialize(kUserAccountFileType, productSeriesName(), productVersion(), uuid, sizeof(uuid)) != 0 ||
        block.initialize(securityTag(*m_pFieldCollection), m_FieldCache) != 0 ||
        container.addBlock<MBDFMMSFieldBlock>(0, block) != 0) {
        return kFailure;
    }
    const std::string path = FILECACHE::MBDF::makeFullPath(m_AccountFolder.c_str(), fileName);
    // Replaces an older file only once the new one is complete.
    return container.writeFile(path.c_str(), nullptr, nullptr) == 0 ? 0 : kFailure;
}

unsigned int UserLevelImplForZQ::importFromFile(const char* fileName, unsigned int mode, unsigned int source,
                                                unsigned int destination)
{
    if (m_pFieldCollection == nullptr || !isAccountFileNameAcceptable(fileName)) {
        return kFailure;
    }
    FILECACHE::MBDF container;
    const std::string path = FILECACHE::MBDF::makeFullPath(m_AccountFolder.c_str(), fileName);
    if (failed(container.readAll(path.c_str(), true, nullptr, nullptr))) {
        return kFailure;
    }
    if (!container.isSameFileType(kUserAccountFileType) || !container.isSameProductName(productSeriesName())) {
        return kWrongFile;
    }
    if (!container.isValid()) {
        return kInvalidContainer;
    }
    const MBDFMMSFieldBlock* block = container.findPtr<MBDFMMSFieldBlock>(securityTag(*m_pFieldCollection));
    if (block == nullptr) {
        return kInvalidContainer;
    }
    MMS::IField* live = security();
    if (m_FieldCache.importData(live, kRoot, block->data(), block->dataSize(false)) != 0) {
        return kFailure;
    }
    if (mode == PART_ALL) {
        return m_FieldCache.recallToField(live, kRoot, nullptr, 0, true, true, false);
    }
    const char* node = nullptr;
    if (mode == PART_USER_LEVEL) {
        node = kUserLevelNode;
    } else if (mode == PART_ACCOUNT) {
        node = kAccountNode;
    } else {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return kFailure;
    }
    FieldFactory factory(live);
    MMS::IField* fresh = factory.createInstance(kRoot, nullptr, false);
    if (fresh == nullptr) {
        return kFailure;
    }
    unsigned int rc = kFailure;
    if (m_FieldCache.recallToField(fresh, kRoot, nullptr, 0, true, true, false) == 0) {
        MMSAddress address(fresh, kRoot, node);
        rc = failed(copyCore(address, fresh, live, source, destination, kAccountPosition)) ? kFailure : 0;
    }
    (void)factory.destroyInstance(fresh);
    return rc;
}

} // namespace MMSFUNC
