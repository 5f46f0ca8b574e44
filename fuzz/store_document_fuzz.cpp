// A stored document as found on the disk, loaded through the store's own
// load path by each of the platform's XML documents (the four setting
// records, the XML sample profile and result), by the nine VoIP and the
// four IPTV profiles and results and the two packet-capture records of the
// management port (a capture result's load never copies a file), by the
// Bluetooth scan, pair and dial-up profiles and the data card's dial-up
// profile, which set their ports themselves, and by the five WiFi records
// of the WiFi port: once as the bytes are, and
// once encrypted with the test key under fuzz/data, to which the key
// setting points.
// Invariants: a refused file leaves the object empty (not valid, its record
// all zeros, no OEM or advanced-save part) and no decrypted temporary file
// behind; a file that loads leaves valid content with the right encrypted
// flag; a document loads the same whether it was encrypted or not. Every
// input starts from the documents' empty folders, so a finding reproduces
// alone.
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "base/kesta_rsa.h"
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "fuzz/FuzzSupport.h"
#include "store/KestaRecords.h"
#include "store/KestaSampleStores.h"
#include "store/KestaSettingStores.h"
#include "store/KestaStoreManager.h"
#include "store/features/KestaBluetoothRecords.h"
#include "store/features/KestaDialUpRecords.h"
#include "store/features/KestaIptvRecords.h"
#include "store/features/KestaPcapRecords.h"
#include "store/features/KestaVoipRecords.h"
#include "store/features/KestaWifiRecords.h"

