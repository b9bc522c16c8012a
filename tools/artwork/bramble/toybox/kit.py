"""The toy kit: how a toy is built from parts that fit together.

A toy is drawn in one 400 x 400 frame. Each part owns a box there: its
top-left corner (x, y), chosen by the toy's design, and its size, taken from
the manifest. Everything a part paints lies inside its box, in the frame's
coordinates, so the part's own drawing is the same group seen through an
offset view box ("x y w h").

A part is made of body shapes (a flat fill with the dark outline; together
they form its silhouette) and marks and details drawn over them. Parts never
paint over each other, so they can be collected in any order: where one part
sits in front of another, the part behind is cut by the front part's shape
grown by half an outline and a hair's gap (`Part.behind`), which leaves the
front part's outline as the seam.

Shapes are circles, ellipses and closed polylines (smooth outlines are
sampled densely); each can be grown or shrunk, which the cuts use.
"""
import math

from ..style import INK
from ..svg import el, g, num

FRAME = 400.0
OUT = 4.0           # outline width of body shapes
GAP = 0.3           # clear space between a cut and the outline in front of it
CUT = OUT / 2 + GAP
SILHOUETTE_FILL = "#E6EBF2"
SILHOUETTE_LINE = "#B3BECE"


# ---------------------------------------------------------------- shapes

class Shape:
    rule = None

    def d(self) -> str:
        raise NotImplementedError

    def grown(self, delta: float) -> "Shape":
        raise NotImplementedError

    def bbox(self):
        raise NotImplementedError


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def d(self):
        cx, cy, r = self.cx, self.cy, self.r
        return (f"M{num(cx - r)} {num(cy)}A{num(r)} {num(r)} 0 1 1 {num(cx + r)} {num(cy)}"
                f"A{num(r)} {num(r)} 0 1 1 {num(cx - r)} {num(cy)}Z")

    def grown(self, delta):
        return Circle(self.cx, self.cy, max(0.1, self.r + delta))

    def bbox(self):
        return (self.cx - self.r, self.cy - self.r, self.cx + self.r, self.cy + self.r)


class Poly(Shape):
    """A closed polyline (any orientation)."""

    def __init__(self, points):
        self.points = [(float(x), float(y)) for x, y in points]

    def d(self):
        # two decimals are far below a pixel at any texture scale
        return "M" + "L".join(f"{_num2(x)} {_num2(y)}" for x, y in self.points) + "Z"

    def area(self):
        pts = self.points
        return sum(pts[i - 1][0] * pts[i][1] - pts[i][0] * pts[i - 1][1] for i in range(len(pts))) / 2

    def grown(self, delta):
        return Poly(offset_points(self.points, delta))

    def bbox(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return (min(xs), min(ys), max(xs), max(ys))

    def rotated(self, deg, cx, cy):
        return Poly([rotate_point(p, deg, cx, cy) for p in self.points])


class Holed(Shape):
    """An outline with holes (even-odd): a ring, a frame."""
    rule = "evenodd"

    def __init__(self, outer: Shape, *holes: Shape):
        self.outer, self.holes = outer, holes

    def d(self):
        return self.outer.d() + "".join(h.d() for h in self.holes)

    def grown(self, delta):
        return Holed(self.outer.grown(delta), *(h.grown(-delta) for h in self.holes))

    def bbox(self):
        return self.outer.bbox()


def _num2(x: float) -> str:
    text = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def offset_points(points, delta):
    """Moves every vertex of a closed polyline outwards by `delta` (inwards
    when negative) along its corner's bisector, mitred up to twice delta."""
    n = len(points)
    sign = 1.0 if Poly(points).area() > 0 else -1.0   # y-down: positive area turns clockwise on screen
    out = []
    for i in range(n):
        x0, y0 = points[i - 1]
        x1, y1 = points[i]
        x2, y2 = points[(i + 1) % n]
        n1 = _normal(x0, y0, x1, y1, sign)
        n2 = _normal(x1, y1, x2, y2, sign)
        bx, by = n1[0] + n2[0], n1[1] + n2[1]
        length = math.hypot(bx, by)
        if length < 1e-9:
            bx, by, length = n1[0], n1[1], 1.0
        bx, by = bx / length, by / length
        cos_half = max(0.5, bx * n1[0] + by * n1[1])
        out.append((x1 + bx * delta / cos_half, y1 + by * delta / cos_half))
    return out


def _normal(x0, y0, x1, y1, sign):
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1.0
    # outward normal of an edge of a polygon whose signed area has `sign`
    return (dy / length * sign, -dx / length * sign)


def rotate_point(p, deg, cx=0.0, cy=0.0):
    a = math.radians(deg)
    dx, dy = p[0] - cx, p[1] - cy
    return (cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a))


