"""Generator of the heroine's pictures: faces, paper-doll body, clothes, wardrobe variants, hanger, rail.

Run it from anywhere; it writes NAME.svg into data/pictures (or into the folder given as argument).
Every shape is described in the figure's own frame: x and y measured from the top-left corner of
the 33 x 33 head picture.  A picture of a body part or a garment is that frame seen through the
picture's box (the box's corner being the offset at which the room draws it), so whatever is drawn
here lines up on the figure by construction.  Only SVG Tiny features are used (no clip paths, masks
or patterns), because the window program renders these files with a Tiny renderer: patterns are
clipped here, in Python.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import palette as P  # noqa: E402

CX = 16.5                 # the figure's axis of symmetry
OW = P.OUTLINE_WIDTH      # outline width seen outside every filled silhouette
BODY_SKIN = P.SKIN[1]     # the mannequin body; faces pick their own tone
SHOE = P.FABRIC[9]
SHEET = P.PAPER
WARNINGS = []

# Boxes (left, top, width, height) in the figure frame, one per drawn picture kind.
BOX_BODY = {
    "lumbust": (0, 29, 33, 36), "lumruki": (0, 29, 33, 44),
    "levra": (-10, 22, 35, 36), "levrb": (-25, 50, 31, 35),
    "pravra": (21, 26, 28, 33), "pravrb": (26, 47, 33, 39),
    "lumpopa": (-1, 60, 42, 37), "lumkoleni": (0, 90, 33, 31), "lumstupni": (0, 120, 33, 41),
}
BOX_TOP = (0, 29, 33, 32)
BOX_TOP_WIDE = (0, 29, 50, 32)
BOX_SKIRT = (-1, 58, 33, 32)
BOX_SKIRT_NARROW = (-1, 58, 32, 32)
BOX_PANTS = (-1, 53, 41, 33)
BOX_BRA_SHORT = (1, 29, 33, 21)
BOX_BRA = (1, 29, 33, 29)


# ----------------------------------------------------------------------------------------------
# Colours and numbers

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour a moved the fraction t toward colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(x + (y - x) * t))) for x, y in zip(ra, rb))


def dark(c, t=0.2):
    return mix(c, "#000000", t)


def light(c, t=0.3):
    return mix(c, "#ffffff", t)


def fmt(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pt(p):
    return fmt(p[0]) + " " + fmt(p[1])


# ----------------------------------------------------------------------------------------------
# Geometry: smooth shapes through nodes, their flattened polygons, clipping

class Shape:
    """A closed (or open) curve through nodes; a node (x, y, True) is a corner."""

    def __init__(self, nodes, closed=True):
        self.nodes = [(float(p[0]), float(p[1]), len(p) > 2 and bool(p[2])) for p in nodes]
        self.closed = closed
        # Every closed outline runs one way round (as ellipse_d and capsule do), so the fills of one
        # colour can share a path without overlaps cancelling out.
        if closed and area(self.poly(2)) > 0:
            self.nodes.reverse()

    def _tangent(self, i):
        pts, m = self.nodes, len(self.nodes)
        if pts[i][2]:
            return (0.0, 0.0)
        if self.closed:
            a, b = pts[(i - 1) % m], pts[(i + 1) % m]
        else:
            a, b = pts[max(i - 1, 0)], pts[min(i + 1, m - 1)]
        return ((b[0] - a[0]) / 6.0, (b[1] - a[1]) / 6.0)

    def segments(self):
        m = len(self.nodes)
        out = []
        for i in range(m if self.closed else m - 1):
            j = (i + 1) % m
            t0, t1 = self._tangent(i), self._tangent(j)
            p0, p3 = self.nodes[i][:2], self.nodes[j][:2]
            out.append((p0, (p0[0] + t0[0], p0[1] + t0[1]), (p3[0] - t1[0], p3[1] - t1[1]), p3))
        return out

    def d(self):
        segs = self.segments()
        out = ["M" + pt(segs[0][0])]
        for p0, c1, c2, p3 in segs:
            if c1 == p0 and c2 == p3:
                out.append("L" + pt(p3))
            else:
                out.append("C" + pt(c1) + " " + pt(c2) + " " + pt(p3))
        if self.closed:
            out.append("Z")
        return "".join(out)

    def poly(self, steps=None):
        """Flattened; by default into pieces of about one pixel."""
        out = []
        for p0, c1, c2, p3 in self.segments():
            n = steps or max(2, int(math.ceil((math.hypot(c1[0] - p0[0], c1[1] - p0[1]) + math.hypot(c2[0] - c1[0], c2[1] - c1[1])
                                               + math.hypot(p3[0] - c2[0], p3[1] - c2[1])) / 1.0)))
            for k in range(n):
                t = k / n
                s = 1 - t
                out.append((s * s * s * p0[0] + 3 * s * s * t * c1[0] + 3 * s * t * t * c2[0] + t * t * t * p3[0],
                            s * s * s * p0[1] + 3 * s * s * t * c1[1] + 3 * s * t * t * c2[1] + t * t * t * p3[1]))
        return out


def mirror_node(p):
    return (2 * CX - p[0], p[1]) + tuple(p[2:])


def sym(left):
    """Closed symmetric node list from its left half, given top to bottom."""
    right = [mirror_node(p) for p in reversed(left)]
    if abs(right[0][0] - CX) < 1e-9:
        right = right[1:]
    if abs(right[-1][0] - CX) < 1e-9:
        right = right[:-1]
    return left + right


def mirror_shape(s):
    return Shape([mirror_node(p) for p in s.nodes], s.closed)


def area(poly):
    return 0.5 * sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
                     for i in range(len(poly)))


def clip(poly, convex):
    """Sutherland-Hodgman: the part of any polygon inside a convex one (both counter-clockwise)."""
    out = poly
    for i in range(len(convex)):
        a, b = convex[i], convex[(i + 1) % len(convex)]
        inp, out = out, []
        if not inp:
            break

        def side(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])

        for j in range(len(inp)):
            p, q = inp[j - 1], inp[j]
            sp, sq = side(p), side(q)
            if sq >= 0:
                if sp < 0:
                    out.append(_cross(p, q, sp, sq))
                out.append(q)
            elif sp >= 0:
                out.append(_cross(p, q, sp, sq))
    return out


def _cross(p, q, sp, sq):
    t = sp / (sp - sq)
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def ccw(poly):
    return poly if area(poly) >= 0 else list(reversed(poly))


def rect_poly(x1, y1, x2, y2):
    return [(x1, y1), (x1, y2), (x2, y2), (x2, y1)] if area([(x1, y1), (x1, y2), (x2, y2), (x2, y1)]) >= 0 \
        else [(x1, y1), (x2, y1), (x2, y2), (x1, y2)]


def poly_d(poly):
    xs, ys = sorted({round(p[0], 1) for p in poly}), sorted({round(p[1], 1) for p in poly})
    if len(poly) == 4 and len(xs) == 2 and len(ys) == 2:   # an uncut rectangle, written short
        return "M%s %sh%sv%sh%sZ" % (fmt(xs[0]), fmt(ys[0]), fmt(xs[1] - xs[0]), fmt(ys[1] - ys[0]), fmt(xs[0] - xs[1]))
    pts, last = [], None
    for p in poly:
        q = (fmt(p[0]), fmt(p[1]))
        if q != last:
            pts.append(q)
            last = q
    if len(pts) > 1 and pts[0] == pts[-1]:
        pts.pop()
    if len(pts) < 3:
        return ""
    return "M" + "L".join(x + " " + y for x, y in pts) + "Z"


def inside(poly, p):
    x, y, c = p[0], p[1], False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i - 1], poly[i]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            c = not c
    return c


def ellipse_d(cx, cy, rx, ry, rot=0.0):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    p1, p2 = (cx + rx * c, cy + rx * s), (cx - rx * c, cy - rx * s)
    r = "a%s %s %s 1 0 " % (fmt(rx), fmt(ry), fmt(rot))
    dx, dy = p2[0] - p1[0], p2[1] - p1[1]
    return "M" + pt(p1) + r + pt((dx, dy)) + r + pt((-dx, -dy)) + "Z"


# ----------------------------------------------------------------------------------------------
# SVG pieces

def path(d, fill="none", stroke=None, width=None, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, fmt(width))
        if "stroke-linecap" not in extra:
            s += ' stroke-linecap="round" stroke-linejoin="round"'
    return s + extra + "/>"


def line(d, colour, width, extra=""):
    return path(d, "none", colour, width, extra)


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (fmt(cx), fmt(cy), fmt(r), fill, extra)


def underlay(ds, ow=OW):
    """One outline around the union of several shapes: a wide stroke under all their fills."""
    return line("".join(ds), P.OUTLINE, 2 * ow)


def outlined(pieces, ow=OW):
    """Pieces (d, fill) drawn as one silhouette with a single outline around their union."""
    out, run, colour = underlay([d for d, _ in pieces], ow), "", None
    for d, f in pieces:
        if f != colour and run:
            out += path(run, colour)
            run = ""
        run, colour = run + d, f
    return out + path(run, colour)


def svg(box, content):
    x, y, w, h = box
    inner = content if (x, y) == (0, 0) else '<g transform="translate(%s %s)">%s</g>' % (fmt(-x), fmt(-y), content)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, inner))


def check_fits(name, box, shapes, margin=OW):
    """Warns when a silhouette (with its outline) would be cut by the picture's edge."""
    x, y, w, h = box
    for s in shapes:
        for px, py in s.poly(4):
            if px < x + margin - 0.05 or px > x + w - margin + 0.05 or py < y + margin - 0.05 or py > y + h - margin + 0.05:
                WARNINGS.append("%s: (%.1f, %.1f) outside its box" % (name, px, py))
                return


