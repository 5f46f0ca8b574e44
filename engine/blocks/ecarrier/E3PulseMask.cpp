#include "engine/blocks/ecarrier/E3PulseMask.h"

const SPulseMaskPoint E3PulseMax[] = {
    {0.0f, 0.1f}, {6.55f, 0.5f}, {6.55f, 1.2f}, {14.55f, 1.1f}, {22.55f, 1.2f}, {22.55f, 0.5f}, {29.1f, 0.1f},
};
const int32_t E3PulseMaxPoints = sizeof(E3PulseMax) / sizeof(E3PulseMax[0]);

const SPulseMaskPoint E3PulseMin[] = {
    {0.0f, -0.1f},   {8.5f, -0.2f}, {8.5f, 0.5f},   {10.225f, 0.8f}, {14.55f, 0.9f},
    {18.875f, 0.8f}, {20.6f, 0.5f}, {20.6f, -0.2f}, {29.1f, -0.1f},
};
const int32_t E3PulseMinPoints = sizeof(E3PulseMin) / sizeof(E3PulseMin[0]);
