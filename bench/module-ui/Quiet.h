// Keeps what a profile save prints (its "fileName=" lines) off the
// benchmark's report while it lives: standard output goes to /dev/null.
#pragma once

#include <unistd.h>

#include <cstdio>

class CQuiet {
public:
    CQuiet() : m_saved(dup(STDOUT_FILENO))
    {
        std::fflush(stdout);
        if (FILE* null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), STDOUT_FILENO);
            std::fclose(null);
        }
    }
    ~CQuiet()
    {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }
    CQuiet(const CQuiet&) = delete;
    CQuiet& operator=(const CQuiet&) = delete;

private:
    int m_saved;
};
