#ifndef FILECACHE_ABSTRACTARCHIVEFILE_H
#define FILECACHE_ABSTRACTARCHIVEFILE_H

#include <list>
#include <string>
#include <vector>

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "FileCache/MBDFFileBlock.h"

namespace FILECACHE {

class AbstractArchiveFile;

// One open stream out of a loaded archive.
struct ArchiveReadHandle {
    ArchiveReadHandle() : archive(nullptr), block(nullptr), stream(nullptr) {}

    AbstractArchiveFile* archive;
    MBDFFileBlock* block;
    FileAccessor accessor;
    StreamHandle* stream;
};

// A folder tree packed into one container of file type "Archive", one block per
// file or folder; the block class is chosen by the concrete archive's bridge.
class AbstractArchiveFile {
public:
    struct FileItem {
        FileItem() : isDir(false), options(nullptr) {}
        bool isDir;
        // Relative to the base folder, parts joined with "/".
        std::string name;
        // Per-item data of the bridge's block class (null for plain archives).
        void* options;
    };
    typedef std::list<FileItem> ItemList;
    typedef ItemList::iterator iterator;
    typedef ItemList::const_iterator const_iterator;

    // Result codes beside the container's.
    static constexpr unsigned int RESULT_NOT_FOUND = 0x80000007u;

    class IBlockBridge {
    public:
        virtual MBDFFileBlock* createBlock() = 0;
        virtual unsigned int destroyBlock(MBDFFileBlock* block) = 0;
        virtual unsigned int addBlock(MBDF& container, const MBDFFileBlock& block) = 0;
        virtual MBDFFileBlock* blockPtr(MBDF& container, MBDF::iterator position) = 0;
        virtual const MBDFFileBlock* blockPtr(const MBDF& container, MBDF::const_iterator position) = 0;
        virtual void* createOptions(const MBDFFileBlock& block) = 0;
        virtual void* copyOptions(const void* options) = 0;
        virtual unsigned int destroyOptions(void* options) = 0;
        virtual ~IBlockBridge() {}
    };

    virtual ~AbstractArchiveFile();

    // The base folder may be null for an archive that is only loaded and unpacked.
    unsigned int initialize(const char* baseFolder);
    unsigned int clear();
    unsigned int addItem(const char* name, const void* options);
    unsigned int addAllChildren();
    unsigned int removeItem(const char* name);
    iterator find(const char* name);
    const_iterator find(const char* name) const;
    iterator begin() { return m_Items.begin(); }
    iterator end() { return m_Items.end(); }
    const_iterator begin() const { return m_Items.begin(); }
    const_iterator end() const { return m_Items.end(); }
    unsigned int fileNum() const { return static_cast<unsigned int>(m_Items.size()); }
    bool isValid() const { return !m_Items.empty(); }

    bool isSameProductName(const char* name) const { return m_Container.isSameProductName(name); }
    bool isSameFileType(const char* type) const { return m_Container.isSameFileType(type); }
    std::string fileType() const { return m_Container.fileType(); }
    std::string productName() const { return m_Container.productName(); }
    unsigned int productVersion() const { return m_Container.productVersion(); }

    unsigned int pack(const char* folder, const char* fileName, const char* productName, unsigned int productVersion,
                      MBDFFileBlock::CompressionLevel level, unsigned char scrambleMask, volatile bool* stopFlag,
                      IMBDFObserver* observer);
    unsigned int load(const char* folder, const char* fileName, const char* productName,
                      unsigned int minimumVersion);
    unsigned int unpack(const char* folder, volatile bool* stopFlag, IMBDFObserver* observer);
    unsigned int extract(const char* folder, const char* name, IMBDFObserver* observer);
    unsigned int fopen(ArchiveReadHandle** handle, const char* name);
    unsigned int fread(void* buffer, unsigned int* count, unsigned int size, ArchiveReadHandle* handle);
    unsigned int fclose(ArchiveReadHandle* handle);

protected:
    AbstractArchiveFile();
    // Called by the concrete archive: its constructor hands over the bridge,
    // its destructor calls releaseBridge() before the bridge goes.
    void setBridge(IBlockBridge* bridge) { m_pBridge = bridge; }
    IBlockBridge* releaseBridge();

private:
    AbstractArchiveFile(const AbstractArchiveFile&) = delete;
    AbstractArchiveFile& operator=(const AbstractArchiveFile&) = delete;

    const char* basePath() const { return m_HasBase ? m_BaseFolder.c_str() : nullptr; }
    unsigned int addEntry(bool isDir, const std::string& name, const void* options);
    unsigned int walk(const std::string& name);
    MBDF::iterator findBlock(const char* name);

    struct ReadOnlyFolder {
        std::string path;
        const MBDFFileBlock* block;
    };
    static void lockFolders(const std::vector<ReadOnlyFolder>& folders);

    std::string m_BaseFolder;
    bool m_HasBase;
    ItemList m_Items;
    MBDF m_Container;
    IBlockBridge* m_pBridge;
};

} // namespace FILECACHE

#endif
