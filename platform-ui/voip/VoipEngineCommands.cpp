// The engine's command packages and the actions that send them.
#include "base/qolog.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipResultManager.h"

#include <cstdio>
#include <cstring>

namespace {

// Both ends of a test use this port; the Hadrel mode replaces only the origin port with the one
// from its setup.
constexpr int kVoipPort = 4588;

// Runs after the range checks and before the send, so a printed package has not necessarily
// reached the ring.
void printStart(const stVoipCmdPackage& p)
{
    std::printf("-------------------------- engine command -----------------------------\n"
                "\tcmd  = %d\n\tmode = %d\n\tcodec type = %d\n\ttest duration = %d\n"
                "\tjitter buffer length = %d\n\torig port = %d\n\tterm port = %d\n\tserver address = %s\n"
                "-----------------------------------------------------------------------\n",
                p.cmd(), p.mode(), p.codec_type(), p.test_duration(), p.jitter_buffer_length(), p.orig_port(),
                p.term_port(), p.server_address().c_str());
}

}  // namespace

// 1 for H.323, which any non-zero stored protocol selects, else 0; a missing phone setup counts as
// SIP.
int CVoipEngine::protocolFlag() const
{
    return m_ipphoneSetup && m_ipphoneSetup->portocol() != 0 ? 1 : 0;
}

// Reads the stored setup anew at each call, so an edited value goes out with the next phone
// command. The package is reset first, which keeps the defaults in the fields whose switch is off;
// without a setup the whole package stays at its defaults.
void CVoipEngine::compose_ipphone_command_package(stVoipPhoneSetup* out)
{
    if (!out)
        return;
    *out = stVoipPhoneSetup();
    const stIPC_VOIP_PhoneSetup* in = m_ipphoneSetup;
    if (!in)
        return;
    const bool h323 = in->portocol() != 0;
    out->set_protocol(h323 ? 1 : 0);
    // The stored switches mean on when 0, while the package wants 1 for on, so each optional field
    // is turned round here and its value is copied only when on.
    if (in->regswitch() == 0) {
        out->set_registrar(1);
        out->set_registrar_ip(in->regvalue().c_str());
    }
    if (in->sessionswitch() == 0) {
        out->set_session_timer_on(1);
        out->set_session_timer(in->sessiontimer());
    }
    if (in->qosswitch() == 0) {
        out->set_qos_on(1);
        out->set_qos(in->qos());
    }
    if (in->stunswitch() == 0) {
        out->set_stun_on(1);
        out->set_stun_server(in->stunserver().c_str());
    }
    if (in->loginidswitch() == 0) {
        out->set_login_id_on(1);
        out->set_login_id(in->loginid().c_str());
    }
    out->set_usr_name(in->username().c_str());
    out->set_passwd(in->password().c_str());
    if (in->proxyswitch() == 0) {
        // Under H.323 the proxy address is still copied but its flag stays 0.
        out->set_enableProxy(h323 ? 0 : 1);
        out->set_proxyIP(in->proxyvalue().c_str());
    }
    if (in->outbswitch() == 0) {
        out->set_enableOutboundProxy(1);
        out->set_outboundProxyIP(in->outbvalue().c_str());
    }
    out->set_codec(in->codec());
    // The style fields are not turned round like the switches: any non-zero value gives 1.
    out->set_sip_port_manual(in->sipstyle() != 0 ? 1 : 0);
    out->set_sip_port(static_cast<uint16_t>(in->sipvalue()));
    out->set_rtp_port_manual(in->rtpstyle() != 0 ? 1 : 0);
    out->set_rtp_port(static_cast<uint16_t>(in->rtpvalue()));
    out->set_peer_url(in->peeraddr().c_str());
    out->set_auto_answer(in->autoanswer() == 0 ? 1 : 0);
    out->set_Dial_style(in->dialstyle() != 0 ? 1 : 0);
    out->set_headphone(in->headphone() == 0 ? 1 : 0);
    // With the switch off 40 goes out, whatever is stored, and 40 is also the lowest value
    // Register accepts: a stored 600 with the switch off passes its check, with the switch on it
    // does not.
    out->set_jitter_buffer(in->jitterswitch() == 0 ? in->jitterbuffer() : 40);
    out->set_h323_id(in->h323_id().c_str());
    out->set_e164_number(in->h323_e164().c_str());
    out->set_h323_user(in->h323_user().c_str());
    out->set_h323_user_number(in->h323_usernumber().c_str());
    out->set_gk_ip(in->h323_gkip().c_str());
    out->set_gk_port(in->h323_gkport().c_str());
    // Comes from the engine's own address bytes as text, not from the setup.
    out->set_local_ip(dotted(m_localAddress).c_str());
    out->set_gk_discovery(in->h323_gkdiscovery());
}

