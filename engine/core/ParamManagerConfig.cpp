// The manager's side of the configuration text: "OrsaConfig Start2", one line
// per parameter, "OrsaConfig End". A load is one write transaction on the group;
// a strict one that fails leaves every value as it was before.
#include <fcntl.h>
#include <sys/types.h>

#include <charconv>
#include <cstdio>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/qofs.h"
#include "base/qolog.h"
#include "base/qosave.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"

namespace {

// Words are at most this many characters; a longer one fails the load.
const size_t kMaxWord = 99;
const int kLogInf = 2;
const mode_t kConfigFileMode = 0644;

bool ReadWord(std::istream& in, std::string& word)
{
    in >> std::setw(static_cast<int>(kMaxWord) + 1) >> word;
    if (!in)
        return false;
    // A zero byte would cut the word short where it is taken as a C string (a
    // name found by its first part, a text value that cannot be saved again).
    if (word.size() > kMaxWord || word.find('\0') != std::string::npos) {
        in.setstate(std::ios::failbit);
        return false;
    }
    return true;
}

// Whole-word number; false for anything else, out-of-range values included.
template <typename T>
bool ParseNumber(const char* begin, const char* end, T& value)
{
    if (begin == end)
        return false;
    std::from_chars_result r = std::from_chars(begin, end, value);
    return r.ec == std::errc() && r.ptr == end;
}

template <typename T>
bool ParseNumber(const std::string& word, T& value)
{
    return ParseNumber(word.data(), word.data() + word.size(), value);
}

bool ParseFloat(const std::string& word, float& value)
{
    // Both the short and the nine-digit forms, "nan" and "inf" included.
    if (word.empty())
        return false;
    const char* begin = word.data();
    const char* end = begin + word.size();
    std::from_chars_result r = std::from_chars(begin, end, value, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == end;
}

// Comma-separated numbers of an array value, each a signed 32-bit number.
bool ParseList(const std::string& word, std::vector<int32_t>& values)
{
    values.clear();
    const char* p = word.data();
    const char* end = p + word.size();
    for (;;) {
        const char* comma = p;
        while (comma != end && *comma != ',')
            ++comma;
        int32_t v = 0;
        if (!ParseNumber(p, comma, v))
            return false;
        values.push_back(v);
        if (comma == end)
            return true;
        p = comma + 1;
    }
}

// The signed form of the stream writer and the unsigned form of the FILE writer.
bool ParseUint64(const std::string& word, uint64_t& value)
{
    int64_t s = 0;
    if (ParseNumber(word, s)) {
        value = static_cast<uint64_t>(s);
        return true;
    }
    return ParseNumber(word, value);
}

template <typename TParameter>
bool WriteInt32(CParameter* parameter, const std::string& word, uint8_t group)
{
    TParameter* p = dynamic_cast<TParameter*>(parameter);
    int32_t v = 0;
    if (p == nullptr || !ParseNumber(word, v))
        return false;
    // The narrow kinds keep the low bits.
    p->Write(static_cast<decltype(p->Read(group))>(v), group);
    return true;
}

// One-dimensional arrays: "n,e0,...". The length must be the parameter's own.
template <typename TParameter, typename TElement>
bool WriteArray(CParameter* parameter, const std::string& word, uint8_t group)
{
    TParameter* p = dynamic_cast<TParameter*>(parameter);
    std::vector<int32_t> v;
    if (p == nullptr || !ParseList(word, v) || v[0] < 0 || static_cast<uint32_t>(v[0]) != p->getLen() ||
        v.size() != size_t(p->getLen()) + 1)
        return false;
    for (uint32_t i = 0; i < p->getLen(); ++i)
        p->Write(i, static_cast<TElement>(v[i + 1]), group);
    return true;
}

// Two-dimensional arrays: "rows,columns,e00,e01,...", row after row.
template <typename TParameter, typename TElement>
bool WriteMultiArray(CParameter* parameter, const std::string& word, uint8_t group)
{
    TParameter* p = dynamic_cast<TParameter*>(parameter);
    std::vector<int32_t> v;
    if (p == nullptr || !ParseList(word, v) || v.size() < 2 || v[0] < 0 || v[1] < 0 ||
        static_cast<uint32_t>(v[0]) != p->getRows() || static_cast<uint32_t>(v[1]) != p->getColumns() ||
        v.size() != size_t(p->getRows()) * p->getColumns() + 2)
        return false;
    size_t k = 2;
    for (uint32_t r = 0; r < p->getRows(); ++r) {
        for (uint32_t c = 0; c < p->getColumns(); ++c)
            p->Write(r, c, static_cast<TElement>(v[k++]), group);
    }
    return true;
}

// True when the line's keyword is the parameter's kind.
bool FitsKeyword(const std::string& keyword, CParameter* parameter)
{
    if (keyword == "BoolParam")
        return dynamic_cast<CBoolParameter*>(parameter) != nullptr;
    if (keyword == "EnumParam")
        return dynamic_cast<CEnumParameter*>(parameter) != nullptr;
    if (keyword == "Uint8Param")
        return dynamic_cast<CUint8Parameter*>(parameter) != nullptr;
    if (keyword == "Uint16Param")
        return dynamic_cast<CUint16Parameter*>(parameter) != nullptr;
    if (keyword == "Uint32Param")
        return dynamic_cast<CUint32Parameter*>(parameter) != nullptr;
    if (keyword == "Uint64Param")
        return dynamic_cast<CUint64Parameter*>(parameter) != nullptr;
    if (keyword == "FloatParam")
        return dynamic_cast<CFloatParameter*>(parameter) != nullptr;
    if (keyword == "StringParam")
        return dynamic_cast<CStringParameter*>(parameter) != nullptr;
    if (keyword == "Uint8ArrayParam")
        return dynamic_cast<CUint8ArrayParameter*>(parameter) != nullptr;
    if (keyword == "BoolArrayParam")
        return dynamic_cast<CBoolArrayParameter*>(parameter) != nullptr;
    if (keyword == "Uint8MultiArrayParam")
        return dynamic_cast<CUint8MultiArrayParameter*>(parameter) != nullptr;
    if (keyword == "BoolMultiArrayParam")
        return dynamic_cast<CBoolMultiArrayParameter*>(parameter) != nullptr;
    return false;
}

// The parameter a line names: the first of that name and of the line's
// kind (a key may name a state and its user value), else the first of that
// name, whose kind then fails the line.
CParameter* FindForLine(const std::vector<CParameter*>& parameters, const std::string& name, const std::string& keyword)
{
    CParameter* first = nullptr;
    for (CParameter* parameter : parameters) {
        const char* own = parameter->getName();
        if (own == nullptr || name != own)
            continue;
        if (FitsKeyword(keyword, parameter))
            return parameter;
        if (first == nullptr)
            first = parameter;
    }
    return first;
}

// Reads the value word of one line and writes it directly. False, with
// nothing written, when the word does not fit the keyword or the keyword
// does not fit the parameter's kind or shape.
bool ReadValue(std::istream& in, const std::string& keyword, CParameter* parameter, uint8_t group)
{
    std::string word;
    const bool isArray = keyword.find("ArrayParam") != std::string::npos;
    if (isArray) {
        // Array values are one word of any length.
        if (!(in >> word))
            return false;
    } else if (!ReadWord(in, word)) {
        return false;
    }

    if (keyword == "BoolParam") {
        CBoolParameter* p = dynamic_cast<CBoolParameter*>(parameter);
        if (p == nullptr || (word != "0" && word != "1"))
            return false;
        p->Write(word == "1", group);
        return true;
    }
    if (keyword == "EnumParam")
        return WriteInt32<CEnumParameter>(parameter, word, group);
    if (keyword == "Uint8Param")
        return WriteInt32<CUint8Parameter>(parameter, word, group);
    if (keyword == "Uint16Param")
        return WriteInt32<CUint16Parameter>(parameter, word, group);
    if (keyword == "Uint32Param")
        return WriteInt32<CUint32Parameter>(parameter, word, group);
    if (keyword == "Uint64Param") {
        CUint64Parameter* p = dynamic_cast<CUint64Parameter*>(parameter);
        uint64_t v = 0;
        if (p == nullptr || !ParseUint64(word, v))
            return false;
        p->Write(v, group);
        return true;
    }
    if (keyword == "FloatParam") {
        CFloatParameter* p = dynamic_cast<CFloatParameter*>(parameter);
        float v = 0;
        if (p == nullptr || !ParseFloat(word, v))
            return false;
        p->Write(v, group);
        return true;
    }
    if (keyword == "StringParam") {
        CStringParameter* p = dynamic_cast<CStringParameter*>(parameter);
        if (p == nullptr)
            return false;
        p->Write(word.c_str(), group);
        return true;
    }
    if (keyword == "Uint8ArrayParam")
        return WriteArray<CUint8ArrayParameter, uint8_t>(parameter, word, group);
    if (keyword == "BoolArrayParam")
        return WriteArray<CBoolArrayParameter, bool>(parameter, word, group);
    if (keyword == "Uint8MultiArrayParam")
        return WriteMultiArray<CUint8MultiArrayParameter, uint8_t>(parameter, word, group);
    if (keyword == "BoolMultiArrayParam")
        return WriteMultiArray<CBoolMultiArrayParameter, bool>(parameter, word, group);
    return false;
}

}  // namespace

bool CParamManager::Save(std::ostream& stream, uint8_t group)
{
    stream << "OrsaConfig Start2" << std::endl;
    for (CParameter* parameter : m_parameters)
        parameter->Save(stream, group);
    stream << "OrsaConfig End" << std::endl;
    return !stream.fail();
}

bool CParamManager::Save(FILE* file, uint8_t group)
{
    if (file == nullptr)
        return false;
    std::fputs("OrsaConfig Start2\n", file);
    for (CParameter* parameter : m_parameters)
        parameter->Save(file, group);
    std::fputs("OrsaConfig End\n", file);
    return std::fflush(file) == 0 && !std::ferror(file);
}

bool CParamManager::Save(const char* path, uint8_t group)
{
    if (path == nullptr || *path == '\0')
        return false;
    std::ostringstream text;
    if (!Save(text, group))
        return false;
    // A power loss or a kill leaves the old text or the new one, never half of one.
    const std::string content = text.str();
    return qo_save_file(path, content.data(), content.size(), kConfigFileMode) == 0;
}

bool CParamManager::Load(const char* path, uint8_t group, bool strict)
{
    // Read before the load's transaction: a FIFO or a folder at the name
    // never holds the group, and leaves every setting as it was.
    std::string text;
    if (path == nullptr || qo_read_regular(AT_FDCWD, path, 0, text) != 0)
        return false;
    std::istringstream in(text);
    return Load(in, group, strict);
}

bool CParamManager::Load(std::istream& stream, uint8_t group, bool strict)
{
    return Load(stream, group, strict, {});
}

bool CParamManager::Load(std::istream& stream, uint8_t group, bool strict, const std::vector<CBoolParameter*>& stopped)
{
    std::string word;
    std::string start;
    if (!ReadWord(stream, word) || word != "OrsaConfig" || !ReadWord(stream, start) ||
        (start != "Start" && start != "Start2"))
        return false;
    const bool markers = start == "Start2";

    // The whole load is one transaction, the reset to defaults included. A
    // caller that already holds the group's transaction has the load run in it
    // (starting another would deadlock); the load ends it as usual.
    if (!InTransaction(group))
        StartWrite(group);
    CWriteTransaction transaction(this, group, std::adopt_lock);
    // A strict load that fails puts back what the reset replaced.
    if (strict)
        KeepValues(group);
    Reset(group);

    bool good = true;
    std::string keyword;
    std::string name;
    std::string marker;
    // Every text ends with its end line: one cut short, even right after its
    // start line, is no configuration.
    if (!ReadWord(stream, keyword)) {
        good = false;
    } else {
        for (;;) {
            if (!ReadWord(stream, name)) {
                good = false;
                break;
            }
            if (keyword == "OrsaConfig") {
                good = name == "End";
                break;
            }
            if (markers && (!ReadWord(stream, marker) || !ReadWord(stream, marker))) {
                good = false;
                break;
            }
            CParameter* parameter = FindForLine(m_parameters, name, keyword);
            if (parameter == nullptr) {
                quorlog(kLogInf, "Couldn't find %s", name.c_str());
                good = false;
                break;
            }
            quorlog(kLogInf, "Found %s", name.c_str());
            if (!ReadValue(stream, keyword, parameter, group) || !ReadWord(stream, keyword)) {
                good = false;
                break;
            }
        }
    }

    for (CBoolParameter* parameter : stopped) {
        if (parameter != nullptr && parameter->getManager() == this)
            parameter->Write(false, group);
    }

    // Not strict: what was read is kept, but a refused change never reaches
    // the hardware.
    if (!strict) {
        transaction.Commit();
        return true;
    }
    if (good && transaction.Vote()) {
        transaction.Execute();
        return true;
    }
    // A bad text or a refused vote: every value as before the load, applied
    // again over the defaults. They were accepted before, so no vote.
    RestoreValues(group);
    transaction.Execute();
    return false;
}

void CParamManager::KeepValues(uint8_t group)
{
    COSMutexGuard registration(m_registrationLock);
    for (CParameter* parameter : m_parameters)
        parameter->Keep(group);
}

void CParamManager::RestoreValues(uint8_t group)
{
    COSMutexGuard registration(m_registrationLock);
    for (CParameter* parameter : m_parameters)
        parameter->Restore(group);
}
