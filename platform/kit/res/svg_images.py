"""The kit's drawn images: each row of images.txt becomes one SVG, drawn by
its recipe cell by cell, and rsvg-convert renders it to PNG at the row's
size. Symbols come from the Adwaita icon theme's symbolic icons (their
paths are copied into the SVG in the colour a state asks for); the rest is
drawn here from lines, arcs and gradients.

Cells are opaque (the kit drops PNG alpha), so every recipe paints the
background its image is shown on.
"""

import math
import os
import subprocess
import xml.etree.ElementTree as ET

COLOURS = {
    "ink": "#2e3436", "dim": "#8593ad", "blue": "#1c71d8", "green": "#26a269",
    "red": "#e01b24", "orange": "#e66100", "yellow": "#f6d32d", "white": "#ffffff",
}
TOPBAR = "#b4c7e8"       # the top bar's colour, RGB (180, 199, 232)
BOTTOMBAR = "#3d4656"
WINDOW = "#675f87"       # window background 0x62F0 as the screen shows it
MENU_TAB = "#7b73a3"     # a top menu entry at rest
BOARD = "#27252b"        # chassis board background, RGB (39, 37, 43)
KEYBOARD = "#000000"     # the keyboard dialog's ground
PANEL = "#000000"        # the launcher's icon panel
MAGENTA = "#ff00ff"      # colour key of the menu skin

FACES = {"grey": "#6c7480", "green": "#2c9a44", "allgreen": "#3cb34a", "orange": "#e07a1f",
         "red": "#c8303a", "blue": "#2f64b4"}
KEYS = {"dark": "#3a3f47", "blue": "#3b5b8c", "red": "#8c3434", "green": "#2f7d3c"}
LEDS = ["#8a8f98", "#33d17a", "#e01b24", "#f6d32d"]  # grey, green, red, yellow
THEME_INKS = ("#2e3436", "#2e3434", "#474747", "#222222", "#000000")


def mix(a, b, t):
    """Colour `a` moved the fraction `t` towards `b` (both "#rrggbb")."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def lighter(c, t):
    return mix(c, "#ffffff", t)


def darker(c, t):
    return mix(c, "#000000", t)


class Svg:
    """One image: cells placed by the recipe, gradients in <defs>."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.defs = []
        self.body = []
        self.ids = 0

    def gradient(self, stops, vertical=True, radial=False, centre=(0.5, 0.5)):
        self.ids += 1
        gid = "g%d" % self.ids
        s = "".join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
        if radial:
            self.defs.append('<radialGradient id="%s" cx="%g" cy="%g" r="0.6">%s</radialGradient>'
                             % (gid, centre[0], centre[1], s))
        else:
            end = 'x2="0" y2="1"' if vertical else 'x2="1" y2="0"'
            self.defs.append('<linearGradient id="%s" x1="0" y1="0" %s>%s</linearGradient>' % (gid, end, s))
        return "url(#%s)" % gid

    def cell(self, x, y, w, h, content):
        self.body.append('<svg x="%d" y="%d" width="%d" height="%d" overflow="hidden">%s</svg>'
                         % (x, y, w, h, content))

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                '<defs>%s</defs>%s</svg>' % (self.w, self.h, self.w, self.h, "".join(self.defs), "".join(self.body)))


# ---------------------------------------------------------------- shapes

def rect(x, y, w, h, fill, r=0, stroke=None, sw=1, extra=""):
    s = ' stroke="%s" stroke-width="%g"' % (stroke, sw) if stroke else ""
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s%s/>' % (x, y, w, h, r, fill, s, extra)


def circle(cx, cy, r, fill, stroke=None, sw=1):
    s = ' stroke="%s" stroke-width="%g"' % (stroke, sw) if stroke else ""
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (cx, cy, r, fill, s)


def path(d, fill="none", stroke=None, sw=1, extra=""):
    s = ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw) if stroke else ""
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, s, extra)


