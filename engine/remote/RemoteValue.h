// The value slot the remote-control parser keeps beside each grammar symbol,
// and the position it keeps for each token.
#pragma once

#include <cstdint>
#include <string>

// Numbers, keyword codes and bit masks use number; a string token's text (both
// quotes included) belongs to whoever holds the slot.
union CRemoteValue {
    uint32_t number;
    float real;
    bool flag;
    std::string* text;
};

struct CRemotePosition {
    int line = 1;
    int column = 0;
};

struct CRemoteLocation {
    CRemotePosition begin;
    CRemotePosition end;
};
