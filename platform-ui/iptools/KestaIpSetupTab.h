// CKestaIpSetupTab: the base of a network setup profile's mode tabs (IPv4,
// IPv6, PPPoE): two sub-pages laid out from the tab's rows, every report of
// a control stored into the profile's block at once by the tab's command
// rows (which marks the profile modified; the next connect sends the block),
// and the VLAN sub-tab over the block's tags. A tab gives its rows, what
// their conditions read of the block, what it fills in and the rules of its
// own; without a block the tab shows nothing. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>
#include <vector>

class CKestaProfile_NetSetup;

namespace ipsetup {

// Kinds of controls: Combo (its items), Address (IP edit of the tab's
// family), Prefix (number edit of 0 to 128), Text (edit of 1 to 63
// characters), Hex (hexadecimal edit of 5 to 188 digits), Static (a text the
// tab fills in), User and Password (a text and a masked edit, both
// encoded-text edits while the tab says so), Check (a check box captioned
// with its caption), Vlan (the VLAN sub-tab).
namespace kind {
enum EKind { Combo, Address, Prefix, Text, Hex, Static, User, Password, Check, Vlan };
}
// Places: Beside (the left column's right half, the label then takes its
// left half), Column (the right column), Left and Right (halves of the right
// column), Full (the whole row, as high as the VLAN sub-tab asks).
namespace place {
enum EPlace { Beside, Column, Left, Right, Full };
}
// What a command stores: Choice (the chosen id, one of the combo's items),
// Address (a text of the tab's family that parses), LocalAddress (as
// Address, and logged), Gateway (as Address, when the gateway check accepts
// it), Prefix (a decimal number of 0 to 128), Text (the text in the field's
// width), Toggle (a click turns the word over); a tab's own rules follow.
namespace rule {
enum ERule : int { Choice, Address, LocalAddress, Gateway, Prefix, Text, Toggle, Own };
}
// After a command: Rebuild makes the children again, Refresh fills them again.
enum EThen { Rebuild, Refresh };

// A row (`row`: its label in the left column) or a control of the row above
// it, made while both the row's and its own condition (`shown`, the tab's)
// hold.
struct SEntry {
    bool row;
    int page;
    int id;
    kind::EKind kind;
    place::EPlace place;
    int shown;
    const char* const* label;  // a string-table name; null: none
};
// A combo's item, in the combo's order.
struct SItem {
    int id;
    int value;
    const char* const* caption;
};
struct SCommand {
    int id;
    uint32_t offset, width;  // of the field in the block
    int rule;
    EThen then;
};

// The rows of a tab.
struct SRows {
    const SEntry* entries;
    int entryCount;
    const SItem* items;
    int itemCount;
    const SCommand* commands;
    int commandCount;
};

template <size_t E, size_t I, size_t C>
constexpr SRows rows(const SEntry (&entries)[E], const SItem (&items)[I], const SCommand (&commands)[C])
{
    return {entries, static_cast<int>(E), items, static_cast<int>(I), commands, static_cast<int>(C)};
}

}  // namespace ipsetup

class CKestaIpSetupTab : public CTabControl {
public:
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isWithSubHBox() override { return 1; }
    int getSubHBoxInfo(int* current, int* count) override;
    int onSubHBoxChange(int current, int selected) override;

    // ---- the tab's operations, in slot order ----
    virtual int onCreatePage0();
    virtual int onCreatePage1();
    // Every gateway text is accepted: 1.
    virtual int checkGateWayAddress(char*) { return 1; }

    int getSubPage() const { return m_iSubPage; }

    static constexpr int IDC_VLAN = 61;
    static constexpr int kSubPages = 2;
    static constexpr int kMaxPrefix = 128;

protected:
    // The block's wire (null without a block) with its VLAN count and tags at
    // their offsets; family AF_INET or AF_INET6; of an edit's text, what is
    // taken at most (the buffer's size, with its end).
    CKestaIpSetupTab(const char* name, CKestaProfile_NetSetup* profile, uint8_t* wire, uint32_t vlanCountAt,
                     uint32_t vlanTagsAt, int family, int textBuffer, const ipsetup::SRows& rows);

    int createPage(int page);

    // Whether a condition of the rows holds on the block.
    virtual bool holds(int shown) const = 0;
    // The items a combo offers (the rows' items of it): a tab may cut them.
    virtual void offerItems(int, std::vector<_QUORCTRL_COMBOBOXITEM>&) {}
    // Whether User and Password are encoded-text edits.
    virtual bool encodedText() const { return false; }
    // A rule of the tab's own (rule::Own on): whether its control reports an
    // item (else a new text), and what it stores; true for a change.
    virtual bool ownRuleTakesItem(int) const { return false; }
    virtual bool applyOwnRule(const ipsetup::SCommand&, int, const char*) { return false; }

    CKestaProfile_NetSetup* const m_pProfile;  // borrowed, may be null
    uint8_t* const m_pWire;                    // the profile's block, or null

private:
    const ipsetup::SCommand* command(unsigned int id) const;
    bool isItem(int id, int value) const;

    int m_iSubPage = 0;
    const uint32_t m_vlanCountAt, m_vlanTagsAt;
    const int m_family;
    const int m_textBuffer;
    const ipsetup::SRows m_rows;
};
