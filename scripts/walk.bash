# The walks' taps, sourced by the walk scripts (platform-demo, iptools-demo,
# iptv-demo): each finds what it taps in the layout the frame reports
# (OSTRUM_LAYOUT_FILE, gui/framework/LayoutReport.h: one line a shown window,
# "PATH CLASS X Y W H CAPTION", topmost main window first), waiting for it
# to show, and taps its middle through the frame buffer's control FIFO.
#
# The caller sets walk_layout (the layout file), walk_ctl (the control
# FIFO), walk_shots (the screenshot folder) and walk_name (its own name for
# messages). A query is one or more terms, all of which must hold:
#   "TEXT"        the caption is TEXT (a line end in it written as \n)
#   class=CLASS   the class ("tab", "arrow-left", "arrow-right", a window
#                 object's class, "-" for a window without one)
#   id=N          the window's (or tab's) own id is N
#   in=N          N is an id on its path (the window or one around it)
#   row=TEXT      the smallest window right of the caption TEXT on its row
#                 (a row's value box or choice box beside its label)
#   has=TEXT      the caption holds TEXT
#   item=TEXT     the row TEXT of an open drop-down list (not its title)
#   itemno=N      its N-th row, whatever it reads
#   nth=K         the K-th of those that match, from the top main window
#                 (default 1)
# walk_wait (default 20) is how many seconds a tap waits for its target.

walk_wait=${walk_wait:-20}

# The middle "X Y" of the first element the query names in the layout now;
# fails (no output) when none does.
walk_find() {
  [ -f "$walk_layout" ] || return 1
  awk -v terms="$(printf '%s\037' "$@")" '
    BEGIN {
      n = split(terms, t, "\037"); nth = 1
      for (i = 1; i < n; i++) {
        if (t[i] ~ /^class=/) want_class = substr(t[i], 7)
        else if (t[i] ~ /^id=/) want_id = substr(t[i], 4)
        else if (t[i] ~ /^in=/) want_in = substr(t[i], 4)
        else if (t[i] ~ /^row=/) want_row = substr(t[i], 5)
        else if (t[i] ~ /^nth=/) nth = substr(t[i], 5) + 0
        else if (t[i] ~ /^has=/) want_has = substr(t[i], 5)
        else if (t[i] ~ /^item=/) { want_text = substr(t[i], 6); has_text = 1; want_item = 1 }
        else if (t[i] ~ /^itemno=/) { want_item = 1; want_id = 1000 + substr(t[i], 8) }
        else { want_text = t[i]; has_text = 1 }
      }
    }
    {
      k++; path[k] = $1; cls[k] = $2; x[k] = $3 + 0; y[k] = $4 + 0; w[k] = $5 + 0; h[k] = $6 + 0
      text = $0
      for (f = 1; f <= 6; f++) sub(/^[^ ]* /, "", text)
      cap[k] = text
    }
    function matches(i,   p, parts, j, ok) {
      if (has_text && cap[i] != want_text) return 0
      if (want_has != "" && index(cap[i], want_has) == 0) return 0
      if (want_class != "" && cls[i] != want_class) return 0
      p = split(path[i], parts, "/")
      if (want_id != "" && parts[p] != want_id) return 0
      # A list row: id 1001 on, in the container (101) of the list.
      if (want_item && (parts[p] + 0 < 1001 || parts[p - 1] != "101")) return 0
      if (want_in != "") {
        ok = 0
        for (j = 1; j <= p; j++) if (parts[j] == want_in) ok = 1
        if (!ok) return 0
      }
      return 1
    }
    END {
      if (want_row != "") {
        for (i = 1; i <= k; i++) if (cap[i] == want_row && cls[i] != "tab") { label = i; break }
        if (!label) exit 1
        mid = y[label] + h[label] / 2; best = 0
        for (i = 1; i <= k; i++) {
          if (i == label || !matches(i) || cls[i] ~ /^(tab|arrow-)/) continue
          if (x[i] < x[label] + w[label] - 10 || mid < y[i] || mid >= y[i] + h[i]) continue
          if (x[i] <= x[label] && x[i] + w[i] >= x[label] + w[label]) continue
          if (!best || w[i] * h[i] < w[best] * h[best]) best = i
        }
        if (!best) exit 1
        printf "%d %d\n", x[best] + w[best] / 2, y[best] + h[best] / 2
        exit 0
      }
      for (i = 1; i <= k; i++)
        if (matches(i) && --nth == 0) { printf "%d %d\n", x[i] + w[i] / 2, y[i] + h[i] / 2; exit 0 }
      exit 1
    }' "$walk_layout"
}

# Waits up to walk_wait seconds for the query's element; its middle "X Y".
# Fails the walk with the layout when it does not show.
walk_at() {
  local i at
  for ((i = 0; i < walk_wait * 10; i++)); do
    if at=$(walk_find "$@"); then
      echo "$at"
      return 0
    fi
    sleep 0.1
  done
  echo "$walk_name: nothing in the layout matches: $*; the layout:" >&2
  cat "$walk_layout" >&2 2>/dev/null || echo "(no layout in $walk_layout)" >&2
  exit 1
}

# Waits up to walk_wait seconds until nothing matches the query; fails the
# walk when something still does.
walk_gone() {
  local i
  for ((i = 0; i < walk_wait * 10; i++)); do
    walk_find "$@" > /dev/null || return 0
    sleep 0.1
  done
  echo "$walk_name: still in the layout: $*" >&2
  exit 1
}

# Taps the middle of the query's element.
walk_tap() {
  local at
  at=$(walk_at "$@") || exit 1
  echo "tap $at" > "$walk_ctl"
}

# Types the text on the keyboard shown (its keys are in its key area, 60000),
# key by key as the keys' captions show them, a short pause between keys.
walk_type() {
  local s=$1 i
  for ((i = 0; i < ${#s}; i++)); do
    walk_tap "${s:i:1}" in=60000
    sleep 0.3
  done
}

# Taps the keyboard's key of that caption ("Apply", "Del All").
walk_key() {
  walk_tap "$1" in=60000
}

# Writes the screenshot NAME into walk_shots and names it.
walk_shot() {
  local name=$1 i
  rm -f "$walk_shots/$name.png"
  echo "dump $walk_shots/$name.png" > "$walk_ctl"
  for ((i = 0; i < 100; i++)); do [ -f "$walk_shots/$name.png" ] && break; sleep 0.1; done
  [ -f "$walk_shots/$name.png" ] || { echo "$walk_name: no screenshot of $name" >&2; exit 1; }
  echo "$name: $walk_shots/$name.png"
}

# step NAME WAIT [QUERY...]: taps the query's element (none: no tap), waits
# WAIT seconds, then takes the screenshot NAME.
step() {
  local name=$1 wait=$2
  shift 2
  [ $# -eq 0 ] || walk_tap "$@"
  sleep "$wait"
  walk_shot "$name"
}
