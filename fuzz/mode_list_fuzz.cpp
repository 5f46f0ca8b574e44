// The chassis module-list readers, lumo_mlin_about and lumo_mlin_testmode,
// on any text, their records taken into a test-mode list as the intake
// takes the engine daemon's reports. Invariants: every text field of every
// record ends within its field; a list never holds more than its limit;
// the list's end mark and counts agree with what went in.
#include <cstdio>
#include <cstring>

#include "client/LumoClientOBJ_ModsList.h"
#include "fuzz/FuzzSupport.h"

namespace {

template <size_t N>
bool terminated(const char (&field)[N])
{
    return std::memchr(field, '\0', N) != nullptr;
}

void checkMode(const stLumo_ListMode_ret& r)
{
    FUZZ_CHECK(terminated(r.board_sn));
    FUZZ_CHECK(terminated(r.group_name));
    FUZZ_CHECK(terminated(r.group_title));
    FUZZ_CHECK(terminated(r.mode_name));
    FUZZ_CHECK(terminated(r.mode_title));
    FUZZ_CHECK(terminated(r.exec_uiapp));
    FUZZ_CHECK(terminated(r.exec_uiarg));
    FUZZ_CHECK(r.flag_dualport == 0 || r.flag_dualport == 1);
    FUZZ_CHECK(r.flag_dualmodule == 0 || r.flag_dualmodule == 1);
}

int takeAbout(void* record, void*, void*, void*, void*)
{
    const auto& a = *static_cast<stLumo_About_ret*>(record);
    for (const char* f : {a.support_url, a.service_number, a.sw_version, a.fw_version, a.add1_title, a.add1_text,
                          a.add2_title, a.add2_text, a.add3_title, a.add3_text, a.add4_title, a.add4_text})
        FUZZ_CHECK(f != nullptr);
    FUZZ_CHECK(terminated(a.support_url));
    FUZZ_CHECK(terminated(a.add4_text));
    FUZZ_CHECK(terminated(a.board_sn));
    return 0;
}

struct SSeen {
    CLumoClientOBJ_ModList_TestMode* list;
    int records = 0;
    int ends = 0;
};

int takeMode(void* record, void* seen, void*, void*, void*)
{
    const auto& r = *static_cast<stLumo_ListMode_ret*>(record);
    checkMode(r);
    auto* s = static_cast<SSeen*>(seen);
    ++s->records;
    s->ends += r.flag_endnull ? 1 : 0;
    FUZZ_CHECK(r.flag_endnull || r.mode_name[0]);
    unsigned char wire[LUMO_LISTMODE_RET_SIZE];
    lumo_listmode_to_wire(r, wire);
    s->list->addDataReport(0, 20084, wire, sizeof wire);
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    {
        FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "r");
        if (!in)
            return 0;
        stLumo_About_ret about;
        lumo_mlin_about(takeAbout, in, nullptr, &about, nullptr, nullptr, nullptr, nullptr);
        std::fclose(in);
    }
    CLumoClientOBJ_ModList_TestMode list;
    list.initOBJ(nullptr);
    SSeen seen{&list};
    // The same text four times over, so a long list meets the limit.
    for (int pass = 0; pass < 4; ++pass) {
        FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "r");
        if (!in)
            break;
        stLumo_ListMode_ret record;
        lumo_mlin_testmode(takeMode, in, nullptr, &record, &seen, nullptr, nullptr, nullptr);
        std::fclose(in);
    }
    FUZZ_CHECK(seen.ends == 4);
    FUZZ_CHECK(list.getRecordCount() <= CLumoClientOBJ_ModList_TestMode::kMaxRecords);
    FUZZ_CHECK(list.getRecordCount() == (seen.records < 1024 ? seen.records : 1024));
    FUZZ_CHECK(list.getTestModeNumber() <= list.getRecordCount());
    FUZZ_CHECK(list.isTestModeListed() == (list.getTestModeNumber() < list.getRecordCount() ? 1 : 0));
    for (int i = 0; i < list.getTestModeNumber(); ++i)
        checkMode(*list.getTestModeInfo(i));
    list.cleanOBJ();
    return 0;
}
