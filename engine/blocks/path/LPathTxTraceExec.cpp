#include "engine/blocks/path/LPathTxTraceExec.h"

#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"

static_assert(int32_t{LP_LEN_16BYTES} == int32_t{HP_LEN_16BYTES} && int32_t{LP_LEN_64BYTES} == int32_t{HP_LEN_64BYTES},
              "the trace length values of both paths agree");

CLPathTraceExec::CLPathTraceExec(CAbstractUint8ArrayDriver* driver, CUint8ArrayParameter* trace64,
                                 CUint8ArrayParameter* trace16, CEnumParameter* length, CBoolParameter* enable)
    : CHPathTraceExec("CLPathTraceExec", driver, trace64, trace16, length, enable)
{
}