# ----------------------------------------------------------------------------------------------
# The body: one standing mannequin, every part picture is a window on it

# The neck starts below the chin: whichever of head and body is drawn last, neither covers the face.
NECK_TOP = 29.8
TORSO = Shape(sym([(13.2, NECK_TOP, True), (13.2, 31.4), (9.9, 33.3), (6.7, 34.4), (5.2, 36.7), (5.1, 42),
                   (6.0, 48), (8.1, 55.5), (6.6, 63), (4.9, 70), (4.7, 76), (7.6, 81.5), (16.5, 83.5)]))
LEG = Shape([(5.0, 70), (4.7, 77), (5.4, 88), (6.8, 102), (6.7, 110), (6.5, 118), (7.6, 131), (9.0, 145),
             (9.3, 149), (8.3, 154), (8.5, 157.8), (11.0, 159.3), (13.7, 158.6), (14.5, 155), (14.1, 149),
             (14.4, 139), (15.0, 124), (15.2, 113), (15.3, 105), (16.0, 95), (16.7, 86), (16.6, 74), (10, 69)])
# The arm on the viewer's left: shoulder, elbow, wrist (centre, radius) and the hand.
ARM = {"sh": (7.6, 37.9), "rs": 3.9, "el": (1.4, 53.2), "re": 3.3, "wr": (-3.5, 74.6), "rw": 2.5,
       "hand": (-4.2, 78.6, 2.8, 3.9, 78)}
SHOE_SHAPE = Shape([(8.6, 151.6, True), (14.3, 151.4, True), (14.7, 155.3), (13.8, 158.9), (11.0, 159.6),
                    (8.4, 158.2), (7.9, 155.0)])


def capsule_poly(a, ra, b, rb):
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    return (arc_points(b, rb, ang + math.pi / 2, ang - math.pi / 2)
            + arc_points(a, ra, ang - math.pi / 2, ang - 3 * math.pi / 2))


def arc_points(c, r, a0, a1, step=0.8):
    n = max(4, int(math.ceil(abs(a1 - a0) * r / step)))
    return [(c[0] + r * math.cos(a0 + (a1 - a0) * k / n), c[1] + r * math.sin(a0 + (a1 - a0) * k / n))
            for k in range(n + 1)]


def ellipse_poly(cx, cy, rx, ry, rot=0.0, n=28):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for k in range(n):
        t = -2 * math.pi * k / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def arm_polys(right=False):
    a = ARM
    f = (lambda p: (2 * CX - p[0], p[1])) if right else (lambda p: p)
    hx, hy, rx, ry, rot = a["hand"]
    hx, hy = f((hx, hy))
    return [capsule_poly(f(a["sh"]), a["rs"], f(a["el"]), a["re"]),
            capsule_poly(f(a["el"]), a["re"], f(a["wr"]), a["rw"]),
            ellipse_poly(hx, hy, rx, ry, 180 - rot if right else rot)]


def clip_segment(p, q, box):
    """Liang-Barsky: the part of segment pq inside the box, or None."""
    x0, y0, w, h = box
    t0, t1 = 0.0, 1.0
    dx, dy = q[0] - p[0], q[1] - p[1]
    for pp, qq in ((-dx, p[0] - x0), (dx, x0 + w - p[0]), (-dy, p[1] - y0), (dy, y0 + h - p[1])):
        if pp == 0:
            if qq < 0:
                return None
            continue
        t = qq / pp
        if pp < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return (p[0] + dx * t0, p[1] + dy * t0), (p[0] + dx * t1, p[1] + dy * t1)


def coords(pts):
    return " ".join(pt(p) for p in pts)


def windowed(polys, box, fill, open_edge=None):
    """Polygons seen through a box: fills cut at the box, one outline around their union, never
    along the box's edges, so neighbouring part pictures meet without a seam.  An edge for which
    open_edge(p, q) holds is left without outline."""
    bx, by, bw, bh = box
    window = rect_poly(bx, by, bx + bw, by + bh)
    strokes, fills = [], []
    for poly in polys:
        poly = ccw(poly)
        cut = clip(poly, window)
        if len(cut) >= 3:
            fills.append(cut)
        run = []
        for i in range(len(poly)):
            p, q = poly[i], poly[(i + 1) % len(poly)]
            seg = None if (open_edge and open_edge(p, q)) else clip_segment(p, q, box)
            if seg is None:
                if len(run) > 1:
                    strokes.append(run)
                run = []
                continue
            if run and math.hypot(run[-1][0] - seg[0][0], run[-1][1] - seg[0][1]) < 1e-6:
                run.append(seg[1])
            else:
                if len(run) > 1:
                    strokes.append(run)
                run = [seg[0], seg[1]]
        if len(run) > 1:
            strokes.append(run)
    if not fills:
        return ""
    out = line("".join("M" + pt(r[0]) + "L" + coords(r[1:]) for r in strokes), P.OUTLINE, 2 * OW,
               ' stroke-linecap="butt" stroke-linejoin="round"') if strokes else ""
    return out + path("".join("M" + pt(f[0]) + "L" + coords(f[1:]) + "Z" for f in fills), fill)


def body_part(box, arms_only=False):
    """One part picture: the standing body as seen through the part's box."""
    if arms_only:   # the lower arm is drawn above every garment, so it carries the arm alone
        return windowed(arm_polys(False), box, BODY_SKIN)
    polys = [TORSO.poly(), LEG.poly(), mirror_shape(LEG).poly()] + arm_polys(False) + arm_polys(True)
    # The top of the neck is left open: the head continues it.
    out = windowed(polys, box, BODY_SKIN, lambda p, q: abs(p[1] - NECK_TOP) < 0.01 and abs(q[1] - NECK_TOP) < 0.01)
    # Where the upper arms lie along the chest, a crease keeps them apart from it.
    for sgn in (1, -1):
        crease = Shape([(CX + sgn * (x - CX), y) for x, y in ((9.6, 43.4), (7.6, 47.0), (6.4, 50.4))], False).poly(3)
        crease.append((CX + sgn * (6.4 - CX), 50.4))
        segs = [clip_segment(crease[i], crease[i + 1], box) for i in range(len(crease) - 1)]
        segs = [sg for sg in segs if sg]
        if segs:
            out += line("M" + pt(segs[0][0]) + "L" + coords([sg[1] for sg in segs]), P.OUTLINE, 0.8)
    shoes = [SHOE_SHAPE.poly(), mirror_shape(SHOE_SHAPE).poly()]
    out += windowed(shoes, box, SHOE)
    if box[1] + box[3] > 152:
        out += "".join(line("M%s 151.9Q%s 153.6 %s 151.9" % (fmt(x1), fmt((x1 + x2) / 2), fmt(x2)), light(SHOE, 0.35), 0.8)
                       for x1, x2 in ((9.3, 13.7), (19.3, 23.7)))
    return out


def body_pictures():
    pics = {}
    for name, box in BOX_BODY.items():
        pics[name] = svg(box, body_part(box, arms_only=(name == "levrb")))
    # Both arms hanging straight, for the picture that stays hidden.
    arms = []
    for x1, x2 in ((5.5, 4.2), (27.5, 28.8)):
        arms.append(capsule_poly((x1, 34.5), 3.4, (x2, 64), 2.4))
        arms.append(ellipse_poly(x2, 67.2, 2.6, 3.6))
    pics["lumruki"] = svg(BOX_BODY["lumruki"], windowed(arms, BOX_BODY["lumruki"], BODY_SKIN))
    return pics


# ----------------------------------------------------------------------------------------------
# Patterns: each is a function of the garment's flattened polygons, drawn over its base colour

def _bands(polys, rects, colour):
    ds = []
    for poly in polys:
        for r in rects:
            d = poly_d(clip(poly, rect_poly(*r)))
            if d:
                ds.append(d)
    return path("".join(ds), colour) if ds else ""


def hstripes(colour, period=4.0, width=2.0, y0=30.0):
    def draw(polys):
        return _bands(polys, [(-30, y0 + k * period, 60, y0 + k * period + width) for k in range(20)], colour)
    return draw


