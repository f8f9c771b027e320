#include "TavrinDante/Firmware/TavrinDanteFirmwareHolder.h"

#include "jlib/jlib_log.h"
#include "jlib/jlib_makeVersion.h"
#include "jlib/jlib_util.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace DANTE_CTRL {

namespace {
constexpr uint32_t kHolderOk = 0;
constexpr uint32_t kHolderFailed = 0x80000000u;
constexpr size_t kMaxVersionText = 128;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

TavrinDanteFirmwareHolder::~TavrinDanteFirmwareHolder() { (void)clear(false); }

unsigned int TavrinDanteFirmwareHolder::clear(bool removeFile)
{
    m_DanteVersion = 0;
    return FILECACHE::FirmwareHolder::clear(removeFile);
}

uint32_t TavrinDanteFirmwareHolder::getVersionFromStr(const char* text, uint32_t& dante, uint32_t& maker)
{
    dante = 0;
    maker = 0;
    if (text == nullptr) {
        return kHolderFailed;
    }
    const std::string s(text);
    const size_t v = s.find('v');
    const size_t underscore = s.find('_');
    const size_t separator = underscore != std::string::npos ? underscore : s.find('-');
    const long sep = separator == std::string::npos ? -1 : long(separator);
    if (s.size() > kMaxVersionText || v == std::string::npos || (sep >= 0 && long(v) >= sep)) {
        return kHolderFailed;
    }
    bool danteParsed = false;
    if (sep >= long(v) + 2) {
        const std::string digits = s.substr(v + 1, size_t(sep) - v - 1);
        int32_t value = 0;
        char* end = nullptr;
        const bool allDigits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
        if (allDigits && jlib_strntol(&value, digits.c_str(), &end, 10, uint32_t(digits.size())) == 0 && value > 0) {
            dante = uint32_t(value);
            danteParsed = true;
        }
    }
    bool makerParsed = false;
    if (sep + 5 < long(s.size())) {
        const char major = s[size_t(sep + 3)];
        const char units = s[size_t(sep + 4)];
        const char letter = s[size_t(sep + 5)];
        uint32_t code = 0;
        if (isDigit(major) && isDigit(units) && isDigit(letter) &&
            jlib_encodeVersion(&code, 1, uint32_t(major - '0'), 0, units - '0', 'a' + (letter - '0')) == 0) {
            maker = code;
            makerParsed = true;
        }
    }
    return danteParsed && makerParsed ? kHolderOk : kHolderFailed;
}

uint32_t TavrinDanteFirmwareHolder::getVersionFromDntFileName(const char* name, const char* prefix, uint32_t& dante,
                                                            uint32_t& maker)
{
    dante = 0;
    maker = 0;
    if (name == nullptr || prefix == nullptr) {
        return kHolderFailed;
    }
    const std::string s(name);
    const size_t start = std::strlen(prefix);
    if (s.compare(0, start, prefix) != 0) {
        return kHolderFailed;
    }
    const size_t dot = s.find('.', start);
    const std::string text = s.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (text.size() <= 3 || text.size() >= kMaxVersionText) {
        return kHolderFailed;
    }
    return getVersionFromStr(text.c_str(), dante, maker);
}

unsigned int TavrinDanteFirmwareHolder::load(const char* folder, const char* prefix, const char* extension)
{
    const std::string base = folder != nullptr && folder[0] != '\0' ? folder : ".";
    (void)clear(false);
    if (prefix == nullptr) {
        return kHolderFailed;
    }
    std::string pattern = std::string(prefix) + "*";
    if (extension != nullptr) {
        pattern += std::string(".") + extension;
    }
    uint32_t bestDante = 0;
    uint32_t bestMaker = 0;
    bool found = false;
    {
        FILECACHE::VDir dir(true);
        (void)dir.setBasePath(base.c_str(), 100);
        (void)dir.sort(false);
        for (auto it = dir.find(FILECACHE::VDir::FIND_FILE, pattern.c_str()); it != dir.end();
             it = dir.findNext(FILECACHE::VDir::FIND_FILE, pattern.c_str(), it)) {
            uint32_t dante = 0;
            uint32_t maker = 0;
            if (getVersionFromDntFileName((*it)->name(), prefix, dante, maker) != kHolderOk) {
                continue;  // no version we could compare or report
            }
            if (!found || dante > bestDante || (dante == bestDante && maker > bestMaker)) {
                setFound(**it, (*it)->name(), maker);
                bestDante = dante;
                bestMaker = maker;
                found = true;
            }
        }
    }
    if (!found) {
        J_DEVICELOG("[i] TavrinDanteFirmwareHolder::load - firmware not found in [%s]!\n", base.c_str());
        return kHolderFailed;
    }
    m_DanteVersion = bestDante;

    FILECACHE::VDirTreeItem& file = item();
    const std::string name = fileName();
    if (file.open(FILECACHE::FileAccessor::OPEN_READONLY) != 0) {
        J_DEVICELOG("[E] TavrinDanteFirmwareHolder::load - cannot open the firmware file [%s]!\n", name.c_str());
        (void)clear(false);
        return kHolderFailed;
    }
    const uint32_t size = file.size();
    bool failed = false;
    if (size == 0 || size > kMaxImageSize) {
        J_DEVICELOG("[E] TavrinDanteFirmwareHolder::load - cannot open the firmware file [%s]!\n", name.c_str());
        failed = true;
    } else {
        unsigned char* image = static_cast<unsigned char*>(std::malloc(size));
        if (image == nullptr) {
            J_DBGBRK();
            failed = true;
        } else {
            setImage(image, size);
            uint32_t got = 0;
            const uint32_t rc = file.read(image, size, &got);
            if ((rc & 0x80000000u) != 0 || got != size) {
                J_DEVICELOG("[E] TavrinDanteFirmwareHolder::load - cannot read the firmware file [%s]!\n", name.c_str());
                failed = true;
            }
        }
    }
    if (file.close() != 0) {
        J_DEVICELOG("[E] TavrinDanteFirmwareHolder::load - cannot close the firmware file [%s]!\n", name.c_str());
        failed = true;
    }
    if (failed) {
        (void)clear(false);
        return kHolderFailed;
    }
    return kHolderOk;
}

}  // namespace DANTE_CTRL
