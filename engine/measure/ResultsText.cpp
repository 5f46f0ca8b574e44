// Reading the results text. The reader goes by words; the values of every
// line are checked against the result they name before anything is stored.
#include <cctype>
#include <cstdint>
#include <istream>
#include <limits>
#include <string>
#include <vector>

#include "engine/measure/Result.h"
#include "engine/measure/ResultFloatText.h"
#include "engine/measure/ResultManager.h"

namespace {

enum eRead { READ_OK, READ_END, READ_BAD };

class CWordReader {
public:
    explicit CWordReader(std::istream& stream) : m_stream(stream) {}

    // A run of non-blank characters; at most MAX_WORD_LENGTH of them. A zero
    // byte is no part of a word: a name would be found by its first part.
    eRead Word(std::string& word)
    {
        word.clear();
        if (!SkipBlanks())
            return READ_END;
        while (m_stream.good()) {
            const int c = m_stream.peek();
            if (c == std::char_traits<char>::eof() || std::isspace(c))
                break;
            if (word.size() == CResultManager::MAX_WORD_LENGTH || c == '\0')
                return READ_BAD;
            word.push_back(static_cast<char>(m_stream.get()));
        }
        return READ_OK;
    }

    // An optional sign and decimal digits, ending before any other character.
    bool NumberToken(std::string& token)
    {
        token.clear();
        if (!SkipBlanks())
            return false;
        int c = m_stream.peek();
        if (c == '-' || c == '+')
            token.push_back(static_cast<char>(m_stream.get()));
        while (m_stream.good()) {
            c = m_stream.peek();
            if (c == std::char_traits<char>::eof() || !std::isdigit(c))
                break;
            if (token.size() == CResultManager::MAX_WORD_LENGTH)
                return false;
            token.push_back(static_cast<char>(m_stream.get()));
        }
        return !token.empty();
    }

    // One separator: the next non-blank character, which must be ','.
    bool Separator() { return SkipBlanks() && m_stream.get() == ','; }

    // True when the next character ends a word (a blank or the end).
    bool AtWordEnd()
    {
        const int c = m_stream.peek();
        return c == std::char_traits<char>::eof() || std::isspace(c);
    }

private:
    bool SkipBlanks()
    {
        while (m_stream.good()) {
            const int c = m_stream.peek();
            if (c == std::char_traits<char>::eof())
                return false;
            if (!std::isspace(c))
                return true;
            m_stream.get();
        }
        return false;
    }

    std::istream& m_stream;
};

// A whole signed decimal text within [low, high].
bool ParseInteger(const std::string& text, int64_t low, int64_t high, int64_t& value)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i == text.size())
        return false;
    uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        if (magnitude > (std::numeric_limits<uint64_t>::max() - 9) / 10)
            return false;
        magnitude = magnitude * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    if (negative && magnitude != 0) {
        if (low >= 0 || magnitude - 1 > static_cast<uint64_t>(-(low + 1)))
            return false;
        value = -static_cast<int64_t>(magnitude - 1) - 1;
    } else {
        if (high < 0 || magnitude > static_cast<uint64_t>(high))
            return false;
        value = static_cast<int64_t>(magnitude);
    }
    return value >= low;
}

// A whole unsigned decimal text (no sign) up to 2^64 - 1.
bool ParseUnsigned64(const std::string& text, uint64_t& value)
{
    if (text.empty())
        return false;
    uint64_t result = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (result > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            return false;
        result = result * 10 + digit;
    }
    value = result;
    return true;
}

// A count of elements, at most limit.
bool ReadCount(CWordReader& reader, uint32_t limit, uint32_t& count)
{
    std::string token;
    int64_t value = 0;
    if (!reader.NumberToken(token) || !ParseInteger(token, 0, limit, value))
        return false;
    count = static_cast<uint32_t>(value);
    return true;
}

