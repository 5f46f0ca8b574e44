/*
 * Edits the dial-up settings of a Bluetooth port through two tabs. The network tab offers carrier
 * presets, whose item values run from 1 to PRESETS with 0 for the custom item, and a choice is
 * written straight into the dial-up block. The port tab shows channel and address from the same
 * kind of block, stores a change and then reads the block back into its controls. Both tabs
 * tolerate a missing block: they show or store nothing.
 */
#include "platform-ui/bluetooth/KestaDialUp_BTHSetup.h"

#include "gui/framework/CComboBox.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"
#include "store/features/KestaBthHelpers.h"
#include "store/features/KestaDialUpXml.h"
#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

struct SPresetRow {
    const char* provider;
    const char* apn;
    const char* user;
};
const SPresetRow kPresets[] = {
#define KESTA_BTH_DIAL_PRESET(provider, apn, user) {provider, apn, user},
#include "platform-ui/bluetooth/KestaBthDialUpPresets.def"
#undef KESTA_BTH_DIAL_PRESET
};
static_assert(sizeof kPresets / sizeof kPresets[0] == CKestaDialUpNet_BTHSetup::PRESETS, "five carrier presets");

// A null table field falls back to the stored preset text of that setting; an empty string counts
// as given and stays empty.
std::string fieldOr(const char* text, EKestaDialUpPreset setting)
{
    return text ? text : kesta_dialup_preset(setting);
}

constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kControlStyle = 0x8400000;
constexpr int kEditText = 65;

// The provider box: its item texts live as long as the box, whose kit box
// copies them when it is made.
class CProviderBox : public CComboBox {
public:
    // The items point into the strings beside them, so this struct must stay where it was made: a
    // copy would keep pointers into the old one.
    struct SItems {
        std::string names[CKestaDialUpNet_BTHSetup::PRESETS];
        _QUORCTRL_COMBOBOXITEM items[CKestaDialUpNet_BTHSetup::PRESETS + 1];
        SItems()
        {
            for (int i = 0; i < CKestaDialUpNet_BTHSetup::PRESETS; ++i) {
                // Slot 0 holds value 1 and slot 4 value 5; the custom item takes the sixth slot.
                names[i] = CKestaDialUpNet_BTHSetup::preset(i + 1).provider;
                items[i] = {i + 1, names[i].c_str()};
            }
            items[CKestaDialUpNet_BTHSetup::PRESETS] = {0, g_strDialUpCustom};
        }
    };
    explicit CProviderBox(const SItems* items)
        : CComboBox(g_strDialUpProvider, nullptr, CKestaDialUpNet_BTHSetup::PRESETS + 1, items->items, nullptr, nullptr,
                    nullptr, nullptr),
          m_pItems(items)
    {
    }
    ~CProviderBox() override { delete m_pItems; }

private:
    const SItems* m_pItems;
};

}  // namespace

// ---- the network set-up tab ----

CKestaDialUpNet_BTHSetup::CKestaDialUpNet_BTHSetup(const char* caption, int port) : CKestaDialUpNet_Setup(caption, port)
{
}

// Values are one above their table row, so 1 reads row 0. A value outside 1 to PRESETS, the custom
// 0 included, gives three empty strings.
CKestaDialUpNet_BTHSetup::SPreset CKestaDialUpNet_BTHSetup::preset(int value)
{
    if (value < 1 || value > PRESETS)
        return {};
    const SPresetRow& r = kPresets[value - 1];
    return {fieldOr(r.provider, KESTA_DIALUP_BTH_PROVIDER), fieldOr(r.apn, KESTA_DIALUP_BTH_APN),
            fieldOr(r.user, KESTA_DIALUP_BTH_USER)};
}

CWnd* CKestaDialUpNet_BTHSetup::allocProviderBox()
{
    auto* items = new (std::nothrow) CProviderBox::SItems;
    if (!items)
        return nullptr;
    // The box owns the items once it exists and frees them in its destructor; until then they are
    // freed here.
    auto* box = new (std::nothrow) CProviderBox(items);
    if (!box)
        delete items;
    return box;
}

int CKestaDialUpNet_BTHSetup::providerValue() const
{
    // A custom flag other than 0 wins even when the stored name equals a preset's.
    if (!m_pDialUp || m_pDialUp->provider_custom() != 0)
        return 0;
    const std::string name = m_pDialUp->provider();
    for (int v = 1; v <= PRESETS; ++v)
        if (preset(v).provider == name)
            return v;
    // "Custom" is the sixth item, whose value is 0 either way.
    return 0;
}

int CKestaDialUpNet_BTHSetup::onInitProviderBox(CWnd* box)
{
    if (auto* combo = dynamic_cast<CComboBox*>(box))
        combo->setCurItemById(providerValue());
    return 0;
}

