/*
 * Implements the block that carries one file or folder: masked name, mask and attributes in the
 * option, masked and possibly deflated bytes in the data. Bytes run from a ByteSource through
 * copyMasked(), deflateMasked() or inflateMasked() into a ByteSink, so the same code serves memory
 * and open files. Data are masked before deflating and unmasked after inflating. A block either
 * loads its data at once or remembers the source folder, and writeToFile() then packs the source
 * while writing. Streams are opened, read and closed in that order, sharing a StreamHandle and the
 * accessor's position.
 */
#include "FileCache/MBDFFileBlock.h"
#include "jlib/jlib_result.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "FileCache/BinaryAccessor.h"
#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "jlib/JContainers.h"
#include "jlib/jlib_log.h"

namespace FILECACHE {

// Stored bytes are read a large piece at a time: the inflater then stays in
// its fast loop and the container file sees few reads.
const unsigned int kStreamInput = 64u * 1024u;

// State of one stream between streamOpenFile() and streamCloseFile(). The read and close calls
// compare block with the object they run on, so a handle works just for the block that opened it.
struct StreamHandle {
    explicit StreamHandle(MBDFFileBlock* owner)
        : block(owner),
          input(JLIB::HeapId(0), kStreamInput, "FILECACHE::StreamHandle::input"),
          dataSize(0),
          taken(0),
          inflating(false),
          ended(false)
    {
        // inflateInit() reads the allocator hooks, next_in and avail_in; zeros select zlib's own
        // allocator and say that no input is waiting.
        std::memset(&stream, 0, sizeof(stream));
    }