void CVoipEngine::printfPacket(const stVoipPhoneSetup& s)
{
    // The password stays out of the dump.
    std::printf("\nNA --------------------------------------\n");
    // Three blanks, then the label padded to 20 columns; enableOutboundProxy: fills them exactly.
    auto num = [](const char* label, int v) { std::printf("%3s%-20s%d\n", "", label, v); };
    auto text = [](const char* label, const std::string& v) { std::printf("%3s%-20s%s\n", "", label, v.c_str()); };
    num("protocol:", s.protocol());
    num("registrar:", s.registrar());
    num("enableProxy:", s.enableProxy());
    num("enableOutboundProxy:", s.enableOutboundProxy());
    text("registrar_ip:", s.registrar_ip());
    text("proxyIP:", s.proxyIP());
    text("outboundProxyIP:", s.outboundProxyIP());
    text("usr_name:", s.usr_name());
    num("codec:", s.codec());
    num("headphone:", s.headphone());
    num("sip_port:", s.sip_port());
    num("rtp_port:", s.rtp_port());
    num("auto_answer:", s.auto_answer());
    num("Dial_style:", s.Dial_style());
    std::printf("----- H.323\n");
    num("Gk Discovery:", s.gk_discovery());
    text("Gk IP:", s.gk_ip());
    text("Gk Port:", s.gk_port());
    text("User:", s.h323_user());
    text("User Number:", s.h323_user_number());
    text("H.323 ID:", s.h323_id());
    text("E.164 Number:", s.e164_number());
    std::printf("NA --------------------------------------END\n");
}

// Composes and checks the command for the current mode, sends it, and sets the running state only
// when the ring has taken it. Each -1 leaves m_running and m_testing as they were, though
// createMeasureResult has by then emptied the unit list. The phone mode ends in the default case;
// its sessions begin with Register.
int CVoipEngine::StartTest()
{
    // Read once: the mode is atomic and may change meanwhile, and the whole package must belong to
    // one mode.
    const int mode = m_currentMode;
    std::printf("CVoipEngine::StartTest start currentMode=%d\n", mode);
    m_resultManager->createMeasureResult();
    stVoipCmdPackage p;
    p.set_cmd(eVoipCmdStartTest);
    p.set_orig_port(kVoipPort);
    p.set_term_port(kVoipPort);
    // Stays null for the server and Hadrel modes, which therefore skip the jitter and address
    // checks further down.
    const stIPC_VOIP_Setup* setup = nullptr;
    switch (mode) {
    case eVoipClient:
    case eVoipCheck:
        setup = mode == eVoipClient ? m_clientSetup : m_checkSetup;
        if (!setup)
            return -1;
        p.set_mode(mode == eVoipClient ? 1 : 3);
        p.set_codec_type(setup->codec());
        p.set_jitter_buffer_length(setup->jitter());
        p.set_server_address(setup->serveraddr().c_str());
        // The limits apply to the number as entered, in minutes or seconds: 5 with style 1 passes
        // and is sent as 300 seconds, 301 is refused in either unit. The message names the unit in
        // use.
        if (setup->duration() < 1 || setup->duration() > 300) {
            postMainMessage(setup->durationstyle() == 1 ? eVoipMsgDurationMinutes : eVoipMsgDurationSeconds, 0);
            return -1;
        }
        p.set_test_duration(setup->durationstyle() == 1 ? setup->duration() * 60 : setup->duration());
        break;
    case eVoipServer: p.set_mode(2); break;
    case eVoipHadrel:
        if (!m_hadrelSetup)
            return -1;
        // Hadrel goes out with the client's mode number 1; the pesq flag tells the two apart.
        p.set_mode(1);
        p.set_codec_type(m_hadrelSetup->codec());
        p.set_jitter_buffer_length(m_hadrelSetup->jitter());
        p.set_server_address(m_hadrelSetup->serveraddr().c_str());
        p.set_orig_port(m_hadrelSetup->port());
        p.set_pesq(1);
        break;
    default: return -1;
    }
    p.set_serial_number(m_serialNumber);
    p.set_local_address(m_localAddress);
    p.set_device_name(m_bindName);
    if (setup) {
        // 40 and 500 themselves are accepted.
        if (setup->jitter() < 40 || setup->jitter() > 500) {
            postMainMessage(eVoipMsgJitterRange, 0);
            return -1;
        }
        if (setup->serveraddr().c_str()[0] == '0')
            return -1;
    }
    printStart(p);
    if (SendCommand(p, stVoipCmdPackage::kSize) != 0)
        return -1;
    // Blanks the result records and takes the start time only now, so a command the ring refuses
    // leaves the last texts in the records.
    m_resultManager->startVoipTest();
    // m_running drives the start and stop buttons, m_testing lets StopTest and the phone actions
    // through.
    m_running = 1;
    m_testing = 1;
    std::printf("CVoipEngine::StartTest done!\n");
    return 0;
}

