// The records the scene, library and file lists hold: one per scene slot,
// library entry or file of the storage medium.
#ifndef TAVRINGUI_SCENE_ITEMCACHERECORDS_H
#define TAVRINGUI_SCENE_ITEMCACHERECORDS_H

#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinGUI/ItemCache.h"

namespace TAVRIN {

// One scene slot, which may be empty. The slot's number also serves as its unique ID, so it has to
// be set before the record can be told from others.
class SceneItemCache : public ItemCache {
public:
    enum Status : int { STATUS_EMPTY = 0, STATUS_STORED = 1, STATUS_PROTECTED = 2 };

    explicit SceneItemCache(void* owner = nullptr);

    const JVariant& uniqueID() const override { return number; }
    bool isEmpty() const { return status == STATUS_EMPTY; }
    // Lists the writable states instead of excluding the protected one. As status is a plain int,
    // a value outside the enum counts as not writable.
    bool isWritable() const { return status == STATUS_EMPTY || status == STATUS_STORED; }
    bool isNumberValid() const { return number.isValid(); }
    bool isHandleValid() const { return handle.isValid(); }

    bool lastScene;
    JVariant number;
    JVariant title;
    JVariant fadeTimeText;
    unsigned int fadeTime;
    bool fadeOn;
    JVariant comment;
    JVariant dateTimeText;
    int status;
    MMSFUNC::ListItemHandle handle;
};

class LibraryItemCache : public ItemCache {
public:
    // CHTYPE_COUNT is the number of real types, 0 to 11. CHTYPE_NONE lies beyond it, so a loop
    // that stops at the count does not reach it.
    enum ChTypeEnum : unsigned int {
        CHTYPE_CH = 0,
        CHTYPE_STIN = 1,
        CHTYPE_DCA = 2,
        CHTYPE_GRP = 3,
        CHTYPE_MX = 4,
        CHTYPE_MXST = 5,
        CHTYPE_ST = 6,
        CHTYPE_MONO = 7,
        CHTYPE_FXRN = 8,
        CHTYPE_FX = 9,
        CHTYPE_INFX = 10,
        CHTYPE_MTX = 11,
        CHTYPE_COUNT = 12,
        CHTYPE_NONE = 13
    };
    // The values are fixed explicitly and 16 is left out, so they cannot be treated as one
    // unbroken range.
    enum CategoryEnum : unsigned int {
        CATEGORY_INST_ALL = 0,
        CATEGORY_VOCAL = 1,
        CATEGORY_DRUMS = 2,
        CATEGORY_GUITARS = 3,
        CATEGORY_KEYS = 4,
        CATEGORY_HORNS = 5,
        CATEGORY_STRINGS = 6,
        CATEGORY_SPOKEN = 7,
        CATEGORY_INST_OTHERS = 8,
        CATEGORY_INST_UNKNOWN = 9,
        CATEGORY_OUT_ALL = 10,
        CATEGORY_OUTPUT = 11,
        CATEGORY_OUT_OTHERS = 12,
        CATEGORY_OUT_UNKNOWN = 13,
        CATEGORY_FXRTN_ALL = 14,
        CATEGORY_FXRTN = 15,
        CATEGORY_NO_GROUP = 17
    };
    enum RatingEnum : unsigned int { RATING_NONE = 0, RATING_LOW = 1, RATING_MID = 2, RATING_HIGH = 3 };
    // Value 9 is skipped: LIBTYPE_NONE does not directly follow the last real type.
    enum LibTypeEnum : unsigned int {
        LIBTYPE_ALL = 0,
        LIBTYPE_EQ = 1,
        LIBTYPE_GATE = 2,
        LIBTYPE_COMP = 3,
        LIBTYPE_LEVELER = 4,
        LIBTYPE_DUCKER = 5,
        LIBTYPE_GEQ = 6,
        LIBTYPE_FX = 7,
        LIBTYPE_DELAY = 8,
        LIBTYPE_NONE = 10
    };

    explicit LibraryItemCache(void* owner = nullptr);

    // Validity rests on the handle alone, so an entry with a title but no valid handle still
    // counts as invalid.
    bool isValid() const override { return handle.isValid(); }
    bool isHandleValid() const { return handle.isValid(); }

    JVariant title;
    JVariant comment;
    JVariant dateTimeText;
    JVariant icon;
    JVariant color;
    RatingEnum rating;
    unsigned int protect;
    CategoryEnum category;
    ChTypeEnum chType;
    unsigned int channel;
    MMSFUNC::ListItemHandle handle;
};

// One entry of a storage folder. reload() fills it from the show-file list, and the handle links
// it back to that list for later operations.
class FileItemCache : public ItemCache {
public:
    // The order matters: sorting by type compares these values, which puts folders at the top. The
    // show-file list numbers its types differently.
    enum TypeNum : int { TYPE_FOLDER = 0, TYPE_PROJECT = 1, TYPE_OTHER = 2 };

    explicit FileItemCache(void* owner = nullptr);

    JVariant name;
    // Name on the medium with its extension, used to find and load the file. The name field above
    // lacks ".zqf" for a project.
    JVariant fileName;
    JVariant comment;
    TypeNum type;
    // The medium's hidden attribute only; it stays false for an entry that is hidden just for its
    // leading dot.
    bool hidden;
    JVariant dateTimeText;
    // 0 or 1, taken from the medium's protect attribute and compared as a number when sorting by
    // lock.
    unsigned int protect;
    MMSFUNC::ListItemHandle handle;
};

}  // namespace TAVRIN

#endif
