// The unit identity: the 1024-byte about block (support texts, software
// versions, build date, serial number, management MAC address) and the
// 256-byte EPROM definition of the main board inside it, from which the
// model, the series and the hardware revision are read.
//
// The root client hands init the block the platform engine daemon reports;
// without one, selfInit composes it from the platform's files and caches it.
// Every fixed path lies under kesta_fakeroot. Filled at start-up on the
// user-interface thread, read-only afterwards.
#pragma once

#include <cstdint>

#define KESTA_ABOUT_SIZE 1024
#define KESTA_EPROM_SIZE 256

// Offsets and widths of the about block's fields.
#define KESTA_ABOUT_SUPPORT_URL 0       // 128
#define KESTA_ABOUT_SUPPORT_LINE 128    // 64
#define KESTA_ABOUT_VENDOR 192          // 64
#define KESTA_ABOUT_ROOTFS_VERSION 256  // 64
#define KESTA_ABOUT_SW_VERSION 320      // 64
#define KESTA_ABOUT_BUILD_DATE 384      // int32, little-endian
#define KESTA_ABOUT_SERIAL 388          // 64
#define KESTA_ABOUT_BOARD_VERSION 452   // 64
#define KESTA_ABOUT_MAC 516             // 8, six used
#define KESTA_ABOUT_EPROM 528           // 256
#define KESTA_ABOUT_REVE_MARK 784       // 10

// Paths under the root prefix.
#define KESTA_ABOUT_CACHE_FILE "/tmp/var/lib/about.bin"
#define KESTA_ETC_VERSION_FILE "/etc/version"
#define KESTA_OPTHEX_FILE "/tmp/var/etc/tolva-common/opthex"
#define KESTA_REVE_MARK_FILE "/resv/lumo/TolvaREVE"

class CKestaUnitOptions {
public:
    CKestaUnitOptions();
    virtual ~CKestaUnitOptions();
    CKestaUnitOptions(const CKestaUnitOptions&) = delete;
    CKestaUnitOptions& operator=(const CKestaUnitOptions&) = delete;

    // Takes the 1024 bytes and becomes valid; -1 leaving it invalid for null.
    virtual int init(const void* about);
    // "<root>/usr/local/kesta/lib/build-info.txt" (256 bytes); 0.
    virtual int getOptPath_BuildInfo(char* out);
    // "<root>/usr/local/kesta/lib/vendor-info.txt" (256 bytes); 0.
    virtual int getOptPath_VendorInfo(char* out);

    // The cached block when it is exactly 1024 bytes; otherwise the block
    // composed from the build and vendor information, the root file system's
    // version, the EPROM definition (eprom's 256 bytes, or the hex file) and
    // the revision marker, then cached. Missing files leave their fields
    // empty; always 0.
    int selfInit(const void* eprom = nullptr);

    // Null while not valid.
    const uint8_t* getKestaAbout() const;
    const uint8_t* getEpromDefs() const;

    // The model's type text ("Kesta" for any other unit) into out (16 bytes),
    // or, without out, in a static buffer that the next call overwrites.
    const char* getUnitTypeStr(char* out = nullptr) const;
    // The Bluetooth name "<type> S/N<last four>" (16 bytes) and the serial's
    // last four characters (5 bytes); both empty while not valid. 0.
    int getBthDevDefs(char* name, char* serial) const;
    // 1 for hardware revision E of the platform board.
    int isTolva_RevE() const;

    // Models by the model letters; 0 while not valid.
#define KESTA_UNIT_MODEL(Name, Letter, Seconds, Mask, Value, Text) int is##Name##Board() const;
#include "store/KestaUnitModels.def"
#undef KESTA_UNIT_MODEL
    int isArvoSeries() const;
    int isBrennSeries() const;
    int isGormSeries() const;
    int isKestaSeries() const;
    int isLumoSeries() const
    {
        return 1;
    }

    static int32_t KESTAOPT_DBGLEVEL;

private:
    // The EPROM's model letters are first and one of seconds, and its byte 74
    // masked with mask is value.
    bool isModel(char first, const char* seconds, int mask, int value) const;

    int32_t m_iValid = 0;
    uint8_t m_about[KESTA_ABOUT_SIZE] = {};
};

// The unit identity of the program, set by whoever made it (the root
// client); null until then.
extern CKestaUnitOptions* g_pKestaUnitOptions;

// The hex form of the EPROM definition: two upper-case hexadecimal digits a
// byte, 16 bytes a line in four groups of four with a double space in the
// middle. The reader skips white space and stops at the first pair that is not
// two hexadecimal digits; it reads at most 1023 bytes of the file and fills at
// most max bytes. Both return the byte count; -1 for a null or empty path, -2
// for null data or a negative count, -3 when the file cannot be opened (or,
// writing, not written whole). The writer replaces the file whole, never
// through a link.
int _lumo_hexfile2bytes(const char* path, void* out, int max);
int _lumo_bytes2hexfile(const void* data, int count, const char* path);
