// The VLAN tags of a setup block.
#include "platform-ui/iptools/KestaIpTools_VLANSetup.h"

#include "base/qolog.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "platform-ui/shell/controls/KestaTabFrame.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kEditStyle = 0x8400000;

// One choice of the count box: the number stored and the string-table variable with its text.
struct SItem {
    int count;
    const char* const* caption;
};
// The def file mixes count choices and tag fields. Each of the two tables expands one macro and
// defines the other as empty, so both macros must be defined at each include.
const SItem kItems[] = {
#define KESTA_VLAN_ITEM(count, caption) {count, caption},
#define KESTA_VLAN_FIELD(first, caption, field, low, high)
#include "platform-ui/iptools/KestaVlanSetupRows.def"
#undef KESTA_VLAN_ITEM
#undef KESTA_VLAN_FIELD
};

// One field of a tag. `first` is its edit's id in tag 0, and the offset counts from the start of
// the tag's wire bytes.
struct SField {
    int first;
    const char* const* caption;
    uint32_t offset;  // in st8021Q_VlanInfo
    int low, high;
};
const SField kFields[] = {
#define KESTA_VLAN_ITEM(count, caption)
#define KESTA_VLAN_FIELD(first, caption, field, low, high) \
    {first, caption, st8021Q_VlanInfo::field##_offset, low, high},
#include "platform-ui/iptools/KestaVlanSetupRows.def"
#undef KESTA_VLAN_ITEM
#undef KESTA_VLAN_FIELD
};
constexpr int kFieldCount = static_cast<int>(sizeof kFields / sizeof kFields[0]);

// Applied to values read from the block, so a stored 7 lays out four tags and a stored -1 none,
// without rewriting the block.
int clampCount(int count)
{
    return count < 0 ? 0 : count > CKestaIpTools_VLANSetup::kMaxTags ? CKestaIpTools_VLANSetup::kMaxTags : count;
}

// A whole decimal number; false for a text without one.
bool readDecimal(const char* text, long* out)
{
    char* end = nullptr;
    // strtol reports overflow only through errno and does not clear it on success, so an old
    // ERANGE would refuse a good number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE)
        return false;
    // Trailing blanks are accepted, other trailing text is not: "12 " reads as 12 while "12a" is
    // refused.
    while (*end == ' ')
        ++end;
    if (*end)
        return false;
    *out = v;
    return true;
}

}  // namespace

CKestaIpTools_VLANSetup::CKestaIpTools_VLANSetup(const char* name, CStoreOBJ_base* profile, uint8_t* tagCount,
                                                 st8021Q_VlanInfo* tags)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pProfile(profile), m_pTagCount(tagCount),
      m_pTags(tags)
{
}

int CKestaIpTools_VLANSetup::getSetupHeight(int tagCount)
{
    const int count = clampCount(tagCount);
    // The count box needs the first row even with no tags, so counts 0 and 1 both take one row and
    // 4 takes four.
    return g_stUIScheme.rowHeight * (count > 1 ? count : 1);
}

int CKestaIpTools_VLANSetup::tagCount() const
{
    return m_pTagCount ? clampCount(static_cast<int32_t>(record_get_le(m_pTagCount, 4))) : 0;
}