def vstripes(colour, period=4.0, width=1.6, x0=0.0):
    def draw(polys):
        return _bands(polys, [(x0 + k * period - 40, 20, x0 + k * period - 40 + width, 100) for k in range(30)], colour)
    return draw


def band(colour, y1, y2):
    def draw(polys):
        return _bands(polys, [(-30, y1, 60, y2)], colour)
    return draw


def gingham(colour, base, period=4.0, width=2.0):
    half, full = mix(base, colour, 0.5), colour

    def draw(polys):
        hs = [(-30, 20 + k * period, 60, 20 + k * period + width) for k in range(20)]
        vs = [(-40 + k * period + 0.5, 20, -40 + k * period + 0.5 + width, 100) for k in range(28)]
        cross = [(v[0], h[1], v[2], h[3]) for h in hs for v in vs]
        return _bands(polys, hs, half) + _bands(polys, vs, half) + _bands(polys, cross, full)
    return draw


def dots(colour, step=4.0, r=0.9, y0=31.0):
    def draw(polys):
        out = []
        for row in range(24):
            y = y0 + row * step * 0.87
            for col in range(-10, 20):
                x = CX + col * step + (step / 2 if row % 2 else 0)
                probe = [(x, y), (x - r - 0.3, y), (x + r + 0.3, y), (x, y - r - 0.3), (x, y + r + 0.3)]
                if any(all(inside(p, q) for q in probe) for p in polys):
                    out.append("M%sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z"
                               % (pt((x - r, y)), fmt(r), fmt(r), fmt(2 * r), fmt(r), fmt(r), fmt(-2 * r)))
        return path("".join(out), colour) if out else ""
    return draw


def combine(*patterns):
    def draw(polys):
        return "".join(p(polys) for p in patterns if p)
    return draw


def heart(cx, cy, s, colour):
    pts = [(0, 0.95), (-1.1, 0.1), (-1.05, -0.75), (-0.45, -0.95), (0, -0.55), (0.45, -0.95), (1.05, -0.75),
           (1.1, 0.1)]
    sh = Shape([(cx + x * s, cy + y * s, i in (0, 4)) for i, (x, y) in enumerate(pts)])
    return path(sh.d(), colour, dark(colour, 0.35), 0.5)


def flower(cx, cy, s, colour, centre=None):
    out = ""
    for k in range(5):
        a = math.radians(90 + 72 * k)
        out += circle(cx + math.cos(a) * s, cy - math.sin(a) * s, s * 0.78, colour)
    return out + circle(cx, cy, s * 0.6, centre or P.FABRIC[2])


def star(cx, cy, s, colour):
    pts = []
    for k in range(10):
        a = math.radians(90 + 36 * k)
        r = s if k % 2 == 0 else s * 0.45
        pts.append((cx + math.cos(a) * r, cy - math.sin(a) * r))
    return path(poly_d(pts), colour, dark(colour, 0.3), 0.4)


def buttons(ys, colour, x=CX, r=0.65):
    return "".join(circle(x, y, r, colour, ' stroke="%s" stroke-width="0.4"' % dark(colour, 0.45)) for y in ys)


# ----------------------------------------------------------------------------------------------
# Tops: one body, necklines, sleeves; the frame is the top's place on the figure

NECKS = {
    "round": [(CX, 34.8), (14.3, 34.2), (12.7, 32.8), (12.2, 31.4, True)],
    "crew": [(CX, 33.5), (14.3, 33.1), (12.9, 32.0), (12.6, 30.9, True)],
    "v": [(CX, 40.0, True), (13.9, 35.4), (12.2, 31.4, True)],
    "scoop": [(CX, 37.8), (14.3, 36.9), (13.0, 34.4), (12.7, 32.2, True)],
    "square": [(CX, 36.8, True), (12.8, 36.8, True), (12.6, 32.2, True)],
}
SIDE = [(5.2, 48), (7.3, 55.5)]
HEM_Y = 59.7


def top_body(neck="round", sleeveless=False, strap=3.2, flare=0.0, hem=HEM_Y):
    left = list(NECKS[neck])
    if sleeveless:
        sx = left[-1][0] - strap
        left += [(sx, 32.9, True), (8.2, 36.8), (6.6, 40.6), (4.6, 44.2, True)]
    else:
        left += [(9.0, 32.5), (6.0, 33.8), (4.3, 36.5), (4.2, 42)]
    left += SIDE + [(6.4 - flare, hem, True), (CX, hem + 0.1)]
    return Shape(sym(left))


def sleeve(length=5.4, puff=0.0, cuff_out=4.35, cuff_in=4.4):
    a, e = ARM["sh"], ARM["el"]
    ln = math.hypot(e[0] - a[0], e[1] - a[1])
    ux, uy = (e[0] - a[0]) / ln, (e[1] - a[1]) / ln
    nx, ny = -uy, ux          # away from the body
    cx, cy = a[0] + ux * length, a[1] + uy * length
    outer = (cx + nx * cuff_out, cy + ny * cuff_out)
    inner = (cx - nx * cuff_in, cy - ny * cuff_in)
    mid = (a[0] + ux * length * 0.45 + nx * (cuff_out + 0.2 + puff), a[1] + uy * length * 0.45 + ny * (cuff_out + 0.2 + puff))
    nodes = [(10.5, 34.0), (6.4, 33.6), (4.0, 35.0 - puff * 0.4), mid, outer + (True,), inner + (True,), (10.6, 40.5)]
    return Shape(nodes), (outer, inner)


def top(garment, box=BOX_TOP, name="top"):
    """A top from its description: cut, colour, pattern and trims."""
    cut = garment.get("cut", "tee")
    base = garment["colour"]
    sleeveless = cut in ("tank", "cami", "dress")
    neck = garment.get("neck", {"tee": "round", "tank": "scoop", "cami": "square", "dress": "square",
                             "blouse": "v", "shirt": "v", "sweater": "crew", "turtle": "crew",
                             "cardigan": "v"}.get(cut, "round"))
    strap = {"cami": 1.4, "dress": 2.2}.get(cut, 3.4)
    body = top_body(neck, sleeveless, strap, garment.get("flare", 0.0))
    pieces = [body]
    cuffs = []
    if not sleeveless:
        length = {"sweater": 5.9, "turtle": 5.9, "cardigan": 5.9, "blouse": 5.6}.get(cut, 5.4)
        sl, cf = sleeve(length, garment.get("puff", 0.0))
        pieces += [sl, mirror_shape(sl)]
        cuffs = [cf, tuple(mirror_node(p) for p in cf)]
    check_fits(name, box, pieces)
    sleeve_colour = garment.get("sleeves", base)
    out = underlay([p.d() for p in pieces])
    # Sleeves first: the body hides their inner ends, so a sleeve of another colour stays a sleeve.
    for p in pieces[1:]:
        out += path(p.d(), sleeve_colour)
    out += path(body.d(), base)
    polys = [ccw(p.poly(5)) for p in pieces]
    if garment.get("pattern"):
        out += garment["pattern"](polys if sleeve_colour == base else polys[:1])
    seam = dark(base, 0.28)
    # Hems and cuffs: knitted ones as ribbed bands, woven ones as a single stitched line.
    if cut in ("sweater", "turtle", "cardigan"):
        rib = dark(base, 0.12)
        out += _bands(polys[:1], [(-5, HEM_Y - 2.6, 40, HEM_Y + 2)], rib)
        out += line("".join("M%s %sV%s" % (fmt(x), fmt(HEM_Y - 2.4), fmt(HEM_Y - 0.2))
                            for x in [7.5 + 1.5 * k for k in range(13)]), seam, 0.45)
    if cut == "turtle":
        collar = Shape([(12.3, 29.9, True), (20.7, 29.9, True), (21.0, 33.6, True), (CX, 34.4), (12.0, 33.6, True)])
        out += outlined([(collar.d(), dark(base, 0.08))], 0.8)
        out += line("M13.3 31.2V33.3M15.3 31.2V34M17.7 31.2V34M19.7 31.2V33.3", seam, 0.5)
    elif neck in ("crew", "round") and not garment.get("plain_neck"):
        nd = Shape(NECKS[neck][:-1][::-1] + [mirror_node(p) for p in NECKS[neck][1:-1]], False).d()
        out += line(nd, dark(base, 0.15) if cut != "sweater" else dark(base, 0.12), 1.6 if cut == "sweater" else 1.1)
    # The neck opening itself is the body's outline; give it the outline colour too.
    if cut in ("shirt", "blouse") and garment.get("collar", True):
        col = garment.get("collar_colour", light(base, 0.55) if base != P.FABRIC[7] else "#ffffff")
        lc = Shape([(CX, 36.2, True), (12.0, 31.2, True), (10.2, 34.6), (12.0, 36.4, True)])
        out += outlined([(lc.d(), col), (mirror_shape(lc).d(), col)], 0.7)
    if garment.get("buttons"):
        y0 = 39.5 if neck == "v" else 36.5
        out += line("M%s %sV%s" % (fmt(CX), fmt(y0 - 1.5), fmt(HEM_Y - 0.3)), seam, 0.6)
        out += buttons([y0 + 5 * k for k in range(4) if y0 + 5 * k < HEM_Y - 1.5], garment.get("button_colour", "#ffffff"))
    if cut == "cardigan":
        inner_top = garment.get("inner", P.FABRIC[7])
        v = Shape([(CX, 33.9), (13.0, 32.6, True), (14.6, 41), (15.3, 59.6, True), (17.7, 59.6, True), (18.4, 41),
                   (20.0, 32.6, True)])
        out += path(v.d(), inner_top, P.OUTLINE, 0.8)
        out += buttons([44, 49, 54], garment.get("button_colour", P.WOOD_DARK), x=13.8, r=0.7)
    if cut == "dress":
        out += _bands(polys[:1], [(-5, 53.6, 40, 56.2)], garment.get("belt", dark(base, 0.3)))
        out += circle(CX, 54.9, 1.1, garment.get("belt_knot", P.FABRIC[2]), ' stroke="%s" stroke-width="0.4"' % P.OUTLINE)
    if garment.get("pocket"):
        pk = Shape([(19.0, 40.0, True), (23.5, 40.0, True), (23.5, 44.2), (21.25, 45.2, True), (19.0, 44.2)])
        out += path(pk.d(), "none", seam, 0.6)
    if garment.get("bow"):
        out += heart_bow(CX, 35.8, garment["bow"])
    if garment.get("trim"):   # lace or embroidery along the neckline
        ys = NECKS[neck]
        for x, y, *_ in ys[:-1] + [mirror_node(p) for p in ys[1:-1]]:
            out += circle(x, y + 1.2, 0.75, garment["trim"])
    if garment.get("motif"):
        out += garment["motif"]
    # Sleeve seams keep the arm and the body apart on plain fabrics.
    if not sleeveless:
        out += line("M6.2 33.9C5.0 36.2 4.7 39 5.0 42.6M26.8 33.9C28.0 36.2 28.3 39 28.0 42.6", seam, 0.55)
    return svg(box, out)


