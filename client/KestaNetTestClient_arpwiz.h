// The ARP wizard's sub-client: its profile gives the address range, the tab
// stores each ARP record straight into the result.
#pragma once

#include "client/KestaClientOBJ_base.h"

class CKestaResult_IpArpWiz;

class CKestaNetTestClient_arpwiz : public CKestaClientOBJ_base {
public:
    explicit CKestaNetTestClient_arpwiz(int port) : CKestaClientOBJ_base(port) {}

    CStoreOBJ_base* allocProfileStore() override;
    CStoreOBJ_base* allocResultStore() override;

    // Last index - first index + 1 of the profile (words 2 and 1); 0 without
    // a profile or for an empty range.
    int getTotalArpNum();
    // That many cleared records in the result; 0.
    int resetArpRecords();
    // Straight to the result; 0 or null without one.
    int getValidArpNum();
    void* getArpRecord(int index);
    int addArpRecord(int index, const void* record);

private:
    CKestaResult_IpArpWiz* arpResult();
};
