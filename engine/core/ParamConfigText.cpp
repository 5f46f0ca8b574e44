// Each parameter's line of the configuration text:
//   KEYWORD NAME V|I U|C VALUE
// A line is written when the parameter has a name and is valid or away from its
// default. The stream and FILE forms write the same text, except that a 64-bit
// value is signed in the stream form and unsigned in the FILE form.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/core/Parameter.h"

namespace {

// The reader takes words of at most this many characters.
const size_t kMaxWord = 99;

// True when the text reads back as one word.
bool IsWord(const char* text)
{
    if (text == nullptr || *text == '\0' || std::strlen(text) > kMaxWord)
        return false;
    for (const char* p = text; *p; ++p) {
        if (std::isspace(static_cast<unsigned char>(*p)))
            return false;
    }
    return true;
}

// Starts a line, or returns false when the parameter writes none.
bool BeginLine(std::ostringstream& line, const char* keyword, const CParameter& parameter, bool atDefault,
               bool invisible, uint8_t group)
{
    if (parameter.getName() == nullptr || (atDefault && !parameter.IsValid(group)))
        return false;
    // A name that does not read back as one word would spoil every later line.
    if (!IsWord(parameter.getName()))
        return false;
    line.imbue(std::locale::classic());
    const char valid = (!invisible && parameter.IsValid(group)) ? 'V' : 'I';
    line << keyword << ' ' << parameter.getName() << ' ' << valid << ' ' << (atDefault ? 'U' : 'C') << ' ';
    return true;
}

std::string Finish(std::ostringstream& line)
{
    line << '\n';
    return line.str();
}

std::string BoolLine(const CBoolParameter& p, bool invisible, uint8_t group)
{
    std::ostringstream line;
    if (!BeginLine(line, "BoolParam", p, p.Read(group) == p.getDefault(), invisible, group))
        return std::string();
    line << (p.Read(group) ? 1 : 0);
    return Finish(line);
}

std::string EnumLine(const CEnumParameter& p, uint8_t group)
{
    std::ostringstream line;
    if (!BeginLine(line, "EnumParam", p, p.Read(group) == p.getDefault(), false, group))
        return std::string();
    line << p.Read(group);
    return Finish(line);
}

// The 8-, 16- and 32-bit numbers as a signed 32-bit decimal (as the enum);
// the 64-bit one signed in the stream form, unsigned in the FILE form; a
// float with nine significant digits, which read back to the same value.
template <typename T>
std::string NumberLine(const CNumberParameter<T>& p, bool fileForm, uint8_t group)
{
    std::ostringstream line;
    if (!BeginLine(line, p.getKeyword(), p, p.Read(group) == p.getDefault(), false, group))
        return std::string();
    const T value = p.Read(group);
    if constexpr (std::is_same_v<T, float>)
        line << std::setprecision(9) << value;
    else if constexpr (std::is_same_v<T, uint64_t>) {
        if (fileForm)
            line << value;
        else
            line << static_cast<int64_t>(value);
    } else
        line << static_cast<int32_t>(value);
    return Finish(line);
}

std::string StringLine(const CStringParameter& p, uint8_t group)
{
    const char* value = p.Read(group);
    const char* def = p.getDefault() ? p.getDefault() : "";
    // An empty text, or one with white space or too long, cannot be read back
    // and would make the whole text fail to load: such a value is not saved.
    if (!IsWord(value))
        return std::string();
    std::ostringstream line;
    if (!BeginLine(line, "StringParam", p, std::strcmp(value, def) == 0, false, group))
        return std::string();
    line << value;
    return Finish(line);
}

template <typename TParameter>
std::string ArrayLine(const TParameter& p, const char* keyword, uint8_t group)
{
    std::ostringstream line;
    if (!BeginLine(line, keyword, p, !p.DiffersFromDefault(group), false, group))
        return std::string();
    line << p.getLen();
    for (uint32_t i = 0; i < p.getLen(); ++i)
        line << ',' << static_cast<int>(p.Read(i, group));
    return Finish(line);
}

template <typename TParameter>
std::string MultiArrayLine(const TParameter& p, const char* keyword, uint8_t group)
{
    std::ostringstream line;
    if (!BeginLine(line, keyword, p, !p.DiffersFromDefault(group), false, group))
        return std::string();
    line << p.getRows() << ',' << p.getColumns();
    for (uint32_t r = 0; r < p.getRows(); ++r) {
        for (uint32_t c = 0; c < p.getColumns(); ++c)
            line << ',' << static_cast<int>(p.Read(r, c, group));
    }
    return Finish(line);
}

void Put(std::ostream& stream, const std::string& line)
{
    if (!line.empty())
        stream << line << std::flush;
}

void Put(FILE* file, const std::string& line)
{
    if (!line.empty() && file != nullptr)
        std::fputs(line.c_str(), file);
}

}  // namespace