def heart_bow(cx, cy, colour):
    wing = Shape([(cx, cy, True), (cx - 3.0, cy - 1.8), (cx - 3.2, cy + 1.6)])
    return outlined([(wing.d(), colour), (mirror_shape_about(wing, cx).d(), colour)], 0.6) + circle(cx, cy, 0.9, dark(colour, 0.15))


def mirror_shape_about(s, cx):
    return Shape([(2 * cx - p[0], p[1]) + tuple(p[2:]) for p in s.nodes], s.closed)


# ----------------------------------------------------------------------------------------------
# Skirts and shorts

def skirt_shape(hem, hem_half, kind="a", waist_half=9.6):
    top = 59.3
    hip_half = max(12.3, waist_half + (hem_half - waist_half) * 0.62)
    if kind == "shorts":
        left = [(CX, top), (CX - waist_half, top, True), (CX - 12.6, 67.5), (CX - 13.8, hem, True),
                (CX - 0.9, hem + 1.5, True), (CX, hem - 1.3, True)]
        return Shape(sym(left))
    if kind == "tulip":
        left = [(CX, top), (CX - waist_half, top, True), (CX - hip_half - 0.6, 68), (CX - hem_half + 0.8, hem - 1.5),
                (CX - hem_half + 3.5, hem, True), (CX, hem + 0.8)]
        return Shape(sym(left))
    left = [(CX, top), (CX - waist_half, top, True), (CX - hip_half, 68), (CX - hem_half, hem, True),
            (CX - hem_half * 0.5, hem + 0.6), (CX, hem + 0.8)]
    return Shape(sym(left))


def skirt(garment, box=BOX_SKIRT, name="skirt"):
    kind = garment.get("kind", "a")
    base = garment["colour"]
    narrow = box[2] < 33
    limit = 13.2 if narrow else 14.2
    # Every hem reaches below the briefs.
    hem = {"mini": 84.3, "a": 86.0, "long": 87.8, "pleat": 85.0, "shorts": 86.6, "tulip": 86.0,
           "tier": 87.5, "tutu": 85.2}.get(kind, 86.0)
    hem = garment.get("hem", hem)
    hem_half = min(limit, {"mini": 13.6, "a": 14.2, "long": 14.2, "pleat": 14.2, "shorts": 13.6, "tulip": 13.6,
                           "tier": 14.2, "tutu": 14.2}.get(kind, 14.0))
    shape = skirt_shape(hem, hem_half, "shorts" if kind == "shorts" else ("tulip" if kind == "tulip" else "a"))
    if kind == "tutu":
        # A puffed skirt: the hem is a row of soft scallops.
        n = 7
        hip = hem_half - 0.6
        left = [(CX, 59.3), (CX - 9.6, 59.3, True), (CX - hip, 67), (CX - hem_half, hem - 1.2, True)]
        for k in range(1, n):
            x = CX - hem_half + 2 * hem_half * k / n
            left.append((x, hem + (0.9 if k % 2 else -0.2), k % 2 == 0))
        left.append((CX + hem_half, hem - 1.2, True))
        left += [(CX + hip, 67), (CX + 9.6, 59.3, True)]
        shape = Shape(left)
    check_fits(name, box, [shape])
    poly = ccw(shape.poly(5))
    out = outlined([(shape.d(), base)])
    if garment.get("pattern"):
        out += garment["pattern"]([poly])
    seam = dark(base, 0.28)
    if kind == "pleat":
        out += line("".join("M%s %sL%s %s" % (fmt(CX + f * 8.6), "62.3", fmt(CX + f * (hem_half - 0.4)), fmt(hem + 0.5))
                            for f in [(k - 3.5) / 3.5 for k in range(8)]), seam, 0.6)
    if kind == "tier":
        for y in (70.0, 78.5):
            hw = 12.4 + (y - 68) * 0.12
            out += line("M%s %sQ%s %s %s %s" % (fmt(CX - hw), fmt(y), fmt(CX), fmt(y + 1.2), fmt(CX + hw), fmt(y)), seam, 0.7)
    if kind == "tulip":
        out += line("M%s 62C19 70 14 78 %s %s" % (fmt(CX + 6.5), fmt(CX - hem_half + 4.0), fmt(hem - 0.2)), seam, 0.7)
    if kind == "tutu":
        out += line("M10 64L7 %sM14 64L12.5 %sM19 64L20.5 %sM23 64L26 %s" % ((fmt(hem - 1),) * 4), seam, 0.5)
    if kind == "shorts":
        # The fly seam and a turned-up hem on each leg tell shorts from a skirt.
        out += line("M%s 64.5V%s" % (fmt(CX), fmt(hem - 1.5)), seam, 0.6)
        out += line("M%s 66Q%s 70 %s 72" % (fmt(CX), fmt(CX - 2.6), fmt(CX - 3.0)), seam, 0.5)
        for sgn in (-1, 1):
            a = (CX + sgn * 13.7, hem - 1.9)
            b = (CX + sgn * 0.9, hem - 0.5)
            out += line("M%sL%s" % (pt(a), pt(b)), seam, 0.6)
    # The waistband: a darker band along the top, with a belt loop or a button where asked.
    out += _bands([poly], [(-5, 59.0, 40, 61.9)], garment.get("waistband", dark(base, 0.12)))
    if garment.get("belt"):
        out += _bands([poly], [(-5, 59.0, 40, 61.9)], garment["belt"])
        out += path("M14.9 59.5h3.2v2h-3.2Z", "none", P.METAL, 0.6)
    if garment.get("button"):
        out += buttons([60.45], garment["button"], r=0.8)
    if garment.get("denim"):
        st = garment["denim"]
        out += line("M%s 62.8C10 66 7.5 66 6 65.2M%s 62.8C23 66 25.5 66 27 65.2" % (fmt(10.2), fmt(22.8)), st, 0.45,
                    ' stroke-dasharray="0.9 0.7"')
        if kind != "shorts":
            out += line("M%s 62.2V%s" % (fmt(CX), fmt(hem)), st, 0.45, ' stroke-dasharray="0.9 0.7"')
        out += line("M%s %sH%s" % (fmt(CX - hem_half + 0.8), fmt(hem - 1.3 if kind != "shorts" else hem - 2.2),
                                   fmt(CX - 1.2 if kind == "shorts" else CX + hem_half - 0.8)), st, 0.45,
                    ' stroke-dasharray="0.9 0.7"')
        if kind == "shorts":
            out += line("M%s %sH%s" % (fmt(CX + 1.2), fmt(hem - 2.2), fmt(CX + hem_half - 0.8)), st, 0.45,
                        ' stroke-dasharray="0.9 0.7"')
    if garment.get("motif"):
        out += garment["motif"]
    if garment.get("side_stripe"):
        out += line("M%s 62.5L%s %sM%s 62.5L%s %s" % (fmt(CX - 11.6), fmt(CX - 13.2), fmt(hem - 0.6),
                                                      fmt(CX + 11.6), fmt(CX + 13.2), fmt(hem - 0.6)),
                    garment["side_stripe"], 1.2, ' stroke-linecap="butt"')
    return svg(box, out)


