"""Preview pictures of the skin, for the eye only (never part of the skin).

Composes the calculator window the way the frame lays the skin out: bands
stretched to the window size, the mask's corners, the caption buttons at their
row positions, the caption label and text, and the system menu dropped under
its button. Text is set with ImageMagick, so the fonts only approximate the
ones the program asks Windows for.
"""

import os
import struct
import subprocess
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "package"))
import version  # noqa: E402  package/version.py: the program's version, from app/numbrook.rc

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
DESKTOP = (92, 112, 128)


def png(path, img, scale=1):
    rows = []
    for y in range(img.h * scale):
        sy = y // scale
        row = bytearray(b"\0")
        for x in range(img.w * scale):
            row += bytes(img.px[sy * img.w + x // scale])
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", img.w * scale, img.h * scale, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", raw))
        f.write(chunk(b"IEND", b""))


def text_width(text, size, font=FONT):
    out = subprocess.run(["convert", "-font", font, "-pointsize", str(size), "label:" + text,
                          "-trim", "-format", "%w", "info:"], capture_output=True, text=True)
    return int(out.stdout or 0)


def three_part(g, src, width, left, right):
    """The source resized to `width` keeping `left`/`right` columns fixed and
    repeating the middle."""
    out = g.Image(width, src.h)
    mid = src.crop(left, 0, src.w - right, src.h)
    x = left
    while x < width - right:
        out.paste(mid, x, 0)
        x += mid.w
    out.paste(src.crop(0, 0, left, src.h), 0, 0)
    out.paste(src.crop(src.w - right, 0, src.w, src.h), width - right, 0)
    return out


def stretched_window(g, pic, W, H, lt, rt, lb, rb, client):
    """Frame bands of `pic` for a W x H window, every band stretched."""
    PW, PH = pic.w, pic.h
    cl, ct, cr, cb = client
    T, B, L, R = ct, PH - cb, cl, PW - cr
    dx, dy = W - PW, H - PH
    out = g.Image(W, H, (0, 0, 0))
    top = pic.crop(lt[0], 0, rt[0], T).scaled(rt[0] + dx - lt[0], T)
    out.paste(top, lt[0], 0)
    out.paste(pic.crop(0, 0, lt[0], T), 0, 0)
    out.paste(pic.crop(rt[0], 0, PW, T), rt[0] + dx, 0)
    bot = pic.crop(lb[0], PH - B, rb[0], PH).scaled(rb[0] + dx - lb[0], B)
    out.paste(bot, lb[0], H - B)
    out.paste(pic.crop(0, PH - B, lb[0], PH), 0, H - B)
    out.paste(pic.crop(rb[0], PH - B, PW, PH), rb[0] + dx, H - B)
    S = H - T - B
    for (x0, x1, a, b, dst) in ((0, L, lt, lb, 0), (cr, PW, rt, rb, W - R)):
        side = g.Image(x1 - x0, S)
        m = pic.crop(x0, a[1], x1, b[1]).scaled(x1 - x0, S - (a[1] - ct) - (cb - b[1]))
        side.paste(m, 0, a[1] - ct)
        side.paste(pic.crop(x0, ct, x1, a[1]), 0, 0)
        side.paste(pic.crop(x0, b[1], x1, cb), 0, S - (cb - b[1]))
        out.paste(side, dst, T)
    return out


def cut_corners(g, img, inside, lt, rt, background):
    """Applies a mask whose middle is uniform along x to a stretched copy."""
    PW = len(inside[0])
    dx = img.w - PW
    dy = img.h - len(inside)
    for y in range(img.h):
        half = len(inside) // 2
        my = y if y < half else y - dy
        if y >= half and my < half:
            continue  # the uniform middle rows: nothing cut
        row = inside[my]
        for x in range(img.w):
            mx = x if x < lt[0] else (x - dx if x >= rt[0] + dx else lt[0])
            if not row[mx]:
                img.put(x, y, background)


