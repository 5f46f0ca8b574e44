// The engine's managers, built once before any measurement block, in the
// order in which later builders need the earlier ones: status-event queues,
// USB link and register maps, alarm managers, error logger and parameter
// managers, sample, evaluation and result managers (with the event logs),
// triggers and test timing, sequence managers, tick sources and threads, the
// engine-wide remote bindings, the results executables. Nothing runs yet.
#pragma once

// instances: 1, or 2 in the dual test mode (g_nTestMode 2). The USB server
// is reached on the port of the resource location.
void AppManagerCtor(int instances);
// The same with the USB server on an explicit port (tests run the stand-in).
void AppManagerCtor(int instances, unsigned short usbServerPort);
// Stops the engine threads that may still run (line server, tick threads,
// status-event threads), then tears the managers down in the reverse order.
void AppManagerDtor();
