#include "module-ui/tools/otn/OtnTraceObjects.h"

#include "engine/blocks/otn/OtnLevels.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"

namespace otntrace {

STraceObjects traceObjects(eTraceLayer layer, int port, int level)
{
    const int p = port == 1 ? 1 : 0;
    const int l = level >= 0 && level < kOtnTcmLevels ? level : 0;
    STraceObjects o;
#define AT_PORT(Array) Array[p]
#define AT_GRID(Array) Array[p][l]
#define AT_LEVEL(Array) Array[kOtnTcmLevels * p + l]
#define TRACE_LAYER(Layer, AtTx, AtRx, SentSapi, SentDapi, SentUser, ExpectedSapi, ExpectedDapi, Tim, ReceivedSapi, \
                    ReceivedDapi, ReceivedUser, TimCurrent)                                                         \
    if (layer == Layer) {                                                                                           \
        o.bytes[kSentSapi] = AtTx(SentSapi);                                                                        \
        o.bytes[kSentDapi] = AtTx(SentDapi);                                                                        \
        o.bytes[kSentUser] = AtTx(SentUser);                                                                        \
        o.bytes[kExpectedSapi] = AtRx(ExpectedSapi);                                                                \
        o.bytes[kExpectedDapi] = AtRx(ExpectedDapi);                                                                \
        o.tim = AtRx(Tim);                                                                                          \
        o.received[0] = AtRx(ReceivedSapi);                                                                         \
        o.received[1] = AtRx(ReceivedDapi);                                                                         \
        o.received[2] = AtRx(ReceivedUser);                                                                         \
        o.timCurrent = AtRx(TimCurrent);                                                                            \
    }
#include "module-ui/tools/otn/OtnTraceLayers.def"
#undef TRACE_LAYER
#undef AT_LEVEL
#undef AT_GRID
#undef AT_PORT
    return o;
}

}  // namespace otntrace
