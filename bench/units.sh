# The units the bench scripts start, sourced by bench/idle, bench/startup and
# bench/soak: free loopback ports, the run root ostrum needs, feldan and
# ostrum on their stand-ins, and the clean-up that stops by its pid everything
# a script started. A script sets `dir` (the build folder, absolute) and `me`
# (its name, for messages), sources this file, then calls bench_begin.

bench_begin() {
  work=$(mktemp -d)
  pids=()
  trap bench_cleanup EXIT
  trap 'exit 130' INT TERM
}

# Stops what was started, newest first, each by its pid; then the temporary folder.
bench_cleanup() {
  local pid
  for pid in "${pids[@]+"${pids[@]}"}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]+"${pids[@]}"}"; do
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# Stops one started process by its pid and waits until it has gone.
bench_stop() {
  local pid=$1
  [ -n "$pid" ] && [ "$pid" != 0 ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
}

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
# Whether any TCP socket of the machine, in any state, has the local port.
port_used() { [ -n "$(ss -Htan "( sport = :$1 )" 2>/dev/null)" ] || listening "$1"; }

# free_port [LOW]: a port from LOW (default 20000) that is free now, with its
# +1000 (a stand-in's control port) free too, both below the kernel's range
# of ports for outgoing connections, so that no client socket takes one
# meanwhile.
free_port() {
  local p low=${1:-20000}
  for _ in $(seq 1 200); do
    p=$((low + RANDOM % (31000 - low)))
    port_used "$p" || port_used "$((p + 1000))" || { echo "$p"; return; }
  done
  echo "$me: no free port" >&2
  exit 1
}

# await TEXT LOG PID [SECONDS]: until LOG holds TEXT, while PID lives.
await() {
  local what=$1 log=$2 pid=$3 tenths=$((${4:-90} * 10))
  for _ in $(seq 1 "$tenths"); do
    grep -q -- "$what" "$log" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "$me: no \"$what\" in $log" >&2
  cat "$log" >&2
  exit 1
}

children() { { cat /proc/"$1"/task/*/children 2>/dev/null || true; } | tr ' ' '\n' | grep -v '^$' || true; }
# Processor time in clock ticks, all threads (utime + stime of /proc/PID/stat).
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
# Resident memory in kB (VmRSS of /proc/PID/status).
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

# stamp: each line of the standard input with the wall clock (seconds, µs) in front.
stamp() {
  local line
  while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done
}

# A saved DAC calibration of the given port (1 or 2) with an empty serial
# number: 256 rising 16-bit codes, low byte first.
write_calibration() {
  local folder=$1 port=$2 i
  mkdir -p "$folder"
  for i in $(seq 0 255); do printf "\\x$(printf %02x $(((i * 8) & 255)))\\x$(printf %02x $(((i * 8) >> 8)))"; done \
    > "$folder/_port$port"
}

# start_feldan ROOT PORTS [feldan options]: feldan with one or two ports on
# its USB server stand-in, the module folder ROOT/2g5, output stamped into
# ROOT/out and ROOT/log. Sets feldan_pid, usb_port (the stand-in's) and remote_port.
start_feldan() {
  local root=$1 ports=$2 mode=dual app
  shift 2
  [ "$ports" = 1 ] && mode=single-2g5
  mkdir -p "$root/2g5/dac.conf"
  usb_port=$(free_port)
  app=$(($(free_port 27015) - 27015))
  remote_port=$((27015 + app))
  OSTRUM_USB_SERVER=$dir/platform/usb-server/ostrum-usb-server OSTRUM_USB_SERVER_PORT=$usb_port \
    OSTRUM_MODULE_DIR=$root/2g5 OSTRUM_REMOTE_BIND=127.0.0.1 \
    "$dir/apps/feldan/feldan" --appindex "$app" --testmode "$mode" "$@" > >(stamp > "$root/out") 2> >(stamp > "$root/log") &
  feldan_pid=$!
  pids+=("$feldan_pid")
}

# feldan_children: sets server_pid, the stand-in feldan started (0 when
# missing), added to the clean-up.
feldan_children() {
  local c
  server_pid=0
  for c in $(children "$feldan_pid"); do
    [ "$(cat "/proc/$c/comm" 2>/dev/null)" = ostrum-usb-serv ] && server_pid=$c
  done
  [ "$server_pid" != 0 ] && pids+=("$server_pid")
  return 0
}

# ui_root RUN: the run root ostrum takes its kit configuration, images,
# fonts, string table and module folder from (RUN/home/2g5).
ui_root() {
  local run=$1 res=$dir/platform/kit/res d
  mkdir -p "$run/usr/local/etc" "$run/usr/local/kesta/lib" "$run/usr/local/kesta/share/res/keys" \
    "$run/usr/local/2g5/share/res" "$run/tmp/var/run" "$run/tmp/var/etc" "$run/home/kesta" "$run/home/2g5/dac.conf" \
    "$run/var/run"
  display=$((100 + RANDOM % 800))
  sed -e 's/^gal_engine=.*/gal_engine=qvfb/' -e 's/^ial_engine=.*/ial_engine=qvfb/' -e "s/^display=.*/display=$display/" \
    "$res/MiniGUI.cfg" > "$run/usr/local/etc/MiniGUI.cfg"
  for d in bitmaps fonts; do
    ln -sfn "$res/res/$d" "$run/usr/local/kesta/share/res/$d"
    ln -sfn "$res/res/$d" "$run/usr/local/2g5/share/res/$d"
  done
  cp -f "$dir/store/strtable/kesta_strtable_en_table.so" "$run/usr/local/kesta/lib/"
}

# start_ostrum RUN [ostrum options]: the daemons' stand-in, then ostrum on the
# root RUN (ostrum starts its frame buffer and the USB server stand-in
# itself), output stamped into RUN/ostrum.out and RUN/ostrum.log. Sets
# daemons_pid, ui_pid, usb_port and remote_port.
start_ostrum() {
  local run=$1 engine app
  shift
  "$dir/platform/daemons/kesta-daemons" --root "$run" --engine-port 0 --network-port 0 --control-port 0 \
    > "$run/daemons.out" 2> "$run/daemons.log" &
  daemons_pid=$!
  pids+=("$daemons_pid")
  await "kesta-daemons: up" "$run/daemons.out" "$daemons_pid"
  engine=$(sed -n 's/.*up engine \([0-9.:]*\) network.*/\1/p' "$run/daemons.out")
  usb_port=$(free_port)
  app=$(($(free_port 27015) - 27015))
  remote_port=$((27015 + app))
  OSTRUM_FB_HEADLESS=1 KESTA_FAKEROOT="$run" OSTRUM_FB="$dir/platform/qvfb/qvfb" OSTRUM_FB_DISPLAY=$display \
    OSTRUM_USB_SERVER="$dir/platform/usb-server/ostrum-usb-server" OSTRUM_USB_SERVER_PORT="$usb_port" \
    OSTRUM_REMOTE_BIND=127.0.0.1 \
    "$dir/apps/ostrum/ostrum" --appindex "$app" --kesta "$engine" "$@" \
    > >(stamp > "$run/ostrum.out") 2> >(stamp > "$run/ostrum.log") &
  ui_pid=$!
  pids+=("$ui_pid")
}

# ostrum_children: sets server_pid and fb_pid (the USB server stand-in and
# the frame buffer ostrum started; 0 when missing), added to the clean-up.
ostrum_children() {
  local run=$1
  server_pid=$(sed -n 's/.*INFO: USB server(pid=\([0-9]*\)) started$/\1/p' "$run/ostrum.log" | tail -1)
  fb_pid=$(pgrep -P "$ui_pid" -x qvfb | head -1 || true)
  [ -n "$server_pid" ] && pids+=("$server_pid")
  [ -n "$fb_pid" ] && pids+=("$fb_pid")
  server_pid=${server_pid:-0} fb_pid=${fb_pid:-0}
}
