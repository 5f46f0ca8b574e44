/*
 * Keeps remote output as lines, owns a scratch directory, and turns results and files into strings
 * to compare. The directory lives only as long as its object, so paths in it must not outlast
 * that.
 */
#include "engine/measure/tests/support/ResultTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/measure/Result.h"

void CResultLineWriter::Write(const char* text)
{
    // A null text is kept as an empty line, so there is still one line per call.
    lines.emplace_back(text ? text : "");
}

void CResultLineWriter::Write(const std::string& text)
{
    lines.push_back(text);
}

CResultTempDir::CResultTempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/resultsXXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp replaces the X characters in place, so it needs a writable buffer ending in a null
    // byte.
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_path = buffer.data();
}

CResultTempDir::~CResultTempDir()
{
    std::error_code error;
    // The overload with an error code reports a failed removal without throwing, as an exception
    // leaving a destructor would end the process.
    std::filesystem::remove_all(m_path, error);
}

std::vector<std::string> CResultTempDir::List() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string DisplayOf(const CResult& result, uint8_t group)
{
    std::ostringstream text;
    result.Read(text, group);
    return text.str();
}

std::string SavedOf(const CResult& result, uint8_t group)
{
    std::ostringstream text;
    result.Save(text, group);
    return text.str();
}

std::string ReadFileText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFileText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::trunc);
    out << text;
}
