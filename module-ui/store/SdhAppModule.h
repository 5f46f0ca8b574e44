// The module name that the module's store classes read.
#pragma once

#define SDH_APPMODULE_SIZE 64

// "sdh" at load; a program's start-up writes "2g5" into it before any store
// manager exists, which selects the 2.5 Gbit/s module's store types, search
// types and string-table prefix.
extern char g_szSDH_appmodule[SDH_APPMODULE_SIZE];
