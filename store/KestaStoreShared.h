// What the profile and result bases share: their folders under the root
// prefix, the frame of their HTML reports and the copies kept beside every
// stored name in the file-manager tree (the report ".html", the job file
// ".jobId", a converted ".pdf" and the report's images "_files").
#pragma once

#include "store/KestaRecords.h"

#include <cstdio>

class CStoreOBJ_base;

// The companion endings, in the order they are removed and renamed.
extern const char* const str_fman_postfixs[4];

// "<root>/home/<module>" (under is null) or "<root>/home/<under>/<module>"
// with the store manager's module name; without a manager or a name the
// module level is left out. 256 bytes; 0.
int kesta_store_homepath(const char* under, char* out);
// pref, then "/" and the port key and "/" and the type key of the object,
// each when not empty (256 bytes); 0.
int kesta_store_savepath(CStoreOBJ_base* obj, const char* pref, char* out);
// The store manager's language code; null without a platform manager.
const char* kesta_store_langabbr();
// 1 when name is longer than one of the companion endings and ends with it.
int kesta_store_is_companion(const char* name);

// The start of a stored document's report, to "<body>\n" included: the page
// in the current language, a comment naming port, type and stored name, and
// the head with the title ("Title Not Specified!" for null). Every text is
// escaped for the page.
void kesta_store_dumphead(FILE* out, CStoreOBJ_base* obj, const char* title);
void kesta_store_dumptail(FILE* out);

// The file-manager copies of a stored name, in its mirror folder
// "<fman>/<the object's save path>" (made when missing). A copy that cannot be written, removed or renamed is skipped:
// none of them fails the store operation that asks.
// - savecopies: the report as "<name>.html" and, when job is given with a
//   job id, the job file "<name>.jobId". Each is written whole or not at all
//   (through the store's file seam). With detached set the work is done by a
//   detached grandchild process; the caller waits only for the intermediate
//   child, which ends at once.
// - removecopies and renamecopies: every companion of the name, never
//   following a link.
void kesta_store_savecopies(CStoreOBJ_base* obj, const char* fman, const char* name, const stKesta_Result_ADVInfo* job,
                            int detached);
void kesta_store_removecopies(CStoreOBJ_base* obj, const char* fman, const char* name);
void kesta_store_renamecopies(CStoreOBJ_base* obj, const char* fman, const char* oldName, const char* newName);