# ----------------------------------------------------------------------------------------------
# Underwear: plain briefs and simple bras

def briefs(colour, trim):
    shape = Shape(sym([(CX, 61.9), (6.2, 61.7, True), (4.3, 66.5), (3.9, 70.6, True), (8.6, 75.8), (13.0, 80.6),
                       (14.6, 83.2, True), (CX, 83.5)]))
    check_fits("briefs", BOX_PANTS, [shape])
    poly = ccw(shape.poly(5))
    out = outlined([(shape.d(), colour)])
    out += _bands([poly], [(-5, 61.0, 40, 63.3)], trim)
    out += line("M4.4 70.4C8.7 75.6 13 80 14.5 82.8M28.6 70.4C24.3 75.6 20 80 18.5 82.8", trim, 0.9)
    out += heart_bow(CX, 64.6, trim)
    return svg(BOX_PANTS, out)


def bra(colour, trim, box, style):
    if style == "bandeau":
        shape = Shape(sym([(CX, 39.4), (12.0, 38.3), (7.4, 38.6), (5.0, 40.6, True), (5.2, 45), (5.8, 47.4, True),
                           (CX, 47.5)]))
        band_y = (45.6, 47.6)
    elif style == "sport":
        shape = Shape(sym([(CX, 38.2), (13.8, 36.9), (12.9, 33.6), (12.6, 32.2, True), (9.4, 32.7, True), (8.4, 36.2),
                           (6.5, 39.8), (4.6, 42.6, True), (5.2, 48.5), (5.9, 51.6, True), (CX, 51.8)]))
        band_y = (48.6, 51.9)
    else:  # bralette with a scalloped edge
        shape = Shape(sym([(CX, 40.2), (12.2, 38.6), (7.6, 39.0), (5.0, 41.0, True), (5.2, 46), (6.0, 50.2, True),
                           (CX, 50.3)]))
        band_y = (48.0, 50.5)
    straps = []
    if style != "sport":
        for x1, x2 in ((9.6, 8.6), (23.4, 24.4)):
            straps.append(Shape([(x1 - 0.8, 32.8, True), (x1 + 0.8, 32.8, True), (x2 + 0.8, 39.6, True),
                                 (x2 - 0.8, 39.6, True)]))
    check_fits("bra", box, [shape] + straps)
    poly = ccw(shape.poly(5))
    out = outlined([(s.d(), colour) for s in straps] + [(shape.d(), colour)], OW)
    out += _bands([poly], [(-5, band_y[0], 40, band_y[1])], trim)
    if style == "lace":
        out += "".join(circle(x, 39.2 + 0.045 * (x - CX) ** 2, 0.8, trim) for x in (8.5, 11.0, 13.7, 19.3, 22.0, 24.5))
    if style == "bandeau":
        out += heart_bow(CX, 40.2, trim)
    if style == "sport":
        out += line("M13.6 37.2C14.6 40.2 18.4 40.2 19.4 37.2", dark(colour, 0.2), 0.6)
    return svg(box, out)


# ----------------------------------------------------------------------------------------------
# Faces: a table of hair, skin and eye colours and hair styles; one drawing routine

FACE = Shape(sym([(CX, 4.9), (10.2, 6.3), (6.6, 11.2), (6.1, 17.5), (7.2, 22.8), (10.3, 26.5), (13.8, 28.3), (CX, 28.7)]))
HEAD_TOP = [(CX, 1.3), (8.3, 3.0), (3.8, 8.6), (2.6, 15.0)]
BACKS = {
    "long": [(2.2, 22), (2.0, 28.5), (2.6, 31.5, True), (6.8, 31.7), (10.5, 30.5), (CX, 29.6)],
    "wavy": [(1.6, 19.5), (2.6, 23.5), (1.5, 27.8), (3.0, 31.5, True), (7.4, 31.3), (10.5, 29.6), (CX, 29.0)],
    "shoulder": [(2.4, 21), (2.3, 25.5), (1.4, 28.8, True), (5.0, 29.2), (9.0, 27.4), (CX, 27.0)],
    "bob": [(2.4, 20.5), (3.1, 25.4, True), (6.6, 26.2), (9.3, 24.0), (CX, 24.0)],
    "short": [(3.0, 18.5), (4.6, 21.2, True), (6.6, 19.6), (CX, 20.0)],
    "updo": [(3.3, 15.0), (4.6, 19.2, True), (CX, 19.2)],
}
FRINGES = {   # the lower edge of the front hair, from the right temple to the left one
    "straight": [(28.2, 16.0, True), (27.0, 11.6), (23.7, 11.0), (20.1, 11.7), (CX, 11.0), (12.9, 11.7), (9.3, 11.0),
                 (6.0, 11.6), (4.8, 16.0, True)],
    "side": [(28.3, 15.0, True), (27.1, 9.6), (23.5, 7.9), (18.4, 8.6), (13.1, 10.9), (8.8, 13.9), (6.2, 17.4),
             (4.6, 18.6, True)],
    "middle": [(28.4, 17.0, True), (26.7, 11.0), (22.6, 6.9), (CX, 5.3, True), (10.4, 6.9), (6.3, 11.0), (4.6, 17.0, True)],
    "back": [(28.6, 13.0, True), (25.5, 6.7), (CX, 4.9), (7.5, 6.7), (4.4, 13.0, True)],
    "wispy": [(28.2, 15.5, True), (26.8, 10.2), (24.0, 9.0), (22.0, 10.6), (19.6, 8.6), (17.0, 10.4), (14.4, 8.7),
              (12.2, 10.6), (9.6, 8.9), (6.6, 10.8), (4.8, 15.5, True)],
}
FRONT_TOP = [(3.3, 16.5, True), (3.3, 9.8), (8.2, 3.3), (CX, 1.4)]
SIDE_LOCK = Shape([(3.3, 11.5), (6.9, 12.2), (6.6, 18.5), (5.6, 24.5), (3.8, 29.0, True), (2.5, 22.0)])

# Face table: hair colour, back style, fringe, extra (ponytail, braids, buns...), skin, eyes, accessory.
HAIR = P.HAIR + ["#d8c49c", "#9c3b25", "#27324d"]   # ash blonde, auburn, blue-black
ACC = P.FABRIC
FACES = [
    # n   hair back        fringe      extra         skin eyes accessory
    (1,  2, "long",      "side",     None,          1, 2, None),
    (2,  0, "bob",       "straight", None,          1, 0, None),
    (3,  4, "updo",      "side",     "ponytail",    0, 1, ("tie", 0)),
    (4,  5, "curls",     "curly",    None,          0, 2, None),
    (5,  1, "updo",      "middle",   "braids",      2, 0, ("tie", 3)),
    (6,  3, "short",     "side",     None,          1, 3, ("clip", 6)),
    (7,  0, "long",      "straight", None,          2, 0, None),
    (8,  4, "wavy",      "middle",   None,          1, 1, None),
    (9,  2, "updo",      "straight", "buns",        1, 4, None),
    (10, 1, "updo",      "straight", "ponytail",    3, 0, ("tie", 6)),
    (11, 5, "bob",       "side",     None,          0, 1, ("band", 4)),
    (12, 3, "long",      "middle",   None,          1, 3, None),
    (13, 7, "updo",      "straight", "pigtails",    1, 4, ("tie", 6)),
    (14, 0, "curls",     "back",     None,          4, 0, ("band", 1)),
    (15, 4, "updo",      "straight", "braids",      0, 1, ("tie", 4)),
    (16, 2, "updo",      "back",     "bun",         2, 2, None),
    (17, 6, "bob",       "straight", None,          1, 4, ("band", 0)),
    (18, 1, "wavy",      "side",     None,          1, 2, ("flower", 6)),
    (19, 3, "updo",      "side",     "pigtails",    1, 1, ("tie", 0)),
    (20, 0, "short",     "wispy",    None,          1, 0, ("clip", 0)),
    (21, 9, "updo",      "middle",   "ponytail",    1, 3, ("tie", 3)),
    (22, 2, "shoulder",  "straight", None,          3, 0, ("band", 2)),
    (23, 4, "short",     "side",     None,          2, 2, None),
    (24, 1, "curls",     "curly",    None,          3, 0, None),
    (25, 0, "updo",      "middle",   "buns",        0, 0, None),
    (26, 3, "updo",      "side",     "braids",      2, 2, ("tie", 3)),
    (27, 7, "long",      "side",     None,          0, 4, ("clip", 4)),
    (28, 5, "long",      "straight", None,          1, 2, None),
    (29, 2, "updo",      "side",     "sideponytail", 1, 1, ("tie", 6)),
    (30, 1, "bob",       "middle",   None,          2, 3, None),
    (31, 8, "updo",      "straight", "bun",         1, 1, ("flower", 0)),
    (32, 10, "wavy",     "middle",   None,          3, 0, None),
    (33, 6, "long",      "wispy",    None,          0, 1, None),
    (34, 9, "curls",     "curly",    None,          0, 2, ("band", 3)),
    (35, 3, "shoulder",  "side",     None,          4, 0, ("flower", 2)),
]


