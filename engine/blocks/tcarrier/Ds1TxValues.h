// The values of the 1.5 Mbit/s transmitter's own enumerations, in the order
// of their names (Ds1TxParams.h).
#pragma once

#include <cstdint>

// "AIS", "IDLE" (ec1M5IdleCode).
enum eDs1Idle : int32_t { DS1_IDLE_AIS = 0, DS1_IDLE_IDLE = 1 };
// "TALK", "TONE".
enum eDs1VfMode : int32_t { DS1_VF_TALK = 0, DS1_VF_TONE = 1 };
// "IN", "FDL", "HDSL:SHORT", "USER", "HDSL:LONG" (ec1m5LoopType).
enum eDs1LoopType : int32_t {
    DS1_LOOP_IN = 0,
    DS1_LOOP_FDL = 1,
    DS1_LOOP_HDSL_SHORT = 2,
    DS1_LOOP_USER = 3,
    DS1_LOOP_HDSL_LONG = 4
};
// "LINE", "PAYL" (ec1m5LoopModeFdl).
enum eDs1LoopFdl : int32_t { DS1_FDL_LINE = 0, DS1_FDL_PAYL = 1 };
// "HTU-C", "H4R1", "H4R2", "H4R3", "HTU-R" (ec1m5LoopModeHdslLong).
enum eDs1HdslLong : int32_t {
    DS1_HDSL_HTUC = 0,
    DS1_HDSL_H4R1 = 1,
    DS1_HDSL_H4R2 = 2,
    DS1_HDSL_H4R3 = 3,
    DS1_HDSL_HTUR = 4
};
// "4WIRE", "2WIRE" (ec1m5LoopWiresHdslLong).
enum eDs1Wires : int32_t { DS1_WIRES_4 = 0, DS1_WIRES_2 = 1 };
// "ONHOOK", "OFFHOOK", "WINK", "USER" (ec1M5VfABCDType), for AB and ABCD alike.
enum eDs1Signalling : int32_t { DS1_SIG_ONHOOK = 0, DS1_SIG_OFFHOOK = 1, DS1_SIG_WINK = 2, DS1_SIG_USER = 3 };
