// The values of the 2 Mbit/s transmitter's own enumerations, in the order
// of their names (E1TxParams.h).
#pragma once

#include <cstdint>

// "AIS", "IDLE" (ec64kIdle).
enum eE1Idle : int32_t { E1_IDLE_AIS = 0, E1_IDLE_IDLE = 1 };
// "TALK", "TONE" (ec2MVfMode).
enum eE1VfMode : int32_t { E1_VF_TALK = 0, E1_VF_TONE = 1 };
// "IDLE", "SEIZE", "USER" (ec2MVfABCDType).
enum eE1AbcdType : int32_t { E1_ABCD_IDLE = 0, E1_ABCD_SEIZE = 1, E1_ABCD_USER = 2 };
