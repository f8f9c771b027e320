// Scene and library banks held in memory, with reads and writes that can be
// made to fail, handed to the item lists in place of the process's banks.
#ifndef TAVRINGUI_SCENE_TESTS_FAKELISTS_H
#define TAVRINGUI_SCENE_TESTS_FAKELISTS_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "MMSFunc/mmsf_ILibraryList.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "TavrinGUI/Scene/ItemCacheSources.h"

namespace scenetest {

// Status 0 means success. The fakes return this one value both for a handle that matches no entry
// and for a failure the test asked for, so the code alone does not tell the two apart.
const unsigned int kFail = 0x80000000u;

inline JVariant text(const std::string& value)
{
    return JVariant(value.c_str(), JVariant::kMaxStringBlock);
}

// What both kinds of bank share: entries with a file name, information
// parameters by address (and index vector) and a time stamp.
struct Entry {
    std::string file;
    // Filled in by FakeSceneList::scene(); add() leaves it empty, so library entries have no
    // number.
    std::string number;
    // Keyed by FakeBank::key(). A parameter without indices is stored under its bare path, which
    // is why scene() and preset() can write "Info/Title" directly and getInfoPrm() finds it with a
    // count of 0.
    std::map<std::string, JVariant> info;
    FILECACHE::FileAccessor::DateTime stamp;
};

// Implements the calls that the scene and library interfaces have in common, so that each derived
// fake adds just its own. A handle is a pair of index and file name, and the calls that act on one
// entry resolve it through entryOf(). The fail members are switches a test sets before it runs the
// code under test.
template <class Interface>
class FakeBank : public Interface {
public:
    // The returned reference points into a vector. A later add() may reallocate and a removal
    // shifts the entries, so finish with the reference before changing the bank again.
    Entry& add(const std::string& file)
    {
        entries.push_back(Entry{file, "", {}, {}});
        return entries.back();
    }
    MMSFUNC::ListItemHandle handleOf(unsigned int i) const
    {
        MMSFUNC::ListItemHandle h;
        // An index past the end gives a default handle, which find() also returns when it has no
        // match.
        if (i < entries.size()) {
            (void)h.set(i, entries[i].file);
        }
        return h;
    }
    // Index and file name must both still agree, which makes handles go stale when the bank
    // changes. With files a, b, c, removing a moves b to index 0; the old handle for b (1, "b")
    // now meets c and gives null, and the old handle for c (2, "c") is out of range. This relies
    // on file names being distinct within a bank.
    Entry* entryOf(const MMSFUNC::ListItemHandle& h)
    {
        return h.isValid() && h.index() < entries.size() && entries[h.index()].file == h.fileName() ? &entries[h.index()]
                                                                                                     : nullptr;
    }
    const Entry* entryOf(const MMSFUNC::ListItemHandle& h) const
    {
        // The non-const overload only looks up and changes nothing, so the cast merely avoids a
        // second copy of the checks.
        return const_cast<FakeBank*>(this)->entryOf(h);
    }
    // Appends each index after a colon: path "A/B" with indices {3, 1} gives "A/B:3:1". With a
    // count of 0 the index pointer is not read and may be null.
    static std::string key(const char* path, const unsigned int* indices, unsigned int count)
    {
        std::string k = path;
        for (unsigned int i = 0; i < count; ++i) {
            k += ":" + std::to_string(indices[i]);
        }
        return k;
    }