# ---------------------------------------------------------------- outlines

def arc(cx, cy, rx, ry, a0, a1, step=4.0):
    """Points along an elliptic arc from angle a0 to a1 (degrees, y down:
    0 = right, 90 = down), about `step` units apart, both ends included."""
    span = math.radians(a1 - a0)
    n = max(2, int(abs(span) * max(rx, ry) / step) + 1)
    return [(cx + rx * math.cos(math.radians(a0) + span * i / (n - 1)),
             cy + ry * math.sin(math.radians(a0) + span * i / (n - 1))) for i in range(n)]


def ellipse(cx, cy, rx, ry, rotation=0.0):
    pts = arc(cx, cy, rx, ry, 0, 360)[:-1]
    return Poly(pts).rotated(rotation, cx, cy) if rotation else Poly(pts)


def circle(cx, cy, r):
    return Circle(cx, cy, r)


def rrect(x, y, w, h, r=0.0, rotation=0.0):
    """A rounded rectangle; r may be one radius or four (tl, tr, br, bl)."""
    rs = r if isinstance(r, (tuple, list)) else (r, r, r, r)
    rs = [max(0.0, min(v, w / 2, h / 2)) for v in rs]
    tl, tr, br, bl = rs
    pts = []
    pts += arc(x + w - tr, y + tr, tr, tr, -90, 0) if tr else [(x + w, y)]
    pts += arc(x + w - br, y + h - br, br, br, 0, 90) if br else [(x + w, y + h)]
    pts += arc(x + bl, y + h - bl, bl, bl, 90, 180) if bl else [(x, y + h)]
    pts += arc(x + tl, y + tl, tl, tl, 180, 270) if tl else [(x, y)]
    shape = Poly(dedupe(pts))
    return shape.rotated(rotation, x + w / 2, y + h / 2) if rotation else shape


def polygon(points, r=0.0):
    """A polygon whose corners are rounded with radius r."""
    if r <= 0:
        return Poly(points)
    pts = []
    n = len(points)
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        pts += _round_corner(p0, p1, p2, r)
    return Poly(dedupe(pts))


def _round_corner(p0, p1, p2, r):
    ax, ay = p0[0] - p1[0], p0[1] - p1[1]
    bx, by = p2[0] - p1[0], p2[1] - p1[1]
    la, lb = math.hypot(ax, ay), math.hypot(bx, by)
    if la < 1e-9 or lb < 1e-9:
        return [p1]
    ax, ay, bx, by = ax / la, ay / la, bx / lb, by / lb
    cos = max(-1.0, min(1.0, ax * bx + ay * by))
    angle = math.acos(cos)
    if angle < 1e-3 or abs(angle - math.pi) < 1e-3:
        return [p1]
    t = min(r / math.tan(angle / 2), la / 2, lb / 2)
    rr = t * math.tan(angle / 2)
    s = (p1[0] + ax * t, p1[1] + ay * t)
    e = (p1[0] + bx * t, p1[1] + by * t)
    hx, hy = ax + bx, ay + by
    hl = math.hypot(hx, hy)
    dist = rr / math.sin(angle / 2)
    c = (p1[0] + hx / hl * dist, p1[1] + hy / hl * dist)
    a0 = math.degrees(math.atan2(s[1] - c[1], s[0] - c[0]))
    a1 = math.degrees(math.atan2(e[1] - c[1], e[0] - c[0]))
    sweep = (a1 - a0 + 540) % 360 - 180
    return arc(c[0], c[1], rr, rr, a0, a0 + sweep, step=2.0)


