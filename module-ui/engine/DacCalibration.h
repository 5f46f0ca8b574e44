// The transmit DAC calibration of one module port: the search of its 256
// codes against the comparator, their write-back, and the calibration file
// that keeps them between runs.
#pragma once

#include <cstdint>
#include <string>

class CThread;

constexpr int kDacAddresses = 256;
constexpr uint16_t kDacMaxCode = 2047;
// Size of a calibration file: the 256 codes, 16-bit little-endian each.
constexpr size_t kDacFileSize = 2 * kDacAddresses;

// Searches the codes of instance's DAC into table (see the register map's
// ppPortCalEn, ppPortDac1We, ppPortDacAddr, ppPortDacData, ppPortDac1Comp).
// The search for each address starts at the code found for the one before.
// False when owner (may be null) was asked to stop midway, or the USB link was
// down: the table is then no calibration and must not be kept.
bool BrennCalDac(int instance, uint16_t* table, const CThread* owner);
// Writes the table's codes into instance's DAC, address by address.
void BrennReCalDac(int instance, const uint16_t* table);

// Path of instance's calibration file: "%s/%s/%s" of the module directory,
// "dac.conf" and "%s_port%d" (serial number, port 1 or 2; in test mode 1 the
// one instance uses port 2). False, with path empty, when the serial number
// cannot name a file.
bool BrennDacFilePath(const std::string& moduleDirectory, const char* serial, int testMode, int instance,
                      std::string& path);

// Reads a calibration file into table. False, leaving table untouched, when
// the file is missing (missing set), or is no regular file of exactly 512
// bytes, or holds a code above 2047 (missing clear).
bool BrennLoadDacFile(const std::string& path, uint16_t* table, bool* missing);
// Writes the table to path (mode 0644) through a fresh temporary file beside
// it, synced and renamed over path, so a failure never leaves half a file.
// False when it could not be written.
bool BrennSaveDacFile(const std::string& path, const uint16_t* table);
