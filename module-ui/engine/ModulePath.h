// The module's own folders below the module directory (the one the remote
// commands use: OSTRUM_MODULE_DIR, else "%s/home/2g5" of the root prefix).
#pragma once

// Makes sure the subdirectory (a path relative to the module directory, such
// as "dac.conf" or "html-files/NAME") exists as a directory the program may
// read and write, creating it with every missing parent. 1 when it is such a
// directory, 0 when not (null or empty name, a part that is a file, no
// access); nothing is reported.
int CreatePath(const char* directory);