    unsigned int beginEditPrm(const MMSFUNC::ListItemHandle& h) override
    {
        // Counted before the handle and failBegin are looked at, so refused attempts count too.
        // endEditPrm() does the same, which lets a test compare begun with ended even on failure
        // paths.
        ++begun;
        return entryOf(h) != nullptr && !failBegin ? 0u : kFail;
    }
    unsigned int endEditPrm(const MMSFUNC::ListItemHandle& h) override
    {
        ++ended;
        return entryOf(h) != nullptr && !failEnd ? 0u : kFail;
    }
    unsigned int setInfoPrm(const MMSFUNC::ListItemHandle& h, const char* path, const unsigned int* indices,
                            unsigned int count, const JVariant& value, unsigned int) override
    {
        Entry* e = entryOf(h);
        // failWrites holds bare paths without indices, so one entry makes the parameter fail at
        // every index. An unmatched handle returns writeFailure as well, not kFail, should a test
        // have changed it. No open edit is demanded here.
        if (e == nullptr || failWrites.count(path) != 0) {
            return writeFailure;
        }
        e->info[key(path, indices, count)] = value;
        return 0;
    }
    unsigned int setInfoStringPrm(const MMSFUNC::ListItemHandle& h, const char* path, const unsigned int* indices,
                                  unsigned int count, const char* value, unsigned int option) override
    {
        // Goes through setInfoPrm(), so failWrites and writeFailure apply to text as well. The
        // value must not be null, since it is turned into a std::string.
        return setInfoPrm(h, path, indices, count, text(value), option);
    }
    unsigned int getInfoPrm(const MMSFUNC::ListItemHandle& h, const char* path, const unsigned int* indices,
                            unsigned int count, JVariant& value, unsigned int) const override
    {
        const Entry* e = entryOf(h);
        if (e == nullptr || failReads.count(path) != 0) {
            return kFail;
        }
        const auto found = e->info.find(key(path, indices, count));
        // A parameter that was never written is a read failure, not an empty value, and the
        // caller's variant is left as it was.
        if (found == e->info.end()) {
            return kFail;
        }
        value = found->second;
        return 0;
    }
    std::string fileName(const MMSFUNC::ListItemHandle& h) const override
    {
        const Entry* e = entryOf(h);
        return e != nullptr ? e->file : std::string();
    }
    unsigned int dateTime(const MMSFUNC::ListItemHandle& h, FILECACHE::FileAccessor::DateTime& out,
                          bool) const override
    {
        const Entry* e = entryOf(h);
        if (e == nullptr) {
            return kFail;
        }
        out = e->stamp;
        return 0;
    }
    bool isDirty(const MMSFUNC::ListItemHandle&, unsigned int, bool) override { return false; }
    bool isValid(const MMSFUNC::ListItemHandle& h) const override { return entryOf(h) != nullptr; }
    std::string currentDir() const override { return "/fake"; }
    MMSFUNC::ListItemHandle item(unsigned int i) const override { return handleOf(i); }
    unsigned int size() const override { return static_cast<unsigned int>(entries.size()); }
    unsigned int refresh() override { return 0; }
    unsigned int cyclicCheck(unsigned int) override { return 0; }
    unsigned int startCheck() override { return 0; }
    unsigned int stopCheck() override { return 0; }
    bool isOperatable() const override { return true; }
    unsigned int remove(const MMSFUNC::ListItemHandle& h) override
    {
        if (entryOf(h) == nullptr) {
            return kFail;
        }
        // Entries behind the erased one move down by one, so handles taken for them earlier no
        // longer match and must be fetched again.
        entries.erase(entries.begin() + h.index());
        return 0;
    }

    std::vector<Entry> entries;
    std::set<std::string> failReads;
    std::set<std::string> failWrites;
    // Can be set to another code, so that a test can see whether the caller passes the bank's own
    // failure on.
    unsigned int writeFailure = kFail;
    bool failBegin = false;
    bool failEnd = false;
    int begun = 0;
    int ended = 0;
};

class FakeSceneList : public FakeBank<MMSFUNC::ISceneList> {
public:
    // A stored scene with title, comment, protection and fade settings.
    Entry& scene(const std::string& number, const std::string& title, unsigned int protect = 0,
                 unsigned int fadeTime = 10, unsigned int fadeOn = 0)
    {
        // The file name is derived from the number, "12" giving "12.zqs". It stays fixed
        // afterwards, even through changeNumber().
        Entry& e = add(number + ".zqs");
        e.number = number;
        e.info["Info/Title"] = text(title);
        e.info["Info/Comment"] = text("about " + title);
        e.info["Info/Protect"] = JVariant(protect);
        e.info["Fading/FadeTime"] = JVariant(fadeTime);
        e.info["Fading/On"] = JVariant(fadeOn);
        return e;
    }

