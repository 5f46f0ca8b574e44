/*
 * Sets up a throwaway directory tree, runs storage against it and turns the output back into
 * values a test can compare. A StorageRoot has to exist first: its constructor points process-wide
 * variables and path prefixes at the tree, so two roots alive at once would overwrite each other's
 * settings. A run then uses either a child process with its own environment or the entry function
 * in this process, with descriptors 1 and 2 redirected. The text it returns can be cut by lines
 * and decoded one line at a time.
 */
#include "apps/storage/tests/support/StorageTestSupport.h"

#include "base/kesta_rsa.h"
#include "base/kestacfg.h"
#include "store/tests/support/StoreTestSupport.h"

#include <mxml.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace storagetest {

namespace {

// Reads what a descriptor redirected to a temporary file got.
class CCapture {
public:
    explicit CCapture(int fd) : m_fd(fd)
    {
        // Text still buffered by stdio belongs to the old target; without this flush it would end
        // up in the capture.
        std::fflush(nullptr);
        char name[] = "/tmp/storage_capture_XXXXXX";
        // The name is unlinked right after this, so the file lives only as long as its descriptor
        // and leaves nothing behind in /tmp.
        m_file = ::mkstemp(name);
        ::unlink(name);
        m_saved = ::dup(fd);
        ::dup2(m_file, fd);
    }
    ~CCapture() { take(); }
    std::string take()
    {
        // A negative m_saved means the descriptor was already put back. That lets the destructor
        // call take() again after an explicit call, and restores the stream if the run is left by
        // an exception.
        if (m_saved < 0)
            return m_text;
        // Flushed before the descriptor is switched back, or the last output of the run would go
        // to the real stream.
        std::fflush(nullptr);
        ::dup2(m_saved, m_fd);
        ::close(m_saved);
        m_saved = -1;
        char buf[65536];
        for (off_t off = 0;;) {
            // Reads from an explicit offset, because the writes through the redirected descriptor
            // share this file's position and have left it at the end.
            const ssize_t n = ::pread(m_file, buf, sizeof buf, off);
            if (n <= 0)
                break;
            m_text.append(buf, static_cast<size_t>(n));
            off += n;
        }
        ::close(m_file);
        return m_text;
    }

private:
    int m_fd;
    int m_file = -1;
    int m_saved = -1;
    std::string m_text;
};

// Four hex digits give at most 0xFFFF, so three bytes are enough. For example 0xE9 takes the
// middle branch and becomes C3 A9.
void appendUtf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

StorageRoot::StorageRoot()
{
    namespace fs = std::filesystem;
    for (const char* folder :
         {"home/2g5/html-files/bert", "home/2g5/html-files/jit", "home/2g5/html-files/mtj", "home/2g5/html-files/jtf",
          "home/2g5/html-files/wan", "home/2g5/html-files/pulse", "var/www/pdf-files", "var/www/txt-files",
          "var/www/csv-files", "home/usbd", "usr/local/kesta/bin", "home/kesta/etc", "tmp"})
        fs::create_directories(at(folder));
    fs::create_symlink(HTML2PDF_PROGRAM, at("usr/local/kesta/bin/lumo-html2pdf"));
    fs::create_symlink(HTML2TXT_PROGRAM, at("usr/local/kesta/bin/lumo-html2txt"));
    storetest::useFreshRsaKey(at("home/kesta/etc/kesta_rsa.pem"));
    // In process too, also before a run has opened the configuration.
    ::setenv(KESTA_FAKEROOT_ENV, path().c_str(), 1);
    ::setenv("TMPDIR", at("tmp").c_str(), 1);
    // The same three values that kestacfg_open derives from the environment variable, so the
    // folders do not change once a run opens the configuration.
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", path().c_str());
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", path().c_str());
    std::snprintf(kesta_fakeusbd, sizeof kesta_fakeusbd, "%s/home/usbd", path().c_str());
}

StorageRoot::~StorageRoot()
{
    ::unsetenv(KESTA_FAKEROOT_ENV);
    ::unsetenv(KESTA_RSA_KEYFILE_ENV);
    ::unsetenv("TMPDIR");
    // Empty prefixes lead to the machine's own paths again. This happens before m_dir is
    // destroyed, as members go after the destructor's body.
    kesta_fakeroot[0] = kesta_fakehome[0] = kesta_fakeusbd[0] = '\0';
}

std::string StorageRoot::plant(const std::string& folder, const std::string& name, const std::string& content) const
{
    std::filesystem::create_directories(at(folder));
    const std::string file = at(folder) + "/" + name;
    qotest::writeFile(file, content);
    return file;
}

void StorageRoot::converterScript(const char* program, const std::string& body) const
{
    // The constructor put a symbolic link here. It has to go first, or the write would follow it
    // and overwrite the converter it points to.
    removeConverter(program);
    qotest::writeFile(at(std::string("usr/local/kesta/bin/") + program), "#!/bin/sh\n" + body + "\n", 0755);
}

void StorageRoot::removeConverter(const char* program) const
{
    ::unlink(at(std::string("usr/local/kesta/bin/") + program).c_str());
}

std::vector<std::string> StorageRoot::environment(const std::vector<std::string>& extra) const
{
    // Starts from a fixed list, so the settings of the test process do not leak into it.
    std::vector<std::string> env = {"KESTA_FAKEROOT=" + path(),
                                    "KESTA_RSA_KEYFILE=" + at("home/kesta/etc/kesta_rsa.pem"), "TMPDIR=" + at("tmp"),
                                    "HOME=" + path(), "PATH=/usr/bin:/bin"};
    // A setting given in extra replaces the one of the root.
    for (const std::string& e : extra) {
        // The name keeps its "=", so that "HOME=" cannot match a longer name that merely begins
        // with HOME.
        const std::string name = e.substr(0, e.find('=') + 1);
        // erase returns the element after the removed one, so the iterator only steps on when
        // nothing was erased. If extra gives a name twice, the later entry wins.
        for (auto it = env.begin(); it != env.end();)
            it = it->compare(0, name.size(), name) == 0 ? env.erase(it) : it + 1;
        env.push_back(e);
    }
    return env;
}

ProgramRun StorageRoot::run(const std::vector<std::string>& args, const std::vector<std::string>& extra) const
{
    std::vector<std::string> argv = {STORAGE_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    return qotest::runProgram(argv, environment(extra));
}

ProgramRun runInProcess(const std::vector<std::string>& args, PFN_AllocCGIStorage alloc)
{
    // Stands in for the program name in argv[0]. The pointers below refer into these strings, so
    // words must not change once argv is filled.
    std::vector<std::string> words = {"storage"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(&w[0]);
    // argv ends with a null pointer as for main, but the count passed on comes from words and
    // leaves it out.
    argv.push_back(nullptr);
    ProgramRun run;
    CCapture err(2);
    CCapture out(1);
    run.status = kesta_cgi_storage_main(static_cast<int>(words.size()), argv.data(), alloc);
    // Both streams are restored before the return, so what the test framework prints afterwards
    // reaches the terminal again.
    run.out = out.take();
    run.err = err.take();
    return run;
}

bool exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    size_t at = 0;
    // An empty line inside the text is kept, but a final newline adds none: "a\n\nb\n" gives "a",
    // "" and "b". Empty text gives no lines.
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

std::map<std::string, std::string> xmlLine(const std::string& line)
{
    std::map<std::string, std::string> attrs;
    // The indentation is skipped before parsing. A line that is empty or all spaces gives an empty
    // map.
    const size_t begin = line.find_first_not_of(' ');
    if (begin == std::string::npos)
        return attrs;
    mxml_node_t* doc = mxmlLoadString(nullptr, line.c_str() + begin, MXML_NO_CALLBACK);
    mxml_node_t* e = doc;
    // Passes over nodes that are not elements. When parsing fails doc is null, the loop does not
    // run and the map stays empty.
    while (e && mxmlGetType(e) != MXML_ELEMENT)
        e = mxmlGetNextSibling(e);
    if (!e) {
        mxmlDelete(doc);
        return attrs;
    }
    // No attribute can have an empty name, so this key cannot clash with one.
    attrs[""] = mxmlGetElement(e);
    for (int i = 0; i < mxmlElementGetAttrCount(e); ++i) {
        const char* name = nullptr;
        const char* value = mxmlElementGetAttrByIndex(e, i, &name);
        attrs[name ? name : ""] = value ? value : "";
    }
    // The map holds its own copies by now; the pointers obtained from the tree end with it.
    mxmlDelete(doc);
    return attrs;
}

std::vector<std::string> scriptLine(const std::string& text)
{
    std::vector<std::string> out;
    // For text of newlines only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the line
    // is empty and the check below returns no entries.
    const std::string line = text.substr(0, text.find_last_not_of('\n') + 1);
    size_t at = line.find_first_not_of(' ');
    const size_t open = line.find('(', at);
    if (at == std::string::npos || open == std::string::npos)
        return out;
    out.push_back(line.substr(at, open - at));
    at = open + 1;
    // Each pass starts on an opening quote and moves at behind the closing one and its separator.
    // The line show("a", "b"); gives "show", "a" and "b".
    while (at < line.size() && line[at] == '"') {
        std::string arg;
        size_t i = at + 1;
        for (; i < line.size() && line[i] != '"'; ++i) {
            // A backslash that is the line's last character has nothing to escape and is kept as
            // it is.
            if (line[i] != '\\' || i + 1 >= line.size()) {
                arg += line[i];
                continue;
            }
            const char e = line[++i];
            if (e == 'n') {
                arg += '\n';
            } else if (e == 'x' && i + 2 < line.size()) {
                arg += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else if (e == 'u' && i + 4 < line.size()) {
                appendUtf8(arg, static_cast<unsigned>(std::stoi(line.substr(i + 1, 4), nullptr, 16)));
                i += 4;
            } else {
                // Other escapes stand for the character itself, which covers the quote and the
                // backslash.
                arg += e;
            }
        }
        out.push_back(arg);
        at = i + 1;
        if (line.compare(at, 2, ", ") == 0)
            at += 2;
    }
    // A well-formed call ends right after its last argument.
    if (line.compare(at, std::string::npos, ");") != 0)
        out.push_back("<malformed>");
    return out;
}

std::string helpText(const std::string& prog)
{
    const std::string p = prog;
    // Both helpers add a newline after text that ends in one, so an entry closes with a blank
    // line. The separate "\n" between groups below makes a second one.
    auto named = [&](const std::string& op, const std::string& text) {
        return p + " [gen_options] --" + op + " --port port_id --storetype type --name file_name\n" + text + "\n";
    };
    auto plain = [&](const std::string& op, const std::string& text) {
        return p + " [gen_options] --" + op + "\n" + text + "\n";
    };
    // The comparison with the program's output is exact, so spaces and blank lines count. The
    // entries for withtype, storerename and storelock take other options than the helpers print
    // and are written out in place.
    return p + " --help\n\tprint this help message\n" + "\n" + p +
           " [gen_options] (cgi_operation) [cgi_options]\ngen_options: can be one or more of\n"
           "    --syslog: enable syslog\n"
           "    --log log_level: log level, can be one of err wrn inf dbg0 ...\n"
           "    --stdout: CGI output to stdout\n"
           "    --outfile file_path: CGI output redirect to file_path\n"
           "    --magicnum  magic_number: magic number passed to this CGI\n"
           "    --runrandom random_number: random number passed to this CGI\n"
           "    --lang language: the output language\n"
           "    --module module_name: the module name\n"
           "    --mode mode_name: the mode name\n\n" +
           p + " [gen_options] --withtype --port port_id --storetype type\n\n" + named("moreinfo", "") + "\n" +
           plain("storelistall", "    list all profiles&results that maintained by this CGI\n") +
           plain("storelistscrc", "    list all screen captures that maintained by this CGI\n") +
           plain("storelistprof", "    list all profiles that maintained by this CGI\n") +
           plain("storelistrslt", "    list all results that maintained by this CGI\n") + "\n" +
           named("storeload", "    load and dump storage content to html\n") + "\n" +
           named("store2pdf",
                 "    load and dump storage content to html, then convert the html file to PDF document\n") +
           named("store2txt",
                 "    load and dump storage content to html, then convert the html file to TXT document\n") +
           named("store2csv",
                 "    load and dump storage content to html, then convert the html file to CSV document\n") +
           "\n" +
           named("store2usb", "    load and dump storage content to html+pdf+txt+csv, then save it to USB disk\n") +
           "\n" + named("storedelete", "    delete the storage file\n") + p +
           " [gen_options] --storerename --port port_id --storetype type --name file_name --name_dst "
           "file_name_new\n    rename the storage file\n\n" +
           p +
           " [gen_options] --storelock --port port_id --storetype type --name file_name --lock_switch 1|0\n"
           "    lock/unlock the storage file\n\n" +
           "\n";
}

}  // namespace storagetest
