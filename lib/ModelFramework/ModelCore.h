// The model over one root of one parameter field: text and numeric
// addresses, one cached data object per address, attribute reads, node
// observers, change notification from one subscriber's changed flags, and
// saving and loading the whole root.
//
// Numeric address (core form), D being the root's depth: word 0 the depth
// d of the address, words 1..D the node indices, word D+i the channel
// index of level i.
#ifndef MODELFRAMEWORK_MODELCORE_H
#define MODELFRAMEWORK_MODELCORE_H

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/IModelNodeObserver.h"
#include "ModelFramework/IPrivate_ModelDataInterface.h"
#include "ModelFramework/ObserverSlots.h"
#include "ModelFramework/TextIndex.h"

namespace MMS {
class IField;
}

namespace ModelFramework {

class Private_ModelData;

class ModelCore : public IModelDataCollection, public IPrivate_ModelDataInterface {
public:
    static const JVariant NullValue;

    // Shorter arrays first, then word by word as unsigned numbers.
    static int cmpNumAddress(const std::vector<unsigned int>& a, const std::vector<unsigned int>& b)
    {
        return cmpNumAddress(a.data(), a.size(), b.data(), b.size());
    }
    // Inline: the cache's look-ups compare a dozen addresses each.
    static int cmpNumAddress(const unsigned int* a, size_t aWords, const unsigned int* b, size_t bWords)
    {
        if (aWords != bWords) {
            return aWords < bWords ? -1 : 1;
        }
        for (size_t i = 0; i < aWords; ++i) {
            if (a[i] != b[i]) {
                return a[i] < b[i] ? -1 : 1;
            }
        }
        return 0;
    }
    // An address handed in by a caller, looked up without copying it.
    struct NumAddressView {
        const unsigned int* words;
        size_t size;
    };
    struct NumAddressLess {
        typedef void is_transparent;
        bool operator()(const std::vector<unsigned int>& a, const std::vector<unsigned int>& b) const
        {
            return cmpNumAddress(a, b) < 0;
        }
        bool operator()(const std::vector<unsigned int>& a, const NumAddressView& b) const
        {
            return cmpNumAddress(a.data(), a.size(), b.words, b.size) < 0;
        }
        bool operator()(const NumAddressView& a, const std::vector<unsigned int>& b) const
        {
            return cmpNumAddress(a.words, a.size, b.data(), b.size()) < 0;
        }
    };

    // A null root name takes the field's first root. A root of depth 0
    // leaves the core unusable.
    ModelCore(MMS::IField& field, bool clearFlag, const char* rootName, unsigned int subscriber);
    ~ModelCore() override;

    const char* name() const override { return m_RootName; }
    bool isNodeAddress(const char* text, size_t length) const override;
    unsigned int getModelData(IModelData*& out, const char* text, size_t length) override;
    unsigned int getModelData(IModelData*& out, const unsigned int* number, size_t words) override;
    // Node bindings ask for the kind alone: read without making a data
    // object that would go again at once.
    unsigned int kindOf(const unsigned int* number, size_t words) override;
    unsigned int setValue(const unsigned int* number, size_t words, const JVariant& value, uint8 tag) override;
    JVariant value(const unsigned int* number, size_t words, bool clearChanged, uint8* tagOut,
                   unsigned int* err) const override;
    unsigned int depthOfNumberAddress(const unsigned int* number, size_t words) const override;
    unsigned int sizeOfAddressNumber(const unsigned int* number, size_t words, unsigned int level,
                                     unsigned int* err) const override;
    unsigned int setAddressNumber(unsigned int* number, size_t words, unsigned int level,
                                  unsigned int value) const override;
    unsigned int addressNumber(const unsigned int* number, size_t words, unsigned int level,
                               unsigned int* err) const override;
    size_t numberAddressSize(unsigned int* err) const override;
    unsigned int stringToNumber(unsigned int* number, size_t words, const char* text, size_t bound) const override;
    unsigned int sizeOfChildNodes(const char* text, size_t bound, unsigned int* err) const override;
    const char* childNodeName(const char* text, size_t length, unsigned int index, size_t* nameSize,
                              unsigned int* err) const override;
    unsigned int childNodeNumberSize(const char* text, size_t length, unsigned int index,
                                     unsigned int* err) const override;
    bool isEqualNode(const unsigned int* a, const unsigned int* b) const override;
    unsigned int registerNodeObserver(IModelNodeObserver& observer, const unsigned int* number, size_t words) override;
    unsigned int unregisterNodeObserver(IModelNodeObserver& observer, const unsigned int* number,
                                        size_t words) override;

