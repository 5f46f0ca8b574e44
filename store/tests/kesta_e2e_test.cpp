// A result saved the way the platform saves one, left in the build folder
// for a person to open: the XML sample result "office" with its OEM and
// advanced-save parts, its report office.html and its job file office.jobId.
#include "base/kestacfg.h"
#include "base/tests/support/BaseTestSupport.h"
#include "store/KestaRecords.h"
#include "store/KestaSampleStores.h"
#include "store/KestaStoreManager.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

TEST(KestaEndToEnd, AnXmlSampleResultWithItsReportAndJobFile)
{
    const std::string root = STORE_E2E_DIR;
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", root.c_str());
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", root.c_str());
    CStoreManager_base::resetStoreStrMAP();
    CKestaStoreManager manager;
    manager.initManager();

    CKestaResult_XmlSample result;
    result.forceOBJValid(1);
    auto* text = static_cast<stKesta_sample_text*>(result.getStoreBuffPtr());
    std::strcpy(text->text, "BERT 2.5G: 0 errors in 15 min");
    text->length = static_cast<int32_t>(std::strlen(text->text));
    // What the root client hands the frame for a saved result.
    stKesta_Result_OEMInfo oem = {};
    oem.save_time_valid = oem.serial_number_valid = oem.mac_address_valid = oem.software_version_valid = 1;
    oem.save_time = static_cast<int32_t>(std::time(nullptr));
    std::strcpy(oem.serial_number, "KX2G5-000123");
    const uint8_t mac[6] = {0x00, 0x1B, 0xA2, 0x0C, 0x3D, 0x4E};
    std::memcpy(oem.mac_address, mac, sizeof mac);
    std::strcpy(oem.software_version, "2g5 V1.0");
    stKesta_Result_ADVInfo adv = {};
    std::strcpy(adv.job_id, "JOB-0815");
    std::strcpy(adv.location, "Exchange 7, rack 3");
    std::strcpy(adv.comment, "after the splice");
    std::strcpy(adv.tech_id, "T-12");
    std::strcpy(adv.tech_name, "Ada");
    result.setResult_oeminfo(&oem);
    result.setResult_advinfo(&adv);
    ASSERT_EQ(0, result.saveStore("office"));

    const std::string xml = root + "/home/kesta/kesta-rslt/xmlrslt-example/office";
    const std::string mirror = root + "/home/fileman/kesta/kesta-rslt/xmlrslt-example";
    EXPECT_EQ((std::vector<std::string>{"kesta_oeminfo", "kesta_advinfo", "sample-result"}),
              kestatest::childElements(xml));
    const std::string report = qotest::readFile(mirror + "/office.html");
    for (const char* part :
         {"<title>Title Not Specified!</title>", "General Information", "Serial Number of Test Set:", "KX2G5-000123",
          "<td>00-1B-A2-0C-3D-4E</td>", "Advanced Information", "JOB-0815", "Exchange 7, rack 3", "</html>\n"})
        EXPECT_NE(std::string::npos, report.find(part)) << part;
    EXPECT_EQ("job_id: JOB-0815\nlocation: Exchange 7, rack 3\ncomment: after the splice\nlocator: \nadvtype: \n"
              "account_id: \ntech_id: T-12\ntech_name: Ada\n",
              qotest::readFile(mirror + "/office.jobId"));

    CKestaResult_XmlSample back;
    ASSERT_EQ(0, back.loadStore("office"));
    EXPECT_STREQ(text->text, static_cast<stKesta_sample_text*>(back.getStoreBuffPtr())->text);
    void* gotOem = nullptr;
    void* gotAdv = nullptr;
    back.getStoreMorePtr(&gotOem, nullptr, &gotAdv, nullptr);
    ASSERT_NE(nullptr, gotOem);
    ASSERT_NE(nullptr, gotAdv);
    EXPECT_EQ(0, std::memcmp(&oem, gotOem, sizeof oem));
    EXPECT_EQ(0, std::memcmp(&adv, gotAdv, sizeof adv));

    std::cout << "stored result: " << xml << "\nreport: " << mirror << "/office.html\n";
    CStoreManager_base::resetStoreStrMAP();
    kesta_fakeroot[0] = kesta_fakehome[0] = '\0';
}

}  // namespace
