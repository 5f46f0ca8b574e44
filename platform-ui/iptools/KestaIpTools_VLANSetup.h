// CKestaIpTools_VLANSetup: the 802.1Q tags of a PPPoE, IPv4 or IPv6 setup
// block (KestaVlanSetupRows.def): the tag count box on the first row, then
// the VLAN id and priority of each counted tag, one row a tag. Every store
// marks the profile modified; a new count has the parent rebuilt, which
// makes this sub-tab again with its new height. It owns no data.
//
// A stored count outside 0 to 4 shows as its nearest bound; only the user's
// choice changes it. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CStoreOBJ_base;
struct st8021Q_VlanInfo;

class CKestaIpTools_VLANSetup : public CTabControl {
public:
    // `tagCount`: the block's 32-bit little-endian count; `tags`: the first
    // of its four tags. All three are borrowed.
    CKestaIpTools_VLANSetup(const char* name, CStoreOBJ_base* profile, uint8_t* tagCount, st8021Q_VlanInfo* tags);

    // The height the parent gives the sub-tab for a count.
    static int getSetupHeight(int tagCount);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    static constexpr int IDC_COUNT = 150;
    static constexpr int kMaxTags = 4;

private:
    int tagCount() const;

    CStoreOBJ_base* const m_pProfile;
    uint8_t* const m_pTagCount;
    st8021Q_VlanInfo* const m_pTags;
};
