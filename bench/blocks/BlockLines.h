// The lines the block benchmarks set up, each written into the instance's
// open transaction in the order given (the order decides the order of the
// votes and executables), and a transaction of such writes.
#pragma once

#include <cstdint>

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"

namespace blockbench {

// A PDH line received at the high and the low rate (eHiRate, eLoRate).
inline void ReceivePdh(int i, int32_t high, int32_t low)
{
    ppParamRxLine[i]->Write(LINE_PDH, 0);
    ppParamRxPdhHiRate[i]->Write(high, 0);
    ppParamRxPdhLoRate[i]->Write(low, 0);
}

// The same sent.
inline void TransmitPdh(int i, int32_t high, int32_t low)
{
    ppParamTxLine[i]->Write(LINE_PDH, 0);
    ppParamTxPdhHiRate[i]->Write(high, 0);
    ppParamTxPdhLoRate[i]->Write(low, 0);
}

// The same both ways, the receiver first.
inline void BothWaysPdh(int i, int32_t high, int32_t low)
{
    ReceivePdh(i, high, low);
    TransmitPdh(i, high, low);
}

// A DS1 both ways with the framing (eDs1Framed), the receiver first.
inline void BothWaysDs1(int i, int32_t framing)
{
    ReceivePdh(i, HI_1M5, LO_1M5);
    ppParamRx1M5Framing[i]->Write(framing, 0);
    TransmitPdh(i, HI_1M5, LO_1M5);
    ppParamTx1M5Framing[i]->Write(framing, 0);
}

// A 2 Mbit/s line received with the framing (eE1Framed).
inline void ReceiveE1(int i, int32_t framing)
{
    ReceivePdh(i, HI_2M, LO_2M);
    ppParamRx2MFraming[i]->Write(framing, 0);
}

// An SDH line received on the optical port.
inline void ReceiveOpticalSdh(int i)
{
    ppParamRxLine[i]->Write(LINE_SDH, 0);
    ppParamRxPortType[i]->Write(PORT_OPT, 0);
}

// An STM-1 received on the optical port with an AU-4 of the VC type
// (eSdhVcType).
inline void ReceiveStm1Au4(int i, int32_t vcType)
{
    ppParamRxLine[i]->Write(LINE_SDH, 0);
    ppParamRxSdhRate[i]->Write(SDH_STM1, 0);
    ppParamRxPortType[i]->Write(PORT_OPT, 0);
    ppParamRxSdhAuType[i]->Write(AU_TYPE_AU4, 0);
    ppParamRxSdhVcType[i]->Write(vcType, 0);
}

// The writes in one transaction of instance i; the vote.
template <class Writes>
bool Commit(int i, Writes writes)
{
    CWriteTransaction transaction(ppParameterManager[i], 0);
    writes();
    return transaction.Commit();
}

}  // namespace blockbench
