// The 2 Mbit/s framings as the E1 receive and transmit halves use them, and
// what each reserves: every framed value takes timeslot 0, the PCM30 ones
// (the timeslot-16 multiframe) timeslot 16 as well.
#pragma once

#include <cstdint>

// "UNFRAM", "PCM31", "PCM31C", "PCM30", "PCM30C" (ec2MFramed).
enum eE1Framed : int32_t { E1_UNFRAM = 0, E1_PCM31 = 1, E1_PCM31C = 2, E1_PCM30 = 3, E1_PCM30C = 4 };

constexpr uint32_t kE1Timeslots = 32;
constexpr uint8_t kE1SignallingTimeslot = 16;

inline bool IsE1Pcm31(int32_t framing)
{
    return framing == E1_PCM31 || framing == E1_PCM31C;
}

inline bool IsE1Pcm30(int32_t framing)
{
    return framing == E1_PCM30 || framing == E1_PCM30C;
}

// The timeslot mask bits the framing reserves.
inline uint32_t E1ReservedTimeslots(int32_t framing)
{
    if (IsE1Pcm31(framing))
        return 1u;
    if (IsE1Pcm30(framing))
        return 1u | 1u << kE1SignallingTimeslot;
    return 0;
}
