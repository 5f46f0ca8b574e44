#pragma once
// The OTN transmitter built as the engine builds it, after the generic
// receiver and transmitter, with or without the USB server stand-in; with
// it, every instance is reset once the blocks are built, as the bring-up
// does, so that every executable has written its setting.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/blocks/kit/tests/support/BlockEngine.h"

namespace otntxtest {

class COtnTxEngine {
public:
    explicit COtnTxEngine(int instances = 1, bool withModule = false);
    COtnTxEngine(const COtnTxEngine&) = delete;
    COtnTxEngine& operator=(const COtnTxEngine&) = delete;

    blocktest::CBlockEngine engine;
};

// The remote line's replies, "FAIL" last when the line failed.
std::vector<std::string> Line(const std::string& line);
// Those of a line that passed without an answer, and of one that failed.
inline const std::vector<std::string> kOk = {};
inline const std::vector<std::string> kFail = {"FAIL"};

// An indirect memory of the framer as the writes of a trace leave it: each
// write to the address register (two bytes for a 16-bit one, low first)
// moves the address, each write to the data register stores a byte there.
// Traffic lines as CBlockEngine::Traffic gives them ("W 0F03 06").
std::map<uint32_t, uint8_t> Memory(const std::vector<std::string>& traffic, uint16_t address, int addressBytes,
                                   uint16_t data);

}  // namespace otntxtest