void CBoolParameter::Save(std::ostream& stream, uint8_t group) const
{
    Put(stream, BoolLine(*this, false, group));
}
void CBoolParameter::Save(FILE* file, uint8_t group) const
{
    Put(file, BoolLine(*this, false, group));
}

void CInvisibleBoolParameter::Save(std::ostream& stream, uint8_t group) const
{
    Put(stream, BoolLine(*this, true, group));
}
void CInvisibleBoolParameter::Save(FILE* file, uint8_t group) const
{
    Put(file, BoolLine(*this, true, group));
}

void CEnumParameter::Save(std::ostream& stream, uint8_t group) const
{
    Put(stream, EnumLine(*this, group));
}
void CEnumParameter::Save(FILE* file, uint8_t group) const
{
    Put(file, EnumLine(*this, group));
}

template <typename T>
void CNumberParameter<T>::Save(std::ostream& stream, uint8_t group) const
{
    Put(stream, NumberLine(*this, false, group));
}
template <typename T>
void CNumberParameter<T>::Save(FILE* file, uint8_t group) const
{
    Put(file, NumberLine(*this, true, group));
}

// The rest of the numeric template is instantiated with its vote (ParameterNumber.cpp).
#define NUMBER_SAVE(T)                                                     \
    template void CNumberParameter<T>::Save(std::ostream&, uint8_t) const; \
    template void CNumberParameter<T>::Save(FILE*, uint8_t) const;
NUMBER_SAVE(uint8_t)
NUMBER_SAVE(uint16_t)
NUMBER_SAVE(uint32_t)
NUMBER_SAVE(uint64_t)
NUMBER_SAVE(float)
#undef NUMBER_SAVE

void CStringParameter::Save(std::ostream& stream, uint8_t group) const
{
    Put(stream, StringLine(*this, group));
}
void CStringParameter::Save(FILE* file, uint8_t group) const
{
    Put(file, StringLine(*this, group));
}

void CUint8ArrayParameter::Save(std::ostream& stream, uint8_t group) const
{
    Put(stream, ArrayLine(*this, "Uint8ArrayParam", group));
}
void CUint8ArrayParameter::Save(FILE* file, uint8_t group) const
{
    Put(file, ArrayLine(*this, "Uint8ArrayParam", group));
}

void CBoolArrayParameter::Save(std::ostream& stream, uint8_t group) const
{
    Put(stream, ArrayLine(*this, "BoolArrayParam", group));
}
void CBoolArrayParameter::Save(FILE* file, uint8_t group) const
{
    Put(file, ArrayLine(*this, "BoolArrayParam", group));
}

void CUint8MultiArrayParameter::Save(std::ostream& stream, uint8_t group) const
{
    Put(stream, MultiArrayLine(*this, "Uint8MultiArrayParam", group));
}
void CUint8MultiArrayParameter::Save(FILE* file, uint8_t group) const
{
    Put(file, MultiArrayLine(*this, "Uint8MultiArrayParam", group));
}

void CBoolMultiArrayParameter::Save(std::ostream& stream, uint8_t group) const
{
    Put(stream, MultiArrayLine(*this, "BoolMultiArrayParam", group));
}
void CBoolMultiArrayParameter::Save(FILE* file, uint8_t group) const
{
    Put(file, MultiArrayLine(*this, "BoolMultiArrayParam", group));
}
