"""The test pattern: each cell of an image a solid colour from a fixed table,
with a 1-pixel border one shade darker and its index drawn at the top-left
in a 3 x 5 digit pattern, so a screenshot tells which cell was drawn. Only
tests use it. Standard library only: zlib and struct write the PNG files.
"""

import os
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



def write_images(rows, paths):
    """Writes every row's PNG at paths[row.name]: its grid of cells; the menu
    skin keeps a magenta outer ring per cell (its colour key at pixel (0, 0)),
    the spin-box frames carry their arrows."""
    for row in rows:
        if row.recipe == "menu-top":
            cv = Canvas(row.cols * row.cw, row.rows * row.ch)
            for c in range(row.cols):
                cv.ring(c * row.cw, 0, row.cw, row.ch, MAGENTA)
                draw_cell(cv, c * row.cw, 0, row.cw, row.ch, c, inset=1)
        else:
            cv = grid(row.cols, row.rows, row.cw, row.ch)
        if row.recipe == "spin-arrows":
            for r in range(row.rows):
                for c in range(row.cols):
                    arrow(cv, c * row.cw, r * row.ch, row.cw, row.ch, r == 0, (0, 0, 0))
        cv.save(paths[row.name])
