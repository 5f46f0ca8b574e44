#include "apps/storage/StorageMain.h"

#include "apps/storage/KestaCGIStorage_2g5_sdh.h"
#include "apps/storage/StorageOptions.h"
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "module-ui/store/SdhAppModule.h"
#include "store/StoreIo.h"
#include "store/StoreManager_base.h"

#include "apps/storage/StorageConverter.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace {

// The first operation asked for, in the dispatch order; its result, or 101
// when none was asked.
int dispatch(CKestaCGIStorage* storage, FILE* out)
{
    const SCGIStorageArgs& a = g_stCGIStorageArgs;
    const int port = CStoreManager_base::portStr2portID(a.port.c_str());
    const int type = CStoreManager_base::typeStr2typeID(a.storetype.c_str());
    const char* name = a.name.c_str();
    const auto run = static_cast<uint32_t>(g_iArg_runrandom);
    if (a.withtype)
        return storage->storeWithType(port, type);
    if (a.moreinfo)
        return storage->storeMoreInfo(out, g_iArg_magicnum, port, type, name);
    if (a.storelistall || a.storelistscrc || a.storelistprof || a.storelistrslt) {
        const int all = a.storelistall;
        storage->storeSearch_ListTypes(out, all || a.storelistscrc, all || a.storelistprof, all || a.storelistrslt);
        storage->storeSearch_ListUnits(out, all || a.storelistscrc, all || a.storelistprof, all || a.storelistrslt);
        return 0;
    }
    if (a.storeload)
        return storage->storeHtmlDump(out, port, type, name);
    if (a.store2pdf)
        return storage->storePdfDump(out, port, type, name, run);
    if (a.store2txt)
        return storage->storeTxtDump(out, port, type, name, run);
    if (a.store2csv)
        return storage->storeCsvDump(out, port, type, name, run);
    if (a.store2usb)
        return storage->store2USB(out, port, type, name);
    if (a.storedelete)
        return storage->storeDelete(out, port, type, name);
    if (a.storerename)
        return storage->storeRename(out, port, type, name, a.nameDst.c_str());
    if (a.storelock)
        return storage->storeLock(out, port, type, name, a.lockSwitch);
    std::fputs("ERR: unknown operation!\n", out);
    return 101;
}

// The answer's descriptor: the --outfile file (truncated, never through a
// link) put in place of standard output with --stdout; standard output
// without --outfile; -1 when the file does not open.
int openAnswer(bool* own)
{
    const SCGIStorageArgs& a = g_stCGIStorageArgs;
    int fd = -1;
    if (!a.outfile.empty()) {
        fd = qostore_io_create(a.outfile.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW, 0664);
        if (fd < 0) {
            std::fprintf(stderr, "storage: cannot open --outfile %s: %s\n", a.outfile.c_str(), std::strerror(errno));
            return -1;
        }
    }
    if (fd < 0) {
        *own = false;
        return STDOUT_FILENO;
    }
    if (a.toStdout && fd > STDOUT_FILENO) {
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
        *own = false;
        return STDOUT_FILENO;
    }
    *own = true;
    return fd;
}

}  // namespace

CKestaCGIStorage* AfxAllocCGIStorage(int, char**)
{
    std::snprintf(g_szSDH_appmodule, sizeof g_szSDH_appmodule, "%s", "2g5");
    return new (std::nothrow) CKestaCGIStorage_2g5_sdh;
}

