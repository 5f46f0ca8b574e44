#include "store/iptools/IpStepWords.h"

const SIpWord kIpStatusStepWords[KESTA_STEP_WORDS] = {
#define IP_STEP_WORD(value, status, test) {status, value},
#include "store/iptools/IpStepWords.def"
#undef IP_STEP_WORD
};

const SIpWord kIpTestStepWords[KESTA_STEP_WORDS] = {
#define IP_STEP_WORD(value, status, test) {test, value},
#include "store/iptools/IpStepWords.def"
#undef IP_STEP_WORD
};
