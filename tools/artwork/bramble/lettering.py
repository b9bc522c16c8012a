"""Letters as outlines: text is turned into path data from a freely licensed
rounded font (Debian's fonts-comfortaa), so no drawing depends on the fonts
installed where it is rendered."""
from functools import lru_cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from .svg import num

FONT_DIR = "/usr/share/fonts/truetype/comfortaa/"
BOLD = FONT_DIR + "Comfortaa-Bold.ttf"


@lru_cache(maxsize=None)
def _font(file: str):
    font = TTFont(file)
    return font, font.getGlyphSet(), font.getBestCmap(), font["head"].unitsPerEm


def measure(text: str, size: float, file: str = BOLD, spacing: float = 0.0) -> float:
    font, glyphs, cmap, upm = _font(file)
    width = 0.0
    for ch in text:
        width += glyphs[cmap[ord(ch)]].width * size / upm + spacing
    return width - spacing if text else 0.0


def outline(text: str, size: float, x: float, baseline: float, anchor: str = "start",
            file: str = BOLD, spacing: float = 0.0) -> str:
    """Path data of `text` at font size `size`, its baseline at `baseline`;
    `anchor` "start", "middle" or "end" places x."""
    font, glyphs, cmap, upm = _font(file)
    scale = size / upm
    width = measure(text, size, file, spacing)
    pen_x = x - {"start": 0.0, "middle": width / 2, "end": width}[anchor]
    parts = []
    for ch in text:
        glyph = glyphs[cmap[ord(ch)]]
        pen = SVGPathPen(glyphs, ntos=num)
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, pen_x, baseline)))
        parts.append(pen.getCommands())
        pen_x += glyph.width * scale + spacing
    return "".join(parts)


def fit_size(text: str, max_width: float, max_size: float, file: str = BOLD, spacing: float = 0.0) -> float:
    """The largest size up to max_size at which text (with absolute letter
    spacing) fits max_width."""
    size = max_size
    for _ in range(8):
        width = measure(text, size, file, spacing)
        if width <= max_width:
            break
        size *= max_width / width
    return size
