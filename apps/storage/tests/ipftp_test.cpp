// storage and the stored FTP download and upload results of the management
// port: listed with the module's results, converted to text and CSV with
// their captions, and never with a password of the login or of the setup
// the port ran on.
#include "apps/storage/tests/support/StorageTestSupport.h"
#include "module-ui/store/BrennStoreManager_base.h"
#include "module-ui/store/SdhAppModule.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_IpFtp.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using storagetest::lines;
using storagetest::StorageRoot;
using storagetest::xmlLine;

// Builds one download and one upload result in process, saves both under one name, then runs the
// storage program on them and searches what it prints and writes. The two passwords are distinct
// marker strings, so a plain search shows which of them leaked: one sits in the FTP setup, the
// other in the PPPoE setup the results take a snapshot of. Each test must call save() first,
// because the results it reads exist only after that call. Both types share the name lab1, so they
// are told apart by their type alone.
constexpr char kLoginPassword[] = "Ft7-login-never-shown";
constexpr char kPppoePassword[] = "Pp4-line-never-shown";

// GoogleTest builds a new fixture for each test, so the storage root and the results in it are not
// carried from one test to the next.
class StorageFtp : public ::testing::Test {
protected:
    // A download and an upload saved as the FTP tabs save them: the
    // daemon's report in the block, the setup with its login copied in, the
    // snapshot of a PPPoE setup that holds a password.
    void save(const char* name)
    {
        // The module name is global state and is set before the manager starts; the same 2g5
        // appears later in the --module argument and in the path home/2g5 of the stored files.
        std::snprintf(g_szSDH_appmodule, sizeof g_szSDH_appmodule, "%s", "2g5");
        CBrennStoreManager_base manager;
        manager.initManager();
        std::unique_ptr<CStoreOBJ_base> setupObj(manager.allocStoreOBJ(1002, 10101));
        std::unique_ptr<CStoreOBJ_base> getObj(manager.allocStoreOBJ(1002, 12104));
        std::unique_ptr<CStoreOBJ_base> putObj(manager.allocStoreOBJ(1002, 12105));
        // A dynamic_cast gives null when an id yields another class or no object, so the three
        // pointers are checked together before any of them is used.
        auto* setup = dynamic_cast<CKestaProfile_NetSetup*>(setupObj.get());
        auto* get = dynamic_cast<CKestaResult_IpFtpGet*>(getObj.get());
        auto* put = dynamic_cast<CKestaResult_IpFtpPut*>(putObj.get());
        ASSERT_TRUE(setup && get && put);
        ASSERT_EQ(0, setup->initDefault());
        setup->setNetMode(KESTA_NETMODE_PPPOE);
        setup->getPtr_PPPoE()->set_username("kesta@example.com");
        setup->getPtr_PPPoE()->set_password(kPppoePassword);

        // One report serves both results. Its figures agree with each other: 15728640 bytes in
        // 4200 ms is 3744914 bytes per second, the average set below.
        stIPC_FTPGET_result report;
        report.set_overall_step(6);
        report.set_step_ctrlconn(6);
        report.set_step_datatran(6);
        inet_pton(AF_INET, "198.51.100.21", report.dstaddr4());
        report.set_srv_resp(35);
        report.set_data_size(15728640);
        report.set_data_time(4200);
        report.set_speedcur(3900000);
        report.set_speedmin(-1);
        report.set_speedmax(4194304);
        report.set_speedavg(3744914);
        report.set_with_linerate(1);
        report.set_ln_rx_cur(4000000);
        // The bytes are copied, so what is set on the report after this line reaches only the
        // upload.
        std::memcpy(get->getStoreBuffPtr(), report.data(), stIPC_FTPGET_result::kSize);
        // Set between the two copies on purpose: only the upload is aborted, and the test looks
        // for "Test Abort" in the upload's text only.
        report.set_flag_abort(1);
        std::memcpy(put->getStoreBuffPtr(), report.data(), stIPC_FTPGET_result::kSize);

        stIPC_FTPGET_setup ran;
        ran.set_srvhost("ftp.lab.example.net");
        ran.set_path("/pub/5MB.bin");
        ran.set_username("lab");
        ran.set_password(kLoginPassword);
        get->setResult_meassetup(ran.data());
        stIPC_FTPPUT_setup sent;
        sent.set_srvhost("ftp.lab.example.net");
        sent.set_filepath("up/lab.bin");
        sent.set_filesize(1048576);
        sent.set_username("lab");
        sent.set_password(kLoginPassword);
        put->setResult_meassetup(sent.data());
        // The casts give both pointers one type; a braced list of two different pointer types
        // would not compile in a range-for.
        for (CKestaResult_IpTools* result :
             {static_cast<CKestaResult_IpTools*>(get), static_cast<CKestaResult_IpTools*>(put)}) {
            // This brings the PPPoE password into reach of the result, so it has to come before
            // saveStore() for the later password searches to mean anything.
            result->getNetStatOBJ(1)->fillSetup(setup);
            result->forceOBJValid(1);
            ASSERT_EQ(0, result->saveStore(name));
        }
        // The objects go before the string map is reset. The reset is a static call, so it acts on
        // state shared beyond this manager.
        getObj.reset();
        putObj.reset();
        setupObj.reset();
        CStoreManager_base::resetStoreStrMAP();
    }

