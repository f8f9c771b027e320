/*
 * Implements one record of a container file, made of a 36-byte header, an option and data, and
 * moves it to and from files and memory images. The header holds the tag and both sizes; two
 * shared buffers hold the bytes they describe, padded with zeros. Reading takes the header first,
 * checks its sizes against the file, then loads the option and, on request, the data. A tag must
 * be set before option or data. The null, end and top blocks build on these steps, and the last
 * two register factories with MBDF.
 */
#include "FileCache/MBDFAbstractBlock.h"
#include "jlib/jlib_result.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "FileCache/BinaryAccessor.h"
#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "jlib/jlib_log.h"

namespace FILECACHE {

// ---------------------------------------------------------------------------
// MBDFBlockBuffer

struct MBDFBlockBuffer::Rep {
    // Number of holders pointing at this Rep. The payload is no member: it follows the struct in
    // the same allocation, so one free() returns both.
    std::atomic<unsigned int> refs;
    unsigned int size;
};

MBDFBlockBuffer::MBDFBlockBuffer() : m_pRep(nullptr) {}

MBDFBlockBuffer::MBDFBlockBuffer(const MBDFBlockBuffer& other) : m_pRep(other.m_pRep)
{
    if (m_pRep != nullptr) {
        m_pRep->refs.fetch_add(1, std::memory_order_relaxed);
    }
}

MBDFBlockBuffer& MBDFBlockBuffer::operator=(const MBDFBlockBuffer& other)
{
    // Comparing Reps instead of holders covers self-assignment and two holders of one buffer
    // alike, where releasing first would give up a reference for nothing.
    if (m_pRep != other.m_pRep) {
        release();
        m_pRep = other.m_pRep;
        if (m_pRep != nullptr) {
            m_pRep->refs.fetch_add(1, std::memory_order_relaxed);
        }
    }
    return *this;
}

MBDFBlockBuffer::~MBDFBlockBuffer()
{
    release();
}

// Drops the old bytes before asking for new ones, so a failure leaves the holder null. A size of 0
// still gives a Rep, so isNull() is then false and get() is not null.
bool MBDFBlockBuffer::allocate(unsigned int size)
{
    release();
    // calloc zeroes the payload, and the padding rule depends on it: callers copy just the
    // unpadded bytes and leave the tail alone.
    void* raw = std::calloc(1, sizeof(Rep) + static_cast<size_t>(size));
    if (raw == nullptr) {
        return false;
    }
    Rep* rep = new (raw) Rep;
    rep->refs.store(1, std::memory_order_relaxed);
    rep->size = size;
    m_pRep = rep;
    return true;
}

void MBDFBlockBuffer::release()
{
    if (m_pRep == nullptr) {
        return;
    }
    // fetch_sub returns the count before the decrement, so 1 means this was the last holder.
    // Acquire-release order makes writes through other holders visible before the memory is freed.
    if (m_pRep->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        m_pRep->~Rep();
        std::free(m_pRep);
    }
    m_pRep = nullptr;
}

// A null holder counts as unique, so a caller that needs bytes has to test for null itself, as
// mutableOption() does. On failure the holder still shares the old buffer.
bool MBDFBlockBuffer::makeUnique()
{
    if (m_pRep == nullptr || m_pRep->refs.load(std::memory_order_acquire) == 1) {
        return true;
    }
    MBDFBlockBuffer copy;
    if (!copy.allocate(m_pRep->size)) {
        return false;
    }
    std::memcpy(copy.get(), get(), m_pRep->size);
    *this = copy;
    return true;
}

unsigned char* MBDFBlockBuffer::get() const
{
    return m_pRep == nullptr ? nullptr : reinterpret_cast<unsigned char*>(m_pRep + 1);
}

unsigned int MBDFBlockBuffer::size() const
{
    return m_pRep == nullptr ? 0 : m_pRep->size;
}

// ---------------------------------------------------------------------------
// helpers

namespace {

// The size words follow the 24-byte tag area, in bytes 24 to 27 and 28 to 31. Both hold unpadded
// sizes; padded ones are computed when needed.
const unsigned int OFFSET_OPTION_SIZE = 24;
const unsigned int OFFSET_DATA_SIZE = 28;

// A(n) for a buffer, or false when it does not fit 32 bits.
bool alignedSize(unsigned int n, unsigned int& aligned)
{
    // Rounded in 64 bits because the last few 32-bit values leave the range: 0xFFFFFFFD becomes
    // 0x100000000, which the test rejects.
    const unsigned long long a = BinaryAccessor::getAlignedSize64(n);
    if (a > 0xFFFFFFFFull) {
        return false;
    }
    aligned = static_cast<unsigned int>(a);
    return true;
}


unsigned int writeExact(const FileAccessor& accessor, const void* bytes, unsigned int n)
{
    if (n == 0) {
        return MBDF_RESULT_OK;
    }
    unsigned int count = 0;
    const unsigned int rc = accessor.write(bytes, n, &count);
    if (resultFailed(rc) || count != n) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    return MBDF_RESULT_OK;
}

} // namespace

// Splits the distance into hops of at most 0x40000000 bytes, since seek() is given an int. A delta
// of 0x90000000 becomes 0x40000000, 0x40000000 and 0x10000000; negative ones are cut the same way.
// A failure does not undo earlier hops.
unsigned int mbdfSeekRelative(const FileAccessor& accessor, long long delta)
{
    const long long step = 0x40000000LL;
    // A do loop, so a delta of 0 still makes one seek and reports its failure.
    do {
        long long part = delta;
        if (part > step) {
            part = step;
        } else if (part < -step) {
            part = -step;
        }
        if (resultFailed(accessor.seek(FileAccessor::ORIGIN_CURRENT, static_cast<int>(part)))) {
            return MBDF_RESULT_FILE_ACCESS;
        }
        delta -= part;
    } while (delta != 0);
    return MBDF_RESULT_OK;
}

unsigned int mbdfSeekAbsolute(const FileAccessor& accessor, unsigned long long position)
{
    if (resultFailed(accessor.seek(FileAccessor::ORIGIN_START, 0))) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    if (position == 0) {
        return MBDF_RESULT_OK;
    }
    return mbdfSeekRelative(accessor, static_cast<long long>(position));
}

// Measures by seeking to the end and back, so on success the accessor stands where it was. After a
// failed seek the position may have changed, and remaining is 0.
bool mbdfRemainingBytes(const FileAccessor& accessor, unsigned long long& remaining)
{
    remaining = 0;
    if (!accessor.isOpened()) {
        return false;
    }
    const unsigned int here = accessor.tell();
    if (resultFailed(accessor.seek(FileAccessor::ORIGIN_END, 0))) {
        return false;
    }
    const unsigned int end = accessor.tell();
    if (mbdfSeekAbsolute(accessor, here) != MBDF_RESULT_OK) {
        return false;
    }
    remaining = end > here ? end - here : 0;
    return true;
}

// ---------------------------------------------------------------------------
// MBDFAbstractBlock

MBDFAbstractBlock::MBDFAbstractBlock()
{
    std::memset(m_Header.bytes, 0, sizeof(m_Header.bytes));
}

MBDFAbstractBlock::MBDFAbstractBlock(const MBDFAbstractBlock& other)
{
    std::memset(m_Header.bytes, 0, sizeof(m_Header.bytes));
    copyFrom(other, true);
}

MBDFAbstractBlock& MBDFAbstractBlock::operator=(const MBDFAbstractBlock& other)
{
    if (this != &other) {
        // The qualified call clears just the base part; a virtual one would reach a derived
        // clear() in the middle of the derived assignment.
        MBDFAbstractBlock::clear();
        copyFrom(other, true);
    }
    return *this;
}

MBDFAbstractBlock::~MBDFAbstractBlock() {}

// Leaves the state of a derived class alone. A shallow copy just adds references. A deep copy has
// no result code: when memory runs out the block is left cleared, which isValid() then shows.
void MBDFAbstractBlock::copyFrom(const MBDFAbstractBlock& other, bool deep)
{
    m_Header = other.m_Header;
    if (!deep) {
        m_Option = other.m_Option;
        m_Data = other.m_Data;
        return;
    }
    const MBDFBlockBuffer* sources[2] = {&other.m_Option, &other.m_Data};
    MBDFBlockBuffer* targets[2] = {&m_Option, &m_Data};
    for (int i = 0; i < 2; ++i) {
        targets[i]->release();
        if (sources[i]->isNull()) {
            continue;
        }
        if (!targets[i]->allocate(sources[i]->size())) {
            MBDFAbstractBlock::clear();
            return;
        }
        std::memcpy(targets[i]->get(), sources[i]->get(), sources[i]->size());
    }
}

unsigned int MBDFAbstractBlock::initialize(const MBDFAbstractBlock& other, bool deep)
{
    if (this == &other) {
        return MBDF_RESULT_OK;
    }
    clear();
    copyFrom(other, deep);
    return MBDF_RESULT_OK;
}

// Takes the header, then option and data at their padded sizes. For an option of 5 and data of 10
// bytes, used becomes 36 + 8 + 12 = 56; on failure it is 0. image must not point into this block's
// own buffers, because clear() runs first.
unsigned int MBDFAbstractBlock::initialize(const void* image, unsigned int length, unsigned int& used)
{
    clear();
    used = 0;
    if (image == nullptr || length == 0) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    if (length < FIXED_HEADER_SIZE) {
        clear();
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(image);
    std::memcpy(m_Header.bytes, bytes, FIXED_HEADER_SIZE);
    unsigned long long offset = FIXED_HEADER_SIZE;

    const unsigned int sizes[2] = {optionSize(), dataSize()};
    MBDFBlockBuffer* targets[2] = {&m_Option, &m_Data};
    for (int i = 0; i < 2; ++i) {
        const unsigned long long aligned = BinaryAccessor::getAlignedSize64(sizes[i]);
        // offset is at most length here, so the subtraction cannot wrap, and passing the test
        // means aligned fits 32 bits.
        if (aligned > length - offset) {
            clear();
            return MBDF_RESULT_INVALID_CONTENTS;
        }
        // A size of 0 is allocated too, so afterwards option() and data() are not null even when
        // empty.
        if (!targets[i]->allocate(static_cast<unsigned int>(aligned))) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
            clear();
            return MBDF_RESULT_NO_MEMORY;
        }
        if (sizes[i] > 0) {
            std::memcpy(targets[i]->get(), bytes + offset, sizes[i]);
        }
        offset += aligned;
    }
    used = static_cast<unsigned int>(offset);
    return MBDF_RESULT_OK;
}

// Tests the tag byte and not isValid(), because derived checks such as the one in MBDFTopBlock
// want an option that does not exist yet. The old option goes first, so bytes must not point into
// it, and a failed allocation leaves the block without one.
unsigned int MBDFAbstractBlock::setOption(const void* bytes, unsigned int size)
{
    if (m_Header.bytes[0] == 0) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_VALID_TAG;
    }
    m_Option.release();
    setOptionSizeField(0);
    if (bytes == nullptr || size == 0) {
        return MBDF_RESULT_OK;
    }
    unsigned int aligned = 0;
    if (!alignedSize(size, aligned) || !m_Option.allocate(aligned)) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_MEMORY;
    }
    std::memcpy(m_Option.get(), bytes, size);
    setOptionSizeField(size);
    return MBDF_RESULT_OK;
}