// Does nothing unless a test or registration is active, so a second call is harmless. The state
// returns to idle whatever SendCommand answers.
void CVoipEngine::StopTest()
{
    std::printf("CVoipEngine::StopTest()\n");
    if (!m_testing)
        return;
    stVoipCmdPackage p;
    p.set_cmd(eVoipCmdStopTest);
    SendCommand(p, stVoipCmdPackage::kSize);
    // Adds the aborted-by-user status to the unit list, by which the result manager recognises and
    // drops units that arrive late.
    m_resultManager->stopVoipTest();
    m_running = 0;
    m_testing = 0;
    // Comes last so that the tab reads the cleared flags.
    reportData();
    std::printf("CVoipEngine::StopTest done!\n");
}

// A phone command carries the complete setup, not just a code. Callers whose code depends on the
// protocol pass 0 and set it once they have read the composed setup.
stVoipCmdPackage CVoipEngine::phonePackage(int cmd)
{
    stVoipCmdPackage p;
    p.set_cmd(cmd);
    p.set_setup_type(2);
    compose_ipphone_command_package(p.voip_setup(0));
    return p;
}

// For commands that need no setup; each argument travels as one byte, so only its low 8 bits
// count.
stVoipCmdPackage CVoipEngine::shortPackage(int cmd, int arg0, int arg1)
{
    stVoipCmdPackage p;
    p.set_cmd(cmd);
    p.set_arg0(static_cast<uint8_t>(arg0));
    p.set_arg1(static_cast<uint8_t>(arg1));
    return p;
}

// Sends the registration for the protocol in the setup; -1 when a session is active, a check fails
// or the ring refuses. The checks run only for check 1 and SIP, so H.323 registers without a user
// name or password.
int CVoipEngine::Register(int check)
{
    if (m_testing == 1)
        return -1;
    m_resultManager->createMeasureResult();
    stVoipCmdPackage p = phonePackage(0);
    // Refers into the package itself, so checks and dump see exactly what is sent.
    const stVoipPhoneSetup& s = *p.voip_setup(0);
    if (check == 1 && s.protocol() == 0) {
        if (s.jitter_buffer() < 40 || s.jitter_buffer() > 500) {
            postMainMessage(eVoipMsgJitterRange, 0);
            return -1;
        }
        const bool noUser = s.usr_name().empty(), noPassword = s.passwd().empty();
        if (noUser || noPassword) {
            postMainMessage(noUser && noPassword ? eVoipMsgNoUserNoPassword
                            : noUser             ? eVoipMsgNoUser
                                                 : eVoipMsgNoPassword,
                            0);
            return -1;
        }
    }
    if (s.protocol() != 0) {
        std::printf("sending h323 register command E164Number=[%s]\n", s.e164_number().c_str());
        p.set_cmd(eVoipCmdRegisterH323);
    } else {
        std::printf("sending sip register command\n");
        p.set_cmd(eVoipCmdRegisterSip);
    }
    p.set_local_address(m_localAddress);
    p.set_device_name(m_bindName);
    printfPacket(s);
    if (SendCommand(p, stVoipCmdPackage::kSize) != 0)
        return -1;
    m_resultManager->startVoipTest();
    // Set when the command is queued, not when the registration succeeds; that answer arrives
    // later as a unit and is kept by the result manager.
    m_registered = 1;
    // Call state 1 enables the call button and 2 the hang-up button. MOS state 0 enables neither
    // MOS button.
    m_callState = 1;
    m_mosState = 0;
    m_mosView = 0;
    m_testing = 1;
    return 0;
}

// Returns the phone states to 0 and frees m_testing, without which Register would refuse the next
// attempt.
void CVoipEngine::UnRegister()
{
    if (!m_testing)
        return;
    // The headset goes off first, while the session it belongs to is still registered.
    if (m_headsetOff == 0)
        voipHeadTurnOff();
    stVoipCmdPackage p = phonePackage(0);
    p.set_cmd(p.voip_setup(0)->protocol() != 0 ? eVoipCmdUnregisterH323 : eVoipCmdUnregisterSip);
    SendCommand(p, stVoipCmdPackage::kSize);
    m_resultManager->stopVoipTest();
    m_registered = 0;
    m_callState = 0;
    m_mosState = 0;
    m_mosView = 0;
    m_testing = 0;
}

