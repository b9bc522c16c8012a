"""Gift box and energy ball frames.

Every box family loops over 13 frames of one shared pose sequence (a gentle
rock, bob and bow wobble). The damage stages of a box draw the very same pose
at the same frame number and add only marks on the box itself, so a tap can
switch stages mid-loop without a jump. The energy ball loops over 6 frames of
a rotating, pulsing orb; each frame fills its own view box."""
import math

from ..style import INK, PALETTE, darker, lighter, rng
from ..svg import Drawing, Path, circle, g, path, polygon_d, rotate, rounded_rect_d, star_points, translate
from .. import lettering

FRAMES = 13
PIVOT = (38.0, 47.0)        # the box's centre of rotation in the 76 x 80 view
OUTLINE = 2.5

# The box in its own coordinates, pivot at the origin.
BODY = (-25.0, -9.0, 50.0, 35.0)       # x, y, w, h
LID = (-28.0, -19.0, 56.0, 12.0)


def pose(n: int):
    """(tilt in degrees, vertical bob, bow wobble) of frame n, 1..13."""
    phase = 2 * math.pi * (n - 1) / FRAMES
    return 3.0 * math.sin(phase), -1.5 * math.sin(2 * phase), math.sin(phase + 0.8)


def _frame_transform(n):
    tilt, bob, _ = pose(n)
    return translate(PIVOT[0], PIVOT[1] + bob) + " " + rotate(tilt)


