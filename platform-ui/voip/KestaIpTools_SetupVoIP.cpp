// The setup sub-tab of the VoIP tab.
#include "platform-ui/voip/KestaIpTools_SetupVoIP.h"

#include "base/qolog.h"
#include "client/IpcRecords.h"
#include "client/KestaNetTestClient_voip.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CToolBox.h"
#include "gui/kit-ext/CtrlStatic.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "platform-ui/shell/controls/KestaTabFrame.h"
#include "platform-ui/voip/KestaIpTools_VoIP.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipStores.h"
#include "store/StoreOBJ_base.h"
#include "store/features/FeatureBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

constexpr unsigned int kProfileLoaded = 60101, kPageChanged = 61301;
// Black on grey, with the label's own 4 pixels of indent (its word-wrap
// style; every label fits one line): a first letter whose hook reaches left
// of its start (the "J" of "Jitter Buffer") is whole.
constexpr DWORD kLabelStyle = 0x8400400 | QSS_WORDWRAP;
constexpr DWORD kControlStyle = 0x8400000;
// An edit's text is read with at most 63 characters.
constexpr int kTextSize = 64;
constexpr int kSwitchOn = 0, kSwitchOff = 1, kStyleManual = 1, kProtocolH323 = 1;
constexpr int kPortHigh = 65535;

// ---- the fields ----

enum class ERecord { Test, Phone };
using TestRecord = stIPC_VOIP_Setup;
using PhoneRecord = stIPC_VOIP_PhoneSetup;

enum class EField : int {
    None = -1,
#define KESTA_VOIPSETUP_FIELD(record, field, kind) record##_##field,
#include "platform-ui/voip/VoipSetupFields.def"
#undef KESTA_VOIPSETUP_FIELD
};

struct SField {
    ERecord record;
    int32_t (*number)(const void*);
    void (*setNumber)(void*, int32_t);
    std::string (*text)(const void*);
    void (*setText)(void*, const char*);
};