    MBDFFileBlock* block;
    JLIB::JBuffer<unsigned char> input;
    z_stream stream;
    unsigned int dataSize;
    // Stored bytes taken from the container so far.
    unsigned int taken;
    // True while zlib holds an inflate state that inflateEnd() must release. It stays false for
    // stored data and for empty files.
    bool inflating;
    bool ended;
};

namespace {

const unsigned int CHUNK = MBDFFileBlock::STREAM_BUFFER_SIZE;
// Pieces for streaming whole files in and out: large enough that the
// inflater stays in its fast loop and the files see few calls.
const unsigned int kPiece = 64u * 1024u;

// A work buffer of kPiece bytes, or of CHUNK bytes in place when the heap
// cannot give the large one: only the speed depends on its size.
class PieceBuffer {
public:
    // nothrow gives null instead of an exception. data() and size() test the same pointer, so the
    // size reported fits the array handed out.
    PieceBuffer() : m_pLarge(new (std::nothrow) unsigned char[kPiece]) {}
    ~PieceBuffer() { delete[] m_pLarge; }
    PieceBuffer(const PieceBuffer&) = delete;
    PieceBuffer& operator=(const PieceBuffer&) = delete;
    unsigned char* data() { return m_pLarge != nullptr ? m_pLarge : m_Small; }
    unsigned int size() const { return m_pLarge != nullptr ? kPiece : CHUNK; }

private:
    unsigned char* m_pLarge;
    unsigned char m_Small[CHUNK];
};


int zlibLevel(int level)
{
    // zlib takes levels up to 9, so a level of 10 is handed over as 9.
    return level > 9 ? 9 : level;
}

// Result of the three stream functions. They do not know what stands behind a source or sink, so
// the callers map it: a write error means no memory with a GrowingSink and a failed file write
// with an AccessorSink.
enum StreamOutcome {
    STREAM_OK,
    STREAM_READ_ERROR,
    STREAM_WRITE_ERROR,
    STREAM_CORRUPT,
    STREAM_NO_MEMORY
};

class ByteSink {
public:
    virtual ~ByteSink() {}
    virtual bool put(const unsigned char* bytes, unsigned int n) = 0;
};

// Collects deflated bytes in memory.
class GrowingSink : public ByteSink {
public:
    GrowingSink() : m_pBytes(nullptr), m_Size(0), m_Capacity(0) {}
    ~GrowingSink() override { std::free(m_pBytes); }
    bool put(const unsigned char* bytes, unsigned int n) override
    {
        if (m_Size + n > m_Capacity) {
            // Doubling keeps reallocations few. With 4096 bytes in place and 14000 needed,
            // capacity goes to 8192 and then 16384.
            size_t capacity = m_Capacity == 0 ? 4096 : m_Capacity * 2;
            while (capacity < m_Size + n) {
                capacity *= 2;
            }
            unsigned char* grown = static_cast<unsigned char*>(std::realloc(m_pBytes, capacity));
            // realloc leaves the old block alone when it fails, so m_pBytes stays valid and the
            // destructor frees it.
            if (grown == nullptr) {
                return false;
            }
            m_pBytes = grown;
            m_Capacity = capacity;
        }
        std::memcpy(m_pBytes + m_Size, bytes, n);
        m_Size += n;
        return true;
    }
    const unsigned char* bytes() const { return m_pBytes; }
    size_t size() const { return m_Size; }

private:
    unsigned char* m_pBytes;
    size_t m_Size;
    size_t m_Capacity;
};

// Writes to an open file and counts what was written.
class AccessorSink : public ByteSink {
public:
    explicit AccessorSink(const FileAccessor& accessor) : m_Accessor(accessor), m_Total(0) {}
    bool put(const unsigned char* bytes, unsigned int n) override
    {
        unsigned int count = 0;
        if (resultFailed(m_Accessor.write(bytes, n, &count)) || count != n) {
            return false;
        }
        m_Total += n;
        return true;
    }
    unsigned long long total() const { return m_Total; }

private:
    const FileAccessor& m_Accessor;
    unsigned long long m_Total;
};

// Supplies stored bytes to the inflater.
class ByteSource {
public:
    virtual ~ByteSource() {}
    // Next piece; n = 0 when nothing is left. False on a read failure.
    virtual bool next(const unsigned char*& bytes, unsigned int& n) = 0;
};

// Hands out everything in one piece, then n = 0. The bytes still belong to whoever supplied them,
// so consumers must not change them in place.
class MemorySource : public ByteSource {
public:
    MemorySource(const unsigned char* bytes, unsigned int size) : m_pBytes(bytes), m_Left(size) {}
    bool next(const unsigned char*& bytes, unsigned int& n) override
    {
        bytes = m_pBytes;
        n = m_Left;
        m_pBytes += m_Left;
        m_Left = 0;
        return true;
    }

private:
    const unsigned char* m_pBytes;
    unsigned int m_Left;
};

// Reads exactly `size` bytes from an open file, a piece at a time.
class AccessorSource : public ByteSource {
public:
    AccessorSource(const FileAccessor& accessor, unsigned long long size)
        : m_Accessor(accessor), m_Left(size), m_Consumed(0)
    {
    }
    bool next(const unsigned char*& bytes, unsigned int& n) override
    {
        const unsigned int piece = m_Buffer.size();
        // The request never exceeds what is left, so padding behind the data is not read. With a
        // 64 KiB buffer, a size of 150000 comes as 65536, 65536, 18928 and then 0.
        n = m_Left < piece ? static_cast<unsigned int>(m_Left) : piece;
        bytes = m_Buffer.data();
        if (n == 0) {
            return true;
        }
        unsigned int count = 0;
        if (resultFailed(m_Accessor.read(m_Buffer.data(), n, &count)) || count != n) {
            n = 0;
            return false;
        }
        m_Left -= n;
        m_Consumed += n;
        return true;
    }
    // Counts bytes taken from the file, which may be more than the inflater used.
    // streamExportFile() derives from it how far the accessor still has to move.
    unsigned long long consumed() const { return m_Consumed; }

private:
    const FileAccessor& m_Accessor;
    unsigned long long m_Left;
    unsigned long long m_Consumed;
    PieceBuffer m_Buffer;
};

// Masks the bytes of `source` and hands them on unchanged in size.
StreamOutcome copyMasked(ByteSource& source, unsigned char mask, ByteSink& sink)
{
    // Masking happens in this private buffer, because the source's bytes may be the block's own
    // data. A piece larger than the buffer is handled in several parts.
    PieceBuffer buffer;
    unsigned char* const piece = buffer.data();
    const unsigned int pieceSize = buffer.size();
    for (;;) {
        const unsigned char* bytes = nullptr;
        unsigned int n = 0;
        if (!source.next(bytes, n)) {
            return STREAM_READ_ERROR;
        }
        if (n == 0) {
            return STREAM_OK;
        }
        while (n > 0) {
            const unsigned int part = n < pieceSize ? n : pieceSize;
            std::memcpy(piece, bytes, part);
            BinaryAccessor::scrambleData(piece, part, mask);
            if (!sink.put(piece, part)) {
                return STREAM_WRITE_ERROR;
            }
            bytes += part;
            n -= part;
        }
    }
}

// Masks the bytes of `source` and deflates them as one zlib stream into sink.
StreamOutcome deflateMasked(ByteSource& source, int level, unsigned char mask, ByteSink& sink)
{
    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    if (deflateInit(&zs, zlibLevel(level)) != Z_OK) {
        return STREAM_CORRUPT;
    }
    unsigned char in[CHUNK];
    unsigned char out[CHUNK];
    StreamOutcome outcome = STREAM_OK;
    bool inputDone = false;
    // Rest of the last source piece not yet copied to in. The source is asked again only when this
    // is used up, because its next call may overwrite the piece.
    const unsigned char* pending = nullptr;
    unsigned int pendingSize = 0;
    for (;;) {
        if (zs.avail_in == 0 && !inputDone) {
            if (pendingSize == 0 && !source.next(pending, pendingSize)) {
                outcome = STREAM_READ_ERROR;
                break;
            }
            if (pendingSize == 0) {
                inputDone = true;
            } else {
                const unsigned int n = pendingSize < CHUNK ? pendingSize : CHUNK;
                std::memcpy(in, pending, n);
                BinaryAccessor::scrambleData(in, n, mask);
                pending += n;
                pendingSize -= n;
                zs.next_in = in;
                zs.avail_in = n;
            }
        }
        zs.next_out = out;
        zs.avail_out = CHUNK;
        // Z_FINISH starts once the source is empty and is repeated until Z_STREAM_END, as the tail
        // may need more than one CHUNK of output. Z_BUF_ERROR is not fatal in zlib, so it does not
        // end the loop.
        const int ret = deflate(&zs, inputDone ? Z_FINISH : Z_NO_FLUSH);
        if (ret == Z_STREAM_ERROR) {
            outcome = STREAM_CORRUPT;
            break;
        }
        const unsigned int produced = CHUNK - zs.avail_out;
        if (produced > 0 && !sink.put(out, produced)) {
            outcome = STREAM_WRITE_ERROR;
            break;
        }
        if (ret == Z_STREAM_END) {
            break;
        }
    }
    // The exits from the loop use break and not return, so the deflate state is released on each
    // of them.
    deflateEnd(&zs);
    return outcome;
}

// Inflates the stored bytes of `source`, unmasks them and hands them to sink.
StreamOutcome inflateMasked(ByteSource& source, unsigned char mask, ByteSink& sink)
{
    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    if (inflateInit(&zs) != Z_OK) {
        return STREAM_CORRUPT;
    }
    PieceBuffer buffer;
    unsigned char* const out = buffer.data();
    const unsigned int outSize = buffer.size();
    StreamOutcome outcome = STREAM_OK;
    bool inputDone = false;
    for (;;) {
        if (zs.avail_in == 0 && !inputDone) {
            const unsigned char* bytes = nullptr;
            unsigned int n = 0;
            if (!source.next(bytes, n)) {
                outcome = STREAM_READ_ERROR;
                break;
            }
            if (n == 0) {
                inputDone = true;
            } else {
                zs.next_in = const_cast<unsigned char*>(bytes);
                zs.avail_in = n;
            }
        }
        zs.next_out = out;
        zs.avail_out = outSize;
        const int ret = inflate(&zs, Z_SYNC_FLUSH);
        const unsigned int produced = outSize - zs.avail_out;
        // Output is passed on before ret is judged, because the call that returns Z_STREAM_END may
        // also bring the last bytes.
        if (produced > 0) {
            BinaryAccessor::scrambleData(out, produced, mask);
            if (!sink.put(out, produced)) {
                outcome = STREAM_WRITE_ERROR;
                break;
            }
        }
        if (ret == Z_STREAM_END) {
            break;
        }
        if (ret == Z_MEM_ERROR) {
            outcome = STREAM_NO_MEMORY;
            break;
        }
        // With no input left, Z_BUF_ERROR means that zlib wants more, not that the data are bad,
        // so the loop fetches the next piece.
        if (ret == Z_BUF_ERROR && zs.avail_in == 0 && !inputDone) {
            continue;
        }
        // After the source runs dry, zlib may still release buffered output, so the loop goes on
        // until a round yields nothing.
        if (ret != Z_OK || (inputDone && zs.avail_in == 0 && produced == 0)) {
            // Corrupt data, or the stored bytes ended before the stream did.
            outcome = STREAM_CORRUPT;
            break;
        }
    }
    inflateEnd(&zs);
    return outcome;
}

// "a/b/c" gives "a/b". A bare name and an entry directly under the root give an empty string,
// which tells exportTarget() that no parent has to be made.
std::string parentOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) {
        return std::string();
    }
    return path.substr(0, slash);
}

} // namespace

