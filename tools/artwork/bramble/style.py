"""The shared look: a named palette, colour arithmetic, the seeded random
source and outlined lettering. Every module draws in one manner: flat fills,
a dark rounded outline (INK), one soft white highlight towards the top left
and one translucent black shade towards the bottom."""
import random
import zlib

from .svg import path

PALETTE = {
    # outlines and text
    "ink": "#2B1D3A",
    "brown_text": "#814A00",
    "cream": "#FFF4D6",
    "white": "#FFFFFF",
    # night sky and city
    "night_top": "#101A3A",
    "night_bottom": "#2E3F78",
    "dusk_top": "#1B1240",
    "dusk_bottom": "#5B3C7E",
    "window": "#FFD36B",
    "moon": "#FFF2C2",
    # gift boxes
    "red": "#E84A4F",
    "green": "#4DB560",
    "yellow": "#F5C242",
    "ribbon": "#FFF3E0",
    "wood": "#C0824A",
    "wood_dark": "#8A5427",
    "metal": "#AEB8C4",
    "metal_dark": "#6C7885",
    "metal_deep": "#4A545F",
    "tnt": "#C0392B",
    "energy": "#8E44AD",
    "energy_light": "#D7A6FF",
    # effects
    "laser_red": "#FF4040",
    "laser_blue": "#3FA9FF",
    "ice": "#9BE7FF",
    "shield": "#62B6FF",
    "gold": "#FFC83D",
    "gold_dark": "#D4890F",
    # interface
    "orange": "#FF9F1C",
    "teal": "#2EC4B6",
    "berry": "#D6336C",
    "sky": "#4CC3FF",
    "grass": "#7BCB4B",
    "plum": "#6C3FA0",
}

INK = PALETTE["ink"]


def rng(name: str) -> random.Random:
    """A random source seeded by a symbol's name: the same drawing every run."""
    return random.Random(zlib.crc32(name.encode("utf-8")))


def _rgb(hex_colour: str):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb) -> str:
    return "#" + "".join(f"{max(0, min(255, round(c))):02X}" for c in rgb)


def mix(a: str, b: str, t: float) -> str:
    ra, rb = _rgb(a), _rgb(b)
    return _hex(x + (y - x) * t for x, y in zip(ra, rb))


def darker(colour: str, amount: float = 0.2) -> str:
    return mix(colour, "#000000", amount)


def lighter(colour: str, amount: float = 0.2) -> str:
    return mix(colour, "#FFFFFF", amount)


def outlined(d: str, fill: str, width: float = 6.0, ink: str = INK, **attrs) -> list:
    """Lettering or a glyph with a thick outline behind its fill, so the
    outline never eats into the letters."""
    return [path(d, fill="none", stroke=ink, stroke_width=width, stroke_linejoin="round", stroke_linecap="round"),
            path(d, fill=fill, **attrs)]
