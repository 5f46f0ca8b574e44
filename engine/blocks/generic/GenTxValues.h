// Value numbers of the transmit enumerations (their names: the value tables
// that GenTxConverters.cpp and GenTxParams.cpp read).
// The clock-source ones are shared by every transmit block.
#pragma once

#include <cstdint>

// A transmit block's clock source ("TX:PDH:2M:CLK:SRC" ...): the internal
// oscillator, the external reference input, the received signal's clock,
// the internal clock with a frequency offset, the system 1 pps source.
enum eClkSrc : int32_t { CLK_SRC_INT = 0, CLK_SRC_EXT = 1, CLK_SRC_RX = 2, CLK_SRC_OFF = 3, CLK_SRC_SYS_1PPS = 4 };

// The external reference: a clock or a data signal at 1.5 or 2 Mbit/s.
enum eClkSrcExt : int32_t { CLK_EXT_1M5 = 0, CLK_EXT_2M = 1, CLK_EXT_1M5_DATA = 2, CLK_EXT_2M_DATA = 3 };

// The input that carries the external reference.
enum eClkPortExt : int32_t { CLK_PORT_UNBAL = 0, CLK_PORT_BAL = 1 };

enum eLineCodeAux : int32_t { AUX_LINE_HDB3 = 0, AUX_LINE_B8ZS = 1, AUX_LINE_AMI = 2 };

// Through mode: normal (own signal), payload through, transparent through, drop and insert.
enum eThru : int32_t { THRU_NORM = 0, THRU_PAYL = 1, THRU_TRANS = 2, THRU_DROP = 3 };

// Output levels of the electrical STM-0 and of the 45 Mbit/s line.
enum eTxLineLevel : int32_t { TX_LEVEL_HI = 0, TX_LEVEL_DSX = 1 };
enum eDs3TxLineLevel : int32_t { DS3_LEVEL_HI = 0, DS3_LEVEL_DSX = 1, DS3_LEVEL_DSX450 = 2, DS3_LEVEL_DSX900 = 3 };
