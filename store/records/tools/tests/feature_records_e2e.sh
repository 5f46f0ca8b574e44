#!/usr/bin/env bash
# scripts/records feature end to end on this build's tool: the registered
# types with their titles, the classes of the feature ports; the VoIP
# sample's check result and the IPTV sample's analysis result loaded by
# storage as HTML and converted to PDF; the capture sample's result shown,
# its stored capture beside it, and both gone after storage deleted the
# result; the Bluetooth sample's profiles shown by storage beside their
# files, the link key and the passwords only sealed; the WiFi sample's ping
# result shown by storage with the access point it ran over, and its network
# setup, the key only sealed; and no root left behind.
#   feature_records_e2e.sh BUILD_DIR
set -uo pipefail
cd "$(dirname "$0")/../../../.."
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The tool on this build, its output with its errors.
records() {
  TMPDIR=$tmp RECORDS_NO_BUILD=1 OSTRUM_BUILD_DIR=$build scripts/records feature "$@" 2>&1
}
fail=0
failed() {
  echo "FAIL: $1"
  fail=1
}
out=$(records)
expect() {
  if ! grep -qE -- "$1" <<<"$out"; then
    failed "no line matching \"$1\""
  fi
}
expect '^10300 +ipvoip-check-setup +VoIP Check Setup$'
expect '^12403 +iptv-view-result +IPTV View Result$'
expect '^10500 +bthscan-setup +bthscan-setup$'
expect '^10300 +ipvoip-check-setup +1 1002 1003 1004 1005 1006 +CKestaProfile_IpVoipCheck$'
expect '^10402 +iptv-scan-setup +1 1002 1003 1004 1005 1006 +-$'
expect '^10101 +network-setup +1 1006 +CKestaProfile_NetSetup$'
expect '^ +1002 +CKestaProfile_NetSetup_EthComm$'
expect '^ +1005 +CKestaProfile_DialUp_Dcard$'
expect '^12302 +\(none\) +1 1002 1003 1004 1005 1006 +CKestaResult_IpVoIP_Server$'
expect '^ +1004 +CKestaProfile_BTH_Scan$'
expect '^12401 +iptv-analys-result +1 1002 1003 1004 1005 1006 +CKestaResult_IpIPTV_Analys$'
sample=$(records --sample voip) || failed "the VoIP sample ended with an error"
iptv=$(records --sample iptv) || failed "the IPTV sample ended with an error"
sample=$sample$iptv
e2e=$build/store/features/e2e
check() {
  if ! grep -qF -- "$2" "$e2e/$1"; then
    failed "$1 holds no \"$2\""
  fi
}
check ipvoip-check-result-demo.html '<br> <font size="4"> VoIP Check Test Result Content Index </font> </br>'
check ipvoip-check-result-demo.html '<td colspan=2>MOS-LQ</td><td colspan=2>4.10</td>'
check ipvoip-check-result-demo.html '<td colspan=2>10:03:00</td><td colspan=2>File Pass</td>'
check ipvoip-check-result-demo-page1.txt 'VoIP Check Measurement Result'
check ipvoip-check-result-demo-page1.txt 'Server    192.168.8.56'
check ipvoip-check-result-demo.xml '<ipv4-setup'
check ipvoip-ipphone-result-demo.xml 'header1="'
check iptv-analys-result-demo.html '<br> <font size="4"> IPTV Test Result Content Index </font> </br>'
check iptv-analys-result-demo.html '<td>URL</td><td>192.168.0.1</td>'
check iptv-analys-result-demo.html ' <td>3</td> <td>1</td> <td>2</td></font></tr></table>'
check iptv-analys-result-demo.html '<td>Video</td> <td>288</td> <td>MPEG-2 Video 2</td>'
check iptv-analys-result-demo-page1.txt 'IPTV-TS Summary'
check iptv-analys-result-demo.xml 'PAT-Description="Program Association Table"'
check iptv-analys-result-demo.xml '<ipv4-setup'
for pdf in ipvoip-check-result-demo.pdf iptv-analys-result-demo.pdf; do
  grep -q '^%PDF-' "$e2e/$pdf" || failed "no $pdf"
