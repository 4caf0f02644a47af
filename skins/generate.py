#!/usr/bin/env python3
"""Draws the Numbrook skin: every picture in skins/numbrook/ and its skin.ini.

    python3 skins/generate.py              # rewrite skins/numbrook/
    python3 skins/generate.py --preview D  # also compose preview PNGs into D

Standard library only, and deterministic: the same script always writes the
same bytes, so the committed pictures can be checked by rerunning it.

The look: a charcoal frame with crisp one-pixel bevels, a caption band with a
quiet vertical gradient, one thin steel-blue accent line above the black pad,
and flat caption buttons with clean one-pixel glyphs. Everything is drawn for
96 DPI, pixel by pixel; nothing is anti-aliased, so nothing blurs when the
frame bands are stretched.

The frame keeps the metrics the calculator window is laid out for: a 185 x 116
picture, a 4-pixel border, a 29-pixel caption band, an 8-pixel bottom band,
19-pixel caption buttons two pixels apart and a 13-pixel system-menu button.
The geometry in skin.ini is written from the same constants that draw the
pictures, so the two cannot drift apart.
"""

import argparse
import os
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "numbrook")


def hexrgb(value):
    return ((value >> 16) & 255, (value >> 8) & 255, value & 255)


def ini_colour(c):
    """skin.ini colours are 0x00BBGGRR, written in decimal."""
    r, g, b = c
    return str(r | (g << 8) | (b << 16))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


# ---------------------------------------------------------------- palette
OUTLINE = hexrgb(0x0C0D0F)      # outer edge of every window piece
HILITE = hexrgb(0x4A4F59)       # one-pixel bevel light (top and left)
SHADOW = hexrgb(0x1B1D21)       # one-pixel bevel dark (bottom and right)
BODY = hexrgb(0x282B31)         # frame charcoal
BAND_TOP = hexrgb(0x3A3E46)     # caption gradient, first row
BAND_BOTTOM = hexrgb(0x2A2D33)  # caption gradient, last row
SEPARATOR = hexrgb(0x16171A)    # line between caption band and pad
ACCENT = hexrgb(0x4C86B0)       # the one accent: steel blue
EDGE = hexrgb(0x141518)         # lip around the black pad
PAD = hexrgb(0x000000)          # the pad itself (client area)

GLYPH = hexrgb(0xC9CED6)        # caption-button glyphs
GLYPH_HOT = hexrgb(0xF2F4F7)
GLYPH_DIM = hexrgb(0x70767F)    # inactive window
HOT_FILL = hexrgb(0x454A54)     # button under the cursor
HOT_RIM = hexrgb(0x535964)
DOWN_FILL = hexrgb(0x1D1F23)
DOWN_RIM = hexrgb(0x141518)
CLOSE_HOT = hexrgb(0xB0434A)    # close button under the cursor: muted red
CLOSE_HOT_RIM = hexrgb(0xC2555C)
CLOSE_DOWN = hexrgb(0x8C3238)

TEXT = hexrgb(0xDDE1E7)         # caption text, active window
TEXT_DIM = hexrgb(0x7F858E)     # caption text, inactive window
TEXT_SHADOW = hexrgb(0x0E0F11)
LABEL_FILL = hexrgb(0x24272C)
LABEL_TOP = hexrgb(0x17181B)
LABEL_BOTTOM = hexrgb(0x41464F)

MENU_BG = hexrgb(0x25282D)
MENU_HILITE = hexrgb(0x3E424B)
MENU_TEXT = hexrgb(0xD6DAE0)
MENU_TEXT_HOT = hexrgb(0xFFFFFF)
MENU_TEXT_OFF = hexrgb(0x686D76)
MENU_HOT = hexrgb(0x2F5273)     # highlighted item: dimmed accent
MENU_HOT_RIM = hexrgb(0x3D6A92)
MENU_LINE_DARK = hexrgb(0x17181B)
MENU_LINE_LIGHT = hexrgb(0x393D45)

# ---------------------------------------------------------------- frame metrics
PW, PH = 185, 116
CLIENT = (4, 29, 181, 108)
LEFT_TOP, RIGHT_TOP = (9, 31), (176, 31)
LEFT_BOTTOM, RIGHT_BOTTOM = (7, 104), (177, 105)
HIT_POINTS = ((7, 9), (174, 8), (7, 105), (175, 106))
MASK_RECT = (4, 5, 181, 112)
# Pixels left out at each side of the first rows: the bevelled top corners.
TOP_CUT = (6, 4, 3, 2, 1, 1)
CAPTION_RECT = (5, 5, 180, 24)
BUTTON = 19                      # caption buttons are BUTTON x BUTTON
SYSBUTTON = 13                   # the system-menu button
BUTTONS_OFFSET = 2
BORDER_WIDTH = 3
BAND_FIRST, BAND_LAST = 2, 26    # rows of the caption gradient
CAPTION_SKIN = (6, 5, 179, 27)   # the caption object on the frame picture
CAPTION_FONT = ("Tahoma", 14)


def band_colour(y):
    """Caption band colour of frame row y (the band is flat along x)."""
    y = min(max(y, BAND_FIRST), BAND_LAST)
    return mix(BAND_TOP, BAND_BOTTOM, (y - BAND_FIRST) / (BAND_LAST - BAND_FIRST))


