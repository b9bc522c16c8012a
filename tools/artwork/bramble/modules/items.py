"""Falling items and effects: the time items, the slow-motion hourglass, the
candies and the candy jar, the shield and frost overlays, the TNT blast ring
and the two lasers (beam drawings and end caps)."""
import math

from ..style import INK, PALETTE, darker, lighter, rng
from ..svg import Drawing, Path, circle, circle_d, g, path, rect, rotate, rounded_rect_d, translate


def _outline(d_, fill, width=2.5, **extra):
    return path(d_, fill=fill, stroke=INK, stroke_width=width, stroke_linejoin="round", stroke_linecap="round",
                **extra)


def timer(sign):
    def draw(d: Drawing):
        cx, cy, r = 36.0, 52.0, 29.0
        face = d.radial([(0, "#FFFFFF"), (1, "#E7EEF7")], cx - 8, cy - 10, r)
        parts = [
            _outline(rounded_rect_d(29, 8, 14, 9, 2.5), PALETTE["metal"]),           # crown
            _outline(rounded_rect_d(32.5, 15, 7, 8, 1), PALETTE["metal_dark"]),
            _outline(rounded_rect_d(-5, -3, 10, 6, 2), PALETTE["metal"], transform=translate(57, 28) + rotate(45)),
            _outline(circle_d(cx, cy, r), PALETTE["orange"], 3),
            _outline(circle_d(cx, cy, r - 6), face, 2),
        ]
        for k in range(12):
            a = math.radians(30 * k)
            inner = r - 11 if k % 3 == 0 else r - 9
            parts.append(path(Path().M(cx + inner * math.sin(a), cy - inner * math.cos(a))
                              .L(cx + (r - 7.5) * math.sin(a), cy - (r - 7.5) * math.cos(a)).d,
                              stroke=INK, stroke_width=1.6 if k % 3 == 0 else 1, stroke_linecap="round"))
        parts += [path(Path().M(cx, cy).L(cx, cy - 14).d, stroke=INK, stroke_width=2.4, stroke_linecap="round"),
                  path(Path().M(cx, cy).L(cx + 9, cy + 4).d, stroke=PALETTE["red"], stroke_width=2,
                       stroke_linecap="round"),
                  circle(cx, cy, 2.4, fill=INK),
                  path(Path().M(cx - 20, cy - 12).A(r - 8, r - 8, 0, False, True, cx - 6, cy - 22).d, fill="none",
                       stroke="#FFFFFF", stroke_width=3, stroke_linecap="round", stroke_opacity=0.9)]
        # the badge: plus in green, minus in red
        colour = PALETTE["green"] if sign > 0 else PALETTE["red"]
        bx, by = 55.0, 72.0
        parts.append(_outline(circle_d(bx, by, 13), colour, 2.5))
        bar = rounded_rect_d(bx - 7.5, by - 2.2, 15, 4.4, 2.2)
        parts.append(path(bar, fill="#FFFFFF"))
        if sign > 0:
            parts.append(path(rounded_rect_d(bx - 2.2, by - 7.5, 4.4, 15, 2.2), fill="#FFFFFF"))
        return g(*parts)
    return draw


def time_machine(d: Drawing):
    """An hourglass between wooden caps, sand running."""
    glass = Path().M(18, 13).C(18, 26, 31, 30, 31, 35).C(31, 40, 18, 44, 18, 57).H(52).C(52, 44, 39, 40, 39, 35)
    glass.C(39, 30, 52, 26, 52, 13).Z()
    sand_top = Path().M(23, 22).C(26, 28, 33, 31, 35, 34).C(37, 31, 44, 28, 47, 22).Z()
    sand_bottom = Path().M(21, 56).C(23, 48, 31, 45, 35, 44).C(39, 45, 47, 48, 49, 56).Z()
    return g(
        path(glass.d, fill=PALETTE["ice"], fill_opacity=0.45),
        path(sand_top.d, fill=PALETTE["gold"]), path(sand_bottom.d, fill=PALETTE["gold"]),
        path(Path().M(35, 34).V(50).d, stroke=PALETTE["gold_dark"], stroke_width=1.5),
        path(glass.d, fill="none", stroke=INK, stroke_width=2.5, stroke_linejoin="round"),
        path(Path().M(22, 16).C(22, 24, 28, 28, 30, 31).d, fill="none", stroke="#FFFFFF", stroke_width=2,
             stroke_linecap="round", stroke_opacity=0.9),
        _outline(rounded_rect_d(11, 5, 48, 9, 3.5), PALETTE["wood"]),
        _outline(rounded_rect_d(11, 56, 48, 9, 3.5), PALETTE["wood"]),
        path(rounded_rect_d(14, 7, 30, 2.5, 1.2), fill="#FFFFFF", fill_opacity=0.4),
        path(rounded_rect_d(14, 58, 30, 2.5, 1.2), fill="#FFFFFF", fill_opacity=0.4),
    )