def _box_shapes(body_fill, lid_fill, d: Drawing, marks=(), lid_marks=()):
    """Body and lid with highlight and shade clipped to them, then outlines."""
    bx, by, bw, bh = BODY
    lx, ly, lw, lh = LID
    body = rounded_rect_d(bx, by, bw, bh, 4)
    lid = rounded_rect_d(lx, ly, lw, lh, 3.5)
    body_clip = d.clip(path(body))
    lid_clip = d.clip(path(lid))
    return [
        path(body, fill=body_fill),
        g(path(rounded_rect_d(bx + bw - 12, by, 12, bh, 0), fill="#000000", fill_opacity=0.14),
          path(rounded_rect_d(bx, by + bh - 6, bw, 6, 0), fill="#000000", fill_opacity=0.1),
          path(rounded_rect_d(bx + 4, by + 3, 6, bh - 12, 3), fill="#FFFFFF", fill_opacity=0.3),
          *marks, clip_path=body_clip),
        path(body, fill="none", stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round"),
        path(lid, fill=lid_fill),
        g(path(rounded_rect_d(lx, ly + lh - 4, lw, 4, 0), fill="#000000", fill_opacity=0.15),
          path(rounded_rect_d(lx + 4, ly + 2, lw - 20, 3, 1.5), fill="#FFFFFF", fill_opacity=0.4),
          *lid_marks, clip_path=lid_clip),
        path(lid, fill="none", stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round"),
    ]


def _bow(colour, wobble):
    """Two loops and two tails above the lid; wobble (-1..1) swings the loops."""
    lift = 1.5 * wobble
    k = darker(colour, 0.15)
    left = Path().M(-2, -19).C(-10, -31 - lift, -22, -29 - lift, -17, -21).C(-13, -17, -6, -18, -2, -19).Z().d
    right = Path().M(2, -19).C(10, -31 + lift, 22, -29 + lift, 17, -21).C(13, -17, 6, -18, 2, -19).Z().d
    style = dict(stroke=INK, stroke_width=2.2, stroke_linejoin="round")
    return [path(left, fill=colour, **style), path(right, fill=colour, **style),
            path(Path().M(-8, -22).Q(-11, -26, -15, -25).d, fill="none", stroke=k, stroke_width=1.6,
                 stroke_linecap="round"),
            path(Path().M(8, -22).Q(11, -26, 15, -25).d, fill="none", stroke=k, stroke_width=1.6,
                 stroke_linecap="round"),
            circle(0, -20, 3.8, fill=colour, **style)]


def _ribbon(colour):
    """The vertical band over body and lid."""
    bx, by, bw, bh = BODY
    lx, ly, lw, lh = LID
    return ([path(rounded_rect_d(-5, by - 1, 10, bh + 2, 0), fill=colour),
             path(rounded_rect_d(-5, by - 1, 2, bh + 2, 0), fill="#000000", fill_opacity=0.08)],
            [path(rounded_rect_d(-5.5, ly - 1, 11, lh + 2, 0), fill=colour)])


# ---- families ---------------------------------------------------------------

def paper(colour):
    def draw(d: Drawing, n: int):
        _, _, wobble = pose(n)
        body_marks, lid_marks = _ribbon(PALETTE["ribbon"])
        # a few confetti dots printed on the paper
        r = rng("paper-dots")
        dots = [circle(r.uniform(-22, -8) if i % 2 else r.uniform(8, 21), r.uniform(-5, 22), 1.6,
                       fill=lighter(colour, 0.45), fill_opacity=0.8) for i in range(8)]
        shapes = _box_shapes(colour, lighter(colour, 0.08), d, marks=dots + body_marks, lid_marks=lid_marks)
        return g(*shapes, *_bow(PALETTE["ribbon"], wobble), transform=_frame_transform(n))
    return draw


def _planks(y_lines, colour):
    return [path(Path().M(BODY[0], y).H(BODY[0] + BODY[2]).d, fill="none", stroke=colour, stroke_width=1.5)
            for y in y_lines]


def _wood_marks():
    grain = darker(PALETTE["wood"], 0.35)
    marks = _planks((2.5, 14.0), grain)
    marks += [circle(x, y, 1.3, fill=darker(PALETTE["wood"], 0.55)) for x in (-20, 20) for y in (-4.5, 8, 20)]
    marks += [path(Path().M(-12, -3).Q(-6, -5, 0, -3).d, fill="none", stroke=grain, stroke_width=0.9,
                   stroke_opacity=0.7),
              path(Path().M(4, 9).Q(10, 7, 16, 9).d, fill="none", stroke=grain, stroke_width=0.9, stroke_opacity=0.7)]
    return marks


def _twine_bow(wobble):
    return _bow("#E9D3A6", wobble)


def wood(damaged: bool):
    def draw(d: Drawing, n: int):
        _, _, wobble = pose(n)
        marks = _wood_marks()
        lid_marks = [path(Path().M(LID[0], LID[1] + 6).H(LID[0] + LID[2]).d, fill="none",
                          stroke=darker(PALETTE["wood_dark"], 0.3), stroke_width=1.2)]
        band = [path(rounded_rect_d(-4, BODY[1] - 1, 8, BODY[3] + 2, 0), fill="#E9D3A6")]
        if damaged:
            marks += _wood_damage()
        shapes = _box_shapes(PALETTE["wood"], PALETTE["wood_dark"], d, marks=band + marks, lid_marks=lid_marks)
        return g(*shapes, *_twine_bow(wobble), transform=_frame_transform(n))
    return draw


def _crack(points, width=1.8, colour=INK):
    return path(Path().poly(points, close=False).d, fill="none", stroke=colour, stroke_width=width,
                stroke_linejoin="round", stroke_linecap="round")


def _wood_damage():
    hole = polygon_d([(9, -9.5), (19, -9.5), (17, -2), (13, 1), (10, -4)])
    return [path(hole, fill="#3B2412"),
            path(polygon_d([(10, -4), (13, 1), (12, 3)]), fill=lighter(PALETTE["wood"], 0.3)),
            _crack([(-20, 18), (-14, 14), (-10, 17), (-4, 11), (1, 13)], 1.6),
            _crack([(-14, 14), (-15, 8)], 1.2),
            _crack([(13, 1), (15, 7), (12, 12)], 1.4)]


def _rivets(missing=()):
    out = []
    spots = [(-20.5, -4.5), (20.5, -4.5), (-20.5, 21.5), (20.5, 21.5)]
    for i, (x, y) in enumerate(spots):
        if i in missing:
            out.append(circle(x, y, 2.0, fill="#22272E"))
        else:
            out += [circle(x, y, 2.2, fill=PALETTE["metal_dark"], stroke=INK, stroke_width=0.8),
                    circle(x - 0.7, y - 0.7, 0.8, fill="#FFFFFF", fill_opacity=0.7)]
    return out


def _metal_damage(stage: int):
    """Marks of damage stage 1..4 (A..D); each stage keeps the earlier ones."""
    marks = []
    if stage >= 1:  # a dent
        marks += [path(Path().M(-15, 3).Q(-9, -1, -3, 3).Q(-9, 9, -15, 3).Z().d, fill="#000000", fill_opacity=0.28),
                  path(Path().M(-14, 5).Q(-9, 8, -4, 5).d, fill="none", stroke="#FFFFFF", stroke_width=1,
                       stroke_opacity=0.6)]
    if stage >= 2:  # scratches
        marks += [_crack([(4, 14), (16, 8)], 0.9, "#FFFFFF"), _crack([(6, 18), (17, 12)], 0.9, "#FFFFFF"),
                  _crack([(3, 14.5), (15, 8.5)], 0.7, INK)]
    if stage >= 3:  # a crack
        marks += [_crack([(2, -9), (5, -2), (1, 4), (6, 10), (3, 16)], 1.8)]
    if stage >= 4:  # the crack widens into a split
        marks += [path(polygon_d([(2, -9), (7, -9), (8, -2), (5, 4), (8, 10), (5, 17), (3, 16), (6, 10), (1, 4),
                                  (5, -2)]), fill="#1E232A")]
    return marks


def metal(stage: int):
    def draw(d: Drawing, n: int):
        base = PALETTE["metal"]
        bx, by, bw, bh = BODY
        band = [path(rounded_rect_d(bx, by + 11, bw, 6, 0), fill=PALETTE["metal_dark"]),
                path(rounded_rect_d(bx, by + 11, bw, 1.5, 0), fill="#FFFFFF", fill_opacity=0.35)]
        marks = band + _rivets(missing=(1,) if stage >= 4 else ()) + _metal_damage(stage)
        lid_marks = [circle(x, LID[1] + LID[3] / 2, 1.6, fill=PALETTE["metal_deep"]) for x in (-22, -11, 11, 22)]
        shapes = _box_shapes(base, lighter(base, 0.1), d, marks=marks, lid_marks=lid_marks)
        if stage >= 4:
            # the bent top-right corner of the lid: folded over, showing its back
            back = polygon_d([(LID[0] + LID[2] - 7, LID[1] - 0.5), (LID[0] + LID[2] + 0.5, LID[1] + 7),
                              (LID[0] + LID[2] - 6, LID[1] + 5)])
            shapes += [path(back, fill=PALETTE["metal_deep"], stroke=INK, stroke_width=1.5, stroke_linejoin="round")]
        return g(*shapes, *_bow(PALETTE["metal_dark"], pose(n)[2]), transform=_frame_transform(n))
    return draw


def tnt(d: Drawing, n: int):
    _, _, wobble = pose(n)
    bx, by, bw, bh = BODY
    band = [path(rounded_rect_d(bx, by + 8, bw, 17, 0), fill=PALETTE["tnt"]),
            path(rounded_rect_d(bx, by + 8, bw, 17, 0), fill="none", stroke=INK, stroke_width=1.2)]
    letters = lettering.outline("TNT", 14, 0, by + 22, anchor="middle")
    marks = _wood_marks()[:2] + band + [path(letters, fill="#FFF3D0", stroke=INK, stroke_width=0.8)]
    lid_marks = [path(Path().M(LID[0], LID[1] + 6).H(LID[0] + LID[2]).d, fill="none",
                      stroke=darker(PALETTE["wood_dark"], 0.3), stroke_width=1.2)]
    shapes = _box_shapes(PALETTE["wood"], PALETTE["wood_dark"], d, marks=marks, lid_marks=lid_marks)
    # the fuse and its spark, flickering from frame to frame
    phase = 2 * math.pi * (n - 1) / FRAMES
    fuse = Path().M(0, -19).C(2, -25, -6, -27, -3, -32).d
    spark_r = 4.6 + 1.2 * math.sin(3 * phase)
    spark = polygon_d(star_points(-3, -32.5, spark_r, spark_r * 0.45, 8, -90 + 22.5 * (n - 1)))
    fire = [path(fuse, fill="none", stroke=INK, stroke_width=3.2, stroke_linecap="round"),
            path(fuse, fill="none", stroke="#9C8A6A", stroke_width=1.6, stroke_linecap="round"),
            path(spark, fill=PALETTE["gold"], stroke="#E8641B", stroke_width=1, stroke_linejoin="round"),
            circle(-3, -32.5, 1.8, fill="#FFFFFF")]
    return g(*shapes, *fire, transform=_frame_transform(n))


def energy(d: Drawing, n: int):
    """A glowing orb with three arcs turning 20 degrees a frame (the arcs repeat
    every 120 degrees, so six frames loop); drawn to fill each frame's box."""
    s = d.symbol
    cx, cy = s.width / 2, s.height / 2
    r = min(s.width, s.height) / 2 - 3
    glow = d.radial([(0, PALETTE["energy_light"], 0.9), (0.55, PALETTE["energy"], 0.55), (1, PALETTE["energy"], 0)],
                    cx, cy, r + 1)
    core = d.radial([(0, "#FFFFFF"), (0.35, PALETTE["energy_light"]), (1, PALETTE["energy"])],
                    cx - r * 0.2, cy - r * 0.2, r * 0.62)
    arcs = []
    for k in range(3):
        a0 = math.radians(20 * (n - 1) + 120 * k)
        a1 = a0 + math.radians(70)
        rr = r * 0.8
        p = Path().M(cx + rr * math.cos(a0), cy + rr * math.sin(a0)).A(rr, rr, 0, False, True, cx + rr * math.cos(a1),
                                                                        cy + rr * math.sin(a1))
        arcs.append(path(p.d, fill="none", stroke="#FFFFFF", stroke_width=3, stroke_linecap="round",
                         stroke_opacity=0.85))
    return g(circle(cx, cy, r + 1, fill=glow),
             circle(cx, cy, r * 0.6, fill=core, stroke=INK, stroke_width=2),
             path(Path().M(cx - r * 0.35, cy - r * 0.15).A(r * 0.35, r * 0.35, 0, False, True, cx - r * 0.1,
                                                           cy - r * 0.4).d,
                  fill="none", stroke="#FFFFFF", stroke_width=2, stroke_linecap="round", stroke_opacity=0.8),
             *arcs)


FAMILIES = [
    ("PaperBoxRed", paper(PALETTE["red"])),
    ("PaperBoxGreen", paper(PALETTE["green"])),
    ("PaperBoxYellow", paper(PALETTE["yellow"])),
    ("box_brown_state_", wood(False)),
    ("BoxWoodDamaged", wood(True)),
    ("box_metal_grey_state_", metal(0)),
    ("BoxMetalDamagedA", metal(1)),
    ("BoxMetalDamagedB", metal(2)),
    ("BoxMetalDamagedC", metal(3)),
    ("BoxMetalDamagedD", metal(4)),
    ("BoxWoodTnt", tnt),
    ("EnergyBallPurpleState", energy),
]


def _family(short):
    for stem, draw in FAMILIES:
        rest = short[len(stem):]
        if short.startswith(stem) and rest.isdigit():
            return draw, int(rest)
    raise ValueError(f"no box family draws {short}")


def draw(symbols, out):
    for symbol in symbols:
        painter, n = _family(symbol.short)
        d = Drawing(symbol)
        d.add(painter(d, n))
        out.svg(symbol, d.svg())
