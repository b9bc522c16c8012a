"""Screen pictures: the pop-up panel, the title, the menu's score badge with
its colour-dodge layers, the card pieces (background, shade, lock, score
plate, room pictures), the two stamps, the candy icon and the help hint's
bubble, hand and spotlight."""
import math

from .. import lettering
from ..style import INK, PALETTE, lighter, outlined, rng
from ..svg import (Drawing, Path, circle, circle_d, g, path, polygon_d, rect, rotate, rounded_rect_d, star_points,
                   translate)


def _plate(d_, fill, width=3.0):
    return path(d_, fill=fill, stroke=INK, stroke_width=width, stroke_linejoin="round")


def dialog(d: Drawing):
    w, h = d.symbol.width, d.symbol.height
    inner = d.linear([(0, "#FFFBEF"), (1, PALETTE["cream"])], 0, 18, 0, h - 18)
    r = rng("DialogBackground")
    dots = [circle(r.uniform(30, w - 30), r.uniform(30, h - 30), r.uniform(2, 4), fill=PALETTE["orange"],
                   fill_opacity=0.12) for _ in range(30)]
    clip = d.clip(path(rounded_rect_d(18, 18, w - 36, h - 36, 22)))
    return g(_plate(rounded_rect_d(4, 4, w - 8, h - 8, 32), PALETTE["orange"], 4),
             path(rounded_rect_d(9, 8, w - 18, 10, 5), fill="#FFFFFF", fill_opacity=0.3),
             _plate(rounded_rect_d(18, 18, w - 36, h - 36, 22), inner, 2.5),
             g(*dots, clip_path=clip))


def title(d: Drawing):
    """The game's name on two lines, outlined, with a ribbon under "Tap"."""
    w = d.symbol.width
    gold = d.linear([(0, "#FFE27A"), (0.55, PALETTE["gold"]), (1, PALETTE["orange"])], 0, 20, 0, 120)
    size = lettering.fit_size("Bramble", w - 36, 118)
    top = lettering.outline("Bramble", size, w / 2, 100, anchor="middle")
    ribbon = Path().M(120, 126).H(394).L(412, 162).L(394, 198).H(120).L(102, 162).Z().d
    tap = lettering.outline("Tap", 92, w / 2, 197, anchor="middle")
    return g(path(ribbon, fill=PALETTE["berry"], stroke=INK, stroke_width=5, stroke_linejoin="round"),
             path(Path().M(130, 136).H(384).d, stroke="#FFFFFF", stroke_width=3, stroke_opacity=0.4,
                  stroke_linecap="round"),
             *outlined(top, gold, 12), path(top, fill="none", stroke="#FFFFFF", stroke_width=1.5, stroke_opacity=0.5),
             *outlined(tap, "#FFFFFF", 11),
             path(polygon_d(star_points(448, 144, 20, 8, 5)), fill=PALETTE["gold"], stroke=INK, stroke_width=3,
                  stroke_linejoin="round"),
             path(polygon_d(star_points(70, 144, 14, 6, 5)), fill=PALETTE["gold"], stroke=INK, stroke_width=3,
                  stroke_linejoin="round"))