// ---------------------------------------------------------------------------

MBDFFileBlock::MBDFFileBlock() : m_Level(LEVEL_DEFAULT), m_StreamSource(false) {}

MBDFFileBlock::MBDFFileBlock(const MBDFFileBlock& other)
    : MBDFAbstractBlock(other),
      m_BaseFolder(other.m_BaseFolder),
      m_Level(other.m_Level),
      m_StreamSource(other.m_StreamSource)
{
}

MBDFFileBlock& MBDFFileBlock::operator=(const MBDFFileBlock& other)
{
    if (this != &other) {
        MBDFAbstractBlock::operator=(other);
        m_BaseFolder = other.m_BaseFolder;
        m_Level = other.m_Level;
        m_StreamSource = other.m_StreamSource;
    }
    return *this;
}

MBDFFileBlock::~MBDFFileBlock() {}

// The source is taken as a plain MBDFAbstractBlock, so header, option and data are all that is
// copied. Folder, level and m_StreamSource return to their defaults, unlike in the copy
// constructor.
unsigned int MBDFFileBlock::initialize(const MBDFAbstractBlock& other, bool deep)
{
    if (this == &other) {
        return MBDF_RESULT_OK;
    }
    clear();
    copyFrom(other, deep);
    return MBDF_RESULT_OK;
}

unsigned int MBDFFileBlock::initialize(const void* image, unsigned int length, unsigned int& used)
{
    clear();
    return MBDFAbstractBlock::initialize(image, length, used);
}

