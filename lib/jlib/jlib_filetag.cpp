#include "jlib/jlib_filetag.h"

#include <cstddef>
#include <cstring>

static_assert(sizeof(jlib_FileTag) == JLIB_FILETAG_RECORD_SIZE, "file tag record is 40 bytes");

namespace {

const size_t kNameField = 24;

inline uintptr_t alignUp4(uintptr_t v) { return (v + 3u) & ~uintptr_t(3); }

inline void storeBE(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

inline uint32_t loadBE(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Name comparison over the 24-byte field, stopping at a shared terminator.
bool sameName(const char* field, const char* name)
{
    for (size_t i = 0; i < kNameField; ++i) {
        if (field[i] != name[i]) {
            return false;
        }
        if (field[i] == '\0') {
            return true;
        }
    }
    return true;
}

// Locates the addressed bytes of a found tag; false when they do not lie
// wholly inside the buffer.
bool addressData(const uint8_t* data, const uint8_t* end, const jlib_FileTag& rec, uint32_t index,
                 size_t* offset, size_t* length)
{
    uint64_t off = 0;
    uint64_t len = 0;
    if (index >= rec.count) {
        len = uint64_t(rec.count) * rec.size;
    } else {
        off = uint64_t(rec.size) * index;
        len = rec.size;
    }
    const uint64_t room = (data <= end) ? uint64_t(end - data) : 0;
    if (off > room || len > room - off) {
        return false;
    }
    *offset = size_t(off);
    *length = size_t(len);
    return true;
}

} // namespace

uint32_t jlib_fileTagMake(jlib_FileTag* record, const char* name, uint32_t word1, uint32_t word2,
                          uint32_t count, uint32_t size)
{
    if (record == nullptr || name == nullptr) {
        return JLIB_FILETAG_E_PARAM;
    }
    std::memset(record, 0, sizeof(*record));
    for (size_t i = 0; i < kNameField - 1 && name[i] != '\0'; ++i) {
        record->name[i] = name[i];
    }
    record->word1 = word1;
    record->word2 = word2;
    record->count = count;
    record->size = size;
    return 0;
}

uint32_t jlib_fileTagWrite(uint8_t** next, void* position, const jlib_FileTag* record)
{
    if (position == nullptr) {
        return JLIB_FILETAG_E_PARAM;
    }
    jlib_FileTag endRecord;
    if (record == nullptr) {
        jlib_fileTagMake(&endRecord, JLIB_FILETAG_END_NAME, 0, 0, 0, 0);
        record = &endRecord;
    }
    const void* term = std::memchr(record->name, '\0', kNameField);
    if (term == nullptr) {
        return JLIB_FILETAG_E_PARAM;
    }
    const size_t nameLen = size_t(static_cast<const char*>(term) - record->name);

    uint8_t* p = reinterpret_cast<uint8_t*>(alignUp4(reinterpret_cast<uintptr_t>(position)));
    std::memset(p, 0, kNameField);
    std::memcpy(p, record->name, nameLen);
    storeBE(p + 24, record->word1);
    storeBE(p + 28, record->word2);
    storeBE(p + 32, record->count);
    storeBE(p + 36, record->size);
    if (next != nullptr) {
        *next = p + JLIB_FILETAG_RECORD_SIZE;
    }
    return 0;
}

uint32_t jlib_fileTagFind(const uint8_t** next, const void* start, const void* end, const char* name,
                          jlib_FileTag* record)
{
    if (start == nullptr || end == nullptr || name == nullptr) {
        return JLIB_FILETAG_E_PARAM;
    }
    const uintptr_t base = reinterpret_cast<uintptr_t>(start);
    const uintptr_t limit = reinterpret_cast<uintptr_t>(end);
    if (limit <= base) {
        return JLIB_FILETAG_E_NOTFOUND;
    }
    const uint64_t total = limit - base;
    // Offsets from start; every step is checked against the bytes left, so a
    // hostile count * size can neither wrap nor carry the walk past end.
    uint64_t off = alignUp4(base) - base;
    while (off < total) {
        if (total - off < JLIB_FILETAG_RECORD_SIZE) {
            break;
        }
        const uint8_t* p = static_cast<const uint8_t*>(start) + off;
        jlib_FileTag rec;
        std::memcpy(rec.name, p, kNameField);
        rec.word1 = loadBE(p + 24);
        rec.word2 = loadBE(p + 28);
        rec.count = loadBE(p + 32);
        rec.size = loadBE(p + 36);

        if (rec.size == 0 && sameName(rec.name, JLIB_FILETAG_END_NAME)) {
            return JLIB_FILETAG_E_END;
        }
        if (sameName(rec.name, name)) {
            if (record != nullptr) {
                *record = rec;
            }
            if (next != nullptr) {
                *next = p + JLIB_FILETAG_RECORD_SIZE;
            }
            return 0;
        }
        const uint64_t step = (JLIB_FILETAG_RECORD_SIZE + uint64_t(rec.count) * rec.size + 3u) & ~uint64_t(3);
        if (step > total - off) {
            break;
        }
        off += step;
    }
    return JLIB_FILETAG_E_NOTFOUND;
}

namespace {

// The bytes of the named record's element (all of them for an index past the
// count), cut to room: where they start and how many there are.
uint32_t locateData(const void* start, const void* end, const char* name, uint32_t index, uint32_t room,
                    const uint8_t** at, size_t* length)
{
    const uint8_t* data = nullptr;
    jlib_FileTag rec;
    const uint32_t result = jlib_fileTagFind(&data, start, end, name, &rec);
    if (result != 0) {
        return result;
    }
    size_t offset = 0;
    size_t n = 0;
    if (!addressData(data, static_cast<const uint8_t*>(end), rec, index, &offset, &n)) {
        return JLIB_FILETAG_E_NOTFOUND;
    }
    *at = data + offset;
    *length = n > room ? room : n;
    return 0;
}

} // namespace

uint32_t jlib_fileTagWriteData(void* start, const void* end, const char* name, uint32_t index,
                               const void* source, uint32_t sourceSize)
{
    if (source == nullptr && sourceSize != 0) {
        return JLIB_FILETAG_E_PARAM;
    }
    const uint8_t* at = nullptr;
    size_t length = 0;
    const uint32_t result = locateData(start, end, name, index, sourceSize, &at, &length);
    if (result != 0) {
        return result;
    }
    if (length != 0) {
        // at points into the caller's writable image
        uint8_t* out = static_cast<uint8_t*>(start) + (at - static_cast<const uint8_t*>(start));
        std::memcpy(out, source, length);
    }
    return 0;
}

uint32_t jlib_fileTagFindData(const void* start, const void* end, const char* name, uint32_t index,
                              void* destination, uint32_t destinationSize)
{
    if (destination == nullptr && destinationSize != 0) {
        return JLIB_FILETAG_E_PARAM;
    }
    const uint8_t* at = nullptr;
    size_t length = 0;
    const uint32_t result = locateData(start, end, name, index, destinationSize, &at, &length);
    if (result != 0) {
        return result;
    }
    if (length != 0) {
        std::memcpy(destination, at, length);
    }
    return 0;
}
