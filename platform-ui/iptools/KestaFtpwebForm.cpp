// The rows of the Web/FTP profile forms.
#include "platform-ui/iptools/KestaFtpwebForm.h"

#include "base/qolog.h"
#include "gui/framework/CTabControl.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "platform-ui/shell/controls/KestaTabFrame.h"
#include "platform-ui/shell/pages/KestaBrowserPage.h"
#include "platform-ui/shell/pages/KestaBrowserParam.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpFtpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

constexpr unsigned int kProfileLoaded = 60101, kEditApplied = 61201;
constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kControlStyle = 0x8400000;
constexpr int kTextSize = 64, kUrlSize = 128;
constexpr int64_t kMB = 1048576, kKB = 1024;
// The KB range ends at 100 MB, well under the MB range. The largest size, 1024 MB, is 1073741824
// bytes and still fits the int32_t that set_filesize receives; raising kMaxMB to 2048 would
// overflow it.
constexpr int kMaxMB = 1024, kMaxKB = 102400;
constexpr int kMaxPort = 65535;

enum EPlace { Row, LeftPair, RightPair, LeftCombo, RightTitled, RowFirstHalf, RowSecondHalf };
// NoItems marks an edit field. Any other value names the group of kItems that fills the combo box
// and limits what command accepts from it.
enum EItems { NoItems, Transfer, Unit, OnOff };
// One list serves all four forms, so the FTP forms can share Server, Path, User and Password.
// command picks the record's type from the form and the field together.
enum EField {
    TransferMode,
    Server,
    Path,
    User,
    Password,
    Size,
    SizeUnit,
    Url,
    StartUrl,
    JavaScript,
    Proxy,
    ProxyAddr,
    ProxyPort,
    ProxyUser,
    ProxyPass
};
// ProxyOn rows are built only while the browser record has its proxy switch on, so their controls
// may not exist.
enum EWhen { Always, ProxyOn };
using EForm = EKestaFtpwebForm;
constexpr EForm FtpGet = EForm::FtpGet, FtpPut = EForm::FtpPut, HttpGet = EForm::HttpGet, Browse = EForm::Browse;

// label points at a string variable, not at the text. It is read when the controls are built, so a
// string set after static initialisation still shows. A null label gives an empty one.
struct SRow {
    EForm form;
    int row;
    EPlace place;
    int id;
    const char* cls;
    const char* const* label;
    EItems items;
    EField field;
    EWhen when;
};

// One choice of a combo box. Its value is both the item's id in the list and the notification code
// command gets when it is chosen. Unlike a row's label, text is read without a null check.
struct SItem {
    EItems items;
    int value;
    const char* const* text;
};

// The .def file mixes rows and items, so it is included twice, and each pass turns one macro into
// initialisers and the other into nothing. Both macros must be defined in both passes, with
// parameters in the order of the struct's fields.
#define KESTA_FTPWEB_ROW(form, row, place, id, cls, label, items, field, when) \
    {form, row, place, id, cls, label, items, field, when},
#define KESTA_FTPWEB_ITEM(items, value, text)
const SRow kRows[] = {
#include "platform-ui/iptools/KestaFtpwebRows.def"
};
#undef KESTA_FTPWEB_ROW
#undef KESTA_FTPWEB_ITEM

#define KESTA_FTPWEB_ROW(form, row, place, id, cls, label, items, field, when)
#define KESTA_FTPWEB_ITEM(items, value, text) {items, value, text},
const SItem kItems[] = {
#include "platform-ui/iptools/KestaFtpwebRows.def"
};
#undef KESTA_FTPWEB_ROW
#undef KESTA_FTPWEB_ITEM

// An id is unique only within a form: 201 is the transfer mode of the FTP download but the address
// of the HTTP get. A search by id alone would return the wrong row and lead to a cast to the wrong
// record type.
const SRow* rowOf(EForm form, int id)
{
    for (const SRow& r : kRows)
        if (r.form == form && r.id == id)
            return &r;
    return nullptr;
}

// The decimal number at the start of a text (after blanks); 0 without one.
// Saturates instead of overflowing, so a long run of digits stays refused.
int64_t leadingNumber(const char* text)
{
    while (*text == ' ')
        ++text;
    bool negative = false;
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    int64_t n = 0;
    // Digits are dropped once n reaches 2^40. The last one accepted can bring n to about 1.1e13,
    // far from overflow yet above every limit checked here. Reading stops at the first other
    // character, so "12x" gives 12 and "x" gives 0.
    for (; *text >= '0' && *text <= '9'; ++text)
        if (n < (int64_t{1} << 40))
            n = n * 10 + (*text - '0');
    return negative ? -n : n;
}

}  // namespace