// Sets both tags and returns a heap buffer for the option, which the caller gives back with
// std::free(); it is null on failure. Bytes 0 and 1 hold the name length, 2 is zero, 3 the mask, 4
// to 7 the attribute word; the masked name starts at OPTION_FIXED_SIZE and extraSize zero bytes
// follow it.
unsigned int MBDFFileBlock::buildOption(const char* tag, const char* subTag, const char* name,
                                        unsigned int attribute, unsigned char scrambleMask, unsigned int extraSize,
                                        unsigned char*& option, unsigned int& optionSize, unsigned int& nameLength)
{
    option = nullptr;
    if (setBlockTag(tag) != 0 || setBlockSubTag(subTag) != 0) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    const size_t length = std::strlen(name);
    // Longer names are cut to MAX_NAME_LENGTH, and nameLength reports what was kept.
    nameLength = length > MAX_NAME_LENGTH ? MAX_NAME_LENGTH : static_cast<unsigned int>(length);
    optionSize = OPTION_FIXED_SIZE + nameLength + extraSize;
    option = static_cast<unsigned char*>(std::calloc(1, BinaryAccessor::getAlignedSize(optionSize)));
    if (option == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_MEMORY;
    }
    bool ok = BinaryAccessor::setUInt(option, 2, nameLength, true) == 0 &&
              BinaryAccessor::setUInt(option + 2, 1, 0, true) == 0 &&
              BinaryAccessor::setUInt(option + 3, 1, scrambleMask, true) == 0 &&
              BinaryAccessor::setUInt(option + 4, 4, attribute, true) == 0;
    if (ok && nameLength > 0) {
        ok = BinaryAccessor::setBinary(option + OPTION_FIXED_SIZE, nameLength, name, nameLength) == 0 &&
             BinaryAccessor::scrambleData(option + OPTION_FIXED_SIZE, nameLength, scrambleMask) == 0;
    }
    if (!ok) {
        std::free(option);
        option = nullptr;
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    return MBDF_RESULT_OK;
}

// Second half of initialize(). It runs after the option is set, because importFile() rejects a
// block that is not valid, and validity needs an option. Folders get no data.
unsigned int MBDFFileBlock::finishInitialize(const char* baseFolder, const char* name, bool isDir, bool loadData,
                                             CompressionLevel level, unsigned char scrambleMask)
{
    if (!isDir) {
        if (loadData) {
            const unsigned int rc = importFile(baseFolder, name, level, scrambleMask);
            if (rc != MBDF_RESULT_OK) {
                clear();
                return rc;
            }
        } else {
            // A provisional value, the size of the unpacked source. writeToFile() replaces it with
            // the stored size once the data have been packed.
            setDataSizeField(FileAccessor::size(makeFullPath(baseFolder, name).c_str()));
            m_StreamSource = true;
        }
    }
    m_BaseFolder = baseFolder != nullptr ? baseFolder : "";
    m_Level = level;
    return MBDF_RESULT_OK;
}

// Creates the block from an entry on disk, which must exist and be of the kind that isDir states.
// A failure leaves the block cleared.
unsigned int MBDFFileBlock::initialize(const char* subTag, bool isDir, const char* baseFolder, const char* name,
                                       bool loadData, CompressionLevel level, unsigned char scrambleMask,
                                       const void*)
{
    clear();
    if (name == nullptr || level < LEVEL_STORE || level > LEVEL_MAX) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    const std::string path = makeFullPath(baseFolder, name);
    bool readOnly = false;
    bool hidden = false;
    bool executable = false;
    bool directory = false;
    if (FileAccessor::getAttribute(path.c_str(), &readOnly, &hidden, &executable, &directory) != 0 ||
        directory != isDir) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    // The word mirrors the disk entry except for ATTR_DEFLATED, which follows level. A visible,
    // read-only, non-executable file at LEVEL_STORE gets ATTR_READONLY alone; a folder has
    // ATTR_DIRECTORY and ATTR_EXECUTABLE in any case.
    unsigned int attribute = (readOnly ? ATTR_READONLY : 0) | (hidden ? ATTR_HIDDEN : 0);
    if (isDir) {
        attribute |= ATTR_DIRECTORY | ATTR_EXECUTABLE;
    } else {
        attribute |= (executable ? ATTR_EXECUTABLE : 0) | (level > LEVEL_STORE ? ATTR_DEFLATED : 0);
    }

    unsigned char* option = nullptr;
    unsigned int optionSize = 0;
    unsigned int nameLength = 0;
    unsigned int rc = buildOption(constBlockTag(), subTag, name, attribute, scrambleMask, 0, option, optionSize,
                                  nameLength);
    if (rc == MBDF_RESULT_OK && setOption(option, optionSize) != 0) {
        rc = MBDF_RESULT_INVALID_ARGUMENT;
    }
    // setOption() has made its own copy, so the buffer goes on both paths; after a failed
    // buildOption() it is null, which free() accepts.
    std::free(option);
    if (rc != MBDF_RESULT_OK) {
        clear();
        return rc;
    }
    return finishInitialize(baseFolder, name, isDir, loadData, level, scrambleMask);
}

// Refused, because raw bytes would bypass the masking and deflating that the option describes.
// importFile() brings in data from disk instead.
unsigned int MBDFFileBlock::setData(const void*, unsigned int)
{
    jlib_cfg_dbgbrk(__FILE__, __LINE__);
    return MBDF_RESULT_FAILURE;
}

unsigned int MBDFFileBlock::clear()
{
    m_BaseFolder.clear();
    m_Level = LEVEL_DEFAULT;
    m_StreamSource = false;
    return MBDFAbstractBlock::clear();
}

bool MBDFFileBlock::isValid() const
{
    return MBDFAbstractBlock::isValid() && blockTag() == constBlockTag() && optionSize() != 0;
}

// The length comes from the stored bytes, so one that would reach past the option counts as 0. The
// first test also keeps o - OPTION_FIXED_SIZE from wrapping.
unsigned int MBDFFileBlock::storedNameLength() const
{
    const unsigned int o = optionSize();
    const unsigned char* opt = option();
    if (opt == nullptr || o < OPTION_FIXED_SIZE) {
        return 0;
    }
    const unsigned int n = BinaryAccessor::getUInt(opt, 2, true);
    return n > o - OPTION_FIXED_SIZE ? 0 : n;
}

std::string MBDFFileBlock::fileName() const
{
    if (!isValid()) {
        return std::string();
    }
    const unsigned int n = storedNameLength();
    std::string name(reinterpret_cast<const char*>(option()) + OPTION_FIXED_SIZE, n);
    if (n > 0) {
        BinaryAccessor::unscrambleData(&name[0], n, scrambleMask());
    }
    return name;
}

unsigned int MBDFFileBlock::attribute() const
{
    if (option() == nullptr || optionSize() < OPTION_FIXED_SIZE) {
        return 0;
    }
    return BinaryAccessor::getUInt(option() + 4, 4, true);
}

unsigned char MBDFFileBlock::scrambleMask() const
{
    if (option() == nullptr || optionSize() < 4) {
        return 0;
    }
    return option()[3];
}

unsigned int MBDFFileBlock::setAttribute(bool readOnly, bool hidden, bool executable)
{
    if (!isValid()) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_VALID_TAG;
    }
    if (optionSize() < OPTION_FIXED_SIZE) {
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    unsigned char* opt = mutableOption();
    if (opt == nullptr) {
        return MBDF_RESULT_NO_MEMORY;
    }
    unsigned int word = BinaryAccessor::getUInt(opt + 4, 4, true);
    // Just the three bits given as arguments are replaced. ATTR_DIRECTORY and ATTR_DEFLATED must
    // survive, because they tell how the block's contents are to be read.
    word &= ~(ATTR_READONLY | ATTR_HIDDEN | ATTR_EXECUTABLE);
    word |= (readOnly ? ATTR_READONLY : 0) | (hidden ? ATTR_HIDDEN : 0) | (executable ? ATTR_EXECUTABLE : 0);
    BinaryAccessor::setUInt(opt + 4, 4, word, true);
    return MBDF_RESULT_OK;
}

unsigned int MBDFFileBlock::setFormat(CompressionLevel level, unsigned char scrambleMask)
{
    // The stored data must match what the option says about them.
    if (optionSize() < OPTION_FIXED_SIZE) {
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    // The name in the option is already masked with the stored value, so another mask would make
    // it unreadable.
    if (scrambleMask != this->scrambleMask()) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    const bool deflated = level > LEVEL_STORE;
    if (deflated == isCompressed()) {
        return MBDF_RESULT_OK;
    }
    unsigned char* opt = mutableOption();
    if (opt == nullptr) {
        return MBDF_RESULT_NO_MEMORY;
    }
    unsigned int word = BinaryAccessor::getUInt(opt + 4, 4, true);
    word = deflated ? (word | ATTR_DEFLATED) : (word & ~ATTR_DEFLATED);
    BinaryAccessor::setUInt(opt + 4, 4, word, true);
    return MBDF_RESULT_OK;
}

// Loads the file into memory, masked and, above LEVEL_STORE, deflated. Folders succeed without
// data. The old data are dropped once the source is open, so a later read or memory failure leaves
// the block with none.
unsigned int MBDFFileBlock::importFile(const char* baseFolder, const char* name, CompressionLevel level,
                                       unsigned char scrambleMask)
{
    if (!isValid()) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_VALID_TAG;
    }
    if (name == nullptr || level < LEVEL_STORE || level > LEVEL_MAX) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    if (isDir()) {
        return MBDF_RESULT_OK;
    }
    unsigned int rc = setFormat(level, scrambleMask);
    if (rc != MBDF_RESULT_OK) {
        return rc;
    }
    const std::string path = makeFullPath(baseFolder, name);
    FileAccessor source;
    if (source.open(path.c_str(), FileAccessor::OPEN_READONLY) != 0) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    // The base version is named explicitly because the override in this class refuses every call.
    MBDFAbstractBlock::setData(nullptr, 0);
    m_StreamSource = false;
    const unsigned int size = FileAccessor::size(path.c_str());
    // An empty file stores no bytes at all, not even an empty zlib stream; the export and stream
    // functions test for size 0 accordingly.
    if (size == 0) {
        return MBDF_RESULT_OK;
    }

    MBDFBlockBuffer buffer;
    if (level == LEVEL_STORE) {
        const unsigned long long aligned = BinaryAccessor::getAlignedSize64(size);
        if (aligned > 0xFFFFFFFFull || !buffer.allocate(static_cast<unsigned int>(aligned))) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
            return MBDF_RESULT_NO_MEMORY;
        }
        unsigned int count = 0;
        if (resultFailed(source.read(buffer.get(), size, &count)) || count != size) {
            return MBDF_RESULT_FILE_ACCESS;
        }
        // Just size bytes are masked, so the padding behind them stays zero as adoptData()
        // requires.
        BinaryAccessor::scrambleData(buffer.get(), size, scrambleMask);
        adoptData(buffer, size);
        return MBDF_RESULT_OK;
    }

    AccessorSource input(source, size);
    GrowingSink output;
    switch (deflateMasked(input, level, scrambleMask, output)) {
    case STREAM_OK:
        break;
    case STREAM_READ_ERROR:
        return MBDF_RESULT_FILE_ACCESS;
    case STREAM_WRITE_ERROR:
    case STREAM_NO_MEMORY:
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_MEMORY;
    default:
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    // 0xFFFFFFFC is the largest multiple of 4 in 32 bits; one byte more would round up to
    // 0x100000000.
    if (output.size() > 0xFFFFFFFCull || !buffer.allocate(BinaryAccessor::getAlignedSize(
                                             static_cast<unsigned int>(output.size())))) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_MEMORY;
    }
    std::memcpy(buffer.get(), output.bytes(), output.size());
    adoptData(buffer, static_cast<unsigned int>(output.size()));
    return MBDF_RESULT_OK;
}