def text(x, y, size, colour, label, anchor="middle"):
    return ('<text x="%g" y="%g" font-family="DejaVu Sans" font-weight="bold" font-size="%g" fill="%s" '
            'text-anchor="%s">%s</text>' % (x, y, size, colour, anchor, label))


class Icons:
    """The theme's symbolic icons, as SVG groups in a chosen colour."""

    def __init__(self, folder):
        self.folder = folder
        self.cache = {}

    def group(self, name, x, y, size, colour):
        if name not in self.cache:
            self.cache[name] = self.load(name)
        viewbox, inner = self.cache[name]
        scale = size / viewbox
        inner = inner.replace("@INK@", colour)
        return '<g transform="translate(%g %g) scale(%g)" fill="%s">%s</g>' % (x, y, scale, colour, inner)

    def load(self, name):
        root = ET.parse(os.path.join(self.folder, name + "-symbolic.svg")).getroot()
        for element in root.iter():
            element.tag = element.tag.rpartition("}")[2]
        viewbox = float(root.get("viewBox", "0 0 16 16").split()[2])
        parts = []
        for child in root:
            s = ET.tostring(child, encoding="unicode")
            for ink in THEME_INKS:
                s = s.replace('fill="%s"' % ink, 'fill="@INK@"')
            parts.append(s)
        return viewbox, "".join(parts)


def icon_spec(arg):
    """"theme/name@colour" -> (name, colour)."""
    name, _, colour = arg.partition("@")
    return name, COLOURS.get(colour or "ink", colour)


# ---------------------------------------------------------------- cell kinds

def face_cell(svg, w, h, base, col, bg, radius=5):
    """Push button face: normal, pushed, focused, disabled."""
    if col == 3:
        base = mix(base, "#a0a0a0", 0.75)
    edge = darker(base, 0.45)
    if col == 1:
        fill = svg.gradient([(0, darker(base, 0.3)), (1, darker(base, 0.05))])
    else:
        fill = svg.gradient([(0, lighter(base, 0.35)), (0.5, base), (1, darker(base, 0.15))])
    r = min(radius, h / 4)
    out = rect(0, 0, w, h, bg)
    out += rect(0.5, 0.5, w - 1, h - 1, fill, r, edge)
    if col != 1:
        out += path("M%g 1.5 H%g" % (r + 1, w - r - 1), stroke=lighter(base, 0.55), sw=1, extra=' opacity="0.8"')
    if col == 2:
        out += rect(2.5, 2.5, w - 5, h - 5, "none", max(r - 2, 1), "#ffffff", 2, ' opacity="0.9"')
    return out


def bar_ground(w, h, col, bg):
    """A top- or bottom-bar cell: normal, pressed/middle, active."""
    out = rect(0, 0, w, h, bg)
    if col == 1:
        out += rect(2, 2, w - 4, h - 4, darker(bg, 0.15), 6)
    elif col == 2:
        out += rect(2.5, 2.5, w - 5, h - 5, lighter(bg, 0.55), 6, COLOURS["blue"], 2)
    return out


def bar_icon(icons, w, h, col, bg, name, colour, scale=0.6):
    size = round(min(w, h) * scale)
    d = 1 if col == 1 else 0
    return bar_ground(w, h, col, bg) + icons.group(name, (w - size) / 2 + d, (h - size) / 2 + d, size, colour)


def led(svg, cx, cy, r, colour):
    ring = darker(colour, 0.5)
    glow = svg.gradient([(0, lighter(colour, 0.7)), (0.45, colour), (1, darker(colour, 0.25))],
                        radial=True, centre=(0.38, 0.35))
    return circle(cx, cy, r, glow, ring, max(1, r / 7))


