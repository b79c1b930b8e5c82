#!/usr/bin/env python3
"""Draws the room's built-in pictures (furniture, food, screens, things, decoration, the icon) as SVG.

Run it with no arguments: it writes one SVG per picture name into data/pictures and the icon's PNG
renderings into data/icons. Only the standard library is used; the PNGs need rsvg-convert.

The window program draws these with Qt's SVG renderer, which reads SVG Tiny: so the pictures use
plain shapes, paths, <use> and opacity only (no patterns, clip paths, masks, filters or text), and
nothing is drawn outside a picture's own box.
"""

import math
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import palette as P  # noqa: E402  (the palette sits beside this file)

ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
OUT_DIR = os.path.join(ROOT, 'data', 'pictures')
ICON_DIR = os.path.join(ROOT, 'data', 'icons')
ICON_SIZES = (16, 32, 48, 64, 128, 256)

# ---------------------------------------------------------------------------------------------
# Drawing kit


def num(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('', '-0') else s


def rgb(c):
    c = c.lstrip('#')[:6]
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    return '#%02x%02x%02x' % tuple(round(x + (y - x) * t) for x, y in zip(rgb(a), rgb(b)))


def shade(c, t=0.22):
    """Darker towards the outline colour, so shadows stay warm."""
    return mix(c, P.OUTLINE, t)


def tint(c, t=0.35):
    return mix(c, '#ffffff', t)


def alpha(c, a):
    """A colour with opacity 0..1, written the way paint() splits it."""
    return c[:7] + '%02x' % round(a * 255)


def paint(attr, colour):
    # Eight-digit colours are split into colour and opacity: Qt reads #AARRGGBB, browsers #RRGGBBAA.
    if colour is None:
        return ' %s="none"' % attr
    if len(colour) == 9:
        return ' %s="%s" %s-opacity="%s"' % (attr, colour[:7], attr, num(int(colour[7:], 16) / 255))
    return ' %s="%s"' % (attr, colour)


class Pic:
    """One picture: a box of w x h design pixels and the shapes drawn in it, bottom to top."""

    def __init__(self, w, h, sw=None):
        self.w, self.h = w, h
        self.sw = sw if sw is not None else (P.OUTLINE_WIDTH if min(w, h) >= 24 else 0.8)
        self.items = []
        self.defs = []

    def _look(self, fill, line, sw, extra):
        s = paint('fill', fill)
        if line is True:
            line = P.OUTLINE
        if line:
            s += paint('stroke', line) + ' stroke-width="%s"' % num(self.sw if sw is None else sw)
        return s + extra

    def rect(self, x, y, w, h, fill, line=True, rx=0, sw=None, extra=''):
        r = ' rx="%s"' % num(rx) if rx else ''
        self.items.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
            num(x), num(y), num(w), num(h), r, self._look(fill, line, sw, extra)))

    def circle(self, cx, cy, r, fill, line=True, sw=None, extra=''):
        self.items.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (
            num(cx), num(cy), num(r), self._look(fill, line, sw, extra)))

    def ellipse(self, cx, cy, rx, ry, fill, line=True, sw=None, extra=''):
        self.items.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            num(cx), num(cy), num(rx), num(ry), self._look(fill, line, sw, extra)))

    def path(self, d, fill, line=True, sw=None, extra=''):
        self.items.append('<path d="%s"%s/>' % (d, self._look(fill, line, sw, extra)))

    def poly(self, pts, fill, line=True, sw=None, extra=''):
        self.items.append('<polygon points="%s"%s/>' % (pts_text(pts), self._look(fill, line, sw, extra)))

    def lines(self, pts, line=True, sw=None, extra=''):
        self.items.append('<polyline points="%s"%s/>' % (pts_text(pts), self._look(None, line, sw, extra)))

    def line(self, x1, y1, x2, y2, line=True, sw=None):
        self.path('M%s %sL%s %s' % (num(x1), num(y1), num(x2), num(y2)), None, line, sw)

    def group(self, transform, fn):
        """Draws what fn draws inside a transformed group."""
        self.items.append('<g transform="%s">' % transform)
        fn()
        self.items.append('</g>')

    def use(self, ref, x, y):
        self.items.append('<use xlink:href="#%s" x="%s" y="%s"/>' % (ref, num(x), num(y)))

    def svg(self):
        defs = '<defs>%s</defs>' % ''.join(self.defs) if self.defs else ''
        return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%d" height="%d" viewBox="0 0 %d %d">%s'
                '<g stroke-linejoin="round" stroke-linecap="round">%s</g></svg>\n'
                % (self.w, self.h, self.w, self.h, defs, ''.join(self.items)))


def pts_text(pts):
    return ' '.join('%s,%s' % (num(x), num(y)) for x, y in pts)


def heart_d(cx, cy, s):
    """A heart of width about 2s, its point at the bottom."""
    return ('M{0} {1}C{2} {3},{4} {5},{0} {6}C{7} {5},{8} {3},{0} {1}Z'.format(
        num(cx), num(cy + s * 0.9), num(cx - s * 1.25), num(cy + s * 0.1), num(cx - s * 0.75),
        num(cy - s * 0.95), num(cy - s * 0.35), num(cx + s * 0.75), num(cx + s * 1.25)))


def shadow(p, cx, cy, rx, ry=1.4):
    p.ellipse(cx, cy, rx, ry, P.SHADOW, line=False)


PICTURES = {}
BUTT = ' stroke-linecap="butt"'  # for lines that run to a picture's edge


def picture(name, pic):
    PICTURES[name] = pic.svg()


def empty(name, w, h):
    picture(name, Pic(w, h))


# ---------------------------------------------------------------------------------------------
# Room colours not in the shared palette; all derived or chosen to sit with it.

CASE = '#efe9df'                 # computer plastic
CASE_SHADE = shade(CASE, 0.18)
ENAMEL = '#fbfcfd'
BRASS = '#d9b45a'
CREAM = '#f7f1e3'
BREAD = '#e3a857'
BREAD_DARK = '#c27f3a'
MEAT = '#7a4a2c'
TOMATO = '#e0503f'
GLASS = '#e4f1f6'
WINE = '#a8324a'
KRAFT = '#cf9d62'
GREY_TEXT = '#8d93a0'
PAPERISH = '#efe8d8'
INK = '#4a4f5c'

# ---------------------------------------------------------------------------------------------
# Computer


def monitor():
    p = Pic(41, 41)
    p.path('M16.5 31h8l1.6 4.5h-11.2z', CASE_SHADE)
    p.rect(9, 35, 23, 4.5, CASE, rx=2)
    p.rect(1.5, 1.5, 38, 30.5, CASE, rx=3)
    p.rect(5, 5, 31, 21, P.SCREEN_DARK, line=False)
    p.rect(4.6, 4.6, 31.8, 21.8, None, sw=0.7)
    p.path('M9 24L20 7h4.5L13.5 24z', '#ffffff14', line=False)
    p.path(heart_d(7.5, 28.8, 1.5), P.FABRIC[6], line=False)
    p.circle(34.5, 29, 1, P.GREEN, line=False)
    picture('monitor', p)


def mouse():
    p = Pic(33, 35)
    p.path('M10 31.5H31L32 34.5H9Z', P.FABRIC[4], sw=1)
    p.path('M28.5 31C30.5 30 31.5 28 31 25.5', None, sw=1)
    p.path('M15.5 32C15 25.5 18.5 23.5 22.5 23.5C26.5 23.5 30 25.5 29.5 32Z', tint(CASE, .3))
    p.line(22.5, 23.8, 22.5, 27.5, sw=0.8)
    p.rect(21.6, 24.6, 1.8, 2.4, P.OUTLINE, line=False, rx=0.8)
    p.path('M16.6 28.5Q17.5 26 20 25', None, line='#ffffff', sw=1)
    picture('mouse', p)


def sysblok():
    p = Pic(41, 57)
    p.rect(9, 53.5, 5, 2.5, CASE_SHADE, sw=1)
    p.rect(27, 53.5, 5, 2.5, CASE_SHADE, sw=1)
    p.rect(7, 1.5, 27, 52.5, CASE, rx=2.5)
    p.rect(10, 6, 21, 4.5, CASE_SHADE, rx=1, sw=1)
    p.rect(12.5, 7.9, 11, 0.8, P.OUTLINE, line=False)
    p.rect(10, 12.5, 21, 4.5, CASE_SHADE, rx=1, sw=1)
    p.circle(20.5, 26, 3.4, tint(CASE, .5))
    p.path('M19 24.9a2 2 0 1 0 3 0M20.5 23.6v2.2', None, sw=0.8)
    p.circle(15.5, 33, 1, P.GREEN, line=False)
    p.circle(19, 33, 1, P.FABRIC[1], line=False)
    for y in range(40, 51, 3):
        p.rect(12, y, 17, 1, CASE_SHADE, line=False)
    picture('sysblok', p)


def clock():
    p = Pic(33, 33)
    body = P.FABRIC[0]
    p.line(10.5, 26.5, 7.5, 31.5, sw=2.2)
    p.line(22.5, 26.5, 25.5, 31.5, sw=2.2)
    p.line(10.5, 26.5, 7.5, 31.5, line=shade(body, .1), sw=1)
    p.line(22.5, 26.5, 25.5, 31.5, line=shade(body, .1), sw=1)
    p.path('M11 6.5C9.5 2 14 1 16.5 3M22 6.5C23.5 2 19 1 16.5 3', None, sw=1)
    p.path('M4.2 9.6A5 5 0 0 1 11.4 4.6Z', BRASS)
    p.path('M28.8 9.6A5 5 0 0 0 21.6 4.6Z', BRASS)
    p.rect(15.3, 2, 2.4, 3, BRASS, sw=0.9)
    p.circle(16.5, 17.5, 11, body)
    p.circle(16.5, 17.5, 8.3, CREAM, sw=1)
    for a in range(0, 360, 30):
        r1 = 6.6 if a % 90 else 5.8
        x, y = math.sin(math.radians(a)), -math.cos(math.radians(a))
        p.line(16.5 + x * r1, 17.5 + y * r1, 16.5 + x * 7.3, 17.5 + y * 7.3, sw=0.7)
    p.line(16.5, 17.5, 16.5, 12.5, sw=1.2)
    p.line(16.5, 17.5, 20.3, 19.2, sw=1.2)
    p.circle(16.5, 17.5, 0.9, P.OUTLINE, line=False)
    p.ellipse(11.5, 10.8, 2.2, 1.2, '#ffffff99', line=False, extra=' transform="rotate(-35 11.5 10.8)"')
    picture('clock', p)


# --- screens: 31 x 21, pixel-aligned flat blocks, no outlines

def scr(bg):
    p = Pic(31, 21, sw=0.6)
    p.rect(0, 0, 31, 21, bg, line=False)
    return p


def box(p, x, y, w, h, c):
    p.rect(x, y, w, h, c, line=False)


def bars(p, x, y, widths, c, step=2, h=1):
    for i, w in enumerate(widths):
        if w:
            box(p, x, y + i * step, w, h, c)


def win(p, title, body='#ffffff', menu=True):
    """A program window filling the screen: title bar, its buttons, an optional menu line."""
    box(p, 0, 0, 31, 21, body)
    box(p, 0, 0, 31, 3, title)
    box(p, 1, 1, 8, 1, '#ffffffb0')
    box(p, 28, 0.5, 2.5, 2, '#e86f6f')
    box(p, 25, 0.5, 2.5, 2, tint(title, .35))
    if menu:
        box(p, 0, 3, 31, 2, '#ebe8e1')
        bars(p, 1, 3.5, [0], INK)
        for x in (1, 5, 9, 13):
            box(p, x, 3.5, 3, 1, '#9a9fab')


def browser(p, page='#ffffff'):
    win(p, '#3a7bd5', page, menu=False)
    box(p, 0, 3, 31, 3, '#ebe8e1')
    box(p, 1, 3.5, 2, 2, '#7cb46b')
    box(p, 4, 3.7, 26, 1.6, '#ffffff')
    box(p, 5, 4.2, 10, 0.6, GREY_TEXT)


def ekran_desktop():
    p = scr('#7cc3e6')
    p.circle(25, 5, 2.6, '#fff3b0', line=False)
    p.path('M0 15C7 10 14 11 20 14C24 12 28 12 31 13V21H0Z', '#8cc084', line=False)
    for y, c in ((2, '#f6d06f'), (7, '#f4f1ea'), (12, '#e58fc4')):
        box(p, 2, y, 4, 3, c)
        box(p, 2, y + 3.4, 4, 0.6, '#ffffffd0')
    box(p, 0, 18.5, 31, 2.5, '#3b4a6b')
    box(p, 0.5, 19, 5, 1.6, '#7cb46b')
    box(p, 7, 19.2, 6, 1.2, '#6a7a9b')
    box(p, 26.5, 19.2, 4, 1.2, '#6a7a9b')
    picture('ekran1', p)