class Image:
    """RGB pixels, row-major, top row first."""

    def __init__(self, w, h, fill=(0, 0, 0)):
        self.w, self.h = w, h
        self.px = [fill] * (w * h)

    def get(self, x, y):
        return self.px[y * self.w + x]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def fill(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y * self.w + x] = c

    def hline(self, x0, x1, y, c):
        self.fill(x0, y, x1, y + 1, c)

    def vline(self, x, y0, y1, c):
        self.fill(x, y0, x + 1, y1, c)

    def paste(self, src, dx, dy, sx0=0, sy0=0, sx1=None, sy1=None):
        sx1 = src.w if sx1 is None else sx1
        sy1 = src.h if sy1 is None else sy1
        for y in range(sy0, sy1):
            for x in range(sx0, sx1):
                self.put(dx + x - sx0, dy + y - sy0, src.get(x, y))

    def crop(self, x0, y0, x1, y1):
        out = Image(x1 - x0, y1 - y0)
        out.paste(self, 0, 0, x0, y0, x1, y1)
        return out

    def scaled(self, w, h):
        """Nearest-neighbour resize, as a plain stretched copy does it."""
        out = Image(w, h)
        for y in range(h):
            sy = y * self.h // h
            for x in range(w):
                out.px[y * w + x] = self.px[sy * self.w + x * self.w // w]
        return out


def rounded(img, x0, y0, x1, y1, fill, rim=None, cut=1, top=None, bottom=None):
    """A rectangle with `cut` pixels taken off each corner diagonally.

    `rim` draws a one-pixel outline; `top`/`bottom` override the rim's top and
    bottom rows (an inset or raised look)."""
    for y in range(y0, y1):
        inset = 0
        if y - y0 < cut:
            inset = cut - (y - y0)
        elif y1 - 1 - y < cut:
            inset = cut - (y1 - 1 - y)
        img.hline(x0 + inset, x1 - inset, y, fill)
        if rim is not None:
            edge = rim
            if y == y0 and top is not None:
                edge = top
            if y == y1 - 1 and bottom is not None:
                edge = bottom
            if y in (y0, y1 - 1):
                img.hline(x0 + inset, x1 - inset, y, edge)
            else:
                img.put(x0 + inset, y, edge)
                img.put(x1 - 1 - inset, y, edge)
    if rim is not None and cut > 0:
        # close the diagonal so the outline reads as one unbroken line
        for k in range(cut):
            for (x, y) in ((x0 + k, y0 + cut - k), (x1 - 1 - k, y0 + cut - k),
                           (x0 + k, y1 - 1 - cut + k), (x1 - 1 - k, y1 - 1 - cut + k)):
                img.put(x, y, rim)


def plot(img, ox, oy, rows, colour, marks="#"):
    """Draws a glyph given as text rows; characters in `marks` are inked."""
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch in marks:
                img.put(ox + x, oy + y, colour)


# ---------------------------------------------------------------- frame
def frame_mask():
    """True where the window is: everything but the bevelled top corners."""
    inside = [[True] * PW for _ in range(PH)]
    for y, cut in enumerate(TOP_CUT):
        for x in range(PW):
            if x < cut or x >= PW - cut:
                inside[y][x] = False
    return inside


def ring_depth(inside, w, h, x, y, limit=3):
    """Chebyshev distance from (x, y) to the nearest pixel outside the shape
    (the picture's own edge counts as outside), capped at `limit`."""
    if not inside[y][x]:
        return -1
    for d in range(limit):
        for yy in range(y - d - 1, y + d + 2):
            for xx in range(x - d - 1, x + d + 2):
                if max(abs(xx - x), abs(yy - y)) != d + 1:
                    continue
                if not (0 <= xx < w and 0 <= yy < h) or not inside[yy][xx]:
                    return d
    return limit


def draw_frame():
    inside = frame_mask()
    img = Image(PW, PH, BODY)
    cl, ct, cr, cb = CLIENT
    for y in range(PH):
        for x in range(PW):
            d = ring_depth(inside, PW, PH, x, y)
            if d < 0:
                c = OUTLINE  # outside the mask: never shown
            elif d == 0:
                c = OUTLINE
            elif d == 1:
                # light on the top edge (bevel included) and the left side,
                # dark on the right side and the bottom
                top_edge = y <= len(TOP_CUT)
                c = HILITE if top_edge or (x < PW // 2 and y < PH - 2) else SHADOW
            elif y <= BAND_LAST:
                c = band_colour(y)
            elif y == BAND_LAST + 1:
                c = SEPARATOR
            elif y == ct - 1:
                c = ACCENT if cl - 1 <= x <= cr else BODY
            elif ct <= y < cb:
                if cl <= x < cr:
                    c = PAD
                elif x == cl - 1 or x == cr:
                    c = EDGE
                else:
                    c = BODY
            elif y == cb:
                c = EDGE if cl - 1 <= x <= cr else BODY
            else:
                c = BODY
            img.put(x, y, c)
    # a quiet size grip in the bottom-right corner piece
    for (gx, gy) in ((PW - 6, PH - 6), (PW - 6, PH - 4), (PW - 8, PH - 4)):
        img.put(gx, gy, HILITE)
        img.put(gx + 1, gy + 1, OUTLINE)
    return img


# ---------------------------------------------------------------- caption buttons
# Glyphs are 9 x 9, drawn at (5, 5) in a 19 x 19 button.
GLYPHS = {
    "close": [
        "##.....##",
        "###...###",
        ".###.###.",
        "..#####..",
        "...###...",
        "..#####..",
        ".###.###.",
        "###...###",
        "##.....##",
    ],
    "maximize": [
        "#########",
        "#########",
        "#.......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#########",
    ],
    "restore": [
        "...######",
        "...######",
        "...#....#",
        "######..#",
        "######..#",
        "#....####",
        "#....#...",
        "#....#...",
        "######...",
    ],
    "minimize": [
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        "#########",
        "#########",
    ],
    "rollup": [
        ".........",
        ".........",
        "....#....",
        "...###...",
        "..##.##..",
        ".##...##.",
        "##.....##",
        ".........",
        ".........",
    ],
    "rolldown": [
        ".........",
        ".........",
        "##.....##",
        ".##...##.",
        "..##.##..",
        "...###...",
        "....#....",
        ".........",
        ".........",
    ],
    "tray": [
        "....#....",
        "....#....",
        "....#....",
        "..#.#.#..",
        "...###...",
        "....#....",
        ".........",
        "#########",
        "#########",
    ],
}
# Rows of the button picture, top to bottom; the columns are the looks.
BUTTON_ROWS = ["close", "maximize", "restore", "minimize", "rollup", "rolldown", "tray"]
LOOKS = ["normal", "active", "down", "inactive"]

# The system-menu button: the program's mark, a tiny pad with an equals sign.
SYSGLYPH = [
    ".#######.",
    "#.......#",
    "#.=====.#",
    "#.......#",
    "#.=====.#",
    "#.......#",
    ".#######.",
]


def draw_button_cell(img, x0, y0, size, look, glyph, close=False, gw=9, accent=None):
    """One caption button: its background repeats the caption band rows it
    covers on the frame (the band is flat along x), so a plain copy blends."""
    band_y = CAPTION_RECT[1] if size == BUTTON else sysbutton_y()
    for y in range(size):
        img.hline(x0, x0 + size, y0 + y, band_colour(band_y + y))
    ink, dy = GLYPH, 0
    if look == "active":
        if close:
            rounded(img, x0, y0, x0 + size, y0 + size, CLOSE_HOT, CLOSE_HOT_RIM, cut=2)
        else:
            rounded(img, x0, y0, x0 + size, y0 + size, HOT_FILL, HOT_RIM, cut=2)
        ink = GLYPH_HOT
    elif look == "down":
        if close:
            rounded(img, x0, y0, x0 + size, y0 + size, CLOSE_DOWN, DOWN_RIM, cut=2)
            ink = GLYPH_HOT
        else:
            rounded(img, x0, y0, x0 + size, y0 + size, DOWN_FILL, DOWN_RIM, cut=2,
                    bottom=HOT_RIM)
        dy = 1  # pressed: the glyph sinks by one pixel
    elif look == "inactive":
        ink = GLYPH_DIM
    gx = x0 + (size - gw) // 2
    gy = y0 + (size - len(glyph)) // 2 + dy
    plot(img, gx, gy, glyph, ink, marks="#=")
    if accent is not None and look != "inactive":
        plot(img, gx, gy, glyph, accent, marks="=")


def sysbutton_y():
    """Frame row of the system-menu button's top: centred on the caption rect."""
    t, b = CAPTION_RECT[1], CAPTION_RECT[3]
    return t + (b - t) // 2 - SYSBUTTON // 2


def draw_buttons():
    """Picture 0: caption buttons, one row per glyph, one column per look; the
    system-menu button's looks form the last row."""
    w = BUTTON * len(LOOKS)
    h = BUTTON * len(BUTTON_ROWS) + SYSBUTTON
    img = Image(w, h, BODY)
    for r, name in enumerate(BUTTON_ROWS):
        for c, look in enumerate(LOOKS):
            draw_button_cell(img, c * BUTTON, r * BUTTON, BUTTON, look, GLYPHS[name],
                             close=(name == "close"))
    for c, look in enumerate(LOOKS):
        draw_button_cell(img, c * BUTTON, len(BUTTON_ROWS) * BUTTON, SYSBUTTON, look,
                         SYSGLYPH, gw=len(SYSGLYPH[0]), accent=ACCENT)
    return img


def button_rect(row, look):
    x = LOOKS.index(look) * BUTTON
    y = BUTTON_ROWS.index(row) * BUTTON
    return (x, y, x + BUTTON, y + BUTTON)


def sysbutton_rect(look):
    x = LOOKS.index(look) * BUTTON
    y = len(BUTTON_ROWS) * BUTTON
    return (x, y, x + SYSBUTTON, y + SYSBUTTON)


# ---------------------------------------------------------------- caption label
LABEL_W, LABEL_H = 40, 18
LABEL_TEXT = (8, 2, 32, 16)      # text area inside the label
LABEL_ENDS = 6                   # fixed ends; the middle column repeats


def draw_caption_label():
    """Picture 1: the inset label behind the caption text; the top one for an
    inactive window, the one below it (with a faint accent rim) for the active
    window. Corners show the caption band rows the label lands on."""
    img = Image(LABEL_W, LABEL_H * 2, BODY)
    label_top = 6  # frame row where the label lands (see skin.ini caption1)
    for k in range(2):
        y0 = k * LABEL_H
        for y in range(LABEL_H):
            img.hline(0, LABEL_W, y0 + y, band_colour(label_top + y))
        rounded(img, 0, y0, LABEL_W, y0 + LABEL_H, LABEL_FILL, LABEL_FILL, cut=2,
                top=LABEL_TOP, bottom=LABEL_BOTTOM if k == 0 else mix(LABEL_BOTTOM, ACCENT, 0.55))
    return img


# ---------------------------------------------------------------- popup window
POP = 32
POP_ITEMS = (3, 3, 29, 29)
POP_POINTS = ((6, 6), (26, 6), (6, 26), (26, 26))
POP_CUT = (2, 1)


def popup_mask():
    inside = [[True] * POP for _ in range(POP)]
    for i, cut in enumerate(POP_CUT):
        for y in (i, POP - 1 - i):
            for x in range(POP):
                if x < cut or x >= POP - cut:
                    inside[y][x] = False
    return inside


def draw_popup():
    """Picture 2: the pop-up menu window (and hint window); picture 3 its mask."""
    inside = popup_mask()
    img = Image(POP, POP, MENU_BG)
    for y in range(POP):
        for x in range(POP):
            d = ring_depth(inside, POP, POP, x, y, limit=2)
            if d <= 0:
                img.put(x, y, OUTLINE)
            elif d == 1:
                img.put(x, y, MENU_HILITE if (y < POP // 2 and x < POP - 2) or x < 2 else SHADOW)
    return img, inside


# ---------------------------------------------------------------- menu items
ITEM_W, ITEM_H = 48, 20
DIVIDER_H = 7
MARK = 12
ARROW_W = 8
ITEM_TEXT = (8, 0, 40, 20)
ITEM_ENDS = 4
DIVIDER_ENDS = 6

CHECK = [
    "............",
    "............",
    "..........#.",
    ".........##.",
    "........##..",
    ".#.....##...",
    ".##...##....",
    "..##.##.....",
    "...###......",
    "....#.......",
    "............",
    "............",
]
RADIO = [
    "............",
    "............",
    "............",
    "....####....",
    "...######...",
    "...######...",
    "...######...",
    "...######...",
    "....####....",
    "............",
    "............",
    "............",
]
ARROW = [
    "........",
    "........",
    "..#.....",
    "..##....",
    "..###...",
    "..####..",
    "..###...",
    "..##....",
    "..#.....",
    "........",
    "........",
    "........",
]


def menu_rects():
    y = 0
    rects = {}
    rects["skinrect"] = (0, y, ITEM_W, y + ITEM_H); y += ITEM_H
    rects["activeskinrect"] = (0, y, ITEM_W, y + ITEM_H); y += ITEM_H
    rects["dividerrect"] = (0, y, ITEM_W, y + DIVIDER_H); y += DIVIDER_H
    x = 0
    for key in ("checkimagerect", "activecheckimagerect", "radioimagerect", "activeradioimagerect"):
        rects[key] = (x, y, x + MARK, y + MARK); x += MARK
    y += MARK
    rects["arrowimagerect"] = (0, y, ARROW_W, y + MARK)
    rects["activearrowimagerect"] = (ARROW_W, y, 2 * ARROW_W, y + MARK)
    y += MARK
    return rects, y


def draw_menuitem():
    """Picture 4: the MENUITEM object: normal and highlighted item, divider,
    check, radio and submenu-arrow marks for both looks."""
    rects, h = menu_rects()
    img = Image(ITEM_W, h, MENU_BG)
    x0, y0, x1, y1 = rects["activeskinrect"]
    rounded(img, x0 + 1, y0 + 1, x1 - 1, y1 - 1, MENU_HOT, MENU_HOT_RIM, cut=2, bottom=MENU_HOT)
    x0, y0, x1, y1 = rects["dividerrect"]
    img.hline(x0 + DIVIDER_ENDS, x1 - DIVIDER_ENDS, y0 + 3, MENU_LINE_DARK)
    img.hline(x0 + DIVIDER_ENDS, x1 - DIVIDER_ENDS, y0 + 4, MENU_LINE_LIGHT)
    for key, glyph, hot in (("checkimagerect", CHECK, False), ("activecheckimagerect", CHECK, True),
                            ("radioimagerect", RADIO, False), ("activeradioimagerect", RADIO, True),
                            ("arrowimagerect", ARROW, False), ("activearrowimagerect", ARROW, True)):
        x0, y0, x1, y1 = rects[key]
        img.fill(x0, y0, x1, y1, MENU_HOT if hot else MENU_BG)
        plot(img, x0, y0, glyph, MENU_TEXT_HOT if hot else MENU_TEXT)
    return img, rects


# ---------------------------------------------------------------- skin controls
CTRL_FACE = hexrgb(0x33373E)
CTRL_FACE_HOT = hexrgb(0x3D424A)
CTRL_FACE_DOWN = hexrgb(0x24272C)
CTRL_RIM = hexrgb(0x15161A)
CTRL_LIGHT = hexrgb(0x4E535D)
FIELD = hexrgb(0x1A1C20)


def draw_controls():
    """Picture 5: a few skinned controls: push button looks, panel, check box
    and radio button marks, edit field and the scroll-bar parts."""
    img = Image(224, 120, BODY)
    rects = {}
    # push button, 48 x 22: normal, hot, down, focused, disabled
    for i, (name, face, top) in enumerate((("button", CTRL_FACE, CTRL_LIGHT),
                                           ("button_active", CTRL_FACE_HOT, CTRL_LIGHT),
                                           ("button_down", CTRL_FACE_DOWN, CTRL_RIM),
                                           ("button_focused", CTRL_FACE, ACCENT),
                                           ("button_disabled", BODY, BODY))):
        y = i * 22
        rounded(img, 0, y, 48, y + 22, face, CTRL_RIM, cut=2)
        img.hline(3, 45, y + 1, top)
        if name == "button_focused":
            for x in (1, 46):
                img.vline(x, y + 3, y + 19, mix(ACCENT, face, 0.4))
        rects[name] = (0, y, 48, y + 22)
    # panel, 32 x 32
    img.fill(48, 0, 80, 32, BODY)
    img.hline(48, 80, 0, HILITE); img.vline(48, 0, 32, HILITE)
    img.hline(48, 80, 31, SHADOW); img.vline(79, 0, 32, SHADOW)
    rects["panel"] = (48, 0, 80, 32)
    # edit field, 32 x 22: sunken
    img.fill(48, 32, 80, 54, FIELD)
    img.hline(48, 80, 32, CTRL_RIM); img.vline(48, 32, 54, CTRL_RIM)
    img.hline(48, 80, 53, CTRL_LIGHT); img.vline(79, 32, 54, CTRL_LIGHT)
    rects["edit"] = (48, 32, 80, 54)
    img.fill(48, 54, 80, 76, FIELD)
    img.hline(48, 80, 54, ACCENT); img.vline(48, 54, 76, ACCENT)
    img.hline(48, 80, 75, ACCENT); img.vline(79, 54, 76, ACCENT)
    rects["edit_active"] = (48, 54, 80, 76)
    # check box and radio marks, 13 x 13: unchecked, checked, hot unchecked, hot checked
    for i, (hot, checked) in enumerate(((False, False), (False, True), (True, False), (True, True))):
        x = 80 + i * 13
        rounded(img, x, 0, x + 13, 13, FIELD, ACCENT if hot else CTRL_LIGHT, cut=1)
        if checked:
            plot(img, x, 1, CHECK, MENU_TEXT)
        rects["check%d" % i] = (x, 0, x + 13, 13)
        rounded(img, x, 13, x + 13, 26, FIELD, ACCENT if hot else CTRL_LIGHT, cut=4)
        if checked:
            plot(img, x, 13, RADIO, MENU_TEXT)
        rects["radio%d" % i] = (x, 13, x + 13, 26)
    # scroll bar parts, 16 pixels thick
    arrows = {
        "up": ["", "", "", "", "", "", ".......##", "......####", ".....######", "....########"],
        "down": ["", "", "", "", "", "", "....########", ".....######", "......####", ".......##"],
        "left": ["", "", "", "", "........#", ".......##", "......###", ".....####",
                 "......###", ".......##", "........#"],
        "right": ["", "", "", "", ".......#", ".......##", ".......###", ".......####",
                  ".......###", ".......##", ".......#"],
    }
    img.fill(132, 0, 148, 64, FIELD)
    rects["vtrack"] = (132, 0, 148, 64)
    img.fill(132, 104, 196, 120, FIELD)
    rects["htrack"] = (132, 104, 196, 120)
    for j, (state, face) in enumerate((("", CTRL_FACE), ("active", CTRL_FACE_HOT), ("down", CTRL_FACE_DOWN))):
        x = 148 + j * 16
        for k, d in enumerate(("up", "down", "left", "right")):
            y = k * 16
            rounded(img, x, y, x + 16, y + 16, face, CTRL_RIM, cut=1)
            plot(img, x, y, arrows[d], GLYPH)
            rects["%s%s" % (d, state)] = (x, y, x + 16, y + 16)
        # thumbs: vertical 16 x 24, horizontal 24 x 16
        y = 64
        rounded(img, x, y, x + 16, y + 24, face, CTRL_RIM, cut=1)
        img.hline(x + 2, x + 14, y + 1, CTRL_LIGHT)
        rects["vthumb%s" % state] = (x, y, x + 16, y + 24)
        tx = 132 + j * 24 if j < 2 else 196
        ty = 88 if j < 2 else 64
        rounded(img, tx, ty, tx + 24, ty + 16, face, CTRL_RIM, cut=1)
        img.hline(tx + 2, tx + 22, ty + 1, CTRL_LIGHT)
        rects["hthumb%s" % state] = (tx, ty, tx + 24, ty + 16)
    return img, rects


# ---------------------------------------------------------------- BMP files
DPI96 = 3780  # pixels per metre


def bmp_picture(img):
    """8-bit palette BMP when the picture has at most 256 colours, else 24-bit."""
    colours = sorted(set(img.px))
    if len(colours) <= 256:
        index = {c: i for i, c in enumerate(colours)}
        stride = (img.w + 3) & ~3
        rows = []
        for y in range(img.h - 1, -1, -1):
            row = bytes(index[img.px[y * img.w + x]] for x in range(img.w))
            rows.append(row + b"\0" * (stride - img.w))
        palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in colours)
        return bmp_file(img.w, img.h, 8, palette, len(colours), b"".join(rows))
    stride = (img.w * 3 + 3) & ~3
    rows = []
    for y in range(img.h - 1, -1, -1):
        row = b"".join(struct.pack("<BBB", b, g, r) for (r, g, b) in img.px[y * img.w:(y + 1) * img.w])
        rows.append(row + b"\0" * (stride - img.w * 3))
    return bmp_file(img.w, img.h, 24, b"", 0, b"".join(rows))


def bmp_mask(inside):
    """1-bit BMP: palette entry 0 black (inside the window), 1 white."""
    h, w = len(inside), len(inside[0])
    stride = ((w + 31) // 32) * 4
    rows = []
    for y in range(h - 1, -1, -1):
        bits = bytearray(stride)
        for x in range(w):
            if not inside[y][x]:
                bits[x >> 3] |= 0x80 >> (x & 7)
        rows.append(bytes(bits))
    palette = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    return bmp_file(w, h, 1, palette, 2, b"".join(rows))


def bmp_file(w, h, bits, palette, used, pixels):
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, len(pixels), DPI96, DPI96, used, 0)
    offset = 14 + len(info) + len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return head + info + palette + pixels


# ---------------------------------------------------------------- skin.ini
def r4(r):
    return "%d,%d,%d,%d" % r


def p2(p):
    return "%d,%d" % p


PICTURES = ["buttons.bmp", "caption.bmp", "popup.bmp", "popupmask.bmp", "menuitem.bmp", "controls.bmp"]
PIC_BUTTONS, PIC_CAPTION, PIC_POPUP, PIC_POPUPMASK, PIC_MENU, PIC_CONTROLS = range(6)


def skin_ini(menu, ctrl):
    L = []
    add = L.append

    def section(name, *pairs):
        add("[%s]" % name)
        for k, v in pairs:
            add("%s=%s" % (k, v))
        add("")

    add("; Numbrook: a dark, calm frame for the black pad.")
    add("; Drawn by skins/generate.py; edit the script, not the pictures.")
    add("")
    section("VERSION",
            ("ver", "1"),
            ("skinname", "Numbrook Slate"),
            ("skinauthor", "Numbrook developers"),
            ("skincomments", "Charcoal frame, steel-blue accent, for 96 DPI"))
    section("PICTURES",
            ("picture", "frame.bmp"),
            ("inactivepicture", ""),
            ("mask", "mask.bmp"),
            ("activepicturescount", str(len(PICTURES))),
            *[(str(i), name) for i, name in enumerate(PICTURES)])
    section("FORMINFO",
            ("lefttoppoint", p2(LEFT_TOP)),
            ("righttoppoint", p2(RIGHT_TOP)),
            ("leftbottompoint", p2(LEFT_BOTTOM)),
            ("rightbottompoint", p2(RIGHT_BOTTOM)),
            ("clientrect", r4(CLIENT)),
            ("bgpictureindex", "-1"),
            ("mdibgpictureindex", "-1"),
            # every band is flat along its length: stretching keeps it crisp
            ("leftstretch", "1"),
            ("rightstretch", "1"),
            ("topstretch", "1"),
            ("bottomstretch", "1"),
            ("stretcheffect", "0"),
            ("stretchtype", "stfull"),
            ("mdibgstretcheffect", "0"),
            ("mdibgstretchtype", "stfull"),
            ("maskrectarea", r4(MASK_RECT)),
            ("hittestlefttoppoint", p2(HIT_POINTS[0])),
            ("hittestrighttoppoint", p2(HIT_POINTS[1])),
            ("hittestleftbottompoint", p2(HIT_POINTS[2])),
            ("hittestrightbottompoint", p2(HIT_POINTS[3])),
            ("buttonsrect", "0,0,0,0"),
            ("captionrect", r4(CAPTION_RECT)),
            ("buttonsoffset", str(BUTTONS_OFFSET)),
            ("buttonsinleft", "0"),
            ("mainmenupopupup", "0"),
            ("borderwidth", str(BORDER_WIDTH)),
            ("formminwidth", "0"),
            ("mditabstransparent", "0"),
            ("mainmenubartransparent", "0"),
            ("autorenderinginactiveimage", "0"),
            ("inactiveeffect", "iedarkness"))
    section("POPUPWINDOW",
            ("windowpictureindex", str(PIC_POPUP)),
            ("maskpictureindex", str(PIC_POPUPMASK)),
            ("lefttoppoint", p2(POP_POINTS[0])),
            ("righttoppoint", p2(POP_POINTS[1])),
            ("leftbottompoint", p2(POP_POINTS[2])),
            ("rightbottompoint", p2(POP_POINTS[3])),
            ("itemsrect", r4(POP_ITEMS)),
            ("scrollmarkercolor", ini_colour(GLYPH_DIM)),
            ("scrollmarkeractivecolor", ini_colour(GLYPH_HOT)),
            ("leftstretch", "1"),
            ("rightstretch", "1"),
            ("topstretch", "1"),
            ("bottomstretch", "1"),
            ("stretcheffect", "1"),
            ("stretchtype", "stfull"))
    section("HINTWINDOW",
            ("windowpictureindex", str(PIC_POPUP)),
            ("maskpictureindex", str(PIC_POPUPMASK)),
            ("lefttoppoint", p2(POP_POINTS[0])),
            ("righttoppoint", p2(POP_POINTS[1])),
            ("leftbottompoint", p2(POP_POINTS[2])),
            ("rightbottompoint", p2(POP_POINTS[3])),
            ("clientrect", "5,4,27,28"),
            ("fontname", "Tahoma"),
            ("fontheight", "13"),
            ("fontstyle", ""),
            ("fontcolor", ini_colour(MENU_TEXT)),
            ("leftstretch", "1"),
            ("rightstretch", "1"),
            ("topstretch", "1"),
            ("bottomstretch", "1"),
            ("stretcheffect", "1"),
            ("stretchtype", "stfull"))
    section("SKINCOLORS",
            ("cbtnface", ini_colour(BODY)),
            ("cbtntext", ini_colour(MENU_TEXT)),
            ("cwindow", ini_colour(FIELD)),
            ("cwindowtext", ini_colour(MENU_TEXT)),
            ("chighlight", ini_colour(MENU_HOT)),
            ("chighlighttext", ini_colour(MENU_TEXT_HOT)),
            ("cbtnhighlight", ini_colour(HILITE)),
            ("cbtnshadow", ini_colour(SHADOW)))

    objects = [("MENUITEM", "menuitem"), ("caption1", "caption"),
               ("closebutton", "stdbutton"), ("maxbutton", "stdbutton"),
               ("minbutton", "stdbutton"), ("rollupbutton", "stdbutton"),
               ("sysmenubutton", "stdbutton"), ("traybutton", "stdbutton")]
    section("SKINOBJECTS", ("count", str(len(objects))),
            *[(str(i), "%s:%s" % o) for i, o in enumerate(objects)])

    section("MENUITEM",
            ("hint", ""),
            ("activepictureindex", str(PIC_MENU)),
            ("skinrectinapicture", "1"),
            ("skinrect", r4(menu["skinrect"])),
            ("activeskinrect", r4(menu["activeskinrect"])),
            ("inactiveskinrect", "0,0,0,0"),
            ("morphing", "0"),
            ("morphkind", "mkdefault"),
            ("itemleftoffset", str(ITEM_ENDS)),
            ("itemrightoffset", str(ITEM_ENDS)),
            ("dividerrect", r4(menu["dividerrect"])),
            ("dividerleftoffset", str(DIVIDER_ENDS)),
            ("dividerrightoffset", str(DIVIDER_ENDS)),
            ("textrect", r4(ITEM_TEXT)),
            ("imagerect", "0,0,0,0"),
            ("fontname", "Tahoma"),
            ("fontheight", "14"),
            ("fontstyle", ""),
            ("fontcolor", ini_colour(MENU_TEXT)),
            ("activefontcolor", ini_colour(MENU_TEXT_HOT)),
            ("unenabledfontcolor", ini_colour(MENU_TEXT_OFF)),
            ("stretcheffect", "1"),
            ("inactivestretcheffect", "1"),
            ("dividerstretcheffect", "1"),
            ("animateskinrect", "0,0,0,0"),
            ("framecount", "0"),
            ("animateinterval", "25"),
            ("inactiveanimation", "0"),
            ("useimagecolor", "1"),
            ("imagecolor", ini_colour(MENU_TEXT)),
            ("activeimagecolor", ini_colour(MENU_TEXT_HOT)),
            ("inactivetransparent", "0"),
            ("checkimagerect", r4(menu["checkimagerect"])),
            ("activecheckimagerect", r4(menu["activecheckimagerect"])),
            ("radioimagerect", r4(menu["radioimagerect"])),
            ("activeradioimagerect", r4(menu["activeradioimagerect"])),
            ("arrowimagerect", r4(menu["arrowimagerect"])),
            ("activearrowimagerect", r4(menu["activearrowimagerect"])))

    caption_w = CAPTION_SKIN[2] - CAPTION_SKIN[0]
    section("caption1",
            ("hint", ""),
            ("activepictureindex", str(PIC_CAPTION)),
            ("skinrectinapicture", "0"),
            ("skinrect", r4(CAPTION_SKIN)),
            ("activeskinrect", "0,0,0,0"),
            ("inactiveskinrect", "0,0,0,0"),
            ("morphing", "0"),
            ("morphkind", "mkdefault"),
            ("textrect", r4((0, 0, caption_w, 19))),
            ("fontname", CAPTION_FONT[0]),
            ("fontheight", str(CAPTION_FONT[1])),
            ("fontstyle", ""),
            ("fontcolor", ini_colour(TEXT_DIM)),
            ("activefontcolor", ini_colour(TEXT)),
            ("alignment", "tacenter"),
            ("light", "0"),
            ("lightcolor", "0"),
            ("activelightcolor", "0"),
            ("shadow", "1"),
            ("shadowcolor", ini_colour(TEXT_SHADOW)),
            ("activeshadowcolor", ini_colour(TEXT_SHADOW)),
            ("framerect", r4((0, 0, LABEL_W, LABEL_H))),
            ("activeframerect", r4((0, LABEL_H, LABEL_W, 2 * LABEL_H))),
            ("frametextrect", r4(LABEL_TEXT)),
            ("frameleftoffset", str(LABEL_ENDS)),
            ("framerightoffset", str(LABEL_ENDS)),
            ("stretcheffect", "0"),
            ("animateskinrect", "0,0,0,0"),
            ("framecount", "0"),
            ("animateinterval", "25"),
            ("inactiveanimation", "0"),
            ("fullframe", "0"))

    def std_button(name, hint, command, row, restore=None):
        """A caption button from its BUTTON_ROWS row; row None: the system-menu button."""
        def rect(look):
            return button_rect(row, look) if row else sysbutton_rect(look)
        pairs = [("hint", hint),
                 ("activepictureindex", str(PIC_BUTTONS)),
                 ("skinrectinapicture", "1"),
                 ("skinrect", r4(rect("normal"))),
                 ("activeskinrect", r4(rect("active"))),
                 ("inactiveskinrect", r4(rect("inactive"))),
                 ("morphing", "1"),
                 ("morphkind", "mkdefault"),
                 ("downrect", r4(rect("down"))),
                 ("disableskinrsect", "0,0,0,0"),
                 ("command", command)]
        if restore:
            pairs += [("restorerect", r4(button_rect(restore, "normal"))),
                      ("restoreactiverect", r4(button_rect(restore, "active"))),
                      ("restoredownrect", r4(button_rect(restore, "down"))),
                      ("restoreinactiverect", r4(button_rect(restore, "inactive")))]
        section(name, *pairs)

    std_button("closebutton", "Close", "cmclose", "close")
    std_button("maxbutton", "Maximize", "cmmaximize", "maximize", restore="restore")
    std_button("minbutton", "Minimize", "cmminimize", "minimize", restore="restore")
    std_button("rollupbutton", "RollUp", "cmrollup", "rollup", restore="rolldown")
    std_button("sysmenubutton", "System menu", "cmsysmenu", None)
    std_button("traybutton", "MinimizeToTray", "cmminimizetotray", "tray")

    controls = [("button", "button"), ("panel", "panel"), ("checkbox", "checkradio"),
                ("radiobutton", "checkradio"), ("edit", "edit"), ("memo", "memo"),
                ("label", "stdlabel"), ("vscrollbar", "scrollbar"), ("hscrollbar", "scrollbar")]
    section("SKINCONTROLS", ("count", str(len(controls))),
            *[(str(i), "%s:%s" % c) for i, c in enumerate(controls)])

    def framed(rect, ends, stretch="1"):
        x0, y0, x1, y1 = rect
        w, h = x1 - x0, y1 - y0
        return [("pictureindex", str(PIC_CONTROLS)),
                ("maskpictureindex", "-1"),
                ("skinrect", r4(rect)),
                ("lefttoppoint", p2((ends, ends))),
                ("righttoppoint", p2((w - ends, ends))),
                ("leftbottompoint", p2((ends, h - ends))),
                ("rightbottompoint", p2((w - ends, h - ends))),
                ("clientrect", r4((ends, ends, w - ends, h - ends))),
                ("leftstretch", stretch), ("topstretch", stretch),
                ("rightstretch", stretch), ("bottomstretch", stretch),
                ("stretcheffect", stretch), ("stretchtype", "stfull")]

    def rel(name, base):
        """A control rectangle relative to the control's own skinrect."""
        x0, y0, x1, y1 = ctrl[name]
        return r4((x0 - base[0], y0 - base[1], x1 - base[0], y1 - base[1]))

    def font(colour=MENU_TEXT):
        return [("fontname", "Tahoma"), ("fontheight", "13"), ("fontstyle", ""),
                ("fontcolor", ini_colour(colour))]

    section("button", *framed(ctrl["button"], 4), *font(),
            ("activefontcolor", ini_colour(MENU_TEXT_HOT)),
            ("downfontcolor", ini_colour(MENU_TEXT)),
            ("disabledfontcolor", ini_colour(MENU_TEXT_OFF)),
            ("activeskinrect", r4(ctrl["button_active"])),
            ("downskinrect", r4(ctrl["button_down"])),
            ("focusedskinrect", r4(ctrl["button_focused"])),
            ("disabledskinrect", r4(ctrl["button_disabled"])),
            ("morphing", "1"), ("morphkind", "mkdefault"),
            ("showfocus", "0"))
    section("panel", *framed(ctrl["panel"], 2), ("bgpictureindex", "-1"),
            ("captionrect", "0,0,0,0"), ("alignment", "tacenter"), *font())
    for name, kind in (("checkbox", "check"), ("radiobutton", "radio")):
        section(name,
                ("pictureindex", str(PIC_CONTROLS)), ("maskpictureindex", "-1"),
                ("skinrect", "0,0,0,0"),
                *font(),
                ("activefontcolor", ini_colour(MENU_TEXT_HOT)),
                ("unenabledfontcolor", ini_colour(MENU_TEXT_OFF)),
                ("framefontcolor", ini_colour(MENU_TEXT)),
                ("checkimagerect", r4(ctrl[kind + "1"])),
                ("uncheckimagerect", r4(ctrl[kind + "0"])),
                ("activecheckimagerect", r4(ctrl[kind + "3"])),
                ("activeuncheckimagerect", r4(ctrl[kind + "2"])),
                ("unenabledcheckimagerect", r4(ctrl[kind + "1"])),
                ("unenableduncheckimagerect", r4(ctrl[kind + "0"])),
                ("morphing", "0"), ("morphkind", "mkdefault"))
    for name in ("edit", "memo"):
        extra = [("bgcolor", ini_colour(FIELD)), ("activebgcolor", ini_colour(FIELD))] if name == "memo" else []
        section(name, *framed(ctrl["edit"], 2), *font(),
                ("disabledfontcolor", ini_colour(MENU_TEXT_OFF)),
                ("activefontcolor", ini_colour(MENU_TEXT_HOT)),
                ("activeskinrect", r4(ctrl["edit_active"])), *extra)
    section("label", ("pictureindex", "-1"), ("maskpictureindex", "-1"), ("skinrect", "0,0,0,0"),
            *font(), ("activefontcolor", ini_colour(ACCENT)))
    for name, track, a, b, thumb in (("vscrollbar", "vtrack", "up", "down", "vthumb"),
                                     ("hscrollbar", "htrack", "left", "right", "hthumb")):
        section(name, *framed(ctrl[track], 0, stretch="1"),
                ("trackarea", rel(track, ctrl[track][:2])),
                ("upbuttonrect", r4(ctrl[a])),
                ("activeupbuttonrect", r4(ctrl[a + "active"])),
                ("downupbuttonrect", r4(ctrl[a + "down"])),
                ("downbuttonrect", r4(ctrl[b])),
                ("activedownbuttonrect", r4(ctrl[b + "active"])),
                ("downdownbuttonrect", r4(ctrl[b + "down"])),
                ("thumbrect", r4(ctrl[thumb])),
                ("activethumbrect", r4(ctrl[thumb + "active"])),
                ("downthumbrect", r4(ctrl[thumb + "down"])),
                ("thumboffset1", "3"), ("thumboffset2", "3"),
                ("thumbtransparent", "0"), ("thumbtransparentcolor", "0"),
                ("thumbstretcheffect", "1"), ("thumbminsize", "12"), ("thumbminpagesize", "0"),
                ("glyphrect", "0,0,0,0"), ("activeglyphrect", "0,0,0,0"), ("downglyphrect", "0,0,0,0"),
                ("glyphtransparent", "0"), ("glyphtransparentcolor", "0"))
    while L and L[-1] == "":
        L.pop()
    return "\n".join(L) + "\n"


# ---------------------------------------------------------------- output
def build():
    frame = draw_frame()
    mask = frame_mask()
    buttons = draw_buttons()
    label = draw_caption_label()
    popup, pmask = draw_popup()
    menu_img, menu = draw_menuitem()
    ctrl_img, ctrl = draw_controls()
    files = {
        "frame.bmp": bmp_picture(frame),
        "mask.bmp": bmp_mask(mask),
        "buttons.bmp": bmp_picture(buttons),
        "caption.bmp": bmp_picture(label),
        "popup.bmp": bmp_picture(popup),
        "popupmask.bmp": bmp_mask(pmask),
        "menuitem.bmp": bmp_picture(menu_img),
        "controls.bmp": bmp_picture(ctrl_img),
        "skin.ini": skin_ini(menu, ctrl).encode("ascii"),
    }
    images = dict(frame=frame, mask=mask, buttons=buttons, label=label, popup=popup,
                  pmask=pmask, menu=menu_img, menurects=menu, controls=ctrl_img)
    return files, images


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--preview", metavar="DIR", help="also write preview PNGs into DIR")
    ap.add_argument("--out", default=OUT, help="skin folder to write (default: skins/numbrook)")
    args = ap.parse_args()
    files, images = build()
    os.makedirs(args.out, exist_ok=True)
    for name, data in sorted(files.items()):
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(data)
    if args.preview:
        import preview  # skins/preview.py: looks only, never part of the skin
        preview.write_all(args.preview, images, sys.modules[__name__])


if __name__ == "__main__":
    sys.path.insert(0, HERE)
    main()
