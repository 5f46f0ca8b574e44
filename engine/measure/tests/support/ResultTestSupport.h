// Helpers for the result and event tests: a line-keeping remote writer, a
// temporary directory removed with its contents, and string forms of results.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RemoteWriter.h"

class CResult;

class CResultLineWriter : public CRemoteWriter {
public:
    void Write(const char* text) override;
    void Write(const std::string& text) override;

    std::vector<std::string> lines;
};

// A fresh directory from mkdtemp; removed with everything in it on destruction.
class CResultTempDir {
public:
    CResultTempDir();
    ~CResultTempDir();
    CResultTempDir(const CResultTempDir&) = delete;
    CResultTempDir& operator=(const CResultTempDir&) = delete;

    const std::string& path() const { return m_path; }
    // Names in the directory, sorted.
    std::vector<std::string> List() const;

private:
    std::string m_path;
};

std::string DisplayOf(const CResult& result, uint8_t group = 0);
std::string SavedOf(const CResult& result, uint8_t group = 0);
std::string ReadFileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);