// Works like setOption() for the data: ten bytes give a 12-byte buffer and a size word of 10.
unsigned int MBDFAbstractBlock::setData(const void* bytes, unsigned int size)
{
    if (m_Header.bytes[0] == 0) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_VALID_TAG;
    }
    m_Data.release();
    setDataSizeField(0);
    if (bytes == nullptr || size == 0) {
        return MBDF_RESULT_OK;
    }
    unsigned int aligned = 0;
    if (!alignedSize(size, aligned) || !m_Data.allocate(aligned)) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_MEMORY;
    }
    std::memcpy(m_Data.get(), bytes, size);
    setDataSizeField(size);
    return MBDF_RESULT_OK;
}

unsigned int MBDFAbstractBlock::clear()
{
    std::memset(m_Header.bytes, 0, sizeof(m_Header.bytes));
    m_Option.release();
    m_Data.release();
    return MBDF_RESULT_OK;
}

bool MBDFAbstractBlock::isNull() const
{
    return false;
}

bool MBDFAbstractBlock::isValid() const
{
    return m_Header.bytes[0] != 0;
}

unsigned int MBDFAbstractBlock::blockTagLength() const
{
    return HEADER_TAG_AREA;
}

// Frees the data but keeps their size in the header, so size64() still gives the full extent and
// isDataCached() turns false unless that size is 0.
unsigned int MBDFAbstractBlock::uncache()
{
    m_Data.release();
    return MBDF_RESULT_OK;
}

