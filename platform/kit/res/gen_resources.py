#!/usr/bin/env python3
"""Writes the kit's images and the build's configuration file into a folder.

Every multi-state image is a grid of equal cells; each cell is a solid colour
from a fixed table, with a 1-pixel border one shade darker and its index drawn
at the top-left in a 3 x 5 digit pattern, so a screenshot tells which cell was
drawn. Standard library only: zlib and struct write the PNG files.

Layout under --out:
  kit/                 stock bitmaps ([bitmapinfo] bitmappath)
  kit/KEYBOARD/        on-screen keyboard key skins
  res/bitmaps/         resource images of the user interface
  res/fonts/           font stubs (write_font_stubs)
  MiniGUI.cfg          configuration naming the folders above
  generated.stamp      written last
"""

import argparse
import os
import re
import struct
import zlib

# ---------------------------------------------------------------- PNG output


def png_bytes(width, height, rgb):
    """8-bit RGB PNG of `rgb` (bytes, rows of width * 3)."""
    stride = width * 3
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter: none
        raw += rgb[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


# ---------------------------------------------------------------- drawing

DIGITS = {
    "0": ("111", "101", "101", "101", "111"),
    "1": ("010", "110", "010", "010", "111"),
    "2": ("111", "001", "111", "100", "111"),
    "3": ("111", "001", "111", "001", "111"),
    "4": ("101", "101", "111", "001", "001"),
    "5": ("111", "100", "111", "001", "111"),
    "6": ("111", "100", "111", "101", "111"),
    "7": ("111", "001", "001", "001", "001"),
    "8": ("111", "101", "111", "101", "111"),
    "9": ("111", "101", "111", "001", "111"),
}

# Distinct cell colours, cycled.
PALETTE = [
    (0x3C, 0x8D, 0xDC), (0xE0, 0x6C, 0x2C), (0x4C, 0xB0, 0x50), (0xC8, 0x3C, 0x8C),
    (0xE8, 0xC8, 0x30), (0x50, 0xC8, 0xC8), (0x90, 0x60, 0xD0), (0xB0, 0xB0, 0xB0),
    (0xD8, 0x48, 0x48), (0x70, 0x98, 0x30), (0x30, 0x60, 0xA0), (0xF0, 0x90, 0xB0),
]

MAGENTA = (0xFF, 0x00, 0xFF)


def darker(c):
    return tuple(v * 3 // 4 for v in c)


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0)):
        self.w = width
        self.h = height
        self.buf = bytearray(bytes(colour) * (width * height))

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.buf[i:i + 3] = bytes(c)

    def fill(self, x, y, w, h, c):
        for yy in range(max(y, 0), min(y + h, self.h)):
            for xx in range(max(x, 0), min(x + w, self.w)):
                i = (yy * self.w + xx) * 3
                self.buf[i:i + 3] = bytes(c)

    def ring(self, x, y, w, h, c):
        self.fill(x, y, w, 1, c)
        self.fill(x, y + h - 1, w, 1, c)
        self.fill(x, y, 1, h, c)
        self.fill(x + w - 1, y, 1, h, c)

    def number(self, x, y, n, c):
        for k, ch in enumerate(str(n)):
            for row, bits in enumerate(DIGITS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.set(x + k * 4 + col, y + row, c)

    def save(self, path):
        write_file(path, png_bytes(self.w, self.h, self.buf))


def ink_for(c):
    return (0, 0, 0) if sum(c) > 3 * 110 else (255, 255, 255)


def draw_cell(cv, x, y, w, h, index, inset=0):
    colour = PALETTE[index % len(PALETTE)]
    cv.fill(x + inset, y + inset, w - 2 * inset, h - 2 * inset, colour)
    cv.ring(x + inset, y + inset, w - 2 * inset, h - 2 * inset, darker(colour))
    cv.number(x + inset + 2, y + inset + 2, index, ink_for(colour))


def grid(cols, rows, cw, ch):
    cv = Canvas(cols * cw, rows * ch)
    for r in range(rows):
        for c in range(cols):
            draw_cell(cv, c * cw, r * ch, cw, ch, r * cols + c)
    return cv


def arrow(cv, x, y, w, h, pointing_left, c):
    """A filled triangle centred in the cell."""
    half = max(2, min(w, h) // 4)
    cx, cy = x + w // 2, y + h // 2
    for i in range(half + 1):
        col = cx - half // 2 + i if pointing_left else cx + half // 2 - i
        cv.fill(col, cy - i, 1, 2 * i + 1, c)


# ---------------------------------------------------------------- image sets

def write_stock_bitmaps(kit_dir):
    """The stock bitmaps GetStockBitmap names; returns {name: file name}."""
    files = {}

    def put(name, cv):
        files[name] = name + ".png"
        cv.save(os.path.join(kit_dir, files[name]))

    put("checkbox_states", grid(4, 2, 20, 20))
    put("radiobox_states", grid(4, 2, 20, 20))

    # Colour key at pixel (0, 0): each cell's outer ring is magenta.
    menu = Canvas(4 * 140, 48)
    for c in range(4):
        menu.ring(c * 140, 0, 140, 48, MAGENTA)
        draw_cell(menu, c * 140, 0, 140, 48, c, inset=1)
    put("menuentry_top", menu)

    for fw, fh in ((26, 20), (32, 25), (39, 30)):
        cv = grid(4, 2, fw, fh)
        for r in range(2):
            for c in range(4):
                arrow(cv, c * fw, r * fh, fw, fh, r == 0, (0, 0, 0))
        put("hspinbox_%dx%d" % (fw, fh), cv)

    put("skinbutton_240x80", grid(1, 1, 240, 80))
    put("skinbutton_280x80", grid(1, 1, 280, 80))
    return files


# Key skins: three cells (normal, pushed, focused) of the largest key using each.
KEYBOARD_SKINS = {
    "GENKB_BUTTON": (45, 45), "GENKB_CAPS_BTN": (55, 45), "GENKB_SHIFT_BTN": (55, 45),
    "GENKB_SYMBOL_BTN": (66, 45), "GENKB_DELALL_BTN": (75, 45), "GENKB_SPACE_BTN": (365, 45),
    "GENKB_APPLY_BTN": (90, 45),
    "NUMKB_BUTTON": (80, 50), "NUMKB_DEL_BTN": (50, 40), "NUMKB_DELALL_BTN": (77, 40),
    "NUMKB_DOT_BTN": (50, 40), "NUMKB_APPLY_BTN": (90, 40), "NUMKB_BACKSPACE_BTN": (50, 40),
    "HEXKB_BUTTON": (75, 40), "HEXKB_DEL_BTN": (40, 30), "HEXKB_DELALL_BTN": (77, 30),
    "HEXKB_DOT_BTN": (40, 30), "HEXKB_APPLY_BTN": (90, 30), "HEXKB_BACKSPACE_BTN": (40, 30),
    "IPV4KB_BUTTON": (80, 50), "IPV4KB_DEL_BTN": (50, 40), "IPV4KB_DELALL_BTN": (77, 40),
    "IPV4KB_DOT_BTN": (50, 40), "IPV4KB_APPLY_BTN": (90, 40), "IPV4KB_BACKSPACE_BTN": (50, 40),
}


def write_keyboard_skins(kit_dir):
    for name, (w, h) in KEYBOARD_SKINS.items():
        grid(3, 1, w, h).save(os.path.join(kit_dir, "KEYBOARD", name + ".png"))


# Resource images: file name -> (frame width, frame height, frames); a frame
# width of None makes square frames of the given height.
ICON = (55, 55, 1)
RESOURCE_IMAGES = {
    "RCTB_BUTTONGRAY_3states.png": (120, 40, 3),
    "RCTB_BUTTONGREEN_3states.png": (120, 40, 3),
    "RCTB_BUTTONORANGE_3states.png": (120, 40, 3),
    "RCTB_BUTTONRED_3states.png": (120, 40, 3),
    "RCTB_BUTTONALLGREEN_3states.PNG": (120, 40, 3),
    "MISC_LEDL_4states.png": (20, 20, 4),
    "MISC_LEDB_4states.png": (28, 28, 4),
    "MISC_PROGCLK_11states.png": (30, 30, 11),
    "MISC_TIMEZONE_MAP01.png": (480, 300, 1),
    "MISC_APPBAR_arrow.png": (24, 24, 1),
    "KESTA_SCR_ALIGN.png": (800, 480, 1),
    "TB_BKGROUND.png": (800, 40, 1),
    "BB_BKGROUND.png": (800, 40, 1),
    "TB_BRENN_ALARM.png": (40, 40, 2),
    "TB_BRENN_ERROR.png": (40, 40, 2),
}
ICONS = [
    "LEFT_Folder_ntb.png", "LEFT_Leds_ntb.png", "LEFT_Tools_ntb.png", "LEFT_Utilities_ntb.png",
    "LEFT_Tools_AdvTools.png",
    "MAIN_AdvMore_ntb.png", "MAIN_AdvTools_ntb.png", "MAIN_BLUETOOTH_ntb.png",
    "MAIN_BRENN_ALARMERR_ntb.png", "MAIN_BRENN_DS31_ntb.png", "MAIN_BRENN_OTN_ntb.png",
    "MAIN_BRENN_PDH_ntb.png", "MAIN_BRENN_RESULTS_ntb.png", "MAIN_BRENN_SDH_ntb.png",
    "MAIN_Darada_ntb.png", "MAIN_DcardGPS_ntb.png", "MAIN_FSCOPE_ntb.png", "MAIN_IPTV_ntb.png",
    "MAIN_IP_ntb.png", "MAIN_PlexaEZ_ntb.png", "MAIN_SIGPAD_ntb.png", "MAIN_Setup_ntb.png",
    "MAIN_Utilities_Backlight_ntb.png", "MAIN_Utilities_Screen_ntb.png",
    "MAIN_Utilitites_About_ntb.png", "MAIN_Utilitites_DateTime_ntb.png",
    "MAIN_Utilitites_Global_ntb.png", "MAIN_Utilitites_Power_ntb.png",
    "MAIN_Utilitites_RemoteCtrl_ntb.png", "MAIN_WiFISA_ntb.png", "MAIN_WiFiWiz_ntb.png",
]
PANEL_IMAGES = [
    "LUMO_PANEL_bdr01.png", "LUMO_PANEL_bdr02.png", "LUMO_PANEL_bdr03.png",
]
# The chassis panel's images of four frames: file name -> (frame width,
# frame height, columns, rows). The arrow's frames are square and stacked;
# the ports' frames are the size of their places, stacked, and side by side
# for the horizontal OSA port.
PANEL_FRAMES = {
    "LUMO_PANEL_ARROW.png": (24, 24, 1, 4),
    "LUMO_PANEL_PORT_100ge.png": (156, 36, 1, 4),
    "LUMO_PANEL_PORT_40g.png": (44, 28, 1, 4),
    "LUMO_PANEL_PORT_16g.png": (34, 26, 1, 4),
    "LUMO_PANEL_PORT_10g.png": (46, 32, 1, 4),
    "LUMO_PANEL_PORT_1ge_cop.png": (35, 32, 1, 4),
    "LUMO_PANEL_PORT_1ge_opt.png": (34, 26, 1, 4),
    "LUMO_PANEL_PORT_eclk.png": (25, 25, 1, 4),
    "LUMO_PANEL_PORT_coax.png": (25, 25, 1, 4),
    "LUMO_PANEL_PORT_osa.png": (38, 32, 4, 1),
}
# Bar buttons: "_<N>states" / "_<N>State" frames of this height, square.
BAR_IMAGES = [
    "TB_BATT_12states.png", "TB_BlueTooth_4states.png", "TB_CLOSE_3states.png",
    "TB_DcardGPS_5states.png", "TB_HOME_3states.png", "TB_KESTAMOD_4states.png",
    "TB_LASER_2states.png", "TB_LOCK_1State.png", "TB_PANEL_3states.png",
    "TB_POWER_MAPP_12states.png", "TB_STORAGE_8states.png", "TB_STORAGE_MAPP_8states.png",
    "TB_WIFI_11states.png",
    "BB_CLIAcc_2states.png", "BB_CONFBTN_3states.png", "BB_ManNET_2states.png",
    "BB_PORTBTN_3states.png",
    "AB_KESTACOMM_1states.png", "AB_KESTAMOD_4states.png",
]
BAR_HEIGHT = 40
PANEL_SIZE = 48
# Bar icons drawn by state row: three columns (normal, middle, active) by one
# row per state, each cell a bar-height square.
STATE_GRIDS = {
    "TB_BATT_12states.png": 12, "TB_POWER_MAPP_12states.png": 12,
    "TB_STORAGE_8states.png": 8, "TB_STORAGE_MAPP_8states.png": 8,
    "TB_KESTAMOD_4states.png": 4, "AB_KESTAMOD_4states.png": 4,
    "BB_ManNET_2states.png": 2, "BB_CLIAcc_2states.png": 2,
}


def frames_in_name(name):
    m = re.search(r"_(\d+)[Ss]tates?\.", name)
    return int(m.group(1)) if m else 1


def write_resource_images(bitmaps_dir):
    images = dict(RESOURCE_IMAGES)
    for name in ICONS:
        images[name] = ICON
    for name in PANEL_IMAGES:
        images[name] = (PANEL_SIZE, PANEL_SIZE, 1)
    for name in BAR_IMAGES:
        images[name] = (BAR_HEIGHT, BAR_HEIGHT, frames_in_name(name))
    for name, (fw, fh, n) in sorted(images.items()):
        if name in STATE_GRIDS:
            grid(3, STATE_GRIDS[name], fw, fh).save(os.path.join(bitmaps_dir, name))
        else:
            grid(n, 1, fw, fh).save(os.path.join(bitmaps_dir, name))
    for name, (fw, fh, cols, rows) in sorted(PANEL_FRAMES.items()):
        grid(cols, rows, fw, fh).save(os.path.join(bitmaps_dir, name))


# ---------------------------------------------------------------- configuration

# Window element colours the configuration names (item: key, default RGB).
ELEMENT_COLOURS = [
    ("bkc_caption_normal", 0x878387), ("fgc_caption_normal", 0xFFFFFF),
    ("bkc_caption_actived", 0xFFFFFF), ("fgc_caption_actived", 0x000000),
    ("bkc_caption_disabled", 0xE7C377), ("fgc_caption_disabled", 0xFFFFFF),
    ("wec_frame_normal", 0x808080), ("wec_frame_actived", 0x000000),
    ("wec_frame_disabled", 0xC0C0C0), ("wec_3dbox_light", 0xFFFFFF),
    ("wec_3dbox_dark", 0x808080), ("bkc_control_def", 0xC0C0C0),
    ("fgc_control_normal", 0x000000), ("fgc_control_disabled", 0x808080),
    ("bkc_hilight_normal", 0x000080), ("bkc_hilight_lostfocus", 0x808080),
    ("fgc_hilight_normal", 0xFFFFFF), ("fgc_hilight_disabled", 0xC0C0C0),
    ("bkc_control_disabled", 0xC0C0C0),
]
ELEMENT_METRICS = [("minwidth", 0), ("minheight", 0), ("border", 2), ("thickframe", 4),
                   ("thinframe", 1), ("captiony", 30)]
DEJAVU = "/usr/share/fonts/truetype/dejavu/"


def write_config(out_dir, kit_dir, stock_files):
    lines = ["# Kit configuration of this build tree (written by gen_resources.py).", "",
             "[system]", "gal_engine=dummy", "ial_engine=dummy", "defaultmode=800x460-16bpp",
             "mdev=/dev/input/mice", "mtype=none", "",
             "[qvfb]", "display=0", "",
             "[bitmapinfo]", "bitmappath=" + kit_dir]
    lines += ["%s=%s" % (k, v) for k, v in sorted(stock_files.items())]
    lines += ["", "[windowelementcolors]"]
    lines += ["%s=0x%06X" % (k, v) for k, v in ELEMENT_COLOURS]
    lines += ["", "[windowelementmetrics]"]
    lines += ["%s=%d" % (k, v) for k, v in ELEMENT_METRICS]
    lines += ["", "[systemfont]", "face=" + DEJAVU + "DejaVuSans.ttf", "height=15",
              "fixed_face=" + DEJAVU + "DejaVuSansMono.ttf", "antialias=0", "",
              "[desktop]", "bkcolor=0x000000", "",
              "[caret]", "blinktime=50", ""]
    write_file(os.path.join(out_dir, "MiniGUI.cfg"), "\n".join(lines).encode("utf-8"))


# ---------------------------------------------------------------- font stubs

FONT_LANGUAGES = ["en", "de", "fr"]
FONT_HEIGHTS = [12, 15, 17, 24, 29]  # the five UI font heights


def write_font_stubs(res_dir):
    """One stub per language and height, "fonts/<lang>_quor_<h>0_50.qpf": it
    names the TrueType face the kit renders that font with."""
    for lang in FONT_LANGUAGES:
        for h in FONT_HEIGHTS:
            text = ("# Font stub: the kit renders this font with the face below.\n"
                    "face=" + DEJAVU + "DejaVuSans.ttf\n")
            write_file(os.path.join(res_dir, "fonts", "%s_quor_%d0_50.qpf" % (lang, h)),
                       text.encode("utf-8"))


# ---------------------------------------------------------------- main

def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="folder to write into")
    args = ap.parse_args()
    out = os.path.abspath(args.out)
    kit_dir = os.path.join(out, "kit")
    res_dir = os.path.join(out, "res")

    stock = write_stock_bitmaps(kit_dir)
    write_keyboard_skins(kit_dir)
    write_resource_images(os.path.join(res_dir, "bitmaps"))
    write_font_stubs(res_dir)
    write_config(out, kit_dir, stock)
    write_file(os.path.join(out, "generated.stamp"), b"")


if __name__ == "__main__":
    main()