int CKestaDialUpNet_BTHSetup::onProviderChange(int value, int* pModified, int* pRecreate)
{
    if (m_pDialUp) {
        if (value >= 1 && value <= PRESETS) {
            const SPreset p = preset(value);
            // A preset replaces the whole login: the user text also serves as the password, and
            // the dial string is the shared one.
            m_pDialUp->set_provider_custom(0);
            m_pDialUp->set_provider(p.provider.c_str());
            m_pDialUp->set_apn(p.apn.c_str());
            m_pDialUp->set_username(p.user.c_str());
            m_pDialUp->set_password(p.user.c_str());
            m_pDialUp->set_dialstr(DIAL_STRING);
        } else {
            // Custom changes only the flag and the name, so APN, user, password and dial string
            // stay as a starting point for editing.
            m_pDialUp->set_provider_custom(1);
            m_pDialUp->set_provider("Custom");
        }
    }
    if (pModified)
        *pModified = 1;
    if (pRecreate)
        *pRecreate = 0;
    return 0;
}

int CKestaDialUpNet_BTHSetup::onProfileChange(int* pModified, int* pRecreate)
{
    // The loaded profile brings its own values, so the pairing is applied over them. The change is
    // reported as unmodified, but with a request to recreate, unlike a provider change, which
    // reports the opposite pair.
    CKestaBlueTooth_Base::applyPairToDialUpSetting(m_iPortID);
    if (pModified)
        *pModified = 0;
    if (pRecreate)
        *pRecreate = 1;
    return 0;
}

// ---- the port set-up tab ----

CKestaDialUpPort_BTHSetup::CKestaDialUpPort_BTHSetup(const char* caption, int port)
    : CKestaDialUpPort_Setup(caption, port)
{
}

int CKestaDialUpPort_BTHSetup::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    // The title share is a whole percentage, rounded down: a width of 401 at 30 percent gives a
    // label of 120, and the edit takes the other 281, so no pixel is lost.
    const int label = width * g_stUIScheme.titlePercent / 100;
    const int rowH = g_stUIScheme.rowHeight;
    const int top = rc.top + g_stUIScheme.firstRowOffset;
    const _QUOR_CTRLDATA table[] = {
        {"quorstatic", kLabelStyle, rc.left, top, label, rowH, 0, "RFCOMM Channel", nullptr, nullptr, 0, nullptr},
        {"quornumedit", kControlStyle, rc.left + label, top, width - label, rowH, IDC_CHANNEL, "", "RFCOMM Channel",
         nullptr, 0, nullptr},
        {"quorstatic", kLabelStyle, rc.left, top + rowH, label, rowH, 0, "Peer Device Address", nullptr, nullptr, 0,
         nullptr},
        {"quormacedit", kControlStyle, rc.left + label, top + rowH, width - label, rowH, IDC_ADDRESS, "",
         "Peer Device Address", nullptr, 0, nullptr},
    };
    createChildWindows(4, table);
    return 0;
}

int CKestaDialUpPort_BTHSetup::onInitChild()
{
    if (!m_pDialUp)
        return 0;
    char text[16];
    // Sixteen bytes hold any 32-bit number: at most eleven characters with the sign, and the
    // terminator.
    std::snprintf(text, sizeof text, "%d", m_pDialUp->rfcomm_channel());
    setChildCaption(IDC_CHANNEL, text);
    setChildCaption(IDC_ADDRESS, _bth_bdaddr_to_str(m_pDialUp->bth_addr()));
    return 0;
}

int CKestaDialUpPort_BTHSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if ((id != IDC_CHANNEL && id != IDC_ADDRESS) || code != EDITN_CHANGED)
        return 0;
    char text[kEditText] = "";
    getChildCaption(static_cast<int>(id), text, sizeof text);
    if (m_pDialUp) {
        if (id == IDC_CHANNEL) {
            // The leading decimal number; none reads 0. A channel no phone
            // can offer is refused and the stored one shown again.
            errno = 0;
            // strtol sets errno on overflow but does not clear it on success, hence the reset
            // before the call. "12a" reads 12, while "31" and "-1" fall outside the range and
            // leave the stored channel alone.
            const long channel = std::strtol(text, nullptr, 10);
            if (errno == 0 && channel >= 0 && channel <= MAX_CHANNEL)
                m_pDialUp->set_rfcomm_channel(static_cast<int32_t>(channel));
        } else {
            m_pDialUp->set_bth_addr(_bth_str_to_bdaddr(text));
        }
    }
    // Reading the block back shows what was really stored, so a refused channel gives way to the
    // old one.
    onInitChild();
    return 0;
}
