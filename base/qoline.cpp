#include "base/qoline.h"

#include <cstring>

char* qo_strnzcpy(char* dst, const char* src, size_t size)
{
    if (!dst || size == 0)
        return dst;
    std::strncpy(dst, src ? src : "", size);
    dst[size - 1] = '\0';
    return dst;
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

char* qo_file_getline(char* buffer, int size, FILE* stream)
{
    if (!buffer || size < 3 || !stream)
        return nullptr;
    if (!std::fgets(buffer, size - 1, stream))
        return nullptr;
    buffer[size - 1] = '\0';
    size_t n = std::strlen(buffer);
    while (n > 0 && (buffer[n - 1] == '\r' || buffer[n - 1] == '\n' || isBlank(buffer[n - 1])))
        buffer[--n] = '\0';
    size_t start = 0;
    while (start < n && isBlank(buffer[start]))
        ++start;
    if (start)
        std::memmove(buffer, buffer + start, n - start + 1);
    return buffer;
}

void qo_line_getitem(const char* line, char* key, char* value)
{
    key[0] = '\0';
    value[0] = '\0';
    const char* colon = line ? std::strchr(line, ':') : nullptr;
    if (!colon)
        return;
    size_t k = static_cast<size_t>(colon - line);
    while (k > 0 && isBlank(line[k - 1]))
        --k;
    std::memcpy(key, line, k);
    key[k] = '\0';
    const char* v = colon + 1;
    while (isBlank(*v))
        ++v;
    std::strcpy(value, v);
}