// Nothing checks that the record matches the kind: fill and command cast the void pointer by kind
// alone, so a mismatched pair would read and write through the wrong type.
CKestaFtpwebForm::CKestaFtpwebForm(EKestaFtpwebForm kind, void* record, stIPC_IPTOOLS_uiprof* ui)
    : m_eKind(kind), m_pRecord(record), m_pUI(ui)
{
}

int64_t CKestaFtpwebForm::uploadBytes(int64_t n, int32_t unit)
{
    // The bounds are tested before multiplying, so the product cannot overflow. For example, 5
    // with unit 0 gives 5242880, 5 with unit 1 gives 5120, and 2000 is refused in MB but accepted
    // in KB.
    const int64_t high = unit ? kMaxKB : kMaxMB;
    if (n < 1 || n > high)
        return -1;
    return n * (unit ? kKB : kMB);
}

// Walks kRows once and adds a label and a control for each row of this form, then creates them all
// in one call. What the rows look like depends on the proxy switch and the size unit, which is why
// a change of either asks for a rebuild and not a refill.
int CKestaFtpwebForm::create(CTabControl* tab, int top) const
{
    const auto [rc, width, title, rowH] = kestaTabFrame(tab);
    int32_t unit = 0;
    kestaIpToolsGetUIWord(m_pUI, UIWORD_UNIT, &unit);
    const auto* browse = m_eKind == Browse ? static_cast<const stIPC_BROWSER_setup*>(m_pRecord) : nullptr;
    // False for the other three forms and for a browser form without a record, so ProxyOn rows are
    // then left out.
    const bool proxyOn = browse && browse->with_proxy() != 0;

    // The table keeps raw pointers into these two containers. A deque leaves its elements in place
    // when it grows at the end; a vector could move them and leave earlier entries dangling. Both
    // must outlive the createChildWindows call.
    std::deque<_QUORCTRL_EDITLIMITS> limits;
    std::deque<std::vector<_QUORCTRL_COMBOBOXITEM>> lists;
    std::vector<_QUOR_CTRLDATA> table;
    for (const SRow& r : kRows) {
        if (r.form != m_eKind || (r.when == ProxyOn && !proxyOn))
            continue;
        const int y = top + r.row * rowH;
        const int right = width - title;
        int labelX = rc.left, labelW = title, ctrlX = rc.left + title, ctrlW = right;
        bool withLabel = true;
        // With width 480 and title 160, a left pair puts its label at 0 and its control at 80,
        // each 80 wide. A right pair has its label at 160 and its control at 320, each 160 wide.
        // The row halves are two controls at 160 and 320, of which only the first has a label.
        // Second parts take the remainder, so an odd width loses no pixel.
        switch (r.place) {
        case Row: break;
        case LeftPair:
        case LeftCombo:
            labelW = title / 2;
            ctrlX = rc.left + labelW;
            ctrlW = title - labelW;
            break;
        case RightPair:
            labelX = rc.left + title;
            labelW = right / 2;
            ctrlX = labelX + labelW;
            ctrlW = right - labelW;
            break;
        case RightTitled: withLabel = false; break;
        case RowFirstHalf: ctrlW = right / 2; break;
        case RowSecondHalf:
            withLabel = false;
            ctrlX = rc.left + title + right / 2;
            ctrlW = right - right / 2;
            break;
        }
        const char* label = r.label ? *r.label : "";
        if (withLabel)
            table.push_back(
                {"quorstatic", kLabelStyle, labelX, y, labelW, rowH, 0, label, nullptr, nullptr, 0, nullptr});
        void* extra = nullptr;
        if (r.field == Size) {
            // The limits follow the unit in force now. They are the same bounds uploadBytes
            // applies, so the two must change together.
            limits.push_back({{1, unit ? kMaxKB : kMaxMB}});
            extra = &limits.back();
        } else if (r.field == ProxyPort) {
            limits.push_back({{0, kMaxPort}});
            extra = &limits.back();
        }
        int32_t count = 0;
        _QUORCTRL_COMBOBOXITEM* items = nullptr;
        if (r.items != NoItems) {
            lists.emplace_back();
            for (const SItem& i : kItems)
                if (i.items == r.items)
                    lists.back().push_back({i.value, *i.text});
            count = static_cast<int32_t>(lists.back().size());
            // Taken only after the list is complete, since a later push_back could move its
            // storage.
            items = lists.back().data();
        }
        table.push_back({r.cls, kControlStyle, ctrlX, y, ctrlW, rowH, r.id, "", label, extra, count, items});
    }
    return tab->createChildWindows(static_cast<int>(table.size()), table.data()) == 0 ? 0 : -1;
}

