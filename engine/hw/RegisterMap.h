// The module's register map: the one USB link, the transmit, receive and
// serial areas of each measurement instance, and a port array per register or
// bit field, reached as ppPort<Name>[instance] (2-D arrays [instance][j]).
//
// Every array has two slots whatever the test mode; a slot the mode does not
// build stays null:
//   mode 0  slot 0 on "DTX"/"DRX"/"SERIAL",    slot 1 empty
//   mode 1  slot 0 on "DTX2"/"DRX2"/"SERIAL2", slot 1 empty
//   mode 2  both slots full (slot 1 on the second set)
//   mode 3  slot 0 full, slot 1 only the jitter subset (rows marked J)
// Built once on the start-up thread before any engine thread runs; read-only
// until the teardown.
//
// The maps themselves are the tables TxRegisterMap.def, RxRegisterMap.def and
// SerialRegisterMap.def. Their rows:
//   MAP_REG(Name, Kind, Offset, Reset, J|N)        a register port; Reset only for WO kinds
//   MAP_ARRAY(Name, Offset, Length)                a read-write byte array (RW8[Length])
//   MAP_FIELD(Name, Parent, Kind, FirstBit, Width, J|N)   a bit field on register Parent
//   MAP_REGN(Name, Kind, Count, Offset, Step, Reset)      2-D: element j at Offset + Step * j
//   MAP_FIELDN(Name, Parent, Kind, Count, FirstBit, Width) 2-D: element j on Parent[j]
//   MAP_FIELDS(Name, Kind, Count)                  2-D field array whose elements follow as
//   MAP_FIELDAT(Name, j, Parent, Kind, FirstBit, Width)   element j on register Parent
// J marks what the jitter mode also builds at slot 1.
#pragma once

#include <cstdint>

#include "engine/hw/RegisterMapKinds.h"

class CUsbArea;
class CPelkeDirectArea;
class CPelkeSerialArea;

extern CUsbArea* pUsbArea;
extern CPelkeDirectArea* ppUsbAreaTx[2];
extern CPelkeDirectArea* ppUsbAreaRx[2];
extern CPelkeSerialArea* ppUsbAreaSerial[2];

// The link to the module (pUsbArea) was up and went down: nothing can be
// measured any more. What the engine then says of what it stopped or refused.
bool ModuleLinkLost();
constexpr const char kModuleLinkLostReason[] = "Module link lost";
// A mark of what has been sent to the module so far, and whether the module
// has since answered a request sent after it (always true without a link):
// then it has taken everything sent before the mark.
uint64_t ModuleRequestMark();
bool ModuleAnsweredAfter(uint64_t mark);
// What the calling thread has queued for the module so far.
uint64_t ModuleQueuedByThisThread();

// Connects to the USB server (port from the resource location) and asks for
// FPGA image 2 in the jitter mode, 1 otherwise; the answer is not examined.
void TxUsbAreaCtor();
// The same on an explicit server port (tests run the stand-in on a free port).
void TxUsbAreaCtor(unsigned short port);
void TxUsbAreaDtor();

// Build the map for count instances (1, or 2 in the dual mode) on pUsbArea.
void PortsTxCtor(int count);
void PortsRxCtor(int count);
void SerialPortsCtor(int count);
// Delete every port and area present, in both slots, and clear the arrays.
void PortsTxDtor();
void PortsRxDtor();
void SerialPortsDtor();

#define MAP_REG(Name, Kind, Offset, Reset, Sub) extern MapPort<EMapKind::Kind>* ppPort##Name[2];
#define MAP_ARRAY(Name, Offset, Length) extern CPort8Array* ppPort##Name[2];
#define MAP_FIELD(Name, Parent, Kind, FirstBit, Width, Sub) extern MapPort<EMapKind::Kind>* ppPort##Name[2];
#define MAP_REGN(Name, Kind, Count, Offset, Step, Reset) extern MapPort<EMapKind::Kind>* ppPort##Name[2][Count];
#define MAP_FIELDN(Name, Parent, Kind, Count, FirstBit, Width) extern MapPort<EMapKind::Kind>* ppPort##Name[2][Count];
#define MAP_FIELDS(Name, Kind, Count) extern MapPort<EMapKind::Kind>* ppPort##Name[2][Count];
#define MAP_FIELDAT(Name, J, Parent, Kind, FirstBit, Width)
#include "engine/hw/RxRegisterMap.def"
#include "engine/hw/SerialRegisterMap.def"
#include "engine/hw/TxRegisterMap.def"
#undef MAP_REG
#undef MAP_ARRAY
#undef MAP_FIELD
#undef MAP_REGN
#undef MAP_FIELDN
#undef MAP_FIELDS
#undef MAP_FIELDAT
