/*
 * Maps the committed pattern to its table row and fills in only the fields that the row's kind
 * uses; the rest keep their zero defaults. Callers therefore test word and memory first.
 */
#include "engine/blocks/bert/PattSettings.h"

#include "engine/core/Parameter.h"

namespace {

// A length the word registers can take: 1 to 32 bits.
uint8_t WordBits(uint32_t bits)
{
    // 0 becomes 1 and 40 becomes 32, so callers can subtract one from the length or divide by it.
    return static_cast<uint8_t>(bits < 1 ? 1 : bits > 32 ? 32 : bits);
}

}  // namespace

SPattProgram PattProgram(const SPattSettings& s, bool byteAnalyser)
{
    SPattProgram p;
    const SBertPattern* row = BertPattern(s.pattern->Read(0));
    // A pattern without a row gives the default program: no word, no memory, taps and code 0.
    if (!row)
        return p;
    const bool flip = BertPolarityFlip(s.inPdh->Read(0), s.hiRate->Read(0));
    switch (row->kind) {
    case EPattKind::Prbs:
        p.tap1 = row->tap1;
        p.tap2 = row->tap2;
        p.code = row->byteCode;
        p.invOffset = row->flip && flip;
        break;
    case EPattKind::Qrss:
        // For the byte analyser a QRSS row leaves the defaults, as does a memory row below.
        if (!byteAnalyser) {
            p.tap1 = row->tap1;
            p.tap2 = row->tap2;
            p.qrss = true;
        }
        break;
    case EPattKind::Word:
        p.word = true;
        p.value = byteAnalyser ? row->byteWord : row->word;
        p.bits = byteAnalyser ? row->byteBits : row->bits;
        break;
    case EPattKind::Memory:
        if (!byteAnalyser)
            p.memory = row->memory;
        break;
    case EPattKind::UserWord:
        p.word = true;
        p.value = s.dword->Read(0);
        p.bits = WordBits(s.dwordBits->Read(0));
        break;
    case EPattKind::StoredWord:
        p.word = true;
        // storedWord counts from 1, the array from 0.
        p.value = s.words[row->storedWord - 1]->Read(0);
        p.bits = 32;
        break;
    }
    return p;
}