    // The conversion of a stored result (--store2txt or --store2csv), with
    // no password in the answer either.
    std::string converted(const char* option, const char* folder, const char* ending, const char* type)
    {
        // The run number becomes part of the file name: lab1 with 4 gives lab1-4.txt or
        // lab1-4.csv.
        const qotest::ProgramRun run = m_root.run(
            {option, "--port", "manport", "--storetype", type, "--name", "lab1", "--runrandom", "4", "--xmlout"});
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(0, run.status) << run.err;
        EXPECT_EQ("Done!", xmlLine(run.out).at("ret_text")) << run.out;
        for (const char* secret : {kLoginPassword, kPppoePassword}) {
            EXPECT_EQ(std::string::npos, run.out.find(secret));
            EXPECT_EQ(std::string::npos, run.err.find(secret));
        }
        // The type is not part of the output name, so converting the upload uses the same path as
        // the download before it. Returning the content as a string at once keeps the first text
        // for the later checks.
        return qotest::readFile(m_root.at(std::string("var/www/") + folder + "/lab1-4." + ending));
    }

    StorageRoot m_root;
};

// Checks the listing for exactly one line of each type, both under manport.
TEST_F(StorageFtp, BothAreListedUnderTheirPortAndType)
{
    save("lab1");
    const qotest::ProgramRun run = m_root.run({"--storelistrslt", "--xmlout", "--module", "2g5", "--mode", "single"});
    ASSERT_EQ(0, run.status) << run.err;
    std::string found;
    for (const std::string& line : lines(run.out)) {
        const auto a = xmlLine(line);
        // The name is looked up only once the element matches, so other lines of the listing need
        // not have one.
        if (a.at("") == "store_search_unit2" && a.at("name") == "lab1") {
            EXPECT_EQ("manport", a.at("port"));
            // Joining the types fixes their order and number as well: a download listed twice
            // would give "ipftpget-result;ipftpget-result;ipftpput-result;" and fail.
            found += a.at("storetype") + ";";
        }
    }
    EXPECT_EQ("ipftpget-result;ipftpput-result;", found) << run.out;
}

// Converts both results to both formats, then searches the stored files themselves, so a password
// is caught even where no conversion would show it.
TEST_F(StorageFtp, TheirTextAndCsvHoldTheCaptionsAndNoPassword)
{
    save("lab1");
    // The CSV keeps the tables' rows; the text the headings around them too.
    const struct {
        const char* option;
        const char* folder;
        const char* ending;
        bool headings;
    } conversions[] = {{"--store2txt", "txt-files", "txt", true}, {"--store2csv", "csv-files", "csv", false}};
    for (const auto& c : conversions) {
        // The same checks run for each format; the trace names the option in a failure message.
        SCOPED_TRACE(c.option);
        const std::string get = converted(c.option, c.folder, c.ending, "ipftpget-result");
        // Megabytes are binary and megabits decimal here. 15728640 / 1048576 is 15.000 MB, and
        // 15728640 * 8 / 1000000 is 125.829 Mbit. The current speed of 3900000 gives 3.719 MB/s
        // and 31.200 Mbit/s, and the line rate of 4000000 gives 3.815 MB/s. The asterisks must be
        // there while the password itself must not.
        for (const char* shown : {"FTP Mode", "Download", "ftp.lab.example.net", "********", "PASS", "Connection Time",
                                  "35 ms", "4200 ms", "Total Data Transfered", "15.000 MB", "125.829 Mbit",
                                  "3.815 MB/s", "3.719 MB/s", "31.200 Mbit/s", "Connection Status:"})
            EXPECT_NE(std::string::npos, get.find(shown)) << shown << " in\n" << get;
        const std::string put = converted(c.option, c.folder, c.ending, "ipftpput-result");
        for (const char* shown : {"Upload", "up/lab.bin", "1048576", "Test Abort"})
            EXPECT_NE(std::string::npos, put.find(shown)) << shown << " in\n" << put;
        if (c.headings) {
            for (const char* shown : {"FTP Download Result", "Line Rate(RX)", "FTP Throughput", "Data Transfer Size",
                                      "IP Tools Test Connection Status"})
                EXPECT_NE(std::string::npos, get.find(shown)) << shown << " in\n" << get;
            for (const char* shown : {"FTP Upload Result", "Line Rate(TX)"})
                EXPECT_NE(std::string::npos, put.find(shown)) << shown << " in\n" << put;
        }
        for (const char* secret : {kLoginPassword, kPppoePassword}) {
            EXPECT_EQ(std::string::npos, get.find(secret));
            EXPECT_EQ(std::string::npos, put.find(secret));
        }
    }
    for (const char* type : {"ipftpget-result", "ipftpput-result"})
        for (const char* secret : {kLoginPassword, kPppoePassword})
            EXPECT_EQ(
                std::string::npos,
                qotest::readFile(m_root.at(std::string("home/2g5/kesta-rslt/manport/") + type + "/lab1")).find(secret))
                << type;
}

}  // namespace