void CKestaFtpwebForm::fill(CTabControl* tab) const
{
    if (!m_pRecord)
        return;
    char number[16];
    // Skips ids without a control, such as the proxy fields while the proxy is off.
    auto put = [&](int id, const std::string& text) {
        if (tab->getChild(id))
            tab->setChildCaption(id, text.c_str());
    };
    switch (m_eKind) {
    case FtpGet: {
        const auto* s = static_cast<const stIPC_FTPGET_setup*>(m_pRecord);
        put(202, s->srvhost());
        put(203, s->path());
        put(204, s->username());
        put(205, s->password());
        const int32_t pasv = s->withpasv(), active = s->withactive();
        // Another pair keeps the box on the item it shows.
        const int item = pasv == 1 && active == 0 ? 1 : pasv == 0 && active == 1 ? 2 : pasv == 1 && active == 1 ? 3 : 0;
        if (item)
            CKestaRowTable::selectById(tab, 201, item);
        break;
    }
    case FtpPut: {
        const auto* s = static_cast<const stIPC_FTPPUT_setup*>(m_pRecord);
        put(202, s->srvhost());
        put(203, s->filepath());
        put(204, s->username());
        put(205, s->password());
        int32_t unit = 0;
        kestaIpToolsGetUIWord(m_pUI, UIWORD_UNIT, &unit);
        CKestaRowTable::selectById(tab, 207, unit);
        // Whole units only: 1572864 bytes show as 1536 in KB but as 1 in MB, and anything under 1
        // MB shows as 0. The record keeps its exact size until the edit itself is applied.
        std::snprintf(number, sizeof number, "%d", static_cast<int>(s->filesize() / (unit ? kKB : kMB)));
        put(206, number);
        break;
    }
    case HttpGet: put(201, static_cast<const stIPC_HTTPGET_setup*>(m_pRecord)->urlpath()); break;
    case Browse: {
        const auto* s = static_cast<const stIPC_BROWSER_setup*>(m_pRecord);
        put(251, s->url_start());
        CKestaRowTable::selectById(tab, 252, s->with_javascript());
        CKestaRowTable::selectById(tab, 253, s->with_proxy());
        put(254, s->proxy_addr());
        std::snprintf(number, sizeof number, "%d", s->proxy_port());
        put(255, number);
        put(256, s->proxy_user());
        put(257, s->proxy_pass());
        break;
    }
    }
}

int CKestaFtpwebForm::onCommand(CTabControl* tab, int profileBox, CStoreOBJ_base* profile, unsigned int id,
                                unsigned int code) const
{
    if (static_cast<int>(id) == profileBox) {
        // Loading a profile rebuilds the tab, as the new record may have another proxy switch and
        // so other rows. It does not mark the profile modified, because nothing was edited.
        if (code == kProfileLoaded)
            tab->recreateChild(0);
        return 0;
    }
    const EResult r = command(tab, id, code);
    if (r == Unchanged)
        return 0;
    // Marked before the tab is rebuilt or refilled. A refused edit has already returned above and
    // leaves the profile unmarked.
    if (profile)
        profile->forceOBJModified(1);
    if (r == ChangedRebuild)
        tab->recreateChild(0);
    else
        tab->onInitChild();
    return 0;
}