// count times a separator and a number within [low, high], low bits kept.
template <typename T>
bool ReadIntegers(CWordReader& reader, uint32_t count, int64_t low, int64_t high, std::vector<T>& values)
{
    values.reserve(count);
    std::string token;
    for (uint32_t i = 0; i < count; ++i) {
        int64_t value = 0;
        if (!reader.Separator() || !reader.NumberToken(token) || !ParseInteger(token, low, high, value))
            return false;
        values.push_back(static_cast<T>(value));
    }
    return reader.AtWordEnd();
}

// count times a separator and a float word.
bool ReadFloats(CWordReader& reader, uint32_t count, std::vector<float>& values)
{
    values.reserve(count);
    std::string word;
    for (uint32_t i = 0; i < count; ++i) {
        float value = 0.0f;
        if (!reader.Separator() || reader.Word(word) != READ_OK || !ParseResultFloat(word, value))
            return false;
        values.push_back(value);
    }
    return true;
}

// The type words this version writes; a later version's other kinds load as
// lines without a value.
bool KnownType(const std::string& type)
{
    static const char* const kTypes[] = {"BoolResult",     "Uint8Result",      "Int8Result",        "Int32Result",
                                         "Uint16Result",   "Uint32Result",     "Uint64Result",      "FloatResult",
                                         "EnumResult",     "Uint8ArrayResult", "Uint32ArrayResult", "FloatArrayResult",
                                         "FloatListResult"};
    for (const char* known : kTypes)
        if (type == known)
            return true;
    return false;
}

template <typename R>
R* As(CResult* result)
{
    return dynamic_cast<R*>(result);
}

// One integer scalar line: the word must fit the result's type.
template <typename R, typename T>
bool ReadScalar(CWordReader& reader, CResult* result, uint8_t group, int64_t low, int64_t high,
                std::vector<std::function<void()>>& pending)
{
    R* typed = As<R>(result);
    std::string word;
    int64_t value = 0;
    if (typed == nullptr || reader.Word(word) != READ_OK || !ParseInteger(word, low, high, value))
        return false;
    pending.push_back([typed, value, group] { typed->Write(static_cast<T>(value), group); });
    return true;
}

}  // namespace

