// Saves that leave a file whole or not at all, whatever stands in its folder.
// The content goes into a file that mkstemp makes beside the target (a fresh
// name, so no link planted at some fixed temporary name redirects the write),
// gets its mode whatever the umask, is synced and renamed over the target,
// and the folder is synced. A set of files that belong together is written
// into a folder that mkdtemp makes beside the target folder and takes the
// target's place in one rename.
//
// The temporary names of a target NAME are ".NAME.save-XXXXXX" in NAME's
// folder (NAME cut to its first 200 bytes); what a killed save left under
// that form is removed by the next save of NAME. Saves in one process run one
// at a time. Both calls return 0, or -1 with errno set.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

// On failure the file at path is as it was, unless only the final sync of the
// folder failed. What stands at path must be a regular file or a link (the
// link itself is replaced): a folder fails with EISDIR, a FIFO, a socket or
// a device with EINVAL, and each stays as it is.
int qo_save_file(const char* path, const void* data, size_t size, mode_t mode);

// One file of a saved set: a plain file name and its content.
struct SSavedFile {
    std::string name;
    std::string data;
};

// Puts a folder holding the files (each with fileMode) at path, with
// folderMode: in place of the folder there (never through a link at path),
// or new. Entries of the old folder other than these files are moved into
// the new one. On failure the folder at path is as it was.
int qo_save_folder(const char* path, const std::vector<SSavedFile>& files, mode_t fileMode, mode_t folderMode);
