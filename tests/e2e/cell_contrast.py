"""Reads an X window dump (xwd, 24 or 32 bits a pixel, as Xvfb gives) of a
terminal window of COLUMNS x ROWS cells with a BORDER of pixels around
them inside the window (the window's own X frame, which the dump holds
too, is left out), and prints for each cell given as COLUMN,ROW (1-based) its colours
and the WCAG contrast of the two: the cell's background (its colour in
the corner) and its text. A cell of one colour prints "plain"; a cell of
more than two (smoothed glyphs) takes the one farthest from the
background.

usage: cell_contrast.py DUMP COLUMNS ROWS BORDER CELL...
"""
import struct
import sys


def read_dump(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, bits_per_pixel, bytes_per_line = fields[0], fields[11], fields[12]
    colours, window_width, window_height, frame = fields[19], fields[20], fields[21], fields[24]
    byte_order = fields[7]  # 0: least significant byte first
    if bits_per_pixel not in (24, 32):
        sys.exit(f"{bits_per_pixel} bits a pixel is not read here")
    step = bits_per_pixel // 8
    pixels = data[header_size + 12 * colours:]

    def pixel(x, y):
        at = (y + frame) * bytes_per_line + (x + frame) * step
        raw = pixels[at:at + step]
        value = int.from_bytes(raw, "little" if byte_order == 0 else "big")
        return (value >> 16) & 255, (value >> 8) & 255, value & 255

    return window_width, window_height, pixel


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def main():
    path, columns, rows, border = sys.argv[1], *map(int, sys.argv[2:5])
    width, height, pixel = read_dump(path)
    cell_width, cell_height = (width - 2 * border) // columns, (height - 2 * border) // rows
    for cell in sys.argv[5:]:
        column, row = map(int, cell.split(","))
        left, top = border + (column - 1) * cell_width, border + (row - 1) * cell_height
        background = pixel(left, top)
        seen = {pixel(x, y) for x in range(left, left + cell_width)
                for y in range(top, top + cell_height)}
        others = seen - {background}
        name = "%02x%02x%02x" % background
        if not others:
            print(f"{cell} plain {name}")
            continue
        text = max(others, key=lambda c: contrast(c, background))
        print(f"{cell} {name} %02x%02x%02x %.2f" % (*text, contrast(text, background)))


main()
