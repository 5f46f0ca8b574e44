// The one check every stored name passes before the store touches a file,
// and the copies into the zero-terminated text fields of stored records.
#pragma once

#include <cstddef>
#include <string>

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

// Copies text into a zero-terminated field of size bytes, cut to the field
// where it is longer (never inside a UTF-8 character); false when cut.
bool qostore_copy_cut(char* out, unsigned size, const char* text);

// The text of a field of size bytes: up to its first zero, or all of it.
std::string qostore_field(const char* field, size_t size);
#define QOSTORE_FIELD(field) qostore_field(field, sizeof(field))
