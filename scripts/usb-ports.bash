# Sourced by scripts/run and scripts/run-ui: the USB server stand-in's data
# and control ports of a run on 127.0.0.1.
#
#   usb_ports SCRIPT DATA CONTROL    sets usbport and controlport
#
# A port given (not empty) is taken as it is, and ends the script when it is
# in use. Without one, the data port is 9040 and the control port the data
# port plus 1000 while they are free, else a free port of the system's, so
# that a second run, or a run beside the tests, never clashes.
usb_ports() {
  local script=$1 ports
  ports=$(python3 - "$script" "$2" "$3" <<'EOF'
import socket
import sys

script, data, control = sys.argv[1:]


def bindable(port):
    with socket.socket() as s:
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            s.bind(("127.0.0.1", port))
            return True
        except OSError:
            return False


def free(taken):
    while True:
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
        if port not in taken:
            return port


def choose(given, default, taken, what):
    if given:
        if not given.isdigit() or not 1 <= int(given) <= 65535:
            sys.exit("%s: the stand-in's %s port needs 1 to 65535, not %s" % (script, what, given))
        if int(given) in taken or not bindable(int(given)):
            sys.exit("%s: port %s on 127.0.0.1 is in use (another run?): give another with --%s" %
                     (script, given, "usb-port" if what == "data" else "control-port"))
        return int(given)
    return default if default <= 65535 and default not in taken and bindable(default) else free(taken)


usb = choose(data, 9040, set(), "data")
print(usb, choose(control, usb + 1000, {usb}, "control"))
EOF
  ) || exit 2
  read -r usbport controlport <<< "$ports"
}