def ekran_diary():
    p = scr('#c9ced6')
    win(p, '#3a6fc4', '#c9ced6')
    box(p, 0, 5, 31, 1.5, '#dcdfe5')
    for i, c in enumerate(('#e86f6f', '#6fb3d9', '#f6d06f', '#8cc084')):
        box(p, 1 + i * 2.5, 5.2, 1.8, 1.1, c)
    box(p, 5, 7, 21, 14, '#ffffff')
    box(p, 7, 8.5, 7, 1, '#3a6fc4')
    bars(p, 7, 11, [17, 16, 17, 12, 15], GREY_TEXT)
    p.path(heart_d(22.5, 8.9, 1.3), '#e86f8a', line=False)
    picture('ekran2', p)


def ekran_blocks():
    p = scr('#1e2440')
    box(p, 9, 0, 13, 21, '#0f1329')
    box(p, 8.5, 0, 0.5, 21, '#6a74a8')
    box(p, 22, 0, 0.5, 21, '#6a74a8')
    cells = ['..........', '..........', '....##....', '.....#....', '..........',
             '..........', '.......o..', 'r.....oo..', 'rr.g..yo.b', 'rggg.yyybb']
    colours = {'#': '#e58fc4', 'r': '#e86f6f', 'g': '#8cc084', 'y': '#f6d06f', 'o': '#f2a65a', 'b': '#6fb3d9'}
    for row, text in enumerate(cells):
        for col, ch in enumerate(text):
            if ch in colours:
                box(p, 10 + col * 1.2 + 0.05, 1 + row * 2 + 0.05, 1.1, 1.9, colours[ch])
    bars(p, 1, 2, [6, 4, 0, 5, 3], '#9aa3c9')
    box(p, 24, 2, 5, 5, '#2c3460')
    box(p, 25, 3.5, 1.2, 2, '#6fb3d9')
    box(p, 26.2, 3.5, 1.2, 2, '#6fb3d9')
    box(p, 27.4, 3.5, 1.2, 2, '#6fb3d9')
    bars(p, 24, 10, [5, 4, 5], '#f6d06f')
    picture('ekran3', p)


def ekran_files():
    p = scr('#1f3f9a')
    for x in (0.5, 15.8):
        p.rect(x + 0.5, 0.5, 13.7, 17.5, None, line='#5fd3e6', sw=0.6)
        box(p, x + 1.5, 2, 11.5, 1, '#f6d06f')
        for i in range(7):
            w = (11, 8, 10, 6, 9, 11, 7)[(i + int(x)) % 7]
            box(p, x + 1.5, 4 + i * 2, w, 1, '#8fe3f0' if i % 3 else '#ffffff')
    box(p, 1, 7.7, 13.7, 1.6, '#2aa6b8')
    box(p, 0, 19, 31, 2, '#101010')
    for x in range(1, 31, 5):
        box(p, x, 19.4, 3.5, 1.2, '#2aa6b8')
    picture('ekran4', p)


def ekran_chat():
    p = scr('#fde8f0')
    browser(p, '#fde8f0')
    box(p, 23.5, 6, 7.5, 15, '#ffffff')
    bars(p, 24.5, 7, [5, 4, 5, 3, 5, 4, 5], '#b488c8')
    rows = ((1, 7, 12, '#ffffff', '#e58fc4'), (9, 10, 13, '#cfe8f7', '#3a7bd5'),
            (1, 13, 14, '#ffffff', '#8cc084'), (7, 16, 15, '#cfe8f7', '#3a7bd5'))
    for x, y, w, bg, fg in rows:
        p.rect(x, y, w, 2.6, bg, line=False, rx=1.2)
        box(p, x + 1, y + 0.8, 1.2, 1, fg)
        box(p, x + 3, y + 0.8, w - 5, 1, GREY_TEXT)
    picture('ekran5', p)


def ekran_home(name, head, accent, photo_left):
    p = scr('#fffaf2')
    browser(p, '#fffaf2')
    box(p, 0, 6, 31, 4, head)
    p.path(heart_d(4, 8, 1.2), '#ffffff', line=False)
    box(p, 7, 7.5, 14, 1.2, '#ffffff')
    px, tx = (2, 12) if photo_left else (21, 2)
    box(p, px, 11, 8, 8, tint(accent, .6))
    p.circle(px + 4, 13.8, 1.6, P.SKIN[1], line=False)
    p.path('M%s 19c0-3 1.5-3.8 3.5-3.8s3.5 .8 3.5 3.8z' % num(px + 0.5), accent, line=False)
    bars(p, tx, 11.5, [17, 15, 17, 11], GREY_TEXT)
    box(p, tx, 19.3, 6, 1, accent)
    picture(name, p)


def ekran_inbox():
    p = scr('#ffffff')
    win(p, '#3a7bd5')
    box(p, 0, 5, 8, 16, '#e3eefb')
    bars(p, 1, 6, [5, 6, 4, 5, 6], '#6a86b5')
    box(p, 8, 5, 23, 1.6, '#dcdfe5')
    for i in range(4):
        y = 7 + i * 1.8
        if i == 1:
            box(p, 8, y - 0.3, 23, 1.6, '#cfe3fb')
        box(p, 9, y, 2, 1, '#f6d06f')
        box(p, 12, y, (9, 12, 7, 10)[i], 1, INK if i < 2 else GREY_TEXT)
    box(p, 8, 14.3, 23, 0.5, '#aab4c4')
    bars(p, 10, 15.5, [18, 16, 12], GREY_TEXT)
    picture('ekran7', p)


def letter_form(p, filled):
    win(p, '#3a7bd5', '#f2f0eb')
    box(p, 1, 5.2, 3, 1.6, '#8cc084')
    for i in range(3):
        y = 7.5 + i * 2.2
        box(p, 1, y + 0.3, 4, 1, GREY_TEXT)
        p.rect(6, y, 24, 1.7, '#ffffff', line='#aab4c4', sw=0.3)
        if filled:
            box(p, 7, y + 0.4, (12, 8, 15)[i], 0.9, INK)
    p.rect(1, 14.5, 29, 6, '#ffffff', line='#aab4c4', sw=0.3)


def ekran_letters():
    p = scr('#ffffff')
    letter_form(p, False)
    box(p, 2, 15.5, 0.5, 1.6, INK)
    picture('ekran8', p)
    p = scr('#ffffff')
    letter_form(p, True)
    bars(p, 2, 15.5, [24, 26, 15], INK, step=1.6, h=0.8)
    box(p, 17.5, 18.6, 0.5, 1.4, INK)
    p.path(heart_d(27, 19.5, 0.9), '#e86f8a', line=False)
    picture('ekran9', p)


def ekran_browser():
    p = scr('#ffffff')
    browser(p)
    box(p, 1, 7, 29, 5, '#9fd3e8')
    p.path('M1 12L7 8l4 3 5-4 6 5z', '#7cb46b', line=False)
    p.circle(25, 9, 1.3, '#fff3b0', line=False)
    bars(p, 1, 13.5, [8, 0, 0], '#3a7bd5')
    bars(p, 1, 15.5, [13, 12, 13], GREY_TEXT)
    bars(p, 16, 13.5, [8, 0, 0], '#3a7bd5')
    bars(p, 16, 15.5, [14, 10, 13], GREY_TEXT)
    picture('ekran10', p)


def ekran_slides(name, slide, chart):
    p = scr('#d7d4ce')
    win(p, '#c9553d', '#d7d4ce')
    box(p, 0, 5, 6, 16, '#ebe8e1')
    for i in range(3):
        box(p, 1, 6 + i * 5, 4, 3, slide if i == 0 else '#ffffff')
    box(p, 7.5, 6, 22.5, 13.5, slide)
    if chart == 'pie':
        box(p, 10, 7.5, 12, 1.6, '#c9553d')
        p.circle(14, 14.3, 3.4, '#f6d06f', line=False)
        p.path('M14 14.3V10.9A3.4 3.4 0 0 1 17.2 15.4Z', '#6fb3d9', line=False)
        p.path('M14 14.3L17.2 15.4A3.4 3.4 0 0 1 12 17Z', '#e86f6f', line=False)
        bars(p, 20, 12, [7, 6, 7], GREY_TEXT)
    else:
        box(p, 10, 7.5, 14, 1.6, '#ffffff')
        for i, h in enumerate((4, 6, 3.5, 8)):
            box(p, 11 + i * 4, 18.5 - h, 2.6, h, ('#f6d06f', '#8cc084', '#e58fc4', '#6fb3d9')[i])
        box(p, 10, 18.5, 17, 0.5, '#ffffff')
    picture(name, p)


def ekran_search():
    p = scr('#ffffff')
    browser(p)
    p.circle(3.5, 8.5, 1.6, None, line='#e86f6f', sw=0.8)
    p.line(4.6, 9.6, 5.9, 10.9, line='#e86f6f', sw=0.9)
    p.rect(8, 7, 16, 2.6, '#ffffff', line='#aab4c4', sw=0.4)
    box(p, 9, 7.8, 7, 1, INK)
    box(p, 24.5, 7, 4.5, 2.6, '#f6d06f')
    for i in range(3):
        y = 11.5 + i * 3.2
        box(p, 2, y, (14, 11, 16)[i], 1, '#3a7bd5')
        box(p, 2, y + 1.5, (20, 22, 17)[i], 0.7, GREY_TEXT)
        box(p, 2 + (20, 22, 17)[i] + 1, y + 1.5, 4, 0.7, '#4e9a5c')
    picture('ekran12', p)


def ekran_database():
    p = scr('#d7d4ce')
    win(p, '#9e3b3b', '#d7d4ce')
    box(p, 1, 6, 29, 14, '#ffffff')
    box(p, 1, 6, 29, 2, '#c4c0b8')
    box(p, 1, 6, 2, 14, '#c4c0b8')
    for x in range(3, 30, 7):
        box(p, x, 6, 0.4, 14, '#aab0ba')
    for y in range(8, 20, 2):
        box(p, 1, y, 29, 0.4, '#aab0ba')
    for r in range(6):
        for c in range(4):
            box(p, 4 + c * 7, 8.8 + r * 2, (4, 5, 3, 5)[(r + c) % 4], 0.8, INK if c == 0 else GREY_TEXT)
    box(p, 3.4, 10.4, 26.6, 1.6, '#cfe3fb80')
    picture('ekran13', p)


def word_page(p, title='#3a6fc4'):
    win(p, title, '#c9ced6')
    box(p, 0, 5, 31, 1.5, '#dcdfe5')
    box(p, 4, 7, 23, 14, '#fffdf8')


def ekran_book():
    p = scr('#c9ced6')
    word_page(p)
    box(p, 11, 8.5, 9, 1.2, INK)
    box(p, 6, 11, 3, 3, '#c9553d')
    bars(p, 10, 11, [15, 15], GREY_TEXT, step=1.6, h=0.8)
    bars(p, 6, 14, [19, 19, 19, 12], GREY_TEXT, step=1.6, h=0.8)
    picture('ekran14', p)


def ekran_document():
    p = scr('#c9ced6')
    word_page(p)
    box(p, 6, 8.5, 12, 1.4, '#3a6fc4')
    for i in range(4):
        p.circle(7, 12 + i * 2.2, 0.6, '#c9553d', line=False)
        box(p, 8.5, 11.6 + i * 2.2, (9, 7, 10, 6)[i], 0.8, GREY_TEXT)
    box(p, 19.5, 11, 6, 5, '#8cc084')
    p.path('M19.5 16l2.5-2.5 1.5 1.5 2-2V16z', '#4e8a5c', line=False)
    bars(p, 6, 19.5, [19], GREY_TEXT)
    picture('ekran15', p)


def ekran_editor():
    p = scr('#ffffff')
    win(p, '#5a7fb8')
    bars(p, 1, 6, [12, 19, 7, 0, 16, 22, 10], INK, step=2, h=0.8)
    box(p, 11, 17.8, 0.5, 1.5, INK)
    box(p, 29.5, 5, 1.5, 16, '#e3e1dc')
    picture('ekran16', p)


def folder_icon(p, x, y, s=1.0, c='#f6c95a'):
    p.path('M%s %sh%sl%s %sh%sv%sh%sz' % (num(x), num(y), num(2.2 * s), num(.6 * s), num(.8 * s),
                                         num(2.2 * s), num(3.2 * s), num(-5 * s)), c, line=False)
    box(p, x, y + 1.4 * s, 5 * s, 2.6 * s, tint(c, .25))


