#include "FileCache/FirmwareHolder.h"

#include <cstdlib>
#include <new>

#include "FileCache/MBDF.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_makeVersion.h"

namespace FILECACHE {

namespace {

const unsigned int RESULT_FAILURE = 0x80000000u;
const unsigned int RESULT_NO_IMAGE = 0x80000004u;

} // namespace

FirmwareHolder::FirmwareHolder() : m_Version(0), m_pImage(nullptr), m_Size(0) {}

FirmwareHolder::~FirmwareHolder()
{
    release();
}

void FirmwareHolder::release()
{
    m_FileName.clear();
    m_Version = 0;
    std::free(m_pImage);
    m_pImage = nullptr;
    m_Size = 0;
    m_Item = VDirTreeItem();
}

unsigned int FirmwareHolder::clear(bool removeFile)
{
    if (removeFile && !m_FileName.empty() && !m_Item.isNull()) {
        m_Item.remove(false);
    }
    release();
    return 0;
}

void FirmwareHolder::setFound(const VDirTreeItem& item, const std::string& name, unsigned int version)
{
    m_Item = item;
    m_FileName = name;
    m_Version = version;
}

void FirmwareHolder::setImage(unsigned char* image, unsigned int size)
{
    std::free(m_pImage);
    m_pImage = image;
    m_Size = image != nullptr ? size : 0;
}

bool FirmwareHolder::isValid(unsigned int* error) const
{
    if (m_pImage != nullptr && m_Size != 0) {
        return true;
    }
    if (error != nullptr) {
        *error = RESULT_NO_IMAGE;
    }
    return false;
}

unsigned int FirmwareHolder::versionFromName(const std::string& name, const std::string& prefix)
{
    const std::string::size_type dot = name.find('.');
    if (dot == std::string::npos || dot < prefix.size()) {
        return 0;
    }
    const std::string part = name.substr(prefix.size(), dot - prefix.size());
    if (part.size() < 4) {
        return 0;
    }
    unsigned int kind = 0;
    if (part[0] == 'R' || part[0] == 'r') {
        kind = 0;
    } else if (part[0] == 'V' || part[0] == 'v') {
        kind = 1;
    } else {
        return 0;
    }
    // Character codes are taken as unsigned bytes: major may be up to 255.
    const int major = static_cast<unsigned char>(part[1]) - '0';
    if (major < 0) {
        return 0;
    }
    const int letter = part.size() > 4 ? static_cast<unsigned char>(part[4]) : 'a';
    uint32_t code = 0;
    if (jlib_encodeVersion(&code, kind, static_cast<uint32_t>(major), part[2] - '0', part[3] - '0', letter) != 0) {
        return 0;
    }
    return code;
}

unsigned int FirmwareHolder::load(const char* folder, const char* prefix, const char* extension)
{
    if (prefix == nullptr) {
        return RESULT_FAILURE;
    }
    const std::string base = folder != nullptr && folder[0] != '\0' ? folder : ".";
    std::string pattern = std::string(prefix) + "*";
    if (extension != nullptr) {
        pattern += std::string(".") + extension;
    }
    clear(false);

    {
        VDir dir(true);
        dir.setBasePath(base.c_str(), 100);
        dir.sort(false);
        for (VDir::iterator it = dir.find(VDir::FIND_FILE, pattern.c_str()); it != dir.end();
             it = dir.findNext(VDir::FIND_FILE, pattern.c_str(), it)) {
            const unsigned int version = versionFromName((*it)->name(), prefix);
            if (version != 0) {
                m_Item = **it;
                m_FileName = (*it)->name();
                m_Version = version;
                break;
            }
        }
    }
    if (m_Version == 0) {
        J_DEVICELOG("[i] FirmwareHolder::load - firmware not found in [%s]!\n", base.c_str());
        return RESULT_FAILURE;
    }

    std::string path;
    m_Item.pathAndName(path);
    FileAccessor file;
    bool failed = false;
    if (file.open(path.c_str(), FileAccessor::OPEN_READONLY) != 0) {
        J_DEVICELOG("[E] FirmwareHolder::load - cannot open the firmware file [%s]!\n", m_FileName.c_str());
        failed = true;
    } else {
        const unsigned int size = FileAccessor::size(path.c_str());
        if (size == 0) {
            J_DEVICELOG("[E] FirmwareHolder::load - cannot open the firmware file [%s]!\n", m_FileName.c_str());
        } else {
            m_pImage = static_cast<unsigned char*>(std::malloc(size));
            if (m_pImage == nullptr) {
                jlib_cfg_dbgbrk(__FILE__, __LINE__);
                failed = true;
            } else {
                m_Size = size;
                unsigned int count = 0;
                const unsigned int rc = file.read(m_pImage, size, &count);
                // A file that shrank since its size was taken is no image.
                if ((rc & 0x80000000u) != 0 || count != size) {
                    J_DEVICELOG("[E] FirmwareHolder::load - cannot read the firmware file [%s]!\n",
                                m_FileName.c_str());
                    failed = true;
                }
            }
        }
        if (file.close() != 0) {
            J_DEVICELOG("[E] FirmwareHolder::load - cannot close the firmware file [%s]!\n", m_FileName.c_str());
            failed = true;
        }
    }
    if (failed) {
        clear(false);
    }
    return 0;
}

} // namespace FILECACHE
