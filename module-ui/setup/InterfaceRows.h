// The row forms of the interface sheets' tables (Interface*Rows.def):
//   IFACE_LABEL(title)                         the sheet's caption
//   IFACE_ROW(title, kind, array, names)       one engine object; kinds Enum,
//                                              Bool, Float (names unused)
//   IFACE_PAIR(title, kind, rx, tx, names)     both written together; kinds
//                                              DualEnum, DualBool
//   IFACE_CLOCK_GROUP(R)                       the transmitter's clock rows of
//                                              line type R (Otn, Sdh, 2M, ...):
//                                              source, offset, port, external,
//                                              aux line code
//   IFACE_CLOCK_SOURCE(R)                      the same without the aux line code
// No row has a condition: each shows while its engine object is valid.
#pragma once

#define IFACE_CLOCK_SOURCE(R)                                           \
    IFACE_ROW("Clock Src", Enum, ppParamTx##R##ClkSrc, kClockSource)    \
    IFACE_ROW("Clock Offset", Float, ppParamTx##R##ClkOff, kNoNames)    \
    IFACE_ROW("Clock Port", Enum, ppParamTx##R##ClkExtPort, kClockPort) \
    IFACE_ROW("Clock External", Enum, ppParamTx##R##ClkExt, kClockExternal)
#define IFACE_CLOCK_GROUP(R) \
    IFACE_CLOCK_SOURCE(R)    \
    IFACE_ROW("Aux Line Code", Enum, ppParamTx##R##AuxLineCode, kAuxLineCode)
