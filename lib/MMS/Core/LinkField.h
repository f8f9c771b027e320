// The parameter field with links: the locked field facade over the link
// engine instead of a plain worker, with the link operations on top. Every
// set runs the links of the parameter, whole-root exports and imports carry
// the links, and every call holds the field's locks for its whole length.
#ifndef MMS_CORE_LINKFIELD_H
#define MMS_CORE_LINKFIELD_H

#include <cstddef>
#include <new>

#include "MMS/Core/FieldFacade.h"
#include "MMS/Core/ILink.h"
#include "MMS/Core/LinkBase.h"
#include "MMS/Core/SearchTree.h"

namespace MMS {

class LinkField : public FieldFacade<LinkBase, LinkField>, public ILink {
public:
    // trigger fires on parameter changes, linkTrigger on link changes; the
    // lock object is not owned, null means no locking at all.
    LinkField(IEventFlagTrigger* trigger, IEventFlagTrigger* linkTrigger, IMutex* mutex, ISharedMemory* structure,
              ISharedMemory* values, ISharedMemory* tasks);
    ~LinkField() override;

    // Also fills the search tree from the roots present after the build.
    unsigned int finishBuild(unsigned char setDefaults) override;

    // Receiving half of a copy between link fields (links are not copied).
    virtual unsigned int copyDstPrm(const char* root, const sharedRootInfo& info, unsigned char mode,
                                    unsigned int taskId)
    {
        return receiveCopy(root, info, mode, taskId);
    }
    // Unlocked body of the copy into another link field.
    virtual unsigned int _copyPrm(const char* srcRoot, IField* dstField, const char* dstRoot, unsigned char mode,
                                  unsigned int taskId)
    {
        return sendCopy(srcRoot, dstField, dstRoot, mode, taskId);
    }

    // --- ILink --------------------------------------------------------------
    unsigned int linkSubscribe(unsigned int taskId, unsigned int unused, bool markAll) override;
    unsigned int linkUnsubscribe(unsigned int taskId) override;
    unsigned int linkHndlOpen(unsigned int* handle) override;
    unsigned int linkHndlClose(unsigned int handle) override;
    unsigned int createLink(unsigned int* linkId, const char* root, unsigned int handle, unsigned char own,
                            unsigned int taskId) override;
    unsigned int deleteLink(const char* root, unsigned int linkId, unsigned int handle, unsigned char own,
                            unsigned int taskId) override;
    unsigned int addLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                            const unsigned int* channels, unsigned int depth, unsigned int handle, unsigned char own,
                            unsigned int taskId) override;
    unsigned int removeLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                               const unsigned int* channels, unsigned int depth, unsigned int handle,
                               unsigned char own, unsigned int taskId) override;
    unsigned int setLinkOnOff(const char* root, unsigned int linkId, unsigned short onOff, unsigned int handle,
                              unsigned char own, unsigned int taskId) override;
    unsigned int getLinkOnOff(unsigned short* onOff, const char* root, unsigned int linkId) const override;
    unsigned int setLinkType(const char* root, unsigned int linkId, unsigned short type, unsigned int handle,
                             unsigned char own, unsigned int taskId) override;
    unsigned int getLinkType(unsigned short* type, const char* root, unsigned int linkId) const override;
    unsigned int getNumOfLink(unsigned int* count, const char* root) const override;
    unsigned int getNumOfLinkPrm(unsigned int* count, const char* root, unsigned int linkId) const override;
    unsigned int cnvIndexToLinkID(unsigned int* linkId, const char* root, unsigned int index) const override;
    unsigned int getLinkItemInfo(unsigned int* fastAddress, unsigned int* channels, unsigned int* depth,
                                 JVariant* value, unsigned int capacity, const char* root, unsigned int linkId,
                                 unsigned int index) const override;
    unsigned int isLinkChanged(unsigned char* changed, const char* root, const char* textAddress,
                               unsigned int length, const unsigned int* channels, unsigned int depth,
                               unsigned char clear, unsigned int taskId) override;
    unsigned int isLinkChangedFast(unsigned char* changed, const char* root, const unsigned int* codes,
                                   const unsigned int* channels, unsigned int depth, unsigned char clear,
                                   unsigned int taskId) override;

private:
    // The link getters answer for the field as a whole; they change only the
    // engine's look-up state.
    LinkBase& engine() const { return const_cast<LinkBase&>(m_Worker); }

    SearchTree m_SearchTree;
};

}  // namespace MMS

#endif  // MMS_CORE_LINKFIELD_H
