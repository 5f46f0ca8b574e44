#include "engine/blocks/ecarrier/E1PulseMask.h"

const SPulseMaskPoint E1PulseMax[] = {
    {0.0f, 0.1f}, {110.0f, 0.5f}, {110.0f, 1.2f}, {244.0f, 1.1f}, {378.0f, 1.2f}, {378.0f, 0.5f}, {488.0f, 0.1f},
};
const int32_t E1PulseMaxPoints = sizeof(E1PulseMax) / sizeof(E1PulseMax[0]);

const SPulseMaskPoint E1PulseMin[] = {
    {0.0f, -0.1f},  {135.0f, -0.2f}, {135.0f, 0.5f},  {147.0f, 0.8f},  {244.0f, 0.9f},
    {341.0f, 0.8f}, {353.0f, 0.5f},  {353.0f, -0.2f}, {488.0f, -0.1f},
};
const int32_t E1PulseMinPoints = sizeof(E1PulseMin) / sizeof(E1PulseMin[0]);
