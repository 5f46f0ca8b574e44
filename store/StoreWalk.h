// Folder walks of the store: a folder is reached one step at a time and
// never through a link, so a link planted as a stored folder (or as an
// output or private folder) cannot lead out of the tree.
//
//     const int dir = qostore_walk_open(folder);   // -1, errno ELOOP: a link
//     std::string leaf;
//     const int parent = qostore_walk_parent(path, &leaf);
//     ::unlinkat(parent, leaf.c_str(), 0);
//
// The root prefix (kesta_fakeroot, chosen by whoever starts the program) is
// opened as it is; each step below it, and each step of an absolute path
// outside it, is opened with O_NOFOLLOW|O_DIRECTORY. A ".." step is refused.
// The descriptors returned are the caller's to close.
#pragma once

#include <string>

int qostore_walk_open(const char* folder);
// The folder that holds path, walked as above, with the name of path's last
// step in leaf; -1 when path has no last step or the walk fails.
int qostore_walk_parent(const char* path, std::string* leaf);
// True when the folder exists and the walk to it meets no link.
bool qostore_walk_ok(const char* folder);
// True when the folder holding path can be walked to.
bool qostore_walk_parent_ok(const char* path);
// True when a step on the way to the folder (or to the folder holding path)
// is a link or not a folder; a folder that is merely missing is not refused.
bool qostore_walk_refused(const char* folder);
bool qostore_walk_parent_refused(const char* path);
