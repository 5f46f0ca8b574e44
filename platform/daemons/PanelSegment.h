#pragma once
// The chassis program's panel segment, as the chassis user interface finds
// it: 8,732 bytes of System V shared memory under the key ftok makes of
// "<root>/usr/local/kesta/share/res/keys/appres" with 117, created
// exclusively with mode 0600 and removed with the daemons. The scenario's
// boards and port sets are written into it; the applications write their
// health-check counters and reset causes, which the control port reads.
//
// Layout (32-bit little-endian words): panel valid flag at 500, board i
// (1,328 bytes) at 764 + 1328 i with present flag 4, type 8, serial 12 (16
// characters), port-set count 268; port set j (264 bytes) at 272 + 264 j
// with application 4, health counter 56, reset cause 60, status type 88
// (16 bits), start and elapsed flags 92 and 94, start 96, elapsed 100,
// rate 104 (16 characters).

#include "platform/daemons/KeyedSegment.h"

#include <cstdint>
#include <string>
#include <vector>

namespace daemonsim {

constexpr int kPanelSegmentSize = 8732;
constexpr int kPanelBoards = 6;

// One board of the scenario.
struct SPanelBoard {
    int type = 0;
    std::string serial;
    int portSets = 0;
};

// One port set's fields of the scenario.
struct SPanelPortSet {
    int app = 0;
    int status = 0;
    bool withStart = false;
    uint32_t start = 0;
    bool withElapsed = false;
    uint32_t elapsed = 0;
    std::string rate;
};

class CPanelSegment {
public:
    CPanelSegment() = default;
    ~CPanelSegment() { Remove(); }
    CPanelSegment(const CPanelSegment&) = delete;
    CPanelSegment& operator=(const CPanelSegment&) = delete;

    bool Create(const std::string& root, std::string* error);
    void Remove();
    bool Attached() const { return base_ != nullptr; }
    int Id() const { return segment_.Id(); }

    void SetValid(bool valid);
    void SetBoard(int slot, const SPanelBoard& board);
    void ClearBoard(int slot);
    void SetPortSet(int slot, int index, const SPanelPortSet& set);
    // The health-check counter and reset cause of a port set.
    uint32_t Health(int slot, int index) const;
    uint32_t ResetCause(int slot, int index) const;
    // The status word the assigned application writes at the status type.
    uint32_t Status(int slot, int index) const;
    int AppOf(int slot, int index) const;
    // 16 characters of a slot's serial ("" without a board).
    std::string Serial(int slot) const;
    int BoardType(int slot) const;

private:
    unsigned char* board(int slot) const;
    unsigned char* portSet(int slot, int index) const;

    CKeyedSegment segment_;
    unsigned char* base_ = nullptr;
};

std::string panelKeyPath(const std::string& root);
// Port sets of a board type: 1 for 1, 2, 6-9; 2 for 3-5; 0 otherwise.
int panelPortSetsOf(int type);

}  // namespace daemonsim
