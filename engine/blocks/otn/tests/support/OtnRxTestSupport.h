#pragma once
// The generic receiver with the OTN receiver built on top, as the engine
// builds them, with the helpers the block's tests share: remote lines on
// instance 0, the stand-in's control lines, and the receive line switched
// to OTN at OTU-1.

#include <string>
#include <vector>

#include "engine/blocks/kit/tests/support/BlockEngine.h"

namespace otnrxtest {

using Replies = std::vector<std::string>;

class COtnRxEngine : public blocktest::CBlockEngine {
public:
    explicit COtnRxEngine(int instances = 1, int testMode = 0, bool withModule = false);

    // One remote line: its replies, "FAIL" appended when it failed.
    Replies Line(const std::string& line);
    // One stand-in control line, its answer without the final newline.
    std::string Control(const std::string& line);
    // "RX:LINE" OTN (OTU-1 is its only rate), committed; then one pass.
    bool SelectOtu1();
};

// The bytes of a text, without a terminator.
std::vector<uint8_t> Bytes(const std::string& text);

// The user field of a fresh instance's traces, its terminator included.
inline const std::string kUser = std::string("OPERATION BYTES FOR USER DEFINE") + '\0';

}  // namespace otnrxtest
