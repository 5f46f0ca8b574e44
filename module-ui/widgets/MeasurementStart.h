// Whether a port's measurement has started: its start time holds a value
// from the first start of the engine's life on (a change that clears the
// results clears it too). Verdicts are judged only then; before it a page
// shows that nothing was measured, whatever the live alarms say.
#pragma once

#include <cstdint>

bool MeasurementStarted(int port, uint8_t group);