def shield(d: Drawing):
    """A see-through bubble: the box shows through it."""
    c, r = 45.0, 42.5
    fill = d.radial([(0, PALETTE["shield"], 0.08), (0.75, PALETTE["shield"], 0.22), (1, PALETTE["shield"], 0.55)],
                    c, c, r)
    return g(circle(c, c, r, fill=fill),
             circle(c, c, r - 1, fill="none", stroke=lighter(PALETTE["shield"], 0.3), stroke_width=2.5,
                    stroke_opacity=0.9),
             path(Path().M(c - 30, c - 12).A(32, 32, 0, False, True, c - 10, c - 31).d, fill="none", stroke="#FFFFFF",
                  stroke_width=5, stroke_linecap="round", stroke_opacity=0.75),
             circle(c + 25, c + 22, 3, fill="#FFFFFF", fill_opacity=0.6))


def _flake(cx, cy, r, width):
    """A six-armed snowflake with a pair of twigs on each arm."""
    p = Path()
    for k in range(6):
        a = math.radians(60 * k - 90)
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        p.M(cx, cy).L(ex, ey)
        bx, by = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        for side in (-1, 1):
            b = a + side * math.radians(45)
            p.M(bx, by).L(bx + r * 0.35 * math.cos(b), by + r * 0.35 * math.sin(b))
    return path(p.d, fill="none", stroke="#FFFFFF", stroke_width=width, stroke_linecap="round")


def frost(d: Drawing):
    """A frosted pane: see-through in the middle, a jagged crust of ice along
    its rim and a few snowflakes."""
    r = rng("FrostEffect")
    pane = d.radial([(0, "#FFFFFF", 0.05), (0.6, PALETTE["ice"], 0.22), (1, PALETTE["ice"], 0.55)], 50, 50, 50)
    outer = rounded_rect_d(4, 4, 92, 92, 18)
    # the crust's inner edge: a jagged ring between radius 30 and 40 of a squircle
    inner = Path()
    for k in range(48):
        a = 2 * math.pi * k / 48
        reach = r.uniform(31, 39) if k % 2 else r.uniform(38, 43)
        c, s_ = math.cos(a), math.sin(a)
        norm = (abs(c) ** 4 + abs(s_) ** 4) ** 0.25    # squircle, following the pane's corners
        x, y = 50 + reach * c / norm, 50 + reach * s_ / norm
        (inner.M if k == 0 else inner.L)(x, y)
    inner.Z()
    crust = d.clip(path(outer))
    return g(path(outer, fill=pane),
             g(path(outer + inner.d, fill="#FFFFFF", fill_opacity=0.5, fill_rule="evenodd"), clip_path=crust),
             _flake(24, 24, 10, 2.2), _flake(77, 70, 12, 2.4), _flake(70, 22, 6, 1.6), _flake(26, 76, 7, 1.8),
             path(Path().M(30, 60).L(60, 30).d, stroke="#FFFFFF", stroke_width=5, stroke_linecap="round",
                  stroke_opacity=0.35),
             path(outer, fill="none", stroke="#FFFFFF", stroke_width=2.5, stroke_opacity=0.9))


def lollipop(d: Drawing):
    cx, cy, r = 38.0, 31.0, 24.0
    spiral = Path().M(cx, cy)
    for k in range(1, 60):
        t = k / 59
        a = t * 3.2 * 2 * math.pi
        rr = t * (r - 3)
        spiral.L(cx + rr * math.cos(a), cy + rr * math.sin(a))
    return g(_outline(rounded_rect_d(35, 50, 6, 27, 3), "#FFFFFF", 2.2),
             _outline(circle_d(cx, cy, r), PALETTE["berry"], 2.8),
             path(spiral.d, fill="none", stroke="#FFFFFF", stroke_width=4.5, stroke_linecap="round"),
             path(Path().M(cx - 15, cy - 10).A(17, 17, 0, False, True, cx - 5, cy - 18).d, fill="none",
                  stroke="#FFFFFF", stroke_width=2.5, stroke_linecap="round", stroke_opacity=0.8),
             _outline(Path().M(33, 52).L(43, 52).L(46, 58).L(30, 58).Z().d, PALETTE["teal"], 2))


