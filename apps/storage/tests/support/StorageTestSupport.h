// Test support for storage: a temporary root laid out as on the unit with
// the converters of platform/html-convert, storage run as a process on it or
// in process, and decoders of its two answer forms.
#pragma once

#include "apps/storage/StorageMain.h"
#include "base/tests/support/BaseTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace storagetest {

using qotest::ProgramRun;

// The folders of the module's reports below "<root>/home/2g5".
constexpr const char* kBertFolder = "home/2g5/html-files/bert";

// A root prefix in a temporary folder: the report folders, the web root's
// result folders, the USB disk's folder, the converters and a private RSA
// key. KESTA_FAKEROOT and the key setting point at it while it lives, for
// runs in process.
class StorageRoot {
public:
    StorageRoot();
    ~StorageRoot();
    StorageRoot(const StorageRoot&) = delete;
    StorageRoot& operator=(const StorageRoot&) = delete;

    const std::string& path() const { return m_dir.path(); }
    // "<root>/<rel>".
    std::string at(const std::string& rel) const { return m_dir.path() + "/" + rel; }
    // Writes a report into a folder below the root and returns its path.
    std::string plant(const std::string& folder, const std::string& name, const std::string& content) const;
    // Replaces a converter by a shell script (its body after "#!/bin/sh").
    void converterScript(const char* program, const std::string& body) const;
    void removeConverter(const char* program) const;

    // The environment of a run: the root, the key, TMPDIR, HOME and PATH,
    // each replaced by a setting of the same name in extra ("NAME=value").
    std::vector<std::string> environment(const std::vector<std::string>& extra = {}) const;
    // storage with args as a process.
    ProgramRun run(const std::vector<std::string>& args, const std::vector<std::string>& extra = {}) const;

private:
    qotest::TempDir m_dir;
};

// storage run in process with its standard output and error captured; the
// objects come from alloc.
ProgramRun runInProcess(const std::vector<std::string>& args, PFN_AllocCGIStorage alloc = AfxAllocCGIStorage);

// Whether anything stands at path (a link itself counts).
bool exists(const std::string& path);

// The lines of a text, each without its "\n".
std::vector<std::string> lines(const std::string& text);

// An XML answer line parsed with the store's XML library: the element's
// name under "" and its attributes, decoded.
std::map<std::string, std::string> xmlLine(const std::string& line);

// A script answer line "    name("a", "b");" decoded: the function's name,
// then each argument as the page's script would read it.
std::vector<std::string> scriptLine(const std::string& line);

// The help text as the options table gives it, for a program called prog.
std::string helpText(const std::string& prog);

}  // namespace storagetest
