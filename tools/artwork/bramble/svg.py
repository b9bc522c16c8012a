"""A small SVG writer: elements are plain strings, a Drawing collects them
with its definitions (gradients, clips, masks) and serialises one document
whose view box is the symbol's exact design size.

Numbers are written with at most three decimals, so output is stable across
runs and machines. Attribute names use underscores for hyphens
(stroke_width="3" writes stroke-width="3"); a trailing underscore is dropped
(class_="x")."""
import math


def num(x: float) -> str:
    text = f"{x:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _attrs(attrs: dict) -> str:
    out = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        out.append(f' {name}="{value}"')
    return "".join(out)


def el(tag: str, *children: str, **attrs) -> str:
    inner = "".join(c for c in children if c)
    if inner:
        return f"<{tag}{_attrs(attrs)}>{inner}</{tag}>"
    return f"<{tag}{_attrs(attrs)}/>"


def g(*children: str, **attrs) -> str:
    return el("g", *children, **attrs)


def path(d: str, **attrs) -> str:
    return el("path", d=d, **attrs)


def circle(cx, cy, r, **attrs) -> str:
    return el("circle", cx=num(cx), cy=num(cy), r=num(r), **attrs)


def rect(x, y, w, h, rx=0, **attrs) -> str:
    return el("rect", x=num(x), y=num(y), width=num(w), height=num(h), rx=num(rx) if rx else None, **attrs)


def translate(x, y) -> str:
    return f"translate({num(x)} {num(y)})"


def rotate(deg, cx=0.0, cy=0.0) -> str:
    return f"rotate({num(deg)} {num(cx)} {num(cy)})"


def scale(sx, sy=None) -> str:
    return f"scale({num(sx)} {num(sx if sy is None else sy)})"


class Path:
    """Path data built by chaining: Path().M(0, 0).L(10, 0).Z().d"""

    def __init__(self):
        self._parts = []

    def _add(self, op, *values):
        self._parts.append(op + " ".join(num(v) for v in values))
        return self

    def M(self, x, y): return self._add("M", x, y)
    def L(self, x, y): return self._add("L", x, y)
    def H(self, x): return self._add("H", x)
    def V(self, y): return self._add("V", y)
    def C(self, x1, y1, x2, y2, x, y): return self._add("C", x1, y1, x2, y2, x, y)
    def Q(self, x1, y1, x, y): return self._add("Q", x1, y1, x, y)

    def A(self, rx, ry, rotation, large, sweep, x, y):
        return self._add("A", rx, ry, rotation, 1 if large else 0, 1 if sweep else 0, x, y)

    def Z(self):
        self._parts.append("Z")
        return self

    def poly(self, points, close=True):
        for i, (x, y) in enumerate(points):
            (self.M if i == 0 else self.L)(x, y)
        return self.Z() if close else self

    @property
    def d(self) -> str:
        return "".join(self._parts)


# Shapes as path data, for shapes that are stroked, clipped or combined.

def rounded_rect_d(x, y, w, h, r) -> str:
    r = max(0.0, min(r, w / 2, h / 2))
    p = Path().M(x + r, y).H(x + w - r).A(r, r, 0, False, True, x + w, y + r).V(y + h - r)
    p.A(r, r, 0, False, True, x + w - r, y + h).H(x + r).A(r, r, 0, False, True, x, y + h - r)
    return p.V(y + r).A(r, r, 0, False, True, x + r, y).Z().d


def circle_d(cx, cy, r) -> str:
    return Path().M(cx - r, cy).A(r, r, 0, True, True, cx + r, cy).A(r, r, 0, True, True, cx - r, cy).Z().d


def polygon_d(points) -> str:
    return Path().poly(points).d


def star_points(cx, cy, outer, inner, spikes, rotation_deg=-90.0):
    points = []
    for i in range(spikes * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation_deg) + i * math.pi / spikes
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


class Drawing:
    """One SVG document for one symbol. `origin` offsets the view box (a part
    drawn in its picture's coordinates shows the box at origin, size of the
    symbol)."""

    def __init__(self, symbol, origin=(0.0, 0.0)):
        self.symbol = symbol
        self.origin = origin
        self._defs = []
        self._body = []
        self._ids = 0

    def uid(self, stem: str) -> str:
        self._ids += 1
        return f"{self.symbol.short}_{stem}{self._ids}"

    def add(self, *elements: str) -> "Drawing":
        self._body.extend(e for e in elements if e)
        return self

    def define(self, element: str) -> None:
        self._defs.append(element)

    def linear(self, stops, x1, y1, x2, y2) -> str:
        """A linear gradient in user space; stops are (offset, colour[, opacity])."""
        gid = self.uid("lg")
        self.define(el("linearGradient", *_stops(stops), id=gid, gradientUnits="userSpaceOnUse",
                       x1=num(x1), y1=num(y1), x2=num(x2), y2=num(y2)))
        return f"url(#{gid})"

    def radial(self, stops, cx, cy, r, fx=None, fy=None) -> str:
        gid = self.uid("rg")
        self.define(el("radialGradient", *_stops(stops), id=gid, gradientUnits="userSpaceOnUse",
                       cx=num(cx), cy=num(cy), r=num(r),
                       fx=num(fx) if fx is not None else None, fy=num(fy) if fy is not None else None))
        return f"url(#{gid})"

    def clip(self, *elements: str) -> str:
        cid = self.uid("clip")
        self.define(el("clipPath", *elements, id=cid))
        return f"url(#{cid})"

    def mask(self, *elements: str, mask_id=None, x=0.0, y=0.0, w=None, h=None) -> str:
        """A luminance mask in user space (white shows, black hides, nothing
        painted hides)."""
        mid = mask_id or self.uid("mask")
        self.define(el("mask", *elements, id=mid, maskUnits="userSpaceOnUse", x=num(x), y=num(y),
                       width=num(self.symbol.width if w is None else w),
                       height=num(self.symbol.height if h is None else h)))
        return f"url(#{mid})"

    def svg(self) -> str:
        s = self.symbol
        ox, oy = self.origin
        defs = el("defs", *self._defs) if self._defs else ""
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{s.width_text}" height="{s.height_text}" '
                f'viewBox="{num(ox)} {num(oy)} {s.width_text} {s.height_text}">')
        return head + defs + "".join(self._body) + "</svg>\n"


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else None
        out.append(el("stop", offset=num(offset), stop_color=colour,
                      stop_opacity=num(opacity) if opacity is not None else None))
    return out
