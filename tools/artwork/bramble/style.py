"""The shared look: a named palette, colour arithmetic, the seeded random
source, and the "sticker" style every module draws with: a flat fill, a
dark rounded outline, one soft highlight towards the top left and one shade
towards the bottom."""
import random
import zlib

from .svg import g, path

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


def luminance(colour: str) -> float:
    r, gg, b = (c / 255 for c in _rgb(colour))
    return 0.2126 * r + 0.7152 * gg + 0.0722 * b


def filled(d: str, fill: str, outline: float = 3.0, ink: str = INK, **attrs) -> str:
    """A shape in the house style: fill with a dark, round-joined outline."""
    if outline <= 0:
        return path(d, fill=fill, **attrs)
    return path(d, fill=fill, stroke=ink, stroke_width=outline, stroke_linejoin="round",
                stroke_linecap="round", **attrs)


def line(d: str, colour: str = INK, width: float = 3.0, **attrs) -> str:
    return path(d, fill="none", stroke=colour, stroke_width=width, stroke_linejoin="round",
                stroke_linecap="round", **attrs)


def highlight(d: str, opacity: float = 0.35) -> str:
    return path(d, fill="#FFFFFF", fill_opacity=opacity)


def shade(d: str, opacity: float = 0.16) -> str:
    return path(d, fill="#000000", fill_opacity=opacity)


def sticker(d: str, fill: str, clip: str, highlight_d: str = None, shade_d: str = None,
            outline: float = 3.0) -> str:
    """Fill, then highlight and shade clipped to the shape, then the outline
    on top so the inner marks never cover it. `clip` is a clip reference made
    from the same shape (Drawing.clip)."""
    inner = [path(d, fill=fill)]
    marks = []
    if shade_d:
        marks.append(shade(shade_d))
    if highlight_d:
        marks.append(highlight(highlight_d))
    if marks:
        inner.append(g(*marks, clip_path=clip))
    inner.append(path(d, fill="none", stroke=INK, stroke_width=outline, stroke_linejoin="round"))
    return g(*inner)


def outlined(d: str, fill: str, width: float = 6.0, ink: str = INK, **attrs) -> list:
    """Lettering or a glyph with a thick outline behind its fill, so the
    outline never eats into the letters."""
    return [path(d, fill="none", stroke=ink, stroke_width=width, stroke_linejoin="round", stroke_linecap="round"),
            path(d, fill=fill, **attrs)]
