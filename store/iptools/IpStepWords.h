// The two word tables of the step states (IpStepWords.def): the network
// status blocks' and the FTP and HTTP test results'.
#pragma once

#include "store/iptools/IpXmlParts.h"

constexpr size_t KESTA_STEP_WORDS = 7;

extern const SIpWord kIpStatusStepWords[KESTA_STEP_WORDS];
extern const SIpWord kIpTestStepWords[KESTA_STEP_WORDS];
