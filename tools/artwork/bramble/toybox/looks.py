"""Colours and recurring pieces of the toys: wheels, windows, faces, shine,
lettering."""
import math
from functools import lru_cache

from fontTools.ttLib import TTFont

from ..style import INK, PALETTE, darker, lighter
from .. import lettering
from ..svg import Path, circle as circle_el, el, path
from . import kit

RED = PALETTE["red"]
YELLOW = PALETTE["yellow"]
GREEN = PALETTE["green"]
ORANGE = PALETTE["orange"]
TEAL = PALETTE["teal"]
BERRY = PALETTE["berry"]
PLUM = PALETTE["plum"]
SKY = PALETTE["sky"]
WOOD = PALETTE["wood"]
WOOD_DARK = PALETTE["wood_dark"]
CREAM = PALETTE["cream"]
WHITE = PALETTE["white"]
METAL = PALETTE["metal"]
METAL_DARK = PALETTE["metal_dark"]
GOLD = PALETTE["gold"]
BLUE = "#3C7DDB"
NAVY = "#2D4A8A"
TYRE = "#3A3346"
GLASS = "#A8E1FF"
SKIN = "#F9CDA8"
PINK = "#F6A5B9"
BROWN = "#A8673A"
KHAKI = "#7E9B4A"
KHAKI_DARK = "#5E7836"
LIME = "#A6D84B"
BLACK = "#2B2530"


def fill(shape, colour, opacity=None, **attrs):
    """A shape painted without outline (a mark or a detail)."""
    return el("path", d=shape.d(), fill=colour, fill_opacity=opacity, fill_rule=shape.rule, **attrs)


def outlined(shape, colour, width=2.5, **attrs):
    return el("path", d=shape.d(), fill=colour, fill_rule=shape.rule, stroke=INK, stroke_width=width,
              stroke_linejoin="round", **attrs)


def stroke(points, colour=INK, width=3.0, closed=False, **attrs):
    d = "M" + "L".join(f"{x:.3f} {y:.3f}" for x, y in points) + ("Z" if closed else "")
    return path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **attrs)


def shine(shape, opacity=0.35):
    return fill(shape, WHITE, opacity)


def shade(shape, opacity=0.16):
    return fill(shape, "#000000", opacity)


def wheel(p, cx, cy, r, hub=METAL, tyre=TYRE, bolts=5):
    """A wheel as the body of part p: tyre, rim, hub and bolts."""
    p.body(kit.circle(cx, cy, r), tyre)
    rim = r * 0.58
    p.detail(outlined(kit.circle(cx, cy, rim), hub, 2.5))
    p.detail(fill(kit.circle(cx, cy, rim * 0.42), darker(hub, 0.25)))
    for k in range(bolts):
        a = 2 * math.pi * k / bolts - math.pi / 2
        p.detail(circle_el(cx + rim * 0.68 * math.cos(a), cy + rim * 0.68 * math.sin(a), max(1.2, r * 0.055),
                           fill=darker(hub, 0.35)))
    p.detail(path(Path().M(cx - r * 0.72, cy - r * 0.18).A(r * 0.74, r * 0.74, 0, False, True, cx - r * 0.2,
                                                             cy - r * 0.72).d,
                  fill="none", stroke=WHITE, stroke_opacity=0.35, stroke_width=max(2.0, r * 0.1),
                  stroke_linecap="round"))


def window(p, shape, colour=GLASS):
    """Glass with a diagonal sheen, as a body of part p."""
    p.body(shape, colour)
    x0, y0, x1, y1 = shape.bbox()
    w = x1 - x0
    band = kit.polygon([(x0 + w * 0.18, y1 + 2), (x0 + w * 0.42, y1 + 2), (x0 + w * 0.82, y0 - 2),
                        (x0 + w * 0.58, y0 - 2)])
    p.mark(shine(band, 0.45))


def eye(cx, cy, r, look=(0.0, 0.0)):
    """An eye: white, pupil and a glint."""
    return [outlined(kit.circle(cx, cy, r), WHITE, 2.0),
            fill(kit.circle(cx + look[0] * r * 0.35, cy + look[1] * r * 0.35, r * 0.55), BLACK),
            fill(kit.circle(cx + look[0] * r * 0.35 - r * 0.2, cy + look[1] * r * 0.35 - r * 0.22, r * 0.2), WHITE)]


def dot_eye(cx, cy, r):
    return [fill(kit.circle(cx, cy, r), BLACK), fill(kit.circle(cx - r * 0.35, cy - r * 0.35, r * 0.35), WHITE)]


def smile(cx, cy, w, depth, width=3.0, colour=INK):
    return path(Path().M(cx - w / 2, cy).Q(cx, cy + depth, cx + w / 2, cy).d, fill="none", stroke=colour,
                stroke_width=width, stroke_linecap="round")


def cheek(cx, cy, r):
    return fill(kit.circle(cx, cy, r), PINK, 0.8)


def highlight_arc(cx, cy, r, a0=200, a1=250, width=None, opacity=0.45):
    pts = kit.arc(cx, cy, r, r, a0, a1, step=2)
    return stroke(pts, WHITE, width or max(2.0, r * 0.12), stroke_opacity=opacity)


def lighter_of(colour, t=0.35):
    return lighter(colour, t)


def darker_of(colour, t=0.2):
    return darker(colour, t)


@lru_cache(maxsize=None)
def _cap_ratio():
    font = TTFont(lettering.BOLD)
    return font["OS/2"].sCapHeight / font["head"].unitsPerEm


def letters(text, size, cx, cy, **attrs):
    """Text as outlines, centred on (cx, cy) by its capitals."""
    d = lettering.outline(text, size, cx, cy + _cap_ratio() * size / 2, anchor="middle")
    return path(d, **attrs)