CKestaFtpwebForm::EResult CKestaFtpwebForm::command(CTabControl* tab, unsigned int id, unsigned int code) const
{
    // The row found decides how code is read: for a combo box it is the value chosen, for an edit
    // it is a notification number.
    const SRow* r = rowOf(m_eKind, static_cast<int>(id));
    if (!r || !m_pRecord)
        return Unchanged;
    const int32_t value = static_cast<int32_t>(code);
    if (r->items != NoItems) {
        bool listed = false;
        for (const SItem& i : kItems)
            listed = listed || (i.items == r->items && i.value == value);
        // Keeps other notification codes from a combo box out of the record, where they would be
        // stored as a value.
        if (r->field != TransferMode && !listed)
            return Unchanged;
        switch (r->field) {
        case TransferMode: {
            auto* s = static_cast<stIPC_FTPGET_setup*>(m_pRecord);
            // Item 1 stores passive 1 and active 0, item 2 the reverse, and item 3 sets both.
            s->set_withpasv(value == 2 ? 0 : 1);
            s->set_withactive(value == 1 ? 0 : 1);
            return Changed;
        }
        case SizeUnit:
            if (kestaIpToolsSetUIWord(m_pUI, UIWORD_UNIT, value) != 0)
                return Unchanged;
            // The unit lives in the UI settings, not in the record. The stored byte size stays as
            // it is; the rebuild gives the edit new limits and shows the size in the new unit.
            return ChangedRebuild;
        case JavaScript: static_cast<stIPC_BROWSER_setup*>(m_pRecord)->set_with_javascript(value); return Changed;
        // A rebuild, because the ProxyOn rows appear or vanish with this switch.
        case Proxy: static_cast<stIPC_BROWSER_setup*>(m_pRecord)->set_with_proxy(value); return ChangedRebuild;
        default: return Unchanged;
        }
    }
    if (code != kEditApplied)
        return Unchanged;
    char text[kUrlSize] = {};
    // Only the HTTP get address uses the whole buffer. Every other field, the browser's start
    // address included, gets 64 bytes with the terminator.
    const int size = r->field == Url ? kUrlSize : kTextSize;
    if (tab->getChildCaption(r->id, text, size) != 0)
        return Unchanged;
    text[size - 1] = '\0';
    switch (r->field) {
    case Server:
    case Path:
    case User:
    case Password:
        // These four fields belong to both FTP forms, whose records are different types. The else
        // branch takes anything but a download as an upload, so the .def file must not give them
        // to another form.
        if (m_eKind == FtpGet) {
            auto* s = static_cast<stIPC_FTPGET_setup*>(m_pRecord);
            r->field == Server ? s->set_srvhost(text)
            : r->field == Path ? s->set_path(text)
            : r->field == User ? s->set_username(text)
                               : s->set_password(text);
        } else {
            auto* s = static_cast<stIPC_FTPPUT_setup*>(m_pRecord);
            r->field == Server ? s->set_srvhost(text)
            : r->field == Path ? s->set_filepath(text)
            : r->field == User ? s->set_username(text)
                               : s->set_password(text);
        }
        return Changed;
    case Size: {
        int32_t unit = 0;
        kestaIpToolsGetUIWord(m_pUI, UIWORD_UNIT, &unit);
        // A hardware Enter can skip the keyboard's range check.
        const int64_t bytes = uploadBytes(leadingNumber(text), unit);
        // An empty text reads as 0 and is refused here too. As Unchanged makes onCommand skip its
        // refill, fill is called directly to put the stored size back in place of the refused
        // text.
        if (bytes < 0) {
            quorlog(1, "upload size %s %s refused", text, unit ? "KB" : "MB");
            fill(tab);
            return Unchanged;
        }
        static_cast<stIPC_FTPPUT_setup*>(m_pRecord)->set_filesize(static_cast<int32_t>(bytes));
        return Changed;
    }
    case Url: static_cast<stIPC_HTTPGET_setup*>(m_pRecord)->set_urlpath(text); return Changed;
    case StartUrl: static_cast<stIPC_BROWSER_setup*>(m_pRecord)->set_url_start(text); return Changed;
    case ProxyAddr: static_cast<stIPC_BROWSER_setup*>(m_pRecord)->set_proxy_addr(text); return Changed;
    case ProxyUser: static_cast<stIPC_BROWSER_setup*>(m_pRecord)->set_proxy_user(text); return Changed;
    case ProxyPass: static_cast<stIPC_BROWSER_setup*>(m_pRecord)->set_proxy_pass(text); return Changed;
    case ProxyPort: {
        const int64_t port = leadingNumber(text);
        // Zero passes, and so does an empty text, which reads as 0; kestaFtpwebBrowserParam then
        // leaves the port out. A refused number such as 70000 is replaced on screen by the stored
        // one.
        if (port < 0 || port > kMaxPort) {
            quorlog(1, "proxy port %s refused", text);
            fill(tab);
            return Unchanged;
        }
        static_cast<stIPC_BROWSER_setup*>(m_pRecord)->set_proxy_port(static_cast<int32_t>(port));
        return Changed;
    }
    default: return Unchanged;
    }
}

void kestaFtpwebBrowserParam(int port, const stIPC_BROWSER_setup* profile, stBrowserPage_param* param)
{
    // Clearing first is what gives the early return below a complete result: without a profile,
    // JavaScript and the proxy stay off and the proxy fields empty.
    std::memset(param, 0, sizeof *param);
    param->first = port;
    std::snprintf(param->homeUrl, sizeof param->homeUrl, "%s", CKestaBrowserPage::g_szDefaultHomeURL);
    if (!profile) {
        std::snprintf(param->startUrl, sizeof param->startUrl, "%s", CKestaBrowserPage::g_szDefaultHomeURL);
        return;
    }
    // Each snprintf cuts a text too long for its field and still terminates it. The proxy fields
    // are copied even when the proxy switch is off, so a reader has to look at proxyOn.
    std::snprintf(param->startUrl, sizeof param->startUrl, "%s", profile->url_start().c_str());
    param->flags[1] = profile->with_javascript();
    param->proxyOn = profile->with_proxy();
    std::snprintf(param->proxyHost, sizeof param->proxyHost, "%s", profile->proxy_addr().c_str());
    if (profile->proxy_port() > 0)
        param->proxyPort = profile->proxy_port();
    std::snprintf(param->proxyUser, sizeof param->proxyUser, "%s", profile->proxy_user().c_str());
    std::snprintf(param->proxyPassword, sizeof param->proxyPassword, "%s", profile->proxy_pass().c_str());
}
