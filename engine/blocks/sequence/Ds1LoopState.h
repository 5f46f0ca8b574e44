// Values of "DS1:LOOP:STATE", which every DS1 loop sequence of an instance shares.
#pragma once

#include <cstdint>

enum eDs1LoopState : int32_t {
    DS1_LOOP_STATE_IDLE = 0,       // nothing reported, or waiting for the far end's answer
    DS1_LOOP_STATE_CHECKING = 1,   // checking for an existing loop
    DS1_LOOP_STATE_RUNNING = 2,    // loop-up or loop-down in progress; sending
    DS1_LOOP_STATE_SUCCEEDED = 3,  // loop-up or loop-down succeeded; sending finished
    DS1_LOOP_STATE_ERROR = 4,      // a transaction of the sequence was refused
    DS1_LOOP_STATE_PRESENT = 5,    // a loop was there before the loop-up word went out
    DS1_LOOP_STATE_FAILED = 6,     // the expected answer did not come in time
};
