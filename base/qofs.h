// File-system helpers: make a path be a directory, FIFO, link, installed
// copy or marker file, remove trees, and access system-control files.
// All return 0 or -1; the makers log at "inf" and failures at "err".
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

int qo_mkdir_parent(const char* path, mode_t mode);
int qo_mkdir(const char* path, mode_t mode);
// path must be absolute; without force only a directory tree is removed.
int qo_rmdir(const char* path, int force);
int qo_mkfifo(const char* path, mode_t mode);
int qo_mksymlink(const char* target, const char* path);
int qo_install_file(const char* source, const char* destination, mode_t mode);
// Never follows a link at path.
int qo_newmark_file(const char* path, mode_t mode, const char* text);
// Reads up to *read_length bytes (count read stored back), then writes
// write_length bytes, each part only when its buffer is given.
int qo_sysctl_readwrite(const char* path, void* read_buffer, uint32_t* read_length, const void* write_buffer,
                        uint32_t write_length);

// Files opened by a name that a user gave (a load, a page's file): the open
// never waits (a FIFO opens without its writer, a device without its line)
// and only a regular file is kept, switched back to blocking reads. dir is
// the folder that path is relative to (AT_FDCWD for a plain path); flags may
// add O_NOFOLLOW, which refuses a link at the name. Nothing is logged.
// A descriptor, or -1 with errno set: the open's own error (ENOENT, ELOOP
// for a refused link), EISDIR for a folder, EINVAL for anything else that is
// no regular file (a FIFO, a socket, a device).
int qo_open_regular(int dir, const char* path, int flags);
// The whole file opened that way, read into text: 0, or -1 with errno set
// (text then holds nothing).
int qo_read_regular(int dir, const char* path, int flags, std::string& text);
// Whether an error of the two calls means that the name stands for something
// that is no regular file: a folder, a FIFO, a socket, a device, or a link
// where links are refused.
bool qo_not_regular(int error);