bool MBDFAbstractBlock::isDataCached() const
{
    return isValid() && (dataSize() == 0 || !m_Data.isNull());
}

// buf needs room for n rounded up to 4, because the padding is zeroed there instead of being read.
// For n = 10 it reads 10 bytes, clears 2 and moves the file 2 further. The 36-byte header has no
// padding.
unsigned int MBDFAbstractBlock::readAlignedField(const FileAccessor& accessor, unsigned char* buf, unsigned int n)
{
    unsigned int count = 0;
    const unsigned int rc = accessor.read(buf, n, &count);
    if (resultFailed(rc)) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    if (count < n) {
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    const unsigned int padding = BinaryAccessor::getPaddingSize(n);
    if (padding > 0) {
        std::memset(buf + n, 0, padding);
        if (resultFailed(accessor.seek(FileAccessor::ORIGIN_CURRENT, static_cast<int>(padding)))) {
            return MBDF_RESULT_FILE_ACCESS;
        }
    }
    return MBDF_RESULT_OK;
}

// Expects the accessor at the first header byte and on success leaves it behind the padded data,
// loaded or skipped; the streaming code of MBDFFileBlock steps back from there. An error does not
// rewind it.
unsigned int MBDFAbstractBlock::readFromFile(const FileAccessor& accessor, bool withData)
{
    if (!accessor.isOpened()) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    clear();

    unsigned long long remaining = 0;
    if (!mbdfRemainingBytes(accessor, remaining)) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    if (remaining < FIXED_HEADER_SIZE) {
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    unsigned int rc = readAlignedField(accessor, m_Header.bytes, FIXED_HEADER_SIZE);
    if (rc != MBDF_RESULT_OK) {
        return rc;
    }

    const unsigned int o = optionSize();
    const unsigned int d = dataSize();
    // The limit counts what is loaded now. Without data it covers the option alone, so a block
    // with very large data can still be visited and streamed.
    const unsigned long long limited = withData ? static_cast<unsigned long long>(o) + d : o;
    if (limited > MAX_READ_SIZE) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    // The whole block must lie inside the file, whatever is read of it now.
    const unsigned long long alignedO = BinaryAccessor::getAlignedSize64(o);
    const unsigned long long alignedD = BinaryAccessor::getAlignedSize64(d);
    // Summed in 64 bits, so two sizes near 4 GiB cannot wrap to a small number and pass.
    if (FIXED_HEADER_SIZE + alignedO + alignedD > remaining) {
        return MBDF_RESULT_INVALID_CONTENTS;
    }

    if (o > 0) {
        if (!m_Option.allocate(static_cast<unsigned int>(alignedO))) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
            return MBDF_RESULT_NO_MEMORY;
        }
        rc = readAlignedField(accessor, m_Option.get(), o);
        if (rc != MBDF_RESULT_OK) {
            return rc;
        }
    }
    if (d > 0) {
        if (withData) {
            if (!m_Data.allocate(static_cast<unsigned int>(alignedD))) {
                jlib_cfg_dbgbrk(__FILE__, __LINE__);
                return MBDF_RESULT_NO_MEMORY;
            }
            rc = readAlignedField(accessor, m_Data.get(), d);
            if (rc != MBDF_RESULT_OK) {
                return rc;
            }
        } else if (mbdfSeekRelative(accessor, static_cast<long long>(alignedD)) != MBDF_RESULT_OK) {
            return MBDF_RESULT_FILE_ACCESS;
        }
    }
    // isValid() is virtual, so a derived class can reject a block that was read well but carries
    // the wrong tag.
    return isValid() ? MBDF_RESULT_OK : MBDF_RESULT_INVALID_CONTENTS;
}

unsigned int MBDFAbstractBlock::writeHeaderAndOption(const FileAccessor& accessor) const
{
    unsigned int rc = writeExact(accessor, m_Header.bytes, FIXED_HEADER_SIZE);
    if (rc != MBDF_RESULT_OK) {
        return rc;
    }
    const unsigned int o = optionSize();
    if (o > 0) {
        const unsigned long long aligned = BinaryAccessor::getAlignedSize64(o);
        if (m_Option.isNull() || m_Option.size() < aligned) {
            return MBDF_RESULT_FILE_ACCESS;
        }
        rc = writeExact(accessor, m_Option.get(), static_cast<unsigned int>(aligned));
    }
    return rc;
}

unsigned int MBDFAbstractBlock::writeToFile(const FileAccessor& accessor)
{
    if (!isValid()) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_VALID_TAG;
    }
    if (!accessor.isOpened()) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    const unsigned int d = dataSize();
    const unsigned long long alignedD = BinaryAccessor::getAlignedSize64(d);
    // Missing data are noticed before the header is written, so such a block adds nothing to the
    // file.
    if (d > 0 && (m_Data.isNull() || m_Data.size() < alignedD)) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    unsigned int rc = writeHeaderAndOption(accessor);
    if (rc == MBDF_RESULT_OK && d > 0) {
        rc = writeExact(accessor, m_Data.get(), static_cast<unsigned int>(alignedD));
    }
    return rc;
}

