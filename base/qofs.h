// File-system helpers: make a path be a directory, FIFO, link, installed
// copy or marker file, remove trees, and access system-control files.
// All return 0 or -1; the makers log at "inf" and failures at "err".
#pragma once

#include <cstdint>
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
