#include "store/iptools/IpFtpDirections.h"

#include "store/iptools/IpFtpDefaults.h"
#include "store/iptools/IpFtpHtml.h"
#include "store/iptools/IpFtpXml.h"
#include "store/strtable/QuorStrTable.h"

// clang-format off
int SFtpGet::initSetup(Setup* s) { return kestainit_ftpget_setup(s); }
int SFtpGet::loadSetup(mxml_node_t* node, Setup* s) { return mxml_load_ftpgetsetup_v1(node, s); }
int SFtpGet::saveSetup(mxml_node_t* node, const Setup* s) { return mxml_save_ftpgetsetup_v1(node, s); }
int SFtpGet::loadResult(mxml_node_t* node, Result* r) { return mxml_load_ftpgetresult_v1(node, r); }
int SFtpGet::saveResult(mxml_node_t* node, const Result* r) { return mxml_save_ftpgetresult_v1(node, r); }
int SFtpGet::dumpSetup(const Setup* s, FILE* out, int size) { return html_dumpsetup_ftpget(s, out, "", size); }
int SFtpGet::dumpResult(const Result* r, FILE* out, int size) { return html_dumpresult_ftpget(r, out, "", size); }
const char* SFtpGet::measSetupTitle() { return g_strCGIFtpGetSetup; }
const char* SFtpGet::setupTitle() { return g_strDocIPTLFTPGetSetup; }
const char* SFtpGet::setupIndexTitle() { return g_strDocIPTLFTPGetSetupIndex; }
const char* SFtpGet::resultTitle() { return g_strDocIPTLFTPGetResult; }
const char* SFtpGet::resultIndexTitle() { return g_strDocIPTLFTPGetResultIndex; }

int SFtpPut::initSetup(Setup* s) { return kestainit_ftpput_setup(s); }
int SFtpPut::loadSetup(mxml_node_t* node, Setup* s) { return mxml_load_ftpputsetup_v1(node, s); }
int SFtpPut::saveSetup(mxml_node_t* node, const Setup* s) { return mxml_save_ftpputsetup_v1(node, s); }
int SFtpPut::loadResult(mxml_node_t* node, Result* r) { return mxml_load_ftpputresult_v1(node, r); }
int SFtpPut::saveResult(mxml_node_t* node, const Result* r) { return mxml_save_ftpputresult_v1(node, r); }
int SFtpPut::dumpSetup(const Setup* s, FILE* out, int size) { return html_dumpsetup_ftpput(s, out, "", size); }
int SFtpPut::dumpResult(const Result* r, FILE* out, int size) { return html_dumpresult_ftpput(r, out, "", size); }
const char* SFtpPut::measSetupTitle() { return g_strCGIFtpPutSetup; }
const char* SFtpPut::setupTitle() { return g_strDocIPTLFTPPutSetup; }
const char* SFtpPut::setupIndexTitle() { return g_strDocIPTLFTPPutSetupIndex; }
const char* SFtpPut::resultTitle() { return g_strDocIPTLFTPPutResult; }
const char* SFtpPut::resultIndexTitle() { return g_strDocIPTLFTPPutResultIndex; }
// clang-format on
