// String pool of one root: an append-only arena in tree memory.
#ifndef MMS_CORE_STRINGMEMORYFACTORY_H
#define MMS_CORE_STRINGMEMORYFACTORY_H

namespace MMS {

class SharedMemWrapper;

class StringMemoryFactory {
public:
    StringMemoryFactory();
    virtual ~StringMemoryFactory();

    unsigned int createMemoryArea(SharedMemWrapper* wrapper, unsigned int size);
    unsigned int allocMemoryPool(SharedMemWrapper* wrapper, unsigned int size);
    unsigned int restore(SharedMemWrapper* wrapper, const char* image, unsigned int size);
    unsigned int joint(const char* memory, unsigned int size);
    unsigned int releaseMemoryPool(SharedMemWrapper* wrapper);
    unsigned int destroy(SharedMemWrapper* wrapper);

    // Appends text (or reserves size zero bytes when text is null).
    unsigned int createStringPool(unsigned int* offset, unsigned int* length, const char* text, unsigned int size,
                                  bool skipEmpty);

    char* getPoolPointer() const { return m_pPoolBase; }
    unsigned int getPoolSize() const { return m_PoolBytes; }
    unsigned int getUsedSize() const { return m_UsedBytes; }

    // Text at offset, bounded by the pool: null when offset lies outside;
    // *room gets the bytes from offset to the pool's end.
    const char* getText(unsigned int offset, unsigned int* room) const;

    StringMemoryFactory(const StringMemoryFactory&) = delete;
    StringMemoryFactory& operator=(const StringMemoryFactory&) = delete;

private:
    bool m_Owned;
    char* m_pPoolBase;
    unsigned int m_PoolBytes;
    unsigned int m_UsedBytes;
};

}  // namespace MMS

#endif  // MMS_CORE_STRINGMEMORYFACTORY_H