def score_badge(d: Drawing):
    """A gold medal over a dark plate for the score. Its 51 layers brighten
    what lies beneath them by colour dodge: layer 0 a gloss band over the
    medal, layers 1 to 50 sparkles on the medal and the plate's rim."""
    w, h = d.symbol.width, d.symbol.height
    cx, cy, r = w / 2, 60.0, 50.0
    medal = d.radial([(0, "#FFE9A0"), (0.7, PALETTE["gold"]), (1, PALETTE["gold_dark"])], cx - 12, cy - 14, r)
    plate = d.linear([(0, "#2C2A5A"), (1, "#181636")], 0, 120, 0, h - 6)
    base = [
        path(Path().M(cx - 28, 96).L(cx - 40, 128).L(cx - 20, 122).L(cx - 8, 134).L(cx, 100).Z().d,
             fill=PALETTE["berry"], stroke=INK, stroke_width=2.5, stroke_linejoin="round"),
        path(Path().M(cx + 28, 96).L(cx + 40, 128).L(cx + 20, 122).L(cx + 8, 134).L(cx, 100).Z().d,
             fill=PALETTE["berry"], stroke=INK, stroke_width=2.5, stroke_linejoin="round"),
        _plate(rounded_rect_d(6, 118, w - 12, h - 124, 20), plate, 3),
        path(rounded_rect_d(12, 124, w - 24, 8, 4), fill="#FFFFFF", fill_opacity=0.12),
        _plate(circle_d(cx, cy, r), medal, 3),
        circle(cx, cy, r - 9, fill="none", stroke=PALETTE["gold_dark"], stroke_width=2.5),
        path(polygon_d(star_points(cx, cy + 2, 27, 12, 5)), fill="#FFF4C4", stroke=PALETTE["gold_dark"],
             stroke_width=2.5, stroke_linejoin="round"),
    ]
    medal_clip = d.clip(circle(cx, cy, r - 2))
    layers = [g(g(path(Path().M(cx - r, cy - 10).L(cx - 10, cy - r).L(cx + 6, cy - r).L(cx - r, cy + 6).Z().d,
                       fill="#8A6A30"), clip_path=medal_clip),
                id="MenuScoreLabel_0", style="mix-blend-mode:color-dodge")]
    rand = rng("MenuScoreLabel")
    for k in range(1, 51):
        if k <= 34:   # on the medal
            a = rand.uniform(0, 2 * math.pi)
            dist = rand.uniform(6, r - 8)
            x, y = cx + dist * math.cos(a), cy + dist * math.sin(a)
        else:         # along the plate's top rim
            x, y = rand.uniform(16, w - 16), rand.uniform(122, 130)
        size = rand.uniform(1.6, 4.2)
        tone = rand.choice(["#7A6030", "#6A5A40", "#8C7040", "#5A4A70"])
        layers.append(g(path(polygon_d(star_points(x, y, size, size * 0.35, 4, rand.uniform(-90, 0))), fill=tone),
                        id=f"MenuScoreLabel_{k}", style="mix-blend-mode:color-dodge"))
    return g(*base, *layers, style="isolation:isolate")


def lock(d: Drawing):
    w = d.symbol.width
    cx = w / 2
    body = d.linear([(0, "#FFE07A"), (1, PALETTE["gold_dark"])], 0, 140, 0, 312)
    shackle = Path().M(cx - 62, 150).V(110).A(62, 62, 0, False, True, cx + 62, 110).V(150).d
    return g(path(shackle, fill="none", stroke=INK, stroke_width=34, stroke_linecap="round"),
             path(shackle, fill="none", stroke=PALETTE["metal"], stroke_width=26, stroke_linecap="round"),
             path(Path().M(cx - 62, 140).V(110).A(62, 62, 0, False, True, cx - 20, 52).d, fill="none",
                  stroke="#FFFFFF", stroke_width=6, stroke_opacity=0.6, stroke_linecap="round"),
             _plate(rounded_rect_d(24, 140, w - 48, 172, 34), body, 4),
             path(rounded_rect_d(40, 152, 24, 120, 12), fill="#FFFFFF", fill_opacity=0.35),
             path(circle_d(cx, 210, 20) + polygon_d([(cx - 11, 218), (cx + 11, 218), (cx + 7, 262), (cx - 7, 262)]),
                  fill=INK))


def score_plate(d: Drawing):
    w, h = d.symbol.width, d.symbol.height
    fill = d.linear([(0, "#33306A"), (1, "#1A1838")], 0, 4, 0, h - 4)
    return g(_plate(rounded_rect_d(3, 3, w - 6, h - 6, 28), fill, 3.5),
             path(rounded_rect_d(14, 9, w - 28, 12, 6), fill="#FFFFFF", fill_opacity=0.12),
             path(rounded_rect_d(10, 10, w - 20, h - 20, 22), fill="none", stroke="#6E6AB8", stroke_width=2,
                  stroke_opacity=0.6))


def card(d: Drawing):
    """The level card: a light face with room for the 360 x 360 toy at the
    top and a darker strip along the bottom under the score band."""
    w, h = d.symbol.width, d.symbol.height
    face = d.linear([(0, "#FFFDF6"), (1, "#FFE9C7")], 0, 0, 0, h)
    clip = d.clip(path(rounded_rect_d(4, 4, w - 8, h - 8, 28)))
    r = rng("LevelBackground")
    confetti = [path(rounded_rect_d(x, y, 8, 4, 2), fill=c, fill_opacity=0.25, transform=rotate(r.uniform(0, 180), x, y))
                for x, y, c in ((r.uniform(20, w - 20), r.uniform(20, 380),
                                 r.choice([PALETTE["berry"], PALETTE["teal"], PALETTE["orange"], PALETTE["sky"]]))
                                for _ in range(26))]
    return g(_plate(rounded_rect_d(4, 4, w - 8, h - 8, 28), face, 4),
             g(*confetti, rect(0, 400, w, h - 400, fill=PALETTE["orange"], fill_opacity=0.22), clip_path=clip),
             path(rounded_rect_d(20, 20, w - 40, 360, 20), fill="#FFFFFF", fill_opacity=0.55, stroke="#F2C98A",
                  stroke_width=2),
             path(rounded_rect_d(4, 4, w - 8, h - 8, 28), fill="none", stroke=INK, stroke_width=4))


