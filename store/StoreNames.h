// The one check every stored name passes before the store touches a file.
#pragma once

// True when name can be a stored name: one path component (not "", "." or
// "..", no "/"), no control character, and not ending in ".tmp", which is
// the ending of a save in progress.
bool qostore_name_ok(const char* name);

// True when a text of at most size - 1 bytes, so that it fits a
// zero-terminated field of size bytes.
bool qostore_fits(const char* text, unsigned size);

// Copies text into a zero-terminated field of size bytes when it fits;
// otherwise empties the field (a cut path or name would be another one).
bool qostore_copy(char* out, unsigned size, const char* text);
