// Helpers of the HTML reports of stored records: section anchors, report
// times and where the files that belong to a report (its images) lie.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

// Room for the paths and links of kestahtml_get_tmpfile_path.
#define KESTAHTML_PATH_SIZE 640
// Room for an anchor id.
#define KESTAHTML_ANCHOR_SIZE 64

// text with "&", "<", ">" and '"' written as entities, as every text a
// report writes must be (the reports are served to web browsers); "" for
// null. Other bytes stay as they are.
std::string kestahtml_escape(const char* text);

// Appends a section word to an anchor id (KESTAHTML_ANCHOR_SIZE bytes):
// nothing for a null pointer or an empty part, part itself for an empty id,
// else "-" and part; a longer id is cut.
void compose_html_anchorid(char* id, const char* part);

// t in local time as "YYYY-MM-DD hh:mm:ss" into out (32 bytes), or into a
// static buffer that the next call overwrites; returns the buffer.
char* kestahtml_ctime(time_t t, char* out);

// Where a file that belongs to the report lies (absPath) and how the report
// links it (link), both KESTAHTML_PATH_SIZE bytes; the file's name is prefix
// (at most 127 characters), name (at most 63; a random number when null) and
// ext (at most 63). Beside a report file ".../office.html" it lies in the
// folder ".../office_files", which is made, and is linked as
// "office_files/<file>"; for a report on a standard stream or one whose path
// cannot be found it lies under "<root>/tmp/tmp-files" and is linked as
// "/tmp-files/<file>". A file with a random name is made, empty and never
// through a link, so that nobody else holds that name. 0.
int kestahtml_get_tmpfile_path(FILE* report, const char* prefix, const char* name, const char* ext, char* absPath,
                               char* link);
// A ".png" file with a random name beside the report.
int kestahtml_get_imgpath(FILE* report, const char* prefix, char* absPath, char* link);