def shade(d: Drawing):
    """Laid over a locked card at twice this size, so its corners match."""
    w, h = d.symbol.width, d.symbol.height
    return path(rounded_rect_d(0.5, 0.5, w - 1, h - 1, 14), fill="#000000", fill_opacity=0.55)


def room(year):
    def draw(d: Drawing):
        w, h = d.symbol.width, d.symbol.height
        top, bottom = ("#0B1433", "#3A5594") if year == "2013" else ("#120B30", "#6A4A8E")
        sky = d.linear([(0, top), (1, bottom)], 0, 0, 0, h)
        clip = d.clip(path(rounded_rect_d(4, 4, w - 8, h - 8, 28)))
        r = rng("RoomImage" + year)
        parts = [rect(0, 0, w, h, fill=sky)]
        parts += [circle(r.uniform(10, w - 10), r.uniform(10, 300), r.uniform(0.8, 2.2), fill="#FFFFFF",
                         fill_opacity=round(r.uniform(0.3, 0.9), 2)) for _ in range(40)]
        parts.append(circle(310, 90, 34, fill=PALETTE["moon"] if year == "2013" else "#FFE3F1"))
        for layer, (colour, low, high) in enumerate((("#34477F", 140, 250), ("#1F2C5C", 90, 170),
                                                     ("#0A0F24", 40, 100))):
            if year == "2014":
                colour = ("#473584", "#2D2160", "#0E0A22")[layer]
            x = -10.0
            skyline = Path()
            while x < w:
                bw = r.uniform(28, 60)
                top_y = h - r.uniform(low, high)
                skyline.M(x, h + 2).V(top_y).H(x + bw).V(h + 2).Z()
                x += bw
            parts.append(path(skyline.d, fill=colour))
        digits = lettering.outline(year, 110, w / 2, 250, anchor="middle")
        gold = d.linear([(0, "#FFE27A"), (1, PALETTE["orange"])], 0, 160, 0, 250)
        parts += outlined(digits, gold, 12)
        return g(g(*parts, clip_path=clip), path(rounded_rect_d(4, 4, w - 8, h - 8, 28), fill="none", stroke=INK,
                                                 stroke_width=4))
    return draw


def stamp(word, colour):
    def draw(d: Drawing):
        w, h = d.symbol.width, d.symbol.height
        cx, cy = w / 2, h / 2
        burst = polygon_d(star_points(cx, cy, 80, 68, 18))
        inner = d.radial([(0, lighter(colour, 0.3)), (1, colour)], cx - 15, cy - 20, 64)
        size = lettering.fit_size(word, 124, 44)
        text = lettering.outline(word, size, cx, cy + size * 0.36, anchor="middle")
        return g(path(burst, fill=PALETTE["gold"], stroke=INK, stroke_width=3.5, stroke_linejoin="round"),
                 circle(cx, cy, 60, fill=inner, stroke=INK, stroke_width=3),
                 circle(cx, cy, 52, fill="none", stroke="#FFFFFF", stroke_width=2.5, stroke_dasharray="6 5",
                        stroke_opacity=0.8),
                 *[path(polygon_d(star_points(cx + dx, cy + dy, 8, 3.5, 5)), fill="#FFFFFF")
                   for dx, dy in ((-26, -32), (0, -38), (26, -32))],
                 *outlined(text, "#FFFFFF", 7),
                 transform=rotate(-8, cx, cy))
    return draw


