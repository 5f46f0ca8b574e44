// The stored pictures of the fiber scope: "NAME_KIND.raw" files in the scope
// directory, the kind a fixed word at the name's end whatever the language.
// Every operation works inside the directory by name (no shell, no path
// from outside) and never replaces a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SKestaFSPicture {
    char name[256];  // the file name without its kind ending
    int32_t kind;    // the kind's item id
};

constexpr int FS_MAX_PICTURES = 100;
constexpr int FS_NAME_MAX = 63;
constexpr int FS_PREFIX_MAX = 79;

int kestaFS_kindCount();
// The kind's file-name word and its caption; null outside the kinds.
const char* kestaFS_kindWord(int kind);
const char* kestaFS_kindCaption(int kind);
// The kind of a file name from its end ("_Before.raw", ...), -1 for none;
// the name without that ending into *name.
int kestaFS_parse(const std::string& file, std::string* name);
// "NAME_KIND.raw"; empty for a kind outside the kinds.
std::string kestaFS_fileName(const std::string& name, int kind);
// One component of a file name: no "/" and no control character.
bool kestaFS_nameOk(const std::string& text);

// The pictures of the directory, the first FS_MAX_PICTURES in collation
// order; an unreadable directory lists none (and says so through perror).
std::vector<SKestaFSPicture> kestaFS_list(const std::string& dir);

// Renames a file of the directory unless the new name is taken; 0 or -1.
int kestaFS_rename(const std::string& dir, const std::string& from, const std::string& to);
// Removes a file of the directory; 0 or -1.
int kestaFS_remove(const std::string& dir, const std::string& file);
// Removes every regular file whose name holds "." and does not begin with
// one (links and other entries stay); the number of failures.
int kestaFS_clearAll(const std::string& dir);

// Copies the capture file into the directory as the picture of the first
// number from *sequence on that no picture of any kind holds, the copy
// checked and synced before its no-replace rename. On success *sequence
// is that number plus one and *number the number taken; 0, or -1 with
// nothing left behind and *sequence unchanged.
int kestaFS_save(const std::string& dir, const std::string& capture, const std::string& prefix, int32_t* sequence,
                 int32_t* number);
