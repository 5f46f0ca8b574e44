/*
 * Carries about and test-mode records between three forms: structures in memory, wire images and
 * sectioned text. Field tables drive one decoder and one encoder, so each record layout is
 * described once for both directions. The text writers print the same sections and keys that the
 * readers parse; a reader collects items into a record and hands it to a callback. The lister
 * starters check the module names, build the program path, fork, and wait while the child prints
 * such text into the caller's stream. Apart from the global root prefix of that path, nothing is
 * shared between calls.
 */
#include "client/LumoModListText.h"

#include "base/kestacfg.h"
#include "base/qoline.h"
#include "base/qoproc.h"
#include "client/LumoBoardRes.h"

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A field of a record: its offset (the same in process and on the wire),
// size, and whether it is a text.
struct SField {
    // One offset serves both sides, which works because the structures hold four-byte integers and
    // character arrays whose sizes are multiples of four, so no padding arises.
    size_t offset;
    size_t size;
    // True makes the decoder force a terminator into the field's last byte; false leaves the bytes
    // as they came.
    bool text;
};

// The size of 4 together with a false text flag is what selects the integer conversion in fromWire
// and toWire.
#define INT_FIELD(T, f)          \
    {                            \
        offsetof(T, f), 4, false \
    }
// The size comes from the member itself, so changing an array in the structure also changes the
// wire image.
#define TEXT_FIELD(T, f)                   \
    {                                      \
        offsetof(T, f), sizeof(T::f), true \
    }

// The order of entries does not matter, since each names its offset. A member missing here would
// be neither decoded nor encoded.
const SField kAboutFields[] = {
    INT_FIELD(stLumo_About_ret, magic),           INT_FIELD(stLumo_About_ret, board_index),
    TEXT_FIELD(stLumo_About_ret, board_sn),       TEXT_FIELD(stLumo_About_ret, support_url),
    TEXT_FIELD(stLumo_About_ret, service_number), TEXT_FIELD(stLumo_About_ret, sw_version),
    TEXT_FIELD(stLumo_About_ret, fw_version),     TEXT_FIELD(stLumo_About_ret, add1_title),
    TEXT_FIELD(stLumo_About_ret, add1_text),      TEXT_FIELD(stLumo_About_ret, add2_title),
    TEXT_FIELD(stLumo_About_ret, add2_text),      TEXT_FIELD(stLumo_About_ret, add3_title),
    TEXT_FIELD(stLumo_About_ret, add3_text),      TEXT_FIELD(stLumo_About_ret, add4_title),
    TEXT_FIELD(stLumo_About_ret, add4_text),
};

// The offsets follow from the sizes: five integers take 20 bytes, board_sn starts at 20 and
// group_name at 52, flag_dualport is at 436, and exec_uiarg runs from 572 to the end at 828.
const SField kListModeFields[] = {
    INT_FIELD(stLumo_ListMode_ret, magic),         INT_FIELD(stLumo_ListMode_ret, flag_endnull),
    INT_FIELD(stLumo_ListMode_ret, app_index),     INT_FIELD(stLumo_ListMode_ret, board_index),
    INT_FIELD(stLumo_ListMode_ret, portset_index), TEXT_FIELD(stLumo_ListMode_ret, board_sn),
    TEXT_FIELD(stLumo_ListMode_ret, group_name),   TEXT_FIELD(stLumo_ListMode_ret, group_title),
    TEXT_FIELD(stLumo_ListMode_ret, mode_name),    TEXT_FIELD(stLumo_ListMode_ret, mode_title),
    INT_FIELD(stLumo_ListMode_ret, flag_dualport), INT_FIELD(stLumo_ListMode_ret, flag_dualmodule),
    TEXT_FIELD(stLumo_ListMode_ret, exec_uiapp),   TEXT_FIELD(stLumo_ListMode_ret, exec_uiarg),
};

// The query's serial is 16 characters, not terminated when full.
const SField kListModeCmdFields[] = {
    INT_FIELD(stLumo_ListMode_cmd, magic),
    INT_FIELD(stLumo_ListMode_cmd, app_index),
    INT_FIELD(stLumo_ListMode_cmd, board_index),
    INT_FIELD(stLumo_ListMode_cmd, portset_index),
    {offsetof(stLumo_ListMode_cmd, board_sn), 16, false},
    {offsetof(stLumo_ListMode_cmd, reserved), 16, false},
};

#undef INT_FIELD
#undef TEXT_FIELD