def candy_icon(d: Drawing):
    body = circle_d(21, 21, 10.5)
    wings = polygon_d([(12, 21), (3, 13), (3, 29)]) + polygon_d([(30, 21), (39, 13), (39, 29)])
    clip = d.clip(path(body))
    stripes = [path(Path().M(x, 8).L(x + 12, 34).d, stroke="#FFFFFF", stroke_width=3.2) for x in (8, 15, 22, 29)]
    return g(path(wings, fill=PALETTE["berry"], stroke=INK, stroke_width=2, stroke_linejoin="round"),
             path(body, fill=PALETTE["red"]), g(*stripes, clip_path=clip),
             path(body, fill="none", stroke=INK, stroke_width=2.2),
             circle(17.5, 17, 2.5, fill="#FFFFFF", fill_opacity=0.8), transform=rotate(-25, 21, 21))


def help_bubble(d: Drawing):
    """A light bubble for brown text in the band x 50..400, tail at the
    bottom left."""
    outline = (Path().M(27, 3).H(423).A(24, 24, 0, False, True, 447, 27).V(77).A(24, 24, 0, False, True, 423, 101)
               .H(84).L(36, 117).L(52, 101).H(27).A(24, 24, 0, False, True, 3, 77).V(27)
               .A(24, 24, 0, False, True, 27, 3).Z().d)
    fill = d.linear([(0, "#FFFFFF"), (1, PALETTE["cream"])], 0, 3, 0, 101)
    return g(path(outline, fill=fill, stroke=PALETTE["brown_text"], stroke_width=4, stroke_linejoin="round"),
             path(rounded_rect_d(14, 9, 420, 8, 4), fill="#FFFFFF", fill_opacity=0.8))


def help_hand(d: Drawing):
    """A hand pointing up and to the left; the fingertip's top touches the
    top edge 15 units from the left."""
    skin, cuff = "#FFD7B5", PALETTE["sky"]
    # drawn pointing straight up with the fingertip's top at (0, 0)
    finger = rounded_rect_d(-13, 0, 26, 86, 13)
    palm = rounded_rect_d(-16, 62, 70, 82, 26)
    knuckles = "".join(rounded_rect_d(14, y, 44, 22, 11) for y in (66, 88, 110))
    thumb = rounded_rect_d(-30, 92, 24, 46, 12)
    sleeve = rounded_rect_d(-20, 134, 80, 38, 10)
    hand = g(path(thumb, fill=skin, stroke=INK, stroke_width=3.5, transform=rotate(25, -18, 115)),
             path(palm, fill=skin, stroke=INK, stroke_width=3.5),
             path(knuckles, fill=skin, stroke=INK, stroke_width=3.5),
             path(finger, fill=skin, stroke=INK, stroke_width=3.5),
             path(rounded_rect_d(-6, 8, 7, 40, 3.5), fill="#FFFFFF", fill_opacity=0.45),
             path(Path().M(-7, 18).Q(0, 23, 7, 18).d, fill="none", stroke="#E0A27A", stroke_width=2,
                  stroke_linecap="round"),
             path(sleeve, fill=cuff, stroke=INK, stroke_width=3.5),
             path(rounded_rect_d(-14, 140, 68, 6, 3), fill="#FFFFFF", fill_opacity=0.4))
    # lean it 20 degrees to the left about the centre of the tip's round end,
    # then set the tip's top (the outline reaches 1.75 above the path) on the
    # view's top edge at x 15
    tip_centre_y = 13.0
    top = tip_centre_y - 13 - 1.75
    return g(hand, transform=translate(15, -top + 0.2) + " " + rotate(-20.0, 0, tip_centre_y))


def spotlight(d: Drawing):
    """Opaque out to radius 70, fading to nothing at 100: its opaque pixels
    cut the hole in the hint's dark shade."""
    fill = d.radial([(0, "#FFFFFF", 1), (0.7, "#FFFFFF", 1), (1, "#FFFFFF", 0)], 100, 100, 100)
    return circle(100, 100, 100, fill=fill)


PAINTERS = {
    "DialogBackground": dialog, "GameName": title, "MenuScoreLabel": score_badge, "LevelLock": lock,
    "LevelScoreBackground": score_plate, "LevelBackground": card, "LevelBackgroundShade": shade,
    "RoomImage2013": room("2013"), "RoomImage2014": room("2014"), "BestScore": stamp("BEST!", PALETTE["red"]),
    "BonusLevelUnlocked": stamp("BONUS", PALETTE["teal"]), "CandyScore": candy_icon, "HelpBackground": help_bubble,
    "HelpHand": help_hand, "HelpFocus": spotlight,
}


def draw(symbols, out):
    for symbol in symbols:
        d = Drawing(symbol)
        d.add(PAINTERS[symbol.short](d))
        out.svg(symbol, d.svg())
