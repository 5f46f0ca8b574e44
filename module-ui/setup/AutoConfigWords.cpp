// The words of the state being tried (AutoConfigWords.def): each setting's
// value named as the signal sheets name it.
#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/setup/CInterfaceSetup.h"
#include "module-ui/setup/CPayloadSetup.h"
#include "module-ui/setup/CStructureSetup.h"
#include "module-ui/setup/HierarchyNames.h"
#include "module-ui/widgets/ValueLabels.h"

using namespace autoconfig;

namespace {

struct SWordsRow {
    EParam settings[3];
};

// A row does not store its state: trialWords finds it by index alone, which is why the order of
// the .def file matters.
const SWordsRow kWords[acCount] = {
#define ACFG_WORDS(State, A, B, C) {{A, B, C}},
#include "module-ui/setup/AutoConfigWords.def"
#undef ACFG_WORDS
};

// The rows in the states' order, each state once.
constexpr eAutoConfig kWordsOrder[] = {
#define ACFG_WORDS(State, A, B, C) ac##State,
#include "module-ui/setup/AutoConfigWords.def"
#undef ACFG_WORDS
};
// Compares each row's state with its position at compile time. States 0, 1, 3 fail at the third
// row, where 3 meets n = 2; a repeated state fails the same way.
constexpr bool InStateOrder()
{
    int n = 0;
    for (eAutoConfig state : kWordsOrder)
        if (state != n++)
            return false;
    // Rows missing at the end pass the loop, and only this count catches them.
    return n == acCount;
}
static_assert(InStateOrder(), "a words row for each state, in the states' order");

// How the signal sheets name a setting's values: a list by value in SDH
// and SONET naming, or, for a switch, the row's title while it is on.
struct SNames {
    // A non-null title marks a switch, and the lists are then not looked at. With neither title
    // nor lists the count is 0, so no value finds a word.
    const char* const* sdh;
    const char* const* sonet;
    int count;
    const char* title;
};

// N is deduced from both arrays, so SDH and SONET lists of different lengths do not compile, and
// one count bounds either of them.
template <size_t N>
SNames list(const char* const (&sdh)[N], const char* const (&sonet)[N])
{
    return {sdh, sonet, static_cast<int>(N), nullptr};
}

template <size_t N>
SNames list(const char* const (&names)[N])
{
    return list(names, names);
}

SNames onlyOn(const char* title)
{
    return {nullptr, nullptr, 0, title};
}

SNames namesOf(EParam id)
{
    switch (id) {
    case RxLine: return list(hierarchy::kNetworkSdh, hierarchy::kNetworkSonet);
    case RxPortType: return list(interfacesetup::kTestPort);
    case RxSdhRate: return list(hierarchy::kSdhRateSdh, hierarchy::kSdhRateSonet);
    case RxSdhAuType: return list(structuresetup::AuString);
    case RxSdhVcType: return list(structuresetup::VcStringSdh, structuresetup::VcStringSonet);
    case RxSdhBulk: return onlyOn("Bulk");
    case RxPdhHiRate: return list(structuresetup::PdhHiRateString, structuresetup::DsnHiRateString);
    case RxPdhLoRate: return list(payloadsetup::PdhLoRateString, payloadsetup::DsnLoRateString);
    case RxPdhBalanced: return onlyOn("Balanced");
    case Rx2MFraming: return list(payloadsetup::E1FramingString);
    case Rx140MFraming: return list(payloadsetup::E4FramingString);
    case Rx34MFraming: return list(payloadsetup::E3FramingString);
    case Rx8MFraming: return list(payloadsetup::E2FramingString);
    case Rx45MFraming: return list(payloadsetup::Ds3FramingString);
    case Rx1M5Framing: return list(payloadsetup::Ds1FramingString);
    // Patterns read the same in both namings; their count comes with the labels instead of from an
    // array's type.
    case RxPrbsPatt: {
        const valuelabels::SLabels patterns = valuelabels::patterns();
        return {patterns.names, patterns.names, patterns.count, nullptr};
    }
    case RxPrbsInvert: return onlyOn("Invert");
    default: return {nullptr, nullptr, 0, nullptr};
    }
}

}  // namespace

// The words come from the values the parameters hold now, not from the state's row in kStates, so
// they fit the state only once it has been applied. onPaint therefore does not ask while the
// worker runs.
std::string CAutoConfig::trialWords(eAutoConfig state) const
{
    std::string words;
    if (state < 0 || state >= acCount)
        return words;
    const bool sonetNaming = sonet();
    for (EParam id : kWords[state].settings) {
        if (id == None || !m_objects.param[id])
            continue;
        const SNames names = namesOf(id);
        const int32_t value = read(id);
        // Stays null for a switch that is off and for a value outside its list, so RxPdhBalanced
        // gives "Balanced" at 1 and nothing at 0.
        const char* word = nullptr;
        if (names.title)
            word = value ? names.title : nullptr;
        else if (value >= 0 && value < names.count)
            word = (sonetNaming ? names.sonet : names.sdh)[value];
        // Skipping empty names here keeps the separator below from leaving double or trailing
        // spaces.
        if (!word || !word[0])
            continue;
        if (!words.empty())
            words += ' ';
        words += word;
    }
    return words;
}
