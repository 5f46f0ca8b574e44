// ipc-probe's Bluetooth command: the adapter status that the engine daemon's
// 20500 brings into the Bluetooth client, as long as it keeps coming, and
// the texts of the service records of a pair result (20503).
#pragma once

// After a heartbeat: the adapter status of the first 20500 and of each that
// changes it, until one names no adapter; then the pair results until the
// last service record they announce, each record's address, name, classes
// and dial-up answer. 0 when both came within seconds each.
int probeBluetooth(int seconds);
