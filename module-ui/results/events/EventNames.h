// The display names of the engine's event ids, in SDH and in SONET naming:
// two global tables of the same ids in the same order, each closed by an end
// mark (id 0xFFFFFFFF, empty text). The slot-based names are the string
// table's slots, so they follow a language switch; the others are fixed
// English texts. The event log sheet and the module's HTML report read them.
#pragma once

#include <cstdint>

struct SEventTranslation {
    const char* text;  // not owned
    uint32_t id;
};

constexpr uint32_t EVENT_TRANSLATION_END = 0xFFFFFFFFu;
// The ids of the tables, without the end mark.
constexpr int EVENT_TRANSLATIONS = 107;

extern SEventTranslation eventTranslatorSdh[EVENT_TRANSLATIONS + 1];
extern SEventTranslation eventTranslatorSonet[EVENT_TRANSLATIONS + 1];

// The entry's text of the id up to the end mark; "Unknown" for none.
const char* eventNameIn(const SEventTranslation* table, uint32_t id);
// By the port's naming: SONET while its ppParamSonetMode reads true.
const char* eventName(int port, uint32_t id);