def curl_circles(cx, cy, rx, ry, start, end, n, r):
    out = []
    for k in range(n):
        a = math.radians(start + (end - start) * k / (n - 1))
        out.append((cx + rx * math.cos(a), cy - ry * math.sin(a), r))
    return out


def braid(x, y0, y1, colour, tie):
    out, ds = "", []
    n = 4
    for k in range(n):
        y = y0 + (y1 - y0) * k / (n - 1)
        ds.append(ellipse_d(x + (0.3 if k % 2 else -0.3), y, 2.1, 1.75, 25 if k % 2 else -25))
    out += outlined([(d, colour) for d in ds], 0.8)
    out += line("".join("M%s %sq1 0.7 1.6 1.9" % (fmt(x - 1.2), fmt(y0 + (y1 - y0) * k / (n - 1) - 0.4)) for k in range(n)),
                dark(colour, 0.3), 0.5)
    if tie is not None:
        out += circle(x, y1 + 1.4, 0.9, tie, ' stroke="%s" stroke-width="0.5"' % P.OUTLINE)
    return out


BROWS = {
    "calm": "M9.9 14.0Q12.0 12.6 14.3 13.5M18.7 13.5Q21.0 12.6 23.1 14.0",
    "cheerful": "M9.9 13.2Q12.0 11.4 14.3 12.5M18.7 12.5Q21.0 11.4 23.1 13.2",
    "sad": "M9.9 14.3Q12.1 13.6 14.3 12.3M18.7 12.3Q20.9 13.6 23.1 14.3",
}


def _cheeks(skin):
    """The nose and the blush."""
    out = ""
    out += line("M16.2 21.0Q16.9 21.7 16.2 22.1", dark(skin, 0.25), 0.6)
    out += circle(10.3, 22.2, 1.6, P.BLUSH, ' fill-opacity="0.55"') + circle(22.7, 22.2, 1.6, P.BLUSH, ' fill-opacity="0.55"')
    return out


def _accessories(acc, acc_colour, extra):
    out = ""
    if acc:
        kind = acc[0]
        if kind == "band":
            d = "M4.2 11.0C6.5 4.5 11 2.4 16.5 2.3C22 2.4 26.5 4.5 28.8 11.0"
            out += line(d, P.OUTLINE, 2.8) + line(d, acc_colour, 1.6)
        elif kind == "clip":
            out += path("M21.0 6.2L25.4 7.6L25.0 8.8L20.6 7.4Z", acc_colour, P.OUTLINE, 0.5)
        elif kind == "flower":
            out += flower(25.8, 7.0, 1.25, acc_colour, P.FABRIC[2] if acc[1] != 2 else P.FABRIC[0])
        elif kind == "tie":
            if extra == "ponytail":
                out += circle(27.4, 7.6, 1.2, acc_colour, ' stroke="%s" stroke-width="0.5"' % P.OUTLINE)
            elif extra == "pigtails":
                out += circle(5.3, 12.6, 1.2, acc_colour, ' stroke="%s" stroke-width="0.5"' % P.OUTLINE)
                out += circle(27.7, 12.6, 1.2, acc_colour, ' stroke="%s" stroke-width="0.5"' % P.OUTLINE)
            elif extra == "sideponytail":
                out += circle(5.6, 14.6, 1.2, acc_colour, ' stroke="%s" stroke-width="0.5"' % P.OUTLINE)
    return out


def head(row, asleep=False, mood="calm", blink=False):
    """The head of a face row in the 33 x 33 head frame."""
    _, hi, back, fringe, extra, si, ei, acc = row
    hair, skin, eye = HAIR[hi], P.SKIN[si], P.EYES[ei]
    acc_colour = ACC[acc[1]] if acc else None
    hair_line = dark(hair, 0.3) if hi not in (0, 10) else light(hair, 0.25)
    out = ""
    # Behind the head: tails and buns, then the back hair.
    behind = []
    if extra == "ponytail":
        behind.append(Shape([(24.0, 6.0), (29.4, 6.6), (31.6, 11.8), (31.3, 19.0), (30.5, 25.5), (28.6, 31.4, True),
                             (27.6, 24.0), (26.6, 16.0), (25.0, 10.5)]))
    if extra == "pigtails":
        pig = Shape([(6.0, 11.5), (2.0, 13.5), (1.4, 20.5), (2.2, 26.5), (4.4, 31.4, True), (5.0, 25.0), (6.4, 18.0)])
        behind += [pig, mirror_shape(pig)]
    if extra == "buns":
        behind += [Shape([(6.5 + 3.9 * math.cos(a), 5.6 - 3.9 * math.sin(a)) for a in
                          [math.radians(30 * k) for k in range(12)]]),
                   Shape([(26.5 + 3.9 * math.cos(a), 5.6 - 3.9 * math.sin(a)) for a in
                          [math.radians(30 * k) for k in range(12)]])]
    if extra == "bun":
        behind.append(Shape([(24.6 + 3.5 * math.cos(a), 4.9 - 3.5 * math.sin(a)) for a in
                             [math.radians(30 * k) for k in range(12)]]))
    if back == "curls":
        circles = curl_circles(CX, 16.8, 11.6, 10.8, -40, 220, 13, 3.6) + [(5.0, 27.2, 3.4), (28.0, 27.2, 3.4),
                                                                          (7.8, 29.0, 2.7), (25.2, 29.0, 2.7)]
        behind_ds = [s.d() for s in behind] + [ellipse_d(x, y, r, r) for x, y, r in circles]
        behind_ds.append(Shape(sym([(CX, 4.0), (8.0, 5.5), (3.8, 12.0), (2.6, 22), (6, 28.5), (CX, 28.5)])).d())
    else:
        behind_ds = [s.d() for s in behind] + [Shape(sym(HEAD_TOP + BACKS[back])).d()]
    out += outlined([(d, hair) for d in behind_ds])
    if extra in ("buns", "bun"):
        for s in behind:
            cx = sum(p[0] for p in s.nodes) / len(s.nodes)
            cy = sum(p[1] for p in s.nodes) / len(s.nodes)
            out += line("M%s %sq2 -1.6 4.2 0.2" % (fmt(cx - 2.4), fmt(cy + 0.2)), hair_line, 0.55)
    # The skin: neck, ears and face in one silhouette.
    ears = [ellipse_d(6.0, 18.6, 1.6, 2.3), ellipse_d(27.0, 18.6, 1.6, 2.3)]
    neck = "M13.4 22V34H19.6V22Z"
    out += underlay([neck] + ears + [FACE.d()])
    out += path(neck, skin) + "".join(path(d, skin) for d in ears)
    out += path(ellipse_d(CX, 28.3, 3.4, 1.6), dark(skin, 0.12))
    out += path(FACE.d(), skin)
    # Front hair: the fringe, locks framing the face, curls.
    front = []
    if fringe == "curly":
        cs = [(5.2, 13.5, 2.6), (7.4, 9.2, 2.8), (11.2, 7.2, 2.8), (15.0, 6.7, 2.8), (18.6, 6.7, 2.8), (22.2, 7.4, 2.8),
              (25.6, 9.4, 2.8), (27.8, 13.5, 2.6)]
        cap = Shape(FRONT_TOP + [mirror_node(p) for p in reversed(FRONT_TOP[:-1])] + [(29.6, 12.0, True), (CX, 8.0),
                                                                                     (3.4, 12.0, True)])
        front = [cap.d()] + [ellipse_d(x, y, r, r) for x, y, r in cs]
        front += [ellipse_d(4.6, 18.5, 2.3, 2.6), ellipse_d(28.4, 18.5, 2.3, 2.6)]
    else:
        right = [mirror_node(p) for p in reversed(FRONT_TOP[:-1])]
        front = [Shape(FRONT_TOP + right + FRINGES[fringe]).d()]
        if back in ("long", "wavy", "shoulder", "bob"):
            front += [SIDE_LOCK.d(), mirror_shape(SIDE_LOCK).d()]
    if extra == "sideponytail":
        front.append(Shape([(7.2, 12.5), (3.6, 15.5), (1.8, 22.0), (2.4, 28.0), (4.0, 31.5, True), (5.8, 26.6),
                            (6.6, 21.0), (8.2, 16.0)]).d())
    out += outlined([(d, hair) for d in front])
    # Strands and shine.
    if fringe == "middle":
        out += line("M%s 5.6L%s 2.2" % (fmt(CX), fmt(CX)), hair_line, 0.55)
    if fringe == "straight":
        out += line("M12.9 11.2L13.4 8.2M20.1 11.2L19.6 8.2M9.3 10.6L10.2 7.8M23.7 10.6L22.8 7.8", hair_line, 0.5)
    if fringe == "side":
        out += line("M12.5 10.5C16 7.6 20 6.4 24.6 6.6M9.2 13.2C11.6 10.4 14 8.6 17 7.2", hair_line, 0.5)
    if back in ("long", "wavy", "shoulder", "bob") and fringe != "curly":
        out += line("M4.3 20.5C4.8 24 4.2 26 3.8 27.8M28.7 20.5C28.2 24 28.8 26 29.2 27.8", hair_line, 0.5)
    if fringe != "curly" and back != "curls":
        out += line("M9.0 5.2C11.2 3.6 13.8 3.0 16.4 3.1", light(hair, 0.4), 1.0, ' stroke-opacity="0.85"')
    else:
        out += "".join(line("M%s %sq1.4 -1.2 2.8 0" % (fmt(x - 1.4), fmt(y - 0.6)), light(hair, 0.35), 0.7)
                       for x, y in ((11.2, 6.8), (18.6, 6.3)))
    if extra == "braids":
        out += braid(5.3, 21.0, 29.2, hair, acc_colour) + braid(27.7, 21.0, 29.2, hair, acc_colour)
    # Features: the brows and the mouth show her mood; a blink closes the eyes as in sleep.
    brow = dark(hair, 0.15) if hi not in (6, 4, 8) else dark(hair, 0.4)
    out += line(BROWS[mood], brow, 0.85)
    lips = dark(P.LIPS, 0.2)
    if asleep:
        out += line("M10.3 17.6Q12.3 19.7 14.4 17.6M18.6 17.6Q20.7 19.7 22.7 17.6", P.OUTLINE, 0.9)
        out += line("M10.6 18.2L9.7 18.9M22.4 18.2L23.3 18.9", P.OUTLINE, 0.6)
        out += line("M15.7 24.6Q16.5 25.2 17.3 24.6", lips, 0.8)
        return out + _cheeks(skin) + _accessories(acc, acc_colour, extra)
    if blink:
        out += line("M10.2 17.8Q12.3 19.9 14.5 17.8M18.5 17.8Q20.7 19.9 22.8 17.8", P.OUTLINE, 0.95)
        out += line("M10.4 18.3L9.4 18.9M22.6 18.3L23.6 18.9", P.OUTLINE, 0.6)
    else:
        for ex in (12.3, 20.7):
            out += path(ellipse_d(ex, 17.9, 1.85, 2.35), eye, P.OUTLINE, 0.55)
            out += circle(ex, 18.2, 1.0, "#2a1d16")
            out += circle(ex - 0.6, 17.2, 0.6, "#ffffff")
        out += line("M10.0 16.7Q12.3 14.3 14.6 16.4M18.4 16.4Q20.7 14.3 23.0 16.7", P.OUTLINE, 0.95)
        out += line("M10.1 16.6L9.2 15.9M22.9 16.6L23.8 15.9", P.OUTLINE, 0.6)
    if mood == "cheerful":
        # A smile with the lips parted.
        out += path("M14.2 23.5Q16.5 24.1 18.8 23.5Q18.3 26.7 16.5 26.7Q14.7 26.7 14.2 23.5Z", dark(P.LIPS, 0.35),
                    lips, 0.6)
        out += path("M14.9 23.9Q16.5 24.3 18.1 23.9L17.9 24.6Q16.5 24.9 15.1 24.6Z", "#ffffff")
    elif mood == "sad":
        out += line("M15.0 25.3Q16.5 23.9 18.0 25.3", lips, 0.9)
    else:
        out += line("M14.9 24.0Q16.5 25.6 18.1 24.0", lips, 0.9)
    return out + _cheeks(skin) + _accessories(acc, acc_colour, extra)


