"""The splash screens: the makers' logo, the puzzle splash's background and
captions, and the puzzle: a picture, sixteen jigsaw pieces that cover it and
the grid of their cut lines, all in one 538.583 square frame.

Neighbouring pieces share each cut edge exactly: an edge is built once, as a
list of cubic segments, and the piece on its other side walks the same
segments backwards."""
import math

from .. import lettering
from ..style import INK, PALETTE, darker, lighter, outlined, rng
from ..svg import (Drawing, Path, circle, circle_d, g, path, polygon_d, rect, rotate, rounded_rect_d, scale,
                   star_points, translate)
from . import boxes

GRID = 4


def logo(d: Drawing):
    w, h = d.symbol.width, d.symbol.height
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 4
    face = d.radial([(0, lighter(PALETTE["teal"], 0.35)), (1, darker(PALETTE["teal"], 0.25))], cx - 40, cy - 50, r)
    letter = lettering.outline("C", 230, cx - 8, cy + 80, anchor="middle")
    return g(circle(cx, cy, r, fill=face, stroke=INK, stroke_width=6),
             circle(cx, cy, r - 16, fill="none", stroke="#FFFFFF", stroke_width=4, stroke_opacity=0.6),
             *outlined(letter, "#FFFFFF", 14),
             path(polygon_d(star_points(cx + 62, cy - 8, 34, 14, 5)), fill=PALETTE["gold"], stroke=INK,
                  stroke_width=5, stroke_linejoin="round"),
             path(Path().M(cx - r * 0.7, cy - r * 0.35).A(r * 0.8, r * 0.8, 0, False, True, cx - r * 0.2,
                                                          cy - r * 0.78).d,
                  fill="none", stroke="#FFFFFF", stroke_width=9, stroke_linecap="round", stroke_opacity=0.45))


def background(d: Drawing):
    """Warm and opaque everywhere: a glow with turning rays."""
    w, h = d.symbol.width, d.symbol.height
    # a linear fill under a bounded glow: radial fills cost per pixel
    fill = d.linear([(0, "#FFC27A"), (0.45, "#FFB36B"), (1, "#E2577A")], 0, 0, 0, h)
    cx, cy = w / 2, h * 0.45
    glow = d.radial([(0, "#FFE7A3"), (0.6, "#FFE7A3", 0.45), (1, "#FFE7A3", 0)], cx, cy, 260)
    rays = []
    for k in range(16):
        a0, a1 = math.radians(22.5 * k), math.radians(22.5 * k + 11.25)
        far = 1400
        rays.append(polygon_d([(cx, cy), (cx + far * math.cos(a0), cy + far * math.sin(a0)),
                               (cx + far * math.cos(a1), cy + far * math.sin(a1))]))
    r = rng("SplashScreenBackground")
    colours = [PALETTE["berry"], PALETTE["teal"], PALETTE["sky"], PALETTE["gold"], "#FFFFFF"]
    confetti = [path(rounded_rect_d(x, y, 14, 6, 3), fill=r.choice(colours), fill_opacity=0.5,
                     transform=rotate(r.uniform(0, 180), x, y))
                for x, y in ((r.uniform(20, w - 20), r.uniform(20, h - 20)) for _ in range(60))]
    return g(rect(0, 0, w, h, fill=fill), circle(cx, cy, 260, fill=glow),
             path("".join(rays), fill="#FFFFFF", fill_opacity=0.12, clip_path=d.clip(rect(0, 0, w, h))),
             *confetti)


def caption(text, anchor):
    def draw(d: Drawing):
        w, h = d.symbol.width, d.symbol.height
        size = lettering.fit_size(text, w - 12, 40)
        x = {"end": w - 6, "middle": w / 2}[anchor]
        letters = lettering.outline(text, size, x, h * 0.72, anchor=anchor)
        return g(*outlined(letters, "#FFFFFF", 7))
    return draw


# ---- the puzzle -----------------------------------------------------------------

def _cell(symbol):
    return symbol.width / GRID


