#ifndef FILECACHE_MBDFABSTRACTBLOCK_H
#define FILECACHE_MBDFABSTRACTBLOCK_H

#include <new>
#include <string>

namespace FILECACHE {

class FileAccessor;

// Result codes of the container code.
enum : unsigned int {
    MBDF_RESULT_OK = 0,
    MBDF_RESULT_FAILURE = 0x80000000u,
    MBDF_RESULT_INVALID_ARGUMENT = 0x80000001u,
    MBDF_RESULT_NO_VALID_TAG = 0x80000002u,
    MBDF_RESULT_INVALID_CONTENTS = 0x80000003u,
    MBDF_RESULT_FILE_ACCESS = 0x80000004u,
    MBDF_RESULT_NO_MEMORY = 0x80000005u,
    MBDF_RESULT_NOT_CACHED = 0x80000006u
};

// Reference-counted, zero-padded byte buffer of a block. Shallow block copies
// share one; writers that change bytes in place make it unique first.
class MBDFBlockBuffer {
public:
    MBDFBlockBuffer();
    MBDFBlockBuffer(const MBDFBlockBuffer& other);
    MBDFBlockBuffer& operator=(const MBDFBlockBuffer& other);
    ~MBDFBlockBuffer();

    // A new zero-filled buffer of size bytes (size may be 0); false when no memory.
    bool allocate(unsigned int size);
    void release();
    // Gives this holder its own copy when the bytes are shared; false when no memory.
    bool makeUnique();

    bool isNull() const { return m_pRep == nullptr; }
    unsigned char* get() const;
    unsigned int size() const;

private:
    struct Rep;
    Rep* m_pRep;
};

// One block of a container file: 36-byte header (tag, sub-tag, option size,
// data size, reserved), option and data, each zero-padded to 4 bytes.
class MBDFAbstractBlock {
public:
    struct FixedHeader {
        unsigned char bytes[36];
    };
    enum : unsigned int {
        FIXED_HEADER_SIZE = 36,
        HEADER_TAG_AREA = 24,
        MAX_READ_SIZE = 0xA00000u
    };

    MBDFAbstractBlock();
    MBDFAbstractBlock(const MBDFAbstractBlock& other);
    MBDFAbstractBlock& operator=(const MBDFAbstractBlock& other);
    virtual ~MBDFAbstractBlock();

    virtual unsigned int initialize(const MBDFAbstractBlock& other, bool deep);
    virtual unsigned int initialize(const void* image, unsigned int length, unsigned int& used);
    virtual unsigned int setOption(const void* bytes, unsigned int size);
    virtual unsigned int setData(const void* bytes, unsigned int size);
    virtual unsigned int clear();
    virtual bool isNull() const;
    virtual bool isValid() const;
    virtual unsigned int blockTagLength() const;
    virtual unsigned int uncache();
    virtual unsigned int readFromFile(const FileAccessor& accessor, bool withData);
    virtual unsigned int writeToFile(const FileAccessor& accessor);

    bool isDataCached() const;
    std::string blockTag() const;
    std::string blockSubTag() const;
    unsigned int setBlockTag(const char* tag);
    unsigned int setBlockSubTag(const char* subTag);

    unsigned int optionSize(bool aligned = false) const;
    unsigned int dataSize(bool aligned = false) const;
    // 36 + A(O) + A(D); size64() never wraps.
    unsigned int size() const;
    unsigned long long size64() const;
    const unsigned char* fixedHeader() const { return m_Header.bytes; }
    static unsigned int fixedHeaderSize(bool aligned = false);
    const unsigned char* option() const;
    const unsigned char* data() const;

protected:
    void setOptionSizeField(unsigned int size);
    void setDataSizeField(unsigned int size);
    // Option bytes that may be changed in place (unshared first); null when none.
    unsigned char* mutableOption();
    // Takes over a prepared buffer (padding already zero) as the data.
    void adoptData(const MBDFBlockBuffer& buffer, unsigned int size);
    // Reads n bytes, zeroes the padding of buf and skips the padding in the file.
    static unsigned int readAlignedField(const FileAccessor& accessor, unsigned char* buf, unsigned int n);
    // Header write shared by the base and streaming writers.
    unsigned int writeHeaderAndOption(const FileAccessor& accessor) const;
    void copyFrom(const MBDFAbstractBlock& other, bool deep);

private:
    FixedHeader m_Header;
    MBDFBlockBuffer m_Option;
    MBDFBlockBuffer m_Data;
};

// Relative seek that also works for distances beyond the 32-bit offset of the
// file layer.
unsigned int mbdfSeekRelative(const FileAccessor& accessor, long long delta);
unsigned int mbdfSeekAbsolute(const FileAccessor& accessor, unsigned long long position);
// Bytes from the accessor's position to the end of its file; false on failure.
bool mbdfRemainingBytes(const FileAccessor& accessor, unsigned long long& remaining);

// Creates block objects of one class for the reader.
class IMBDFBlockFactory {
public:
    virtual MBDFAbstractBlock* create() = 0;
    virtual ~IMBDFBlockFactory() {}
};

template <class T>
class MBDFBlockFactory : public IMBDFBlockFactory {
public:
    MBDFAbstractBlock* create() override { return new (std::nothrow) T(); }
};

// The shared "no block" answer.
class MBDFNullBlock : public MBDFAbstractBlock {
public:
    static MBDFNullBlock& getInstance();

    using MBDFAbstractBlock::initialize;
    unsigned int initialize(const MBDFAbstractBlock& other, bool deep) override;
    unsigned int initialize(const void* image, unsigned int length, unsigned int& used) override;
    unsigned int setOption(const void* bytes, unsigned int size) override;
    unsigned int setData(const void* bytes, unsigned int size) override;
    unsigned int clear() override;
    bool isNull() const override;
    unsigned int uncache() override;
    unsigned int readFromFile(const FileAccessor& accessor, bool withData) override;
    unsigned int writeToFile(const FileAccessor& accessor) override;

private:
    MBDFNullBlock() {}
};

// Closes every container: tag "#END", no option, no data.
class MBDFEndBlock : public MBDFAbstractBlock {
public:
    using MBDFAbstractBlock::initialize;
    unsigned int initialize();
    bool isValid() const override;
    static const char* constBlockTag() { return "#END"; }
    static unsigned int useThisBlock();
};

// Opens every container: tag "#JOLVAR MBDF", the file type as sub-tag and a
// 36-byte option of product name, version and UUID.
class MBDFTopBlock : public MBDFAbstractBlock {
public:
    enum : unsigned int {
        OPTION_SIZE = 36,
        PRODUCT_NAME_SIZE = 16,
        UUID_SIZE = 16
    };

    using MBDFAbstractBlock::initialize;
    unsigned int initialize(const char* fileType, const char* productName, unsigned int productVersion,
                            const void* uuid, unsigned int uuidSize);
    bool isValid() const override;
    unsigned int blockTagLength() const override { return 12; }

    std::string fileType() const;
    std::string productName() const;
    unsigned int productVersion() const;
    const unsigned char* uuid() const;
    unsigned int uuidSize() const { return UUID_SIZE; }

    static const char* constBlockTag() { return "#JOLVAR MBDF"; }
    static unsigned int useThisBlock();
};

} // namespace FILECACHE

#endif
