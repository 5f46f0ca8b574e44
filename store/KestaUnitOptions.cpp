#include "store/KestaUnitOptions.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "store/StoreIo.h"
#include "store/StoreNames.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int32_t CKestaUnitOptions::KESTAOPT_DBGLEVEL = -1;
CKestaUnitOptions* g_pKestaUnitOptions = nullptr;

namespace {

std::string underRoot(const char* path)
{
    return std::string(kesta_fakeroot) + path;
}

// The text cut to a zero-terminated field of the block.
void putText(uint8_t* block, int offset, int width, const char* text, size_t length)
{
    const size_t n = length < static_cast<size_t>(width - 1) ? length : static_cast<size_t>(width - 1);
    std::memset(block + offset, 0, static_cast<size_t>(width));
    std::memcpy(block + offset, text, n);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The cache when it is a regular file (never a link) of exactly 1024 bytes.
bool readCache(const std::string& path, uint8_t* block)
{
    FILE* f = qostore_open_read(path.c_str());
    if (!f)
        return false;
    struct stat st;
    const bool ok = fstat(fileno(f), &st) == 0 && st.st_size == KESTA_ABOUT_SIZE &&
                    std::fread(block, 1, KESTA_ABOUT_SIZE, f) == KESTA_ABOUT_SIZE;
    std::fclose(f);
    return ok;
}

// The last "build-date: Y-M-D:h-m-s" line as local calendar time.
void readBuildInfo(FILE* f, uint8_t* block)
{
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        struct tm tm {};
        if (std::sscanf(line, "build-date: %d-%d-%d:%d-%d-%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                        &tm.tm_min, &tm.tm_sec) != 6)
            continue;
        tm.tm_year -= 1900;
        tm.tm_mon -= 1;
        // The C library decides summer time, so that a summer date reads back as written.
        tm.tm_isdst = -1;
        const time_t t = std::mktime(&tm);
        if (t == static_cast<time_t>(-1))
            continue;
        const uint32_t v = static_cast<uint32_t>(t);
        for (int i = 0; i < 4; ++i)
            block[KESTA_ABOUT_BUILD_DATE + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

// "KEY : value" lines; a later line of a key overwrites an earlier one.
void readVendorInfo(FILE* f, uint8_t* block)
{
    struct SField {
        const char* key;
        int offset;
        int width;
    };
    static const SField kFields[] = {{"SUPPORT-URL", KESTA_ABOUT_SUPPORT_URL, 128},
                                     {"SUPPORT-LINE", KESTA_ABOUT_SUPPORT_LINE, 64},
                                     {"VENDOR", KESTA_ABOUT_VENDOR, 64},
                                     {"SOFTWARE-VERSION", KESTA_ABOUT_SW_VERSION, 64}};
    char* line = nullptr;
    size_t room = 0;
    while (getline(&line, &room, f) >= 0) {
        char* colon = std::strchr(line, ':');
        if (!colon)
            continue;
        char* key = line;
        char* keyEnd = colon;
        while (isBlank(*key))
            ++key;
        while (keyEnd > key && isBlank(keyEnd[-1]))
            --keyEnd;
        char* value = colon + 1;
        while (isBlank(*value))
            ++value;
        size_t n = std::strcspn(value, "\r\n");
        while (n > 0 && isBlank(value[n - 1]))
            --n;
        for (const SField& field : kFields)
            if (std::strlen(field.key) == static_cast<size_t>(keyEnd - key) &&
                std::strncmp(field.key, key, static_cast<size_t>(keyEnd - key)) == 0)
                putText(block, field.offset, field.width, value, n);
    }
    std::free(line);
}

// The first line with anything but white space, from its first non-space.
void readRootfsVersion(FILE* f, uint8_t* block)
{
    char* line = nullptr;
    size_t room = 0;
    while (getline(&line, &room, f) >= 0) {
        const char* text = line;
        while (std::isspace(static_cast<unsigned char>(*text)))
            ++text;
        if (*text) {
            putText(block, KESTA_ABOUT_ROOTFS_VERSION, 64, text, std::strcspn(text, "\r\n"));
            break;
        }
    }
    std::free(line);
}

// A missing platform file contributes nothing.
void readPlatformFile(const char* path, void (*reader)(FILE*, uint8_t*), uint8_t* block)
{
    if (FILE* f = std::fopen(path, "rb")) {
        reader(f, block);
        std::fclose(f);
    }
}

void writeCache(int level, const std::string& path, const uint8_t* block)
{
    CStoreFileWriter file;
    if (file.openReplace(path.c_str(), 0664) != 0) {
        quorlog(level, "binary about information file(%s) failed to open", path.c_str());
        return;
    }
    if (std::fwrite(block, 1, KESTA_ABOUT_SIZE, file.stream()) != KESTA_ABOUT_SIZE || file.commit() != 0) {
        quorlog(level, "binary about information file(%s) failed to write", path.c_str());
        return;
    }
    quorlog(level, "binary about information write to file(%s)!", path.c_str());
}

}  // namespace

CKestaUnitOptions::CKestaUnitOptions()
{
    KESTAOPT_DBGLEVEL = quorlog_str2level(std::getenv("KESTAOPT_DBGLEVEL"));
}

CKestaUnitOptions::~CKestaUnitOptions() = default;

int CKestaUnitOptions::init(const void* about)
{
    quorlog(KESTAOPT_DBGLEVEL, "start ...");
    m_iValid = 0;
    std::memset(m_about, 0, sizeof m_about);
    if (!about) {
        quorlog(KESTAOPT_DBGLEVEL, "done!(ret=%d)", 11);
        return -1;
    }
    std::memcpy(m_about, about, sizeof m_about);
    m_iValid = 1;
    quorlog(KESTAOPT_DBGLEVEL, "done!(ret=%d)", 0);
    return 0;
}

int CKestaUnitOptions::getOptPath_BuildInfo(char* out)
{
    qostore_copy(out, 256, underRoot("/usr/local/kesta/lib/build-info.txt").c_str());
    return 0;
}

int CKestaUnitOptions::getOptPath_VendorInfo(char* out)
{
    qostore_copy(out, 256, underRoot("/usr/local/kesta/lib/vendor-info.txt").c_str());
    return 0;
}

int CKestaUnitOptions::selfInit(const void* eprom)
{
    const int level = KESTAOPT_DBGLEVEL;
    quorlog(level, "start ...");
    const std::string cache = underRoot(KESTA_ABOUT_CACHE_FILE);
    uint8_t block[KESTA_ABOUT_SIZE];
    if (readCache(cache, block)) {
        quorlog(level, "binary about information read from file(%s)!", cache.c_str());
        init(block);
        quorlog(level, "done!");
        return 0;
    }
    std::memset(block, 0, sizeof block);
    uint8_t* defs = block + KESTA_ABOUT_EPROM;
    if (eprom)
        std::memcpy(defs, eprom, KESTA_EPROM_SIZE);
    else if (_lumo_hexfile2bytes(underRoot(KESTA_OPTHEX_FILE).c_str(), defs, KESTA_EPROM_SIZE) < 0)
        quorlog(0, "Fatal Error: read EPROM definition failed from opthex file!");
    std::memcpy(block + KESTA_ABOUT_MAC, defs, 6);
    std::memcpy(block + KESTA_ABOUT_SERIAL, defs + 16, 14);
    std::memcpy(block + KESTA_ABOUT_BOARD_VERSION, defs + 32, 15);

    char path[256];
    getOptPath_BuildInfo(path);
    readPlatformFile(path, readBuildInfo, block);
    getOptPath_VendorInfo(path);
    readPlatformFile(path, readVendorInfo, block);
    readPlatformFile(underRoot(KESTA_ETC_VERSION_FILE).c_str(), readRootfsVersion, block);
    if (access(underRoot(KESTA_REVE_MARK_FILE).c_str(), F_OK) == 0)
        std::memcpy(block + KESTA_ABOUT_REVE_MARK, "TolvaREVE", 10);
    writeCache(level, cache, block);
    init(block);
    quorlog(level, "done!");
    return 0;
}

const uint8_t* CKestaUnitOptions::getKestaAbout() const
{
    return m_iValid ? m_about : nullptr;
}

const uint8_t* CKestaUnitOptions::getEpromDefs() const
{
    return m_iValid ? m_about + KESTA_ABOUT_EPROM : nullptr;
}

bool CKestaUnitOptions::isModel(char first, const char* seconds, int mask, int value) const
{
    const uint8_t* defs = getEpromDefs();
    return defs && defs[17] == static_cast<uint8_t>(first) && defs[18] && std::strchr(seconds, defs[18]) &&
           (defs[74] & mask) == value;
}

#define KESTA_UNIT_MODEL(Name, Letter, Seconds, Mask, Value, Text) \
    int CKestaUnitOptions::is##Name##Board() const                 \
    {                                                              \
        return isModel(Letter, Seconds, Mask, Value) ? 1 : 0;      \
    }
#include "store/KestaUnitModels.def"
#undef KESTA_UNIT_MODEL

int CKestaUnitOptions::isArvoSeries() const
{
    return isArvoBoard() || isBexaBoard();
}

int CKestaUnitOptions::isBrennSeries() const
{
    return isBrennBoard() || isCindrBoard() || isDovraBoard() || isEskelBoard() || isBrennmBoard();
}

int CKestaUnitOptions::isGormSeries() const
{
    return isHultBoard() || isHultsBoard() || isJorvBoard() || isJorvsBoard() || isJorvD3Board() || isJorvD3sBoard();
}

int CKestaUnitOptions::isKestaSeries() const
{
    return isArvoSeries() || isBrennSeries() || isGormSeries();
}

const char* CKestaUnitOptions::getUnitTypeStr(char* out) const
{
    static char s_type[16];
    const char* text = nullptr;
#define KESTA_UNIT_MODEL(Name, Letter, Seconds, Mask, Value, Text) \
    if (!text && Text[0] && is##Name##Board())                     \
        text = Text;
#include "store/KestaUnitModels.def"
#undef KESTA_UNIT_MODEL
    char* into = out ? out : s_type;
    std::snprintf(into, 16, "%s", text ? text : "Kesta");
    return into;
}

int CKestaUnitOptions::getBthDevDefs(char* name, char* serial) const
{
    if (name)
        name[0] = '\0';
    if (serial)
        serial[0] = '\0';
    const uint8_t* defs = getEpromDefs();
    if (!defs)
        return 0;
    char type[16];
    getUnitTypeStr(type);
    // The four characters end at the first zero byte, as a text would.
    const std::string last(reinterpret_cast<const char*>(defs + 26),
                           strnlen(reinterpret_cast<const char*>(defs + 26), 4));
    qostore_copy(name, 16, (std::string(type) + " S/N" + last).c_str());
    qostore_copy(serial, 5, last.c_str());
    return 0;
}

int CKestaUnitOptions::isTolva_RevE() const
{
    const uint8_t* defs = getEpromDefs();
    return defs && defs[36] == 'E' ? 1 : 0;
}

// ---- the EPROM definition's hex form ----

int _lumo_hexfile2bytes(const char* path, void* out, int max)
{
    if (!path || !*path)
        return -1;
    if (!out || max < 0)
        return -2;
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return -3;
    char text[1024];
    const size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    auto* bytes = static_cast<uint8_t*>(out);
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10; };
    int count = 0;
    for (size_t i = 0; i < n && count < max;) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        if (n - i < 2 || !std::isxdigit(static_cast<unsigned char>(text[i])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 1])))
            break;
        bytes[count++] = static_cast<uint8_t>(digit(text[i]) << 4 | digit(text[i + 1]));
        i += 2;
    }
    return count;
}

int _lumo_bytes2hexfile(const void* data, int count, const char* path)
{
    if (!path || !*path)
        return -1;
    if (!data || count < 0)
        return -2;
    CStoreFileWriter file;
    if (file.openReplace(path) != 0)
        return -3;
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (int i = 0; i < count; ++i) {
        const int column = i % 16;
        std::fputs(column == 8 ? "  " : column == 4 || column == 12 ? " " : "", file.stream());
        std::fprintf(file.stream(), "%02X", bytes[i]);
        if (column == 15 || i == count - 1)
            std::fputc('\n', file.stream());
    }
    return file.commit() == 0 ? count : -3;
}