// Needs an active registration. The last call's MOS texts are cleared so that they do not show
// during the new one.
void CVoipEngine::voipCall()
{
    if (!m_testing)
        return;
    const stVoipCmdPackage p = phonePackage(eVoipCmdCall);
    printfPacket(*p.voip_setup(0));
    SendCommand(p, stVoipCmdPackage::kSize);
    m_callState = 2;
    m_resultManager->ClearIPPhoneMosResult();
}

void CVoipEngine::voipHangup()
{
    if (!m_testing)
        return;
    // m_mosOff is 0 while MOS runs: the call then stays up and the tab gets a message, until
    // voipMOSOff has been called.
    if (m_mosOff == 0) {
        postMainMessage(eVoipMsgHangupWithMos, 0);
        return;
    }
    SendCommand(phonePackage(eVoipCmdHangup), stVoipCmdPackage::kSize);
    m_callState = 1;
}

// Sends only the protocol flag and moves to state 2, so an accepted call is hung up like a dialled
// one.
void CVoipEngine::incomingCallAccept()
{
    SendCommand(shortPackage(eVoipCmdAccept, protocolFlag(), 0), stVoipCmdPackage::kSize);
    m_callState = 2;
}

void CVoipEngine::dialDTMF(char digit)
{
    if (!m_testing)
        return;
    // The digit travels as its character code: '5' goes out as 53.
    SendCommand(shortPackage(eVoipCmdDtmf, static_cast<unsigned char>(digit), 0), stVoipCmdPackage::kSize);
}

// The command carries the protocol and the codec's low byte. m_headsetOff at 0 makes UnRegister
// switch the headset off.
void CVoipEngine::voipHeadTurnOn()
{
    const int codec = m_ipphoneSetup ? m_ipphoneSetup->codec() & 0xFF : 0;
    SendCommand(shortPackage(eVoipCmdHeadsetOn, protocolFlag(), codec), stVoipCmdPackage::kSize);
    m_headsetOff = 0;
}

void CVoipEngine::voipHeadTurnOff()
{
    const int codec = m_ipphoneSetup ? m_ipphoneSetup->codec() & 0xFF : 0;
    SendCommand(shortPackage(eVoipCmdHeadsetOff, protocolFlag(), codec), stVoipCmdPackage::kSize);
    m_headsetOff = 1;
}

// Only tells the tab; the daemon's command is sent by voipHeadTurnOn.
void CVoipEngine::turnOnHeadset()
{
    postMainMessage(eVoipMsgHeadsetPlugIn, 0);
}

void CVoipEngine::turnOffHeadset()
{
    voipHeadTurnOff();
    postMainMessage(eVoipMsgHeadsetOff, 0);
}

void CVoipEngine::changeCodec()
{
    postMainMessage(eVoipMsgCodecWithHeadset, 0);
}

// Blocks voipHangup through m_mosOff and, with state 2, enables the MOS-off button.
void CVoipEngine::voipMOSOn()
{
    SendCommand(shortPackage(eVoipCmdMosOn, protocolFlag(), 0), stVoipCmdPackage::kSize);
    m_mosOff = 0;
    m_mosState = 2;
}

// Lifts the block on voipHangup; state 0 leaves both MOS buttons disabled.
void CVoipEngine::voipMOSOff()
{
    SendCommand(shortPackage(eVoipCmdMosOff, protocolFlag(), 0), stVoipCmdPackage::kSize);
    m_mosOff = 1;
    m_mosState = 0;
}

void CVoipEngine::voipTraceClear()
{
    if (!g_traceMsg)
        return;
    quorlog(2, "start ...");
    for (int i = 0; i < VOIP_RING_SLOTS; ++i) {
        uint8_t* slot = g_traceMsg + i * VOIP_TRACE_SLOT_SIZE;
        // The mark is taken back before the contents are wiped, so a slot does not stay marked
        // ready while its text disappears. The wipe skips the first 4 bytes, which are left to
        // this call.
        voipSetSlotReady(slot, 0);
        std::memset(slot + 4, 0, VOIP_TRACE_SLOT_SIZE - 4);
    }
}

void CVoipEngine::onInComingCall(const char* caller)
{
    {
        // The lock ends with this block, before the post: a receiver that asks for the caller at
        // once would otherwise block on it. A null caller is kept as an empty text.
        std::lock_guard<std::mutex> hold(m_tabLock);
        m_incomingCaller = caller ? caller : "";
        m_incomingCaller.resize(record_text_cut(m_incomingCaller.c_str(), 52));
    }
    postMainMessage(eVoipMsgIncomingCall, 0);
}

// Returns a copy made under the lock, so a further call cannot change the text in the reader's
// hands.
std::string CVoipEngine::getIncomingCaller()
{
    std::lock_guard<std::mutex> hold(m_tabLock);
    return m_incomingCaller;
}