// Folders, and blocks not waiting on a source file, go through the base class. Otherwise header
// and option are written first, the source file is packed straight into the container, and the
// header is written again with the true stored size. That way needs an accessor that can seek
// back.
unsigned int MBDFFileBlock::writeToFile(const FileAccessor& accessor)
{
    if (!isValid()) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_VALID_TAG;
    }
    if (isDir() || !m_StreamSource || data() != nullptr) {
        return MBDFAbstractBlock::writeToFile(accessor);
    }
    if (!accessor.isOpened()) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    const unsigned int start = accessor.tell();
    if (writeHeaderAndOption(accessor) != MBDF_RESULT_OK) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    const std::string path = makeFullPath(m_BaseFolder.c_str(), fileName().c_str());
    FileAccessor source;
    if (source.open(path.c_str(), FileAccessor::OPEN_READONLY) != 0) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    const unsigned int size = FileAccessor::size(path.c_str());
    AccessorSink sink(accessor);
    if (size > 0) {
        AccessorSource input(source, size);
        // The flag in the option decides the format, as it is what a reader goes by. A block
        // flagged as deflated whose m_Level is LEVEL_STORE is packed at LEVEL_DEFAULT.
        const StreamOutcome outcome =
            isCompressed() ? deflateMasked(input, m_Level > LEVEL_STORE ? m_Level : LEVEL_DEFAULT, scrambleMask(),
                                           sink)
                           : copyMasked(input, scrambleMask(), sink);
        if (outcome != STREAM_OK) {
            return MBDF_RESULT_FILE_ACCESS;
        }
    }
    // Must be read before the padding is written, because padding also runs through sink and would
    // be counted. For 10 stored bytes the size word gets 10 and 2 zeros follow.
    const unsigned long long stored = sink.total();
    if (stored > 0xFFFFFFFCull) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    static const unsigned char zeros[4] = {0, 0, 0, 0};
    const unsigned int padding = BinaryAccessor::getPaddingSize(static_cast<unsigned int>(stored));
    if (padding > 0 && !sink.put(zeros, padding)) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    const unsigned int end = accessor.tell();
    setDataSizeField(static_cast<unsigned int>(stored));
    unsigned int count = 0;
    // fixedHeader() now carries the new size. The last seek returns the accessor to the end of the
    // padding, ready for the next block.
    if (mbdfSeekAbsolute(accessor, start) != 0 ||
        resultFailed(accessor.write(fixedHeader(), FIXED_HEADER_SIZE, &count)) || count != FIXED_HEADER_SIZE ||
        mbdfSeekAbsolute(accessor, end) != 0) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    return MBDF_RESULT_OK;
}

