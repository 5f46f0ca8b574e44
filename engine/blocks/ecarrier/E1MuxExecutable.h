// The 8 Mbit/s multiplexer bit, written by the 2 Mbit/s transmitter: 1
// while 2 Mbit/s signals are multiplexed in, 0 while an injected alarm is on
// (no block registers one so far). The same bit as one level up.
#pragma once

#include "engine/blocks/ecarrier/ETxFramedExecutables.h"

class CE1MuxExecutable : public CE2MuxExecutable {
public:
    using CE2MuxExecutable::CE2MuxExecutable;
};