// Takes no length, so the caller must have checked that the wire buffer covers the whole record,
// for example 828 bytes for a test mode.
template <size_t N>
void fromWire(const SField (&fields)[N], const unsigned char* wire, void* out)
{
    unsigned char* o = static_cast<unsigned char*>(out);
    for (const SField& f : fields) {
        // Size alone would not do: a four-byte text must be copied as characters and not turned as
        // a number.
        if (f.size == 4 && !f.text) {
            const int32_t v = static_cast<int32_t>(lumo_res_get32(wire, static_cast<int>(f.offset)));
            std::memcpy(o + f.offset, &v, 4);
        } else {
            std::memcpy(o + f.offset, wire + f.offset, f.size);
            // A text that fills its field loses its last character: 64 bytes without a terminator
            // become 63 characters and a null. The query's 16-byte serial is not flagged as text
            // and keeps all 16.
            if (f.text)
                o[f.offset + f.size - 1] = '\0';
        }
    }
}

// Whole fields are copied, including whatever lies behind a text's terminator, so the record
// should have been zeroed before it was filled, as the fillhdr functions do.
template <size_t N>
void toWire(const SField (&fields)[N], const void* in, unsigned char* wire)
{
    const unsigned char* i = static_cast<const unsigned char*>(in);
    for (const SField& f : fields) {
        if (f.size == 4 && !f.text) {
            int32_t v;
            std::memcpy(&v, i + f.offset, 4);
            lumo_res_put32(wire, static_cast<int>(f.offset), static_cast<uint32_t>(v));
        } else {
            std::memcpy(wire + f.offset, i + f.offset, f.size);
        }
    }
}

// Null and empty count alike as "no value", which lets the writers leave out an item instead of
// printing a bare key.
bool filled(const char* text)
{
    return text && *text;
}

const char* eolOf(int oneline)
{
    return oneline ? ";" : "\n";
}

// Compares the prefix alone, so a heading is still recognised when other characters follow it on
// the line.
bool startsWith(const char* line, const char* prefix)
{
    return std::strncmp(line, prefix, std::strlen(prefix)) == 0;
}

// Line, key and value buffers share this size because qo_line_getitem is given no buffer sizes to
// respect.
constexpr int kLineSize = 512;

}  // namespace

void lumo_about_from_wire(const unsigned char* wire, stLumo_About_ret* out)
{
    fromWire(kAboutFields, wire, out);
}

void lumo_about_to_wire(const stLumo_About_ret& in, unsigned char* wire)
{
    toWire(kAboutFields, &in, wire);
}

void lumo_listmode_from_wire(const unsigned char* wire, stLumo_ListMode_ret* out)
{
    fromWire(kListModeFields, wire, out);
}

void lumo_listmode_to_wire(const stLumo_ListMode_ret& in, unsigned char* wire)
{
    toWire(kListModeFields, &in, wire);
}

void lumo_listmode_cmd_to_wire(const stLumo_ListMode_cmd& in, unsigned char* wire)
{
    toWire(kListModeCmdFields, &in, wire);
}

void lumo_listmode_cmd_from_wire(const unsigned char* wire, stLumo_ListMode_cmd* out)
{
    fromWire(kListModeCmdFields, wire, out);
}

// The heading is printed even when every value is empty. Values are written as they are, without
// escaping, so they must not contain a line break.
int lumo_mlout_about2(FILE* stream, int oneline, const char* support_url, const char* service_number,
                      const char* sw_version, const char* fw_version)
{
    const char* eol = eolOf(oneline);
    std::fprintf(stream, "[about]%s", eol);
    const struct {
        const char* key;
        const char* value;
    } items[] = {{"support_url", support_url},
                 {"service_number", service_number},
                 {"sw_version", sw_version},
                 {"fw_version", fw_version}};
    for (const auto& i : items)
        if (filled(i.value))
            std::fprintf(stream, "\t%s: %s%s", i.key, i.value, eol);
    return 0;
}

// The cookie is printed unsigned and read back with strtoul, so a value with the top bit set
// survives the trip. Slot 3 with port set 1 is 3 * 65536 + 1, printed as 196609.
int lumo_mlout_modeargs2(FILE* stream, int oneline, uint32_t magic, int app_index, int board_index, int portset_index,
                         const char* board_sn)
{
    const char* eol = eolOf(oneline);
    std::fprintf(stream, "[mode args]%s", eol);
    std::fprintf(stream, "\tmagic_mark: %u%s", magic, eol);
    std::fprintf(stream, "\tapp_index: %d%s", app_index, eol);
    std::fprintf(stream, "\tboard_index: %d%s", board_index, eol);
    std::fprintf(stream, "\tportset_index: %d%s", portset_index, eol);
    if (filled(board_sn))
        std::fprintf(stream, "\tboard_sn: %s%s", board_sn, eol);
    return 0;
}