def ekran_folders():
    p = scr('#ffffff')
    win(p, '#3a7bd5')
    box(p, 0, 5, 31, 1.6, '#ebe8e1')
    for i in range(6):
        x, y = 3 + (i % 3) * 9.5, 8 + (i // 3) * 6.5
        folder_icon(p, x, y, 1.0)
        box(p, x - 0.5, y + 4.6, 6, 0.8, GREY_TEXT)
    picture('ekran17', p)
    p = scr('#ffffff')
    win(p, '#3a7bd5')
    box(p, 0, 5, 9, 16, '#cfe0f5')
    bars(p, 1, 6.5, [6, 5, 7, 0, 5, 6], '#4f6d8c')
    icons = ('#f6c95a', '#6fb3d9', '#f4f1ea', '#e86f6f', '#8cc084', '#f6c95a')
    for i, c in enumerate(icons):
        y = 6.2 + i * 2.4
        box(p, 10.5, y, 1.8, 1.8, c)
        box(p, 13.5, y + 0.5, (10, 7, 12, 8, 11, 6)[i], 0.8, INK)
    picture('ekran18', p)


def sheet_grid(p, title):
    win(p, title, '#ffffff')
    box(p, 0, 5, 31, 1.8, '#ebe8e1')
    box(p, 1, 5.4, 3, 1, '#ffffff')
    box(p, 5, 5.4, 25, 1, '#ffffff')
    box(p, 0, 7, 31, 1.6, '#dfe7da')
    box(p, 0, 7, 2.5, 14, '#dfe7da')
    for x in range(2, 31, 5):
        box(p, x + 0.5, 7, 0.3, 14, '#c3cfc0')
    for y in range(9, 21, 2):
        box(p, 0, y - 0.4, 31, 0.3, '#c3cfc0')


def ekran_sheets():
    p = scr('#ffffff')
    sheet_grid(p, '#2f8a4e')
    for r in range(6):
        for c in range(5):
            w = (3, 2.5, 3.5, 2, 3)[(r * 2 + c) % 5]
            box(p, 7 - w + c * 5, 9.3 + r * 2, w, 0.8, INK if r else '#2f8a4e')
    box(p, 2.8, 14.6, 5, 2, '#2f8a4e30')
    p.rect(2.9, 14.7, 4.9, 1.7, None, line='#2f8a4e', sw=0.5)
    picture('ekran19', p)
    p = scr('#ffffff')
    sheet_grid(p, '#2f8a4e')
    for r in range(6):
        box(p, 4, 9.3 + r * 2, 3, 0.8, INK)
    p.rect(10, 9.5, 19, 10.5, '#ffffff', line='#9aa0a8', sw=0.4)
    for i, h in enumerate((3, 5, 7, 4.5, 8)):
        box(p, 12 + i * 3.3, 18.8 - h, 2.2, h, ('#6fb3d9', '#e86f6f', '#f6d06f', '#8cc084', '#8f86d9')[i])
    box(p, 11.5, 18.8, 16.5, 0.4, INK)
    picture('ekran20', p)


def ekran_boot():
    p = scr('#0b0d12')
    bars(p, 1.5, 1.5, [14, 20, 9, 17, 11], '#b8c0c8', step=1.8, h=0.8)
    p.path(heart_d(15.5, 13.2, 1.4), '#e58fc4', line=False)
    p.rect(8, 17, 15, 1.8, None, line='#b8c0c8', sw=0.4)
    box(p, 8.5, 17.5, 8, 0.8, '#6fb3d9')
    picture('zagruz', p)


def ekran_logo():
    p = scr('#3b2b6b')
    p.circle(15.5, 12, 7.5, '#4a3a80', line=False)
    petals = ('#f4a6a6', '#f6d06f', '#8cc084', '#6fb3d9', '#e58fc4')
    for i, c in enumerate(petals):
        a = math.radians(i * 72 - 90)
        p.ellipse(15.5 + math.cos(a) * 2.6, 10 + math.sin(a) * 2.6, 1.9, 1.9, c, line=False)
    p.circle(15.5, 10, 1.3, '#ffffff', line=False)
    box(p, 10, 15.2, 11, 1, '#ffffffd0')
    for i in range(3):
        p.circle(13.5 + i * 2, 18.5, 0.55, '#ffffff' if i == 1 else '#ffffff70', line=False)
    picture('winlogo', p)


def ekran_savers():
    p = scr('#0d1230')
    stars = ((3, 3, .5), (8, 11, .4), (12, 4, .6), (18, 15, .4), (22, 6, .5), (27, 12, .5), (5, 17, .6),
             (14, 19, .4), (25, 18, .6), (29, 3, .4), (10, 15, .3), (20, 10, .3), (2, 9, .3))
    for x, y, r in stars:
        p.circle(x, y, r, '#ffffff', line=False)
    p.path('M16 8.2h3M17.5 6.7v3', None, line='#fff3b0', sw=0.5)
    p.path('M6.5 6.5h2M7.5 5.5v2', None, line='#cfe3fb', sw=0.4)
    p.path('M24 4.5a3 3 0 1 0 3.4 3.6a2.4 2.4 0 1 1 -3.4 -3.6z', '#fff3b0', line=False)
    picture('zast1', p)
    p = scr('#2f7fb8')
    p.path('M0 18C6 16.5 12 17.5 18 17S26 16 31 17V21H0Z', '#f2d7a0', line=False)
    p.path('M4 18c-1-3 1-4 0-7M6 18c1-3-1-5 1-8', None, line='#7cb46b', sw=0.8)
    p.path('M26 17c-1-2 1-4 0-6', None, line='#7cb46b', sw=0.8)
    for x, y, c, d in ((12, 8, '#f2a65a', 1), (21, 13, '#f6d06f', -1)):
        p.ellipse(x, y, 2.8, 1.7, c, line=False)
        p.path('M%s %sl%s -1.5v3z' % (num(x - 2.5 * d), num(y), num(-2 * d)), c, line=False)
        p.circle(x + 1.4 * d, y - 0.3, 0.35, '#223041', line=False)
    for x, y, r in ((15.5, 6, .6), (16.5, 3.5, .45), (15.8, 1.5, .35), (24, 9, .5), (24.8, 6.8, .4)):
        p.circle(x, y, r, None, line='#e4f1f6', sw=0.3)
    picture('zast2', p)


def screens():
    ekran_desktop()
    ekran_diary()
    ekran_blocks()
    ekran_files()
    ekran_chat()
    ekran_home('ekran6', '#e58fc4', '#e86f8a', True)
    ekran_home('ekran6a', '#8cc084', '#f2a65a', False)
    ekran_inbox()
    ekran_letters()
    ekran_browser()
    ekran_slides('ekran11', '#ffffff', 'pie')
    ekran_slides('ekran11a', '#4f6d8c', 'bars')
    ekran_search()
    ekran_database()
    ekran_book()
    ekran_document()
    ekran_editor()
    ekran_folders()
    ekran_sheets()
    ekran_boot()
    ekran_logo()
    ekran_savers()


# ---------------------------------------------------------------------------------------------
# Bed and bedding. The bed picture stands at (352, 144); its bedding pieces are cut from one
# blanket drawn in room coordinates, so the four pieces meet without seams.

LINEN = [  # main, light, fold, dots
    dict(main='#7fb8de', light='#eaf4fb', fold='#5f9cc6', dot='#ffffff'),
    dict(main='#eea3b8', light='#fdf0f3', fold='#d9829c', dot='#ffffff'),
    dict(main='#a8d5a2', light='#f4faf0', fold='#86bb80', dot='#fff7d6'),
]
BEDDING_SUFFIX = ['', 'a', 'b']


def rounded_d(pts):
    """A closed smooth curve through the midpoints of pts, with pts as control points."""
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = 'M%s %s' % (num(mids[-1][0]), num(mids[-1][1]))
    for i in range(n):
        d += 'Q%s %s %s %s' % (num(pts[i][0]), num(pts[i][1]), num(mids[i][0]), num(mids[i][1]))
    return d + 'Z'


def bed(i):
    L = LINEN[i]
    wood = P.WOOD
    p = Pic(257, 73)
    shadow(p, 100, 71, 92, 1.8)
    p.rect(22, 52, 8, 19, shade(wood, .25), rx=1.5)
    p.rect(170, 52, 8, 19, shade(wood, .25), rx=1.5)
    p.path('M8 71V9Q8 2 15 2Q22 2 22 9V71Z', wood)
    p.circle(15, 7.5, 2.2, tint(wood, .3), sw=0.9)
    p.rect(10.5, 14, 9, 1.2, shade(wood, .3), line=False)
    p.rect(14, 40, 170, 13, wood, rx=3)
    p.rect(18, 43, 162, 1, tint(wood, .3), line=False)
    p.rect(19, 23.5, 162, 17, CREAM, rx=4)
    p.rect(22, 36, 156, 1, shade(CREAM, .12), line=False)
    # made bed: pillow at the head, blanket smoothed with its cover turned down
    p.path(rounded_d([(22, 11), (41, 8.5), (60, 10), (58.5, 17.5), (60, 26), (41, 24.5), (22, 26), (24, 18)]),
           L['light'])
    p.path('M30 17.5Q41 19.5 52 16.5', None, line=shade(L['light'], .2), sw=0.8)
    blanket = 'M54 21Q55 18.6 60 18.6H176Q181 18.8 181 23.5V33Q181 36.5 177 36.5H58Q54 36.5 54 33Z'
    p.path(blanket, L['main'])
    p.path('M54 21Q55 18.6 60 18.6H71.5L69.5 36.5H58Q54 36.5 54 33Z', L['light'])
    p.line(71.5, 18.8, 69.5, 36.3, sw=1)
    for k in range(11):
        x = 78 + k * 9.5
        p.circle(x, 24, 1.1, L['dot'], line=False)
        p.circle(x + 4.7, 30.5, 1.1, L['dot'], line=False)
    p.path('M120 19.5Q122 28 119 36', None, line=L['fold'], sw=1)
    picture('bed%d' % (i + 1), p)


def blanket_top(x):
    """The crumpled top edge of the blanket at room x (it covers her from the shoulder down)."""
    knots = [(424, 163), (428, 158), (440, 156.5), (456, 158.5), (470, 160.5), (486, 154.5), (500, 158),
             (514, 161), (524, 157), (531, 158.5), (536, 165)]
    return spline(knots, x)


def blanket_bottom(x):
    return 177.5 + 0.8 * math.sin((x - 424) / 7.0) - (1.2 if 470 < x < 480 else 0)


def spline(knots, x):
    for i in range(len(knots) - 1):
        (x0, y0), (x1, y1) = knots[i], knots[i + 1]
        if x0 <= x <= x1:
            t = (x - x0) / (x1 - x0)
            t = t * t * (3 - 2 * t)
            return y0 + (y1 - y0) * t
    return knots[-1][1]


def bedding(i):
    L = LINEN[i]
    suf = BEDDING_SUFFIX[i]
    # pillows, drawn where they fall when she gets up
    p = Pic(33, 25)
    p.path(rounded_d([(2.5, 9), (16, 6.5), (30.5, 4.5), (29, 14), (31, 22.5), (16, 22.5), (2, 23.5), (4, 15)]),
           L['light'])
    p.path('M9 15Q16 13 24 12.5', None, line=shade(L['light'], .2), sw=0.8)
    p.path('M13 20Q17 18.5 22 19', None, line=shade(L['light'], .2), sw=0.8)
    picture('podush1' + suf, p)
    p = Pic(41, 33)
    p.path(rounded_d([(3, 11), (20, 7), (38, 9), (35.5, 17), (38.5, 27), (20, 26.5), (2.5, 28.5), (5, 19)]),
           tint(L['main'], .55))
    p.path('M10 14Q20 12 30 13.5M12 22Q21 20 29 21.5', None, line=shade(tint(L['main'], .55), .2), sw=0.8)
    p.path('M33 10.5l3 -2.5', None, sw=1)
    picture('podush2' + suf, p)
    # the blanket, cut in four pieces at their places in the room
    places = [(410, 147), (442, 146), (474, 147), (506, 147)]
    for k, (px, py) in enumerate(places):
        p = Pic(33, 33)
        x0, x1 = max(px, 424), min(px + 33, 536)
        xs = [x0 + (x1 - x0) * j / 24 for j in range(25)]
        top = [(x - px, blanket_top(x) - py) for x in xs]
        bottom = [(x - px, blanket_bottom(x) - py) for x in reversed(xs)]
        body = top + bottom
        p.poly(body, L['main'], line=False)
        band_xs = [x for x in xs if x <= 456]
        if band_xs:  # the cover turned back along the top edge at her shoulders
            if band_xs[-1] < min(456, x1) and x1 > 456:
                band_xs.append(456)
            edge = [(x - px, blanket_top(x) - py) for x in band_xs]
            inner = [(x - px, blanket_top(x) - py + 3.4 - 1.4 * max(0, (x - 446) / 10)) for x in reversed(band_xs)]
            p.poly(edge + inner, L['light'], line=False)
            p.lines(inner, line=L['fold'], sw=0.9, extra=BUTT)
        if k == 0:
            p.path('M14 %sL14 %s' % (num(blanket_top(424) - py), num(blanket_bottom(424) - py)), None, sw=1.2)
        for cx, cy in [(432, 170), (446, 164), (452, 172), (462, 165), (474, 171), (482, 163), (491, 170),
                       (500, 164), (508, 171), (516, 166), (526, 171), (529, 162)]:
            if px + 2 < cx < px + 31 and cx > 434 and cy - 1.5 > blanket_top(cx) + 3.5:
                p.circle(cx - px, cy - py, 1.1, L['dot'], line=False)
        for fx, fy, gx, gy in [(469, 161.5, 465, 176), (504, 159, 509, 176.5), (449, 158, 452, 167)]:
            if px <= min(fx, gx) and max(fx, gx) <= px + 33:
                p.path('M%s %sQ%s %s %s %s' % (num(fx - px), num(fy - py), num((fx + gx) / 2 + 2 - px),
                                               num((fy + gy) / 2 - py), num(gx - px), num(gy - py)),
                       None, line=L['fold'], sw=1)
        # the outline stops a hair inside the cut edges, where the next piece carries it on
        sx0, sx1 = max(px + .3, 424), min(px + 32.7, 536)
        sxs = [sx0 + (sx1 - sx0) * j / 24 for j in range(25)]
        p.lines([(x - px, blanket_top(x) - py) for x in sxs], sw=1.2, extra=BUTT)
        p.lines([(x - px, blanket_bottom(x) - py) for x in sxs], sw=1.2, extra=BUTT)
        if k == 3:
            p.path('M%s %sL%s %s' % (num(536 - px), num(blanket_top(536) - py), num(536 - px),
                                     num(blanket_bottom(536) - py)), None, sw=1.2)
        picture('postel%d%s' % (k + 1, suf), p)


# ---------------------------------------------------------------------------------------------
# Bathroom

def bath():
    p = Pic(185, 69)
    shadow(p, 80, 67.5, 70, 1.6)
    for x in (26, 128):
        p.path('M%s 54q-1 8 -5 11.5h10q-1.5 -5 1 -11.5z' % num(x), BRASS, sw=1)
    p.path('M4.5 13.5H180.5C180.5 40 170 57.5 148 57.5H37C15 57.5 4.5 40 4.5 13.5Z', ENAMEL)
    p.path('M11 36C16 50 25 53 38 53.5H147C160 53 169 50 174 36', None, line='#c9dde6', sw=1.6)
    p.rect(1.5, 10, 182, 5, ENAMEL, rx=2.5)
    p.rect(6, 11.3, 60, 1, '#ffffff', line=False)
    p.path('M9 10V4.5Q9 1.5 12 1.5H18.5V4.5H12.5V10Z', P.METAL, sw=1)
    p.rect(6.5, 6.5, 5, 2.2, tint(P.METAL, .3), rx=1, sw=0.8)
    p.ellipse(18, 22, 8, 2.3, '#ffffff', line=False)
    picture('bath', p)


def foam_heap(name, blobs, bubble=None):
    p = Pic(33, 32)
    for cx, cy, r in blobs:
        p.circle(cx, cy, r + 0.6, '#d6eaf2', line=False)
    for cx, cy, r in blobs:
        p.circle(cx, cy, r, P.FOAM, line='#a9c9d8', sw=0.8)
    for cx, cy, r in blobs:
        if r > 3:
            p.circle(cx - r * .35, cy - r * .35, r * .25, '#ffffff', line=False)
            p.path('M%s %sa%s %s 0 0 0 %s %s' % (num(cx - r * .6), num(cy + r * .25), num(r * .7),
                                                 num(r * .7), num(r * 1.1), num(r * .4)),
                   None, line='#d6eaf2', sw=0.8)
    bx, by = bubble or (blobs[0][0] + 7, blobs[0][1] - 9)
    p.circle(bx, by, 1.2, None, line='#a9c9d8', sw=0.6)
    picture(name, p)


def foam():
    # The heaps by her head lie low, round her neck and shoulders and over the hair at the sides:
    # her face (its chin ends near y 28 of her 33-pixel picture) always stays in sight.
    foam_heap('pena', [(4, 28, 3.4), (10, 29, 2.4), (16.5, 29.6, 1.8), (23, 29, 2.4), (29, 28, 3.4),
                       (2.6, 22.5, 2), (30.4, 22.5, 2)], bubble=(31, 17))
    foam_heap('pena2', [(7, 26, 5), (15, 24, 7), (24.5, 24.5, 6.5), (10, 17.5, 3.8), (19, 16.5, 5),
                        (26.5, 18, 3)])
    foam_heap('pena4', [(9, 25, 5.5), (19, 23.5, 7.2), (27.5, 26, 4), (14, 17, 4.2), (22.5, 16, 3.5)])
    p = Pic(120, 30)
    top = []
    x = 2.0
    k = 0
    bumps = (5, 6.5, 4.5, 7, 5.5, 6, 4.5, 6.5, 5, 7, 4.5, 6, 5.5, 6.5, 5, 6, 4.5, 6.5)
    d = 'M2 13'
    while x < 116:
        r = bumps[k % len(bumps)]
        nx = min(x + r * 1.3, 118)
        d += 'A%s %s 0 0 1 %s %s' % (num(r * .7), num(r * .7), num(nx), num(13 - (1 if k % 2 else 0)))
        top.append((x, nx, r))
        x = nx
        k += 1
    d += 'V17Q114 24 110 20Q104 23 96 19Q86 22 76 19Q70 25 64 19Q50 22 40 19Q34 24 28 19Q18 22 10 19Q5 23 2 17Z'
    p.path(d, '#d6eaf2', line=False, extra=' transform="translate(0.5 1)"')
    p.path(d, P.FOAM, line='#a9c9d8', sw=0.8)
    for i, (a, b, r) in enumerate(top):
        if i % 3 == 1:
            p.circle((a + b) / 2 - 1, 10, 1.1, '#ffffff', line='#cfe3ec', sw=0.5)
    for x, y, r in ((30, 5, 1.3), (58, 3.5, 1), (86, 6, 1.5), (100, 3, 1), (14, 6, 0.9)):
        p.circle(x, y, r, None, line='#a9c9d8', sw=0.6)
    picture('pena3', p)


def broom():
    p = Pic(25, 129)
    p.path('M16.2 2.5L12.6 95', None, line=P.OUTLINE, sw=3.4)
    p.path('M16.2 2.5L12.6 95', None, line=P.WOOD_LIGHT, sw=1.6)
    p.circle(16.3, 2.6, 1.6, P.FABRIC[0], sw=0.9)
    p.path('M9 95h7.5l1 4h-9.5z', P.FABRIC[0], sw=1)
    straw = '#e8c878'
    p.path('M8.5 99H18C20 108 23 118 23.5 127.5H2C2.5 118 5.5 108 8.5 99Z', straw)
    for x0, x1 in ((10, 6), (12, 10), (14, 15), (16, 19.5), (11, 3.5), (17, 22)):
        p.line(x0, 101, x1, 126, line=shade(straw, .3), sw=0.7)
    p.rect(6.8, 105, 13, 2, shade(straw, .35), line=False, rx=1)
    picture('metla', p)


def puddle():
    p = Pic(41, 33)
    p.path('M5 20C3 15 9 13 14 14.5C17 11 26 11.5 28 14.5C34 13 39 16.5 36.5 21C39 25 33 28.5 27 27C23 30'
           ' 13 29.5 11 27C5 28 2 24 5 20Z', P.WATER, line=shade(P.WATER, .35), sw=1)
    p.path('M10 19.5C13 17.5 17 17.5 19 18.5', None, line='#ffffff', sw=1.4)
    p.ellipse(27, 23, 3, 1, '#ffffffb0', line=False)
    p.ellipse(8, 11, 1.6, 1, P.WATER, line=shade(P.WATER, .35), sw=0.8)
    p.ellipse(34, 9.5, 1.2, 0.8, P.WATER, line=shade(P.WATER, .35), sw=0.8)
    picture('voda', p)


def bins():
    wicker = '#d7a868'
    for name, full in (('korzina1', False), ('korzina2', True)):
        p = Pic(28, 33)
        shadow(p, 14, 31.6, 10, 1.3)
        if full:
            for cx, cy, r, c, seed in ((8.5, 5.5, 4, '#fbf7ee', 0.2), (19.5, 5.2, 4.2, '#eef3f7', 1.1),
                                       (14, 4.2, 3.4, '#fff3c4', 2.3)):
                p.path(lump(cx, cy, r, seed, n=7, rough=0.2), c, sw=1)
                p.path('M%s %sl2 1.5 -.5 2M%s %sl-1.5 1.5' % (num(cx - 2), num(cy - 1.5), num(cx + 1.5),
                                                             num(cy - 1.2)), None, line=shade(c, .3), sw=0.7)
        p.path('M3 8.5H25L22.5 31H5.5Z', wicker)
        for y in (13.5, 18.5, 23.5, 28):
            w = 21.2 - (y - 8.5) * 0.22
            p.line(14 - w / 2 + .6, y, 14 + w / 2 - .6, y, line=shade(wicker, .3), sw=0.8)
        for x in (8, 12, 16, 20):
            p.line(x, 9.5, 14 + (x - 14) * .86, 30.5, line=shade(wicker, .18), sw=0.6)
        p.rect(2, 6, 24, 3.6, shade(wicker, .12), rx=1.8)
        if not full:
            p.ellipse(14, 7.8, 10, 1, shade(wicker, .45), line=False)
        picture(name, p)


def curtain(name, base, fold, accent, dots):
    p = Pic(189, 209)
    n = 12
    d = 'M1 5H188V202'
    for k in range(n, 0, -1):
        x0, x1 = 1 + k * (187 / n), 1 + (k - 1) * (187 / n)
        d += 'Q%s %s %s %s' % (num((x0 + x1) / 2), num(208 if k % 2 else 203), num(x1), num(202))
    d += 'Z'
    p.path(d, base)
    for k in range(n):
        x = 1 + k * (187 / n)
        if k % 2 == 0:
            p.path('M%s 6C%s 80 %s 140 %s 201Q%s 205 %s 204C%s 140 %s 80 %s 6Z' % (
                num(x + 5), num(x + 3), num(x + 4), num(x + 3), num(x + 7), num(x + 11), num(x + 11),
                num(x + 12), num(x + 10)), fold, line=False)
        else:
            p.path('M%s 8C%s 80 %s 150 %s 198' % (num(x + 6), num(x + 7), num(x + 5), num(x + 6)),
                   None, line=tint(base, .5), sw=1.4)
    p.rect(1, 178, 187, 7, accent, line=False)
    if dots:
        d_dots = ''
        for k in range(n * 2):
            for j in range(5):
                x = 5 + k * (187 / (n * 2)) + (3 if j % 2 else 0)
                d_dots += 'M%s %sh.01' % (num(x), num(24 + j * 32 + (k % 2) * 10))
        p.path(d_dots, None, line=dots, sw=2.6)
    p.path(d, None)
    for k in range(n + 1):
        x = 2 + k * (185 / n)
        p.rect(x - 1.5, 0.5, 3, 6, P.METAL, sw=0.8, rx=1.2)
    picture(name, p)


def mats():
    for name, base, stripe in (('kovrik1', '#7fb8de', '#ffffff'), ('kovrik2', '#f7f4ee', '#cfd8de')):
        p = Pic(72, 16)
        shadow(p, 36, 14.6, 34, 1.2)
        for y in range(4, 14, 2):
            p.line(1, y, 69 + 2, y, line=shade(base, .25), sw=0.8)
        p.rect(4, 2, 64, 12, base, rx=3)
        for y in (5, 8.5, 11):
            p.rect(8, y, 56, 1.2, stripe, line=False)
        picture(name, p)


FLOOR_W, FLOOR_H = 193, 85


def floor_tiles(name, a, b, grout, tw=16, th=10, kind='check'):
    p = Pic(FLOOR_W, FLOOR_H, sw=0.6)
    p.rect(0, 0, FLOOR_W, FLOOR_H, a, line=False)
    rows = list(enumerate(range(0, FLOOR_H, th)))
    cells = []  # second-colour tiles, cut at the picture's edge

    def cell(x, y, w, h):
        x0, y0, x1, y1 = max(x, 0), max(y, 0), min(x + w, FLOOR_W), min(y + h, FLOOR_H)
        if x1 > x0 and y1 > y0:
            cells.append('M%s %sH%sV%sH%sZ' % (num(x0), num(y0), num(x1), num(y1), num(x0)))

    grid = []
    if kind == 'check':
        for r, y in rows:
            for c, x in enumerate(range(0, FLOOR_W, tw)):
                if (r + c) % 2:
                    cell(x, y, tw, th)
    elif kind == 'diamond':
        for y in range(th, FLOOR_H, th):
            for x in range(tw, FLOOR_W - 3, tw):
                cells.append('M%d %dl3 2 -3 2 -3 -2z' % (x, y - 2))
    elif kind == 'bricks':
        for r, y in rows:
            off = (tw // 2) if r % 2 else 0
            for x in range(-off, FLOOR_W, tw):
                if (r * 3 + (x + off) // tw) % 4 == 0:
                    cell(x, y, tw, th)
                if x > 0:
                    grid.append('M%d %dV%d' % (x, y, min(y + th, FLOOR_H)))
    elif kind == 'planks':
        for r, y in rows:
            if r % 2:
                cell(0, y, FLOOR_W, th)
            for x in range(37 + (r * 53) % 61, FLOOR_W, 96):
                grid.append('M%d %dV%d' % (x, y, min(y + th, FLOOR_H)))
    if cells:
        p.path(''.join(cells), b, line=False)
    for y in range(th, FLOOR_H, th):
        grid.append('M0 %dH%d' % (y, FLOOR_W))
    if kind not in ('planks', 'bricks'):
        for x in range(tw, FLOOR_W, tw):
            grid.append('M%d 0V%d' % (x, FLOOR_H))
    p.path(''.join(grid), None, line=grout, sw=0.8 if kind != 'planks' else 0.7, extra=BUTT)
    picture(name, p)


def floors():
    floor_tiles('pol1', '#f4f2ee', '#d8dde2', '#c3c9cf')
    floor_tiles('pol2', '#f7f7f4', '#8fc3e0', '#9fb6c2')
    floor_tiles('pol3', '#d9825b', '#cc7450', '#f1dcc6', tw=20, th=12, kind='grid')
    floor_tiles('pol4', '#a9dcc9', '#a9dcc9', '#f4fbf8', tw=12, th=8, kind='grid')
    floor_tiles('pol5', '#f3ede2', '#3f4650', '#d8cfbf', tw=16, th=10, kind='diamond')
    floor_tiles('pol6', '#e6d5bd', '#e6d5bd', '#c9b699', tw=32, th=17, kind='grid')
    floor_tiles('pol7', '#d9a66c', '#cf9a5f', shade('#d9a66c', .4), tw=16, th=9, kind='planks')
    floor_tiles('pol8', '#f6e7b8', '#f0d990', '#d8c38a', tw=20, th=8, kind='bricks')


# ---------------------------------------------------------------------------------------------
# Table (520 x 257 at (-104, 200)): a top seen a little from above, apron and legs below.
# Only its top from room y 200 down is inside the room; the rest shows in the dialog's choice.

def round_poly_d(pts, r):
    """A closed polygon whose corners are rounded off by about r."""
    def toward(a, b, dist):
        dx, dy = b[0] - a[0], b[1] - a[1]
        t = min(dist / math.hypot(dx, dy), 0.5)
        return a[0] + dx * t, a[1] + dy * t
    d = ''
    for i in range(len(pts)):
        prev, cur, nxt = pts[i - 1], pts[i], pts[(i + 1) % len(pts)]
        a, b = toward(cur, prev, r), toward(cur, nxt, r)
        d += '%s%s %sQ%s %s %s %s' % ('L' if d else 'M', num(a[0]), num(a[1]), num(cur[0]), num(cur[1]),
                                      num(b[0]), num(b[1]))
    return d + 'Z'


# The top as seen a little from above: far edge, front edge (room x = picture x - 104).
TOP_FAR, TOP_FRONT, TOP_Y = (46, 470), (36, 480), (5, 71)


def table(name, wood, kind='wood', cloth=None, check=None):
    p = Pic(520, 257)
    dark = shade(wood, .3)
    shadow(p, 258, 251, 228, 4)
    for x in (62, 442):  # back legs
        p.rect(x, 80, 12, 160, shade(wood, .45), rx=2)
    for x in (40, 464):  # front legs, tapered
        p.path('M%d 80h13l-2.5 168h-8z' % x, dark)
    p.rect(40, 76, 436, 14, dark, rx=2)
    (fl, fr), (nl, nr), (y0, y1) = TOP_FAR, TOP_FRONT, TOP_Y
    p.path(round_poly_d([(nl, y1), (nr, y1), (nr, y1 + 7), (nl, y1 + 7)], 3), shade(wood, .12))
    p.path(round_poly_d([(fl, y0), (fr, y0), (nr, y1), (nl, y1)], 6), wood)
    if kind == 'wood':
        grain = shade(wood, .12)
        for y, x0, x1 in ((14, 70, 300), (21, 200, 460), (30, 60, 190), (39, 240, 440), (49, 90, 330),
                          (59, 300, 470), (27, 330, 420), (56, 50, 120), (64, 150, 260)):
            p.path('M%d %dQ%d %s %d %d' % (x0, y, (x0 + x1) // 2, num(y - 1.5), x1, y), None, line=grain, sw=1)
        p.ellipse(160, 44, 6, 2, None, line=grain, sw=1)
        p.path('M52 8.5H464', None, line=tint(wood, .3), sw=1.4)
    elif kind == 'paint':
        p.path('M52 8.5H464', None, line=tint(wood, .45), sw=1.6)
    if not cloth:
        picture(name, p)
        return
    # a cloth over the top, hanging in soft waves over the front
    far, near, hem = (40, 476), (28, 488), 100
    d = 'M%d 2H%dL%d %dV%d' % (far[0], far[1], near[1], y1, hem - 4)
    n = 12
    for k in range(n, 0, -1):
        xa, xb = near[0] + k * (near[1] - near[0]) / n, near[0] + (k - 1) * (near[1] - near[0]) / n
        d += 'Q%s %s %s %s' % (num((xa + xb) / 2), num(hem + 4 if k % 2 else hem - 1), num(xb), num(hem - 4))
    d += 'L%d %dZ' % (near[0], y1)
    p.path(d, cloth)
    p.path('M%d %dH%d' % (near[0] + 1, y1, near[1] - 1), None, line=shade(cloth, .1), sw=1)
    if check:
        band = alpha(check, .5)
        count = 20
        for k in range(count):
            t0, t1 = (k + .15) / count, (k + .6) / count
            a0, a1 = far[0] + (far[1] - far[0]) * t0, far[0] + (far[1] - far[0]) * t1
            b0, b1 = near[0] + (near[1] - near[0]) * t0, near[0] + (near[1] - near[0]) * t1
            p.poly([(a0, 3), (a1, 3), (b1, y1), (b0, y1)], band, line=False)
            p.rect(b0, y1, b1 - b0, hem - 6 - y1, band, line=False)
        for y in (10, 26, 42, 58, 80):
            if y < y1:
                xa, xb = far[0] + (near[0] - far[0]) * y / y1, far[1] + (near[1] - far[1]) * y / y1
                p.rect(xa + 1, y, xb - xa - 2, 8, band, line=False)
            else:
                p.rect(near[0] + 1, y, near[1] - near[0] - 2, 8, band, line=False)
    else:
        p.path('M%d %s' % (near[0] + 2, num(hem - 9)) + ''.join(
            'Q%s %s %s %s' % (num(near[0] + (k + .5) * 38.3), num(hem - 4 if k % 2 else hem - 8),
                              num(near[0] + (k + 1) * 38.3), num(hem - 9)) for k in range(12)),
            None, line='#d9e6ef', sw=3)
        for x in range(80, 450, 42):
            p.path(heart_d(x, 38, 4), alpha(P.FABRIC[6], .35), line=False)
    picture(name, p)


def tables():
    table('stol1', P.WOOD_LIGHT)
    table('stol2', '#9a6a45')
    table('stol3', '#b4654a')
    table('stol4', '#ecc994')
    table('stol5', '#f3efe8', kind='paint')
    table('stol6', '#6e5040')
    table('stol7', '#a9d6c4', kind='paint')
    table('stol8', P.WOOD, kind='none', cloth='#fbf7ee', check=P.FABRIC[0])
    table('stol9', P.WOOD_LIGHT, kind='none', cloth='#ffffff')
    table('stol10', '#f2c46d', kind='paint')


# ---------------------------------------------------------------------------------------------
# Food on the table

def glass_of_wine():
    p = Pic(33, 33)
    shadow(p, 16.5, 31.3, 7.5)
    p.ellipse(16.5, 30.2, 6, 1.6, GLASS)
    p.rect(15.6, 19, 1.8, 11, GLASS, sw=0.9)
    p.path('M9 3.5H24C24.5 12 22 18.5 16.5 19.5C11 18.5 8.5 12 9 3.5Z', alpha(GLASS, .8), line=False)
    p.path('M9.4 9.5H23.6C23.4 14.5 21 18.8 16.5 19.3C12 18.8 9.6 14.5 9.4 9.5Z', WINE, line=False)
    p.ellipse(16.5, 9.5, 7.1, 1.3, tint(WINE, .25), line=False)
    p.path('M9 3.5H24C24.5 12 22 18.5 16.5 19.5C11 18.5 8.5 12 9 3.5Z', None)
    p.path('M11.3 6Q11 13 13.5 16.5', None, line='#ffffffcc', sw=1.2)
    picture('bokal', p)


def plate_of_food():
    p = Pic(33, 33)
    shadow(p, 16.5, 30, 15, 1.6)
    p.ellipse(16.5, 24.5, 15, 5, '#ffffff')
    p.ellipse(16.5, 24.3, 10, 3.2, '#f1ece2', line=shade('#f1ece2', .15), sw=0.8)
    p.path('M7 25C6 19 9 16.5 12 17C14 15 18 16 18.5 19C20 21 19 25.5 16 26Z', '#f6e3a1')
    p.path('M10 19.5q2-1 3.5.5', None, line=shade('#f6e3a1', .3), sw=0.8)
    p.path('M17.5 25.5C16 22 18 19.5 21.5 19.5C25 19 27.5 21 26.5 24C26 26 21 27 17.5 25.5Z', '#a8673a')
    p.path('M20 21.5q3-1 5 .8', None, line=tint('#a8673a', .3), sw=0.8)
    for x, y in ((11, 26.5), (13.5, 27.2), (23, 26.8), (25.5, 25.8)):
        p.circle(x, y, 1.1, P.GREEN, sw=0.6)
    p.path('M14 16.5l1-2.5M15 14l1.5-1M15 14l-1.5-.8', None, line=shade(P.GREEN, .2), sw=1)
    for x in (11, 17, 23):
        p.path('M%d 12c-1.5-2 1.5-3 0-5.5' % x, None, line='#c9c3bb', sw=0.9)
    picture('sup', p)


def coffee():
    p = Pic(25, 33)
    shadow(p, 12, 31.3, 9)
    p.path('M18.5 17.5c4.5 0 4.5 7.5 0 7.5', None, sw=3.2)
    p.path('M18.5 17.5c4.5 0 4.5 7.5 0 7.5', None, line=CREAM, sw=1.4)
    p.path('M4 14H19.5V28Q19.5 31 16.5 31H7Q4 31 4 28Z', CREAM)
    p.ellipse(11.75, 14.3, 7.1, 1.5, '#5e3620', sw=1)
    p.path(heart_d(11.75, 23, 2.4), P.FABRIC[0], line=False)
    p.path('M9 10c-1.5-2 1.5-3 0-5.5M14 11c-1.5-2 1.5-3 0-5.5', None, line='#c9c3bb', sw=0.9)
    picture('cofe', p)


def tea():
    p = Pic(25, 33)
    shadow(p, 12.5, 31.5, 11)
    p.ellipse(12.5, 29.6, 11, 2.3, '#ffffff')
    cup = '#9fd6cf'
    p.path('M19.8 19.5c4 0 4 5.5 -.5 5.5', None, sw=3)
    p.path('M19.8 19.5c4 0 4 5.5 -.5 5.5', None, line=cup, sw=1.2)
    p.path('M3.5 18H21.5C21.5 24.5 18.5 28.7 12.5 28.7C6.5 28.7 3.5 24.5 3.5 18Z', cup)
    p.ellipse(12.5, 18.2, 8.8, 1.6, '#c98a2e', sw=1)
    for x, y in ((8, 22.5), (12.5, 24.5), (17, 22.5)):
        p.circle(x, y, 1.1, '#ffffff', line=False)
    p.path('M15 18C16.5 16 18.5 15.5 19.5 18.5L20.5 22', None, line=P.OUTLINE, sw=0.6)
    p.rect(19, 22, 3.5, 3.3, P.FABRIC[2], sw=0.8)
    p.path('M8 13c-1.5-2 1.5-3 0-5.5M12.5 12c-1.5-2 1.5-3 0-5.5', None, line='#c9c3bb', sw=0.9)
    picture('tea', p)


def cake():
    p = Pic(49, 41)
    shadow(p, 25, 37.5, 21, 2)
    p.ellipse(25, 34.5, 21, 4, '#ffffff')
    p.ellipse(25, 34, 15, 2.5, None, line='#e4ddd2', sw=0.8)
    sponge, cream, icing = '#f6d9a0', '#fdf6ee', '#f2a7c3'
    side = [(6, 29), (37, 33.5), (37, 17), (6, 23.5)]
    p.poly(side, sponge)
    for t in (0.3, 0.58):
        y0 = 29 + (23.5 - 29) * t
        y1 = 33.5 + (17 - 33.5) * t
        p.poly([(6.5, y0 + 1), (36.5, y1 + 1.5), (36.5, y1 - 1.5), (6.5, y0 - 1)], cream, line=False)
        p.poly([(6.5, y0 + .25), (36.5, y1 + .35), (36.5, y1 - .35), (6.5, y0 - .25)], '#e86f8a', line=False)
    p.poly([(6, 23.5), (37, 17), (37, 20), (6, 25.6)], icing, line=False)
    p.poly(side, None)
    p.poly([(37, 17), (37, 33.5), (43.5, 31), (43.5, 15.5)], icing)
    p.path('M37 22q1.5 3 3.2 .5q1.5 2.5 3.3 -.6', None, line=tint(icing, .55), sw=1.3)
    p.poly([(6, 23.5), (37, 17), (43.5, 15.5), (12, 22)], tint(icing, .15))
    for x, y in ((17, 20.2), (25, 18.6), (33, 16.9)):
        p.path('M%s %sc0-2.6 4.4-2.6 4.4 0z' % (num(x - 2.2), num(y)), '#ffffff', sw=0.8)
    p.path('M31 13.4C29 11.4 30 7.4 32.5 7.4C35 7.4 36 11.4 34 13.4Z', TOMATO, sw=1)
    p.path('M31.5 8l1-1.5 1 1.5', '#7cb46b', sw=0.7)
    for x, y in ((32, 10), (33.5, 11.4), (32.8, 12.1)):
        p.circle(x, y, 0.3, '#fff3b0', line=False)
    picture('tort', p)


def pizza():
    p = Pic(33, 33)
    shadow(p, 16.5, 28.5, 15.5, 1.6)
    p.ellipse(16.5, 21, 15.5, 7.2, '#e3a857')
    p.ellipse(16.5, 20.6, 12.8, 5.6, '#f6d06f', line=shade('#e3a857', .2), sw=0.8)
    p.path('M16.5 20.6L5 17.5M16.5 20.6L28 17.5M16.5 20.6L16.5 26.2M16.5 20.6L16.5 15', None,
           line=shade('#e3a857', .25), sw=0.7)
    for x, y in ((10, 19.5), (21.5, 18), (14, 23.5), (23, 22.5), (17, 16.5)):
        p.ellipse(x, y, 2.1, 1.2, '#c9553d', sw=0.6)
    for x, y in ((12.5, 17), (19, 22.5), (25.5, 20), (8.5, 22)):
        p.ellipse(x, y, 1, 0.6, '#4e8a5c', line=False)
    picture('pizza', p)


def beer_and_soda():
    p = Pic(33, 33)
    shadow(p, 16, 31.4, 10)
    p.path('M22 13.5h3.5q3 0 3 3v5q0 3 -3 3H22', None, sw=3.4)
    p.path('M22 13.5h3.5q3 0 3 3v5q0 3 -3 3H22', None, line=GLASS, sw=1.6)
    p.rect(7.5, 10, 15, 20.5, '#f2b23a', rx=1.8)
    p.rect(9.5, 12.5, 1.4, 16, '#ffffff70', line=False)
    p.rect(18.5, 12.5, 1.4, 16, '#ffffff40', line=False)
    for x, y in ((13, 24), (15.5, 20), (13.5, 16.5), (16.5, 27)):
        p.circle(x, y, 0.7, '#fff3b0', line=False)
    p.path('M6.5 11.5C5 8 8 5 11 6.5C12.5 3.5 17.5 3.5 18.5 6C21.5 5 24.5 7.5 23.5 11.5C21 12.5 9 12.5 6.5 11.5Z',
           '#fffdf6')
    p.path('M7.5 11.5C8 14 9.5 14 9.5 11.8', '#fffdf6', sw=0.9)
    picture('PicPivo1', p)
    p = Pic(33, 33)
    can = '#8f86d9'
    shadow(p, 16.5, 31.4, 8.5)
    p.path('M17 7L18.4 3Q18.8 2.1 19.8 2.3L23.5 3.2', None, sw=2.6)
    p.path('M17 7L18.4 3Q18.8 2.1 19.8 2.3L23.5 3.2', None, line=P.FABRIC[6], sw=1.2)
    body = 'M9.5 10Q9.5 8.3 11 7.6L12.2 6.7H20.8L22 7.6Q23.5 8.3 23.5 10V28.5Q23.5 30.6 21.5 30.6H11.5Q9.5 30.6 9.5 28.5Z'
    p.path(body, can)
    p.path('M9.8 16Q13.2 13.6 16.5 16T23.2 16V22Q19.8 19.6 16.5 22T9.8 22Z', P.FABRIC[6], line=False)
    p.path('M16.5 15.3l1 2.2 2.3.2-1.8 1.5.6 2.3-2.1-1.3-2.1 1.3.6-2.3-1.8-1.5 2.3-.2z', '#f6d06f', sw=0.6)
    p.rect(10, 28, 13, 2.3, P.METAL, line=False, rx=1)
    p.rect(11.5, 10, 1.3, 17, '#ffffff55', line=False)
    p.path(body, None)
    p.ellipse(16.5, 6.9, 4.5, 1.1, P.METAL, sw=0.9)
    for x, y in ((13.5, 25), (19.5, 26), (19, 11.5)):
        p.circle(x, y, 0.9, None, line='#ffffffaa', sw=0.6)
    picture('PicPivo2', p)


def ice_cream():
    p = Pic(30, 41)
    shadow(p, 15, 39.5, 8)
    p.ellipse(15, 38.2, 7, 1.6, GLASS)
    p.rect(14.1, 29.5, 1.8, 8.5, GLASS, sw=0.9)
    p.circle(9.5, 20.5, 5.3, '#f4a6b8')
    p.circle(20.5, 20.5, 5.3, '#fbf3dc')
    p.circle(15, 14.5, 5.6, '#8a5a34')
    p.path('M12 18.5q1.5 3 3 0.5', '#8a5a34', line=False)
    p.path('M4 22H26C25.5 27.5 21 30.5 15 30.5C9 30.5 4.5 27.5 4 22Z', alpha(GLASS, .92))
    p.path('M7 24Q8 27.5 11 28.5', None, line='#ffffff', sw=1.1)
    p.path('M21 12L26.5 4.5L27.5 6.5L23 13Z', '#f2c46d', sw=0.9)
    p.circle(15, 7.6, 2.3, TOMATO, sw=0.9)
    p.path('M15.5 5.5Q16.5 2.5 19 2', None, sw=0.9)
    p.circle(14.3, 7, 0.6, '#ffffffcc', line=False)
    picture('crem', p)


def hamburger(name, layers, seeds=True, bun=BREAD, flag=False):
    """layers: bottom-up list of (kind, thickness) between the two halves of the bun."""
    p = Pic(33, 41)
    shadow(p, 16.5, 33.8, 14, 1.5)
    p.path('M4.5 28H28.5C28.5 31.5 26 33 16.5 33C7 33 4.5 31.5 4.5 28Z', bun)
    y = 28.0
    for kind, h in layers:
        y -= h
        if kind == 'patty':
            p.rect(3.5, y, 26, h + 0.6, MEAT, rx=h / 2)
            p.path('M7 %sh3M15 %sh4M23 %sh2' % (num(y + h / 2), num(y + h / 2 - .6), num(y + h / 2 + .4)),
                   None, line=tint(MEAT, .25), sw=0.8)
        elif kind == 'chicken':
            p.rect(3.5, y, 26, h + 0.6, '#dc9b45', rx=h / 2)
            for x in (7, 12, 18, 24):
                p.circle(x, y + h / 2, 0.6, '#f6d06f', line=False)
        elif kind == 'cheese':
            p.path('M3.5 %sH29.5L27 %sL25 %sL22 %sL18 %sL15.5 %sL11 %sL8 %sL5.5 %sZ' % (
                num(y), num(y + h), num(y + h + 2.5), num(y + h), num(y + h), num(y + h + 3), num(y + h),
                num(y + h + 1.8), num(y + h)), '#f6c945', sw=0.9)
        elif kind == 'tomato':
            p.rect(5.5, y, 22, h + 0.5, TOMATO, rx=1, sw=0.9)
        elif kind == 'lettuce':
            d = 'M3 %s' % num(y + h)
            for k in range(8):
                d += 'Q%s %s %s %s' % (num(3 + k * 3.4 + 1.7), num(y + h + (2.2 if k % 2 else -0.5)),
                                       num(3 + (k + 1) * 3.4), num(y + h))
            d += 'L29 %sQ16.5 %s 3 %sZ' % (num(y), num(y - 1), num(y))
            p.path(d, '#8cc084', sw=0.9)
        elif kind == 'onion':
            p.rect(5, y, 23, h + 0.4, '#f1e3f3', rx=1, sw=0.8)
    top = y - 0.2
    p.path('M3.8 %sC3.8 %s 29.2 %s 29.2 %sZ' % (num(top), num(top - 12.5), num(top - 12.5), num(top)), bun)
    p.path('M8 %sQ11 %s 15 %s' % (num(top - 6.5), num(top - 8.8), num(top - 9.2)), None,
           line=tint(bun, .4), sw=1.4)
    if seeds:
        for dx, dy in ((-7, -5), (-2, -7), (3, -6.8), (8, -4.6), (0, -3.5), (-5, -2.2), (6, -2)):
            p.ellipse(16.5 + dx, top + dy, 0.9, 0.5, '#fff3d6', line=False)
    if flag:
        p.line(16.5, top - 8, 16.5, top - 14.5, sw=0.9)
        p.path('M16.5 %sl5 1.6 -5 1.6z' % num(top - 14.5), P.FABRIC[0], sw=0.7)
    picture(name, p)


def burgers():
    hamburger('PicGambur1', [('patty', 4), ('tomato', 1.8), ('lettuce', 2)])
    hamburger('PicGambur2', [('patty', 4.5), ('cheese', 1.6), ('lettuce', 2)])
    hamburger('PicGambur3', [('patty', 3.6), ('cheese', 1.4), ('patty', 3.6), ('onion', 1.4), ('lettuce', 1.8)])
    hamburger('PicGambur4', [('chicken', 4.6), ('tomato', 1.6), ('lettuce', 2)], bun='#c98843', flag=True)


def lump(cx, cy, r, seed, n=6, rough=0.35):
    """An irregular little blob: a crumb, a paper ball."""
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n + seed
        rr = r * (1 - rough + rough * 2 * ((math.sin(seed * 7.3 + k * 2.9) + 1) / 2))
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr * 0.8))
    return rounded_d(pts)


def crumb_field(p, bits):
    for i, (x, y, r) in enumerate(bits):
        c = (BREAD, BREAD_DARK, '#f0d2a0')[i % 3]
        p.path(lump(x, y, r, i * 1.7 + 0.4, n=5, rough=0.3), c, line=shade(c, .45), sw=0.5)


def crumbs():
    p = Pic(33, 25)
    crumb_field(p, ((5, 14, 1.5), (9, 18.5, 1.1), (12.5, 12, 1.3), (15.5, 19, 1.8), (19.5, 14.5, 1.1),
                    (22.5, 20, 1.4), (25.5, 13, 1.2), (28.5, 17.5, 1), (8, 9.5, 0.9), (18, 9, 1),
                    (26, 8, 0.9), (12, 22, 0.9), (3, 20, 1)))
    picture('kroshki', p)
    p = Pic(33, 33)
    p.path('M5 22C4 17 10 14 15 16C20 12 29 15 28 21C31 25 24 29 17 27C11 30 5 27 5 22Z', '#e8a05038',
           line=False)
    p.path('M19 18.5C21 16.5 24.5 18 23.5 20.5C22 22 18.5 21 19 18.5Z', '#c9553d70', line=False)
    crumb_field(p, ((8, 20, 1.5), (12, 24, 1.1), (15.5, 19, 1.7), (24, 24, 1.3), (27, 19, 1.1),
                    (10, 16, 1), (19, 26, 1), (14, 28, .9)))
    p.circle(22.5, 27.5, 1.2, P.GREEN, sw=0.6)
    p.path(lump(24.5, 10, 5.5, 0.3, n=8, rough=0.25), '#ffffff', sw=1)
    p.path('M22 8.5l2.5 2 -1 2.5M26.5 7l-1 3 2.5 1.5', None, line='#cfd6dc', sw=0.8)
    picture('kroshki2', p)


# ---------------------------------------------------------------------------------------------
# Things of the box, the box, the bag, notebook and note

def book_slab(p, x, y, w, h, cover, pages=PAPERISH):
    """A book lying flat, seen from the side: cover, page edges, cover."""
    p.rect(x, y, w, h, cover, rx=1.2)
    p.rect(x + 2.5, y + h * .28, w - 2.5, h * .44, pages, line=False)
    p.line(x + 3, y + h * .5, x + w - .5, y + h * .5, line=shade(pages, .2), sw=0.5)


def open_book(p, cx, base, w, cover):
    h = w * 0.45
    p.path('M%s %sL%s %sV%sL%s %sZ' % (num(cx - w / 2 - 1), num(base - h + 1), num(cx), num(base - h + 3),
                                       num(base + 1.2), num(cx - w / 2 - 1), num(base - 1)), cover)
    p.path('M%s %sL%s %sV%sL%s %sZ' % (num(cx + w / 2 + 1), num(base - h + 1), num(cx), num(base - h + 3),
                                       num(base + 1.2), num(cx + w / 2 + 1), num(base - 1)), cover)
    for s in (-1, 1):
        p.path('M%s %sQ%s %s %s %sV%sQ%s %s %s %sZ' % (
            num(cx), num(base - h + 2), num(cx + s * w * .25), num(base - h - 1), num(cx + s * w / 2),
            num(base - h + 0.5), num(base - 1.8), num(cx + s * w * .25), num(base - 2.5), num(cx),
            num(base)), '#fffdf6', sw=1)
        for k in range(3):
            yy = base - h + 3.5 + k * 2.3
            p.line(cx + s * 2.5, yy + 0.4, cx + s * (w / 2 - 2), yy, line=GREY_TEXT, sw=0.6)


def things():
    p = Pic(33, 33)
    shadow(p, 16.5, 29.5, 14)
    open_book(p, 16.5, 28, 28, P.FABRIC[0])
    picture('kniga1', p)

    p = Pic(33, 33)
    shadow(p, 17, 31.3, 9)
    p.rect(9, 3.5, 17, 27, P.FABRIC[4], rx=1.5)
    p.rect(9, 3.5, 3.5, 27, shade(P.FABRIC[4], .2), rx=1.2)
    p.rect(14.5, 9, 9, 5, '#f6d06f', sw=0.8)
    p.rect(16, 18, 6, 1, '#ffffffaa', line=False)
    p.rect(16, 20.5, 6, 1, '#ffffffaa', line=False)
    p.path('M20 30.5v1.6l1-.8 1 .8v-1.6', P.FABRIC[0], sw=0.6)
    picture('kniga2', p)

    p = Pic(33, 33)
    shadow(p, 16.5, 30.5, 14)
    book_slab(p, 3, 24, 27, 6, P.FABRIC[8])
    book_slab(p, 5.5, 18, 23, 6, P.FABRIC[3])
    book_slab(p, 4, 12, 25, 6, P.FABRIC[0])
    p.rect(12, 13.2, 8, 0.8, '#f6d06f', line=False)
    picture('kniga3', p)

    p = Pic(33, 33)
    shadow(p, 16.5, 30.5, 14)
    book_slab(p, 3.5, 24, 26, 6, P.FABRIC[5])
    book_slab(p, 5, 18, 23, 6, P.FABRIC[1])
    open_book(p, 16.5, 17.5, 24, P.FABRIC[4])
    picture('kniga4', p)

    p = Pic(33, 33)
    shadow(p, 16.5, 31, 14)
    tabs = ('#f6d06f', '#e86f6f', '#6fb3d9', '#8cc084', '#e58fc4')
    for i, c in enumerate(tabs):
        x = 5.5 + i * 4.6
        p.rect(x, 8 + (i % 2) * 1.5, 4, 8, '#fffdf6', sw=0.8)
        p.rect(x + 0.8, 6.6 + (i % 2) * 1.5, 2.4, 2, c, sw=0.6)
    p.rect(3.5, 13, 26, 17, P.WOOD)
    p.rect(12.5, 17, 8, 4.5, '#fffdf6', sw=0.8)
    p.path('M14.5 26a2 2 0 0 0 4 0', None, line=P.METAL, sw=1.4)
    picture('kartoteka', p)

    p = Pic(33, 33)
    shadow(p, 16.5, 30.5, 13)

    def scissors():
        p.path('M16 17L28 5.5L29 6.5Z', P.METAL, sw=0.9)
        p.path('M16 17L5.5 6L4.8 7.2Z', tint(P.METAL, .2), sw=0.9)
        p.circle(16, 17, 1.1, P.METAL, sw=0.7)
        p.path('M15 18L10 23M17 18L22 23', None, sw=2.6)
        p.path('M15 18L10 23M17 18L22 23', None, line=P.FABRIC[0], sw=1.2)
        p.circle(8.5, 25.5, 3.3, None, sw=3.2)
        p.circle(8.5, 25.5, 3.3, None, line=P.FABRIC[0], sw=1.6)
        p.circle(23.5, 25.5, 3.3, None, sw=3.2)
        p.circle(23.5, 25.5, 3.3, None, line=P.FABRIC[0], sw=1.6)
    scissors()
    picture('nozhnizy', p)

    p = Pic(33, 33)
    shadow(p, 16.5, 27, 14)
    p.path('M3 20.5C9 17.5 16 16 19.5 17L20 22Z', P.METAL)
    p.path('M5 20.2C10 18.3 15 17.4 18.5 17.8', None, line='#ffffff', sw=0.8)
    p.rect(19, 16.5, 1.8, 6.5, shade(P.METAL, .2), sw=0.8, rx=0.6)
    p.path('M20.8 17.3H29Q31 17.3 31 19.5Q31 21.7 29 21.7H20.8Z', P.WOOD_DARK)
    for x in (24, 27.5):
        p.circle(x, 19.5, 0.6, P.METAL, line=False)
    picture('nozh', p)

    p = Pic(33, 33)
    shadow(p, 16.5, 26, 14)

    def pencil():
        p.path('M2.5 19L7 17H26V21H7Z', '#f2d7a0')
        p.path('M2.5 19L4.6 18.1V19.9Z', INK, line=False)
        p.rect(7, 17, 19, 4, '#f6c945')
        p.line(7, 19, 26, 19, line=shade('#f6c945', .2), sw=0.7)
        p.rect(26, 16.8, 2.6, 4.4, P.METAL, sw=0.8)
        p.path('M28.6 16.8H30Q31.3 16.8 31.3 19Q31.3 21.2 30 21.2H28.6Z', '#f4a6b8', sw=0.9)
    p.group('rotate(-14 16.5 19)', pencil)
    picture('pencil', p)

    p = Pic(33, 33)
    shadow(p, 16.5, 30.5, 14)
    paper = '#ecebe5'
    p.poly([(4, 9), (26, 6), (29, 28), (7, 30.5)], shade(paper, .1))
    p.poly([(4.5, 8), (27, 5), (29.5, 26.5), (6.5, 29.5)], paper)
    p.poly([(7, 10), (24.5, 7.7), (25, 11.5), (7.5, 13.6)], INK, line=False)
    p.poly([(8, 15.5), (15, 14.6), (15.7, 21.2), (8.7, 22)], '#b9c4cf', line=False)
    for k in range(4):
        y = 15 + k * 2.2
        p.line(17 + k * 0.02, y - 0.2, 26 + 0.1 * k, y - 1.3, line=GREY_TEXT, sw=0.7)
    for k in range(2):
        y = 24.5 + k * 2
        p.line(9, y, 27, y - 2.3, line=GREY_TEXT, sw=0.7)
    p.line(17, 6.2, 19, 28, line=shade(paper, .15), sw=0.8)
    picture('gazeta', p)

    p = Pic(33, 33)
    shadow(p, 16.5, 30.5, 14)

    def card(rot, cx, cy, bg, draw):
        def inner():
            p.rect(cx - 9, cy - 6.5, 18, 13, '#fffdf6', sw=1)
            p.rect(cx - 7.5, cy - 5, 15, 10, bg, line=False)
            draw(cx, cy)
        p.group('rotate(%s %s %s)' % (num(rot), num(cx), num(cy)), inner)

    card(-16, 12, 17, '#9fd3e8', lambda x, y: (p.path('M%s %sl4-4 3 2.5 4-4 4 5.5z' % (num(x - 7.5), num(y + 5)),
                                                          P.GREEN, line=False),
                                                   p.circle(x + 4, y - 2.5, 1.5, '#fff3b0', line=False)))
    card(10, 21, 18, '#fde8f0', lambda x, y: p.path(heart_d(x, y, 3.5), P.FABRIC[0], line=False))
    card(-2, 16.5, 22.5, '#fdf3d0', lambda x, y: (
        [p.circle(x + dx, y + dy, 1.6, P.FABRIC[6], line=False) for dx, dy in ((-1.8, 0), (1.8, 0), (0, -1.8),
                                                                              (0, 1.8))],
        p.circle(x, y, 1.2, '#f6d06f', line=False)))
    picture('bumaga', p)


def boxes():
    kraft = KRAFT
    for name, opened in (('boxclose', False), ('boxopen', True)):
        p = Pic(33, 33)
        shadow(p, 16.5, 31.2, 14.5)
        if opened:
            p.poly([(6.5, 10.5), (1, 5), (6.5, 3.5), (10.5, 10.5)], tint(kraft, .15))
            p.poly([(26.5, 10.5), (32, 5), (26.5, 3.5), (22.5, 10.5)], tint(kraft, .15))
            p.poly([(6.5, 10.5), (26.5, 10.5), (29, 15), (4, 15)], shade(kraft, .5))
            p.rect(9, 6.5, 5, 8, P.FABRIC[4], sw=0.9)
            p.rect(9, 6.5, 1.5, 8, shade(P.FABRIC[4], .2), line=False)
            p.line(17, 13.5, 24, 4.5, sw=2.6)
            p.line(17, 13.5, 24, 4.5, line='#f6c945', sw=1.2)
            p.poly([(4, 15), (29, 15), (31.5, 21), (1.5, 21)], tint(kraft, .1))
        else:
            p.poly([(6.5, 10), (26.5, 10), (29, 15), (4, 15)], tint(kraft, .2))
            p.poly([(15, 10), (18, 10), (18.5, 15), (14.5, 15)], '#efdcb2', line=False)
            p.poly([(6.5, 10), (26.5, 10), (29, 15), (4, 15)], None)
        p.rect(4, 15, 25, 15.5, kraft)
        if not opened:
            p.rect(14.5, 15.3, 4, 6, '#efdcb2', line=False)
        p.path('M9 22.5l1.5-2 1.5 2M10.5 20.5v4.5M21 22.5l1.5-2 1.5 2M22.5 20.5v4.5', None,
               line=shade(kraft, .45), sw=0.8)
        p.path(heart_d(16.5, 26.5, 1.6), P.FABRIC[0], line=False)
        picture(name, p)


def shopbag():
    p = Pic(32, 32)
    shadow(p, 16, 31, 13)
    p.path('M6 6C9 -1 12 3 15 9', None, line=shade(KRAFT, .45), sw=1.3)
    p.path('M2 4.5Q2 2.6 4 3.3L15.5 9.7L12.5 14.5L1.5 7.2Q0.8 6 2 4.5Z', BREAD)
    for x, y in ((4.5, 4.8), (7.5, 6.6), (10.5, 8.4)):
        p.path('M%s %sl1.6 -1.4' % (num(x), num(y)), None, line=BREAD_DARK, sw=0.8)
    p.path('M19 12C18 7 21 3 24 2C24 6 23 9 22 12Z', P.GREEN, sw=0.9)
    p.path('M22 12C22.5 7.5 26 5 29 5C28 8.5 26 10.5 24.5 12Z', tint(P.GREEN, .2), sw=0.9)
    p.path('M5 11H27L28.5 30.5H3.5Z', KRAFT)
    p.path('M5 11H27L27.3 14.5H4.7Z', shade(KRAFT, .12), sw=1)
    p.path('M11 17.5C11 13.5 21 13.5 21 17.5', None, line=shade(KRAFT, .45), sw=1)
    p.path(heart_d(16, 23, 2.8), P.FABRIC[0], line=False)
    picture('shopbag', p)


def notebook():
    p = Pic(33, 33)
    shadow(p, 16.5, 31.4, 13)
    cover = P.FABRIC[5]
    p.rect(7, 6.5, 21, 24.5, '#fffdf6', rx=1.5)
    p.rect(5.5, 5.5, 21, 25, cover, rx=1.8)
    p.rect(9.5, 11, 13, 7, '#fffdf6', sw=0.9)
    p.line(11, 13.5, 21, 13.5, line=GREY_TEXT, sw=0.7)
    p.line(11, 15.8, 18, 15.8, line=GREY_TEXT, sw=0.7)
    p.path(heart_d(16, 24.5, 2.2), P.FABRIC[6], line=False)
    for k in range(6):
        x = 8 + k * 3.2
        p.path('M%s 7.5V3.8A1.2 1.2 0 0 1 %s 3.8V6' % (num(x), num(x + 2.4)), None, line=P.METAL, sw=1)
    picture('bloknot', p)


def note():
    p = Pic(33, 33)
    shadow(p, 16.5, 30.5, 13)

    def paper():
        p.path('M6 9H27V23L22 28H6Z', '#fff7c8')
        p.path('M22 28V23H27Z', shade('#fff7c8', .15), sw=1)
        for k in range(4):
            y = 12.5 + k * 3.2
            w = (17, 15, 16, 9)[k]
            d = 'M9 %s' % num(y)
            for j in range(int(w / 2.5)):
                d += 'q.6 -1 1.25 0t1.25 0'
            p.path(d, None, line='#6a7a9b', sw=0.7)
        p.path(heart_d(21.5, 24.5, 1.8), P.FABRIC[0], line=False)
        p.circle(16.5, 8.5, 1.8, P.FABRIC[0], sw=0.9)
    p.group('rotate(-7 16.5 19)', paper)
    picture('note', p)


# ---------------------------------------------------------------------------------------------
# Wall and shelf decoration, window, nightstand

WALLPAPER_W, WALLPAPER_H = 536, 180


def clip_line(x0, y0, x1, y1, w, h):
    """The part of a segment inside the box 0..w x 0..h, or None (Liang-Barsky)."""
    t0, t1, dx, dy = 0.0, 1.0, x1 - x0, y1 - y0
    for pp, q in ((-dx, x0), (dx, w - x0), (-dy, y0), (dy, h - y0)):
        if pp == 0:
            if q < 0:
                return None
            continue
        t = q / pp
        if pp < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    if t0 >= t1:
        return None
    return x0 + dx * t0, y0 + dy * t0, x0 + dx * t1, y0 + dy * t1


def wallpapers():
    # stripes with small rosebuds between them
    p = Pic(WALLPAPER_W, WALLPAPER_H)
    d = ''
    for x in range(8, WALLPAPER_W, 28):
        d += 'M%d 0h5v%dh-5z' % (x, WALLPAPER_H)
    p.path(d, '#ffffff44', line=False)
    d = ''
    for x in range(8, WALLPAPER_W, 28):
        d += 'M%s 0V%d' % (num(x + 7.5), WALLPAPER_H)
    p.path(d, None, line='#b5452e30', sw=0.8, extra=BUTT)
    p.defs.append('<g id="bud"><circle cx="0" cy="0" r="2" fill="#e58fc4" fill-opacity=".5"/>'
                  '<path d="M-1 2.5l-2 1.5M1 2.5l2 1.5" stroke="#7cb46b" stroke-opacity=".6" stroke-width=".9" '
                  'fill="none" stroke-linecap="round"/></g>')
    for c, x in enumerate(range(22, WALLPAPER_W, 28)):
        for y in range(10 + (c % 2) * 16, WALLPAPER_H, 32):
            p.use('bud', x, y)
    picture('oboi1', p)

    # a thin lattice with dots where the lines cross
    p = Pic(WALLPAPER_W, WALLPAPER_H)
    d = ''
    step = 30
    for k in range(-WALLPAPER_H // step - 1, WALLPAPER_W // step + WALLPAPER_H // step + 2):
        x = k * step
        for slope in (1, -1):
            seg = clip_line(x, 0, x + slope * WALLPAPER_H, WALLPAPER_H, WALLPAPER_W - 1, WALLPAPER_H - 1)
            if seg:
                d += 'M%s %sL%s %s' % tuple(num(v + .5) for v in seg)
    p.path(d, None, line='#ffffff70', sw=1.2, extra=BUTT)
    dots = ''  # each dot is a tiny stroke with round ends: a short path for a few hundred dots
    for j, y in enumerate(range(step // 2, WALLPAPER_H - 2, step // 2)):
        for x in range((j % 2 == 0) * (step // 2) or step, WALLPAPER_W - 2, step):
            dots += 'M%d %dh.01' % (x, y)
    p.path(dots, None, line='#8f86d980', sw=3.4)
    picture('oboi3', p)

    # small hearts and stars scattered in a loose grid
    p = Pic(WALLPAPER_W, WALLPAPER_H)
    p.defs.append('<path id="h" d="%s" fill="#e86f6f" fill-opacity=".5"/>' % heart_d(0, 0, 3))
    p.defs.append('<path id="s" d="M0 -3.6l1.1 2.4 2.5.3 -1.9 1.7.6 2.5L0 2l-2.3 1.3.6-2.5L-3.6 -.9l2.5-.3z" '
                  'fill="#f2a65a" fill-opacity=".6"/>')
    for r, y in enumerate(range(12, WALLPAPER_H, 24)):
        for c, x in enumerate(range(14 + (r % 2) * 17, WALLPAPER_W, 34)):
            p.use('h' if (r + c) % 3 else 's', x, y)
    picture('oboi4', p)


def wall_picture():
    empty('stena1', 48, 40)
    p = Pic(48, 40)
    shadow(p, 25, 38.8, 20, 1)
    p.rect(1.5, 1.5, 45, 36, P.WOOD_LIGHT, rx=1.5)
    p.rect(5, 5, 38, 29, '#fffaf0', sw=0.8)
    p.rect(8, 8, 32, 23, '#bfe3f0', line=False)
    p.circle(33, 13.5, 3.2, '#fff3b0', line=False)
    p.path('M8 24C14 18 20 18 26 22C30 19 35 18 40 20V31H8Z', '#a9d49a', line=False)
    p.path('M8 28C16 24 26 25 40 27V31H8Z', '#7cb46b', line=False)
    p.rect(15, 19, 6, 5, '#fbf7ee', line=False)
    p.path('M14 19.5l4 -3.5 4 3.5z', P.FABRIC[0], line=False)
    p.rect(17, 21.5, 1.8, 2.5, P.WOOD_DARK, line=False)
    p.path('M14 12.5q1.5-1 3 0q1.5-1 3 0', None, line='#6a7a9b', sw=0.6)
    p.rect(8, 8, 32, 23, None, sw=0.8)
    picture('stena2', p)


SHELF_ITEM_W, SHELF_ITEM_H = 48, 30


def shelf():
    empty('polka1', SHELF_ITEM_W, SHELF_ITEM_H)
    p = Pic(SHELF_ITEM_W, SHELF_ITEM_H)
    books = ((2, 9, 6, P.FABRIC[0]), (8, 5, 5, P.FABRIC[4]), (13, 8, 6.5, P.FABRIC[2]),
             (19.5, 3, 4.5, P.FABRIC[5]), (24, 7, 5.5, P.FABRIC[3]))
    for x, top, w, c in books:
        p.rect(x, top, w, 29.3 - top, c, rx=0.8)
        p.rect(x + 1, top + 3, w - 2, 1.2, tint(c, .55), line=False)
        p.rect(x + 1, 29.3 - 5, w - 2, 1.2, tint(c, .55), line=False)
    p.group('rotate(10 35 29.3)', lambda: p.rect(29.5, 8, 5.5, 21.3, P.FABRIC[1], rx=0.8))
    p.path('M40 29.3h7l-1 -6h-5z', '#e3a36f')
    p.path('M43.5 23.5C42 21 41 19.5 40.5 17.5M43.5 23.5C44 20 45 18 46 17M43.5 23.5V16.5', None, line=P.GREEN,
           sw=1.3)
    p.circle(40.5, 17.5, 1.5, P.GREEN, sw=0.7)
    p.circle(46, 16.8, 1.5, P.GREEN, sw=0.7)
    p.circle(43.5, 15.5, 1.7, P.FABRIC[6], sw=0.7)
    picture('polka2', p)
    p = Pic(60, 12)
    p.path('M8 4L12 11.5H14.5L11 4ZM52 4L48 11.5H45.5L49 4Z', P.WOOD_DARK, sw=1)
    p.rect(1, 1, 58, 4, P.WOOD, rx=1)
    picture('polochka', p)


def window():
    p = Pic(112, 84)
    p.rect(14, 8, 84, 66, '#fbf7ee', rx=1.5)
    p.rect(18.5, 12.5, 75, 57, '#bfe3f0', sw=1)
    p.path('M26 30q0-6 6-5q2-5 8-3q4-2 6 3q4 0 3.5 5z', '#ffffff', line=False)
    p.path('M64 22q0-4 4-3.5q2-3.5 6-1.5q3-1 3.5 2q3 .5 2 3z', '#ffffff', line=False)
    p.path('M18.5 58C35 52 48 55 60 57C72 54 84 53 93.5 56V69.5H18.5Z', '#cfe6d0', line=False)
    p.rect(54.5, 12.5, 3, 57, '#fbf7ee', sw=0.8)
    p.rect(18.5, 39.5, 75, 3, '#fbf7ee', sw=0.8)
    curtain_c = P.FABRIC[1]

    def drape():
        p.path('M4 3H24C22 20 17 38 15 48C17 56 21 66 21 74H4Z', curtain_c)
        p.path('M9 6C10 25 9.5 40 9 47M10 52C11 60 12 66 12.5 72', None, line=shade(curtain_c, .2), sw=1)
        p.path('M3.5 48.5Q10 51.5 16.5 47', None, line=P.FABRIC[0], sw=1.8)
    drape()
    p.group('translate(112 0) scale(-1 1)', drape)
    p.rect(1, 1.5, 110, 3, P.WOOD_DARK, rx=1.5)
    p.circle(2.6, 3, 1.8, P.WOOD_DARK, sw=0.9)
    p.circle(109.4, 3, 1.8, P.WOOD_DARK, sw=0.9)
    p.rect(8, 73, 96, 5, '#fbf7ee', rx=1.5)
    p.path('M72 73l-1-7h9l-1 7z', '#e3a36f', sw=1)
    p.path('M75.5 66C73 62 72.5 59.5 73.5 57M75.5 66C76 61.5 78 59 80 58.5', None, line=P.GREEN, sw=1.3)
    p.circle(73.5, 57, 1.8, P.FABRIC[0], sw=0.8)
    p.circle(80, 58.5, 1.6, P.FABRIC[2], sw=0.8)
    picture('okno', p)


def bathroom_wall():
    """A towel on its hook and a mirror over a little glass shelf, for the bathroom's upper wall."""
    p = Pic(112, 56)
    towel = P.FABRIC[6]
    p.rect(4, 1.5, 24, 3, P.METAL, rx=1.5, sw=1)
    p.path('M6.5 4.5H25.5V48Q21 50.5 16 48.5T6.5 48.5Z', towel)
    p.path('M6.5 4.5H25.5V11H6.5Z', shade(towel, .12), sw=1)
    for y in (38, 42):
        p.rect(6.9, y, 18.2, 1.6, '#ffffff', line=False)
    p.path('M12 12C12.5 25 11.5 35 12 47', None, line=shade(towel, .15), sw=0.9)
    p.ellipse(80, 24, 15, 19.5, '#fbf7ee')
    p.ellipse(80, 24, 12, 16.5, '#d3ecf3', sw=0.9)
    p.path('M72 20L79 11M73.5 27L84 14', None, line='#ffffffd0', sw=1.6)
    p.path('M64 54L66 50.5H94L96 54', None, sw=1)
    p.rect(62, 48.5, 36, 3, alpha(P.WATER, .8), rx=1.5, sw=1)
    p.line(69.5, 47, 67.5, 37, line=P.FABRIC[4], sw=2.6)
    p.line(71.5, 47, 73.5, 38, line=P.FABRIC[2], sw=2.6)
    p.path('M66 41H75L74 48.5H67Z', P.GREEN)
    p.path('M86 42.5Q86 40.5 88 40.5H91Q93 40.5 93 42.5V48.5H86Z', P.FABRIC[0])
    p.path('M88.5 40.5V37.5H90.5V40.5M90.5 38H93', '#fbf7ee', sw=0.9)
    picture('zerkalo', p)


def nightstand():
    p = Pic(76, 40)
    wood = P.WOOD_LIGHT
    p.rect(3, 3, 70, 36, wood, rx=1.5)
    p.rect(7, 8, 62, 12, tint(wood, .15), rx=1.2, sw=1)
    p.rect(34, 12.5, 8, 2.4, P.WOOD_DARK, rx=1.2, sw=0.8)
    p.rect(7, 23, 62, 12, tint(wood, .15), rx=1.2, sw=1)
    p.rect(1, 0.8, 74, 3.4, shade(wood, .15), rx=1.2)
    picture('tumbochka', p)


# ---------------------------------------------------------------------------------------------
# Icon: a little house with a heart in its wall

def icon():
    p = Pic(32, 32, sw=1.6)
    p.rect(1, 1, 30, 30, '#bfe3f0', line=False, rx=7)
    p.path('M1 25Q9 22.5 16 24Q23 22 31 24.5V24Q31 31 24 31H8Q1 31 1 24Z', '#a9d49a', line=False)
    p.rect(20.5, 4.5, 4, 7, P.WOOD_DARK, sw=1.4)
    p.path('M6 15V28.5H26V15', '#fbf7ee', sw=1.8)
    p.path('M2.6 16L16 4.2L29.4 16', None, line=P.OUTLINE, sw=5.4)
    p.path('M2.6 16L16 4.2L29.4 16', None, line=P.FABRIC[0], sw=2.8)
    p.path(heart_d(16, 21.6, 6), '#e8506a', sw=1.4)
    p.ellipse(13, 18.6, 1.5, 1, '#ffffffaa', line=False, extra=' transform="rotate(-30 13 18.6)"')
    picture('taviola', p)


# ---------------------------------------------------------------------------------------------

def draw_all():
    monitor()
    mouse()
    sysblok()
    clock()
    screens()
    for i in range(3):
        bed(i)
        bedding(i)
    bath()
    foam()
    broom()
    puddle()
    bins()
    curtain('shtora1', '#8cc3e6', '#72add6', '#ffffff', '#ffffff')
    curtain('shtora2', '#fbfbf8', '#e4ebee', '#9fd3e8', None)
    mats()
    floors()
    tables()
    glass_of_wine()
    plate_of_food()
    coffee()
    tea()
    cake()
    pizza()
    beer_and_soda()
    ice_cream()
    burgers()
    crumbs()
    things()
    boxes()
    shopbag()
    notebook()
    note()
    wallpapers()
    wall_picture()
    shelf()
    window()
    nightstand()
    bathroom_wall()
    empty('empty', 32, 32)
    icon()


def write_icons():
    tool = shutil.which('rsvg-convert')
    if not tool:
        print('rsvg-convert not found: the icon PNGs were not rendered', file=sys.stderr)
        return
    os.makedirs(ICON_DIR, exist_ok=True)
    src = os.path.join(OUT_DIR, 'taviola.svg')
    for s in ICON_SIZES:
        subprocess.run([tool, '-w', str(s), '-h', str(s), '-o', os.path.join(ICON_DIR, 'taviola_%d.png' % s), src],
                       check=True)


def main():
    draw_all()
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, text in sorted(PICTURES.items()):
        with open(os.path.join(OUT_DIR, name + '.svg'), 'w', encoding='utf-8', newline='\n') as f:
            f.write(text)
    write_icons()
    print('%d pictures written' % len(PICTURES))


if __name__ == '__main__':
    main()
