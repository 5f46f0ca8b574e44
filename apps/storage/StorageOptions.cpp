#include "apps/storage/StorageOptions.h"

#include <climits>
#include <cstdlib>
#include <getopt.h>
#include <vector>

SCGIStorageArgs g_stCGIStorageArgs;
std::string g_szCGImod_module;
std::string g_szCGImod_mode;
int32_t g_iArg_magicnum = 0;
int32_t g_iArg_runrandom = 0;
int32_t g_bCGImod_debug = 0;
int32_t g_bCGImod_xmlout = 0;

namespace {

enum class EKind { Flag, Text, Number };

struct SOption {
    const char* name;
    EKind kind;
    int32_t* number;
    std::string* text;
};

const SOption kOptions[] = {
#define STORAGE_FLAG(Name, Variable) {Name, EKind::Flag, &(Variable), nullptr},
#define STORAGE_TEXT(Name, Variable) {Name, EKind::Text, nullptr, &(Variable)},
#define STORAGE_NUMBER(Name, Variable) {Name, EKind::Number, &(Variable), nullptr},
#include "apps/storage/StorageOptions.def"
#undef STORAGE_FLAG
#undef STORAGE_TEXT
#undef STORAGE_NUMBER
};
constexpr int kOptionCount = static_cast<int>(sizeof kOptions / sizeof kOptions[0]);
static_assert(kOptionCount == 31, "the options table has 31 entries");
// getopt_long answers an option of the table with its index plus this.
constexpr int kFirstValue = 0x100;

}  // namespace

void kesta_cgi_args_reset()
{
    g_stCGIStorageArgs = SCGIStorageArgs();
    g_szCGImod_module.clear();
    g_szCGImod_mode.clear();
    g_iArg_magicnum = 0;
    g_iArg_runrandom = 0;
    g_bCGImod_debug = 0;
    g_bCGImod_xmlout = 0;
}

int32_t kesta_cgi_number(const char* text)
{
    if (!text)
        return 0;
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int kesta_cgi_args_parse(int argc, char** argv)
{
    std::vector<option> table;
    for (int i = 0; i < kOptionCount; ++i)
        table.push_back({kOptions[i].name, kOptions[i].kind == EKind::Flag ? no_argument : required_argument, nullptr,
                         kFirstValue + i});
    table.push_back({nullptr, 0, nullptr, 0});

    const int savedIndex = optind;
    // 0 starts the parser afresh at the first argument, whatever ran before.
    optind = 0;
    opterr = 1;
    int value;
    int refused = 0;
    while ((value = getopt_long(argc, argv, "", table.data(), nullptr)) != -1) {
        const int i = value - kFirstValue;
        if (i < 0 || i >= kOptionCount) {
            ++refused;  // reported by the parser
            continue;
        }
        const SOption& o = kOptions[i];
        switch (o.kind) {
        case EKind::Flag: *o.number = 1; break;
        case EKind::Text: *o.text = optarg ? optarg : ""; break;
        case EKind::Number: *o.number = kesta_cgi_number(optarg); break;
        }
    }
    optind = savedIndex;
    return refused;
}
