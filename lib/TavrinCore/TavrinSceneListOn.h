// The application's side of a scene bank over any base list: its store,
// recall and recall undo moved to the right thread, and scene operations
// held back while the banks are still being synchronised.
#ifndef TAVRINCORE_TAVRINSCENELISTON_H
#define TAVRINCORE_TAVRINSCENELISTON_H

#include "TavrinCore/TavrinSceneListRouting.h"

namespace MMSFUNC {
class ExternalInput;
class ExternalOutput;
}

namespace TAVRIN {

// BaseList: the exclusive scene list of the scene memory (store, recall,
// undoForRecall, isOperatable and numberString as it has them).
template <class BaseList>
class TavrinSceneListOn : public BaseList {
public:
    explicit TavrinSceneListOn(unsigned int category) : m_Routing(category) {}

    unsigned int store(const char* number, const char* title, const char* comment, const char* owner,
                       unsigned int subscribedId, unsigned int factor, MMSFUNC::ExternalOutput* output,
                       const MMSFUNC::ExternalInput* input) override
    {
        return m_Routing.store(number, title, comment, owner, subscribedId, factor, [&]() {
            return BaseList::store(number, title, comment, owner, subscribedId, factor, output, input);
        });
    }
    unsigned int recall(const MMSFUNC::ListItemHandle& item, unsigned int factor, MMSFUNC::ExternalOutput* output,
                        const MMSFUNC::ExternalInput* input) override
    {
        return m_Routing.recall(item, this->numberString(item), factor,
                                [&]() { return BaseList::recall(item, factor, output, input); });
    }
    unsigned int undoForRecall(bool queryOnly, unsigned int factor, unsigned int subscribeId) override
    {
        // A query changes nothing: the list answers it wherever it is asked.
        if (queryOnly) {
            return BaseList::undoForRecall(true, factor, subscribeId);
        }
        return m_Routing.undoForRecall(factor, subscribeId,
                                       [&]() { return BaseList::undoForRecall(false, factor, subscribeId); });
    }
    bool isOperatable() const override { return TavrinSceneListRouting::isOperatable(); }
    unsigned int isOnlineClient(bool& online) const { return TavrinSceneListRouting::isOnlineClient(online); }
    unsigned int category() const { return m_Routing.category(); }

private:
    TavrinSceneListRouting m_Routing;
};

} // namespace TAVRIN

#endif
