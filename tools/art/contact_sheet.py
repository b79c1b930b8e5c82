#!/usr/bin/env python3
"""Renders the pictures for review: a contact sheet of every SVG, or a preview of the whole room.

  contact_sheet.py [sheet] [-o OUT.png] [--scale N] [--only REGEX]
      every picture of data/pictures with its name (small ones enlarged)
  contact_sheet.py room [-o OUT.png] [--scale N] [--busy] [--closed] [--clothes]
      the room from data/room_layout.txt: shapes in their default colours, pictures at their places;
      --busy shows everything that can appear at once (food, crumbs, foam, bedding, the screen...),
      --closed draws the bathroom door, the curtain and the wardrobe doors in their other state,
      --clothes hangs her things in the wardrobe.

It builds one SVG holding the pictures inline and hands it to rsvg-convert (apt: librsvg2-bin).
Output goes to build/art/ unless -o says otherwise.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
PICTURES = os.path.join(ROOT, 'data', 'pictures')
LAYOUT = os.path.join(ROOT, 'data', 'room_layout.txt')
OUT_DIR = os.path.join(ROOT, 'build', 'art')

# Default fills and outlines of the shapes (None: no outline). The hatch of stena3 is drawn as a grid.
SHAPE_FILL = {
    'stena0': '#DCD1C2', 'pol': '#B39282', 'shkaf1': '#A67A6A', 'shkaf2': '#EEE4D8',
    'levdver': '#A67A6A', 'pravdver': '#A67A6A', 'dverlevr': '#A67A6A', 'dverpravr': '#A67A6A',
    'stena2': '#C9BAAF', 'stena1': '#AFD3CE', 'stena4': '#BDE6DA', 'stena3': '#A2DBCA',
    'stolb': '#8EBBBB', 'bathpalka': '#99C1BC', 'dvervanny': '#FFFFFF', 'ruchkadvervanny': '#FFFFFF',
}
SHAPE_LINE = {'pol': '#808080', 'shkaf2': '#808080', 'stena0': None}
DESK = '#BA8A5F'

# The picture each object shows when its name is not itself a picture.
DEFAULT_PICTURE = {
    'oboi': 'oboi1', 'kartina': 'stena2', 'books2': 'polka2', 'kreslo': 'empty', 'predmet': 'empty',
    'krovat': 'bed1', 'kafelpol2': 'pol1', 'kovrik': 'kovrik1', 'zanaves': 'shtora1', 'stol': 'stol1',
    'ekran': 'ekran2', 'pivo': 'PicPivo1', 'gamburger': 'PicGambur1', 'thing': 'kniga4', 'korzina': 'korzina1',
}

# What --busy adds to the start of a game; the rest of these objects stay hidden without it.
BUSY_ONLY = {
    'ekran', 'podush1', 'podush2', 'postel1', 'postel2', 'postel3', 'postel4', 'pena', 'pena2', 'pena3',
    'pena4', 'voda', 'kroshki', 'kroshki2', 'bokal', 'sup', 'thing', 'cofe', 'tea', 'tort', 'pizza', 'pivo',
    'crem', 'gamburger', 'bloknot', 'note', 'shopbag', 'boxopen',
}
NEVER = {'zast', 'zagruz', 'winlogo', 'onaspit', 'onavvanne', 'vozleshkafa', 'vozlecompa', 'zastolom'}
START_HIDDEN = BUSY_ONLY | {'oboi'}
OTHER_STATE = {
    'levdver': (12, 12, 4, 172), 'dverlevr': (6, 96, 7, 6), 'pravdver': (177, 12, 4, 172),
    'dverpravr': (180, 96, 7, 6), 'dvervanny': (544, 0, 193, 275), 'ruchkadvervanny': (552, 130, 8, 15),
    'zanaves': (600, 16, 189, 209),
}


def read_layout(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            name, kind, *box = line.split()
            rows.append((name, kind, *map(int, box)))
    return rows


def inline(name, x, y, w, h, stretch=False):
    """The picture's SVG as a nested <svg> placed at x, y, its ids made unique."""
    with open(os.path.join(PICTURES, name + '.svg'), encoding='utf-8') as f:
        text = f.read()
    text = re.sub(r'<\?xml[^>]*\?>', '', text).strip()
    text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s-%s"' % (name, m.group(1)), text)
    text = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s-%s"' % (name, m.group(1)), text)
    text = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s-%s)' % (name, m.group(1)), text)
    text = re.sub(r'<svg\b([^>]*?)\swidth="[^"]*"', r'<svg\1', text, count=1)
    text = re.sub(r'<svg\b([^>]*?)\sheight="[^"]*"', r'<svg\1', text, count=1)
    aspect = ' preserveAspectRatio="none"' if stretch else ''
    return text.replace('<svg', '<svg x="%s" y="%s" width="%s" height="%s"%s' % (x, y, w, h, aspect), 1)


def render(svg, out, width):
    tool = shutil.which('rsvg-convert')
    if not tool:
        sys.exit('rsvg-convert is missing: apt-get install librsvg2-bin')
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    subprocess.run([tool, '-w', str(width), '-o', out], input=svg.encode('utf-8'), check=True)
    print(out)