int lumo_mlout_testmode3(FILE* stream, int oneline, const char* group_name, const char* group_title,
                         const char* mode_name, const char* mode_title, int dualport, int dualmodule,
                         const char* ui_app, const char* ui_args)
{
    const char* eol = eolOf(oneline);
    std::fprintf(stream, "[test mode]%s", eol);
    const struct {
        const char* key;
        const char* value;
    } names[] = {
        {"group-name", group_name}, {"group-title", group_title}, {"mode-name", mode_name}, {"mode-title", mode_title}};
    for (const auto& i : names)
        if (filled(i.value))
            std::fprintf(stream, "\t%s: %s%s", i.key, i.value, eol);
    // Both flags are written out even when off, unlike the texts around them, which are dropped
    // when empty.
    std::fprintf(stream, "\tdual-port: %s%s", dualport ? "yes" : "no", eol);
    std::fprintf(stream, "\tdual-module: %s%s", dualmodule ? "yes" : "no", eol);
    if (filled(ui_app))
        std::fprintf(stream, "\tui-app: %s%s", ui_app, eol);
    if (filled(ui_args))
        std::fprintf(stream, "\tui-args: %s%s", ui_args, eol);
    return 0;
}

// Dots and slashes fail the character test, so "..", "a/b" and an absolute path are refused along
// with null, empty and names over 64 characters.
bool lumo_mlout_isname(const char* name)
{
    if (!filled(name) || std::strlen(name) > 64)
        return false;
    // The cast is required: isalnum on a negative char value is undefined.
    for (const char* p = name; *p; ++p)
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '-' && *p != '_')
            return false;
    return true;
}

// Both outputs are emptied first, so after -1 they hold empty strings. With a result of 1 they are
// filled in, although the program cannot be run.
int _get_lumo_mlout_subapp(const char* module, const char* submodule, char* path, char* name)
{
    if (path)
        path[0] = '\0';
    if (name)
        name[0] = '\0';
    // The names become a path: only one plain component each.
    if (!lumo_mlout_isname(module) || !lumo_mlout_isname(submodule))
        return -1;
    // The name always fits: 13 characters of prefix plus at most 64 of sub-module. Both buffers
    // match the sizes callers must provide, and snprintf bounds the path, so the plain strcpy
    // calls below cannot exceed them.
    char n[128], p[512];
    std::snprintf(n, sizeof n, "mod-list-app-%s", submodule);
    std::snprintf(p, sizeof p, "%s/usr/local/%s/bin/%s", kesta_fakeroot, module, n);
    if (path)
        std::strcpy(path, p);
    if (name)
        std::strcpy(name, n);
    return access(p, X_OK) == 0 ? 0 : 1;
}

namespace {

// Forks and runs the lister with the stream's descriptor as its standard output, then blocks until
// it ends. The child leaves through execve or _exit, so it does not flush the parent's buffered
// streams a second time.
int runLister(const char* module, const char* submodule, FILE* stream, const char* const* extra, int extraCount)
{
    if (!stream)
        return -1;
    // The child writes straight to the descriptor. Text still buffered here, such as a "[mode
    // args]" section, would otherwise land behind the lister's output.
    std::fflush(stream);
    fsync(fileno(stream));
    char path[512], name[128];
    // Refuses both -1 and 1, so no process is forked for a program that is not executable.
    if (_get_lumo_mlout_subapp(module, submodule, path, name) != 0)
        return -1;
    // Room for the name, up to 30 extra arguments and the closing null that execve needs; further
    // arguments are dropped. The longest list passed in this file has 11.
    const char* argv[32];
    int n = 0;
    argv[n++] = name;
    for (int i = 0; i < extraCount && n < 31; ++i)
        argv[n++] = extra[i];
    argv[n] = nullptr;
    const int out = fileno(stream);
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // When the stream already is standard output there is nothing to redirect.
        if (out != STDOUT_FILENO && dup2(out, STDOUT_FILENO) < 0)
            _exit(127);
        qo_proc_clean(1, 0);
        char* const env[] = {nullptr};
        execve(path, const_cast<char* const*>(argv), env);
        // A lister that cannot run must not look like one that listed
        // nothing.
        _exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended; waiting again collects its
    // status and leaves no zombie.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    // The exit code sits in the second byte of the status: 127 arrives as 0x7F00 and is returned
    // as 127.
    return (status >> 8) & 0xFF;
}

}  // namespace

