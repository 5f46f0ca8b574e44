// The words and texts of the capture setup's codes, from PcapWords.def.
#include "store/features/KestaPcapXml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstddef>
#include <cstring>

namespace {

struct SWord {
    EKestaPcapTable table;
    int code;
    const char* word;
    // The entry's pointer is read at use, after the table is set up.
    const char* const* text;
};

constexpr const char* const* textOf(const char* const& entry)
{
    return &entry;
}
constexpr const char* const* textOf(std::nullptr_t)
{
    return nullptr;
}

const SWord kWords[] = {
#define PCAP_WORD(table, code, word, text) {KESTA_PCAP_##table, code, word, textOf(text)},
#include "store/features/PcapWords.def"
#undef PCAP_WORD
};

const SWord* find(EKestaPcapTable table, int code)
{
    for (const SWord& w : kWords)
        if (w.table == table && w.code == code)
            return &w;
    return nullptr;
}

}  // namespace

const char* kesta_pcap_word(EKestaPcapTable table, int code)
{
    const SWord* w = find(table, code);
    return w ? w->word : nullptr;
}

const char* kesta_pcap_text(EKestaPcapTable table, int code)
{
    const SWord* w = find(table, code);
    return w && w->text ? *w->text : nullptr;
}

int kesta_pcap_code(EKestaPcapTable table, const char* word, int fallback, size_t compared)
{
    if (!word)
        return fallback;
    for (const SWord& w : kWords)
        if (w.table == table && std::strncmp(w.word, word, compared) == 0)
            return w.code;
    return fallback;
}