def _edge(a, b, bump, jitter):
    """Cubic segments from a to b with a tab bulging `bump` (+1 or -1) to the
    left of the direction of travel; straight when bump is 0."""
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    nx, ny = uy * bump, -ux * bump

    def at(t, n):
        t = t + jitter
        return (ax + ux * t * length + nx * n * length, ay + uy * t * length + ny * n * length)

    if bump == 0:
        return [(a, a, b, b)]
    template = [((0.0, 0), (0.12, 0), (0.24, 0), (0.36, 0)),
                ((0.36, 0), (0.42, 0), (0.43, 0.06), (0.40, 0.11)),
                ((0.40, 0.11), (0.34, 0.2), (0.40, 0.3), (0.50, 0.3)),
                ((0.50, 0.3), (0.60, 0.3), (0.66, 0.2), (0.60, 0.11)),
                ((0.60, 0.11), (0.57, 0.06), (0.58, 0), (0.64, 0)),
                ((0.64, 0), (0.76, 0), (0.88, 0), (1.0, 0))]
    segments = []
    for seg in template:
        points = []
        for t, n in seg:
            if t in (0.0, 1.0) and n == 0:   # the corners stay exact
                points.append(a if t == 0.0 else b)
            else:
                points.append(at(t, n))
        segments.append(tuple(points))
    return segments


def _reverse(segments):
    return [(p3, c2, c1, p0) for p0, c1, c2, p3 in reversed(segments)]


def cut_edges(symbol):
    """The interior cut edges, keyed ("h", row, col) for the edge under cell
    (row, col) and ("v", row, col) for the edge right of it, each in its
    canonical direction (left to right, top to bottom)."""
    c = _cell(symbol)
    r = rng("PuzzleGrid")
    edges = {}
    for row in range(GRID):
        for col in range(GRID):
            if row < GRID - 1:
                y = (row + 1) * c
                edges[("h", row, col)] = _edge((col * c, y), ((col + 1) * c, y), r.choice((-1, 1)),
                                               r.uniform(-0.04, 0.04))
            if col < GRID - 1:
                x = (col + 1) * c
                edges[("v", row, col)] = _edge((x, row * c), (x, (row + 1) * c), r.choice((-1, 1)),
                                               r.uniform(-0.04, 0.04))
    return edges


def piece_outline(symbol, edges, row, col):
    c = _cell(symbol)
    x0, y0, x1, y1 = col * c, row * c, (col + 1) * c, (row + 1) * c
    if x1 > symbol.width - 1e-6:
        x1 = symbol.width
    top = edges[("h", row - 1, col)] if row > 0 else _edge((x0, y0), (x1, y0), 0, 0)
    right = edges[("v", row, col)] if col < GRID - 1 else _edge((x1, y0), (x1, y1), 0, 0)
    bottom = _reverse(edges[("h", row, col)]) if row < GRID - 1 else _edge((x1, y1), (x0, y1), 0, 0)
    left = _reverse(edges[("v", row, col - 1)]) if col > 0 else _edge((x0, y1), (x0, y0), 0, 0)
    p = Path().M(*top[0][0])
    for seg in top + right + bottom + left:
        p.C(*seg[1], *seg[2], *seg[3])
    return p.Z().d


def _segments_d(segments):
    p = Path().M(*segments[0][0])
    for seg in segments:
        p.C(*seg[1], *seg[2], *seg[3])
    return p.d


def cover(d: Drawing):
    """The wrapping paper over the picture: stripes and dots in frame
    coordinates, so it runs on unbroken from piece to piece."""
    s = d.symbol.width
    parts = [rect(0, 0, s, s, fill=PALETTE["berry"])]
    stripes = Path()
    for k in range(-12, 13):
        x = k * 48.0
        stripes.poly([(x, 0), (x + 20, 0), (x + 20 + s, s), (x + s, s)])
    parts.append(path(stripes.d, fill=lighter(PALETTE["berry"], 0.18)))
    dots = "".join(circle_d(x, y, 5)
                   for x in range(24, int(s), 48) for y in range(24, int(s), 48))
    parts.append(path(dots, fill="#FFFFFF", fill_opacity=0.55))
    return parts


