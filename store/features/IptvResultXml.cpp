// The IPTV analysis result's three elements, from the rows of
// IptvTsSummary.def, IptvStreamsSummary.def and IptvDetails.def: the
// writer formats each value from the report, the reader takes the texts
// back into the result form, and the form of a fresh save is filled from
// the same texts, so that a report drawn right after a save shows what the
// file holds.
#include "store/KestaMxml.h"
#include "store/features/IptvNumberText.h"
#include "store/features/KestaIptvXml.h"

#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using A = stIPC_IPTV_analys;
using F = stIPTV_analys_result;

// How a source becomes attribute text: D is a signed decimal, B a bandwidth, P a percentage of the
// total bandwidth, M a score in 1/256 units, F2 and F3 a fraction with 2 or 3 decimals, S a text
// of the program and FIXED a literal.
enum class ERule { D, B, P, M, F2, F3, S, FIXED };
enum class EWhere { Report, Program, Sum, Text };

// at is a byte offset into the report or the chosen program, as where says; also is the second
// offset of a Sum, and text is set only for Text.
struct SSource {
    EWhere where;
    uint32_t at = 0;
    uint32_t also = 0;
    const char* text = nullptr;
    // A report word of a signed field (resolved when the rows are built).
    bool isSigned = false;
};

struct SAttr {
    const char* name;
    ERule rule;
    SSource source;
    // The form's field, none (-1) for a value that is not read back.
    int32_t formOffset;
    // 4 for a counter and 32 for a text; a row that is not read back has 0 here.
    uint32_t formWidth;
};

constexpr uint32_t kCounterWidth = 4;
constexpr uint32_t kTextWidth = 32;

SSource reportWord(uint32_t at)
{
    return SSource{EWhere::Report, at, 0, nullptr, false};
}
SSource programWord(uint32_t at)
{
    return SSource{EWhere::Program, at, 0, nullptr, false};
}
SSource reportSum(uint32_t at, uint32_t also)
{
    return SSource{EWhere::Sum, at, also, nullptr, false};
}
SSource fixedText(const char* text)
{
    return SSource{EWhere::Text, 0, 0, text, false};
}

