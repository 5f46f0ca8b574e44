// The video device check of the fiber scope (the device path setting).
#pragma once

// 0 usable, -1 not found, -2 not a character device, -3 cannot be opened;
// each failure is printed on standard output and standard error.
int open_device();
