// The start-up and dispatch of storage, callable in process (tests, fuzzing)
// as well as from main.
#pragma once

class CKestaCGIStorage;

using PFN_AllocCGIStorage = CKestaCGIStorage* (*)(int argc, char** argv);

// Sets the module name to "2g5" and makes the module's operations object;
// null when none could be made.
CKestaCGIStorage* AfxAllocCGIStorage(int argc, char** argv);

// One run: options, help, log, answer stream, the operations object from
// alloc, its start-up, the one operation and the answer's end. 0 when the
// operation succeeded (or answers its outcome in its line), 255 when it
// failed, when there was none, when no object was made or when the answer
// could not be written whole. Everything the run made is gone at its end.
int kesta_cgi_storage_main(int argc, char** argv, PFN_AllocCGIStorage alloc = AfxAllocCGIStorage);

// The help text on standard error; prog is the name the program was called by.
void kesta_cgi_storage_help(const char* prog);
