// The engine objects of one trace layer of a port: the OTU section trace,
// the ODU path trace or the trace of one tandem connection level. Every
// role is null while its object is not built.
#pragma once

class CBoolParameter;
class CBoolResult;
class CUint8ArrayParameter;
class CUint8ArrayResult;

namespace otntrace {

enum eTraceLayer { kOtuTrace, kOduTrace, kTcmTrace };

enum eTraceRole {
    kNone = -1,
    kSentSapi,
    kSentDapi,
    kSentUser,
    kExpectedSapi,
    kExpectedDapi,
    kTim,
    kReceivedSapi,
    kReceivedDapi,
    kReceivedUser,
    kTimCurrent,
};

struct STraceObjects {
    CUint8ArrayParameter* bytes[kExpectedDapi + 1] = {};
    CBoolParameter* tim = nullptr;
    CUint8ArrayResult* received[3] = {};
    CBoolResult* timCurrent = nullptr;

    CUint8ArrayParameter* bytesOf(int role) const
    {
        return role >= kSentSapi && role <= kExpectedDapi ? bytes[role] : nullptr;
    }
    CUint8ArrayResult* receivedOf(int role) const
    {
        return role >= kReceivedSapi && role <= kReceivedUser ? received[role - kReceivedSapi] : nullptr;
    }
};

// The layer's objects of `port` (0 or 1); `level` 0 to 5 (TCM1 to TCM6)
// counts for the TCM layer alone.
STraceObjects traceObjects(eTraceLayer layer, int port, int level);

}  // namespace otntrace
