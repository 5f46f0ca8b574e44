#!/usr/bin/env python3
"""Writes the kit's images and the build's configuration file into a folder.

The images are the rows of images.txt (name, grid, cell size, recipe). By
default svg_images.py draws them as SVG (symbols from the Adwaita icon
theme) and rsvg-convert renders them; with --pattern they are the test
pattern of pattern_images.py, whose cells tell a screenshot which was drawn.

Layout under --out:
  kit/                 stock bitmaps ([bitmapinfo] bitmappath)
  kit/KEYBOARD/        on-screen keyboard key skins
  res/bitmaps/         resource images of the user interface
  res/fonts/           font stubs (write_font_stubs)
  svg/                 the SVG sources the images were rendered from
  MiniGUI.cfg          configuration naming the folders above
  generated.stamp      written last
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # no caches beside the sources
import pattern_images  # noqa: E402  (beside this script)
import svg_images  # noqa: E402
from pattern_images import write_file  # noqa: E402

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images.txt")
SETS = ("stock", "keyboard", "bitmaps")


class Row:
    def __init__(self, fields, where):
        if len(fields) < 7 or fields[0] not in SETS:
            raise SystemExit("%s: expected: set name cols rows cell_w cell_h recipe [args]" % where)
        self.set, self.name = fields[0], fields[1]
        try:
            self.cols, self.rows, self.cw, self.ch = (int(v) for v in fields[2:6])
        except ValueError:
            raise SystemExit("%s: the grid and cell size are numbers" % where)
        if min(self.cols, self.rows, self.cw, self.ch) < 1:
            raise SystemExit("%s: the grid and cell size are positive" % where)
        self.recipe, self.args = fields[6], fields[7:]
        if self.recipe not in svg_images.RECIPES:
            raise SystemExit("%s: no recipe %r" % (where, self.recipe))


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            fields = line.split("#", 1)[0].split()
            if fields:
                rows.append(Row(fields, "%s:%d" % (path, n)))
    names = [r.name for r in rows]
    if len(set(names)) != len(names):
        raise SystemExit("%s: a name is given twice" % path)
    return rows


def image_path(row, kit_dir, res_dir):
    if row.set == "stock":
        return os.path.join(kit_dir, row.name + ".png")
    if row.set == "keyboard":
        return os.path.join(kit_dir, "KEYBOARD", row.name + ".png")
    return os.path.join(res_dir, "bitmaps", row.name)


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
    ap.add_argument("--pattern", action="store_true", help="the test pattern instead of the drawn images")
    ap.add_argument("--icons", default="/usr/share/icons/Adwaita/scalable",
                    help="the icon theme's folder of scalable icons")
    ap.add_argument("--rsvg", default="rsvg-convert", help="the SVG renderer")
    args = ap.parse_args()
    out = os.path.abspath(args.out)
    kit_dir = os.path.join(out, "kit")
    res_dir = os.path.join(out, "res")

    rows = read_table(TABLE)
    paths = {row.name: image_path(row, kit_dir, res_dir) for row in rows}
    if args.pattern:
        pattern_images.write_images(rows, paths)
    else:
        svg_images.write_images(rows, paths, args.icons, args.rsvg, os.path.join(out, "svg"))
    write_font_stubs(res_dir)
    stock = {row.name: row.name + ".png" for row in rows if row.set == "stock"}
    write_config(out, kit_dir, stock)
    write_file(os.path.join(out, "generated.stamp"), b"")


if __name__ == "__main__":
    main()