// Works out the output path and makes its folders. The name comes from the stored option, so it is
// tested before anything is created: "../x" ends here.
unsigned int MBDFFileBlock::exportTarget(const char* folder, std::string& target) const
{
    const std::string name = fileName();
    if (!isSafeRelativeName(name)) {
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    if (folder != nullptr && folder[0] != '\0') {
        FileAccessor::makeDir(folder);
    }
    target = makeFullPath(folder, name.c_str());
    if (!isDir()) {
        const std::string parent = parentOf(target);
        if (!parent.empty()) {
            FileAccessor::makeDir(parent.c_str());
        }
    }
    return MBDF_RESULT_OK;
}

// Writes the cached data to disk, undoing deflate and mask. Data that were not loaded are reported
// before a folder is made, and after an error the incomplete file is removed.
unsigned int MBDFFileBlock::exportFile(const char* folder)
{
    if (!isValid()) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_VALID_TAG;
    }
    if (!isDir() && dataSize() > 0 && data() == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NOT_CACHED;
    }
    std::string target;
    unsigned int rc = exportTarget(folder, target);
    if (rc != MBDF_RESULT_OK) {
        return rc;
    }
    if (isDir()) {
        if (FileAccessor::makeDir(target.c_str()) != 0) {
            return MBDF_RESULT_INVALID_CONTENTS;
        }
        FileAccessor::setAttribute(target.c_str(), isReadOnly(), isHidden(), isExecutable());
        return MBDF_RESULT_OK;
    }

    FileAccessor out;
    if (out.open(target.c_str(), FileAccessor::OPEN_CREATE) != 0) {
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    if (dataSize() > 0) {
        MemorySource input(data(), dataSize());
        AccessorSink sink(out);
        const StreamOutcome outcome =
            isCompressed() ? inflateMasked(input, scrambleMask(), sink) : copyMasked(input, scrambleMask(), sink);
        if (outcome == STREAM_NO_MEMORY) {
            rc = MBDF_RESULT_NO_MEMORY;
        } else if (outcome != STREAM_OK) {
            rc = MBDF_RESULT_INVALID_CONTENTS;
        }
    }
    if (out.close() != 0 && rc == MBDF_RESULT_OK) {
        rc = MBDF_RESULT_INVALID_CONTENTS;
    }
    if (rc != MBDF_RESULT_OK) {
        FileAccessor::remove(target.c_str(), false);
        return rc;
    }
    // Attributes come last, so that the read-only flag is not set while the file is still being
    // written.
    FileAccessor::setAttribute(target.c_str(), isReadOnly(), isHidden(), isExecutable());
    return MBDF_RESULT_OK;
}

// Reads the block at the accessor's position and exports it. readFromFile() resets the block, so
// whether data were cached is noted first: a cached block is loaded and exported from memory,
// another one is streamed from the container in pieces.
unsigned int MBDFFileBlock::streamExportFile(const char* folder, const FileAccessor& accessor)
{
    const bool wasCached = isValid() && data() != nullptr;
    unsigned int rc = readFromFile(accessor, wasCached);
    if (rc != MBDF_RESULT_OK) {
        return rc;
    }
    if (wasCached || isDir() || dataSize() == 0) {
        return exportFile(folder);
    }
    std::string target;
    rc = exportTarget(folder, target);
    if (rc != MBDF_RESULT_OK) {
        return rc;
    }
    const unsigned long long aligned = BinaryAccessor::getAlignedSize64(dataSize());
    // readFromFile() has skipped the padded data, so this returns to their first byte. With a data
    // size of 10 it moves 12 back, the source reads 10, and 2 are made up below.
    if (mbdfSeekRelative(accessor, -static_cast<long long>(aligned)) != MBDF_RESULT_OK) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    FileAccessor out;
    if (out.open(target.c_str(), FileAccessor::OPEN_CREATE) != 0) {
        // Returns the accessor to the next block, so the caller can go on after this failure.
        mbdfSeekRelative(accessor, static_cast<long long>(aligned));
        return MBDF_RESULT_FILE_ACCESS;
    }
    AccessorSource input(accessor, dataSize());
    AccessorSink sink(out);
    const StreamOutcome outcome =
        isCompressed() ? inflateMasked(input, scrambleMask(), sink) : copyMasked(input, scrambleMask(), sink);
    switch (outcome) {
    case STREAM_OK:
        break;
    case STREAM_CORRUPT:
        rc = MBDF_RESULT_INVALID_CONTENTS;
        break;
    case STREAM_NO_MEMORY:
        rc = MBDF_RESULT_NO_MEMORY;
        break;
    default:
        rc = MBDF_RESULT_FILE_ACCESS;
        break;
    }
    // Leave the accessor at the next block.
    if (rc == MBDF_RESULT_OK && input.consumed() < aligned) {
        mbdfSeekRelative(accessor, static_cast<long long>(aligned - input.consumed()));
    }
    if (out.close() != 0 && rc == MBDF_RESULT_OK) {
        rc = MBDF_RESULT_FILE_ACCESS;
    }
    if (rc != MBDF_RESULT_OK) {
        FileAccessor::remove(target.c_str(), false);
        return rc;
    }
    FileAccessor::setAttribute(target.c_str(), isReadOnly(), isHidden(), isExecutable());
    return MBDF_RESULT_OK;
}

// Expects the accessor at this block's header. The block is read again and the accessor set to the
// first data byte; streamReadFile() goes on from there, so nothing else may move the accessor
// until the stream is closed. The handle passed in must be null, so an open one is not
// overwritten.
unsigned int MBDFFileBlock::streamOpenFile(StreamHandle** handle, const FileAccessor& accessor)
{
    if (handle == nullptr || *handle != nullptr) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    if (!isValid()) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_VALID_TAG;
    }
    if (isDir()) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    const bool wasCached = data() != nullptr;
    unsigned int rc = readFromFile(accessor, wasCached);
    if (rc != MBDF_RESULT_OK) {
        return rc;
    }
    StreamHandle* made = new (std::nothrow) StreamHandle(this);
    if (made == nullptr || !made->input.isValid()) {
        delete made;
        return MBDF_RESULT_NO_MEMORY;
    }
    made->dataSize = dataSize();
    const long long aligned = static_cast<long long>(BinaryAccessor::getAlignedSize64(made->dataSize));
    if (mbdfSeekRelative(accessor, -aligned) != MBDF_RESULT_OK) {
        delete made;
        return MBDF_RESULT_FILE_ACCESS;
    }
    // An empty file has no stream, whatever its flags say.
    if (isCompressed() && made->dataSize > 0) {
        if (inflateInit(&made->stream) != Z_OK) {
            mbdfSeekRelative(accessor, aligned);
            delete made;
            return MBDF_RESULT_INVALID_CONTENTS;
        }
        made->inflating = true;
    }
    *handle = made;
    return MBDF_RESULT_OK;
}