def picture(d: Drawing):
    """What the pieces uncover: a big gift with toys bursting out."""
    s = d.symbol.width
    sky = d.linear([(0, "#8FD8FF"), (1, "#D7F1FF")], 0, 0, 0, s)
    parts = [rect(0, 0, s, s, fill=sky)]
    rays = []
    cx, cy = s / 2, s * 0.42
    for k in range(12):
        a0, a1 = math.radians(30 * k), math.radians(30 * k + 15)
        rays.append(polygon_d([(cx, cy), (cx + 800 * math.cos(a0), cy + 800 * math.sin(a0)),
                               (cx + 800 * math.cos(a1), cy + 800 * math.sin(a1))]))
    parts.append(path("".join(rays), fill="#FFFFFF", fill_opacity=0.25))
    parts.append(path(Path().M(0, s * 0.82).Q(s / 2, s * 0.74, s, s * 0.82).V(s).H(0).Z().d, fill=PALETTE["grass"]))
    # toys around the gift
    parts.append(g(circle(0, 0, 46, fill=PALETTE["red"], stroke=INK, stroke_width=5),
                   path(Path().M(-46, 0).Q(0, -22, 46, 0).M(-40, 22).Q(0, 4, 40, 22).d, fill="none",
                        stroke="#FFFFFF", stroke_width=7),
                   transform=translate(110, 380)))
    parts.append(path(polygon_d(star_points(430, 150, 52, 22, 5)), fill=PALETTE["gold"], stroke=INK, stroke_width=5,
                      stroke_linejoin="round"))
    parts.append(g(path(Path().M(0, -60).Q(26, -30, 22, 30).H(-22).Q(-26, -30, 0, -60).Z().d, fill="#FFFFFF",
                        stroke=INK, stroke_width=5, stroke_linejoin="round"),
                   circle(0, -12, 11, fill=PALETTE["sky"], stroke=INK, stroke_width=4),
                   path(Path().M(-22, 10).L(-40, 36).L(-22, 30).Z().M(22, 10).L(40, 36).L(22, 30).Z().d,
                        fill=PALETTE["red"], stroke=INK, stroke_width=4, stroke_linejoin="round"),
                   transform=translate(118, 150) + " " + rotate(-25)))
    gift = boxes.paper(PALETTE["green"])(d, 1)
    parts.append(g(gift, transform=translate(s / 2 - 38 * 3.2, s * 0.38 - 38 * 3.2) + " " + scale(3.2)))
    r = rng("Puzzle1")
    colours = [PALETTE["berry"], PALETTE["teal"], PALETTE["orange"], PALETTE["plum"]]
    parts += [path(rounded_rect_d(x, y, 14, 6, 3), fill=r.choice(colours),
                   transform=rotate(r.uniform(0, 180), x + 7, y + 3))
              for x, y in ((r.uniform(20, s - 40), r.uniform(20, s * 0.7)) for _ in range(24))]
    return g(*parts, clip_path=d.clip(rect(0, 0, s, s)))


def draw(symbols, out):
    table = {s.short: s for s in symbols}
    grid_symbol = table["PuzzleGrid"]
    edges = cut_edges(grid_symbol)
    for symbol in symbols:
        d = Drawing(symbol)
        name = symbol.short
        if name == "CompanyLogo":
            d.add(logo(d))
        elif name == "SplashScreenBackground":
            d.add(background(d))
        elif name == "SplashScreenLoading":
            d.add(caption("Loading...", "end")(d))
        elif name == "SplashScreenTapToRemove":
            d.add(caption("Tap to start", "middle")(d))
        elif name == "Puzzle1":
            d.add(picture(d))
        elif name == "PuzzleGrid":
            s = symbol.width
            lines = "".join(_segments_d(segments) for segments in edges.values())
            # butt ends: the cut lines end on the frame's edge
            d.add(path(lines, fill="none", stroke=INK, stroke_width=3, stroke_opacity=0.75),
                  rect(1.5, 1.5, s - 3, s - 3, fill="none", stroke=INK, stroke_width=3, stroke_opacity=0.75))
        else:
            k = int(name[len("PuzzlePart"):]) - 1
            row, col = divmod(k, GRID)
            outline = piece_outline(symbol, edges, row, col)
            clip = d.clip(path(outline))
            tint = "#FFFFFF" if (row + col) % 2 else "#000000"
            d.add(g(*cover(d), path(outline, fill=tint, fill_opacity=0.06), clip_path=clip))
        out.svg(symbol, d.svg())
