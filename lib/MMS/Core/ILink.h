// The link operations of a parameter field with links: subscribing to link
// changes, the edit handle, creating, filling, switching and querying links.
#ifndef MMS_CORE_ILINK_H
#define MMS_CORE_ILINK_H

#include "jlib/JVariant.h"

namespace MMS {

// Declares the calls by which clients tie parameters of a root into links, switch them and learn
// of changes to them. The order of calls follows from the checks in LinkBase: open a handle,
// create a link, add its members with that handle, then close it. Links are named by an ID that is
// unique within their root, and members by a node index and a channel per level. Changes are
// reported per task after linkSubscribe.
class ILink {
public:
    virtual unsigned int linkSubscribe(unsigned int taskId, unsigned int unused, bool markAll) = 0;
    virtual unsigned int linkUnsubscribe(unsigned int taskId) = 0;
    virtual unsigned int linkHndlOpen(unsigned int* handle) = 0;
    virtual unsigned int linkHndlClose(unsigned int handle) = 0;
    // The handle must be the one from linkHndlOpen; in LinkBase creating, deleting, adding and
    // removing fail with MMS_E_NOHANDLE while none is open.
    virtual unsigned int createLink(unsigned int* linkId, const char* root, unsigned int handle, unsigned char own,
                                    unsigned int taskId) = 0;
    virtual unsigned int deleteLink(const char* root, unsigned int linkId, unsigned int handle, unsigned char own,
                                    unsigned int taskId) = 0;
    virtual unsigned int addLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                    const unsigned int* channels, unsigned int depth, unsigned int handle,
                                    unsigned char own, unsigned int taskId) = 0;
    virtual unsigned int removeLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                       const unsigned int* channels, unsigned int depth, unsigned int handle,
                                       unsigned char own, unsigned int taskId) = 0;
    // LinkBase asks for a matching handle here only while one is open. With no edit going on, any
    // handle value is accepted.
    virtual unsigned int setLinkOnOff(const char* root, unsigned int linkId, unsigned short onOff,
                                      unsigned int handle, unsigned char own, unsigned int taskId) = 0;
    virtual unsigned int getLinkOnOff(unsigned short* onOff, const char* root, unsigned int linkId) const = 0;
    virtual unsigned int setLinkType(const char* root, unsigned int linkId, unsigned short type, unsigned int handle,
                                     unsigned char own, unsigned int taskId) = 0;
    virtual unsigned int getLinkType(unsigned short* type, const char* root, unsigned int linkId) const = 0;
    virtual unsigned int getNumOfLink(unsigned int* count, const char* root) const = 0;
    virtual unsigned int getNumOfLinkPrm(unsigned int* count, const char* root, unsigned int linkId) const = 0;
    virtual unsigned int cnvIndexToLinkID(unsigned int* linkId, const char* root, unsigned int index) const = 0;
    // The arrays need as many entries as the member's depth; LinkBase refuses a smaller capacity
    // instead of cutting the address short.
    virtual unsigned int getLinkItemInfo(unsigned int* fastAddress, unsigned int* channels, unsigned int* depth,
                                         JVariant* value, unsigned int capacity, const char* root,
                                         unsigned int linkId, unsigned int index) const = 0;
    virtual unsigned int isLinkChanged(unsigned char* changed, const char* root, const char* textAddress,
                                       unsigned int length, const unsigned int* channels, unsigned int depth,
                                       unsigned char clear, unsigned int taskId) = 0;
    virtual unsigned int isLinkChangedFast(unsigned char* changed, const char* root, const unsigned int* codes,
                                           const unsigned int* channels, unsigned int depth, unsigned char clear,
                                           unsigned int taskId) = 0;
    virtual ~ILink() {}
};

}  // namespace MMS

#endif  // MMS_CORE_ILINK_H
