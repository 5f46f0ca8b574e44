// The jitter test mode measures its one instance on two physical ports: slot
// kSecondPort of a driver array holds the second port's driver, built by
// ROW_AT(DrivenSlot(i, count), …) rows beside those of the instances.
#pragma once

constexpr int kSecondPort = 1;

// Whether an engine of count instances also drives the second port.
bool DrivesSecondPort(int count);
// Whether slot i drives hardware: its instance's, or the second port's.
bool DrivenSlot(int i, int count);
// Whether slot i is the second port's and nobody else's.
bool OnlySecondPort(int i, int count);