// A tag ends at a zero byte or at blockTagLength(). The second limit matters for MBDFTopBlock,
// whose 12-character tag fills its 12 bytes with no zero of its own.
std::string MBDFAbstractBlock::blockTag() const
{
    const unsigned int length = blockTagLength();
    unsigned int n = 0;
    while (n < length && m_Header.bytes[n] != 0) {
        ++n;
    }
    return std::string(reinterpret_cast<const char*>(m_Header.bytes), n);
}

// Takes what the 24-byte area has left behind the tag. With the base blockTagLength() of 24 the
// result is empty; MBDFTopBlock has bytes 12 to 23.
std::string MBDFAbstractBlock::blockSubTag() const
{
    const unsigned int start = blockTagLength();
    unsigned int n = start;
    while (n < HEADER_TAG_AREA && m_Header.bytes[n] != 0) {
        ++n;
    }
    return std::string(reinterpret_cast<const char*>(m_Header.bytes) + start, n - start);
}

unsigned int MBDFAbstractBlock::setBlockTag(const char* tag)
{
    if (BinaryAccessor::setString(m_Header.bytes, blockTagLength(), tag) != 0) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    return MBDF_RESULT_OK;
}

unsigned int MBDFAbstractBlock::setBlockSubTag(const char* subTag)
{
    const unsigned int length = blockTagLength();
    if (length >= HEADER_TAG_AREA ||
        BinaryAccessor::setString(m_Header.bytes + length, HEADER_TAG_AREA - length, subTag) != 0) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    return MBDF_RESULT_OK;
}

