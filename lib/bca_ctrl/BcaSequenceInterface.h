// Base of the sequence manager and of every controller: its own API wrapper
// and hook object, and the common start of a request.
#ifndef BCA_CTRL_BCASEQUENCEINTERFACE_H
#define BCA_CTRL_BCASEQUENCEINTERFACE_H

#include "bca_ctrl/BcaApi.h"
#include "bca_ctrl/BcaCallback.h"
#include "bca_ctrl/BcaLocalInfo.h"
#include "bca_ctrl/DanteUpdateInfo.h"

#include <cstddef>
#include <cstring>

namespace BCA_CTRL {

class CBcaSequenceInterface {
public:
    virtual ~CBcaSequenceInterface() = default;
    CBCA_API* GetInsBcaApi() { return &m_Api; }
    CBCA_CALLBACK* GetInsBcaCallback() { return &m_Callback; }

protected:
    // Kind := kind, request id := not issued, then the wrapper method. A
    // request the library refused stays not issued: its id of 0 would read
    // as answered at once, with the request's own bytes for the answer.
    uint32_t issue(T_DANTE_UPDATE_INFO* work, uint16_t kind, CBCA_API::Method method)
    {
        work->kind = kind;
        work->requestId = kReqNotIssued;
        const uint32_t result = (m_Api.*method)(&work->requestId, &work->param);
        if (result != kCtrlOk) {
            work->requestId = kReqNotIssued;
        }
        return result;
    }
    // issue, and the answer kind when the library left nothing outstanding.
    uint32_t issueAnswered(T_DANTE_UPDATE_INFO* work, uint16_t kind, CBCA_API::Method method, uint16_t answerKind)
    {
        const uint32_t result = issue(work, kind, method);
        if (work->requestId == kReqNone) {
            work->kind = answerKind;
        }
        return result;
    }
    // The parameter bytes as a record of type T, the first n cleared.
    template <typename T>
    static T* record(T_DANTE_UPDATE_INFO* work, size_t clear = sizeof(T))
    {
        std::memset(&work->param, 0, clear);
        return reinterpret_cast<T*>(&work->param);
    }
    static CBcaLocalInfo* info() { return GetInsBcaLocalInfo(); }

private:
    CBCA_API m_Api;
    CBCA_CALLBACK m_Callback;
};

// What the manager offers the library task (answers) and the model's task
// (update records).
class ITavrinBCACallback {
public:
    virtual uint32_t GetCallbackMsgInfo(short* result, bca_api_param_t* out) = 0;

protected:
    ~ITavrinBCACallback() = default;
};

class ITavrinDanteUpdate {
public:
    virtual uint32_t GetDanteUpdateMsgInfo(T_DANTE_UPDATE_INFO* out) = 0;

protected:
    ~ITavrinDanteUpdate() = default;
};

}  // namespace BCA_CTRL

#endif  // BCA_CTRL_BCASEQUENCEINTERFACE_H