def horn(d: Drawing):
    """A waffle cone with a swirl of cream and a cherry."""
    cone = Path().M(20, 36).L(56, 36).L(40, 76).Q(38, 79, 36, 76).Z().d
    clip = d.clip(path(cone))
    lattice = [path(Path().M(14 + 9 * k, 30).L(34 + 9 * k, 80).d, stroke=darker(PALETTE["wood"], 0.25),
                    stroke_width=1.5) for k in range(-2, 5)]
    lattice += [path(Path().M(62 - 9 * k, 30).L(42 - 9 * k, 80).d, stroke=darker(PALETTE["wood"], 0.25),
                     stroke_width=1.5) for k in range(-2, 5)]
    cream = Path().M(17, 38).C(12, 30, 20, 24, 26, 25).C(24, 16, 36, 12, 42, 17).C(48, 13, 58, 20, 54, 26)
    cream.C(62, 28, 62, 36, 57, 38).Z()
    return g(path(cone, fill=lighter(PALETTE["wood"], 0.25)), g(*lattice, clip_path=clip),
             path(cone, fill="none", stroke=INK, stroke_width=2.5, stroke_linejoin="round"),
             _outline(cream.d, "#FFE9F2", 2.5),
             path(Path().M(22, 31).C(28, 27, 34, 30, 40, 27).C(46, 25, 50, 29, 54, 30).d, fill="none",
                  stroke="#F7B6CF", stroke_width=2, stroke_linecap="round"),
             _outline(circle_d(40, 12, 6.5), PALETTE["red"], 2.2),
             path(Path().M(40, 6).Q(42, 2, 46, 3).d, fill="none", stroke=INK, stroke_width=1.8, stroke_linecap="round"),
             circle(38, 10, 1.8, fill="#FFFFFF", fill_opacity=0.8))


def candy_boy(d: Drawing):
    """A gingerbread figure with white icing."""
    body = (Path().M(38, 4).C(47, 4, 51, 11, 50, 18).C(49, 23, 46, 25, 45, 27).L(62, 29).C(70, 30, 70, 40, 62, 40)
            .L(49, 40).L(52, 55).L(60, 68).C(64, 75, 56, 80, 51, 74).L(38, 61).L(25, 74).C(20, 80, 12, 75, 16, 68)
            .L(24, 55).L(27, 40).L(14, 40).C(6, 40, 6, 30, 14, 29).L(31, 27).C(30, 25, 27, 23, 26, 18)
            .C(25, 11, 29, 4, 38, 4).Z())
    icing = dict(fill="none", stroke="#FFFFFF", stroke_width=2, stroke_linecap="round")
    return g(_outline(body.d, "#C97A3D", 2.6),
             path(Path().M(13, 33).Q(15, 36, 13, 38).d, **icing), path(Path().M(63, 33).Q(61, 36, 63, 38).d, **icing),
             path(Path().M(20, 69).Q(23, 67, 22, 64).d, **icing), path(Path().M(56, 69).Q(53, 67, 54, 64).d, **icing),
             circle(34, 14, 2, fill=INK), circle(42, 14, 2, fill=INK),
             path(Path().M(33, 20).Q(38, 24, 43, 20).d, fill="none", stroke=INK, stroke_width=1.8,
                  stroke_linecap="round"),
             circle(38, 33, 2.6, fill=PALETTE["red"], stroke=INK, stroke_width=1),
             circle(38, 42, 2.6, fill=PALETTE["green"], stroke=INK, stroke_width=1),
             circle(38, 51, 2.6, fill=PALETTE["yellow"], stroke=INK, stroke_width=1))


def candy_jar(d: Drawing):
    """A glass jar of sweets with a light label under the counter text, which
    the play screen writes in black over the middle of the jar."""
    w, h = d.symbol.width, d.symbol.height
    cx = w / 2
    jar = rounded_rect_d(7, 22, w - 14, h - 25, 20)
    clip = d.clip(path(jar))
    r = rng("CandyJar")
    colours = [PALETTE["red"], PALETTE["yellow"], PALETTE["green"], PALETTE["berry"], PALETTE["sky"], PALETTE["orange"]]
    sweets = [circle(12 + 6.5 * k + r.uniform(-2, 2), r.uniform(97, h - 8), r.uniform(5, 7), fill=colours[k % 6],
                     stroke=INK, stroke_width=1.5) for k in range(13)]
    return g(path(jar, fill=PALETTE["ice"], fill_opacity=0.35),
             g(*sweets, clip_path=clip),
             path(jar, fill="none", stroke=INK, stroke_width=2.8),
             path(Path().M(15, 40).C(13, 60, 13, 80, 17, 95).d, fill="none", stroke="#FFFFFF", stroke_width=4,
                  stroke_linecap="round", stroke_opacity=0.8),
             _outline(rounded_rect_d(cx - 39, 43, 78, 50, 12), PALETTE["cream"], 2.5),
             _outline(rounded_rect_d(16, 14, w - 32, 11, 4), PALETTE["berry"], 2.5),
             _outline(rounded_rect_d(22, 4, w - 44, 11, 4), lighter(PALETTE["berry"], 0.15), 2.5),
             path(rounded_rect_d(25, 6.5, w - 60, 3, 1.5), fill="#FFFFFF", fill_opacity=0.45))