unsigned int MBDFAbstractBlock::optionSize(bool aligned) const
{
    const unsigned int o = BinaryAccessor::getUInt(m_Header.bytes + OFFSET_OPTION_SIZE, 4, true);
    return aligned ? BinaryAccessor::getAlignedSize(o) : o;
}

unsigned int MBDFAbstractBlock::dataSize(bool aligned) const
{
    const unsigned int d = BinaryAccessor::getUInt(m_Header.bytes + OFFSET_DATA_SIZE, 4, true);
    return aligned ? BinaryAccessor::getAlignedSize(d) : d;
}

unsigned long long MBDFAbstractBlock::size64() const
{
    return FIXED_HEADER_SIZE + BinaryAccessor::getAlignedSize64(optionSize()) +
           BinaryAccessor::getAlignedSize64(dataSize());
}

unsigned int MBDFAbstractBlock::size() const
{
    // Keeps the low 32 bits, so blocks near 4 GiB have to be measured with size64().
    return static_cast<unsigned int>(size64());
}

unsigned int MBDFAbstractBlock::fixedHeaderSize(bool)
{
    return FIXED_HEADER_SIZE;
}

const unsigned char* MBDFAbstractBlock::option() const
{
    return m_Option.get();
}

const unsigned char* MBDFAbstractBlock::data() const
{
    return m_Data.get();
}

void MBDFAbstractBlock::setOptionSizeField(unsigned int size)
{
    BinaryAccessor::setUInt(m_Header.bytes + OFFSET_OPTION_SIZE, 4, size, true);
}

void MBDFAbstractBlock::setDataSizeField(unsigned int size)
{
    BinaryAccessor::setUInt(m_Header.bytes + OFFSET_DATA_SIZE, 4, size, true);
}

// Shallow copies share the buffer and would change too, so it is made unique first. Null means
// either no option or no memory for the private copy.
unsigned char* MBDFAbstractBlock::mutableOption()
{
    if (m_Option.isNull() || !m_Option.makeUnique()) {
        return nullptr;
    }
    return m_Option.get();
}

// Shares buffer instead of copying it. size is the unpadded length; buffer must hold that length
// rounded up to 4, or writeToFile() refuses the block.
void MBDFAbstractBlock::adoptData(const MBDFBlockBuffer& buffer, unsigned int size)
{
    m_Data = buffer;
    setDataSizeField(size);
}

// ---------------------------------------------------------------------------
// MBDFNullBlock

MBDFNullBlock& MBDFNullBlock::getInstance()
{
    // One object serves the whole program. The overrides below do nothing and report success, so
    // code can treat it like a real block; isNull() tells the two apart.
    static MBDFNullBlock instance;
    return instance;
}

unsigned int MBDFNullBlock::initialize(const MBDFAbstractBlock&, bool)
{
    return MBDF_RESULT_OK;
}