#define VOIPSETUP_FIELD_Int(record, field)                                                          \
    {ERecord::record, [](const void* r) { return static_cast<const record##Record*>(r)->field(); }, \
     [](void* r, int32_t v) { static_cast<record##Record*>(r)->set_##field(v); }, nullptr, nullptr},
#define VOIPSETUP_FIELD_Text(record, field)                                                                           \
    {ERecord::record, nullptr, nullptr, [](const void* r) { return static_cast<const record##Record*>(r)->field(); }, \
     [](void* r, const char* v) { static_cast<record##Record*>(r)->set_##field(v); }},
const SField kFields[] = {
#define KESTA_VOIPSETUP_FIELD(record, field, kind) VOIPSETUP_FIELD_##kind(record, field)
#include "platform-ui/voip/VoipSetupFields.def"
#undef KESTA_VOIPSETUP_FIELD
};
#undef VOIPSETUP_FIELD_Int
#undef VOIPSETUP_FIELD_Text

const SField* fieldOf(EField f)
{
    return f == EField::None ? nullptr : &kFields[static_cast<int>(f)];
}

// ---- the combo lists ----

enum class EList { None, Mode, Protocol, Switch, JitterMode, PortStyle, TimeMode, Discovery, Codec };

struct SItem {
    EList list;
    int id;
    const char* const* text;
};

const SItem kItems[] = {
#define KESTA_VOIPSETUP_ITEM(list, id, text) {EList::list, id, &text},
#include "platform-ui/voip/VoipSetupLists.def"
#undef KESTA_VOIPSETUP_ITEM
};

// ---- the controls ----

enum class EClass { Store, Combo, Edit, Password, Ip, Number, Spin };
enum class EEffect {
    Reload,
    Mode,
    Protocol,
    Choice,
    Text,
    Number,
    Ranged,
    Codec,
    Headphone,
    Style,
    Port,
    Page,
    Discovery
};

struct SControl {
    int id;
    EClass cls;
    const char* const* caption;
    EList list;
    EField field;
    EEffect effect;
    int other;
    int low, high;
};

const SControl kControls[] = {
#define KESTA_VOIPSETUP_CTRL(id, cls, caption, list, field, effect, other, low, high) \
    {id, EClass::cls, caption, EList::list, EField::field, EEffect::effect, other, low, high},
#include "platform-ui/voip/VoipSetupControls.def"
#undef KESTA_VOIPSETUP_CTRL
};

const SControl* controlOf(int id)
{
    for (const SControl& c : kControls)
        if (c.id == id)
            return &c;
    return nullptr;
}

const char* className(EClass cls)
{
    switch (cls) {
    case EClass::Combo: return "vcombobox";
    case EClass::Edit: return "quorsledit";
    case EClass::Password: return "quorpasswordedit";
    case EClass::Ip: return "quoripedit";
    case EClass::Number: return "quornumedit";
    default: return nullptr;
    }
}

const char* captionOf(const SControl* c)
{
    return c && c->caption ? *c->caption : "";
}

// ---- the rows ----

enum class ELayout { Server, Client, Check, Hadrel, H323, Sip1, Sip2 };
enum class EShape { Single, Store, Switched, Duration, PortStyle, Quad };

struct SRow {
    ELayout layout;
    EShape shape;
    int first, second;
};

const SRow kRows[] = {
#define KESTA_VOIPSETUP_ROW(layout, shape, first, second) {ELayout::layout, EShape::shape, first, second},
#include "platform-ui/voip/VoipSetupRows.def"
#undef KESTA_VOIPSETUP_ROW
};

CVoipEngine* engine()
{
    return g_pVoipEngine;
}

// A decimal number at the start of the text; no digits give 0.
int32_t decimalOf(const char* text)
{
    const long long v = std::strtoll(text, nullptr, 10);
    return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

}  // namespace

CKestaIpTools_SetupVoIP::CKestaIpTools_SetupVoIP(const char* caption, int port, stIPC_IPTOOLS_uiprof* uiSettings,
                                                 CKestaNetTestClient_voip* client)
    : CTabControl(caption, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_pClient(client),
      m_iPortID(port), m_pCheckProfile(client ? client->getProfileOBJ_check() : nullptr),
      m_pClientProfile(client ? client->getProfileOBJ_client() : nullptr),
      m_pHadrelProfile(client ? client->getProfileOBJ_hadrel() : nullptr),
      m_pIpphoneProfile(client ? client->getProfileOBJ_ipphone() : nullptr),
      m_pCheckSetup(voipStoresOf(client).checkSetup), m_pClientSetup(voipStoresOf(client).clientSetup),
      m_pHadrelSetup(voipStoresOf(client).hadrelSetup), m_pIpphoneSetup(voipStoresOf(client).ipphoneSetup),
      m_pUISettings(uiSettings), m_iMode(engine() ? engine()->getCurrentMode() : eVoipIpPhone)
{
}

CKestaIpTools_SetupVoIP::~CKestaIpTools_SetupVoIP() = default;

bool CKestaIpTools_SetupVoIP::offersCodec(int mode, int engineProtocol, int codec)
{
    const bool h323Phone = mode == eVoipIpPhone && engineProtocol == kProtocolH323;
    switch (codec) {
    case 0:
    case 1: return true;
    case 2: return !h323Phone && mode != eVoipHadrel;
    case 3: return !h323Phone;
    default: return false;
    }
}

stIPC_VOIP_Setup* CKestaIpTools_SetupVoIP::testSetup()
{
    switch (m_iMode) {
    case eVoipCheck: return m_pCheckSetup;
    case eVoipClient: return m_pClientSetup;
    case eVoipHadrel: return m_pHadrelSetup;
    default: return nullptr;
    }
}

void* CKestaIpTools_SetupVoIP::recordOf(int record)
{
    return static_cast<ERecord>(record) == ERecord::Phone ? static_cast<void*>(m_pIpphoneSetup)
                                                          : static_cast<void*>(testSetup());
}

int CKestaIpTools_SetupVoIP::createStoreBox(int id, CStoreOBJ_base* profile, int y, int height)
{
    if (getChild(id) || !profile)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    auto* box = new (std::nothrow) CKestaStoreComboBox(g_strIPTLSetupProfile, profile, nullptr);
    if (!box)
        return -1;
    if (!box->createWindow(rc.left, y, rc.right - rc.left, height, id, this, WS_VISIBLE, 0)) {
        delete box;
        return -1;
    }
    return 0;
}

int CKestaIpTools_SetupVoIP::createCheckProfile(int y, int height)
{
    return createStoreBox(IDC_PROFILE_CHECK, m_pCheckProfile, y, height);
}

int CKestaIpTools_SetupVoIP::createClientProfile(int y, int height)
{
    return createStoreBox(IDC_PROFILE_CLIENT, m_pClientProfile, y, height);
}

int CKestaIpTools_SetupVoIP::createHadrelProfile(int y, int height)
{
    return createStoreBox(IDC_PROFILE_HADREL, m_pHadrelProfile, y, height);
}

int CKestaIpTools_SetupVoIP::createIPPhoneProfile(int y, int height)
{
    return createStoreBox(IDC_PROFILE_IPPHONE, m_pIpphoneProfile, y, height);
}

int CKestaIpTools_SetupVoIP::onCreateChild()
{
    quorlog(2, "start ...");
    // Named copies, not bindings: the row makers below capture them.
    const SKestaTabFrame frame = kestaTabFrame(this);
    const RECT rc = frame.rc;
    const int width = frame.width, title = frame.title, rowH = frame.row;
    CVoipEngine* eng = engine();
    const bool phone = m_iMode == eVoipIpPhone;
    const int engineProtocol = eng ? eng->getCurrentProtocol() : -1;

    // The lists; the codecs the mode and the engine's protocol offer.
    m_items.clear();
    m_items.reserve(sizeof kItems / sizeof kItems[0]);
    int listAt[static_cast<int>(EList::Codec) + 1] = {}, listCount[static_cast<int>(EList::Codec) + 1] = {};
    for (int list = 1; list <= static_cast<int>(EList::Codec); ++list) {
        listAt[list] = static_cast<int>(m_items.size());
        for (const SItem& i : kItems) {
            if (static_cast<int>(i.list) != list)
                continue;
            if (i.list == EList::Codec && !offersCodec(m_iMode, engineProtocol, i.id))
                continue;
            m_items.push_back({i.id, *i.text});
        }
        listCount[list] = static_cast<int>(m_items.size()) - listAt[list];
    }

    // The IP phone's protocol: the engine's, or the record's while the engine has none.
    ELayout layout = ELayout::Server;
    switch (m_iMode) {
    case eVoipClient: layout = ELayout::Client; break;
    case eVoipCheck: layout = ELayout::Check; break;
    case eVoipHadrel: layout = ELayout::Hadrel; break;
    case eVoipIpPhone:
        if (m_pIpphoneSetup && eng) {
            if (eng->getCurrentProtocol() == -1)
                eng->setCurrentProtocol(m_pIpphoneSetup->portocol());
            else
                m_pIpphoneSetup->set_portocol(eng->getCurrentProtocol());
        }
        layout = m_pIpphoneSetup && m_pIpphoneSetup->portocol() == kProtocolH323 ? ELayout::H323
                 : m_iPage == 1                                                  ? ELayout::Sip2
                                                                                 : ELayout::Sip1;
        break;
    default: break;
    }

    const int step = phone ? rowH - 1 : rowH;
    m_table.clear();
    m_shown.clear();
    auto add = [&](const char* cls, int x, int w, int y, int id, const char* caption, const SControl* c) {
        const int list = c ? static_cast<int>(c->list) : 0;
        m_table.push_back({cls, id ? kControlStyle : kLabelStyle, x, y, w, rowH, id, id ? "" : caption,
                           id ? caption : nullptr, nullptr, list ? listCount[list] : 0,
                           list ? m_items.data() + listAt[list] : nullptr});
        if (id)
            m_shown.push_back(id);
    };
    auto control = [&](int id, int x, int w, int y) {
        const SControl* c = controlOf(id);
        if (c && className(c->cls))
            add(className(c->cls), x, w, y, id, captionOf(c), c);
    };
    int y = rc.top;
    for (const SRow& r : kRows) {
        if (r.layout != layout)
            continue;
        const int left = rc.left, value = rc.left + title, valueW = width - title;
        const char* caption = captionOf(controlOf(r.first));
        switch (r.shape) {
        case EShape::Store:
            switch (r.first) {
            case IDC_PROFILE_CHECK: createCheckProfile(y, rowH); break;
            case IDC_PROFILE_CLIENT: createClientProfile(y, rowH); break;
            case IDC_PROFILE_HADREL: createHadrelProfile(y, rowH); break;
            default: createIPPhoneProfile(y, rowH); break;
            }
            m_shown.push_back(r.first);
            break;
        case EShape::Single:
            add("quorstatic", left, title, y, 0, caption, nullptr);
            control(r.first, value, valueW, y);
            break;
        case EShape::Switched:
            add("quorstatic", left, title, y, 0, caption, nullptr);
            control(r.first, value, title / 3, y);
            control(r.second, value + title / 3, valueW - title / 3, y);
            break;
        case EShape::Duration:
            add("quorstatic", left, title, y, 0, caption, nullptr);
            control(r.first, value, valueW - title / 3, y);
            control(r.second, rc.right - title / 3, title / 3, y);
            break;
        case EShape::PortStyle:
            add("quorstatic", left, title, y, 0, caption, nullptr);
            control(r.first, value, title / 2, y);
            control(r.second, value + title / 2, title / 2, y);
            break;
        case EShape::Quad: {
            const int quarter = width / 4;
            add("quorstatic", left, quarter, y, 0, caption, nullptr);
            control(r.first, left + quarter, quarter, y);
            add("quorstatic", left + 2 * quarter, quarter, y, 0, captionOf(controlOf(r.second)), nullptr);
            control(r.second, left + 3 * quarter, width - 3 * quarter, y);
            break;
        }
        }
        y += step;
    }

    int ret = 0;
    if (initControls(0, static_cast<int>(m_table.size()), m_table.data()) != 1)
        ret = 12;
    else if (CTabControl::onCreateChild() != 0)
        ret = 2;

    m_pPageBox = nullptr;
    if (layout == ELayout::Sip1 || layout == ELayout::Sip2) {
        m_pPageBox = dynamic_cast<CHorizSpinBox*>(getChild(IDC_PAGE));
        if (!m_pPageBox) {
            m_pPageBox = new (std::nothrow) CHorizSpinBox(g_strKestaPageInfoText, 2);
            const int boxW = width * 2 / 5;
            if (!m_pPageBox) {
                ret = 11;
            } else if (!m_pPageBox->createWindow(rc.left + (width - boxW) / 2, rc.bottom - rowH, boxW, rowH, IDC_PAGE,
                                                 this, WS_VISIBLE, 0)) {
                delete m_pPageBox;
                m_pPageBox = nullptr;
            }
        }
        if (m_pPageBox) {
            m_pPageBox->setCurIndex(m_iPage);
            m_shown.push_back(IDC_PAGE);
        }
    }
    sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", ret);
    return 0;
}

int CKestaIpTools_SetupVoIP::onMaintain(int)
{
    setChildCurItemById(IDC_MODE, m_iMode);
    char text[kTextSize];
    for (int id : m_shown) {
        const SControl* c = controlOf(id);
        const SField* f = c ? fieldOf(c->field) : nullptr;
        const void* record = f ? recordOf(static_cast<int>(f->record)) : nullptr;
        if (!record)
            continue;
        if (c->cls == EClass::Combo) {
            int32_t v = f->number(record);
            if (c->list == EList::TimeMode && v != 0)
                v = 1;
            setChildCurItemById(id, v);
        } else if (f->text) {
            setChildCaption(id, f->text(record).c_str());
        } else {
            std::snprintf(text, sizeof text, "%d", f->number(record));
            setChildCaption(id, text);
        }
    }
    // A switched edit follows its switch: "Off" (or "Auto") empties and
    // disables it; the record keeps its value.
    for (int id : m_shown) {
        const SControl* c = controlOf(id);
        const SField* f = c ? fieldOf(c->field) : nullptr;
        if (!c || c->effect != EEffect::Choice || !c->other || !f || !m_pIpphoneSetup)
            continue;
        if (f->number(m_pIpphoneSetup) == kSwitchOff) {
            setChildCaption(c->other, "");
            enableChildWindow(c->other, 0);
        } else {
            enableChildWindow(c->other, 1);
        }
    }
    CVoipEngine* eng = engine();
    setReadOnly(eng && eng->isTesting() ? 1 : 0, 1);
    return 0;
}

bool CKestaIpTools_SetupVoIP::editNumber(int id, int32_t* value)
{
    char text[kTextSize] = {};
    if (getChildCaption(id, text, sizeof text) != 0)
        return false;
    text[kTextSize - 1] = '\0';
    *value = decimalOf(text);
    return true;
}

int CKestaIpTools_SetupVoIP::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    const SControl* c = controlOf(static_cast<int>(id));
    if (!c)
        return 0;
    const int chosen = static_cast<int>(code);
    const SField* f = fieldOf(c->field);
    void* record = f ? recordOf(static_cast<int>(f->record)) : nullptr;
    CVoipEngine* eng = engine();
    switch (c->effect) {
    case EEffect::Reload:
        if (code == kProfileLoaded) {
            quorlog(2, "profile loaded!");
            recreateChild(0);
        }
        return 0;
    case EEffect::Mode:
        if (chosen < eVoipIpPhone || chosen > eVoipHadrel)
            return 0;
        m_iMode = chosen;
        if (eng)
            eng->setCurrentMode(chosen);
        if (m_pUISettings)
            m_pUISettings->words[CKestaIpTools_VoIP::MODE_WORD] = chosen;
        if (CMainFrame* frame = AfxGetMainFrame())
            if (CToolBox* box = frame->getToolBox())
                box->resetContent(-1);
        recreateChild(1);
        return 0;
    case EEffect::Page: {
        int page = 0;
        if (code != kPageChanged || !m_pPageBox || m_pPageBox->getSelIndex(&page) != 0)
            return 0;
        m_iPage = page == 1 ? 1 : 0;
        m_pPageBox->setCurIndex(m_iPage);
        recreateChild(0);
        return 0;
    }
    default: break;
    }
    if (!record)
        return 0;
    switch (c->effect) {
    case EEffect::Protocol:
    case EEffect::Choice:
    case EEffect::Style:
    case EEffect::Headphone:
    case EEffect::Codec: {
        bool offered = false;
        for (const SItem& i : kItems)
            offered = offered || (i.list == c->list && i.id == chosen);
        if (!offered)
            return 0;
        if (c->effect == EEffect::Codec && m_pIpphoneSetup->headphone() == kSwitchOn) {
            // Not while the phone is on: the VoIP tab says so.
            if (eng)
                eng->changeCodec();
            return 0;
        }
        f->setNumber(record, chosen);
        if (c->effect == EEffect::Protocol && eng)
            eng->setCurrentProtocol(chosen);
        if (c->effect == EEffect::Headphone && eng) {
            if (chosen == kSwitchOn)
                eng->turnOnHeadset();
            else
                eng->turnOffHeadset();
        }
        if (c->effect == EEffect::Style && chosen != kStyleManual)
            if (const SField* port = fieldOf(controlOf(c->other)->field))
                port->setNumber(record, c->low);
        recreateChild(0);
        return 0;
    }
    case EEffect::Discovery: f->setNumber(record, 0); return 0;
    case EEffect::Text: {
        char text[kTextSize] = {};
        if (getChildCaption(c->id, text, sizeof text) != 0)
            return 0;
        text[kTextSize - 1] = '\0';
        f->setText(record, text);
        return 0;
    }
    default: break;
    }
    int32_t value = 0;
    if (!editNumber(c->id, &value))
        return 0;
    switch (c->effect) {
    case EEffect::Number: f->setNumber(record, value); break;
    case EEffect::Ranged:
        if (value < c->low || value > c->high) {
            quorlog(1, "value %d of %u outside %d..%d refused", value, id, c->low, c->high);
            // The session timer's warning comes from the VoIP tab, which
            // then has the stored value shown again.
            if (c->field == EField::Phone_sessiontimer && eng)
                eng->postMainMessage(eVoipMsgSessionTimerRange, 0);
            else
                sendWndMessage(this, MSG_MAINTAIN, 0, 0);
            return 0;
        }
        f->setNumber(record, value);
        break;
    case EEffect::Port:
        if (value < 0 || value > kPortHigh) {
            quorlog(1, "port %d of %u refused", value, id);
            sendWndMessage(this, MSG_MAINTAIN, 0, 0);
            return 0;
        }
        f->setNumber(record, value);
        if (value != c->low) {
            if (const SField* style = fieldOf(controlOf(c->other)->field))
                style->setNumber(record, kStyleManual);
            recreateChild(0);
        }
        break;
    default: break;
    }
    return 0;
}
