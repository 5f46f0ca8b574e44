#!/usr/bin/env bash
# report_sample end to end on this build's tool: the STM-1 configuration
# gives the setup tables, a loss of signal of 2 s three seconds into the
# 10 s test between its start and stop, the G.826 tables, and a document
# that parses as HTML; a configuration the engine refuses, an unknown
# section and a missing output folder fail with a reason and no document;
# the single measurements' sections with their images; the BERT and the
# setup documents as the unit saves them.
#   report_sample_e2e.sh BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
tool=$1/module-ui/report/tools/report_sample
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
failed() {
  echo "FAIL: $1"
  fail=1
}
expect() {
  grep -qF -- "$1" "$tmp/sample.html" || failed "no \"$1\" in the document"
}

"$tool" --config "$here/stm1.cfg" --sections setup,bert,perf,events --out "$tmp/sample.html" >"$tmp/out" 2>&1 ||
  failed "status $? for the STM-1 sample: $(cat "$tmp/out")"
expect "<html lang='en'>"
expect '<h1> <a id="2g5Sdh-setup">Setup</a> </h1>'
expect '<tr> <td>Network Type</td> <td>SDH</td> </tr>'
expect '<tr> <td>Test Port</td> <td>Optical</td> </tr>'
expect '<tr> <td>Mode</td> <td>Timed</td> </tr>'
expect '<tr> <td>Performance Type</td> <td>G.826</td> </tr>'
expect '<h2> <a id="2g5Sdh-result-G826Near">G.826 Near</a> </h2>'
expect '<td>1</td> <td>Start</td>'
expect '<td>2</td> <td>LOS</td>'
expect '<td>00:00:02.0</td>'
expect '<td>3</td> <td>Stop</td>'
# Start, LOS and stop: 0 s, 3 s and 10 s into the test.
times=$(grep -oE '[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}' "$tmp/sample.html" | cut -c10- | tr '\n' ' ')
read -r start los stop <<<"$times"
secs() { IFS=: read -r h m s <<<"$1"; echo $((10#$h * 3600 + 10#$m * 60 + 10#$s)); }
if [ -n "${stop:-}" ]; then
  [ $(( ($(secs "$los") - $(secs "$start") + 86400) % 86400 )) = 3 ] || failed "the LOS not 3 s after the start: $times"
  [ $(( ($(secs "$stop") - $(secs "$start") + 86400) % 86400 )) = 10 ] || failed "the stop not 10 s after the start: $times"
else
  failed "no start, LOS and stop times: $times"
fi
if command -v xmllint >/dev/null; then
  xmllint --html --noout "$tmp/sample.html" 2>"$tmp/lint" || failed "xmllint: $(cat "$tmp/lint")"
  grep -v "misplaced <head> tag" "$tmp/lint" | grep -qE "error|warning" && failed "xmllint: $(cat "$tmp/lint")"
fi

# The stand-in's ports: a free data port and, asked for, a free control port,
# both printed; a port that is no port fails before anything runs.
"$tool" --config "$here/stm1.cfg" --sections setup --out "$tmp/ports.html" --usb-port 0 --control-port 0 \
  >"$tmp/out" 2>&1 || failed "status $? with free ports: $(cat "$tmp/out")"
grep -qE 'stand-in at 127\.0\.0\.1:[1-9][0-9]*, its control port 127\.0\.0\.1:[1-9][0-9]*$' "$tmp/out" ||
  failed "no ports named: $(cat "$tmp/out")"
"$tool" --config "$here/stm1.cfg" --sections setup --out "$tmp/bad.html" --usb-port 70000 >"$tmp/out" 2>&1
[ $? = 2 ] || failed "a data port of 70000 did not fail"
grep -q -- "--usb-port takes a port of 0 to 65535, not 70000" "$tmp/out" || failed "no reason for the port: $(cat "$tmp/out")"
[ ! -e "$tmp/bad.html" ] || failed "a document with a bad port"

printf 'OrsaConfig Start2\nEnumParam RX:SDH:RATE V C 9\nOrsaConfig End\n' >"$tmp/bad.cfg"
"$tool" --config "$tmp/bad.cfg" --sections setup --out "$tmp/bad.html" >"$tmp/out" 2>&1
[ $? = 1 ] || failed "a refused configuration did not fail"
grep -q "refused the configuration" "$tmp/out" || failed "no reason for the refused configuration: $(cat "$tmp/out")"
[ ! -e "$tmp/bad.html" ] || failed "a document for a refused configuration"
"$tool" --config "$here/stm1.cfg" --sections setup,graphs --out "$tmp/bad.html" >"$tmp/out" 2>&1
[ $? = 2 ] || failed "an unknown section did not fail"
grep -q 'no section "graphs"' "$tmp/out" || failed "no reason for the unknown section: $(cat "$tmp/out")"
"$tool" --config "$here/stm1.cfg" --sections setup --out "$tmp/none/sample.html" >"$tmp/out" 2>&1
[ $? = 1 ] || failed "a missing output folder did not fail"

# The single measurements: their setups and results, the graphs beside the
# document, a jitter maximum from the jitter measurement.
"$tool" --config "$here/stm1.cfg" --sections jitter,mtj,jtf,pulse,rtd --out "$tmp/single.html" >"$tmp/out" 2>&1 ||
  failed "status $? for the single measurements: $(cat "$tmp/out")"
for text in '<h2> <a id="2g5Sdh-jitter_setup">Jitter Setup</a> </h2>' \
  '<h2> <a id="2g5Sdh-result-JitterResult">Jitter Result</a> </h2>' \
  '<h2> <a id="2g5Sdh-result-MtjResult">MTJ Result</a> </h2>' \
  '<tr> <td>Frequency (Hz)</td> <td>JTF (dB)</td> <td>Mask (dB)</td> <td>Status</td> </tr>' \
  '<tr> <td>100</td><td>*</td>'; do
  grep -qF -- "$text" "$tmp/single.html" || failed "no \"$text\" in the single measurements' document"
done
grep -qE '<td>Max</td><td>[0-9]+\.[0-9]{3} UI</td>' "$tmp/single.html" || failed "no jitter maximum"
for prefix in mtj jtf pospulse negpulse; do
  link=$(grep -oE "src=\"single_files/$prefix-[0-9]+\.png\"" "$tmp/single.html" | head -1 | cut -d'"' -f2)
  [ -n "$link" ] && [ -s "$tmp/$link" ] || failed "no $prefix image beside the document"
done
# One measurement's document, as the unit writes them, parses as HTML.
"$tool" --config "$here/stm1.cfg" --sections jtf --out "$tmp/jtf.html" >"$tmp/out" 2>&1 ||
  failed "status $? for the JTF document: $(cat "$tmp/out")"
if command -v xmllint >/dev/null; then
  # The image lines close with "</br>", as the stored reports' do.
  xmllint --html --noout "$tmp/jtf.html" 2>"$tmp/lint"
  grep -vE "misplaced <head> tag|Unexpected end tag : br" "$tmp/lint" | grep -qE "error|warning" &&
    failed "xmllint: $(cat "$tmp/lint")"
fi

# The BERT document: the setup, then the results of the optical STM-1 with
# the 2 s loss of signal counted under the section alarms and logged.
"$tool" --config "$here/stm1.cfg" --document bert --out "$tmp/bert.html" >"$tmp/out" 2>&1 ||
  failed "status $? for the BERT document: $(cat "$tmp/out")"
order=$(grep -oE '<h[12]> <a id="[^"]*">[^<]*</a>' "$tmp/bert.html" | sed 's/.*">//; s/<.*//' | tr '\n' '|')
case "$order" in
  "Setup|RX|TX|Measurement|Results|General|Frequency|Optical|SDH Alarms: [RS/Line]|SOH Errors|SDH HP Alarms|"*"Events|") ;;
  *) failed "the BERT document's sections: $order" ;;
esac
grep -qF '<head><title>2G5 SDH/PDH BERT Results</title></head>' "$tmp/bert.html" || failed "no BERT title"
los=$(sed -n '/id="2g5Sdh-result-Soh"/,/<\/table>/p' "$tmp/bert.html" | grep -oE '<td>LOS</td> <td>[0-9]+</td>')
case "$los" in
  "<td>LOS</td> <td>2</td>" | "<td>LOS</td> <td>3</td>") ;;
  *) failed "the section's LOS seconds: ${los:-none}" ;;
