// Builds the per-instance tick sources (ppTimer, TickSource.h) and tick
// threads (ppTimingManager, TickThread.h). Nothing is started here.
#pragma once

#include <cstdint>

// For each instance below count (at most 2) that has a sample manager: a
// CSleepTimer3 over pUsbArea and the instance's ppPortTick, then the CTick
// over that source and the instance's sample, trigger, sequence, evaluation
// and alarm managers, which must exist. When the module link is lost, each
// tick thread stops every test and sequence of its instance, and "Module
// link lost" goes to the error log once (the remote start commands refuse a
// test from then on).
void AppTimingManagerCtor(int count);
// For both slots where present: the tick thread (stopped first), then its source.
void AppTimingManagerDtor();

class CStatusEvent;

// Fires a test's start event of instance unless the module link is lost.
// The tick thread's stops for a loss may run before a start fired just then:
// a link found lost once the start is fired gets the instance's tests
// stopped behind it. False when the start was refused or taken back.
// The firing's number (never 0) goes to *firing when given and the start was
// fired, taken back or not (CStatusEvent::IsCarriedOut).
bool AppFireTestStart(CStatusEvent* start, int instance, uint64_t* firing = nullptr);

// The module link is lost and the instance's tests are stopped for it: its
// tick thread has found the loss, and every stop fired since (for the loss,
// or behind a start taken back) has been carried out. True at once for an
// instance without a tick thread running, where nothing takes the loss.
bool AppLinkLossTaken(int instance);

// True when no pass is coming: the instance has no tick thread running (the
// tests that run passes by hand), or its source has read the tick unchanged
// for a second (ten ticks), a tick held still. A tick thread that is still
// on its way to starting its source is not silent.
bool AppTickSilent(int instance);