    unsigned int store(const char* number, const char* title, const char* comment, const char*, unsigned int,
                       unsigned int, MMSFUNC::ExternalOutput*, const MMSFUNC::ExternalInput*) override
    {
        // Counts attempts, including those that failStore then refuses.
        ++stores;
        if (failStore) {
            return kFail;
        }
        // Appends a new entry even when the number is already held; find() then returns the
        // earlier one.
        Entry& e = scene(number, title);
        // Replaces the "about ..." comment that scene() has just written. A null comment is stored
        // as empty text.
        e.info["Info/Comment"] = text(comment != nullptr ? comment : "");
        return 0;
    }
    unsigned int recall(const MMSFUNC::ListItemHandle& h, unsigned int, MMSFUNC::ExternalOutput*,
                        const MMSFUNC::ExternalInput*) override
    {
        if (entryOf(h) == nullptr) {
            return kFail;
        }
        // Logs the number in call order and only for a matched handle, so a test can check which
        // scenes were recalled and in what sequence.
        recalled.push_back(entryOf(h)->number);
        return 0;
    }
    unsigned int refreshFilterCache(const MMSFUNC::ExternalInput*) override { return 0; }
    MMSFUNC::ListItemHandle find(const char* number) const override
    {
        for (unsigned int i = 0; i < entries.size(); ++i) {
            // Numbers are compared as text, so "1" does not find "01". A null number finds
            // nothing.
            if (number != nullptr && entries[i].number == number) {
                return handleOf(i);
            }
        }
        return MMSFUNC::ListItemHandle();
    }
    unsigned int changeNumber(const MMSFUNC::ListItemHandle& h, const char* number) override
    {
        Entry* e = entryOf(h);
        if (e == nullptr) {
            return kFail;
        }
        // Only the number changes. Handles compare the file name, so those taken before the change
        // still match this entry.
        e->number = number;
        return 0;
    }
    // Copying, exporting, importing and pasting are not modelled and answer kFail, whereas the
    // undo calls report success and leave the entries alone.
    unsigned int copy(MMSFUNC::ISceneList&, const char*, const char*, bool) override { return kFail; }
    unsigned int undoForRecall(bool, unsigned int, unsigned int) override { return 0; }
    unsigned int undoForStore(bool, unsigned int) override { return 0; }
    unsigned int lastOperation() const override { return 0; }
    unsigned int undoForRemove(bool, unsigned int) override { return 0; }
    unsigned int undoForCopy(bool, unsigned int) override { return 0; }
    unsigned int lastFileOperation() const override { return 0; }
    unsigned int exportSceneData(const MMSFUNC::ListItemHandle&, unsigned int, MMSFUNC::FieldCache&) override
    {
        return kFail;
    }
    unsigned int exportSceneInfoData(const MMSFUNC::ListItemHandle&, MMSFUNC::FieldCache&) override { return kFail; }
    unsigned int importSceneInfoData(const MMSFUNC::ListItemHandle&, const MMSFUNC::FieldCache&) override
    {
        return kFail;
    }
    unsigned int refreshGlobalPasteCache(bool) override { return 0; }
    unsigned int globalPaste(const MMSFUNC::ListItemHandle&) override { return kFail; }
    std::string numberString(const MMSFUNC::ListItemHandle& h) const override
    {
        const Entry* e = entryOf(h);
        return e != nullptr ? e->number : std::string();
    }
    MMSFUNC::ListItemHandle lastSceneItem() const override { return MMSFUNC::ListItemHandle(); }
    // Declaring this overload hides the base template's item(unsigned int); the using-declaration
    // after it makes the index form callable again.
    MMSFUNC::SceneItem* item(const MMSFUNC::ListItemHandle&) const override { return nullptr; }
    using FakeBank<MMSFUNC::ISceneList>::item;
    bool isCurrentDataCached(const MMSFUNC::ListItemHandle&) const override { return false; }
    unsigned int cacheCurrentData(const MMSFUNC::ListItemHandle&) override { return 0; }
    unsigned int uncacheCurrentData(const MMSFUNC::ListItemHandle&) override { return 0; }
    unsigned int compensateSceneItem(unsigned int) override { return 0; }
    unsigned int compensateMMS() override { return 0; }
    unsigned int clearAllItems(bool) override
    {
        entries.clear();
        return 0;
    }
    unsigned int clearGarbageFiles() override { return 0; }

    int stores = 0;
    bool failStore = false;
    std::vector<std::string> recalled;
};

class FakeLibraryList : public FakeBank<MMSFUNC::ILibraryList> {
public:
    // Comment and icon start empty and the colour is fixed. They are written all the same, because
    // reading an absent parameter would fail.
    Entry& preset(const std::string& file, const std::string& type, unsigned int channel, const std::string& title,
                  const std::string& category, unsigned int rating = 0, unsigned int protect = 0)
    {
        Entry& e = add(file);
        e.info["Info/ChType"] = text(type);
        e.info["Info/Ch"] = JVariant(channel);
        e.info["Info/Title"] = text(title);
        e.info["Info/Comment"] = text("");
        e.info["Info/Category"] = text(category);
        e.info["Info/Icon"] = text("");
        e.info["Info/Color"] = text("Blue");
        e.info["Info/Rating"] = JVariant(rating);
        e.info["Info/Protect"] = JVariant(protect);
        return e;
    }

