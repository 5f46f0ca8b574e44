// Value numbers of the receive enumerations (names in GenRxConverters.cpp).
// They are the engine's codes for line, rates and containers in every block.
#pragma once

#include <cstdint>

enum eLine : int32_t { LINE_PDH = 0, LINE_SDH = 1, LINE_OTN = 2 };

enum ePortType : int32_t { PORT_EL = 0, PORT_OPT = 1 };

enum eOtnRate : int32_t { OTN_RATE_OTU1 = 0 };

enum eOtnMapping : int32_t { OTN_MAP_PRBS = 0, OTN_MAP_SYNC = 1, OTN_MAP_ASYNC = 2 };

enum eSdhRate : int32_t { SDH_STM1 = 0, SDH_STM4 = 1, SDH_STM16 = 2, SDH_STM0 = 3 };

enum eAuType : int32_t { AU_TYPE_AU3 = 0, AU_TYPE_AU4 = 1 };

// SONET names: VT15, VT15_, VT2, STS1, STS3C, STS12C, STS48C.
enum eSdhVcType : int32_t {
    VC_TU11_VC11 = 0,
    VC_TU12_VC11 = 1,
    VC_VC12 = 2,
    VC_VC3 = 3,
    VC_VC4 = 4,
    VC_VC4_4C = 5,
    VC_VC4_16C = 6,
};

enum eHiRate : int32_t { HI_2M = 0, HI_34M = 1, HI_140M = 2, HI_1M5 = 3, HI_45M = 4, HI_8M = 5 };

enum eLoRate : int32_t {
    LO_56K = 0,
    LO_64K = 1,
    LO_2M = 2,
    LO_34M = 3,
    LO_140M = 4,
    LO_1M5 = 5,
    LO_45M = 6,
    LO_8M = 7,
};

// The measurement clock ("MEAS:CLOCK"): internal, the transmit clock, the external reference.
enum eMeasClk : int32_t { MEAS_CLK_INT = 0, MEAS_CLK_TX = 1, MEAS_CLK_EXT = 2 };

// The customer edition's operating mode.
enum eWexaMode : int32_t { WEXA_NORMAL = 0, WEXA_DS1 = 1, WEXA_DS3 = 2, WEXA_SONET = 3 };

// The test mode whose port measures jitter (g_nTestMode).
constexpr int kJitterTestMode = 3;