void kesta_cgi_storage_help(const char* prog)
{
    const char* op = "%s [gen_options] --%s\n%s\n";
    const char* withName = "%s [gen_options] --%s --%s port_id --%s type --%s file_name\n%s\n";
    auto named = [&](const char* operation, const char* text) {
        std::fprintf(stderr, withName, prog, operation, "port", "storetype", "name", text);
    };
    std::fprintf(stderr, "%s --help\n%s\n", prog, "\tprint this help message");
    std::fputs("\n", stderr);
    std::fprintf(stderr, "%s [gen_options] (cgi_operation) [cgi_options]\n%s\n", prog,
                 "gen_options: can be one or more of\n"
                 "    --syslog: enable syslog\n"
                 "    --log log_level: log level, can be one of err wrn inf dbg0 ...\n"
                 "    --stdout: CGI output to stdout\n"
                 "    --outfile file_path: CGI output redirect to file_path\n"
                 "    --magicnum  magic_number: magic number passed to this CGI\n"
                 "    --runrandom random_number: random number passed to this CGI\n"
                 "    --lang language: the output language\n"
                 "    --module module_name: the module name\n"
                 "    --mode mode_name: the mode name\n");
    std::fprintf(stderr, "%s [gen_options] --%s --%s port_id --%s type\n%s\n", prog, "withtype", "port", "storetype",
                 "");
    named("moreinfo", "");
    std::fputs("\n", stderr);
    std::fprintf(stderr, op, prog, "storelistall", "    list all profiles&results that maintained by this CGI\n");
    std::fprintf(stderr, op, prog, "storelistscrc", "    list all screen captures that maintained by this CGI\n");
    std::fprintf(stderr, op, prog, "storelistprof", "    list all profiles that maintained by this CGI\n");
    std::fprintf(stderr, op, prog, "storelistrslt", "    list all results that maintained by this CGI\n");
    std::fputs("\n", stderr);
    named("storeload", "    load and dump storage content to html\n");
    std::fputs("\n", stderr);
    named("store2pdf", "    load and dump storage content to html, then convert the html file to PDF document\n");
    named("store2txt", "    load and dump storage content to html, then convert the html file to TXT document\n");
    named("store2csv", "    load and dump storage content to html, then convert the html file to CSV document\n");
    std::fputs("\n", stderr);
    named("store2usb", "    load and dump storage content to html+pdf+txt+csv, then save it to USB disk\n");
    std::fputs("\n", stderr);
    named("storedelete", "    delete the storage file\n");
    std::fprintf(stderr, "%s [gen_options] --%s --%s port_id --%s type --%s file_name --%s file_name_new\n%s\n", prog,
                 "storerename", "port", "storetype", "name", "name_dst", "    rename the storage file\n");
    std::fprintf(stderr, "%s [gen_options] --%s --%s port_id --%s type --%s file_name --%s 1|0\n%s\n", prog,
                 "storelock", "port", "storetype", "name", "lock_switch", "    lock/unlock the storage file\n");
    std::fputs("\n", stderr);
}

int kesta_cgi_storage_main(int argc, char** argv, PFN_AllocCGIStorage alloc)
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    kesta_cgi_args_reset();
    g_iArg_magicnum = std::rand();
    g_iArg_runrandom = std::rand();
    std::setlocale(LC_ALL, "C");
    const int refused = kesta_cgi_args_parse(argc, argv);
    const SCGIStorageArgs& a = g_stCGIStorageArgs;
    if (a.help) {
        kesta_cgi_storage_help(argc > 0 && argv[0] ? argv[0] : "storage");
        return 0;
    }
    // Refused before anything is touched, whatever the log level: a run on
    // the real root instead of the one meant would change the wrong files.
    if (const char* why = kestacfg_root_refused()) {
        std::fprintf(stderr, "storage: %s refused (%s), nothing done\n", KESTA_FAKEROOT_ENV, why);
        return 255;
    }
    if (refused) {
        std::fputs("storage: unknown option or missing argument, nothing done (see --help)\n", stderr);
        return 255;
    }
    quorlog_set_level(a.log.c_str());
    kestacfg_open(a.syslog, "cgi");

    bool own = false;
    const int fd = openAnswer(&own);
    if (fd < 0) {
        kestacfg_close();
        return 255;
    }
    CStoreFileWriter answer;
    int result = 0;
    CKestaCGIStorage* storage = nullptr;
    if (answer.attach(fd, own) != 0) {
        result = 1;
    } else if (!(storage = alloc(argc, argv))) {
        result = 11;
    } else {
        storage->init(a.lang.c_str());
        if (!a.port.empty() && CStoreManager_base::portStr2portID(a.port.c_str()) == 0) {
            std::fprintf(stderr, "storage: unknown --port %s, nothing done\n", a.port.c_str());
            result = 2;
        } else {
            result = dispatch(storage, answer.stream());
        }
    }
    // Stopped by a signal: cleaned up, and still a failure.
    if (kesta_cgi_stop_signal())
        result = result ? result : 3;
    // An answer that did not reach its file whole fails the run.
    if (answer.stream() && answer.commit() != 0) {
        quorlog(0, "answer not written whole(errno=%d)", errno);
        result = result ? result : 1;
    }
    delete storage;
    CStoreManager_base::resetStoreStrMAP();
    kestacfg_close();
    return result == 0 ? 0 : 255;
}