int CKestaIpTools_VLANSetup::onCreateChild()
{
    quorlog(2, "start ...");
    const auto [rc, width, title, row] = kestaTabFrame(this);
    // The value column holds a caption and an edit of each field.
    const int cell = (width - title) / (2 * kFieldCount);

    quorlog(2, "alloc control data for ...");
    std::vector<_QUORCTRL_COMBOBOXITEM> items;
    for (const SItem& i : kItems)
        items.push_back({i.count, *i.caption});
    // The control table keeps pointers into items and limits. Both are filled completely before
    // the first pointer is taken and must outlive createChildWindows, as a growing vector would
    // move its elements.
    std::vector<_QUORCTRL_EDITLIMITS> limits;
    for (const SField& f : kFields)
        limits.push_back({{f.low, f.high}});
    std::vector<_QUOR_CTRLDATA> table;
    table.push_back(
        {"quorstatic", kLabelStyle, rc.left, rc.top, title / 2, row, 0, g_strNetVlan, nullptr, nullptr, 0, nullptr});
    // The title column of the first row is shared with the label. Taking title - title / 2 gives
    // the odd pixel to the box: 121 splits into 60 and 61.
    table.push_back({"vcombobox", kEditStyle, rc.left + title / 2, rc.top, title - title / 2, row, IDC_COUNT, "",
                     g_strNetVlan, nullptr, static_cast<int32_t>(items.size()), items.data()});
    const int count = tagCount();
    for (int tag = 0; tag < count; ++tag) {
        const int y = rc.top + tag * row;
        int x = rc.left + title;
        for (int f = 0; f < kFieldCount; ++f) {
            const SField& field = kFields[f];
            table.push_back(
                {"quorstatic", kLabelStyle, x, y, cell, row, 0, *field.caption, nullptr, nullptr, 0, nullptr});
            // Ids step by two for each tag: an edit with id n in tag 0 has n + 4 in tag 2.
            // onCommand reverses this sum, so the two must change together.
            table.push_back({"quornumedit", kEditStyle, x + cell, y, cell, row, field.first + 2 * tag, "",
                             *field.caption, &limits[f], 0, nullptr});
            x += 2 * cell;
        }
    }
    const int ret = createChildWindows(static_cast<int>(table.size()), table.data()) == 0 ? 0 : -1;
    quorlog(2, "done!(ret=%d)", ret);
    return ret;
}

int CKestaIpTools_VLANSetup::onInitChild()
{
    CKestaRowTable::selectById(this, IDC_COUNT, tagCount());
    for (int tag = 0; m_pTags && tag < kMaxTags; ++tag)
        for (const SField& f : kFields) {
            const int id = f.first + 2 * tag;
            // All four tags are walked, but only the counted ones have edits; the rest are skipped
            // here.
            if (!getChild(id))
                continue;
            char text[16];
            // The stored word is shown as it is, even outside the field's limits. The longest
            // 32-bit number takes 11 characters and fits.
            std::snprintf(text, sizeof text, "%d",
                          static_cast<int32_t>(record_get_le(m_pTags[tag].wire + f.offset, 4)));
            setChildCaption(id, text);
        }
    return 0;
}

int CKestaIpTools_VLANSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    quorlog(2, "start ...");
    int ret = 0;
    const int first = kFields[0].first;
    if (id == IDC_COUNT && m_pTagCount) {
        // For the count box the code carries the chosen count itself. A code that matches no
        // listed choice stores nothing.
        for (const SItem& i : kItems)
            if (i.count == static_cast<int>(code)) {
                record_put_le(m_pTagCount, 4, static_cast<uint32_t>(i.count));
                if (m_pProfile)
                    m_pProfile->forceOBJModified(1);
                // Posted, not called: the rebuild replaces this very sub-tab, so the handler has
                // to return first.
                postWndMessage(getParent(), MSG_RECREATECHILD, 0, 0);
            }
    } else if (code == EDITN_CHANGED && m_pTags && static_cast<int>(id) >= first &&
               static_cast<int>(id) < first + 2 * kMaxTags) {
        // Turns the id back into tag and field: 5 past the first id is tag 2, field 1. This holds
        // only while the def file lists two fields with consecutive ids, lower one first.
        const int tag = (static_cast<int>(id) - first) / 2;
        const SField& f = kFields[(static_cast<int>(id) - first) % 2];
        char text[64] = "";
        long value = 0;
        if (getChildCaption(static_cast<int>(id), text, sizeof text) != 0 || !readDecimal(text, &value) ||
            value < f.low || value > f.high) {
            // A hardware Enter can pass the keyboard's own check: the edit
            // shows the stored value again.
            ret = f.first == first ? 11 : 12;
            onInitChild();
        } else {
            // Only a number within the limits gets here, so the cast to unsigned keeps its value
            // as long as the limits are not negative.
            record_put_le(m_pTags[tag].wire + f.offset, 4, static_cast<uint32_t>(value));
            if (m_pProfile)
                m_pProfile->forceOBJModified(1);
        }
    }
    quorlog(2, "done!(ret=%d)", ret);
    // The code in ret is for the log only; the caller gets 0 for refused values too.
    return 0;
}
