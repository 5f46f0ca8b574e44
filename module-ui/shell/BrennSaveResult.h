// The pieces of the module's result saving that stand on their own: the
// time-stamp name and the check of a name the user typed.
#pragma once

#include <ctime>

// "%.4d%.2d%.2d-%.2d%.2d%.2d" of the local time into buf (16 bytes at least).
void BrennTimeStampName(const std::tm& local, char* buf, int size);
// A typed result name is one plain component: not empty, at most 64 bytes,
// no "/", no leading ".", no control characters.
bool BrennResultNameOk(const char* name);