def window(g, imgs, W, H, active=True, looks=None, rolled=False):
    frame = imgs["frame"]
    win = stretched_window(g, frame, W, H, g.LEFT_TOP, g.RIGHT_TOP, g.LEFT_BOTTOM,
                           g.RIGHT_BOTTOM, g.CLIENT)
    cut_corners(g, win, imgs["mask"], g.LEFT_TOP, g.RIGHT_TOP, DESKTOP)
    looks = looks or {}
    btn = imgs["buttons"]
    places = {"close": W - 24, "minimize": W - 45, "rollup": W - 66}
    for name, x in places.items():
        look = looks.get(name, "normal" if active else "inactive")
        row = "rolldown" if (rolled and name == "rollup") else name
        r = g.button_rect(row, look)
        win.paste(btn, x, 5, *r)
    r = g.sysbutton_rect(looks.get("sys", "normal" if active else "inactive"))
    win.paste(btn, 5, g.sysbutton_y(), *r)
    return win


def write_all(out, imgs, g):
    os.makedirs(out, exist_ok=True)
    title = "柚石文本计算器 " + version.program_version(ROOT)
    tw = text_width(title, 12)
    th = 14
    W, H = 567 + 8, 400 + 37
    shots = {}
    for name, kw in (("active", dict()), ("inactive", dict(active=False)),
                     ("hover_close", dict(looks={"close": "active"})),
                     ("down_min", dict(looks={"minimize": "down", "sys": "active"}))):
        win = window(g, imgs, W, H, **kw)
        shots[name] = win
    # caption object: from the system-menu button's right edge to the leftmost button
    obj_l, obj_t, obj_r = 18, 5, W - 66
    ew = (obj_r - obj_l) - 8 - 8
    x = obj_l + 8 + ew // 2 - tw // 2
    y = obj_t + 2 + 17 // 2 - th // 2
    lab = imgs["label"]
    for name, win in shots.items():
        active = name != "inactive"
        src = lab.crop(0, g.LABEL_H if active else 0, g.LABEL_W, g.LABEL_H * (2 if active else 1))
        lw = g.LABEL_W + tw - (g.LABEL_TEXT[2] - g.LABEL_TEXT[0])
        win.paste(three_part(g, src, lw, g.LABEL_ENDS, g.LABEL_ENDS), x - g.LABEL_TEXT[0],
                  y - g.LABEL_TEXT[1])
        png(os.path.join(out, name + "_bare.png"), win)
        colour = "rgb%s" % (g.TEXT if active else g.TEXT_DIM,)
        pad = ["1+2=3", "", "sqrt(2)*10=14.142135623731", "", "(3+4)^2/7=7", "", ""]
        cmd = ["convert", os.path.join(out, name + "_bare.png"),
               "-font", FONT, "-pointsize", "12", "-gravity", "NorthWest",
               "-fill", "rgb%s" % (g.TEXT_SHADOW,), "-annotate", "+%d+%d" % (x + 1, y - 1), title,
               "-fill", colour, "-annotate", "+%d+%d" % (x, y - 2), title,
               "-font", MONO, "-pointsize", "13", "-fill", "white"]
        for i, line in enumerate(pad):
            cmd += ["-annotate", "+%d+%d" % (6, 31 + i * 18), line]
        cmd.append(os.path.join(out, name + ".png"))
        subprocess.run(cmd, check=True)
        os.remove(os.path.join(out, name + "_bare.png"))
    # the rolled-up window: caption band and bottom band only
    rolled = window(g, imgs, W, 37, rolled=True)
    png(os.path.join(out, "rolled.png"), rolled, scale=2)
    # system menu dropped under its button
    menu_png(out, g, imgs)
    # magnified sheets
    png(os.path.join(out, "buttons_x6.png"), imgs["buttons"], scale=6)
    png(os.path.join(out, "frame_x4.png"), imgs["frame"], scale=4)
    png(os.path.join(out, "menuitem_x6.png"), imgs["menu"], scale=6)
    png(os.path.join(out, "controls_x3.png"), imgs["controls"], scale=3)
    corner = shots["active"].crop(0, 0, 120, 50)
    png(os.path.join(out, "corner_x6.png"), corner, scale=6)
    corner = shots["hover_close"].crop(W - 120, 0, W, 50)
    png(os.path.join(out, "corner_right_x6.png"), corner, scale=6)