bool CResultManager::Parse(std::istream& stream, uint8_t group, SPendingResults& pending, bool needEnd) const
{
    CWordReader reader(stream);
    std::string type;
    std::string name;
    if (reader.Word(type) != READ_OK || type != "OrsaResult" || reader.Word(name) != READ_OK || name != "Start")
        return false;

    for (;;) {
        const eRead typeRead = reader.Word(type);
        if (typeRead == READ_END)
            return !needEnd;  // complete up to its end, unless it must be whole
        if (typeRead != READ_OK || reader.Word(name) != READ_OK)
            return false;
        if (type == "OrsaResult")
            return name == "End";

        CResult* result = FindResult(name.c_str());
        if (result == nullptr)
            return false;
        if (!KnownType(type))
            continue;  // no value is read

        bool ok = false;
        std::string word;
        if (type == "BoolResult") {
            CBoolResult* typed = As<CBoolResult>(result);
            ok = typed != nullptr && reader.Word(word) == READ_OK && (word == "0" || word == "1");
            if (ok) {
                const bool value = word == "1";
                pending.push_back([typed, value, group] { typed->Write(value, group); });
            }
        } else if (type == "Uint8Result") {
            ok = ReadScalar<CUint8Result, uint8_t>(reader, result, group, 0, UINT8_MAX, pending);
        } else if (type == "Int8Result") {
            ok = ReadScalar<CInt8Result, int8_t>(reader, result, group, INT8_MIN, INT8_MAX, pending);
        } else if (type == "Int32Result") {
            ok = ReadScalar<CInt32Result, int32_t>(reader, result, group, INT32_MIN, INT32_MAX, pending);
        } else if (type == "Uint16Result") {
            ok = ReadScalar<CUint16Result, uint16_t>(reader, result, group, 0, UINT16_MAX, pending);
        } else if (type == "EnumResult") {
            ok = ReadScalar<CEnumResult, int32_t>(reader, result, group, INT32_MIN, INT32_MAX, pending);
        } else if (type == "Uint32Result") {
            ok = ReadScalar<CUint32Result, uint32_t>(reader, result, group, 0, UINT32_MAX, pending);
        } else if (type == "Uint64Result") {
            CUint64Result* typed = As<CUint64Result>(result);
            uint64_t value = 0;
            ok = typed != nullptr && reader.Word(word) == READ_OK && ParseUnsigned64(word, value);
            if (ok)
                pending.push_back([typed, value, group] { typed->Write(value, group); });
        } else if (type == "FloatResult") {
            CFloatResult* typed = As<CFloatResult>(result);
            float value = 0.0f;
            ok = typed != nullptr && reader.Word(word) == READ_OK;
            if (ok && word == "NaN") {
                pending.push_back([typed, group] { typed->WriteNaN(group); });
            } else if (ok) {
                ok = ParseResultFloat(word, value);
                if (ok)
                    pending.push_back([typed, value, group] { typed->Write(value, group); });
            }
        } else if (type == "Uint8ArrayResult") {
            CUint8ArrayResult* typed = As<CUint8ArrayResult>(result);
            uint32_t count = 0;
            std::vector<uint8_t> values;
            // Arrays load only their own element count.
            ok = typed != nullptr && ReadCount(reader, typed->getSize(group), count) &&
                 count == typed->getSize(group) && ReadIntegers(reader, count, INT8_MIN, UINT8_MAX, values);
            if (ok)
                pending.push_back([typed, values, group] {
                    for (uint32_t i = 0; i < values.size(); ++i)
                        typed->Write(i, values[i], group);
                });
        } else if (type == "Uint32ArrayResult") {
            CUint32ArrayResult* typed = As<CUint32ArrayResult>(result);
            uint32_t count = 0;
            std::vector<uint32_t> values;
            // Written as signed numbers; the unsigned form of the same bits is taken too.
            ok = typed != nullptr && ReadCount(reader, typed->getSize(group), count) &&
                 count == typed->getSize(group) && ReadIntegers(reader, count, INT32_MIN, UINT32_MAX, values);
            if (ok)
                pending.push_back([typed, values, group] {
                    for (uint32_t i = 0; i < values.size(); ++i)
                        typed->Write(i, values[i], group);
                });
        } else if (type == "FloatArrayResult") {
            CFloatArrayResult* typed = As<CFloatArrayResult>(result);
            uint32_t count = 0;
            std::vector<float> values;
            ok = typed != nullptr && ReadCount(reader, typed->getSize(group), count) &&
                 count == typed->getSize(group) && ReadFloats(reader, count, values);
            if (ok)
                pending.push_back([typed, values, group] {
                    for (uint32_t i = 0; i < values.size(); ++i)
                        typed->Write(i, values[i], group);
                });
        } else if (type == "FloatListResult") {
            CFloatListResult* typed = As<CFloatListResult>(result);
            uint32_t count = 0;
            std::vector<float> values;
            // A list holds at most its capacity.
            ok =
                typed != nullptr && ReadCount(reader, typed->getCapacity(), count) && ReadFloats(reader, count, values);
            if (ok)
                pending.push_back([typed, values, group] {
                    for (float value : values)
                        typed->Write(value, group);
                });
        }
        // A type word that is not the named result's own fails.
        if (!ok)
            return false;
    }
}

void CResultManager::Apply(const SPendingResults& pending)
{
    for (const auto& store : pending)
        store();
}

bool CResultManager::Load(std::istream& stream, uint8_t group)
{
    SPendingResults pending;
    if (!Parse(stream, group, pending, false))
        return false;
    Apply(pending);
    return true;
}