    unsigned int valueType(const unsigned int* number, size_t words, unsigned int* err) const override;
    JVariant defaultValue(const unsigned int* number, size_t words, unsigned int* err) const override;
    JVariant nominalValue(const unsigned int* number, size_t words, unsigned int* err) const override;
    JVariant minimumValue(const unsigned int* number, size_t words, unsigned int* err) const override;
    JVariant maximumValue(const unsigned int* number, size_t words, unsigned int* err) const override;
    unsigned int scalingValue(const unsigned int* number, size_t words, unsigned int* err) const override;
    JVariant stepValue(const unsigned int* number, size_t words, unsigned int* err) const override;
    unsigned int kind(const unsigned int* number, size_t words, unsigned int* err) const override;
    // Kinds come from the tree's descriptors, which do not change once built.
    bool fixedKinds() const override { return true; }
    unsigned int release(const unsigned int* number, size_t words, IModelData* data) override;

    // Writes the root's export data to a file (through a temporary file
    // renamed over the old one, so a failure keeps the old file).
    unsigned int save(const char* path) const;
    // Imports a file written by save and, when that worked, notifies.
    unsigned int load(const char* path);
    // Walks the changed elements of the subscriber's dirty area and tells
    // the data objects and node observers.
    unsigned int notify();
    unsigned int notifyNodeObservers(const unsigned int* address, unsigned int reason);

    size_t cacheSize() const { return m_Cache.size(); }
    size_t nodeListCount() const { return m_NodeObservers.size(); }

private:
    ModelCore(const ModelCore&) = delete;
    ModelCore& operator=(const ModelCore&) = delete;

    typedef std::vector<unsigned int> Words;
    struct NodeList {
        ObserverSlots<IModelNodeObserver> observers;
    };

    const char* root() const { return m_RootName[0] != '\0' ? m_RootName : nullptr; }
    // false (err set to ERR_NOMODEL) without a field or for a short address.
    bool usable(const unsigned int* number, size_t words, unsigned int* err) const;
    const unsigned int* nodes(const unsigned int* number) const { return number[0] == 0 ? nullptr : number + 1; }
    const unsigned int* channels(const unsigned int* number) const
    {
        return number[0] == 0 ? nullptr : number + 1 + m_Depth;
    }
    unsigned int levelCheck(const unsigned int* number, size_t words, unsigned int level) const;
    // Whether the tree holds the address (its node, and a parameter's
    // element), with the node's category: 0 or ERR_OUTOFRANGE.
    unsigned int treeHolds(const unsigned int* number, unsigned char& category) const;
    // Forgets every text remembered below once there are too many, before
    // one more is remembered.
    void forgetTextsIfFull() const;
    template <typename Read>
    JVariant readAttribute(const unsigned int* number, size_t words, unsigned int* err, Read read) const;
    template <typename Read>
    unsigned int readNumber(const unsigned int* number, size_t words, unsigned int* err, unsigned int failed,
                            Read read) const;
    void notifyElement(const Words& address);
    static Words nodePart(const unsigned int* number);
    static NumAddressView nodePartView(const unsigned int* number)
    {
        return NumAddressView{number, size_t(number[0]) + 1};
    }

    char m_RootName[24];
    MMS::IField* m_Field;
    bool m_ClearFlag;
    unsigned int m_Subscriber;
    unsigned int m_Depth;
    mutable char m_ChildName[24];
    // Hashed: a page looks up each of its bindings' addresses as it opens.
    struct WordsHash {
        size_t operator()(const Words& words) const
        {
            size_t hash = words.size();
            for (const unsigned int word : words) {
                hash ^= word + 0x9E3779B9u + (hash << 6) + (hash >> 2);
            }
            return hash;
        }
    };
    std::unordered_map<Words, Private_ModelData*, WordsHash> m_Cache;
    // The key of a look-up by a caller's address, kept so that looking up
    // allocates nothing.
    Words m_Probe;
    // The numeric address of each text resolved before: the core keeps the
    // root's shape it was built on (as the cached objects above do), and
    // pages bind the same texts each time they open.
    // With the data object the text led to, until that object goes: a page
    // binding a text again finds its object by the text alone.
    struct Known {
        Words number;
        IModelData* data = nullptr;
    };
    mutable TextIndex<Known> m_Numbers;
    // The texts that lead to each cached object, forgotten with it.
    mutable std::unordered_multimap<const IModelData*, Known*> m_TextsOf;
    // Texts the tree refused, with the words left and the result.
    struct Refusal {
        Words number;
        unsigned int code;
    };
    mutable TextIndex<Refusal> m_Refused;
    std::map<Words, NodeList, NumAddressLess> m_NodeObservers;
};

} // namespace ModelFramework

#endif