def menu_png(out, g, imgs):
    items = [("Minimize", "", True), ("RollUp", "", True), ("-", "", True), ("Close", "Alt+F4", True)]
    widths = []
    for cap, short, _ in items:
        if cap == "-":
            continue
        t = (short + "  " + cap) if short else cap
        widths.append(text_width(t, 12) + 2)
    T, G = max(widths), 19
    tr = g.ITEM_TEXT
    w = T + G + 19 + tr[0] + g.ITEM_W - tr[2] + g.POP + g.POP_ITEMS[0] - g.POP_ITEMS[2]
    h = sum(g.DIVIDER_H if c == "-" else g.ITEM_H for c, _, _ in items) + g.POP + g.POP_ITEMS[1] - g.POP_ITEMS[3]
    pop = imgs["popup"]
    P = g.POP_POINTS
    body = stretched_window(g, pop, w, h, P[0], P[1], P[2], P[3], (P[0][0], P[0][1], P[3][0], P[3][1]))
    mid = pop.crop(P[0][0], P[0][1], P[3][0], P[3][1]).scaled(w - 2 * P[0][0], h - 2 * P[0][1])
    body.paste(mid, P[0][0], P[0][1])
    ia = (g.POP_ITEMS[0], g.POP_ITEMS[1], g.POP_ITEMS[2] + w - g.POP, g.POP_ITEMS[3] + h - g.POP)
    menu, rects = imgs["menu"], imgs["menurects"]
    y = ia[1]
    texts = []
    for i, (cap, short, _) in enumerate(items):
        iw = ia[2] - ia[0]
        if cap == "-":
            src = menu.crop(*rects["dividerrect"])
            body.paste(three_part(g, src, iw, g.DIVIDER_ENDS, g.DIVIDER_ENDS), ia[0], y)
            y += g.DIVIDER_H
            continue
        hot = i == 0
        src = menu.crop(*rects["activeskinrect" if hot else "skinrect"])
        mid = src.crop(g.ITEM_ENDS, 0, src.w - g.ITEM_ENDS, src.h).scaled(iw - 2 * g.ITEM_ENDS, src.h)
        item = three_part(g, src, iw, g.ITEM_ENDS, g.ITEM_ENDS)
        item.paste(mid, g.ITEM_ENDS, 0)
        body.paste(item, ia[0], y)
        colour = g.MENU_TEXT_HOT if hot else g.MENU_TEXT
        texts.append((ia[0] + tr[0] + 16, y + 3, cap, colour))
        if short:
            sw = text_width(short, 12)
            texts.append((ia[0] + iw - tr[0] - 16 - sw, y + 3, short, colour))
        y += g.ITEM_H
    # the mask's corners
    inside = imgs["pmask"]
    for yy in range(h):
        for xx in range(w):
            my = yy if yy < 16 else yy - (h - g.POP)
            mx = xx if xx < 16 else xx - (w - g.POP)
            if 0 <= my < g.POP and 0 <= mx < g.POP and not inside[my][mx] and \
                    (yy < 2 or yy >= h - 2):
                body.put(xx, yy, (0, 0, 0))
    W = 260
    scene = window(g, imgs, W, 140, looks={"sys": "down"})
    ox, oy = 5, g.sysbutton_y() + g.SYSBUTTON
    for yy in range(h):
        for xx in range(w):
            c = body.get(xx, yy)
            if c != (0, 0, 0) or (2 <= yy < h - 2):
                scene.put(ox + xx, oy + yy, c)
    path = os.path.join(out, "menu.png")
    png(path, scene)
    cmd = ["convert", path, "-font", FONT, "-pointsize", "12", "-gravity", "NorthWest"]
    for (x, y, t, c) in texts:
        cmd += ["-fill", "rgb%s" % (c,), "-annotate", "+%d+%d" % (ox + x, oy + y - 1), t]
    cmd += ["-scale", "300%", os.path.join(out, "menu_x3.png")]
    subprocess.run(cmd, check=True)
