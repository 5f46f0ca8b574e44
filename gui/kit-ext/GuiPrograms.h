// Several GUI programs on one screen: the settings a program sets before the
// kit starts, the block of GUI programs and the marker file of the process.
#pragma once

#include "kit/types.h"

#define QOSPEC_MG_GLOBAL_PATH "/tmp/qospec-mg-global"
#define QOSPEC_MG_GLOBAL_SIZE 256
// Word 2 of the block: the active application's index.
#define QOSPEC_MG_WORD_ACTIVE 2
// The block's key: ftok of the anchor with a project id of its own, apart
// from the frame buffers' 98, so the two kinds of segment never share a key.
#define QOSPEC_MG_KEY_PROJECT 'G'
// The last two words mark a shared block: "QOMG" and its size. A segment
// without them (a frame buffer under a colliding key) is never taken.
#define QOSPEC_MG_WORD_MAGIC 62
#define QOSPEC_MG_WORD_SIZE 63
#define QOSPEC_MG_MAGIC 0x474d4f51u
// The marker file lives under "<top>/var/lib/qomg/app%d"; the kit's top is /tmp.
#define QOSPEC_MG_MARKER_TOP "/tmp"

KIT_BEGIN_DECLS

extern int quorspec_mg_appindex;
extern int quorspec_mg_withgui;
extern int quorspec_mg_shmglobal;
extern int quorspec_mg_holdgui;
extern int quorspec_mg_noclean_initscr;
extern char quorspec_mg_runroot[256];

// The block of GUI programs (null when not attached): 64 little-endian 32-bit
// words, read and written through the two word calls below.
extern unsigned char* quorspec_mg_global;
// Its shared-memory id; -1 when private or not attached.
extern int quorspec_shmid_global;

uint32_t qospec_mg_global_word(const unsigned char* block, int word);
void qospec_mg_global_set_word(unsigned char* block, int word, uint32_t value);

// Attaches the block for appindex (shared or private); null on failure. The
// shared one is keyed by the FIFO at the anchor path, which is made (mode
// 0600) when missing; another user's anchor or segment is refused.
unsigned char* _qospec_mg_attach_global(int appindex, int shared);
unsigned char* qospec_mg_attach_global_at(const char* anchor, int appindex, int shared, int* shmid);
// Detaches (shared) or frees (private) the block attached by the first call.
void qospec_mg_release_global(void);

// Marker "/tmp/var/lib/qomg/app%d/proc-%d"; failures are ignored.
void _qospec_mg_add_thisproc(int appindex);
void _qospec_mg_del_thisproc(int appindex);
// The same under another top directory; 0 on success, -1 on failure. No link
// and no directory of another user on the way is followed.
int qospec_mg_marker_add(const char* top, int appindex, int pid);
int qospec_mg_marker_del(const char* top, int appindex, int pid);
// Descriptor of "<top>/var/lib/qomg/app%d" (made 0755 with `create`), or -1.
int qospec_mg_open_appdir(const char* top, int appindex, int create);

KIT_END_DECLS
