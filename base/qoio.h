// Descriptor I/O loops shared by the file helpers and the encrypted-file code.
#pragma once

#include <cstddef>

// Writes every byte, retrying on EINTR; false on an error or a zero write.
bool qo_write_all(int fd, const void* data, size_t size);