// Missing values are passed as empty strings. A null among the arguments would end the list early,
// and leaving one out would pair an option with the wrong value. The unnamed oneline parameter has
// no effect.
int lumo_mlout_subapp_about(const char* module, const char* submodule, FILE* stream, int, const char* board_sn,
                            const char* resloc)
{
    const char* args[] = {"--modname", module ? module : "",     "--resloc", resloc ? resloc : "",
                          "--boardsn", board_sn ? board_sn : "", "--about"};
    return runLister(module, submodule, stream, args, 7);
}

int lumo_mlout_subapp_testmodes(const char* module, const char* submodule, FILE* stream, int, const char* board_sn,
                                const char* resloc, const char* app_index_text, const char* module_address_text)
{
    // Holds four option pairs, the optional address pair and the final "--modelist", 11 entries at
    // most.
    const char* args[12];
    int n = 0;
    for (const char* a : {"--appindex", app_index_text ? app_index_text : "", "--modname", module ? module : "",
                          "--resloc", resloc ? resloc : "", "--boardsn", board_sn ? board_sn : ""})
        args[n++] = a;
    // Without an address the option is left out entirely, unlike the others, which are passed with
    // an empty value.
    if (filled(module_address_text)) {
        args[n++] = "--modaddr4";
        args[n++] = module_address_text;
    }
    args[n++] = "--modelist";
    return runLister(module, submodule, stream, args, n);
}

// Clears the whole record before copying the query. The 16 serial bytes go into a zeroed field of
// 32, so even a full, unterminated serial ends properly.
int lumo_mlin_about_fillhdr(const stLumo_About_cmd* query, stLumo_About_ret* ret)
{
    if (!ret)
        return -1;
    std::memset(ret, 0, sizeof *ret);
    if (query) {
        ret->magic = query->magic;
        ret->board_index = query->board_index;
        std::memcpy(ret->board_sn, query->board_sn, 16);
    }
    return 0;
}

// A null header leaves the identifying fields zero. A null record is the one failure.
int lumo_mlin_testmode_fillhdr(int endnull, const stLumo_ListMode_cmd* header, stLumo_ListMode_ret* ret)
{
    if (!ret)
        return -1;
    std::memset(ret, 0, sizeof *ret);
    ret->flag_endnull = endnull ? 1 : 0;
    if (header) {
        ret->magic = header->magic;
        ret->app_index = header->app_index;
        ret->board_index = header->board_index;
        ret->portset_index = header->portset_index;
        std::memcpy(ret->board_sn, header->board_sn, 16);
    }
    return 0;
}

// Calls back exactly once, even for a null stream or a text without the section; the record then
// carries just the query's header. With a null ret the record is local, and the pointer given to
// the callback dies on return.
int lumo_mlin_about(PFN_LUMO_MLIN callback, FILE* stream, const stLumo_About_cmd* query, stLumo_About_ret* ret, void* a,
                    void* b, void* c, void* d)
{
    stLumo_About_ret own;
    stLumo_About_ret* r = ret ? ret : &own;
    lumo_mlin_about_fillhdr(query, r);
    const struct {
        const char* key;
        char* field;
        size_t size;
    } items[] = {{"support_url", r->support_url, sizeof r->support_url},
                 {"service_number", r->service_number, 64},
                 {"sw_version", r->sw_version, 64},
                 {"fw_version", r->fw_version, 64},
                 {"add1_title", r->add1_title, 64},
                 {"add1_text", r->add1_text, 64},
                 {"add2_title", r->add2_title, 64},
                 {"add2_text", r->add2_text, 64},
                 {"add3_title", r->add3_title, 64},
                 {"add3_text", r->add3_text, 64},
                 {"add4_title", r->add4_title, 64},
                 {"add4_text", r->add4_text, 64}};
    char line[kLineSize], key[kLineSize], value[kLineSize];
    bool open = false;
    while (stream && qo_file_getline(line, sizeof line, stream)) {
        if (line[0] == '[') {
            // The first "[about]" section is the one read. The heading that ends it has been
            // consumed from the stream by then.
            if (open)
                break;
            open = startsWith(line, "[about]");
            continue;
        }
        if (!line[0]) {
            // Blank lines before the section are skipped; one inside it ends the reading.
            if (open)
                break;
            continue;
        }
        if (!open)
            continue;
        qo_line_getitem(line, key, value);
        // Unknown keys match nothing and are ignored; of a repeated key the last value stays.
        // qo_strnzcpy is given each field's size.
        for (const auto& i : items)
            if (std::strcmp(key, i.key) == 0)
                qo_strnzcpy(i.field, value, i.size);
    }
    if (callback)
        callback(r, a, b, c, d);
    return 0;
}

