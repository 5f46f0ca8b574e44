// The engine's hardware access layer as one construction step: the USB link
// and the transmit, receive and serial maps for the measurement instances.
#pragma once

// count: the number of measurement instances (1, or 2 in the dual mode).
void AppPortManagerCtor(int count);
// The same with the USB server on an explicit port (tests).
void AppPortManagerCtor(int count, unsigned short port);
// Serial map, transmit map, receive map, then the USB link.
void AppPortManagerDtor();
