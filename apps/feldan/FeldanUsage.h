// feldan's usage text: what --help prints, and what an unknown option gets.
#pragma once

#include <cstdio>

void FeldanPrintUsage(std::FILE* out);