def laser_symbol(svg, w, h, on):
    """The laser warning sign; lit with its beam when on."""
    s = min(w, h) / 60
    tri = "M%g %g L%g %g L%g %g Z" % (30 * s, 8 * s, 53 * s, 49 * s, 7 * s, 49 * s)
    fill, edge, ink = (COLOURS["yellow"], "#000000", "#000000") if on else ("#c8ccd4", "#6b7280", "#6b7280")
    out = path(tri, fill, edge, 3 * s)
    cx, cy = 27 * s, 36 * s
    out += circle(cx, cy, 3.2 * s, ink)
    rays = ""
    for k in range(1, 12):  # ray 0 is the beam
        a = k * math.pi / 6
        r0, r1 = 5 * s, (9 if k % 2 else 7) * s
        rays += "M%g %g L%g %g " % (cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r1 * math.cos(a), cy + r1 * math.sin(a))
    out += path(rays, stroke=ink, sw=1.6 * s)
    beam = COLOURS["red"] if on else ink
    out += path("M%g %g L%g %g" % (cx + 5 * s, cy, 45 * s, cy), stroke=beam, sw=(2.6 if on else 1.6) * s)
    return out


# ---------------------------------------------------------------- recipes
# Each takes (svg, icons, row, args, col, r) and returns the cell's content;
# row carries the geometry (row.cw, row.ch, row.cols, row.rows).

def r_face(svg, icons, row, args, col, r):
    return face_cell(svg, row.cw, row.ch, FACES[args[0]], col, WINDOW)


def r_key(svg, icons, row, args, col, r):
    base = KEYS[args[0]]
    w, h = row.cw, row.ch
    edge = darker(base, 0.5)
    out = rect(0, 0, w, h, KEYBOARD)
    if col == 1:
        fill = svg.gradient([(0, darker(base, 0.35)), (1, darker(base, 0.1))])
        out += rect(1.5, 2.5, w - 3, h - 3.5, fill, 4, edge)
    else:
        fill = svg.gradient([(0, lighter(base, 0.25)), (1, darker(base, 0.15))])
        out += rect(1.5, 1.5, w - 3, h - 4, fill, 4, edge)
        out += path("M5 2.5 H%g" % (w - 5), stroke=lighter(base, 0.45), sw=1)
        if col == 2:
            out += rect(3, 3, w - 6, h - 7, "none", 3, COLOURS["yellow"], 2)
    return out


def r_check(svg, icons, row, args, col, r, round_=False):
    w, h = row.cw, row.ch
    box, edge, mark = "#ffffff", COLOURS["ink"], COLOURS["green"]
    if col == 1:
        box = "#cfd3dc"
    elif col == 2:
        edge = COLOURS["blue"]
    elif col == 3:
        box, edge, mark = "#c4c4c4", "#8a8a8a", "#8a8a8a"
    sw = 2 if col == 2 else 1.5
    s = min(w, h)
    out = rect(0, 0, w, h, WINDOW)
    if round_:
        out += circle(w / 2, h / 2, s / 2 - 1.5, box, edge, sw)
        if r == 1:
            out += circle(w / 2, h / 2, s / 4.5, mark)
    else:
        out += rect(1.5, 1.5, w - 3, h - 3, box, 2, edge, sw)
        if r == 1:
            out += path("M%g %g L%g %g L%g %g" % (w * 0.24, h * 0.52, w * 0.43, h * 0.72, w * 0.78, h * 0.3),
                        stroke=mark, sw=s / 7)
    return out


def r_radio(svg, icons, row, args, col, r):
    return r_check(svg, icons, row, args, col, r, round_=True)


def r_menu_top(svg, icons, row, args, col, r):
    """Top menu entry: normal, current, focused, unused; what is magenta is
    the colour key, so the entry's rounded shape shows on the menu."""
    w, h = row.cw, row.ch
    base = COLOURS["blue"] if col == 1 else MENU_TAB
    fill = svg.gradient([(0, lighter(base, 0.25)), (1, darker(base, 0.1))])
    out = rect(0, 0, w, h, MAGENTA)
    out += rect(2, 2, w - 4, h - 4, fill, 7, extra=' shape-rendering="crispEdges"')
    if col == 2:
        out += rect(4, 4, w - 8, h - 8, "none", 5, "#ffffff", 2, ' shape-rendering="crispEdges"')
    return out


