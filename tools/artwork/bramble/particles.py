"""The three particle images: white on transparent, so the particle colours
of the effects tint them; loaded at their own pixel size."""
import io
import math

from PIL import Image, ImageDraw

from . import paths

SIZE = 64
SUPER = 4   # drawn large and reduced, for smooth edges


def _png(image: Image.Image) -> bytes:
    buffer = io.BytesIO()
    image.save(buffer, format="PNG", optimize=True)
    return buffer.getvalue()


def _white(alpha: Image.Image) -> Image.Image:
    image = Image.new("RGBA", alpha.size, (255, 255, 255, 0))
    image.putalpha(alpha)
    return image


def blob() -> Image.Image:
    """A soft round dot: full in the middle, fading to nothing at the rim."""
    alpha = Image.new("L", (SIZE, SIZE), 0)
    centre = (SIZE - 1) / 2
    radius = SIZE / 2 - 1
    pixels = alpha.load()
    for y in range(SIZE):
        for x in range(SIZE):
            t = math.hypot(x - centre, y - centre) / radius
            pixels[x, y] = round(255 * max(0.0, 1 - t) ** 1.6) if t < 1 else 0
    return _white(alpha)


def snowflake() -> Image.Image:
    """A six-armed flake with side twigs."""
    big = SIZE * SUPER
    alpha = Image.new("L", (big, big), 0)
    draw = ImageDraw.Draw(alpha)
    c = big / 2
    arm = big * 0.44
    width = round(big * 0.055)
    for k in range(6):
        a = math.radians(90 + 60 * k)
        ex, ey = c + arm * math.cos(a), c - arm * math.sin(a)
        draw.line([(c, c), (ex, ey)], fill=255, width=width)
        for t, length in ((0.5, 0.2), (0.75, 0.13)):
            bx, by = c + arm * t * math.cos(a), c - arm * t * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(45)
                draw.line([(bx, by), (bx + big * length * math.cos(b), by - big * length * math.sin(b))],
                          fill=255, width=width)
        draw.ellipse([ex - width, ey - width, ex + width, ey + width], fill=255)
    draw.ellipse([c - width * 1.6, c - width * 1.6, c + width * 1.6, c + width * 1.6], fill=255)
    return _white(alpha.resize((SIZE, SIZE), Image.LANCZOS))


def star() -> Image.Image:
    """A four-point sparkle with a soft glow."""
    big = SIZE * SUPER
    alpha = Image.new("L", (big, big), 0)
    c = big / 2
    pixels = alpha.load()
    for y in range(big):
        for x in range(big):
            dx, dy = abs(x - c) / c, abs(y - c) / c
            # a concave four-point star (astroid-like) plus a faint round glow
            spike = 1.0 if (dx ** 0.5 + dy ** 0.5) <= 0.9 else 0.0
            glow = max(0.0, 1 - math.hypot(dx, dy) / 0.55) ** 2 * 0.6
            pixels[x, y] = round(255 * min(1.0, max(spike, glow)))
    return _white(alpha.resize((SIZE, SIZE), Image.LANCZOS))


def write(out):
    for name, make in (("snowflake", snowflake), ("blob", blob), ("star", star)):
        out.file(paths.PARTICLES / f"{name}.png", _png(make()))
