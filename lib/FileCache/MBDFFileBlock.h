#ifndef FILECACHE_MBDFFILEBLOCK_H
#define FILECACHE_MBDFFILEBLOCK_H

#include <string>

#include "FileCache/MBDFAbstractBlock.h"

namespace FILECACHE {

// State of one piece-by-piece read of a file block (opaque to callers).
struct StreamHandle;

// "#FILE" block: one file or folder with its relative name, attributes and,
// for a file, its contents masked with a one-byte scramble and optionally
// deflated (zlib stream).
class MBDFFileBlock : public MBDFAbstractBlock {
public:
    // 0 stores, 1 to 10 deflate (10 runs as zlib level 9).
    typedef int CompressionLevel;
    enum : int {
        LEVEL_STORE = 0,
        LEVEL_DEFAULT = 6,
        LEVEL_MAX = 10
    };
    static constexpr unsigned int ATTR_READONLY = 0x01;
    static constexpr unsigned int ATTR_HIDDEN = 0x02;
    static constexpr unsigned int ATTR_EXECUTABLE = 0x04;
    static constexpr unsigned int ATTR_DEFLATED = 0x08;
    static constexpr unsigned int ATTR_DIRECTORY = 0x80;
    enum : unsigned int {
        OPTION_FIXED_SIZE = 8,
        MAX_NAME_LENGTH = 0xFFFF,
        STREAM_BUFFER_SIZE = 1024
    };

    MBDFFileBlock();
    MBDFFileBlock(const MBDFFileBlock& other);
    // Deep copy including base folder and compression level.
    MBDFFileBlock& operator=(const MBDFFileBlock& other);
    ~MBDFFileBlock() override;

    using MBDFAbstractBlock::initialize;
    unsigned int initialize(const MBDFAbstractBlock& other, bool deep) override;
    unsigned int initialize(const void* image, unsigned int length, unsigned int& used) override;
    // Makes the block for baseFolder + "/" + name; options are kind-specific
    // (ignored here, target and version for the firmware block).
    virtual unsigned int initialize(const char* subTag, bool isDir, const char* baseFolder, const char* name,
                                    bool loadData, CompressionLevel level, unsigned char scrambleMask,
                                    const void* options);
    unsigned int setData(const void* bytes, unsigned int size) override;
    unsigned int clear() override;
    bool isValid() const override;
    unsigned int blockTagLength() const override { return 12; }
    unsigned int writeToFile(const FileAccessor& accessor) override;

    unsigned int importFile(const char* baseFolder, const char* name, CompressionLevel level,
                            unsigned char scrambleMask);
    unsigned int exportFile(const char* folder);
    unsigned int streamExportFile(const char* folder, const FileAccessor& accessor);
    unsigned int streamOpenFile(StreamHandle** handle, const FileAccessor& accessor);
    unsigned int streamReadFile(void* buffer, unsigned int* count, unsigned int size, const FileAccessor& accessor,
                                StreamHandle* handle);
    unsigned int streamCloseFile(StreamHandle* handle, const FileAccessor& accessor);

    std::string fileName() const;
    unsigned int attribute() const;
    bool isDir() const { return (attribute() & ATTR_DIRECTORY) != 0; }
    bool isCompressed() const { return (attribute() & ATTR_DEFLATED) != 0; }
    bool isReadOnly() const { return (attribute() & ATTR_READONLY) != 0; }
    bool isHidden() const { return (attribute() & ATTR_HIDDEN) != 0; }
    bool isExecutable() const { return (attribute() & ATTR_EXECUTABLE) != 0; }
    unsigned char scrambleMask() const;
    unsigned int setAttribute(bool readOnly, bool hidden, bool executable);

    const std::string& baseFolder() const { return m_BaseFolder; }
    CompressionLevel compressionLevel() const { return m_Level; }

    static std::string makeFullPath(const char* folder, const char* name);
    static unsigned int createSubDirectories(const char* path);
    // A name from a block may only name something below the target folder:
    // not empty, not absolute, no ".." component, no NUL or control character.
    static bool isSafeRelativeName(const std::string& name);

    static const char* constBlockTag() { return "#FILE"; }
    static unsigned int useThisBlock();

protected:
    // Header, tag, sub-tag and an option of optionSize bytes whose first 8 + n
    // bytes follow the "#FILE" layout; shared with the firmware block.
    unsigned int buildOption(const char* tag, const char* subTag, const char* name, unsigned int attribute,
                             unsigned char scrambleMask, unsigned int extraSize, unsigned char*& option,
                             unsigned int& optionSize, unsigned int& nameLength);
    // The part of initialize after the option: data or data size, base folder, level.
    unsigned int finishInitialize(const char* baseFolder, const char* name, bool isDir, bool loadData,
                                  CompressionLevel level, unsigned char scrambleMask);
    // Name length from the option, 0 when the option cannot hold it.
    unsigned int storedNameLength() const;

private:
    unsigned int exportTarget(const char* folder, std::string& target) const;
    unsigned int setFormat(CompressionLevel level, unsigned char scrambleMask);

    std::string m_BaseFolder;
    CompressionLevel m_Level;
    // Made from a file on disk without its contents: the writer streams them.
    bool m_StreamSource;
};

} // namespace FILECACHE

#endif