def tnt_circle(d: Drawing):
    """The blast ring of a held TNT box: its outer edge is the blast radius,
    200 units around the centre (201, 201)."""
    c = 201.0
    fill = d.radial([(0, "#FF6A00", 0.02), (0.8, "#FF6A00", 0.1), (1, "#FF6A00", 0.22)], c, c, 200)
    return g(circle(c, c, 199, fill=fill),
             circle(c, c, 199, fill="none", stroke="#FF6A00", stroke_width=2, stroke_dasharray="14 9",
                    stroke_opacity=0.95),
             circle(c, c, 192, fill="none", stroke="#FFD36B", stroke_width=1.5, stroke_opacity=0.5))


# ---- lasers -------------------------------------------------------------------

BEAM_CENTRE = 31.5       # the beam's centre line in its 1040 x 63 drawing


def beam(colour):
    def draw(d: Drawing, state: int):
        w = d.symbol.width
        amplitude = 2.0 * state
        period = 130.0 if state % 2 else 260.0 / 3
        glow = d.linear([(0, colour, 0), (0.35, colour, 0.35), (0.5, colour, 0.7), (0.65, colour, 0.35),
                         (1, colour, 0)], 0, BEAM_CENTRE - 30, 0, BEAM_CENTRE + 30)
        wave = Path().M(0, BEAM_CENTRE)
        steps = 208
        for k in range(1, steps + 1):
            x = w * k / steps
            wave.L(x, BEAM_CENTRE + amplitude * math.sin(2 * math.pi * x / period + state))
        half = 8 + 2 * state
        # clipped to the box: the string's ends would poke past it
        return g(rect(0, BEAM_CENTRE - 29, w, 58, fill=glow),
                 rect(0, BEAM_CENTRE - half, w, 2 * half, fill=colour, fill_opacity=0.55),
                 path(wave.d, fill="none", stroke=lighter(colour, 0.5), stroke_width=6, stroke_opacity=0.9),
                 rect(0, BEAM_CENTRE - 2.5, w, 5, fill="#FFFFFF"), clip_path=d.clip(rect(0, 0, w, d.symbol.height)))
    return draw


def cap(colour, facing):
    """An emitter orb on the laser's end; facing +1 points right (the left
    cap), -1 left. Both centre on the beam's line."""
    def draw(d: Drawing):
        w, h = d.symbol.width, d.symbol.height
        cx, cy = w / 2, h / 2
        glow = d.radial([(0, "#FFFFFF"), (0.4, lighter(colour, 0.4)), (1, colour)], cx - 4 * facing, cy - 4, 16)
        nozzle = rounded_rect_d(cx + (4 if facing > 0 else -18), cy - 7, 14, 14, 4)
        return g(_outline(nozzle, PALETTE["metal_dark"], 2.2),
                 _outline(circle_d(cx, cy, 17), PALETTE["metal"], 2.5),
                 circle(cx, cy, 12, fill=glow, stroke=INK, stroke_width=1.8),
                 circle(cx - 4, cy - 4, 3, fill="#FFFFFF", fill_opacity=0.9))
    return draw


SINGLES = {
    "TimerPlus": timer(+1), "TimerMinus": timer(-1), "TimeMachine": time_machine, "Shield": shield,
    "FrostEffect": frost, "CandyLollipop": lollipop, "CandyHorn": horn, "CandyBoy": candy_boy,
    "CandyJar": candy_jar, "TNTCircle": tnt_circle,
    "LaserEffectRedLeft": cap(PALETTE["laser_red"], +1), "LaserEffectRedRight": cap(PALETTE["laser_red"], -1),
    "LaserEffectBlueLeft": cap(PALETTE["laser_blue"], +1), "LaserEffectBlueRight": cap(PALETTE["laser_blue"], -1),
}
BEAMS = {"LaserEffectRedStringState": beam(PALETTE["laser_red"]),
         "LaserEffectBlueStringState": beam(PALETTE["laser_blue"])}


def draw(symbols, out):
    for symbol in symbols:
        d = Drawing(symbol)
        if symbol.short in SINGLES:
            d.add(SINGLES[symbol.short](d))
        else:
            stem = symbol.short.rstrip("0123456789")
            d.add(BEAMS[stem](d, int(symbol.short[len(stem):])))
        out.svg(symbol, d.svg())
