// Descriptor I/O loops shared by the file helpers, the encrypted-file code,
// the store and the sockets.
#pragma once

#include <cstddef>
#include <sys/types.h>

// A write-like or read-like call for the loops below: a seam's write, a
// socket's send or recv.
using qo_write_fn = ssize_t (*)(int fd, const void* data, size_t size);
using qo_read_fn = ssize_t (*)(int fd, void* data, size_t size);

// Writes every byte, retrying on EINTR; false on an error or a zero write.
bool qo_write_all(int fd, const void* data, size_t size);
bool qo_write_all(qo_write_fn io, int fd, const void* data, size_t size);

// Sends every byte on a stream socket the same way; a peer gone away is an
// error of the call, not a SIGPIPE for the process.
bool qo_send_all(int socket, const void* data, size_t size);

// Reads until size bytes came or the file ended, retrying on EINTR; the count
// read, less than size when the file ended first. A failed read ends the loop
// too, with the count of what came before it; *failed (when given) tells the
// two ends apart.
size_t qo_read_all(int fd, void* data, size_t size, bool* failed = nullptr);
size_t qo_read_all(qo_read_fn io, int fd, void* data, size_t size, bool* failed = nullptr);