unsigned int MBDFNullBlock::initialize(const void*, unsigned int, unsigned int& used)
{
    used = 0;
    return MBDF_RESULT_OK;
}

unsigned int MBDFNullBlock::setOption(const void*, unsigned int)
{
    return MBDF_RESULT_OK;
}

unsigned int MBDFNullBlock::setData(const void*, unsigned int)
{
    return MBDF_RESULT_OK;
}

unsigned int MBDFNullBlock::clear()
{
    return MBDF_RESULT_OK;
}

bool MBDFNullBlock::isNull() const
{
    return true;
}

unsigned int MBDFNullBlock::uncache()
{
    return MBDF_RESULT_OK;
}

unsigned int MBDFNullBlock::readFromFile(const FileAccessor&, bool)
{
    return MBDF_RESULT_OK;
}

unsigned int MBDFNullBlock::writeToFile(const FileAccessor&)
{
    return MBDF_RESULT_OK;
}

// ---------------------------------------------------------------------------
// MBDFEndBlock

unsigned int MBDFEndBlock::initialize()
{
    clear();
    return setBlockTag(constBlockTag());
}

bool MBDFEndBlock::isValid() const
{
    return MBDFAbstractBlock::isValid() && blockTag() == constBlockTag() && optionSize() == 0 &&
           dataSize() == 0;
}

unsigned int MBDFEndBlock::useThisBlock()
{
    // Both statics live until the program ends, which keeps the registered pointer valid, and the
    // initializer of registered runs once however often this is called.
    static MBDFBlockFactory<MBDFEndBlock> factory;
    static const unsigned int registered = MBDF::addFactory(constBlockTag(), &factory);
    (void)registered;
    return MBDF_RESULT_OK;
}

// ---------------------------------------------------------------------------
// MBDFTopBlock

unsigned int MBDFTopBlock::initialize(const char* fileType, const char* productName,
                                      unsigned int productVersion, const void* uuid, unsigned int uuidSize)
{
    // Builds the option in a local array first. Bytes 0 to 15 take the product name, 16 to 19 the
    // version and 20 to 35 the UUID, 36 in all.
    clear();
    if (uuid == nullptr || uuidSize == 0 || uuidSize > UUID_SIZE) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    unsigned char option[OPTION_SIZE];
    std::memset(option, 0, sizeof(option));
    // The chain stops at the first failure. The tag must precede setOption(), which refuses a
    // block without one; clear() below removes a half-built block.
    bool ok = setBlockTag(constBlockTag()) == 0 && setBlockSubTag(fileType) == 0 &&
              BinaryAccessor::setString(option, PRODUCT_NAME_SIZE, productName) == 0 &&
              BinaryAccessor::setUInt(option + 16, 4, productVersion, true) == 0 &&
              BinaryAccessor::setBinary(option + 20, UUID_SIZE, uuid, uuidSize) == 0;
    ok = ok && setOption(option, OPTION_SIZE) == 0;
    if (!ok) {
        clear();
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    return MBDF_RESULT_OK;
}

// A larger option is accepted, since the fields sit at fixed offsets from its start. The null test
// covers a header that names an option whose bytes are absent.
bool MBDFTopBlock::isValid() const
{
    return MBDFAbstractBlock::isValid() && blockTag() == constBlockTag() && optionSize() >= OPTION_SIZE &&
           option() != nullptr;
}

std::string MBDFTopBlock::fileType() const
{
    return blockSubTag();
}

std::string MBDFTopBlock::productName() const
{
    if (!isValid()) {
        return std::string();
    }
    // The name may fill all 16 bytes of its field, so one more is kept for the terminator.
    char name[PRODUCT_NAME_SIZE + 1];
    BinaryAccessor::getString(name, sizeof(name), option(), PRODUCT_NAME_SIZE);
    return std::string(name);
}

unsigned int MBDFTopBlock::productVersion() const
{
    if (!isValid()) {
        return 0;
    }
    return BinaryAccessor::getUInt(option() + 16, 4, true);
}

// Points into the block's own option, so it must not be kept past a change of the option.
const unsigned char* MBDFTopBlock::uuid() const
{
    if (!isValid()) {
        return nullptr;
    }
    return option() + 20;
}

unsigned int MBDFTopBlock::useThisBlock()
{
    static MBDFBlockFactory<MBDFTopBlock> factory;
    static const unsigned int registered = MBDF::addFactory(constBlockTag(), &factory);
    (void)registered;
    return MBDF_RESULT_OK;
}

} // namespace FILECACHE
