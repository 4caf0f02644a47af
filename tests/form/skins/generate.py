#!/usr/bin/env python3
"""Writes the frame test skins: small pictures whose pixels name their own
coordinates (blue = x, green = y, red = which picture), so a test can tell
from any composed pixel where it was copied from.

  tiles/    bands tiled, an inactive picture, a mask with bevelled top
            corners, buttons on the right, a caption with a text label
  effects/  bands stretched, no mask and no inactive picture, the inactive
            look rendered by an effect, buttons on the left, morphing
            buttons and a caption animation
Run it from anywhere; it rewrites both folders."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def bmp(path, w, h, pixel):
    row = (3 * w + 3) // 4 * 4
    data = bytearray()
    for y in range(h - 1, -1, -1):
        line = bytearray()
        for x in range(w):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        data += line + bytes(row - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + data)


def coords(red):
    return lambda x, y: (red, y, x)


def mask(x, y):
    cut = [4, 2, 1][y] if y < 3 else 0
    inside = cut <= x < 60 - cut
    return (0, 0, 0) if inside else (255, 255, 255)


COMMON_FORM = """[FORMINFO]
lefttoppoint=8,20
righttoppoint=52,20
leftbottompoint=8,36
rightbottompoint=52,36
clientrect=4,20,56,36
maskrectarea=4,4,56,36
hittestlefttoppoint=6,6
hittestrighttoppoint=54,6
hittestleftbottompoint=6,38
hittestrightbottompoint=54,38
captionrect=4,2,56,18
buttonsrect=0,0,0,0
buttonsoffset=1
borderwidth=2
bgpictureindex=-1
"""

BUTTONS = """
[closebutton]
activepictureindex=0
skinrectinapicture=1
skinrect=0,0,10,10
activeskinrect=10,0,20,10
inactiveskinrect=20,0,30,10
downrect=30,0,40,10
morphing={morph}
morphkind={kind}
command=cmclose

[minbutton]
activepictureindex=0
skinrectinapicture=1
skinrect=0,10,10,20
activeskinrect=10,10,20,20
downrect=30,10,40,20
restorerect=40,10,50,20
morphing={morph}
morphkind={kind}
command=cmminimize

[maxbutton]
activepictureindex=0
skinrectinapicture=1
skinrect=0,20,10,30
command=cmmaximize

[sysmenubutton]
activepictureindex=0
skinrectinapicture=1
skinrect=50,0,58,8
command=cmsysmenu
"""


def write(name, pictures, form, caption, morph, kind):
    d = os.path.join(HERE, name)
    os.makedirs(d, exist_ok=True)
    for f in os.listdir(d):
        os.remove(os.path.join(d, f))
    bmp(os.path.join(d, 'frame.bmp'), 60, 40, coords(1))
    if 'inactive' in pictures:
        bmp(os.path.join(d, 'inactive.bmp'), 60, 40, coords(2))
    if 'mask' in pictures:
        bmp(os.path.join(d, 'mask.bmp'), 60, 40, mask)
    bmp(os.path.join(d, 'buttons.bmp'), 64, 48, coords(3))
    ini = ['[VERSION]', 'skinname=' + name, '', '[PICTURES]', 'picture=frame.bmp',
           'inactivepicture=' + ('inactive.bmp' if 'inactive' in pictures else ''),
           'mask=' + ('mask.bmp' if 'mask' in pictures else ''),
           'activepicturescount=1', '0=buttons.bmp', '', COMMON_FORM + form,
           '[POPUPWINDOW]', '', '[HINTWINDOW]', '',
           '[SKINOBJECTS]', 'count=5', '0=caption1:caption', '1=closebutton:stdbutton',
           '2=minbutton:stdbutton', '3=maxbutton:stdbutton', '4=sysmenubutton:stdbutton', '',
           '[SKINCONTROLS]', 'count=0', '',
           caption, BUTTONS.format(morph=morph, kind=kind)]
    with open(os.path.join(d, 'skin.ini'), 'w', newline='\r\n') as f:
        f.write('\n'.join(ini))


write('tiles', ('inactive', 'mask'),
      'topstretch=0\nbottomstretch=0\nleftstretch=0\nrightstretch=0\nbuttonsinleft=0\n'
      'autorenderinginactiveimage=0\ninactiveeffect=iegrayscale\n',
      '[caption1]\nactivepictureindex=0\nskinrectinapicture=0\nskinrect=8,2,52,18\n'
      'textrect=0,0,44,16\nfontcolor=255\nactivefontcolor=65280\nalignment=tacenter\n'
      'framerect=0,30,20,40\nframetextrect=4,2,16,8\nframeleftoffset=3\nframerightoffset=3\n',
      0, 'mkdefault')
write('effects', (),
      'topstretch=1\nbottomstretch=1\nleftstretch=1\nrightstretch=1\nbuttonsinleft=1\n'
      'autorenderinginactiveimage=1\ninactiveeffect=ieinvert\n',
      '[caption1]\nactivepictureindex=0\nskinrectinapicture=0\nskinrect=8,2,52,18\n'
      'activeskinrect=0,30,44,46\ntextrect=0,0,44,16\nfontcolor=255\nactivefontcolor=65280\n'
      'animateskinrect=0,0,40,10\nframecount=4\nanimateinterval=50\n',
      1, 'mkpush')
