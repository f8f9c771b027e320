// Several model cores seen as one model. A text address begins with the
// model's name ("/Mixing/InputChannel:3/..."), a numeric address with the
// model's index; every operation goes to that core. The collection also
// fans the node notifications of its cores out to its own observers.
#ifndef MODELFRAMEWORK_MODELCORECOLLECTION_H
#define MODELFRAMEWORK_MODELCORECOLLECTION_H

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/IModelNodeObserver.h"
#include "ModelFramework/ModelCore.h"
#include "ModelFramework/ObserverSlots.h"

namespace ModelFramework {


class ModelCoreCollection : public IModelDataCollection, public IModelNodeObserver {
public:
    static constexpr unsigned int ROOT_INDEX = 0xFFFFFFFFu;

    ModelCoreCollection();
    ~ModelCoreCollection() override;

    unsigned int addModelName(const char* name);
    unsigned int installModel(ModelCore& core, const char* name);
    unsigned int uninstallModel(ModelCore& core);
    // ROOT_INDEX for "" or "/", the number of entries when nothing matches.
    unsigned int indexOfModels(const char* text) const;

    const char* name() const override { return "/"; }
    bool isNodeAddress(const char* text, size_t length) const override;
    unsigned int getModelData(IModelData*& out, const char* text, size_t length) override;
    unsigned int getModelData(IModelData*& out, const unsigned int* number, size_t words) override;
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

    unsigned int dataChanged(const IModelDataCollection& source, const unsigned int* number, size_t words,
                             unsigned int reason) override;

    size_t nodeListCount() const { return m_NodeObservers.size(); }

private:
    ModelCoreCollection(const ModelCoreCollection&) = delete;
    ModelCoreCollection& operator=(const ModelCoreCollection&) = delete;

    typedef std::vector<unsigned int> Words;
    struct Model {
        ModelCore* core;
        std::string name;
    };
    struct NodeList {
        ObserverSlots<IModelNodeObserver> observers;
    };
    // Word by word, as std::less of the words orders them (the lists of one
    // model stand together), also against an address in place: observers
    // join and leave without a copy of their address.
    struct NodeLess {
        typedef void is_transparent;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const
        {
            return std::lexicographical_compare(begin(a), end(a), begin(b), end(b));
        }
        static const unsigned int* begin(const Words& words) { return words.data(); }
        static const unsigned int* end(const Words& words) { return words.data() + words.size(); }
        static const unsigned int* begin(const ModelCore::NumAddressView& view) { return view.words; }
        static const unsigned int* end(const ModelCore::NumAddressView& view) { return view.words + view.size; }
    };

    unsigned int modelCount() const { return static_cast<unsigned int>(m_Models.size()); }
    // The core of a numeric address after the common checks, null with
    // *code set (null address, 1 word or fewer, index too large, no core).
    ModelCore* coreOf(const unsigned int* number, size_t words, unsigned int* code) const;
    // The core that a data call or write goes to, after the refusals in
    // their order (rootCode answers the collection's root; depthNeeded
    // refuses an address of depth 0).
    ModelCore* routedCore(const unsigned int* number, size_t words, unsigned int rootCode, bool depthNeeded,
                          unsigned int* code) const;
    // The core of a text address and the text that the core reads.
    ModelCore* coreOfText(const char* text, size_t length, bool withSlash, const char** rest, size_t* restLength,
                          unsigned int* code) const;
    // The same for the model at index, found by the caller already.
    ModelCore* coreAt(unsigned int index, const char* text, size_t length, bool withSlash, const char** rest,
                      size_t* restLength, unsigned int* code) const;
    static Words nodePart(const unsigned int* number);
    static ModelCore::NumAddressView nodePartView(const unsigned int* number)
    {
        return ModelCore::NumAddressView{number, size_t(number[1]) + 2};
    }
    void walkList(const Words& part, const unsigned int* number, size_t words, unsigned int reason);
    void dropModelLists(unsigned int index, ModelCore& core);

    unsigned int m_LargestAddress;
    std::vector<Model> m_Models;
    std::map<Words, NodeList, NodeLess> m_NodeObservers;
};

} // namespace ModelFramework

#endif
