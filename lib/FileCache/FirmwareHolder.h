#ifndef FILECACHE_FIRMWAREHOLDER_H
#define FILECACHE_FIRMWAREHOLDER_H

#include <string>

#include "FileCache/VDir.h"

namespace FILECACHE {

// Finds one firmware image in a folder by name prefix and extension, with the
// version written in the file name (prefix, then R or V, major, minor, patch
// and an optional letter before the first "."), and keeps the whole image.
class FirmwareHolder {
public:
    FirmwareHolder();
    virtual ~FirmwareHolder();

    // 0 when a file with a version was found (also when reading it failed:
    // test isValid), 0x80000000 when none was. folder null means ".",
    // extension null means none; the prefix is required.
    virtual unsigned int load(const char* folder, const char* prefix, const char* extension);
    // Removes the found file from disk first when asked; always 0.
    virtual unsigned int clear(bool removeFile);
    // An image is held; otherwise *error (when given) becomes 0x80000004.
    virtual bool isValid(unsigned int* error) const;

    const std::string& fileName() const { return m_FileName; }
    unsigned int version() const { return m_Version; }
    const unsigned char* pointer() const { return m_pImage; }
    unsigned int size() const { return m_Size; }

    // The version encoded in a file name after the prefix; 0 when none.
    static unsigned int versionFromName(const std::string& name, const std::string& prefix);

protected:
    // For holders that find and read their image their own way: the found
    // file, then the image (malloc'd; the holder frees it).
    void setFound(const VDirTreeItem& item, const std::string& name, unsigned int version);
    void setImage(unsigned char* image, unsigned int size);
    VDirTreeItem& item() { return m_Item; }

private:
    FirmwareHolder(const FirmwareHolder&) = delete;
    FirmwareHolder& operator=(const FirmwareHolder&) = delete;

    void release();

    std::string m_FileName;
    unsigned int m_Version;
    unsigned char* m_pImage;
    unsigned int m_Size;
    VDirTreeItem m_Item;
};

} // namespace FILECACHE

#endif
