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
// Stops the engine threads that may still run, in the one order every
// teardown uses: the line server first (no new line starts), then each
// instance's status-event thread, then its tick thread. A test start or stop
// still pending in a status event gives up once its thread is stopping, so
// neither a stopped tick nor a dead module link can hold the teardown.
// Nothing is deleted; stopping twice does nothing more.
void AppManagerStopThreads();
// Stops the engine threads (AppManagerStopThreads), then tears the managers
// down in the reverse order of their construction.
void AppManagerDtor();