def smooth(points, closed=True, step=4.0):
    """A Catmull-Rom curve through the points, sampled about `step` apart."""
    n = len(points)
    out = []
    segments = n if closed else n - 1
    for i in range(segments):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        length = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        k = max(2, int(length / step))
        for j in range(k):
            t = j / k
            out.append(_catmull(p0, p1, p2, p3, t))
    if not closed:
        out.append(points[-1])
    return Poly(dedupe(out)) if closed else out


def _catmull(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3)
                 for a, b, c, d in zip(p0, p1, p2, p3))


def tube(centre, widths, step=4.0):
    """A band of varying width along an open centre line (smoothed through
    its points); widths holds one width per centre point, ends are rounded."""
    line = smooth(centre, closed=False, step=step)
    # width along the line, interpolated by arc length between the given points
    marks = [0.0]
    for a, b in zip(centre, centre[1:]):
        marks.append(marks[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = marks[-1]
    lengths = [0.0]
    for a, b in zip(line, line[1:]):
        lengths.append(lengths[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    scale = total / (lengths[-1] or 1.0)

    def width_at(s):
        s *= scale
        for i in range(len(marks) - 1):
            if s <= marks[i + 1] or i == len(marks) - 2:
                t = (s - marks[i]) / ((marks[i + 1] - marks[i]) or 1.0)
                return widths[i] + (widths[i + 1] - widths[i]) * max(0.0, min(1.0, t))
        return widths[-1]

    left, right = [], []
    for i, (x, y) in enumerate(line):
        a = line[max(0, i - 1)]
        b = line[min(len(line) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        half = width_at(lengths[i]) / 2
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    # round caps
    def cap(p, centre_pt, outward):
        a0 = math.degrees(math.atan2(p[1] - centre_pt[1], p[0] - centre_pt[0]))
        r = math.hypot(p[0] - centre_pt[0], p[1] - centre_pt[1])
        return arc(centre_pt[0], centre_pt[1], r, r, a0, a0 + 180 * outward, step=2.0)[1:-1]
    end_cap = cap(left[-1], line[-1], -1)
    start_cap = cap(right[0], line[0], -1)
    return Poly(dedupe(left + end_cap + right[::-1] + start_cap))


def extent(shape):
    """What a body of this shape paints, its outline included."""
    x0, y0, x1, y1 = shape.bbox()
    return (x0 - OUT / 2, y0 - OUT / 2, x1 + OUT / 2, y1 + OUT / 2)


def band(cx, profile, top, bottom, top_seam=None, bottom_seam=None, step=3.0):
    """The piece of an outline symmetric about x = cx, whose half width at
    height y is profile(y) for top <= y <= bottom, that lies between two seams.
    A seam is a function of the offset from the axis giving a height (None:
    the outline's own end). The piece is shrunk by half an outline and half a
    gap, so neighbouring pieces meet outline to outline."""
    def meet(seam):
        lo, hi = 0.0, max(profile(y) for y in _steps(top, bottom, step)) + 1
        for _ in range(60):
            mid = (lo + hi) / 2
            y = min(max(seam(mid), top), bottom)
            (lo, hi) = (mid, hi) if mid < profile(y) else (lo, mid)
        return lo, min(max(seam(lo), top), bottom)

    def seam_points(seam, reverse):
        reach, _ = meet(seam)
        n = max(2, int(2 * reach / step))
        pts = [(cx + reach * (2 * i / n - 1), seam(reach * (2 * i / n - 1))) for i in range(n + 1)]
        return pts[::-1] if reverse else pts

    y0 = top if top_seam is None else meet(top_seam)[1]
    y1 = bottom if bottom_seam is None else meet(bottom_seam)[1]
    right = [(cx + profile(y), y) for y in _steps(y0, y1, step)]
    left = [(cx - profile(y), y) for y in _steps(y1, y0, step)]
    pts = []
    pts += seam_points(top_seam, False) if top_seam else []
    pts += right
    pts += seam_points(bottom_seam, True) if bottom_seam else []
    pts += left
    return Poly(offset_points(dedupe(pts), -(OUT / 2 + GAP / 2)))


def _steps(a, b, step):
    n = max(2, int(abs(b - a) / step))
    return [a + (b - a) * i / n for i in range(n + 1)]


def dedupe(points):
    out = []
    for p in points:
        if not out or math.hypot(p[0] - out[-1][0], p[1] - out[-1][1]) > 1e-6:
            out.append(p)
    if len(out) > 1 and math.hypot(out[0][0] - out[-1][0], out[0][1] - out[-1][1]) < 1e-6:
        out.pop()
    return out


# ---------------------------------------------------------------- parts

class Part:
    def __init__(self, toy, number, symbol, x, y):
        self.toy, self.number, self.symbol = toy, number, symbol
        self.x, self.y = float(x), float(y)
        self.w, self.h = symbol.width, symbol.height
        self.bodies = []      # (shape, fill)
        self.marks = []       # elements clipped to the bodies
        self.details = []     # (element in the part, element in the finished picture)
        self.cuts = []        # shapes whose grown outline is cut away
        self.merged = False   # True: the bodies share one outline (puffs of a cloud)

    @property
    def cx(self):
        return self.x + self.w / 2

    @property
    def cy(self):
        return self.y + self.h / 2

    def inner(self, inset=OUT / 2 + 0.5):
        """The box less an inset that keeps an outline inside, as (x, y, w, h)."""
        return (self.x + inset, self.y + inset, self.w - 2 * inset, self.h - 2 * inset)

    # drawing
    def body(self, shape, fill):
        self.bodies.append((shape, fill))
        return shape

    def mark(self, *elements):
        self.marks.extend(e for e in elements if e)

    def detail(self, element, finished=None):
        self.details.append((element, element if finished is None else finished))

    def behind(self, *others):
        """This part is cut where the other parts' bodies (or shapes) stand."""
        for other in others:
            shapes = [s for s, _ in other.bodies] if isinstance(other, Part) else [other]
            self.cuts.extend(s.grown(CUT) for s in shapes)

    # output
    @property
    def name(self):
        return self.symbol.short

    def defs(self, silhouette_only=False):
        """The clip paths its drawing (or only its silhouette) refers to, with
        ids named after the part."""
        defs = []
        frame = f"M-10 -10H{num(FRAME + 10)}V{num(FRAME + 10)}H-10Z"
        for i, shape in enumerate(self.cuts):
            defs.append(el("clipPath", el("path", d=frame + shape.d(), clip_rule="evenodd"),
                           id=f"{self.name}_cut{i}"))
        if self.marks and not silhouette_only:
            defs.append(el("clipPath", *(el("path", d=s.d(), clip_rule=s.rule) for s, _ in self.bodies),
                           id=f"{self.name}_body"))
        return defs

    def _cut(self, content):
        for i in reversed(range(len(self.cuts))):
            content = g(content, clip_path=f"url(#{self.name}_cut{i})")
        return content

    def painted(self, finished=False):
        if self.merged:
            shapes = [g(*(el("path", d=s.d(), fill_rule=s.rule) for s, _ in self.bodies), fill="none", stroke=INK,
                        stroke_width=num(OUT), stroke_linejoin="round")]
            shapes += [el("path", d=s.d(), fill=fill, fill_rule=s.rule) for s, fill in self.bodies]
        else:
            shapes = [el("path", d=s.d(), fill=fill, fill_rule=s.rule, stroke=INK, stroke_width=num(OUT),
                         stroke_linejoin="round") for s, fill in self.bodies]
        marks = g(*self.marks, clip_path=f"url(#{self.name}_body)") if self.marks else ""
        details = [f if finished else p for p, f in self.details]
        return self._cut(g(*shapes, marks, *details))

    def silhouette(self):
        lines = g(*(el("path", d=s.d(), fill_rule=s.rule) for s, _ in self.bodies), fill="none",
                  stroke=SILHOUETTE_LINE, stroke_width=num(OUT), stroke_linejoin="round")
        fills = g(*(el("path", d=s.d(), fill_rule=s.rule) for s, _ in self.bodies), fill=SILHOUETTE_FILL)
        return self._cut(g(lines, fills))

    def extent(self):
        """A bound of what the bodies paint, outlines included (cuts ignored)."""
        boxes = [s.bbox() for s, _ in self.bodies]
        return (min(b[0] for b in boxes) - OUT / 2, min(b[1] for b in boxes) - OUT / 2,
                max(b[2] for b in boxes) + OUT / 2, max(b[3] for b in boxes) + OUT / 2)


class Toy:
    def __init__(self, name, symbols):
        self.name = name
        self.symbols = symbols           # short name -> Symbol
        self.parts = {}

    def part(self, number, x, y):
        """Part `number`, its box's top-left corner at (x, y) of the frame."""
        symbol = self.symbols[f"{self.name}Part{number}"]
        if number in self.parts:
            raise ValueError(f"{symbol.short} placed twice")
        p = Part(self, number, symbol, round(x, 3), round(y, 3))
        self.parts[number] = p
        return p

    def part_around(self, number, extent):
        """A part whose box is centred on what it paints (x0, y0, x1, y1),
        kept within the frame."""
        size = self.symbols[f"{self.name}Part{number}"]
        x0, y0, x1, y1 = extent
        if x1 - x0 > size.width + 1e-6 or y1 - y0 > size.height + 1e-6:
            raise ValueError(f"{size.short}: {num(x1 - x0)} x {num(y1 - y0)} does not fit its box")
        x = min(max((x0 + x1 - size.width) / 2, 0.0, x1 - size.width), FRAME - size.width, x0)
        y = min(max((y0 + y1 - size.height) / 2, 0.0, y1 - size.height), FRAME - size.height, y0)
        return self.part(number, x, y)

    def ordered(self):
        return [self.parts[k] for k in sorted(self.parts)]

    def check(self):
        count = sum(1 for s in self.symbols if s.startswith(self.name + "Part")
                    and s[len(self.name) + 4:].isdigit())
        if sorted(self.parts) != list(range(1, count + 1)):
            raise ValueError(f"{self.name}: parts {sorted(self.parts)} of {count}")
        for p in self.ordered():
            if p.x < 0 or p.y < 0 or p.x + p.w > FRAME + 1e-9 or p.y + p.h > FRAME + 1e-9:
                raise ValueError(f"{p.name}: box outside the frame")
            if not p.bodies:
                raise ValueError(f"{p.name}: nothing drawn")
            if not p.cuts:   # a cut part may reach past its box where the cut removes it
                x0, y0, x1, y1 = p.extent()
                tol = 0.05
                if x0 < p.x - tol or y0 < p.y - tol or x1 > p.x + p.w + tol or y1 > p.y + p.h + tol:
                    raise ValueError(f"{p.name}: paints outside its box "
                                     f"({num(x0)} {num(y0)} {num(x1)} {num(y1)} vs "
                                     f"{num(p.x)} {num(p.y)} {num(p.x + p.w)} {num(p.y + p.h)})")
