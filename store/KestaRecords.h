// The fixed-size records of the platform's stored documents: the two common
// parts of every result (OEM and advanced-save information), the four setting
// records and the sample text. No pointers and fixed widths: the global
// settings are also a block shared between the unit's programs, and the
// remote-access record is the payload of a command.
#pragma once

#include <cstdint>

// Room for a stored profile name, the file-name prefix and a password.
#define KESTA_NAME_SIZE 64

// When, on which unit and with which software a result was saved.
struct stKesta_Result_OEMInfo {
    int32_t save_time_valid;
    int32_t serial_number_valid;
    int32_t mac_address_valid;
    int32_t software_version_valid;
    int32_t mark_fields_valid;
    int32_t save_time;  // seconds since 1970
    char serial_number[64];
    uint8_t mac_address[8];  // the first six bytes used
    char software_version[64];
    uint8_t mark_fields[8];
};
static_assert(sizeof(stKesta_Result_OEMInfo) == 168, "OEM record");

// The job record of advanced saving, zero-terminated texts (the fields are
// the rows of KestaAdvInfo.def).
struct stKesta_Result_ADVInfo {
#define KESTA_ADV_FIELD(Attr, Size, Label, Row) char Attr[Size];
#include "store/KestaAdvInfo.def"
#undef KESTA_ADV_FIELD
};
static_assert(sizeof(stKesta_Result_ADVInfo) == 232, "advanced-save record");

// Backlight: turn it off when idle on battery or AC, and the brightness.
struct stKesta_screen_setting {
    int32_t bl_off_battery_on;
    int32_t bl_off_battery_time;  // idle seconds
    int32_t bl_off_AC_on;
    int32_t bl_off_AC_time;
    int32_t br_level_battery;
    int32_t br_level_AC;
};

// Clock sources of the chassis board slots; any other value is "none".
#define KESTA_CLOCK_SLOTS 6
enum {
    KESTA_CLOCK_TCXO = 1,
    KESTA_CLOCK_GPS = 2,
    KESTA_CLOCK_ATOMIC = 3,
    KESTA_CLOCK_ATOMIC_10M = 4,
};

struct stKesta_global_lumospec {
    int32_t initdef_appindex;
    int32_t manport_bootconnect;
    int32_t clock_source[KESTA_CLOCK_SLOTS];
    uint8_t reserved[480];
};

#define KESTA_GLOBAL_STATE_DEFAULT 0x01010101u
#define KESTA_GLOBAL_STATE_LOADED 0x02020202u

// The unit-wide settings; the fields without an attribute are run-time state.
struct stKesta_global_setting {
    uint32_t state;         // KESTA_GLOBAL_STATE_...
    int32_t unittype;       // 0 metric, 1 English
    int32_t audible_alarm;  // on/off
    int32_t show_password;  // passwords shown while typed
    char fname_prefix[KESTA_NAME_SIZE];
    int32_t profdel_type;   // 0 at once, 1 ask
    int32_t profsave_type;  // 0 at once, 1 ask
    int32_t rsltsave_type;  // 0 manual, 1 ask
    int32_t advanced_save;
    stKesta_screen_setting screen_setting;
    int32_t save_screen_enable;    // the lock key saves the screen (0: it locks it)
    int32_t save_screen_compress;  // PNG level 0, 3 or 7
    int32_t save_screen_curnum;    // captures counted at start
    int32_t save_screen_maxnum;
    int32_t screen_locked;
    int32_t reserved0;
    int32_t lastinput_sec;  // monotonic clock of the last input
    int32_t lastinput_usec;
    uint8_t reserved1[360];
    stKesta_global_lumospec lumospec;
};
static_assert(sizeof(stKesta_global_setting) == 1024, "global settings block");

// The command-line, VNC and web servers with their users and passwords.
struct stKesta_remoteaccess_setting {
    int32_t with_cliserver;
    char cliadmin_passwd[KESTA_NAME_SIZE];
    int32_t with_vncserver;
    int32_t with_vncsupuser;
    int32_t with_vncreguser;
    int32_t with_webserver;
    int32_t with_websupuser;
    int32_t with_webreguser;
    char vncsupuser_passwd[KESTA_NAME_SIZE];
    char vncreguser_passwd[KESTA_NAME_SIZE];
    char websupuser_passwd[KESTA_NAME_SIZE];
    char webreguser_passwd[KESTA_NAME_SIZE];
};
static_assert(sizeof(stKesta_remoteaccess_setting) == 348, "remote-access record");

// The names of the profiles last used by the tests of one network port.
struct stKesta_netport_profnames {
#define KESTA_PORT_PROFNAME(Attr) char Attr[KESTA_NAME_SIZE];
#include "store/KestaPortProfNames.def"
#undef KESTA_PORT_PROFNAME
};
static_assert(sizeof(stKesta_netport_profnames) == 2048, "port block");

// The names of the profiles last used by every platform setting and test.
struct stKesta_profs_setting {
#define KESTA_PROFS_NAME(Field, Attr) char Field[KESTA_NAME_SIZE];
#define KESTA_PROFS_PORT(Field) stKesta_netport_profnames Field;
#include "store/KestaProfsSetting.def"
#undef KESTA_PROFS_NAME
#undef KESTA_PROFS_PORT
};
static_assert(sizeof(stKesta_profs_setting) == 8448, "profile names record");

// The content of the sample documents.
struct stKesta_sample_text {
    int32_t length;  // the text's length
    char text[128];
};
static_assert(sizeof(stKesta_sample_text) == 132, "sample record");
