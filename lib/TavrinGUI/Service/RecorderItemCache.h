// One song or folder of the recorder's current folder as the GUI lists it,
// and the sortable list of them. The entry's selection, check mark and play
// state live in the flag word the recorder host keeps per file, so they
// survive every rebuild of the list.
#ifndef TAVRINGUI_SERVICE_RECORDERITEMCACHE_H
#define TAVRINGUI_SERVICE_RECORDERITEMCACHE_H

#include "RecPlay/Core/RecPlayTypes.h"
#include "TavrinGUI/ItemCache.h"
#include "TavrinGUI/Scene/ItemCacheList.h"

namespace TAVRIN {

class RecorderItemCache : public ItemCache {
public:
    enum PLAY_STATE : unsigned int { PLAY_NONE = 0, PLAY_PLAYING = 1, PLAY_RECORDING = 2, PLAY_PAUSED = 4 };
    enum : unsigned int {
        FLAG_LOADED = 0x80000000u,
        FLAG_SELECTED = 0x08000000u,
        FLAG_MARKED = 0x04000000u,
        FLAG_PLAY_STATE = 0x000000FFu
    };

    explicit RecorderItemCache(void* owner = nullptr) : ItemCache(owner) {}
    RecorderItemCache(const RecorderItemCache& other) = default;
    RecorderItemCache& operator=(const RecorderItemCache& other) = default;
    ~RecorderItemCache() override {}

    bool isValid() const override { return true; }

    RecPlay::FileInfo& fileInfo() { return m_Info; }
    const RecPlay::FileInfo& fileInfo() const { return m_Info; }

    bool isLoaded() const { return (m_Info.m_UserFlag & FLAG_LOADED) != 0; }
    bool isSelected() const { return (m_Info.m_UserFlag & FLAG_SELECTED) != 0; }
    bool isMarked() const { return (m_Info.m_UserFlag & FLAG_MARKED) != 0; }
    unsigned int getPlayState() const { return m_Info.m_UserFlag & FLAG_PLAY_STATE; }
    // Each setter hands the whole word to the running host (none: kept here
    // only); always 0.
    unsigned int setLoaded(bool on);
    unsigned int setSelected(bool on);
    unsigned int setMarked(bool on);
    // PLAY_PAUSED adds the paused flag; every other value replaces the state.
    unsigned int setPlayState(unsigned int state);

    bool isFileTypeDir() const { return m_Info.m_Type == 2; }
    bool isFileTypePlayable() const { return m_Info.isSongFile(); }

private:
    unsigned int setFlag(unsigned int bits, bool on);
    unsigned int publishFlag();

    RecPlay::FileInfo m_Info;
};

// What look-ups that miss hand out: no owner, no file, not valid.
class NullRecorderItemCache : public RecorderItemCache {
public:
    NullRecorderItemCache() : RecorderItemCache(nullptr) {}
    bool isValid() const override { return false; }
    static const NullRecorderItemCache& instance();
};

// The entries with the recorder's five sort keys: 0 check mark, 1 folder
// or file, 2 name, 3 artist, 4 length.
class RecorderItemCacheListCore : public ItemCacheListT<RecorderItemCache> {
public:
    static constexpr unsigned int NoneSelected = 0xFFFFFFFFu;
    enum SORT_KEY : unsigned int { SORT_CHECK = 0, SORT_TYPE = 1, SORT_TITLE = 2, SORT_ARTIST = 3, SORT_TIME = 4 };

    RecorderItemCacheListCore(unsigned int count, DateTypeEnum dateType, TimeTypeEnum timeType);
    ~RecorderItemCacheListCore() override {}

    unsigned int sortHistoryMax() const override { return 5; }
    int sortCore(unsigned int key, bool reverse, const RecorderItemCache& a, const RecorderItemCache& b,
                 bool first) const override;
    // The newest key when it names one of the five, else 1; 0 without history.
    unsigned int getSortModeEnum() const;

protected:
    // The owner every entry of this list carries (the comparison finds the
    // history through it).
    void* ownerTag() { return static_cast<ItemCacheListT<RecorderItemCache>*>(this); }
};

}  // namespace TAVRIN

#endif