def r_spin_arrows(svg, icons, row, args, col, r):
    """Row 0 the left arrow, row 1 the right; columns normal, pressed,
    focused, disabled."""
    w, h = row.cw, row.ch
    if col == 2:
        top, bottom, ink = lighter(COLOURS["blue"], 0.2), darker(COLOURS["blue"], 0.1), "#ffffff"
    elif col == 1:
        top, bottom, ink = "#b8bcc6", "#d4d7de", COLOURS["ink"]
    elif col == 3:
        top, bottom, ink = "#e4e4e4", "#d0d0d0", "#a0a0a0"
    else:
        top, bottom, ink = "#f0f1f4", "#c4c7cf", COLOURS["ink"]
    out = rect(0.5, 0.5, w - 1, h - 1, svg.gradient([(0, top), (1, bottom)]), 0, "#7a7f8a")
    a = min(w, h) * 0.28
    cx, cy = w / 2, h / 2
    if r == 0:
        d = "M%g %g L%g %g L%g %g Z" % (cx - a, cy, cx + a * 0.7, cy - a, cx + a * 0.7, cy + a)
    else:
        d = "M%g %g L%g %g L%g %g Z" % (cx + a, cy, cx - a * 0.7, cy - a, cx - a * 0.7, cy + a)
    return out + path(d, ink)


def r_led(svg, icons, row, args, col, r):
    w, h = row.cw, row.ch
    return rect(0, 0, w, h, WINDOW) + led(svg, w / 2, h / 2, min(w, h) * 0.4, LEDS[col % 4])


def r_clock(svg, icons, row, args, col, r):
    """A ring of dots; frame i lights dot i with a fading tail."""
    w, h = row.cw, row.ch
    n = row.cols
    out = rect(0, 0, w, h, WINDOW) + circle(w / 2, h / 2, min(w, h) / 2 - 1, "#ffffff", "#c0c4cc", 1)
    for k in range(n):
        a = -math.pi / 2 + 2 * math.pi * k / n
        age = (col - k) % n
        colour = mix(COLOURS["blue"], "#d6dbe4", min(age, 4) / 4)
        out += circle(w / 2 + math.cos(a) * w * 0.32, h / 2 + math.sin(a) * h * 0.32, w * 0.07, colour)
    return out


# Continents, rough outlines in (longitude, latitude).
LANDS = [
    [(-168, 66), (-140, 70), (-95, 72), (-80, 64), (-62, 58), (-55, 50), (-66, 44), (-76, 35), (-81, 25),
     (-97, 27), (-97, 19), (-87, 16), (-78, 8), (-83, 9), (-92, 15), (-105, 20), (-115, 30), (-124, 40),
     (-125, 49), (-135, 57), (-152, 60), (-165, 60)],
    [(-55, 82), (-20, 82), (-18, 70), (-42, 60), (-55, 68)],
    [(-78, 8), (-60, 10), (-50, 0), (-35, -5), (-38, -15), (-48, -25), (-58, -35), (-65, -42), (-68, -55),
     (-74, -50), (-72, -30), (-70, -18), (-81, -5), (-80, 2)],
    [(-10, 36), (-9, 43), (-2, 44), (-5, 48), (3, 51), (8, 54), (10, 58), (5, 62), (14, 68), (28, 71),
     (40, 67), (60, 70), (80, 73), (105, 78), (140, 72), (170, 70), (180, 66), (160, 60), (142, 54),
     (135, 43), (122, 40), (122, 30), (110, 20), (106, 10), (100, 13), (98, 8), (92, 22), (80, 15), (77, 8),
     (72, 20), (66, 25), (57, 25), (52, 18), (44, 12), (35, 28), (35, 36), (28, 41), (20, 40), (12, 44),
     (15, 38), (8, 44), (2, 41)],
    [(-17, 21), (-10, 35), (10, 37), (32, 31), (35, 28), (44, 12), (51, 12), (40, -5), (40, -15), (33, -26),
     (20, -35), (15, -28), (12, -17), (13, -5), (8, 4), (-8, 4), (-17, 14)],
    [(114, -22), (122, -18), (131, -12), (137, -12), (142, -11), (146, -19), (153, -26), (150, -37), (140, -38),
     (131, -31), (116, -35), (114, -26)],
    [(-25, -66), (60, -66), (120, -66), (170, -72), (180, -78), (180, -90), (-180, -90), (-180, -78), (-120, -72),
     (-60, -64)],
    [(95, 5), (105, -6), (120, -9), (140, -5), (150, -10), (140, 0), (120, 2), (110, 3)],
    [(130, 31), (141, 41), (145, 44), (140, 36), (133, 33)],
    [(-8, 50), (-5, 58), (2, 53), (0, 50)],
    [(44, -12), (50, -15), (48, -25), (43, -22)],
]