// Delivers the next unmasked bytes. For a size above 0, MBDF_RESULT_OK with a count of 0 marks the
// end. An error while reading leaves the count at 0, though buffer may already have been written
// to.
unsigned int MBDFFileBlock::streamReadFile(void* buffer, unsigned int* count, unsigned int size,
                                           const FileAccessor& accessor, StreamHandle* handle)
{
    if (buffer == nullptr || count == nullptr || handle == nullptr || handle->block != this) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    if (!isValid()) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_VALID_TAG;
    }
    if (isDir()) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    *count = 0;
    unsigned char* out = static_cast<unsigned char*>(buffer);
    const unsigned char mask = scrambleMask();

    if (!handle->inflating) {
        // Stored data need no inflater. With 10 bytes and a size of 4 the calls return 4, 4, 2 and
        // 0.
        const unsigned int left = handle->dataSize - handle->taken;
        const unsigned int n = left < size ? left : size;
        if (n == 0) {
            return MBDF_RESULT_OK;
        }
        unsigned int got = 0;
        if (resultFailed(accessor.read(out, n, &got)) || got != n) {
            return MBDF_RESULT_FILE_ACCESS;
        }
        BinaryAccessor::scrambleData(out, n, mask);
        handle->taken += n;
        *count = n;
        return MBDF_RESULT_OK;
    }

    if (handle->ended || size == 0) {
        return MBDF_RESULT_OK;
    }
    z_stream& zs = handle->stream;
    zs.next_out = out;
    zs.avail_out = size;
    // Runs until the caller's buffer is full or the stream ends. Input that zlib has not used
    // stays in zs for the next call, so taken may run ahead of what was delivered.
    while (zs.avail_out > 0) {
        if (zs.avail_in == 0 && handle->taken < handle->dataSize) {
            const unsigned int left = handle->dataSize - handle->taken;
            const unsigned int n = left < handle->input.size() ? left : handle->input.size();
            unsigned int got = 0;
            if (resultFailed(accessor.read(handle->input.pointer(), n, &got)) || got != n) {
                return MBDF_RESULT_FILE_ACCESS;
            }
            handle->taken += n;
            zs.next_in = handle->input.pointer();
            zs.avail_in = n;
        }
        // Kept to see whether this round gave output: with all stored bytes used and nothing
        // produced, the stream was cut short.
        const unsigned int before = zs.avail_out;
        const int ret = inflate(&zs, Z_SYNC_FLUSH);
        if (ret == Z_STREAM_END) {
            handle->ended = true;
            break;
        }
        if (ret == Z_BUF_ERROR && zs.avail_in == 0 && handle->taken < handle->dataSize) {
            continue;
        }
        if (ret != Z_OK || (zs.avail_in == 0 && handle->taken >= handle->dataSize && zs.avail_out == before)) {
            return MBDF_RESULT_INVALID_CONTENTS;
        }
    }
    const unsigned int produced = size - zs.avail_out;
    if (produced > 0) {
        BinaryAccessor::scrambleData(out, produced, mask);
    }
    *count = produced;
    return MBDF_RESULT_OK;
}

