/*
 * Changes the flag word of a recorder entry and compares entries for the sortable list. Each
 * setter alters its bits in the entry's own FileInfo first and then hands the whole word to the
 * host under the file's name, so the entry keeps the change even when no host is running.
 */
#include "TavrinGUI/Service/RecorderItemCache.h"

#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"

#include <cstring>

namespace TAVRIN {

unsigned int RecorderItemCache::publishFlag()
{
    // Fetched for every write: the host may have started or ended since.
    const std::shared_ptr<RecPlay::IRecPlayHost> host = TavrinRecPlayFacade().getHost();
    if (host != nullptr) {
        (void)host->setUserFlag(m_Info.m_Name.c_str(), m_Info.m_UserFlag);
    }
    return 0;
}

unsigned int RecorderItemCache::setFlag(unsigned int bits, bool on)
{
    if (on) {
        m_Info.m_UserFlag |= bits;
    } else {
        m_Info.m_UserFlag &= ~bits;
    }
    return publishFlag();
}

unsigned int RecorderItemCache::setLoaded(bool on)
{
    return setFlag(FLAG_LOADED, on);
}
unsigned int RecorderItemCache::setSelected(bool on)
{
    return setFlag(FLAG_SELECTED, on);
}
unsigned int RecorderItemCache::setMarked(bool on)
{
    return setFlag(FLAG_MARKED, on);
}

unsigned int RecorderItemCache::setPlayState(unsigned int state)
{
    // Pausing only adds its bit, so a playing entry goes from 1 to 5 and still tells what was
    // paused. Setting PLAY_PLAYING later brings it back to 1; the mask leaves the loaded, selected
    // and marked bits alone.
    if (state == PLAY_PAUSED) {
        m_Info.m_UserFlag |= PLAY_PAUSED;
    } else {
        m_Info.m_UserFlag = (m_Info.m_UserFlag & ~FLAG_PLAY_STATE) | (state & FLAG_PLAY_STATE);
    }
    return publishFlag();
}

const NullRecorderItemCache& NullRecorderItemCache::instance()
{
    static const NullRecorderItemCache item;
    return item;
}

RecorderItemCacheListCore::RecorderItemCacheListCore(unsigned int count, DateTypeEnum dateType, TimeTypeEnum timeType)
    : ItemCacheListT<RecorderItemCache>(count, dateType, timeType)
{
}

int RecorderItemCacheListCore::sortCore(unsigned int key, bool reverse, const RecorderItemCache& left,
                                        const RecorderItemCache& right, bool) const
{
    // Reversing swaps the operands, so equal entries still give 0.
    const RecorderItemCache& a = reverse ? right : left;
    const RecorderItemCache& b = reverse ? left : right;
    const auto order = [](bool aFirst, bool bFirst) { return aFirst && !bFirst ? 1 : (bFirst && !aFirst ? -1 : 0); };
    switch (key) {
        // Unmarked entries, and for the next key files, rank first; reverse puts marked entries or
        // folders first.
        case SORT_CHECK: return order(!a.isMarked(), !b.isMarked());
        case SORT_TYPE: return order(!a.isFileTypeDir(), !b.isFileTypeDir());
        case SORT_TITLE: {
            // Compares bytes, so upper and lower case differ.
            const int c = std::strcmp(a.fileInfo().m_Name.c_str(), b.fileInfo().m_Name.c_str());
            return c < 0 ? 1 : (c > 0 ? -1 : 0);
        }
        case SORT_ARTIST: {
            const int c = a.fileInfo().m_Artist.compare(b.fileInfo().m_Artist);
            return c < 0 ? 1 : (c > 0 ? -1 : 0);
        }
        case SORT_TIME:
            return a.fileInfo().m_PlayTime < b.fileInfo().m_PlayTime
                       ? 1
                       : (a.fileInfo().m_PlayTime > b.fileInfo().m_PlayTime ? -1 : 0);
        default: return 0;
    }
}

unsigned int RecorderItemCacheListCore::getSortModeEnum() const
{
    if (getSortHistory().empty()) {
        return 0;
    }
    const unsigned int key = sortKey();
    return key < 5 ? key : 1;
}

}  // namespace TAVRIN