def r_map(svg, icons, row, args, col, r):
    w, h = row.cw, row.ch

    def at(lon, lat):
        return (lon + 180) / 360 * w, (90 - lat) / 180 * h

    out = rect(0, 0, w, h, svg.gradient([(0, "#2f5f95"), (0.5, "#3a6ea5"), (1, "#2f5f95")]))
    for z in range(24):
        if z % 2:
            out += rect(z * w / 24, 0, w / 24, h, "#ffffff", extra=' opacity="0.07"')
    for land in LANDS:
        pts = " ".join("%s%.1f %.1f" % ("M" if i == 0 else "L", *at(*p)) for i, p in enumerate(land))
        out += path(pts + " Z", "#86b46a", "#4d7a3a", 1)
    for lat in (-60, -30, 0, 30, 60):
        y = at(0, lat)[1]
        out += path("M0 %g H%g" % (y, w), stroke="#ffffff", sw=0.6, extra=' opacity="0.35"')
    return out


def r_arrow(svg, icons, row, args, col, r):
    w, h = row.cw, row.ch
    return (rect(0, 0, w, h, TOPBAR) + circle(w / 2, h / 2, min(w, h) / 2 - 1, COLOURS["blue"])
            + icons.group("actions/go-next", w * 0.2, h * 0.2, w * 0.6, "#ffffff"))


def r_target(svg, icons, row, args, col, r):
    w, h = row.cw, row.ch
    cx, cy = w // 2 + 0.5, h // 2 + 0.5
    crisp = ' shape-rendering="crispEdges"'
    return (rect(0, 0, w, h, "#ffffff") + circle(cx, cy, w * 0.3, "none", "#000000", 1.5)
            + path("M%g 0 V%g M0 %g H%g" % (cx, h, cy, w), stroke="#000000", sw=1, extra=crisp)
            + circle(cx, cy, 2, COLOURS["red"]))


def r_band(svg, icons, row, args, col, r):
    base = TOPBAR if args[0] == "topbar" else BOTTOMBAR
    return rect(0, 0, row.cw, row.ch, svg.gradient([(0, lighter(base, 0.3)), (1, base)]))


def r_bar_button(svg, icons, row, args, col, r):
    return bar_icon(icons, row.cw, row.ch, col, TOPBAR, args[0], COLOURS["ink"])


def r_bar_states(svg, icons, row, args, col, r):
    name, colour = icon_spec(args[r])
    return bar_icon(icons, row.cw, row.ch, col, TOPBAR, name, colour)


def r_bottom_states(svg, icons, row, args, col, r):
    name, colour = icon_spec(args[r])
    colour = "#ffffff" if colour == COLOURS["ink"] else colour
    return bar_icon(icons, row.cw, row.ch, col, BOTTOMBAR, name, colour, scale=0.8)


def r_laser(svg, icons, row, args, col, r):
    """Frame 0 the laser off, frame 1 on."""
    return rect(0, 0, row.cw, row.ch, TOPBAR) + laser_symbol(svg, row.cw, row.ch, col == 1)