namespace {

constexpr size_t kDocumentMax = 16 * 1024;  // longer documents are cut here

struct SDocument {
    std::unique_ptr<CStoreOBJ_base> obj;
    size_t recordSize;
    std::string path;  // where its stored file "F" lies
};

std::vector<SDocument> g_documents;
CKestaStoreManager* g_manager = nullptr;

std::string Scratch(const char* name)
{
    return fuzz::ScratchDir() + "/" + name;
}

bool IsEmptyDirectory(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_empty(path, error) && !error;
}

std::string Root()
{
    return fuzz::ScratchDir() + "/root";
}

// Every input finds the same disk: the documents' folders and nothing in
// them, whatever an earlier input left there.
void PutBackFolders()
{
    fuzz::ClearDirectory(Root());
    fuzz::ClearDirectory(Scratch("tmp"));
    for (SDocument& d : g_documents)
        FUZZ_CHECK(CStoreOBJ_base::buildSavePath(d.path.c_str(), 1) == 0);
}

// What the load left in the record; empty when it was refused. The file is
// copied in by hand: std::filesystem::copy_file gives up when libFuzzer's
// timer signal cuts its system call (EINTR).
std::string Load(SDocument& d, const std::string& file, bool encrypted)
{
    const std::string bytes = fuzz::ReadFile(file);
    fuzz::WriteFile(d.path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const int ret = d.obj->loadStore("F");
    FUZZ_CHECK(IsEmptyDirectory(Scratch("tmp")));
    if (ret == 0) {
        FUZZ_CHECK(d.obj->isOBJValid());
        int flag = -1;
        d.obj->getStoreNamePtr(&flag);
        FUZZ_CHECK(flag == (encrypted ? 1 : 0));
        return std::string(static_cast<const char*>(d.obj->getStoreBuffPtr()), d.recordSize);
    }
    FUZZ_CHECK(!d.obj->isOBJValid());
    const auto* record = static_cast<const unsigned char*>(d.obj->getStoreBuffPtr());
    for (size_t i = 0; i < d.recordSize; ++i)
        FUZZ_CHECK(record[i] == 0);
    int unset;
    void* oem = &unset;
    void* adv = &unset;
    d.obj->getStoreMorePtr(&oem, nullptr, &adv, nullptr);
    FUZZ_CHECK(oem == nullptr && adv == nullptr);
    return "";
}

void Add(std::unique_ptr<CStoreOBJ_base> obj, size_t recordSize)
{
    SDocument d{std::move(obj), recordSize, ""};
    char path[256];
    FUZZ_CHECK(d.obj->getAbsSavePath("F", path) == 0);
    FUZZ_CHECK(d.obj->buildSavePath(path, 1) == 0);
    d.path = path;
    g_documents.push_back(std::move(d));
}

template <class T>
void Add(size_t recordSize)
{
    Add(std::make_unique<T>(), recordSize);
}

// A feature record of the management port.
template <class T>
void AddOnPort(size_t recordSize)
{
    Add(std::make_unique<T>(1002), recordSize);
}

// A WiFi record, on the WiFi port.
template <class T>
void AddOnWifiPort(size_t recordSize)
{
    Add(std::make_unique<T>(1003), recordSize);
}

void TearDown()
{
    g_documents.clear();
    delete g_manager;
    g_manager = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    __quor_log_level = -1;
    const std::string key = fuzz::ReadFile(FUZZ_DATA_DIR "/stored_file_key.pem");
    FUZZ_CHECK(!key.empty());
    fuzz::WriteScratchFile("key.pem", reinterpret_cast<const uint8_t*>(key.data()), key.size());
    FUZZ_CHECK(::chmod(Scratch("key.pem").c_str(), 0600) == 0);
    ::setenv(KESTA_RSA_KEYFILE_ENV, Scratch("key.pem").c_str(), 1);
    // Decrypted documents go to a folder of their own, which must stay empty.
    FUZZ_CHECK(::mkdir(Scratch("tmp").c_str(), 0700) == 0);
    ::setenv("TMPDIR", Scratch("tmp").c_str(), 1);
    const std::string root = Root();
    const std::string home = root + "/home/kesta";
    FUZZ_CHECK(home.size() < sizeof kesta_fakehome);
    std::memcpy(kesta_fakeroot, root.c_str(), root.size() + 1);
    std::memcpy(kesta_fakehome, home.c_str(), home.size() + 1);
    g_manager = new CKestaStoreManager;
    g_manager->initManager();
    Add<CKestaProfile_Global>(sizeof(stKesta_global_setting));
    Add<CKestaProfile_RemoteAccessSetting>(sizeof(stKesta_remoteaccess_setting));
    Add<CKestaProfile_AdvSaveSetting>(sizeof(stKesta_Result_ADVInfo));
    Add<CKestaProfile_KestaProfs>(sizeof(stKesta_profs_setting));
    Add<CKestaProfile_XmlSample>(sizeof(stKesta_sample_text));
    Add<CKestaResult_XmlSample>(sizeof(stKesta_sample_text));
    AddOnPort<CKestaProfile_IpVoipCheck>(stIPC_VOIP_Setup::kSize);
    AddOnPort<CKestaProfile_IpVoipClient>(stIPC_VOIP_Setup::kSize);
    AddOnPort<CKestaProfile_IpVoipHadrel>(stIPC_VOIP_Setup::kSize);
    AddOnPort<CKestaProfile_IpVoipIPPhone>(stIPC_VOIP_PhoneSetup::kSize);
    AddOnPort<CKestaResult_IpVoIP_Check>(stIPC_VOIP_Result::kSize);
    AddOnPort<CKestaResult_IpVoIP_Client>(stIPC_VOIP_Result::kSize);
    AddOnPort<CKestaResult_IpVoIP_Hadrel>(stIPC_VOIP_Result::kSize);
    AddOnPort<CKestaResult_IpVoIP_IPPhone>(stIPC_VOIP_PhoneResult::kSize);
    AddOnPort<CKestaResult_IpVoIP_Server>(stIPC_VOIP_Result::kSize);
    Add<CKestaProfile_BTH_Scan>(stIPC_bthscan_setting::kSize);
    Add<CKestaProfile_BTH_Pair>(stIPC_bthpair_setting::kSize);
    Add<CKestaProfile_DialUp_BTH>(stIPC_DialUp_setup::kSize);
    Add<CKestaProfile_DialUp_Dcard>(stIPC_DialUp_setup::kSize);
    AddOnPort<CKestaProfile_IpIPTV_Probe>(stIPC_IPTV_probe::kSize);
    AddOnPort<CKestaProfile_IpIPTV_Analys>(stIPTV_analys_setup::kSize);
    AddOnPort<CKestaResult_IpIPTV_Probe>(stIPC_IPTV_probe::kSize);
    AddOnPort<CKestaResult_IpIPTV_Analys>(stIPC_IPTV_analys::kSize);
    AddOnPort<CKestaProfile_PCap>(stIPC_pcap_setup::kSize);
    AddOnPort<CKestaResult_PCap>(stIPC_pcap_result::kSize);
    // The network setups and statuses have no single record; the status is
    // no document of its own and is refused, the results load into one.
    AddOnWifiPort<CKestaProfile_WiFiScanSetup>(stIPC_WIFISCAN_setup::kSize);
    AddOnWifiPort<CKestaProfile_NetSetup_wifi>(0);
    AddOnWifiPort<CKestaResult_NetStat_wifi>(0);
    AddOnWifiPort<CKestaResult_IpPing_wifi>(stIPC_PING_result::kSize);
    AddOnWifiPort<CKestaResult_IpArpWiz_wifi>(0);
    std::atexit(TearDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PutBackFolders();
    const std::string plain = fuzz::WriteScratchFile("document", data, size < kDocumentMax ? size : kDocumentMax);
    const std::string encrypted = Scratch("document.enc");
    FUZZ_CHECK(kesta_rsa_encryptfile(plain.c_str(), nullptr, encrypted.c_str()) == 0);
    const bool asFound = size >= 13 && std::memcmp(data, "<encrypted/>\n", 13) == 0;
    for (SDocument& d : g_documents) {
        const std::string fromPlain = Load(d, plain, asFound);
        const std::string fromEncrypted = Load(d, encrypted, true);
        if (!asFound)
            FUZZ_CHECK(fromPlain == fromEncrypted);
    }
    return 0;
}