esac
grep -qE '<td>2</td> <td>LOS</td><td>[^<]*</td><td>00:00:02.0</td>' "$tmp/bert.html" || failed "no LOS event of 2 s"
"$tool" --config "$here/stm1.cfg" --document setup --out "$tmp/setup.html" >"$tmp/out" 2>&1 ||
  failed "status $? for the setup document: $(cat "$tmp/out")"
grep -qF '<head><title>2G5 SDH/PDH BERT Setup</title></head>' "$tmp/setup.html" || failed "no setup title"
grep -q 'Results' "$tmp/setup.html" && failed "results in the setup document"
[ "$(tail -c 16 "$tmp/setup.html")" = "$(printf '</body>\n</html>')" ] || failed "the setup document has no tail"
"$tool" --config "$here/stm1.cfg" --document graphs --out "$tmp/bad.html" >"$tmp/out" 2>&1
[ $? = 2 ] || failed "an unknown document did not fail"
if command -v xmllint >/dev/null; then
  for doc in bert setup; do
    xmllint --html --noout "$tmp/$doc.html" 2>"$tmp/lint"
    grep -v "misplaced <head> tag" "$tmp/lint" | grep -qE "error|warning" && failed "xmllint $doc: $(cat "$tmp/lint")"
  done
fi

if [ $fail = 0 ]; then
  echo "1 passed, 0 failed"
else
  echo "0 passed, 1 failed"
fi
exit $fail