// Works at any point, also before the last byte was read. The handle is passed by value, so the
// caller must reset its own pointer before giving it to streamOpenFile() again.
unsigned int MBDFFileBlock::streamCloseFile(StreamHandle* handle, const FileAccessor& accessor)
{
    if (handle == nullptr || handle->block != this) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    if (!isValid()) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_NO_VALID_TAG;
    }
    if (isDir()) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    const unsigned long long aligned = BinaryAccessor::getAlignedSize64(handle->dataSize);
    // Moves behind the padded data. With a size of 10 and 4 bytes taken, the step is 12 - 4 = 8.
    if (handle->taken < aligned) {
        mbdfSeekRelative(accessor, static_cast<long long>(aligned - handle->taken));
    }
    if (handle->inflating) {
        if (inflateEnd(&handle->stream) != Z_OK) {
            return MBDF_RESULT_INVALID_CONTENTS;
        }
        handle->inflating = false;
    }
    delete handle;
    return MBDF_RESULT_OK;
}

std::string MBDFFileBlock::makeFullPath(const char* folder, const char* name)
{
    return MBDF::makeFullPath(folder, name);
}

// Tests a stored name before it becomes a path. Empty names, a leading slash or backslash, control
// characters and ".." parts are refused; both slash kinds separate parts.
bool MBDFFileBlock::isSafeRelativeName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\') {
        return false;
    }
    std::string::size_type start = 0;
    // i runs one past the last character, so the end of the name closes the last part like a
    // separator. "a/.." is refused at i = 4; "a/..b" passes, because its second part has 3
    // characters.
    for (std::string::size_type i = 0; i <= name.size(); ++i) {
        if (i < name.size()) {
            const unsigned char c = static_cast<unsigned char>(name[i]);
            if (c < 0x20 || c == 0x7F) {
                return false;
            }
            if (c != '/' && c != '\\') {
                continue;
            }
        }
        if (name.compare(start, i - start, "..") == 0 && i - start == 2) {
            return false;
        }
        start = i + 1;
    }
    return true;
}

// Makes the folders in front of the last component. Leading slashes are dropped, so "/a/b/c.txt"
// creates "a" and then "a/b" and leaves c.txt alone.
unsigned int MBDFFileBlock::createSubDirectories(const char* path)
{
    if (path == nullptr) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    std::string p(path);
    const std::string::size_type first = p.find_first_not_of('/');
    p = first == std::string::npos ? std::string() : p.substr(first);
    // Refuse the whole path before anything is created.
    std::string::size_type start = 0;
    // Looks at the parts that a slash follows, which are the ones the second loop creates.
    for (std::string::size_type slash = p.find('/'); slash != std::string::npos; slash = p.find('/', start)) {
        if (p.compare(start, slash - start, "..") == 0 && slash - start == 2) {
            return MBDF_RESULT_INVALID_CONTENTS;
        }
        start = slash + 1;
    }
    for (std::string::size_type slash = p.find('/'); slash != std::string::npos; slash = p.find('/', slash + 1)) {
        if (slash > 0) {
            FileAccessor::makeDir(p.substr(0, slash).c_str());
        }
    }
    return MBDF_RESULT_OK;
}

unsigned int MBDFFileBlock::useThisBlock()
{
    static MBDFBlockFactory<MBDFFileBlock> factory;
    static const unsigned int registered = MBDF::addFactory(constBlockTag(), &factory);
    (void)registered;
    return MBDF_RESULT_OK;
}

} // namespace FILECACHE