done
pcap=$(records --sample pcap) || failed "the capture sample ended with an error"
expectPcap() {
  if ! grep -qxF -- "$1" <<<"$pcap"; then
    failed "the capture sample printed no line \"$1\""
  fi
}
expectPcap 'saved pcap-result demo'
expectPcap $'\t<tr><font size="4"><td># Packets:</td><td>3</td></font></tr>'
expectPcap $'\t<tr><font size="4"><td>Avg. packet size:</td><td>74.000bytes</td></font></tr>'
expectPcap 'files/demo.pcap'
expectPcap 'name="demo" ret_code="0" ret_text="Delete Accomplished!"'
expectPcap '(nothing)'
check pcap-result-demo.html 'Packet Capture Test Result Content Index'
out="$out$pcap"
bth=$(records --sample bluetooth) || failed "the Bluetooth sample ended with an error"
e2e=$build/store/features/e2e-bluetooth
check bthport-bthscan-setup-Default.xml 'type="bthscan-setup"'
check bthport-bthpair-setup-demo.xml 'pair_bdaddr="13:71:DA:7D:1A:00"'
check bthport-bthpair-setup-demo.xml 'pair_linkkey="enc1:'
check bthport-network-setup-demo.xml 'bind_bdaddr="00-1A-7D-DA-71-13"'
check bthport-network-setup-demo.xml 'dial_password="enc1:'
check dcardport-network-setup-demo.xml 'type="ccarddial-setup"'
check dcardport-network-setup-demo.xml 'dial_password="enc1:'
check bthport-bthpair-setup-demo.html 'StoreType="bthpair-setup" StoreName="demo"'
check dcardport-network-setup-demo.html '</html>'
for leak in demo-phone-secret demo-card-secret WgECAwQFBgcICQoLDA0OpQ 5A0102030405; do
  if grep -qF -- "$leak" <<<"$bth" || grep -rqF -- "$leak" "$e2e"; then
    failed "$leak shown in the clear"
  fi
done
grep -q '== dcardport network-setup demo: the stored file' <<<"$bth" || failed "no data-card file shown"
wifi=$(records --sample wifi) || failed "the WiFi sample ended with an error"
e2e=$build/store/features/e2e-wifi
check wifiport-ipping-result-demo.html 'StoreType="ipping-result" StoreName="demo"'
check wifiport-ipping-result-demo.html '<a id="envsetup-wificonnset">WiFi Connect Setup</a>'
check wifiport-ipping-result-demo.html '<td>Password</td><td>On</td><td>******</td>'
check wifiport-ipping-result-demo.html '<a id="envresult-wificonnstat">WiFi Connect Status</a>'
check wifiport-ipping-result-demo.html '<td>BSSID</td><td>00:1A:2B:3C:4D:5E</td>'
check wifiport-ipping-result-demo.xml 'enckey=""'
check wifiport-network-setup-demo.xml 'enckey="enc1:'
check wifiport-network-setup-demo.xml 'bssid="00-1A-2B-3C-4D-5E"'
for shown in 'WiFi Connect Setup' 'WiFi Connect Status' '<td>Channel</td><td>6</td>' 'enckey="enc1:'; do
  grep -qF -- "$shown" <<<"$wifi" || failed "the WiFi sample shows no \"$shown\""
done
if grep -qF 'horse' <<<"$wifi" || grep -rqF 'horse' "$e2e"; then
  failed "the WiFi key shown in the clear"
fi
if [ -n "$(ls -A "$tmp")" ]; then
  echo "FAIL: left behind: $(ls -A "$tmp")"
  fail=1
fi
[ $fail = 0 ] || echo "$out$sample$bth$wifi"
exit $fail