    unsigned int store(MMSFUNC::ListItemHandle* out, const MMSFUNC::ListItemHandle* over, const char* chType,
                       unsigned int ch, const char* title, const char* comment, const char* category, const char*,
                       unsigned int, unsigned int) override
    {
        if (failStore) {
            return kFail;
        }
        // Without a handle to overwrite, or with one that no longer matches, the store falls
        // through to a new entry. Its file is named after the count before adding: with two
        // entries held it becomes "new2.zqp".
        Entry* target = over != nullptr ? entryOf(*over) : nullptr;
        if (target == nullptr) {
            target = &preset("new" + std::to_string(entries.size()) + ".zqp", chType, ch, title, category);
        }
        // These writes serve the overwrite case and also supply the comment, which preset() leaves
        // empty. Rating, protection, icon and colour of an overwritten entry keep their values.
        target->info["Info/ChType"] = text(chType);
        target->info["Info/Ch"] = JVariant(ch);
        target->info["Info/Title"] = text(title);
        target->info["Info/Comment"] = text(comment);
        target->info["Info/Category"] = text(category);
        if (out != nullptr) {
            for (unsigned int i = 0; i < entries.size(); ++i) {
                // The index is recovered by address, since target may be an old or a new entry.
                // Nothing is added between choosing target and this search, so the pointer still
                // holds.
                if (&entries[i] == target) {
                    *out = handleOf(i);
                }
            }
        }
        return 0;
    }
    unsigned int recall(const MMSFUNC::ListItemHandle& h, const char* chType, unsigned int ch, const char* part,
                        unsigned int) override
    {
        if (entryOf(h) == nullptr) {
            return kFail;
        }
        // Joins the destination as type, channel and part: "X", 3 and "Y" are logged as "X/3/Y".
        // Which preset was recalled is not recorded.
        recalled.push_back(std::string(chType) + "/" + std::to_string(ch) + "/" + part);
        return 0;
    }
    unsigned int refreshRecallSafeCache() override { return 0; }
    unsigned int copy(MMSFUNC::ILibraryList&, const MMSFUNC::ListItemHandle&, MMSFUNC::ListItemHandle&, bool) override
    {
        return kFail;
    }
    unsigned int itemNum() const override { return size(); }
    MMSFUNC::ListItemHandle lastLibraryItem() const override { return MMSFUNC::ListItemHandle(); }
    unsigned int clearAllItems() override
    {
        entries.clear();
        return 0;
    }

    bool failStore = false;
    std::vector<std::string> recalled;
};

// Hands the banks to the item lists for the life of a test; banks left
// null have no list.
class Banks {
public:
    // Just one instance may be alive at a time, because current() holds a single pointer. It is
    // set before the sources are installed, so a lookup made from then on finds the banks.
    Banks()
    {
        current() = this;
        // Static, because the table is handed over by address and has to outlive the constructor.
        static const TAVRIN::itemcache::ListSources sources = {&sceneOf, &libraryOf};
        TAVRIN::itemcache::setListSources(&sources);
    }
    ~Banks()
    {
        // Reverse of the constructor: the sources are withdrawn first, and only then is the
        // pointer they read cleared.
        TAVRIN::itemcache::setListSources(nullptr);
        current() = nullptr;
    }
    FakeSceneList sceneA, sceneB;
    FakeLibraryList libraryA, libraryB;
    bool withScenes = true;
    bool withLibraries = true;

private:
    // The source callbacks take just a bank number and have no place for an object, so they reach
    // the instance through this function-local static, which also needs no definition outside the
    // header.
    static Banks*& current()
    {
        static Banks* banks = nullptr;
        return banks;
    }
    static MMSFUNC::ISceneList* sceneOf(unsigned int bank)
    {
        Banks* b = current();
        // Bank 0 is A and any other number is B. Clearing withScenes makes both scene banks
        // disappear while the library banks remain.
        return b == nullptr || !b->withScenes ? nullptr : (bank == 0 ? &b->sceneA : &b->sceneB);
    }
    static MMSFUNC::ILibraryList* libraryOf(unsigned int bank)
    {
        Banks* b = current();
        return b == nullptr || !b->withLibraries ? nullptr : (bank == 0 ? &b->libraryA : &b->libraryB);
    }
};

}  // namespace scenetest

#endif