def r_injection(svg, icons, row, args, col, r):
    """Frame 0 while the injection runs (the sign lit in its colour), frame 1
    while it does not (dimmed)."""
    name, colour = icon_spec(args[0])
    w, h = row.cw, row.ch
    out = rect(0, 0, w, h, TOPBAR)
    size = round(min(w, h) * 0.6)
    if col == 0:
        out += circle(w / 2, h / 2, min(w, h) * 0.46, lighter(colour, 0.75), colour, 2)
        return out + icons.group(name, (w - size) / 2, (h - size) / 2, size, colour)
    return out + icons.group(name, (w - size) / 2, (h - size) / 2, size, COLOURS["dim"])


def r_battery(svg, icons, row, args, col, r):
    """Row 2k shows level k on mains (with the bolt), row 2k + 1 on battery."""
    level = (100, 75, 50, 25, 10, 0)[r // 2]
    mains = r % 2 == 0
    w, h = row.cw, row.ch
    s = min(w, h) / 60
    out = bar_ground(w, h, col, TOPBAR)
    x, y, bw, bh = 8 * s, 19 * s, 40 * s, 22 * s
    colour = COLOURS["green"] if level >= 50 else COLOURS["orange"] if level >= 25 else COLOURS["red"]
    out += rect(x + bw, y + 6 * s, 4 * s, bh - 12 * s, COLOURS["ink"], 1)
    out += rect(x, y, bw, bh, "#ffffff", 3 * s, COLOURS["ink"], 2.5 * s)
    if level:
        out += rect(x + 3 * s, y + 3 * s, (bw - 6 * s) * level / 100, bh - 6 * s, colour, 1.5 * s)
    if mains:
        cx, cy = x + bw / 2, y + bh / 2
        bolt = "M%g %g L%g %g L%g %g L%g %g L%g %g L%g %g Z" % (
            cx + 2 * s, cy - 13 * s, cx - 7 * s, cy + 2 * s, cx - 1 * s, cy + 2 * s,
            cx - 3 * s, cy + 13 * s, cx + 7 * s, cy - 2 * s, cx + 1 * s, cy - 2 * s)
        out += path(bolt, COLOURS["yellow"], COLOURS["ink"], 1.5 * s)
    elif level == 0:
        out += path("M%g %g V%g M%g %g V%g" % (x + bw / 2, y + 5 * s, y + bh - 9 * s, x + bw / 2, y + bh - 5.5 * s,
                                             y + bh - 5 * s), stroke=COLOURS["red"], sw=3 * s)
    return out


def r_storage(svg, icons, row, args, col, r):
    """Row 2k shows the drive filled k quarters, row 2k + 1 the same with its
    flag lamp lit."""
    level = (0, 25, 50, 75)[r // 2]
    flag = r % 2 == 1
    w, h = row.cw, row.ch
    s = min(w, h) / 60
    out = bar_ground(w, h, col, TOPBAR)
    x, y, bw, bh = 8 * s, 16 * s, 44 * s, 28 * s
    out += rect(x, y, bw, bh, svg.gradient([(0, "#f4f5f8"), (1, "#c9ced8")]), 4 * s, COLOURS["ink"], 2.5 * s)
    gx, gy, gw, gh = x + 5 * s, y + 15 * s, bw - 10 * s, 7 * s
    out += rect(gx, gy, gw, gh, "#ffffff", 1, COLOURS["ink"], 1.2 * s)
    if level:
        colour = COLOURS["blue"] if level < 75 else COLOURS["orange"]
        out += rect(gx + 1.2 * s, gy + 1.2 * s, (gw - 2.4 * s) * level / 100, gh - 2.4 * s, colour)
    out += circle(x + bw - 7 * s, y + 7 * s, 3.2 * s, COLOURS["red"] if flag else "#9aa0aa", COLOURS["ink"], 1 * s)
    return out


def r_module_button(svg, icons, row, args, col, r):
    """The application button: rows are its LED's state, the upper text is
    drawn by the button."""
    w, h = row.cw, row.ch
    out = face_cell(svg, w, h, "#3d4656", col, TOPBAR, radius=6)
    return out + led(svg, w - 13, h - 13, 7, LEDS[r % 4])


def r_menu_icon(svg, icons, row, args, col, r):
    w, h = row.cw, row.ch
    size = round(min(w, h) * 0.72)
    return (rect(0, 0, w, h, MENU_TAB) + rect(0, 0, w, h, "#eef0f6", 4)
            + icons.group(args[0], (w - size) / 2, (h - size) / 2, size, COLOURS["ink"]))


def r_menu_leds(svg, icons, row, args, col, r):
    w, h = row.cw, row.ch
    out = rect(0, 0, w, h, MENU_TAB) + rect(0, 0, w, h, "#eef0f6", 4)
    rr = w * 0.16
    for (cx, cy), colour in zip(((0.3, 0.32), (0.7, 0.32), (0.5, 0.7)), LEDS[1:]):
        out += led(svg, w * cx, h * cy, rr, colour)
    return out


def r_panel_icon(svg, icons, row, args, col, r):
    w, h = row.cw, row.ch
    size = round(min(w, h) * 0.72)
    return rect(0, 0, w, h, PANEL) + icons.group(args[0], (w - size) / 2, (h - size) / 2, size, "#f2f2f2")


def r_panel_text(svg, icons, row, args, col, r):
    """A line signal's pulses over its name."""
    w, h = row.cw, row.ch
    y0, y1 = h * 0.2, h * 0.42
    d = "M%g %g" % (w * 0.1, y1)
    for k in range(4):
        x = w * (0.1 + 0.2 * k)
        d += " H%g V%g H%g V%g" % (x + w * 0.05, y0, x + w * 0.15, y1)
    d += " H%g" % (w * 0.9)
    return (rect(0, 0, w, h, PANEL) + path(d, stroke="#33c7de", sw=2.5)
            + text(w / 2, h * 0.84, h * 0.3, "#f2f2f2", args[0]))


def r_chassis(svg, icons, row, args, col, r):
    w, h = row.cw, row.ch
    metal = svg.gradient([(0, "#8c929c"), (0.5, "#5d636d"), (1, "#454a52")], vertical=args[0] != "sides")
    out = rect(0, 0, w, h, WINDOW) + rect(0, 0, w, h, metal, 2)
    if args[0] == "bottom":
        out += rect(w / 2 - 60, h / 2 - 4, 120, 8, "#2c3036", 4, "#9aa0aa", 1)
    elif args[0] == "sides":
        for x in (w / 4, 3 * w / 4):
            for y in (12, h - 12):
                out += circle(x, y, 3, "#c0c4cc", "#2c3036", 1)
    return out


def r_panel_arrow(svg, icons, row, args, col, r):
    """Frames: right free, right held, left free, left held."""
    w, h = row.cw, row.ch
    colour = "#f29600" if r % 2 else "#8a8f98"
    a = min(w, h) * 0.36
    cx, cy = w / 2, h / 2
    if r < 2:
        d = "M%g %g L%g %g L%g %g Z" % (cx + a, cy, cx - a * 0.8, cy - a, cx - a * 0.8, cy + a)
    else:
        d = "M%g %g L%g %g L%g %g Z" % (cx - a, cy, cx + a * 0.8, cy - a, cx + a * 0.8, cy + a)
    return rect(0, 0, w, h, BOARD) + path(d, colour, darker(colour, 0.4), 1)


def r_port(svg, icons, row, args, col, r):
    """A front-panel connector; the frames after the first light its lamp
    green, yellow and red."""
    w, h = row.cw, row.ch
    frame = r * row.cols + col
    out = rect(0, 0, w, h, BOARD)
    kind = args[0]
    if kind == "coax":
        s = min(w, h)
        out += circle(w / 2, h / 2, s / 2 - 1, svg.gradient([(0, "#e4e6ea"), (1, "#8a8f98")]), "#4a4e57", 1)
        out += circle(w / 2, h / 2, s * 0.26, "#1a1a1a") + circle(w / 2, h / 2, s * 0.08, "#e5c07b")
    else:
        out += rect(1, 1, w - 2, h - 2, svg.gradient([(0, "#d5d8de"), (1, "#8f959f")]), 2, "#4a4e57", 1)
        if kind == "rj45":
            ix, iy, iw, ih = w * 0.18, h * 0.22, w * 0.64, h * 0.56
            notch = iy + ih + h * 0.1
            out += path("M%g %g H%g V%g H%g V%g H%g V%g H%g Z" % (
                ix, iy, ix + iw, iy + ih, ix + iw * 0.68, notch, ix + iw * 0.32, iy + ih, ix), "#1a1a1a")
            for k in range(6):
                out += rect(ix + iw * (0.12 + 0.14 * k), iy + 1, iw * 0.06, ih * 0.3, "#e5c07b")
        else:
            out += rect(w * 0.14, h * 0.28, w * 0.72, h * 0.44, "#1a1a1a", 1)
    if frame:
        out += circle(w - 4, 4, 2.5, LEDS[frame], "#000000", 0.5)
    return out


RECIPES = {
    "face": r_face, "key": r_key, "check": r_check, "radio": r_radio, "menu-top": r_menu_top,
    "spin-arrows": r_spin_arrows, "led": r_led, "clock": r_clock, "map": r_map, "arrow": r_arrow,
    "target": r_target, "band": r_band, "bar-button": r_bar_button, "bar-states": r_bar_states,
    "bottom-states": r_bottom_states, "laser": r_laser, "injection": r_injection, "battery": r_battery,
    "storage": r_storage, "module-button": r_module_button, "menu-icon": r_menu_icon,
    "menu-leds": r_menu_leds, "panel-icon": r_panel_icon, "panel-text": r_panel_text,
    "chassis": r_chassis, "panel-arrow": r_panel_arrow, "port": r_port,
}


def svg_of(row, icons):
    svg = Svg(row.cols * row.cw, row.rows * row.ch)
    recipe = RECIPES[row.recipe]
    for r in range(row.rows):
        for c in range(row.cols):
            svg.cell(c * row.cw, r * row.ch, row.cw, row.ch, recipe(svg, icons, row, row.args, c, r))
    return svg.text()


class Renderer:
    """Renders SVG files to PNG with rsvg-convert, a few at a time."""

    def __init__(self, rsvg, jobs=4):
        self.rsvg = rsvg
        self.jobs = jobs
        self.running = []

    def add(self, svg_path, png_path):
        if len(self.running) >= self.jobs:
            self.wait_one()
        tmp = png_path + ".tmp"
        proc = subprocess.Popen([self.rsvg, "--format=png", "-o", tmp, svg_path])
        self.running.append((proc, tmp, png_path))

    def wait_one(self):
        proc, tmp, png_path = self.running.pop(0)
        if proc.wait() != 0:
            raise SystemExit("rsvg-convert failed on " + png_path)
        os.replace(tmp, png_path)

    def finish(self):
        while self.running:
            self.wait_one()


def write_images(rows, paths, icon_dir, rsvg, svg_dir):
    """Writes every row's PNG at paths[row]; the SVG sources go to svg_dir."""
    icons = Icons(icon_dir)
    renderer = Renderer(rsvg)
    os.makedirs(svg_dir, exist_ok=True)
    for row in rows:
        src = os.path.join(svg_dir, row.name + ".svg")
        try:
            source = svg_of(row, icons)
        except (OSError, ET.ParseError, IndexError, KeyError) as e:
            raise SystemExit("%s: %s (its recipe %s %s)" % (row.name, e, row.recipe, " ".join(row.args)))
        with open(src, "w", encoding="utf-8") as f:
            f.write(source)
        os.makedirs(os.path.dirname(paths[row.name]), exist_ok=True)
        renderer.add(src, paths[row.name])
    renderer.finish()