// Hands over one record per named test mode and then an end record, so a text with two modes gives
// three callbacks. All of them use the same buffer, so a callback that keeps a record must copy
// it.
int lumo_mlin_testmode(PFN_LUMO_MLIN callback, FILE* stream, const stLumo_ListMode_cmd* query, stLumo_ListMode_ret* ret,
                       void* a, void* b, void* c, void* d)
{
    stLumo_ListMode_ret own;
    stLumo_ListMode_ret* r = ret ? ret : &own;
    stLumo_ListMode_cmd internal;
    std::memset(&internal, 0, sizeof internal);
    // Without a query this points at the header parsed from "[mode args]", which later lines fill
    // in. With a query those sections are still parsed but do not affect the records.
    const stLumo_ListMode_cmd* header = query ? query : &internal;
    std::memset(r, 0, sizeof *r);
    enum { kNone, kArgs, kMode } state = kNone;
    auto hand = [&]() {
        if (callback)
            callback(r, a, b, c, d);
    };
    char line[kLineSize], key[kLineSize], value[kLineSize];
    while (stream && qo_file_getline(line, sizeof line, stream)) {
        // A blank line or the next heading completes a record. One without a mode name is not
        // handed over, and clearing it afterwards keeps a second blank line from delivering it
        // again.
        if ((!line[0] || line[0] == '[') && state == kMode && r->mode_name[0]) {
            hand();
            std::memset(r, 0, sizeof *r);
        }
        if (!line[0])
            continue;
        if (startsWith(line, "[mode args]")) {
            state = kArgs;
            // Each "[mode args]" starts from zeros, so values of an earlier section do not leak
            // into this one.
            std::memset(&internal, 0, sizeof internal);
            continue;
        }
        if (startsWith(line, "[test mode]")) {
            state = kMode;
            // The header is copied at the heading, so "[mode args]" has to come before the test
            // modes it describes.
            lumo_mlin_testmode_fillhdr(0, header, r);
            continue;
        }
        if (line[0] == '[') {
            // Items under an unknown heading are skipped until a known one appears.
            state = kNone;
            std::memset(r, 0, sizeof *r);
            continue;
        }
        qo_line_getitem(line, key, value);
        if (state == kArgs) {
            if (std::strcmp(key, "magic_mark") == 0)
                internal.magic = static_cast<int32_t>(std::strtoul(value, nullptr, 10));
            else if (std::strcmp(key, "app_index") == 0)
                internal.app_index = std::atoi(value);
            else if (std::strcmp(key, "board_index") == 0)
                internal.board_index = std::atoi(value);
            else if (std::strcmp(key, "portset_index") == 0)
                internal.portset_index = std::atoi(value);
            else if (std::strcmp(key, "board_sn") == 0)
                std::memcpy(internal.board_sn, value, strnlen(value, sizeof internal.board_sn));
        } else if (state == kMode) {
            // The short keys "name" and "title" are accepted as well as the forms the writer
            // prints.
            if (std::strcmp(key, "mode-name") == 0 || std::strcmp(key, "name") == 0)
                qo_strnzcpy(r->mode_name, value, sizeof r->mode_name);
            else if (std::strcmp(key, "mode-title") == 0 || std::strcmp(key, "title") == 0)
                qo_strnzcpy(r->mode_title, value, sizeof r->mode_title);
            else if (std::strcmp(key, "group-name") == 0)
                qo_strnzcpy(r->group_name, value, sizeof r->group_name);
            else if (std::strcmp(key, "group-title") == 0)
                qo_strnzcpy(r->group_title, value, sizeof r->group_title);
            else if (std::strcmp(key, "ui-app") == 0)
                qo_strnzcpy(r->exec_uiapp, value, sizeof r->exec_uiapp);
            else if (std::strcmp(key, "ui-args") == 0)
                qo_strnzcpy(r->exec_uiarg, value, sizeof r->exec_uiarg);
            else if (std::strcmp(key, "dual-port") == 0)
                r->flag_dualport = strcasecmp(value, "yes") == 0 ? 1 : r->flag_dualport;
            else if (std::strcmp(key, "dual-module") == 0)
                r->flag_dualmodule = strcasecmp(value, "yes") == 0 ? 1 : r->flag_dualmodule;
        }
    }
    // The last section may end with the file instead of a blank line.
    if (state == kMode && r->mode_name[0])
        hand();
    // The end record reuses the buffer, so after return ret holds it and not the last mode. It
    // carries the header, which tells the receiver which query has finished.
    lumo_mlin_testmode_fillhdr(1, header, r);
    hand();
    return 0;
}