def sheet(out, scale, pattern=None):
    names = sorted((f[:-4] for f in os.listdir(PICTURES) if f.endswith('.svg')), key=str.lower)
    if pattern:
        names = [n for n in names if re.search(pattern, n)]
    page_w, pad, label = 1200, 8, 16
    x, y, row_h, parts = 0, 0, 0, []
    for n in names:
        with open(os.path.join(PICTURES, n + '.svg'), encoding='utf-8') as f:
            head = f.read(400)
        w = float(re.search(r'width="([\d.]+)"', head).group(1))
        h = float(re.search(r'height="([\d.]+)"', head).group(1))
        # small pictures are blown up to be judged, large ones shrunk to fit a row
        s = 3.0 if max(w, h) <= 60 else 2.0 if max(w, h) <= 130 else min(1.5, 380 / w, 300 / h)
        dw, dh = w * s, h * s
        cw = max(dw, 7 * len(n)) + 2 * pad
        if x + cw > page_w:
            x, y, row_h = 0, y + row_h, 0
        parts.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#ece7df" stroke="#d5cec3"/>'
                     % (x + 2, y + 2, cw - 4, dh + label + pad))
        parts.append(inline(n, x + (cw - dw) / 2, y + pad, dw, dh))
        parts.append('<text x="%s" y="%s" font-family="DejaVu Sans" font-size="11" text-anchor="middle" '
                     'fill="#333">%s</text>' % (x + cw / 2, y + dh + pad + 12, n))
        row_h = max(row_h, dh + label + pad + 4)
        x += cw
    total_h = int(y + row_h)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d" viewBox="0 0 %d %d"><rect width="100%%" height="100%%" fill="#faf8f4"/>%s</svg>'
           % (page_w, total_h, page_w, total_h, ''.join(parts)))
    render(svg, out, int(page_w * scale))


# Her things in the wardrobe, in the order and at the places the program hangs them.
HANGING = ['trus1', 'trus2', 'trus3', 'lif1', 'lif2', 'lif3', 'maika1', 'maika2', 'maika11', 'maika3', 'maika4',
           'maika5', 'maika6', 'maika7', 'maika8', 'maika9', 'maika10', 'maika12', 'maika13', 'maika14',
           'maika15', 'maika16', 'ubka1', 'ubka2', 'ubka3', 'ubka4', 'ubka5']
HANGER_AT = ([(16 + 16 * k, 52) for k in range(9)] + [(16 + 16 * k, 100) for k in range(9)]
             + [(16 + 16 * k, 148) for k in range(4)] + [(80 + 16 * k, 156) for k in range(5)])


def hanging_clothes():
    out = []
    for name, (x, y) in zip(HANGING, HANGER_AT):
        path = os.path.join(PICTURES, name + '.svg')
        if os.path.exists(path):
            with open(path, encoding='utf-8') as f:
                head = f.read(400)
            w = re.search(r'width="([\d.]+)"', head).group(1)
            h = re.search(r'height="([\d.]+)"', head).group(1)
            out.append(inline(name, x, y, w, h))
    return out


def room(out, scale, busy, closed, clothes=False):
    parts = ['<defs><pattern id="hatch" width="8" height="8" patternUnits="userSpaceOnUse">'
             '<path d="M0 0H8M0 0V8" stroke="%s" stroke-width="1.4" fill="none"/></pattern></defs>'
             % SHAPE_FILL['stena3']]
    for name, kind, x, y, w, h in read_layout(LAYOUT):
        if name == 'levdver' and clothes:
            parts.extend(hanging_clothes())
        if closed and name in OTHER_STATE:
            x, y, w, h = OTHER_STATE[name]
        if name in NEVER or (not busy and name in START_HIDDEN):
            continue
        if busy and name == 'boxclose':
            continue
        if kind == 'shape':
            fill = DESK if name.startswith('tumba') else SHAPE_FILL.get(name, '#cccccc')
            line = SHAPE_LINE.get(name, '#000000')
            if name == 'stena3':
                fill = 'url(#hatch)'
            stroke = ' stroke="%s"' % line if line else ''
            # as a one-pixel pen draws a rectangle: over width + 1 pixels
            parts.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>'
                         % (x + .5, y + .5, w, h, fill, stroke))
        else:
            pic = DEFAULT_PICTURE.get(name, name)
            if name.startswith(('palka', 'plech')):
                pic = name[:5]
            if os.path.exists(os.path.join(PICTURES, pic + '.svg')):
                parts.append(inline(pic, x, y, w, h, stretch=True))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="737" height="265" viewBox="0 0 737 265"><rect width="737" height="265" fill="#fff"/>'
           '%s</svg>' % ''.join(parts))
    render(svg, out, int(737 * scale))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('mode', nargs='?', default='sheet', choices=('sheet', 'room'))
    ap.add_argument('-o', '--out')
    ap.add_argument('--scale', type=float, default=None)
    ap.add_argument('--busy', action='store_true')
    ap.add_argument('--closed', action='store_true')
    ap.add_argument('--clothes', action='store_true', help='room: her things on the hangers')
    ap.add_argument('--only', metavar='REGEX', help='sheet: only the pictures whose names match')
    a = ap.parse_args()
    if a.mode == 'sheet':
        sheet(a.out or os.path.join(OUT_DIR, 'contact_sheet.png'), a.scale or 1.0, a.only)
    else:
        room(a.out or os.path.join(OUT_DIR, 'room_preview.png'), a.scale or 2.0, a.busy, a.closed, a.clothes)


if __name__ == '__main__':
    main()
