#ifndef FILECACHE_MBDF_H
#define FILECACHE_MBDF_H

#include <list>
#include <new>
#include <string>
#include <typeinfo>

#include "FileCache/MBDFAbstractBlock.h"
#include "jlib/jlib_log.h"

namespace FILECACHE {

class FileAccessor;

// Receiver of the container's progress and error reports.
class IMBDFObserver {
public:
    // 0 while a container is read, 1 while it is written (or packed/extracted).
    enum ProgressType {
        PROGRESS_READ = 0,
        PROGRESS_WRITE = 1
    };

    virtual ~IMBDFObserver() {}
    virtual unsigned int onMBDFProgressChanged(ProgressType type, unsigned int current, unsigned int total,
                                               const char* path, const char* message, bool finished) = 0;
    virtual unsigned int onMBDFErrorOccurred(ProgressType type, const char* path, unsigned int result) = 0;
};

class DummyMBDFObserver : public IMBDFObserver {
public:
    unsigned int onMBDFProgressChanged(ProgressType, unsigned int, unsigned int, const char*, const char*,
                                       bool) override
    {
        return 0;
    }
    unsigned int onMBDFErrorOccurred(ProgressType, const char*, unsigned int) override { return 0; }
};

// The block container file: top block, data blocks, end block.
class MBDF {
public:
    typedef std::list<MBDFAbstractBlock*> BlockList;
    typedef BlockList::iterator iterator;
    typedef BlockList::const_iterator const_iterator;

    static constexpr unsigned int BLOCKINDEX_TAIL = 0xFFFFFFFFu;
    // Result of a write stopped through the stop flag (the old file is kept).
    static constexpr unsigned int RESULT_ABORTED = 0x80000008u;

    MBDF();
    virtual ~MBDF();

    unsigned int initialize(const char* fileType, const char* productName, unsigned int productVersion,
                            const void* uuid, unsigned int uuidSize);
    unsigned int clear();

    virtual bool isValid() const;
    bool isDataCached() const;
    unsigned int size() const;
    unsigned long long size64() const;
    unsigned int blockNum() const;

    iterator begin() { return m_Blocks.begin(); }
    iterator end() { return m_Blocks.end(); }
    const_iterator begin() const { return m_Blocks.begin(); }
    const_iterator end() const { return m_Blocks.end(); }
    iterator blockIt(unsigned int index);
    const_iterator blockIt(unsigned int index) const;

    MBDFAbstractBlock& block(iterator it);
    const MBDFAbstractBlock& block(const_iterator it) const;
    unsigned int removeBlock(iterator it);

    MBDFTopBlock& topBlock() { return m_TopBlock; }
    const MBDFTopBlock& topBlock() const { return m_TopBlock; }
    MBDFEndBlock& endBlock() { return m_EndBlock; }
    const MBDFEndBlock& endBlock() const { return m_EndBlock; }

    std::string fileType() const { return m_TopBlock.fileType(); }
    std::string productName() const { return m_TopBlock.productName(); }
    unsigned int productVersion() const { return m_TopBlock.productVersion(); }
    const unsigned char* uuid() const { return m_TopBlock.uuid(); }
    unsigned int uuidSize() const { return m_TopBlock.uuidSize(); }
    bool isSameFileType(const char* text) const;
    bool isSameProductName(const char* text) const;
    bool isSameUUID(const void* bytes, unsigned int size) const;

    unsigned int setOption(const void* bytes, unsigned int size) { return m_TopBlock.setOption(bytes, size); }
    const unsigned char* option() const { return m_TopBlock.option(); }
    unsigned int optionSize() const { return m_TopBlock.optionSize(); }

    // Reads the stored path again, headers and options only.
    virtual unsigned int refresh();
    unsigned int readFile(const char* path, bool cacheData, volatile bool* stopFlag, IMBDFObserver* observer,
                          bool checkValidity);
    virtual unsigned int readAll(const char* path, bool cacheData, volatile bool* stopFlag,
                                 IMBDFObserver* observer);
    // Writes into a temporary file beside path and renames it over path only
    // when complete; a failure or a stop leaves the old file as it was.
    unsigned int writeFile(const char* path, volatile bool* stopFlag, IMBDFObserver* observer);
    virtual unsigned int writeAll(const char* path, volatile bool* stopFlag, IMBDFObserver* observer);

    unsigned int cacheBlock(iterator it, const FileAccessor* accessor);
    unsigned int uncacheBlock(iterator it);
    unsigned int blockAccessor(FileAccessor* accessor, iterator it);
    unsigned int offset(const_iterator it) const;
    unsigned long long offset64(const_iterator it) const;
    const std::string& filePath() const { return m_Path; }

    static bool checkStopFlag(volatile bool* flag);
    static bool checkValidity(const char* path);
    static std::string makeFullPath(const char* folder, const char* name);
    static unsigned int addFactory(const char* tag, IMBDFBlockFactory* factory);

    // Typed access over block class T (T provides constBlockTag()).
    template <class T>
    unsigned int addBlock(const T& block)
    {
        return addBlock<T>(BLOCKINDEX_TAIL, block);
    }

    template <class T>
    unsigned int addBlock(unsigned int index, const T& block)
    {
        T* copy = new (std::nothrow) T();
        if (copy == nullptr) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
            return MBDF_RESULT_FAILURE;
        }
        *copy = block;
        if (block.isValid() && !copy->isValid()) {
            delete copy;
            return MBDF_RESULT_NO_MEMORY;
        }
        iterator at = index == BLOCKINDEX_TAIL ? m_Blocks.end() : blockIt(index);
        m_Blocks.insert(at, copy);
        return MBDF_RESULT_OK;
    }

    template <class T>
    T* blockPtr(iterator it)
    {
        if (it == m_Blocks.end() || *it == nullptr || (*it)->blockTag() != T::constBlockTag()) {
            return nullptr;
        }
        return dynamic_cast<T*>(*it);
    }

    template <class T>
    const T* blockPtr(const_iterator it) const
    {
        if (it == m_Blocks.end() || *it == nullptr || (*it)->blockTag() != T::constBlockTag()) {
            return nullptr;
        }
        return dynamic_cast<const T*>(*it);
    }

    template <class T>
    iterator find(const char* name = nullptr)
    {
        return find<T>(m_Blocks.begin(), name);
    }

    template <class T>
    iterator find(iterator from, const char* name)
    {
        for (iterator it = from; it != m_Blocks.end(); ++it) {
            if (*it == nullptr || (*it)->blockTag() != T::constBlockTag()) {
                continue;
            }
            if (name == nullptr || (*it)->blockSubTag() == name) {
                return it;
            }
        }
        return m_Blocks.end();
    }

    template <class T>
    T* findPtr(const char* name = nullptr)
    {
        return blockPtr<T>(find<T>(name));
    }

private:
    MBDF(const MBDF&) = delete;
    MBDF& operator=(const MBDF&) = delete;

    unsigned int writeBlocks(const FileAccessor& accessor, const char* path, volatile bool* stopFlag,
                             IMBDFObserver* observer);
    static bool checkStructure(const FileAccessor& accessor, unsigned int fileSize);

    BlockList m_Blocks;
    MBDFTopBlock m_TopBlock;
    MBDFEndBlock m_EndBlock;
    std::string m_Path;
};

} // namespace FILECACHE

#endif