def face_awake(row, mood="calm", blink=False):
    return svg((0, 0, 33, 33), head(row, mood=mood, blink=blink))


def face_look_name(n, mood, blink):
    """The calm open-eyed face is the face itself; the room shows the others by mood and in a blink."""
    return "face%da" % n + ("" if mood == "calm" else "_" + mood) + ("_blink" if blink else "")


def face_asleep(row):
    """Asleep: the head turned a little on a pillow, tucked in up to the chin."""
    pillow = "M5 4.5H36Q39.5 4.5 39.5 9V29Q39.5 33.5 36 33.5H5Q1.5 33.5 1.5 29V9Q1.5 4.5 5 4.5Z"
    out = outlined([(pillow, P.FOAM)])
    out += line("M5 9.5Q4 19 5 28.5M36 9.5Q37 19 36 28.5", dark(P.PAPER, 0.1), 0.7)
    out += '<g transform="translate(4 2.5) rotate(-10 16.5 17)">%s</g>' % head(row, asleep=True)
    sheet = Shape([(0.8, 33.0, True), (7, 31.6), (14, 32.6), (20.5, 31.4), (27, 32.6), (34, 31.6), (40.2, 33.0, True),
                   (40.2, 40.2, True), (0.8, 40.2, True)])
    out += outlined([(sheet.d(), SHEET)])
    out += line("M3 35.6Q20.5 34 38 35.6", dark(SHEET, 0.12), 0.8)
    return svg((0, 0, 41, 41), out)


# ----------------------------------------------------------------------------------------------
# The garments of the wardrobe

F = P.FABRIC
WHITE = "#fbf9f4"
NAVY = F[8]
DENIM = "#5f86b3"
DENIM_STITCH = "#e6c27a"
KHAKI = "#cdb48a"
GREY = "#9aa0a8"
BROWN = "#a86f4c"
MINT = "#9fd8c4"
LILAC = "#c5b3e6"
CREAM = "#f2e6cf"
BLACKISH = "#3d3a45"

