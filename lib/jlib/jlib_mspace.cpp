// Memory spaces: boundary-tagged blocks in segregated free lists over
// anonymous mappings.
//
// Block layout (all blocks 16-byte aligned, sizes multiples of 16):
//   [prevFoot][head][user memory ...][next block's prevFoot]
// head holds the block size and flags. prevFoot of a block holds the size of
// the previous block when that one is free, else the owner tag of the
// previous block (its space address xor the process check value). So an
// in-use block costs two words: its head and the tag after it.
//
// A segment is one mapping: its blocks, then a trailer made of a fence block
// (always "in use", so nothing merges past it) and the segment record. The
// first segment starts with the space state. Blocks at or above the mapping
// threshold get a mapping of their own, linked into the space so that
// destroying the space returns them too.
#include "jlib/jlib_mspace.h"

#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

namespace {

static_assert(sizeof(void*) == 8 && sizeof(size_t) == 8, "laid out for 64-bit targets");

constexpr size_t kAlign = 16;
constexpr size_t kHeader = 16;       // prevFoot + head
constexpr size_t kMinChunk = 32;     // header + free-list links
// A quarter of the size range, so that adding headers, a trailer and rounding to a permitted size
// cannot wrap.
constexpr size_t kMaxRequest = SIZE_MAX >> 2;
constexpr unsigned kAddressBits = 56;  // no user-space address reaches this high

// head flags
constexpr size_t PINUSE = 1;  // previous block in use
constexpr size_t CINUSE = 2;  // this block in use
constexpr size_t MAPPED = 4;  // block has a mapping of its own
constexpr size_t FENCE = 8;   // segment trailer
// Sizes are multiples of 16, which leaves the low four bits of head free for flags. csize masks
// them off.
constexpr size_t FLAGS = 15;

// fd and bk lie over the first 16 bytes of user memory. In a block in use they are the caller's
// data and must not be followed.
struct Chunk {
    size_t prevFoot;
    size_t head;
    Chunk* fd;  // free blocks only
    Chunk* bk;
};

constexpr size_t SEG_BASE = 1;    // holds the space state
constexpr size_t SEG_EXTERN = 2;  // caller memory, never unmapped

// Stored in the last 32 bytes of the segment it describes, so unmapping the segment destroys the
// record too.
struct Segment {
    char* base;
    size_t size;
    Segment* next;
    size_t flags;
};
constexpr size_t kTrailer = kHeader + sizeof(Segment);
static_assert(kTrailer % kAlign == 0, "trailer keeps alignment");

// Start of a mapping that holds one large block.
struct DirectLink {
    DirectLink* next;
    DirectLink* prev;
    size_t length;
    // Fills the struct to 32 bytes so that the block after it stays 16-byte aligned.
    size_t pad;
};
constexpr size_t kDirectHead = sizeof(DirectLink);
static_assert(kDirectHead % kAlign == 0, "direct head keeps alignment");

// Bins 2..63 hold one size each (16-byte steps below 1024); from 1024 on four
// bins per power of two; the last bin takes everything larger.
constexpr unsigned kSmallBins = 64;
constexpr unsigned kBins = 128;

constexpr size_t SPACE_USE_MMAP = 1;
constexpr size_t SPACE_NONCONTIGUOUS = 4;

// The state sits at the start of the first segment. footprint counts whole segments and direct
// mappings, not user bytes. A bit in binMap is set exactly while its bin has a block, so binInsert
// and binUnlink must change both together.
struct Space {
    size_t magic;
    size_t flags;
    size_t footprint;
    size_t maxFootprint;
    size_t footprintLimit;  // 0: none
    size_t directCount;
    size_t directBytes;
    Segment* segments;
    DirectLink* direct;
    uint64_t binMap[kBins / 64];
    Chunk* bins[kBins];
};
constexpr size_t kStateSize = (sizeof(Space) + kAlign - 1) & ~(kAlign - 1);
// Bookkeeping on top of a requested capacity: state, trailer and one header.
constexpr size_t kCreateOverhead = kStateSize + kTrailer + kHeader;

struct Params {
    size_t magic;
    size_t pageSize;
    size_t granularity;
    size_t mmapThreshold;
    size_t trimThreshold;
    size_t defaultFlags;
};

// Uses bare write and abort and allocates nothing, so it still works when the block structures are
// damaged.
[[noreturn]] void fatal(const char* what) {
    static const char prefix[] = "mspace: ";
    ssize_t r = write(2, prefix, sizeof(prefix) - 1);
    r = write(2, what, strlen(what));
    r = write(2, "\n", 1);
    (void)r;
    abort();
}

Params makeParams() {
    Params p;
    long ps = sysconf(_SC_PAGESIZE);
    if (ps <= 0 || (ps & (ps - 1)) != 0) {
        fatal("page size is not a power of two");
    }
    p.pageSize = static_cast<size_t>(ps);
    // Both values are powers of two and granularity is at least one page, so segment lengths are
    // whole pages.
    p.granularity = p.pageSize > 65536 ? p.pageSize : 65536;
    p.mmapThreshold = 262144;
    p.trimThreshold = 2097152;
    p.defaultFlags = SPACE_USE_MMAP | SPACE_NONCONTIGUOUS;
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    // Time is mixed by shifts and multiplications so that start times close together still give
    // very different check values.
    uint64_t x = static_cast<uint64_t>(ts.tv_sec) * 1000000007ull ^ static_cast<uint64_t>(ts.tv_nsec);
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    // A high bit no user address has: a zeroed or plain-size footer never
    // decodes to a plausible space address.
    p.magic = (static_cast<size_t>(x | 0x10) & ~static_cast<size_t>(7)) | (size_t(1) << 62);
    return p;
}

// Built on first use and shared by all spaces in the process. magic must not change afterwards,
// because space handles and block footers are checked against it.
Params& params() {
    static Params p = makeParams();
    return p;
}

// unit must be a power of two, and v + unit - 1 must not overflow.
inline size_t roundUp(size_t v, size_t unit) { return (v + unit - 1) & ~(unit - 1); }
inline size_t csize(const Chunk* c) { return c->head & ~FLAGS; }
inline Chunk* at(const void* p, size_t off) {
    return reinterpret_cast<Chunk*>(const_cast<char*>(static_cast<const char*>(p)) + off);
}
// A wrapped unsigned offset would overflow the pointer: going back subtracts.
inline Chunk* before(const void* p, size_t off) {
    return reinterpret_cast<Chunk*>(const_cast<char*>(static_cast<const char*>(p)) - off);
}
inline void* memOf(Chunk* c) { return reinterpret_cast<char*>(c) + kHeader; }
inline Chunk* chunkOf(const void* mem) { return before(mem, kHeader); }
// Applying the same xor again gives the address back, which is how ownerOf finds the space.
inline size_t tagOf(const Space* sp) { return reinterpret_cast<size_t>(sp) ^ params().magic; }

// Chunk size for a request; false when too large.
inline bool request2size(size_t bytes, size_t* nb) {
    if (bytes >= kMaxRequest) {
        return false;
    }
    // 1 byte becomes a 32-byte block, 100 bytes become 128, and 0 bytes still get the minimum
    // block.
    size_t s = roundUp(bytes + kHeader, kAlign);
    *nb = s < kMinChunk ? kMinChunk : s;
    return true;
}

// Above 1023 the two bits below the leading one choose the quarter: 1024 goes to bin 64, 1280 to
// 65, 1792 to 67 and 2048 to 68. Bin 127 takes everything from 56 MiB up.
unsigned binIndex(size_t sz) {
    if (sz < 1024) {
        return static_cast<unsigned>(sz >> 4);
    }
    unsigned lg = 63u - static_cast<unsigned>(__builtin_clzll(sz));
    unsigned idx = kSmallBins + (lg - 10) * 4 + static_cast<unsigned>((sz >> (lg - 2)) & 3);
    return idx < kBins ? idx : kBins - 1;
}

// A null handle comes back as null for the caller to deal with; any other handle that fails the
// check ends the process.
Space* checkSpace(mspace msp) {
    if (msp == nullptr) {
        return nullptr;
    }
    Space* sp = static_cast<Space*>(msp);
    if ((reinterpret_cast<uintptr_t>(sp) & (kAlign - 1)) != 0 || sp->magic != params().magic) {
        fatal("invalid space handle");
    }
    return sp;
}

// Owning space of an in-use block, read from its footer.
Space* ownerOf(Chunk* c) {
    if ((reinterpret_cast<uintptr_t>(c) & (kAlign - 1)) != 0) {
        fatal("misaligned block");
    }
    size_t h = c->head;
    if ((h & CINUSE) == 0 || (h & FENCE) != 0 || (h & ~FLAGS) < kMinChunk) {
        fatal("block not in use or corrupted");
    }
    // The footer lies in the next block's prevFoot, so the size in head has to be plausible before
    // it is used to get there.
    size_t tag = at(c, h & ~FLAGS)->prevFoot;
    Space* sp = reinterpret_cast<Space*>(tag ^ params().magic);
    // Alignment and address range are tested before sp->magic is read, so most damaged footers are
    // caught without following a wild pointer.
    if (sp == nullptr || (reinterpret_cast<uintptr_t>(sp) & (kAlign - 1)) != 0 ||
        (reinterpret_cast<uintptr_t>(sp) >> kAddressBits) != 0 || sp->magic != params().magic) {
        fatal("block footer does not lead to a space");
    }
    return sp;
}

// Pushes at the head of the bin, so the block freed last is the first one found again.
void binInsert(Space* sp, Chunk* c, size_t sz) {
    unsigned i = binIndex(sz);
    Chunk* h = sp->bins[i];
    c->fd = h;
    c->bk = nullptr;
    if (h != nullptr) {
        h->bk = c;
    }
    sp->bins[i] = c;
    sp->binMap[i >> 6] |= uint64_t(1) << (i & 63);
}

void binUnlink(Space* sp, Chunk* c) {
    // The bin is worked out from the size still in head, so a block must be unlinked before its
    // head is changed.
    unsigned i = binIndex(csize(c));
    Chunk* f = c->fd;
    Chunk* b = c->bk;
    // Both neighbours, or the bin head when there is no previous block, must point back at c
    // before any link is rewritten.
    if ((f != nullptr && f->bk != c) || (b != nullptr ? b->fd != c : sp->bins[i] != c)) {
        fatal("free list corrupted");
    }
    if (b != nullptr) {
        b->fd = f;
    } else {
        sp->bins[i] = f;
        if (f == nullptr) {
            sp->binMap[i >> 6] &= ~(uint64_t(1) << (i & 63));
        }
    }
    if (f != nullptr) {
        f->bk = b;
    }
}

unsigned nextNonEmpty(const Space* sp, unsigned from) {
    for (unsigned w = from >> 6; w < kBins / 64; ++w) {
        uint64_t bits = sp->binMap[w];
        if (w == (from >> 6)) {
            // In the first word, bins below from are masked out; later words are searched whole.
            bits &= ~uint64_t(0) << (from & 63);
        }
        if (bits != 0) {
            return w * 64 + static_cast<unsigned>(__builtin_ctzll(bits));
        }
    }
    return kBins;
}

// Unlinks and returns a free block of at least nb bytes, or null.
Chunk* takeFit(Space* sp, size_t nb) {
    unsigned i = binIndex(nb);
    Chunk* best = nullptr;
    // A small bin holds a single size, so its first block fits exactly. Larger bins mix sizes and
    // are searched for the smallest block that fits.
    if (i < kSmallBins) {
        best = sp->bins[i];
    } else {
        for (Chunk* c = sp->bins[i]; c != nullptr; c = c->fd) {
            size_t s = csize(c);
            if (s >= nb && (best == nullptr || s < csize(best))) {
                best = c;
                if (s == nb) {
                    break;
                }
            }
        }
    }
    if (best == nullptr) {
        // Every block in a later bin is larger than nb.
        unsigned j = nextNonEmpty(sp, i + 1);
        if (j >= kBins) {
            return nullptr;
        }
        // Any block here is large enough, so the first is taken. It need not be the closest fit in
        // that bin; allocChunk gives the surplus back.
        best = sp->bins[j];
    }
    binUnlink(sp, best);
    return best;
}

// Marks c in use with size sz, writing its footer into the next block.
void setInUse(Space* sp, Chunk* c, size_t sz) {
    // PINUSE describes the block before c, so it is carried over and not set here.
    c->head = sz | CINUSE | (c->head & PINUSE);
    Chunk* n = at(c, sz);
    n->prevFoot = tagOf(sp);
    n->head |= PINUSE;
}

// Turns [p, p+psize) into a free block, merging with free neighbours, and
// bins it. p's PINUSE bit and prevFoot must be valid. Returns the merged block.
Chunk* releaseChunk(Space* sp, Chunk* p, size_t psize) {
    // Free blocks are never neighbours, so one look backward and one forward is enough to restore
    // that rule. prevFoot is a size only while PINUSE is clear; otherwise it is an owner tag.
    if ((p->head & PINUSE) == 0) {
        size_t prevSize = p->prevFoot;
        Chunk* prev = before(p, prevSize);
        if (prevSize < kMinChunk || csize(prev) != prevSize || (prev->head & CINUSE) != 0) {
            fatal("previous block corrupted");
        }
        binUnlink(sp, prev);
        p = prev;
        psize += prevSize;
    }
    Chunk* n = at(p, psize);
    // The fence at the end of a segment is marked in use, so this step cannot run past it.
    if ((n->head & CINUSE) == 0) {
        binUnlink(sp, n);
        psize += csize(n);
        n = at(p, psize);
    }
    p->head = psize | PINUSE;  // a free block always follows one in use
    // The following block must learn both facts: where the free block starts, and that its
    // predecessor is free. A later merge relies on them.
    n->prevFoot = psize;
    n->head &= ~PINUSE;
    binInsert(sp, p, psize);
    return p;
}

// c is in use; gives back its tail beyond nb bytes when that makes a block.
void splitTail(Space* sp, Chunk* c, size_t nb) {
    size_t s = csize(c);
    // c must be at least nb long, or the subtraction wraps. A 144-byte block cut to 128 keeps its
    // spare 16 bytes, as they cannot hold a header and links; a 160-byte one gives back 32.
    if (s - nb < kMinChunk) {
        return;
    }
    c->head = nb | CINUSE | (c->head & PINUSE);
    Chunk* r = at(c, nb);
    r->prevFoot = tagOf(sp);
    // The tail is first written as a block in use behind one in use, so releaseChunk merges it
    // forward but not back into c.
    r->head = (s - nb) | PINUSE | CINUSE;
    releaseChunk(sp, r, s - nb);
}

void addFootprint(Space* sp, size_t bytes) {
    sp->footprint += bytes;
    if (sp->footprint > sp->maxFootprint) {
        sp->maxFootprint = sp->footprint;
    }
}

// The first comparison rejects a sum that wraps. The limit applies to new mappings; memory already
// held is not affected.
bool withinLimit(const Space* sp, size_t more) {
    return sp->footprintLimit == 0 ||
           (sp->footprint + more >= sp->footprint && sp->footprint + more <= sp->footprintLimit);
}

void* mapAnon(size_t len) {
    void* m = mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return m == MAP_FAILED ? nullptr : m;
}

// Lays out a segment [base, base+size) whose blocks start at first.
void addSegment(Space* sp, char* base, size_t size, size_t flags, char* first) {
    char* end = base + size;
    Chunk* fence = before(end, kTrailer);
    Segment* seg = reinterpret_cast<Segment*>(end - sizeof(Segment));
    seg->base = base;
    seg->size = size;
    seg->flags = flags;
    seg->next = sp->segments;
    sp->segments = seg;
    Chunk* c = at(first, 0);
    size_t csz = static_cast<size_t>(reinterpret_cast<char*>(fence) - first);
    // PINUSE is set though no block precedes this one, which keeps releaseChunk from looking below
    // the start. The fence gets no PINUSE, because the block before it is free.
    c->head = csz | PINUSE;
    fence->prevFoot = csz;
    fence->head = kTrailer | CINUSE | FENCE;
    binInsert(sp, c, csz);
}

// Adds a segment large enough for one block of nb bytes plus the trailer: 1024 bytes still map a
// full granule, 65536 by default on pages up to that size. The rest stays in the bins for later
// requests.
bool grow(Space* sp, size_t nb) {
    size_t len = roundUp(nb + kTrailer, params().granularity);
    if (!withinLimit(sp, len)) {
        return false;
    }
    char* m = static_cast<char*>(mapAnon(len));
    if (m == nullptr) {
        return false;
    }
    addFootprint(sp, len);
    addSegment(sp, m, len, 0, m);
    return true;
}

void* directAlloc(Space* sp, size_t nb) {
    if (nb > kMaxRequest) {
        return nullptr;
    }
    // link, block, then the footer word and padding
    size_t len = roundUp(kDirectHead + nb + kAlign, params().pageSize);
    if (!withinLimit(sp, len)) {
        return nullptr;
    }
    char* m = static_cast<char*>(mapAnon(len));
    if (m == nullptr) {
        return nullptr;
    }
    DirectLink* d = reinterpret_cast<DirectLink*>(m);
    d->length = len;
    d->prev = nullptr;
    d->next = sp->direct;
    if (sp->direct != nullptr) {
        sp->direct->prev = d;
    }
    sp->direct = d;
    sp->directCount += 1;
    sp->directBytes += len;
    addFootprint(sp, len);
    Chunk* c = at(m, kDirectHead);
    size_t csz = len - kDirectHead - kAlign;
    c->prevFoot = kDirectHead;  // offset back to the mapping start
    c->head = csz | MAPPED | CINUSE | PINUSE;
    at(c, csz)->prevFoot = tagOf(sp);
    // An end mark of size zero in the last 8 bytes of the mapping, behind the footer word.
    at(c, csz)->head = CINUSE | FENCE;
    return memOf(c);
}

void directFree(Space* sp, Chunk* c) {
    // prevFoot holds the distance to the mapping start, not a size or tag. mspace_memalign
    // increases it when it moves the block forward, so this works for aligned blocks too.
    DirectLink* d = reinterpret_cast<DirectLink*>(reinterpret_cast<char*>(c) - c->prevFoot);
    // The length is copied out because the record disappears with the mapping.
    size_t len = d->length;
    if (d->prev != nullptr) {
        d->prev->next = d->next;
    } else {
        sp->direct = d->next;
    }
    if (d->next != nullptr) {
        d->next->prev = d->prev;
    }
    sp->directCount -= 1;
    sp->directBytes -= len;
    sp->footprint -= len;
    munmap(d, len);
}

// Block of chunk size nb; direct mapping only when allowed.
void* allocChunk(Space* sp, size_t nb, bool allowDirect) {
    // nb includes the header, so it is taken off before comparing with the threshold. If the
    // mapping fails or would pass the limit, the request falls through to the segments.
    if (allowDirect && (sp->flags & SPACE_USE_MMAP) != 0 &&
        nb - kHeader >= params().mmapThreshold) {
        void* mem = directAlloc(sp, nb);
        if (mem != nullptr) {
            return mem;
        }
    }
    Chunk* c = takeFit(sp, nb);
    if (c == nullptr) {
        if (!grow(sp, nb)) {
            return nullptr;
        }
        // The new segment's single free block holds at least nb bytes, so a second miss means the
        // bins are damaged.
        c = takeFit(sp, nb);
        if (c == nullptr) {
            fatal("grown segment does not fit");
        }
    }
    // The whole block is marked in use first, because splitTail expects a block in use with a
    // valid size.
    setInUse(sp, c, csize(c));
    splitTail(sp, c, nb);
    return memOf(c);
}

void* allocBytes(Space* sp, size_t bytes) {
    size_t nb;
    void* mem = request2size(bytes, &nb) ? allocChunk(sp, nb, true) : nullptr;
    if (mem == nullptr) {
        errno = ENOMEM;
    }
    return mem;
}

Segment* segmentOfFence(Chunk* fence) {
    return reinterpret_cast<Segment*>(reinterpret_cast<char*>(fence) + kHeader);
}

// Returns free tail memory of *link's segment. 0 nothing, 1 shrunk, 2 removed.
int trimSegment(Space* sp, Segment** link, size_t pad) {
    // link is the pointer that leads to the segment record. It is passed by address because
    // trimming moves or removes the record.
    Segment* s = *link;
    if ((s->flags & SEG_EXTERN) != 0) {
        return 0;
    }
    char* end = s->base + s->size;
    Chunk* fence = before(end, kTrailer);
    // The last block is in use, so there is no free tail to return.
    if ((fence->head & PINUSE) != 0) {
        return 0;
    }
    Chunk* last = before(fence, fence->prevFoot);
    // One free block fills the whole segment, so all of it can go. The base segment is excluded
    // because the space state lives there.
    if ((s->flags & SEG_BASE) == 0 && reinterpret_cast<char*>(last) == s->base) {
        binUnlink(sp, last);
        *link = s->next;
        // The link and the length are taken before munmap, which destroys the record they come
        // from.
        size_t len = s->size;
        sp->footprint -= len;
        munmap(s->base, len);
        return 2;
    }
    size_t keep = pad > kMaxRequest ? kMaxRequest : roundUp(pad, kAlign);
    if (keep < kMinChunk) {
        keep = kMinChunk;
    }
    if (keep >= csize(last)) {
        return 0;
    }
    // With 4096-byte pages, a last block at offset 8192 of a 65536-byte segment and pad 0, 8192 +
    // 32 + 48 rounds up to 12288. The other 53248 bytes are returned and a free block of 4048
    // remains.
    uintptr_t newEndAddr =
        roundUp(reinterpret_cast<uintptr_t>(last) + keep + kTrailer, params().pageSize);
    if (newEndAddr >= reinterpret_cast<uintptr_t>(end)) {
        return 0;
    }
    char* newEnd = reinterpret_cast<char*>(newEndAddr);
    // Must come before the new size is written, since the bin depends on the old one.
    binUnlink(sp, last);
    Segment saved = *s;
    size_t cut = static_cast<size_t>(end - newEnd);
    Chunk* nf = before(newEnd, kTrailer);
    Segment* ns = reinterpret_cast<Segment*>(newEnd - sizeof(Segment));
    size_t lsz = static_cast<size_t>(reinterpret_cast<char*>(nf) - reinterpret_cast<char*>(last));
    last->head = lsz | PINUSE;
    nf->prevFoot = lsz;
    // PINUSE stays clear because the shortened block before this fence is still free.
    nf->head = kTrailer | CINUSE | FENCE;
    *ns = saved;
    ns->size -= cut;
    *link = ns;
    // The new fence, record and link are in place by now, so nothing in the list points into the
    // part being unmapped.
    munmap(newEnd, cut);
    sp->footprint -= cut;
    binInsert(sp, last, lsz);
    return 1;
}

void freeChunk(Space* sp, Chunk* c) {
    if ((c->head & MAPPED) != 0) {
        directFree(sp, c);
        return;
    }
    size_t sz = csize(c);
    Chunk* n = at(c, sz);
    // The block was in use, so its follower must say so. A clear bit means the header was
    // overwritten or the two disagree.
    if ((n->head & PINUSE) == 0) {
        fatal("next block corrupted");
    }
    c->head &= ~CINUSE;  // a stale header inside a merged block must not look in use
    Chunk* p = releaseChunk(sp, c, sz);
    size_t psz = csize(p);
    Chunk* after = at(p, psz);
    // A large free block at the end of a segment is returned to the system at once. The list is
    // walked because trimSegment needs the pointer leading to the record.
    if ((after->head & FENCE) != 0 && psz >= params().trimThreshold) {
        Segment* seg = segmentOfFence(after);
        for (Segment** link = &sp->segments; *link != nullptr; link = &(*link)->next) {
            if (*link == seg) {
                trimSegment(sp, link, 0);
                break;
            }
        }
    }
}

// Resizes the in-use block c to chunk size nb without moving it.
bool resizeInPlace(Space* sp, Chunk* c, size_t nb) {
    size_t s = csize(c);
    if ((c->head & MAPPED) != 0) {
        // A mapping is never resized. It is kept while the block is large enough and wastes at
        // most two granules, 128 KiB by default; otherwise the caller has to move the data.
        return s >= nb && s - nb <= (params().granularity << 1);
    }
    if (s >= nb) {
        splitTail(sp, c, nb);
        return true;
    }
    Chunk* n = at(c, s);
    // Growth uses the following block when it is free and the two together suffice. A fence counts
    // as in use and is never absorbed.
    if ((n->head & CINUSE) == 0 && s + csize(n) >= nb) {
        binUnlink(sp, n);
        setInUse(sp, c, s + csize(n));
        splitTail(sp, c, nb);
        return true;
    }
    return false;
}

size_t usable(Chunk* c) { return csize(c) - kHeader; }

void** independentAlloc(Space* sp, size_t n, const size_t* sizes, size_t elemSize, bool clear,
                        void** chunks) {
    // With nothing to allocate, the caller's array is returned untouched, or a minimum block that
    // can be freed like any other.
    if (n == 0) {
        if (chunks != nullptr) {
            return chunks;
        }
        return static_cast<void**>(allocBytes(sp, 0));
    }
    size_t arraySize = 0;
    if (chunks == nullptr) {
        if (n > kMaxRequest / sizeof(void*) || !request2size(n * sizeof(void*), &arraySize)) {
            errno = ENOMEM;
            return nullptr;
        }
    }
    size_t contents = 0;
    size_t each = 0;
    if (sizes == nullptr) {
        if (!request2size(elemSize, &each) || each > kMaxRequest / n) {
            errno = ENOMEM;
            return nullptr;
        }
        contents = each * n;
    } else {
        for (size_t i = 0; i < n; ++i) {
            size_t nb;
            // Checking the running sum at each element keeps it small enough that the next
            // addition cannot wrap.
            if (!request2size(sizes[i], &nb) || contents + nb > kMaxRequest) {
                errno = ENOMEM;
                return nullptr;
            }
            contents += nb;
        }
    }
    // Three elements of 20 bytes without a caller array take 3 * 48 for the elements and 48 for
    // three pointers, 192 in all. The array's block starts at offset 144.
    size_t total = contents + arraySize;
    if (total > kMaxRequest) {
        errno = ENOMEM;
        return nullptr;
    }
    // One segment block, carved into independent blocks.
    void* mem = allocChunk(sp, total, false);
    if (mem == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    Chunk* c = chunkOf(mem);
    if (clear) {
        // Clearing comes before carving; done afterwards it would wipe the headers and footers of
        // the inner blocks.
        memset(mem, 0, usable(c));
    }
    size_t remaining = csize(c);
    void** marray = chunks;
    if (marray == nullptr) {
        // the pointer array is the last block
        marray = static_cast<void**>(memOf(at(c, contents)));
    }
    // Every element but the last (or, with the array inside, every element)
    // gets its own size; the final block takes what is left.
    for (size_t i = 0; i < n; ++i) {
        marray[i] = memOf(c);
        // Without an inner array the last element is the final block, so c and remaining are left
        // for the setInUse call after the loop.
        if (i + 1 == n && arraySize == 0) {
            break;
        }
        size_t sz = each;
        if (sizes != nullptr) {
            request2size(sizes[i], &sz);
        }
        remaining -= sz;
        setInUse(sp, c, sz);
        c = at(c, sz);
        // This header position may still hold old bytes. setInUse keeps PINUSE from it, so the bit
        // has to be right beforehand.
        c->head = PINUSE;
    }
    setInUse(sp, c, remaining);
    return marray;
}

}  // namespace

extern "C" {

// The space state is placed inside the first mapping. locked is ignored and nothing here takes a
// lock, so calls on one space from several threads must be serialised by the callers.
mspace create_mspace(size_t capacity, int locked) {
    (void)locked;
    const Params& p = params();
    if (capacity >= SIZE_MAX - (kCreateOverhead + p.pageSize) || capacity > kMaxRequest) {
        errno = ENOMEM;
        return nullptr;
    }
    // The state takes 1120 bytes and the overhead 1184 in all, so with a granularity of 65536 a
    // capacity of 64000 fits one granule and 65536 needs two.
    size_t len = capacity == 0 ? p.granularity : roundUp(capacity + kCreateOverhead, p.granularity);
    char* m = static_cast<char*>(mapAnon(len));
    if (m == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    Space* sp = reinterpret_cast<Space*>(m);
    memset(sp, 0, sizeof(Space));
    sp->magic = p.magic;
    sp->flags = p.defaultFlags;
    addFootprint(sp, len);
    addSegment(sp, m, len, SEG_BASE, m + kStateSize);
    return sp;
}

// Builds the space in the caller's memory, which must outlive it. When that memory is used up the
// space still grows by its own mappings, so it needs destroy_mspace as well.
mspace create_mspace_with_base(void* base, size_t capacity, int locked) {
    (void)locked;
    const Params& p = params();
    if (base == nullptr) {
        return nullptr;
    }
    uintptr_t b = reinterpret_cast<uintptr_t>(base);
    uintptr_t a = roundUp(b, kAlign);
    if (capacity < a - b || capacity > kMaxRequest) {
        return nullptr;
    }
    size_t len = (capacity - (a - b)) & ~(kAlign - 1);
    // The state, one minimum block and the trailer need 1200 bytes after alignment; anything
    // shorter is refused.
    if (len < kStateSize + kMinChunk + kTrailer) {
        return nullptr;
    }
    char* m = reinterpret_cast<char*>(a);
    Space* sp = reinterpret_cast<Space*>(m);
    memset(sp, 0, sizeof(Space));
    sp->magic = p.magic;
    sp->flags = p.defaultFlags;
    addFootprint(sp, len);
    addSegment(sp, m, len, SEG_BASE | SEG_EXTERN, m + kStateSize);
    return sp;
}

// Returns the number of bytes unmapped. Caller memory is neither unmapped nor counted, and all
// blocks of the space become invalid without being freed one by one.
size_t destroy_mspace(mspace msp) {
    Space* sp = checkSpace(msp);
    if (sp == nullptr) {
        return 0;
    }
    size_t freed = 0;
    for (DirectLink* d = sp->direct; d != nullptr;) {
        // Link and length are read first, as they lie in the memory about to be unmapped.
        DirectLink* next = d->next;
        size_t len = d->length;
        munmap(d, len);
        freed += len;
        d = next;
    }
    Segment* base = nullptr;
    for (Segment* s = sp->segments; s != nullptr;) {
        Segment* next = s->next;
        if ((s->flags & SEG_BASE) != 0) {
            base = s;
        } else if ((s->flags & SEG_EXTERN) == 0) {
            size_t len = s->size;
            munmap(s->base, len);
            freed += len;
        }
        s = next;
    }
    sp->magic = 0;  // stale handles into caller memory must not pass the check
    if (base != nullptr && (base->flags & SEG_EXTERN) == 0) {
        char* b = base->base;
        size_t len = base->size;
        munmap(b, len);  // the state lives here: last
        freed += len;
    }
    return freed;
}

// A nonzero enable switches direct mapping off, so large requests come from segments. Blocks
// mapped earlier keep their mappings. Returns 1 if it was already off.
int mspace_track_large_chunks(mspace msp, int enable) {
    Space* sp = checkSpace(msp);
    if (sp == nullptr) {
        return 0;
    }
    int previous = (sp->flags & SPACE_USE_MMAP) == 0 ? 1 : 0;
    if (enable != 0) {
        sp->flags &= ~SPACE_USE_MMAP;
    } else {
        sp->flags |= SPACE_USE_MMAP;
    }
    return previous;
}

void* mspace_malloc(mspace msp, size_t bytes) {
    Space* sp = checkSpace(msp);
    if (sp == nullptr) {
        errno = EINVAL;
        return nullptr;
    }
    return allocBytes(sp, bytes);
}

void mspace_free(mspace msp, void* mem) {
    (void)msp;  // the block names its owner
    if (mem == nullptr) {
        return;
    }
    Chunk* c = chunkOf(mem);
    freeChunk(ownerOf(c), c);
}

void* mspace_calloc(mspace msp, size_t n_elements, size_t elem_size) {
    Space* sp = checkSpace(msp);
    if (sp == nullptr) {
        errno = EINVAL;
        return nullptr;
    }
    size_t bytes = 0;
    // The product is checked because a wrapped one would yield a block too small for the elements.
    if (__builtin_mul_overflow(n_elements, elem_size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    void* mem = allocBytes(sp, bytes);
    if (mem != nullptr && (chunkOf(mem)->head & MAPPED) == 0) {
        memset(mem, 0, bytes);  // fresh mappings are zero already
    }
    return mem;
}

// A size of 0 shrinks the block to the minimum and does not free it. The new block comes from the
// space that owns mem, whatever msp says, and on failure the old block stays valid.
void* mspace_realloc(mspace msp, void* mem, size_t newsize) {
    if (mem == nullptr) {
        return mspace_malloc(msp, newsize);
    }
    Chunk* c = chunkOf(mem);
    Space* sp = ownerOf(c);
    size_t nb;
    if (!request2size(newsize, &nb)) {
        errno = ENOMEM;
        return nullptr;
    }
    if (resizeInPlace(sp, c, nb)) {
        return mem;
    }
    void* fresh = allocBytes(sp, newsize);
    if (fresh == nullptr) {
        return nullptr;
    }
    size_t old = usable(c);
    memcpy(fresh, mem, old < newsize ? old : newsize);
    freeChunk(sp, c);
    return fresh;
}

// Null means the block could not be resized where it is; it is then unchanged and still belongs to
// the caller.
void* mspace_realloc_in_place(mspace msp, void* mem, size_t newsize) {
    (void)msp;
    if (mem == nullptr) {
        return nullptr;
    }
    Chunk* c = chunkOf(mem);
    Space* sp = ownerOf(c);
    size_t nb;
    if (!request2size(newsize, &nb)) {
        errno = ENOMEM;
        return nullptr;
    }
    return resizeInPlace(sp, c, nb) ? mem : nullptr;
}

void* mspace_memalign(mspace msp, size_t alignment, size_t bytes) {
    Space* sp = checkSpace(msp);
    if (sp == nullptr) {
        errno = EINVAL;
        return nullptr;
    }
    if (alignment <= kAlign) {
        return allocBytes(sp, bytes);
    }
    if (alignment > kMaxRequest / 4) {
        errno = ENOMEM;
        return nullptr;
    }
    // An alignment that is not a power of two is raised to the next one: 48 becomes 64.
    size_t align = kMinChunk;
    while (align < alignment) {
        align <<= 1;
    }
    size_t nb;
    if (!request2size(bytes, &nb) || nb > kMaxRequest - align - kMinChunk) {
        errno = ENOMEM;
        return nullptr;
    }
    // The extra room covers the worst case: the lead skipped below is at most align + 16 bytes, so
    // nb bytes always remain behind it.
    void* mem = allocChunk(sp, nb + align + kMinChunk, true);
    if (mem == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    Chunk* c = chunkOf(mem);
    uintptr_t m = reinterpret_cast<uintptr_t>(mem);
    uintptr_t a = roundUp(m, align);
    // Addresses are multiples of 16, so a lead this short is exactly 16 bytes, less than a minimum
    // block. The next aligned address is used instead.
    if (a != m && a - m < kMinChunk) {
        a += align;  // the lead must make a block of its own
    }
    if (a != m) {
        Chunk* nc = chunkOf(reinterpret_cast<void*>(a));
        size_t lead = a - m;
        size_t newSize = csize(c) - lead;
        // The lead of a mapped block cannot go to the bins. It stays in the mapping, and prevFoot
        // grows by the same amount so that directFree still finds the start.
        if ((c->head & MAPPED) != 0) {
            nc->prevFoot = c->prevFoot + lead;
            nc->head = newSize | MAPPED | CINUSE | PINUSE;
        } else {
            // nc needs its complete header before releaseChunk runs, because that call reads nc as
            // the next block and then marks its predecessor free.
            nc->head = newSize | CINUSE | PINUSE;
            nc->prevFoot = tagOf(sp);
            c->head = lead | (c->head & PINUSE);
            releaseChunk(sp, c, lead);
        }
        c = nc;
    }
    if ((c->head & MAPPED) == 0) {
        splitTail(sp, c, nb);
    }
    return memOf(c);
}

void** mspace_independent_calloc(mspace msp, size_t n_elements, size_t elem_size, void* chunks[]) {
    Space* sp = checkSpace(msp);
    if (sp == nullptr) {
        errno = EINVAL;
        return nullptr;
    }
    return independentAlloc(sp, n_elements, nullptr, elem_size, true, chunks);
}

void** mspace_independent_comalloc(mspace msp, size_t n_elements, const size_t sizes[],
                                   void* chunks[]) {
    Space* sp = checkSpace(msp);
    if (sp == nullptr || (sizes == nullptr && n_elements != 0)) {
        errno = EINVAL;
        return nullptr;
    }
    return independentAlloc(sp, n_elements, sizes, 0, false, chunks);
}

// Frees the entries owned by this space and sets them to null. Entries of other spaces are left
// alone and counted in the result; null entries are skipped without being counted.
size_t mspace_bulk_free(mspace msp, void** array, size_t n) {
    Space* sp = checkSpace(msp);
    if (sp == nullptr || array == nullptr) {
        return n;
    }
    size_t left = 0;
    for (size_t i = 0; i < n; ++i) {
        if (array[i] == nullptr) {
            continue;
        }
        Chunk* c = chunkOf(array[i]);
        if (ownerOf(c) != sp) {
            ++left;
            continue;
        }
        freeChunk(sp, c);
        array[i] = nullptr;
    }
    return left;
}

int mspace_trim(mspace msp, size_t pad) {
    Space* sp = checkSpace(msp);
    if (sp == nullptr) {
        return 0;
    }
    int released = 0;
    Segment** link = &sp->segments;
    while (*link != nullptr) {
        int r = trimSegment(sp, link, pad);
        if (r != 0) {
            released = 1;
        }
        // After a removal *link already points to the next segment, so moving on would skip one.
        if (r != 2) {
            link = &(*link)->next;
        }
    }
    return released;
}

size_t mspace_footprint(mspace msp) {
    Space* sp = checkSpace(msp);
    return sp != nullptr ? sp->footprint : 0;
}

size_t mspace_max_footprint(mspace msp) {
    Space* sp = checkSpace(msp);
    return sp != nullptr ? sp->maxFootprint : 0;
}

size_t mspace_footprint_limit(mspace msp) {
    Space* sp = checkSpace(msp);
    if (sp == nullptr) {
        return 0;
    }
    return sp->footprintLimit == 0 ? SIZE_MAX : sp->footprintLimit;
}

// Zero means one granule and not "no limit". Other values round up: 100000 becomes 131072 at the
// default granularity of 65536. A limit below the current footprint releases nothing but blocks
// further growth.
size_t mspace_set_footprint_limit(mspace msp, size_t bytes) {
    Space* sp = checkSpace(msp);
    if (sp == nullptr) {
        return 0;
    }
    size_t gran = params().granularity;
    size_t limit;
    if (bytes == 0) {
        limit = gran;
    } else if (bytes > SIZE_MAX - gran) {
        limit = 0;  // all bits set (or close to it): no cap
    } else {
        limit = roundUp(bytes, gran);
    }
    sp->footprintLimit = limit;
    return limit == 0 ? SIZE_MAX : limit;
}

struct jlib_mallinfo mspace_mallinfo(mspace msp) {
    struct jlib_mallinfo mi;
    memset(&mi, 0, sizeof(mi));
    Space* sp = checkSpace(msp);
    if (sp == nullptr) {
        return mi;
    }
    for (Segment* s = sp->segments; s != nullptr; s = s->next) {
        mi.arena += s->size;
        // The first block of the base segment begins after the space state.
        char* first = (s->flags & SEG_BASE) != 0 ? s->base + kStateSize : s->base;
        Chunk* c = at(first, 0);
        while ((c->head & FENCE) == 0) {
            if ((c->head & CINUSE) == 0) {
                mi.ordblks += 1;
                mi.fordblks += csize(c);
                // addSegment puts new segments at the front, so keepcost is the free tail of the
                // first listed one; it stays 0 if that tail is in use.
                if (s == sp->segments && (at(c, csize(c))->head & FENCE) != 0) {
                    mi.keepcost = csize(c);
                }
            }
            c = at(c, csize(c));
        }
    }
    mi.hblks = sp->directCount;
    mi.hblkhd = sp->directBytes;
    mi.usmblks = sp->maxFootprint;
    // Everything mapped that is not a free block counts as in use, including the state, headers
    // and trailers.
    mi.uordblks = sp->footprint - mi.fordblks;
    return mi;
}

void mspace_malloc_stats(mspace msp) {
    Space* sp = checkSpace(msp);
    if (sp == nullptr) {
        return;
    }
    struct jlib_mallinfo mi = mspace_mallinfo(msp);
    fprintf(stderr, "max system bytes = %10lu\n", static_cast<unsigned long>(sp->maxFootprint));
    fprintf(stderr, "system bytes     = %10lu\n", static_cast<unsigned long>(sp->footprint));
    fprintf(stderr, "in use bytes     = %10lu\n", static_cast<unsigned long>(mi.uordblks));
}

// Returns the rounded capacity, which can exceed the size asked for: 112 for a 100-byte request
// that got a 128-byte block. The owner is not checked here.
size_t mspace_usable_size(const void* mem) {
    if (mem == nullptr) {
        return 0;
    }
    const Chunk* c = chunkOf(mem);
    if ((c->head & CINUSE) == 0) {
        return 0;
    }
    return csize(c) - kHeader;
}

// The settings apply to all spaces in the process, including existing ones. Returns 1 when the
// value was accepted, otherwise 0.
int mspace_mallopt(int param, int value) {
    Params& p = params();
    // -1 becomes the largest size, which no block reaches, so it turns trimming on free or direct
    // mapping off.
    size_t v = value == -1 ? SIZE_MAX : static_cast<size_t>(static_cast<unsigned int>(value));
    switch (param) {
    case MSPACE_TRIM_THRESHOLD:
        p.trimThreshold = v;
        return 1;
    case MSPACE_GRANULARITY:
        // roundUp masks with the granularity, so it must be a power of two, and at least a page to
        // keep mappings whole pages.
        if (value > 0 && v >= p.pageSize && (v & (v - 1)) == 0) {
            p.granularity = v;
            return 1;
        }
        return 0;
    case MSPACE_MMAP_THRESHOLD:
        p.mmapThreshold = v;
        return 1;
    default:
        return 0;
    }
}

}  // extern "C"
