#!/usr/bin/env bash
# scripts/feature-records end to end on this build's tool: the registered
# types with their titles, the classes of the feature ports; the VoIP
# sample's check result loaded by storage as HTML and converted to PDF; the
# WiFi sample's ping result shown by storage with the access point it ran
# over, and its network setup, the key only sealed; and no root left
# behind.
#   feature_records_e2e.sh BUILD_DIR
set -uo pipefail
cd "$(dirname "$0")/../../../.."
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
out=$(TMPDIR=$tmp FEATURE_RECORDS_NO_BUILD=1 OSTRUM_BUILD_DIR=$build scripts/feature-records 2>&1)
fail=0
expect() {
  if ! grep -qE -- "$1" <<<"$out"; then
    echo "FAIL: no line matching \"$1\""
    fail=1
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
sample=$(TMPDIR=$tmp FEATURE_RECORDS_NO_BUILD=1 OSTRUM_BUILD_DIR=$build scripts/feature-records --sample voip 2>&1) || {
  echo "FAIL: the VoIP sample ended with an error"
  fail=1
}
e2e=$build/store/features/e2e
check() {
  if ! grep -qF -- "$2" "$e2e/$1"; then
    echo "FAIL: $1 holds no \"$2\""
    fail=1
  fi
}
check ipvoip-check-result-demo.html '<br> <font size="4"> VoIP Check Test Result Content Index </font> </br>'
check ipvoip-check-result-demo.html '<td colspan=2>MOS-LQ</td><td colspan=2>4.10</td>'
check ipvoip-check-result-demo.html '<td colspan=2>10:03:00</td><td colspan=2>File Pass</td>'
check ipvoip-check-result-demo-page1.txt 'VoIP Check Measurement Result'
check ipvoip-check-result-demo-page1.txt 'Server    192.168.8.56'
check ipvoip-check-result-demo.xml '<ipv4-setup'
check ipvoip-ipphone-result-demo.xml 'header1="'
grep -q '^%PDF-' "$e2e/ipvoip-check-result-demo.pdf" || { echo "FAIL: no PDF"; fail=1; }
wifi=$(TMPDIR=$tmp FEATURE_RECORDS_NO_BUILD=1 OSTRUM_BUILD_DIR=$build scripts/feature-records --sample wifi 2>&1) || {
  echo "FAIL: the WiFi sample ended with an error"
  fail=1
}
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
  grep -qF -- "$shown" <<<"$wifi" || { echo "FAIL: the WiFi sample shows no \"$shown\""; fail=1; }
done
if grep -qF 'horse' <<<"$wifi" || grep -rqF 'horse' "$e2e"; then
  echo "FAIL: the WiFi key shown in the clear"
  fail=1
fi
if [ -n "$(ls -A "$tmp")" ]; then
  echo "FAIL: left behind: $(ls -A "$tmp")"
  fail=1
fi
[ $fail = 0 ] || echo "$out$sample$wifi"
exit $fail
