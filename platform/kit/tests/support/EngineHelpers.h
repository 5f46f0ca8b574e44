// Helpers of the start-up, engine and configuration tests: a run root that
// holds the kit's configuration file, an environment without engine
// variables, and waiting for something another process does.
#pragma once

#include "platform/kit/tests/support/TestExt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kittest {

inline void removeTree(const std::string& path)
{
    if (DIR* d = opendir(path.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n == "." || n == "..")
                continue;
            std::string child = path + "/" + n;
            struct stat st;
            if (lstat(child.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                removeTree(child);
            else
                unlink(child.c_str());
        }
        closedir(d);
    }
    rmdir(path.c_str());
}

inline bool writeText(const std::string& path, const std::string& text)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

// A folder from mkdtemp (removed with everything in it) used as the
// extension's run root: its usr/local/etc/MiniGUI.cfg is found first.
class CRunRoot {
public:
    CRunRoot()
    {
        char tmpl[] = "/tmp/kit-root-XXXXXX";
        if (char* p = mkdtemp(tmpl))
            m_path = p;
        EXPECT_FALSE(m_path.empty());
        mkdir((m_path + "/usr").c_str(), 0700);
        mkdir((m_path + "/usr/local").c_str(), 0700);
        mkdir((m_path + "/usr/local/etc").c_str(), 0700);
    }
    ~CRunRoot()
    {
        ext().runroot = nullptr;
        if (!m_path.empty())
            removeTree(m_path);
    }
    CRunRoot(const CRunRoot&) = delete;
    CRunRoot& operator=(const CRunRoot&) = delete;

    // The extension's settings name this folder as the run root.
    void use() const { ext().runroot = m_path.c_str(); }
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    std::string configPath() const { return m_path + "/usr/local/etc/MiniGUI.cfg"; }
    void writeConfig(const std::string& text) const { ASSERT_TRUE(writeText(configPath(), text)); }

private:
    std::string m_path;
};

// The engine variables are unset for the test and restored afterwards.
class CEngineEnv {
public:
    CEngineEnv()
    {
        for (int i = 0; i < 2; ++i) {
            if (const char* v = std::getenv(kNames[i])) {
                m_had[i] = true;
                m_old[i] = v;
            }
            unsetenv(kNames[i]);
        }
    }
    ~CEngineEnv()
    {
        for (int i = 0; i < 2; ++i) {
            if (m_had[i])
                setenv(kNames[i], m_old[i].c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }
    CEngineEnv(const CEngineEnv&) = delete;
    CEngineEnv& operator=(const CEngineEnv&) = delete;

private:
    static constexpr const char* kNames[2] = {"gal_engine", "ial_engine"};
    bool m_had[2] = {false, false};
    std::string m_old[2];
};

// Configuration text for the given engines and mode.
inline std::string engineConfig(const std::string& gal, const std::string& ial, int display,
                                const std::string& mode = "800x460-16bpp")
{
    return "[system]\ngal_engine=" + gal + "\nial_engine=" + ial + "\ndefaultmode=" + mode +
           "\n[qvfb]\ndisplay=" + std::to_string(display) + "\n";
}

// Polls until `done` holds; false after 10 s.
inline bool waitUntil(const std::function<bool()>& done)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace kittest
