// Line helpers of the module-list texts: a bounded text copy, one trimmed
// line of a stream, and the "key: value" split of an item line.
#pragma once

#include <cstddef>
#include <cstdio>

// Copies at most size characters of src into dst (a field of size bytes)
// and zeroes its last byte; dst.
char* qo_strnzcpy(char* dst, const char* src, size_t size);
// One line of at most size - 2 characters (the rest of a longer line
// comes as the next one), a zero at size - 1, trailing line ends, blanks and tabs and
// leading blanks and tabs stripped; buffer, or null at the end of stream.
char* qo_file_getline(char* buffer, int size, FILE* stream);
// The key before the first ':' without trailing blanks, the value after it
// without leading blanks; two empty texts without ':'. Both outputs hold a
// whole line.
void qo_line_getitem(const char* line, char* key, char* value);