#define AT(offset) reportWord(offset)
#define PROG(offset) programWord(offset)
#define SUM(a, b) reportSum((a), (b))
#define TEXT(text) fixedText(text)
// Adds a row that is read back. The first assertion admits only the two widths putForm() handles,
// and the second keeps a D value out of a text field. The expansion needs a vector named rows in
// scope.
#define IPTV_ATTR(name, rule, source, field)                                                                       \
    static_assert(F::field##_width == kCounterWidth || F::field##_width == kTextWidth, #field " is a form field"); \
    static_assert(ERule::rule != ERule::D || F::field##_width == kCounterWidth, #field " holds a counter");        \
    rows.push_back(SAttr{name, ERule::rule, source, static_cast<int32_t>(F::field##_offset), F::field##_width});
#define IPTV_ATTR_UNREAD(name, rule, source) rows.push_back(SAttr{name, ERule::rule, source, -1, 0});

std::vector<SAttr> tsRows()
{
    std::vector<SAttr> rows;
#include "store/features/IptvTsSummary.def"
    return rows;
}

std::vector<SAttr> streamsRows()
{
    std::vector<SAttr> rows;
#include "store/features/IptvStreamsSummary.def"
    return rows;
}

std::vector<SAttr> detailsRows()
{
    std::vector<SAttr> rows;
#include "store/features/IptvDetails.def"
    return rows;
}

#undef IPTV_ATTR_UNREAD
#undef IPTV_ATTR
#undef TEXT
#undef SUM
#undef PROG
#undef AT

// An element's rows, and those read back in the form's field order (into
// rows, whose storage moves with the element).
struct SElement {
    const char* name;
    std::vector<SAttr> rows;
    // These point into rows, so a copied element would still point at the rows of its source, and
    // a row added later could leave them dangling.
    std::vector<const SAttr*> read;
};

// Only a field that starts exactly at offset is matched; without a match the word is taken as
// unsigned.
bool isSignedWord(uint32_t offset)
{
    for (const record_field* f = A::fields(); f != A::fields() + A::fieldCount(); ++f)
        if (f->offset == offset)
            return f->kind == RECORD_INT32;
    return false;
}

SElement element(const char* name, std::vector<SAttr> rows)
{
    SElement e{name, std::move(rows), {}};
    // Only single report words can be signed; program words and sums are read as unsigned.
    for (SAttr& a : e.rows)
        a.source.isSigned = a.source.where == EWhere::Report && isSignedWord(a.source.at);
    for (const SAttr& a : e.rows)
        if (a.formOffset >= 0)
            e.read.push_back(&a);
    // The sort is stable, so rows that share a form field stay in row order and the later one is
    // stored last.
    std::stable_sort(e.read.begin(), e.read.end(),
                     [](const SAttr* a, const SAttr* b) { return a->formOffset < b->formOffset; });
    return e;
}

// Built on the first call and then kept. The order matters: saving and loading pair nodes with
// elements by index, and entry 0 is the one the loader insists on first.
const std::vector<SElement>& elements()
{
    static const std::vector<SElement> all = [] {
        std::vector<SElement> e;
        e.reserve(3);
        e.push_back(element("IPTV-TS-Summary-Result", tsRows()));
        e.push_back(element("Streams-Summary-Result", streamsRows()));
        e.push_back(element("Details-Result", detailsRows()));
        return e;
    }();
    return all;
}

// The entry the index chooses; null for an index outside the 24.
const stIPTV_program* chosenProgram(const A& report)
{
    // An index of 24 gives null, and so does a negative one, which turns into a huge unsigned
    // number.
    const uint32_t index = report.program_index();
    return index < static_cast<uint32_t>(A::programs_count) ? report.programs(static_cast<int>(index)) : nullptr;
}

// The bytes FF FF FF FF give -1 when signed and 4294967295 when not.
int64_t word(const uint8_t* at, bool isSigned)
{
    const uint32_t v = static_cast<uint32_t>(record_get_le(at, 4));
    return isSigned ? static_cast<int64_t>(static_cast<int32_t>(v)) : static_cast<int64_t>(v);
}

int64_t number(const A& report, const stIPTV_program* program, const SSource& s)
{
    switch (s.where) {
    case EWhere::Report: return word(report.data() + s.at, s.isSigned);
    case EWhere::Program: return program ? word(program->data() + s.at, false) : 0;
    // Added in 64 bits, so 4294967295 + 1 gives 4294967296 instead of wrapping to 0.
    case EWhere::Sum: return word(report.data() + s.at, false) + word(report.data() + s.also, false);
    case EWhere::Text: break;
    }
    return 0;
}

// The attribute lets the compiler check the arguments against the format; a result longer than 63
// characters is cut.
std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string printed(const char* format, ...)
{
    char text[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

std::string share(int64_t v, const A& report)
{
    // A total of zero or less gives a fixed text, which avoids the division; otherwise 250 of 1000
    // prints "25.000".
    const int32_t total = report.total_bandwidth();
    if (total <= 0)
        return "0.000";
    return printed("%.3f", 100.0 * static_cast<double>(v) / static_cast<double>(total));
}

std::string value(const A& report, const stIPTV_program* program, const SAttr& a)
{
    // FIXED and S have no number behind them, so they are settled before number() is called.
    if (a.rule == ERule::FIXED)
        return a.source.text;
    if (a.rule == ERule::S)
        return program ? record_get_text(program->data() + a.source.at, kTextWidth) : "";
    const int64_t v = number(report, program, a.source);
    switch (a.rule) {
    // The low 32 bits are printed as signed, so 4294967295 becomes "-1", which putForm() can store
    // without clamping.
    case ERule::D: return printed("%d", static_cast<int32_t>(static_cast<uint32_t>(v)));
    case ERule::B: return kesta_iptv_bandwidth_text(v);
    case ERule::P: return share(v, report);
    case ERule::M: return kesta_iptv_score_text(static_cast<uint32_t>(v));
    case ERule::F2: return kesta_iptv_fraction_text(static_cast<uint32_t>(v), 2);
    case ERule::F3: return kesta_iptv_fraction_text(static_cast<uint32_t>(v), 3);
    case ERule::S:
    case ERule::FIXED: break;
    }
    return "";
}

// A text into its field, cut to 31 characters; a counter read as atoi
// reads it, within the int32 range.
void putForm(F* form, const SAttr& a, const char* text)
{
    uint8_t* field = form->data() + a.formOffset;
    if (a.formWidth == kTextWidth) {
        record_put_text(field, kTextWidth, text);
        return;
    }
    // A text that does not start with a number gives 0, and "3000000000" is stored as 2147483647.
    const long long n = std::strtoll(text, nullptr, 10);
    record_put_le(field, kCounterWidth,
                  static_cast<uint32_t>(n < INT32_MIN   ? INT32_MIN
                                        : n > INT32_MAX ? INT32_MAX
                                                        : n));
}

}  // namespace

// All elements are made before the first attribute is set, so a failed element means that no
// values are written, though the elements already made stay under parent.
int mxml_save_iptvanalys_result_v1(mxml_node_t* parent, const stIPC_IPTV_analys* report)
{
    if (!parent || !report)
        return -1;
    std::vector<mxml_node_t*> made;
    for (const SElement& e : elements()) {
        mxml_node_t* node = mxmlNewElement(parent, e.name);
        if (!node)
            return -1;
        made.push_back(node);
    }
    const stIPTV_program* program = chosenProgram(*report);
    for (size_t i = 0; i < made.size(); ++i)
        for (const SAttr& a : elements()[i].rows)
            mxmlElementSetAttr(made[i], a.name, value(*report, program, a).c_str());
    return 0;
}

// A missing element or attribute gives -1. The form is reset first and filled row by row, so after
// a late failure it holds only part of the values; null arguments leave it untouched.
int mxml_load_iptvanalys_result_v1(mxml_node_t* top, stIPTV_analys_result* form)
{
    if (!top || !form)
        return -1;
    *form = F();
    std::vector<mxml_node_t*> found;
    for (const SElement& e : elements())
        found.push_back(kestamxml_find(top, e.name));
    if (!found[0])
        return -1;
    for (size_t i = 0; i < found.size(); ++i)
        for (const SAttr* a : elements()[i].read) {
            const char* text = found[i] ? mxmlElementGetAttr(found[i], a->name) : nullptr;
            if (!text)
                return -1;
            putForm(form, *a, text);
        }
    return 0;
}

// Sends each value through the same value() text and putForm() as saving and loading do, so
// rounding, clamping and the cut to 31 characters match. Without a chosen program its numbers
// count as 0 and its texts are empty.
void kesta_iptv_fill_result(const stIPC_IPTV_analys* report, stIPTV_analys_result* form)
{
    if (!report || !form)
        return;
    *form = F();
    const stIPTV_program* program = chosenProgram(*report);
    for (const SElement& e : elements())
        for (const SAttr* a : e.read)
            putForm(form, *a, value(*report, program, *a).c_str());
}
