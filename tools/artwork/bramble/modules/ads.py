"""Promotion pictures for the makers' other games: three level cards and the
pause pop-up's banner. Generic on purpose: gifts, toys and a play badge, no
product names."""
import math

from .. import lettering
from ..style import INK, PALETTE, darker, lighter, outlined, rng
from ..svg import Drawing, Path, circle, g, path, polygon_d, rotate, rounded_rect_d, scale, star_points, translate
from . import boxes

CARDS = {
    "LevelAd": ("MORE", "GAMES", PALETTE["plum"], PALETTE["red"]),
    "LevelAd2": ("NEW", "GAME", PALETTE["teal"], PALETTE["yellow"]),
    "LevelAd3": ("PLAY", "MORE", PALETTE["orange"], PALETTE["green"]),
}


def _rays(cx, cy, count, length):
    out = []
    for k in range(count):
        a0 = 2 * math.pi * k / count
        a1 = a0 + math.pi / count
        out.append(polygon_d([(cx, cy), (cx + length * math.cos(a0), cy + length * math.sin(a0)),
                              (cx + length * math.cos(a1), cy + length * math.sin(a1))]))
    return "".join(out)


def _play_badge(cx, cy, r):
    return g(circle(cx, cy, r, fill=PALETTE["green"], stroke=INK, stroke_width=4),
             path(Path().M(cx - r * 0.3, cy - r * 0.45).L(cx + r * 0.5, cy).L(cx - r * 0.3, cy + r * 0.45).Z().d,
                  fill="#FFFFFF", stroke=INK, stroke_width=3, stroke_linejoin="round"))


def _gift(d, colour, x, y, size):
    """A box frame of the game, scaled so its 76-unit width is `size`."""
    k = size / 76
    return g(boxes.paper(colour)(d, 4), transform=translate(x, y) + " " + scale(k))


def card(name):
    top_word, bottom_word, colour, gift_colour = CARDS[name]

    def draw(d: Drawing):
        w, h = d.symbol.width, d.symbol.height
        face = d.linear([(0, lighter(colour, 0.25)), (1, darker(colour, 0.2))], 0, 0, 0, h)
        clip = d.clip(path(rounded_rect_d(4, 4, w - 8, h - 8, 28)))
        r = rng(name)
        confetti = [path(polygon_d(star_points(r.uniform(30, w - 30), r.uniform(30, h - 30), 9, 4, 5)),
                         fill="#FFFFFF", fill_opacity=0.35) for _ in range(14)]
        top = lettering.outline(top_word, lettering.fit_size(top_word, w - 70, 86), w / 2, 120, anchor="middle")
        bottom = lettering.outline(bottom_word, lettering.fit_size(bottom_word, w - 70, 86), w / 2, 470,
                                   anchor="middle")
        return g(path(rounded_rect_d(4, 4, w - 8, h - 8, 28), fill=face),
                 g(path(_rays(w / 2, 290, 14, 600), fill="#FFFFFF", fill_opacity=0.14), *confetti, clip_path=clip),
                 _gift(d, gift_colour, w / 2 - 110, 160, 220),
                 _play_badge(w - 92, 330, 40),
                 *outlined(top, "#FFFFFF", 12), *outlined(bottom, PALETTE["gold"], 12),
                 path(rounded_rect_d(4, 4, w - 8, h - 8, 28), fill="none", stroke=INK, stroke_width=4))
    return draw


def pause_banner(d: Drawing):
    w, h = d.symbol.width, d.symbol.height
    face = d.linear([(0, lighter(PALETTE["sky"], 0.2)), (1, darker(PALETTE["sky"], 0.25))], 0, 0, 0, h)
    clip = d.clip(path(rounded_rect_d(4, 4, w - 8, h - 8, 30)))
    words = lettering.outline("MORE GAMES", lettering.fit_size("MORE GAMES", 290, 56), 330, 150, anchor="middle")
    small = lettering.outline("tap to play", 30, 330, 205, anchor="middle")
    return g(path(rounded_rect_d(4, 4, w - 8, h - 8, 30), fill=face),
             g(path(_rays(110, 140, 12, 500), fill="#FFFFFF", fill_opacity=0.16), clip_path=clip),
             _gift(d, PALETTE["red"], 28, 40, 170),
             *outlined(words, "#FFFFFF", 11), *outlined(small, PALETTE["gold"], 7),
             path(polygon_d(star_points(470, 60, 22, 9, 5)), fill=PALETTE["gold"], stroke=INK, stroke_width=3,
                  stroke_linejoin="round", transform=rotate(12, 470, 60)),
             path(rounded_rect_d(4, 4, w - 8, h - 8, 30), fill="none", stroke=INK, stroke_width=4))


def draw(symbols, out):
    for symbol in symbols:
        d = Drawing(symbol)
        d.add(pause_banner(d) if symbol.short == "PauseAd" else card(symbol.short)(d))
        out.svg(symbol, d.svg())
