"""Screen buttons. Each pair shares one silhouette: the released (Up) look is
a raised plate with its glyph; the pressed (Down) look is the same plate
darker, lit from below, with the glyph 2 units lower. Language buttons are
pills with outlined letters: Normal quiet, Selected bright."""
from .. import lettering
from ..style import INK, PALETTE, darker, lighter
from ..svg import Drawing, Path, circle, circle_d, g, path, polygon_d, rounded_rect_d, star_points, translate

GLYPH = dict(fill="#FFFFFF", stroke=INK, stroke_width=2.4, stroke_linejoin="round", stroke_linecap="round")


def _stroke_glyph(d_, width=6.5):
    """A line glyph drawn as a dark wide stroke under a white narrower one."""
    return [path(d_, fill="none", stroke=INK, stroke_width=width + 4.8, stroke_linecap="round",
                 stroke_linejoin="round"),
            path(d_, fill="none", stroke="#FFFFFF", stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round")]


# Glyphs in a frame centred on (0, 0), about 32 units across.

def g_back():
    return _stroke_glyph(Path().M(11, 0).H(-10).M(-2, -9).L(-11, 0).L(-2, 9).d)


def g_close():
    return _stroke_glyph(Path().M(-9, -9).L(9, 9).M(9, -9).L(-9, 9).d)


def g_confirm():
    return _stroke_glyph(Path().M(-11, 1).L(-3, 9).L(12, -8).d)


def g_play():
    return [path(Path().M(-8, -12).L(13, 0).L(-8, 12).Z().d, **GLYPH)]


def g_next():
    return [path(Path().M(-11, -11).L(6, 0).L(-11, 11).Z().d, **GLYPH),
            path(rounded_rect_d(7, -11, 5, 22, 2), **GLYPH)]


def g_pause():
    return [path(rounded_rect_d(-10, -12, 7, 24, 2.5), **GLYPH), path(rounded_rect_d(3, -12, 7, 24, 2.5), **GLYPH)]


def g_restart():
    # clockwise from the bottom round to the right, the head pointing on down
    arc = Path().M(0, 10).A(10, 10, 0, True, 1, 10, -1).d
    head = polygon_d([(3.5, -2), (16.5, -2), (10, 7)])
    return _stroke_glyph(arc, 5.5) + [path(head, **GLYPH)]


def g_menu():
    return _stroke_glyph(Path().M(-10, -8).H(10).M(-10, 0).H(10).M(-10, 8).H(10).d, 5.5)


def g_settings():
    teeth = []
    for k in range(8):
        teeth.append(path(rounded_rect_d(-3.5, -14.5, 7, 8, 1.5), **GLYPH, transform=f"rotate({45 * k})"))
    return teeth + [path(circle_d(0, 0, 10.5), **GLYPH), path(circle_d(0, 0, 4), fill=INK)]


def g_credits():
    return [path(circle_d(0, -10, 3.6), **GLYPH),
            path(Path().M(-5, -3).H(3).V(9).H(6).V(13).H(-6).V(9).H(-3).V(1).H(-5).Z().d, **GLYPH)]


def g_bubble():
    """A speech bubble with three dots: the first social link."""
    bubble = Path().M(-12, -10).H(12).Q(15, -10, 15, -7).V(5).Q(15, 8, 12, 8).H(-2).L(-9, 14).L(-8, 8).H(-12)
    bubble.Q(-15, 8, -15, 5).V(-7).Q(-15, -10, -12, -10).Z()
    return [path(bubble.d, **GLYPH)] + [circle(x, -1, 2.2, fill=INK) for x in (-7, 0, 7)]


def g_share():
    """Three linked nodes: the second social link."""
    links = Path().M(-7, 0).L(7, -8).M(-7, 0).L(7, 8).d
    return ([path(links, fill="none", stroke=INK, stroke_width=7, stroke_linecap="round"),
             path(links, fill="none", stroke="#FFFFFF", stroke_width=2.6, stroke_linecap="round")]
            + [path(circle_d(x, y, 5.5), **GLYPH) for x, y in ((-8, 0), (8, -9), (8, 9))])


def _speaker():
    return [path(Path().M(-13, -5).H(-7).L(1, -12).V(12).L(-7, 5).H(-13).Z().d, **GLYPH)]


def g_sound_on():
    waves = Path().M(5, -5).Q(8, 0, 5, 5).M(9, -10).Q(15, 0, 9, 10).d
    return _speaker() + _stroke_glyph(waves, 3)


def g_sound_off():
    return _speaker() + _stroke_glyph(Path().M(6, -5).L(14, 5).M(14, -5).L(6, 5).d, 3)


def _note():
    return [path(Path().M(-4, 8).V(-12).L(11, -15).V(4).d, fill="none", stroke=INK, stroke_width=7,
                 stroke_linejoin="round", stroke_linecap="round"),
            path(Path().M(-4, 8).V(-12).L(11, -15).V(4).d, fill="none", stroke="#FFFFFF", stroke_width=2.6,
                 stroke_linejoin="round", stroke_linecap="round"),
            path(circle_d(-8, 9, 5.5), **GLYPH), path(circle_d(7, 5, 5.5), **GLYPH)]


def g_music_on():
    return _note()


def g_music_off():
    return _note() + [path(Path().M(-13, 13).L(14, -14).d, fill="none", stroke=INK, stroke_width=8,
                           stroke_linecap="round"),
                      path(Path().M(-13, 13).L(14, -14).d, fill="none", stroke=PALETTE["red"], stroke_width=3.5,
                           stroke_linecap="round")]


def g_continue():
    return g_play()


ROUND = {
    # name: (plate colour, glyph)
    "Back": (PALETTE["orange"], g_back),
    "Close": (PALETTE["red"], g_close),
    "Confirm": (PALETTE["green"], g_confirm),
    "Settings": (PALETTE["teal"], g_settings),
    "Facebook": ("#4A6FD8", g_bubble),
    "Twitter": (PALETTE["sky"], g_share),
    "Credits": (PALETTE["plum"], g_credits),
    "SoundOn": (PALETTE["teal"], g_sound_on),
    "SoundOff": ("#8A96A8", g_sound_off),
    "SfxOn": (PALETTE["orange"], g_music_on),
    "SfxOff": ("#8A96A8", g_music_off),
    "Next": (PALETTE["green"], g_next),
    "Pause": (PALETTE["orange"], g_pause),
    "Continue": (PALETTE["green"], g_continue),
    "Restart": (PALETTE["orange"], g_restart),
    "Menu": (PALETTE["teal"], g_menu),
}


def plate(d: Drawing, cx, cy, r, colour, pressed, glyph, glyph_scale=1.0):
    """The round plate with its rim and glyph; pressed darkens it and lowers
    the glyph by 2 units (scaled with the plate)."""
    face = darker(colour, 0.18) if pressed else colour
    unit = r / 36
    lit = d.linear([(0, lighter(face, 0.25)), (1, darker(face, 0.12))], 0, cy - r, 0, cy + r)
    if pressed:
        lit = d.linear([(0, darker(face, 0.15)), (1, lighter(face, 0.1))], 0, cy - r, 0, cy + r)
    ring = r - 6 * unit
    parts = [circle(cx, cy, r, fill=darker(face, 0.35), stroke=INK, stroke_width=3 * unit),
             circle(cx, cy, ring, fill=lit)]
    if not pressed:
        parts.append(path(Path().M(cx - ring * 0.72, cy - ring * 0.3)
                          .A(ring * 0.8, ring * 0.8, 0, False, True, cx - ring * 0.1, cy - ring * 0.78).d,
                          fill="none", stroke="#FFFFFF", stroke_width=3.5 * unit, stroke_linecap="round",
                          stroke_opacity=0.55))
    dy = 2 * unit if pressed else 0.0
    parts.append(g(*glyph(), transform=translate(cx, cy + dy) + f" scale({glyph_scale * unit:.4f})"))
    return g(*parts)


def language(d: Drawing, code, selected):
    w, h = d.symbol.width, d.symbol.height
    x, y, pw, ph, r = 6.0, 12.0, w - 12, h - 24, 40.0
    shape = rounded_rect_d(x, y, pw, ph, r)
    face = PALETTE["orange"] if selected else "#B7C3D6"
    fill = d.linear([(0, lighter(face, 0.25)), (1, darker(face, 0.1))], 0, y, 0, y + ph)
    letters = lettering.outline(code, 62, w / 2, h / 2 + 22, anchor="middle")
    parts = [path(shape, fill=darker(face, 0.3), stroke=INK, stroke_width=3.5),
             path(rounded_rect_d(x + 7, y + 7, pw - 14, ph - 14, r - 7), fill=fill)]
    if selected:
        parts += [path(rounded_rect_d(x + 7, y + 7, pw - 14, ph - 14, r - 7), fill="none", stroke="#FFFFFF",
                       stroke_width=3, stroke_opacity=0.8)]
        parts += [path(polygon_d(star_points(sx, sy, 7, 3, 4)), fill="#FFFFFF")
                  for sx, sy in ((x + 24, y + 22), (x + pw - 22, y + ph - 20))]
    parts += [path(letters, fill="none", stroke=INK, stroke_width=8, stroke_linejoin="round"),
              path(letters, fill="#FFFFFF" if selected else "#EEF2F8")]
    return g(*parts)


def draw(symbols, out):
    for symbol in symbols:
        d = Drawing(symbol)
        name = symbol.short
        if name.startswith("Lang"):
            code = {"Eng": "EN", "Ru": "RU", "Ua": "UA"}[name[4:].replace("NormalButton", "").replace("SelectedButton", "")]
            d.add(language(d, code, name.endswith("SelectedButton")))
        else:
            pressed = name.endswith("DownButton")
            base = name[:-len("DownButton")] if pressed else name[:-len("UpButton")]
            if base == "Play":
                # the pressed look is 0.002 wider; both keep one centre
                d.add(plate(d, 123.373, 128, 116.0, PALETTE["green"], pressed, g_play, 1.55))
            else:
                colour, glyph = ROUND[base]
                d.add(plate(d, 40, 40, 36, colour, pressed, glyph))
        out.svg(symbol, d.svg())
