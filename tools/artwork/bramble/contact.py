"""A contact sheet for review: every drawn symbol rendered into one labelled
PNG, each fitted into a cell over a checkerboard (so transparency shows)."""
import math

import gi

gi.require_version("Rsvg", "2.0")
import cairo  # noqa: E402
from gi.repository import Rsvg  # noqa: E402
from PIL import Image, ImageDraw, ImageFont  # noqa: E402

CELL = 180
LABEL = 14
COLUMNS = 12


def render(document: bytes, width: float, height: float, scale: float) -> Image.Image:
    """Draws an SVG document at `scale` with librsvg, as the game does."""
    w, h = max(1, math.ceil(width * scale)), max(1, math.ceil(height * scale))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    context = cairo.Context(surface)
    handle = Rsvg.Handle.new_from_data(document)
    viewport = Rsvg.Rectangle()
    viewport.x, viewport.y, viewport.width, viewport.height = 0, 0, width * scale, height * scale
    handle.render_document(context, viewport)
    surface.flush()
    data = bytes(surface.get_data())
    image = Image.frombuffer("RGBA", (w, h), data, "raw", "BGRa", surface.get_stride(), 1)
    return image


def write(symbols, path):
    drawn = [s for s in symbols if s.path.exists()]
    rows = math.ceil(len(drawn) / COLUMNS)
    sheet = Image.new("RGBA", (COLUMNS * CELL, rows * (CELL + LABEL)), (255, 255, 255, 255))
    board = ImageDraw.Draw(sheet)
    label_font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 10)
    for index, symbol in enumerate(drawn):
        col, row = index % COLUMNS, index // COLUMNS
        x0, y0 = col * CELL, row * (CELL + LABEL)
        for cy in range(0, CELL, 12):
            for cx in range(0, CELL, 12):
                if (cx // 12 + cy // 12) % 2:
                    board.rectangle([x0 + cx, y0 + cy, x0 + cx + 11, y0 + cy + 11], fill=(214, 214, 214, 255))
        scale = min((CELL - 8) / symbol.width, (CELL - 8) / symbol.height)
        image = render(symbol.path.read_bytes(), symbol.width, symbol.height, scale)
        sheet.alpha_composite(image, (x0 + (CELL - image.width) // 2, y0 + (CELL - image.height) // 2))
        board.text((x0 + 3, y0 + CELL + 1), symbol.short[:28], fill=(0, 0, 0, 255), font=label_font)
    sheet.convert("RGB").save(path)
    print(f"contact sheet: {path} ({len(drawn)} drawings)")