TOPS = {
    # the replaceable tops, as built in
    "maika1": ({"cut": "dress", "colour": F[0], "pattern": dots(WHITE, 3.6, 0.7), "flare": 1.2}, BOX_TOP_WIDE),
    "maika2": ({"cut": "blouse", "colour": WHITE, "neck": "round", "puff": 0.8, "trim": F[0], "plain_neck": True},
               BOX_TOP_WIDE),
    "maika11": ({"cut": "tee", "colour": WHITE, "pattern": hstripes(NAVY, 3.6, 1.7, 31.0)}, BOX_TOP),
    "maika3": ({"cut": "tee", "colour": F[4]}, BOX_TOP),
    "maika4": ({"cut": "tank", "colour": F[2]}, BOX_TOP),
    "maika5": ({"cut": "shirt", "colour": F[3], "buttons": True}, BOX_TOP),
    "maika6": ({"cut": "sweater", "colour": F[5]}, BOX_TOP),
    "maika7": ({"cut": "tee", "colour": F[6], "motif": heart(CX, 45.5, 3.0, F[0])}, BOX_TOP),
    "maika8": ({"cut": "tee", "neck": "v", "colour": F[1]}, BOX_TOP),
    "maika9": ({"cut": "shirt", "colour": WHITE, "pattern": gingham(F[0], WHITE), "buttons": True,
                "collar_colour": WHITE}, BOX_TOP),
    "maika10": ({"cut": "turtle", "colour": NAVY}, BOX_TOP),
    "maika12": ({"cut": "tank", "colour": MINT, "motif": flower(CX, 47.0, 2.0, F[6])}, BOX_TOP),
}
VARIANT_TOPS = {
    "maikaa": [  # t-shirts
        {"cut": "tee", "colour": F[0]},
        {"cut": "tee", "colour": WHITE, "pattern": hstripes(NAVY, 3.6, 1.7, 31.0)},
        {"cut": "tee", "colour": F[2], "pattern": dots(WHITE, 3.8, 0.8)},
        {"cut": "tee", "colour": F[4], "motif": heart(CX, 45.5, 3.0, F[0])},
        {"cut": "tee", "colour": WHITE, "pattern": gingham(F[3], WHITE)},
        {"cut": "tee", "colour": LILAC, "pattern": vstripes(WHITE, 3.6, 1.4, 0.5)},
        {"cut": "tee", "colour": F[6], "motif": star(CX, 45.5, 4.0, F[2])},
        {"cut": "tee", "colour": F[1], "neck": "v", "pattern": band(WHITE, 48.0, 61.0)},
        {"cut": "tee", "colour": NAVY, "pattern": dots(WHITE, 3.8, 0.75)},
        {"cut": "tee", "colour": WHITE, "pattern": combine(band(F[0], 42.0, 44.0), band(F[2], 44.0, 46.0),
                                                           band(F[3], 46.0, 48.0), band(F[4], 48.0, 50.0))},
        {"cut": "tee", "colour": MINT, "motif": flower(CX, 46.0, 2.2, F[6])},
        {"cut": "tee", "colour": F[0], "pattern": hstripes(WHITE, 5.0, 2.4, 33.5)},
    ],
    "maikab": [  # tank tops and camisoles
        {"cut": "tank", "colour": F[2]},
        {"cut": "cami", "colour": F[6], "trim": WHITE},
        {"cut": "tank", "colour": WHITE, "pattern": hstripes(F[4], 3.6, 1.7, 31.5)},
        {"cut": "tank", "colour": F[3], "pattern": dots(WHITE, 3.8, 0.8)},
        {"cut": "tank", "colour": F[5], "motif": heart(CX, 47.0, 2.8, F[6])},
        {"cut": "cami", "colour": WHITE, "pattern": gingham(F[1], WHITE)},
    ],
    "maikac": [  # blouses and shirts
        {"cut": "blouse", "colour": WHITE, "buttons": True, "button_colour": F[4]},
        {"cut": "shirt", "colour": F[4], "buttons": True, "pocket": True},
        {"cut": "blouse", "colour": F[6], "collar": False, "neck": "round", "bow": F[0], "puff": 0.9,
         "plain_neck": True},
        {"cut": "shirt", "colour": WHITE, "pattern": gingham(F[0], WHITE), "buttons": True, "collar_colour": WHITE},
        {"cut": "blouse", "colour": F[2], "pattern": dots(WHITE, 3.6, 0.7), "buttons": True},
        {"cut": "blouse", "colour": F[3], "collar": False, "trim": WHITE},
    ],
    "maikad": [  # sweaters
        {"cut": "sweater", "colour": "#c8505a"},
        {"cut": "sweater", "colour": CREAM, "pattern": combine(band(NAVY, 41.5, 43.5), band(F[0], 44.5, 46.0),
                                                               band(NAVY, 47.0, 49.0))},
        {"cut": "turtle", "colour": NAVY},
        {"cut": "cardigan", "colour": "#d9a441", "inner": WHITE},
        {"cut": "sweater", "colour": F[3], "pattern": vstripes(dark(F[3], 0.1), 3.2, 1.0, 0.3)},
        {"cut": "sweater", "colour": LILAC, "motif": heart(CX, 46.0, 3.0, F[6])},
    ],
}
SKIRTS = {
    "ubkaa": [  # minis
        {"kind": "mini", "colour": DENIM, "denim": DENIM_STITCH, "button": P.METAL},
        {"kind": "mini", "colour": F[0]},
        {"kind": "mini", "colour": F[6], "pattern": dots(WHITE, 3.6, 0.75, 64.0)},
        {"kind": "mini", "colour": "#d9d2c0", "pattern": gingham(F[9], "#d9d2c0", 4.4, 1.8)},
        {"kind": "mini", "colour": BLACKISH, "belt": BROWN},
        {"kind": "mini", "colour": F[2], "pattern": dots(WHITE, 3.8, 0.8, 64.0)},
    ],
    "ubkab": [  # longer A-line skirts
        {"kind": "long", "colour": NAVY},
        {"kind": "long", "colour": F[3], "pattern": dots(F[7], 4.4, 0.9, 65.0)},
        {"kind": "long", "colour": F[0], "pattern": combine(band(WHITE, 82.5, 84.0), band(WHITE, 85.2, 86.2))},
        {"kind": "tier", "colour": LILAC},
        {"kind": "long", "colour": BROWN, "button": CREAM},
        {"kind": "long", "colour": WHITE, "pattern": band(F[4], 83.0, 86.0)},
    ],
    "ubkac": [  # pleated
        {"kind": "pleat", "colour": NAVY},
        {"kind": "pleat", "colour": F[9], "pattern": gingham(NAVY, F[9], 4.4, 1.8)},
        {"kind": "pleat", "colour": F[6]},
        {"kind": "pleat", "colour": GREY},
        {"kind": "pleat", "colour": F[3]},
        {"kind": "pleat", "colour": F[2]},
    ],
    "ubkad": [  # shorts
        {"kind": "shorts", "colour": DENIM, "denim": DENIM_STITCH, "button": P.METAL},
        {"kind": "shorts", "colour": KHAKI, "button": BROWN},
        {"kind": "shorts", "colour": F[0]},
        {"kind": "shorts", "colour": WHITE, "pattern": vstripes(F[4], 3.6, 1.4, 0.5)},
        {"kind": "shorts", "colour": F[6], "pattern": dots(WHITE, 3.6, 0.7, 64.0)},
        {"kind": "shorts", "colour": NAVY, "side_stripe": WHITE},
    ],
    "ubkae": [  # the rest: tulip, tiers, denim, stripes, checks, puffed
        {"kind": "tulip", "colour": F[0]},
        {"kind": "tier", "colour": WHITE, "waistband": F[4]},
        {"kind": "long", "colour": DENIM, "denim": DENIM_STITCH, "button": P.METAL},
        {"kind": "a", "colour": WHITE, "pattern": vstripes(F[0], 3.6, 1.5, 0.5)},
        {"kind": "tulip", "colour": WHITE, "pattern": gingham(F[4], WHITE, 4.0, 1.8)},
        {"kind": "tutu", "colour": F[6]},
    ],
}
# The room items dressed by a variant group show its first variant until the wardrobe is applied.
GROUP_ITEMS = {"maikaa": "maika13", "maikab": "maika14", "maikac": "maika15", "maikad": "maika16",
               "ubkaa": "ubka1", "ubkab": "ubka2", "ubkac": "ubka3", "ubkad": "ubka4", "ubkae": "ubka5"}
UNDERWEAR = [  # (briefs colour, trim, bra style, bra box)
    ("#f3b6c8", "#e0849f", "bandeau", BOX_BRA_SHORT),
    (WHITE, "#9cc6e0", "sport", BOX_BRA),
    ("#a9d3ee", "#f4f1ea", "lace", BOX_BRA),
]


# ----------------------------------------------------------------------------------------------
# Wardrobe decoration

def hanger():
    d = "M7.5 3.2L1.2 6.9H13.8Z"
    out = line("M7.5 3.4V2.4Q7.5 1.2 8.6 1.2Q9.6 1.2 9.6 2.2", P.OUTLINE, 1.4)
    out += line("M7.5 3.4V2.4Q7.5 1.2 8.6 1.2Q9.6 1.2 9.6 2.2", P.METAL, 0.7)
    out += line(d, P.OUTLINE, 2.0) + line(d, P.WOOD_LIGHT, 1.0)
    return svg((0, 0, 15, 8), out)


def rail():
    # No outline at the ends: the room lays segments end to end into one rod.
    out = '<rect x="0" y="0.3" width="33" height="2.4" fill="%s"/>' % P.OUTLINE
    out += '<rect x="0" y="0.8" width="33" height="1.4" fill="%s"/>' % P.METAL
    out += '<rect x="0" y="0.9" width="33" height="0.45" fill="#ffffff" fill-opacity="0.6"/>'
    return svg((0, 0, 33, 3), out)


# ----------------------------------------------------------------------------------------------

def all_pictures():
    pics = body_pictures()
    for row in FACES:
        n = row[0]
        for mood in ("calm", "cheerful", "sad"):
            for blink in (False, True):
                pics[face_look_name(n, mood, blink)] = face_awake(row, mood, blink)
        pics["face%db" % n] = face_asleep(row)
    for mood in ("calm", "cheerful", "sad"):
        for blink in (False, True):
            pics[face_look_name(36, mood, blink)] = pics[face_look_name(12, mood, blink)]
    pics["face36b"] = pics["face12b"]
    for k, (colour, trim, style, box) in enumerate(UNDERWEAR, 1):
        pics["trus%d" % k] = briefs(colour, trim)
        pics["lif%d" % k] = bra(colour, trim, box, style)
    for name, (garment, box) in TOPS.items():
        pics[name] = top(garment, box, name)
    for group, specs in VARIANT_TOPS.items():
        for k, garment in enumerate(specs, 1):
            pics["%s%d" % (group, k)] = top(garment, BOX_TOP, "%s%d" % (group, k))
        pics[GROUP_ITEMS[group]] = pics[group + "1"]
    for group, specs in SKIRTS.items():
        box = BOX_SKIRT_NARROW if group == "ubkae" else BOX_SKIRT
        for k, garment in enumerate(specs, 1):
            pics["%s%d" % (group, k)] = skirt(garment, box, "%s%d" % (group, k))
        pics[GROUP_ITEMS[group]] = pics[group + "1"]
    pics["plech"] = hanger()
    pics["palka"] = rail()
    return pics


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                 "..", "..", "data", "pictures")
    os.makedirs(out_dir, exist_ok=True)
    pics = all_pictures()
    for name, text in sorted(pics.items()):
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    for w in WARNINGS:
        print("warning:", w, file=sys.stderr)
    print("%d pictures written" % len(pics))


if __name__ == "__main__":
    main()
