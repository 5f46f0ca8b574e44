#!/usr/bin/env bash
# scripts/ipc-probe end to end against kesta-daemons: the unit identity, the
# management port opened and connected over IPv4 from the fixture, the
# store service, the data card, the ping, trace-route, ARP-wizard and
# discovery tests saved, the Bluetooth adapter plugged and unplugged with a
# pair result's service records, and the status each second; nothing is left
# behind.
#   ipc_probe_e2e.sh BUILD_DIR
set -uo pipefail
cd "$(dirname "$0")/../../.."
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
run() {
  TMPDIR=$tmp IPC_PROBE_NO_BUILD=1 OSTRUM_BUILD_DIR=$build scripts/ipc-probe "$@" 2>&1
}
expect() {
  local what=$1 text=$2 line=$3
  if ! grep -qxF -- "$line" <<<"$text"; then
    echo "FAIL $what: no line \"$line\" in:"
    echo "$text"
    fail=1
  fi
}

out=$(run about)
expect about "$out" "identity: the engine daemon's about block (20009)"
expect about "$out" "  vendor \"Kesta stand-in\""
expect about "$out" "  serial \"STC-SN-STANDIN\""
expect about "$out" "  software-version \"0.0-standin\""
expect about "$out" "  mac 02-00-5E-00-00-01"
expect about "$out" "  unit-type Brenn"

out=$(run net 1002)
expect net "$out" "port 1002: opened"
expect net "$out" "report 20106 port 1002 (180 bytes)"
expect net "$out" "  ipaddr 10.0.0.2"
expect net "$out" "status: \"Management Port Link UP 1000T F \""
expect net "$out" "connected: yes"
expect net "$out" "ipv4 status of the record:"
expect net "$out" "  allstep 6 (pass)"
expect net "$out" "  ipstep 6 (pass)"
expect net "$out" "reach 10.0.0.7: yes"
expect net "$out" "reach 10.0.1.7: no (no gateway)"
expect net "$out" "reach example.net: no (no DNS server)"
expect net "$out" "port 1002: closed"

out=$(run store)
expect store "$out" "save \"ipc-probe sample\": saved on the store service"
expect store "$out" "  ipc-probe sample"
expect store "$out" "load \"ipc-probe sample\": \"probe text\" as \"ipc-probe sample\""

out=$(run datacard internet.example user secret)
expect datacard "$out" "card type: 3"
expect datacard "$out" "signal: -73dBm (+CSQ: 20,99)"
expect datacard "$out" "dial-up scripts: written"
expect datacard "$out" "    OK 'AT+CGDCONT=1,\"IP\",\"\"'"
if grep -q secret <<<"$out"; then
  echo "FAIL datacard: the password is shown"
  fail=1
fi

out=$(run ping 1002 lab1)
expect ping "$out" "connected: yes"
expect ping "$out" "  state 4"
expect ping "$out" "  state 6"
expect ping "$out" "ping state 6 (pass): sent 10, received 9, missing 1"
expect ping "$out" "save \"lab1\": saved"

out=$(run trace 1002 lab1)
expect trace "$out" "connected: yes"
expect trace "$out" "trace state 6 (pass) after 1 reports: 3 hops"
expect trace "$out" "hop 2: 0 ms 0.0.0.0"
expect trace "$out" "hop 3: 24 ms 192.0.2.80"
expect trace "$out" "save \"lab1\": saved"

out=$(run arp 1002 lab1)
expect arp "$out" "arp: subnet indexes 1 to 170, 3 s each"
expect arp "$out" "arp: 170 records, 170 answered"
expect arp "$out" "record 1: 10.0.0.7 1500 us 02:00:5E:10:00:07"
expect arp "$out" "save \"lab1\": saved"

out=$(run discover 1002 lab1)
expect discover "$out" "connected: yes"
expect discover "$out" "discover: subnet indexes 1 to 254"
expect discover "$out" "discover state 6 (pass) after 22 reports: 5 devices, 1 networks"
expect discover "$out" "device 2: 10.0.0.7 02:00:5E:10:00:07 \"HP LaserJet 4250\" OFFICE/PRN7 ping OK"
expect discover "$out" "device 3: 10.0.0.9 02:00:5E:10:00:09 \"N/A\" N/A/N/A ping FAIL"
expect discover "$out" "summary: 3 servers, 5 hosts, 4 named, 2 domains, 1 subnets; link 3/2"
expect discover "$out" "save \"lab1\": saved"

out=$(run bluetooth)
expect bluetooth "$out" "adapter: plugged"
expect bluetooth "$out" "  ready yes"
expect bluetooth "$out" "  address 00-1A-7D-DA-71-13"
expect bluetooth "$out" "  name \"probe adapter\""
expect bluetooth "$out" "  manufacturer \"Cambridge Silicon Radio\""
expect bluetooth "$out" "adapter: unplugged"
expect bluetooth "$out" "  kind 0"
expect bluetooth "$out" "pair result: remote 66-55-44-33-22-11, 4 services"
expect bluetooth "$out" "  class Dialup Networking (0x1103)"
expect bluetooth "$out" "  class Generic Networking (0x00001201)"
expect bluetooth "$out" "  dial-up yes (channel 2)"
expect bluetooth "$out" "  class Class UUID 128: (0x00001103-0000-1000-8000-00805f9b34fb)"
expect bluetooth "$out" "  class OBEX Object Push (0x00001105)"
expect bluetooth "$out" "  class  (0x1234)"
if [ "$(grep -c "dial-up yes" <<<"$out")" != 1 ]; then
  echo "FAIL bluetooth: one dial-up service expected:"
  echo "$out"
  fail=1
fi

out=$(run --listen 4)
count=$(grep -cxF "report 20000 port 0 (216 bytes)" <<<"$out")
if [ "$count" -lt 2 ]; then
  echo "FAIL listen: $count status reports in 4 s:"
  echo "$out"
  fail=1
fi

if [ -n "$(ls -A "$tmp")" ]; then
  echo "FAIL: left behind in TMPDIR: $(ls -A "$tmp")"
  fail=1
fi
[ "$fail" = 0 ] && echo "ipc-probe end to end: ok"
exit "$fail"
