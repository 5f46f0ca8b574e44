// Builds the per-instance sample managers (ppSampleManager, SampleManager.h)
// over the engine's USB area and each instance's tick port.
#pragma once

// One manager per instance below count (at most 2), over pUsbArea and the
// instance's ppPortTick; an instance whose tick port the test mode did not
// build gets none. The register map must exist.
void AppSampleManagerCtor(int count);
// Deletes the managers of both slots where present.
void AppSampleManagerDtor();
