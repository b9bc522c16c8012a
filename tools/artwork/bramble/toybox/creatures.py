"""Toy animals and dolls: fish, rubber duck, nesting doll, roly-poly doll,
teddy bear, snake, horse, rocking horse, clown and astronaut."""
import math

from ..svg import Path, path
from . import design, kit
from .kit import circle, ellipse, polygon, rrect, smooth, tube
from .looks import (BERRY, BLACK, BLUE, BROWN, CREAM, GOLD, GREEN, LIME, METAL, NAVY, ORANGE, RED, SKIN,
                    SKY, WHITE, YELLOW, cheek, darker_of,
                    dot_eye, eye, fill, lighter_of, outlined, shade, shine, smile, stroke)


@design("Fish")
def fish(t):
    """A round fish swimming right; the tail fans out behind its body."""
    body = t.part(2, 108.0, 54.0)
    cx, cy = 262.0, 200.0
    fin_top = smooth([(300, 112), (262, 78), (205, 62), (118, 60), (160, 92), (205, 125)])
    fin_low = smooth([(300, 288), (262, 320), (205, 336), (118, 338), (160, 308), (205, 275)])
    body.body(fin_top, YELLOW)
    body.body(fin_low, YELLOW)
    body.body(ellipse(cx, cy, 125, 104), ORANGE)
    body.mark(shade(ellipse(cx + 10, cy + 62, 130, 60), 0.15),
              shine(ellipse(cx - 20, cy - 62, 70, 26, rotation=-12), 0.35))
    for k in range(3):
        x = 215 + k * 32
        body.detail(stroke(kit.arc(x, cy, 42 - k * 3, 70 - k * 8, 300, 420, step=3), darker_of(ORANGE, 0.25),
                           4.0))
    body.detail(stroke(kit.arc(300, cy - 4, 40, 62, 250, 470, step=3), darker_of(ORANGE, 0.3), 3.5))
    for a, b in (((190, 75), (232, 108)), ((160, 66), (220, 112)), ((190, 325), (232, 292)),
                 ((160, 334), (220, 288))):
        body.mark(stroke([a, b], darker_of(YELLOW, 0.25), 3.0))
    for e in eye(338, 172, 22, (0.5, 0.0)):
        body.detail(e)
    body.detail(smile(352, 232, 34, 12, 4.0))
    body.detail(cheek(322, 218, 11))

    tail = t.part(1, 3.0, 96.0)
    fan = polygon([(200, 176), (200, 224), (18, 300), (70, 200), (18, 100)], r=18)
    tail.body(fan, YELLOW)
    tail.mark(shade(polygon([(200, 200), (0, 200), (0, 320), (200, 320)]), 0.12))
    for a in (-28, -12, 4, 20):
        rad = math.radians(180 + a)
        tail.mark(stroke([(150, 200 + a * 0.6), (150 + 110 * math.cos(rad), 200 + 110 * math.sin(rad) * 1.4)],
                         darker_of(YELLOW, 0.25), 3.0))
    tail.behind(body)


@design("Duck")
def duck(t):
    """A rubber duck facing left."""
    head = t.part(2, 64.0, 6.0)
    hx, hy, hr = 160.0, 119.5, 93.3
    head.body(circle(hx, hy, hr), YELLOW)
    head.body(smooth([(150, 30), (146, 14), (160, 8.5), (176, 14), (168, 22), (178, 28), (172, 40)]), YELLOW)
    head.mark(shine(ellipse(hx - 28, hy - 48, 40, 22, rotation=-25), 0.45),
              shade(kit.Holed(circle(hx, hy, hr + 5), circle(hx - 8, hy - 10, hr - 4)), 0.14))
    for e in eye(132, 98, 19, (-0.5, -0.1)):
        head.detail(e)
    head.detail(cheek(118, 148, 13))

    beak = t.part(3, 2.0, 100.0)
    bill = smooth([(10, 142), (30, 112), (70, 104), (112, 110), (124, 140), (110, 166), (70, 166), (32, 160)])
    low = smooth([(22, 168), (60, 162), (108, 166), (112, 186), (78, 198), (40, 192)])
    beak.body(low, darker_of(ORANGE, 0.1))
    beak.body(bill, ORANGE)
    beak.mark(shine(ellipse(60, 122, 30, 9, rotation=-8), 0.45))
    beak.detail(fill(ellipse(52, 128, 5, 3), darker_of(ORANGE, 0.35)))
    head.behind(beak)

    body = t.part(1, 44.0, 136.0)
    shape = smooth([(60, 258), (52, 300), (84, 358), (170, 389), (280, 388), (350, 350), (370, 292), (364, 222),
                    (368, 160), (352, 141), (322, 168), (292, 200), (240, 214), (170, 222), (110, 226)])
    body.body(shape, YELLOW)
    body.mark(shade(ellipse(230, 392, 190, 60), 0.16), shine(ellipse(120, 262, 40, 18, rotation=-30), 0.4))
    wing = smooth([(190, 262), (250, 246), (320, 250), (340, 270), (318, 300), (290, 296), (300, 318),
                   (262, 330), (214, 318)])
    body.detail(outlined(wing, darker_of(YELLOW, 0.12), 3.0))
    body.detail(stroke([(250, 290), (292, 296)], darker_of(YELLOW, 0.35), 3.0))
    body.detail(stroke([(236, 306), (278, 316)], darker_of(YELLOW, 0.35), 3.0))
    body.behind(head)


def _doll_profile(y):
    """Half width of the nesting doll at height y (a head on a fat body)."""
    if y < 6:
        return 0.0
    if y < 170:
        # the round head, 164 across
        dy = (y - 88) / 82
        return 82 * math.sqrt(max(0.0, 1 - dy * dy)) if y < 88 else 82 - 10 * ((y - 88) / 82) ** 2
    if y < 265:
        return 72 + 31 * math.sin((y - 170) / 95 * math.pi / 2)
    if y < 335:
        return 88 + 15 * math.cos((y - 265) / 70 * math.pi / 2)
    return 88 - 4 * ((y - 335) / 62) ** 2


@design("Matreshka")
def matreshka(t):
    cx = 200.0
    scarf_seam = lambda dx: 172 + 38 * (1 - (dx / 82) ** 2)          # noqa: E731  the scarf's knot hangs low
    base_seam = lambda dx: 341 - 4 * (dx / 88) ** 2                    # noqa: E731

    scarf = _banded(t, 1, kit.band(cx, _doll_profile, 6, 396, None, scarf_seam), RED)
    scarf.mark(shine(ellipse(cx - 40, 46, 30, 16, rotation=-30), 0.4))
    for x, y in ((130, 70), (270, 70), (122, 130), (278, 130), (150, 186), (250, 186), (200, 30)):
        scarf.mark(_flower(x, y, 9, WHITE, YELLOW))

    face = t.part(3, cx - 110.25 / 2, 44.0)
    fx, fy = cx, face.cy
    face.body(ellipse(fx, fy, 52.6, 53.0), SKIN)
    face.detail(fill(kit.Poly(kit.arc(fx, fy, 50, 51, 180, 360) + [(fx + 18, fy - 20), (fx, fy - 34),
                                                                     (fx - 18, fy - 20)]), BROWN))
    for x in (fx - 20, fx + 20):
        face.detail(fill(ellipse(x, fy + 4, 6.5, 8), BLACK))
        face.detail(fill(circle(x - 2, fy + 1, 2.2), WHITE))
        face.detail(cheek(x + (8 if x > fx else -8), fy + 22, 9))
    face.detail(fill(ellipse(fx, fy + 30, 8, 5), RED))
    scarf.behind(face)

    body = _banded(t, 2, kit.band(cx, _doll_profile, 6, 396, scarf_seam, base_seam), RED)
    apron = ellipse(cx, 282, 70, 62)
    body.mark(fill(apron, CREAM))
    body.detail(_flower(cx, 276, 30, BERRY, YELLOW, petals=6))
    for a in (-40, 40):
        body.detail(_leaf(cx + a * 1.2, 312, a))
    body.detail(_flower(cx - 44, 244, 10, ORANGE, YELLOW))
    body.detail(_flower(cx + 44, 244, 10, ORANGE, YELLOW))

    base = _banded(t, 4, kit.band(cx, _doll_profile, 6, 396, base_seam, None), YELLOW)
    for k in range(7):
        x = cx - 72 + k * 24
        base.detail(fill(circle(x, 366, 6), RED))
    base.detail(stroke([(cx - 84, 350), (cx + 84, 350)], darker_of(YELLOW, 0.3), 3.0))



def _banded(t, number, shape, colour):
    """A part that is one band of its toy's outline."""
    p = t.part_around(number, kit.extent(shape))
    p.body(shape, colour)
    return p


def _flower(cx, cy, r, colour, centre, petals=5):
    parts = []
    for k in range(petals):
        a = 2 * math.pi * k / petals - math.pi / 2
        parts.append(outlined(circle(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), r * 0.48), colour,
                              1.8))
    parts.append(outlined(circle(cx, cy, r * 0.38), centre, 1.8))
    return "".join(parts)


def _leaf(cx, cy, angle):
    return outlined(ellipse(cx, cy, 16, 7, rotation=angle), GREEN, 1.8)


def _nevalashka_body(y):
    """Half width of the roly-poly's body: one round belly."""
    dy = (y - 273.5) / 123.5
    return 122.0 * math.sqrt(max(0.0, 1 - dy * dy))


@design("Nevalashka")
def nevalashka(t):
    cx = 200.0
    belt = lambda dx: 288 - 26 * (dx / 120) ** 2   # noqa: E731
    head = t.part(1, cx - 165.772 / 2, 4.0)
    hx, hy = cx, head.cy
    head.body(ellipse(hx, hy, 80.4, 77.6), RED)
    head.body(ellipse(hx, hy + 10, 58, 54), SKIN)
    head.detail(fill(kit.Poly(kit.arc(hx, hy + 10, 56, 52, 190, 350) + [(hx, hy - 24)]), BROWN))
    for x in (hx - 22, hx + 22):
        head.detail("".join(dot_eye(x, hy + 12, 7)))
        head.detail(cheek(x + (10 if x > hx else -10), hy + 32, 9))
    head.detail(smile(hx, hy + 38, 22, 9, 3.5))
    head.detail(_flower(hx - 52, hy - 42, 10, WHITE, YELLOW))
    head.detail(_flower(hx + 52, hy - 42, 10, WHITE, YELLOW))
    head.mark(shine(ellipse(hx - 36, hy - 50, 22, 12, rotation=-35), 0.45))
    # the knot of the kerchief under the chin
    head.detail(outlined(polygon([(hx - 22, hy + 62), (hx, hy + 70), (hx - 10, hy + 76)], r=3), RED))

    upper = _banded(t, 4, kit.band(cx, _nevalashka_body, 150, 397, None, belt), RED)
    upper.mark(fill(ellipse(cx, 250, 64, 70), CREAM))
    upper.detail(_flower(cx, 238, 26, BERRY, YELLOW, petals=6))
    upper.mark(shine(ellipse(cx - 70, 190, 30, 14, rotation=-30), 0.4))
    upper.behind(head)

    lower = _banded(t, 5, kit.band(cx, _nevalashka_body, 150, 397, belt, None), YELLOW)
    lower.mark(shade(ellipse(cx, 400, 150, 60), 0.18))
    for k in range(5):
        lower.detail(_flower(cx - 80 + k * 40, 322 - 8 * math.cos((k - 2) * 0.7), 9, RED, WHITE))

    for number, side in ((2, -1), (3, 1)):
        size = t.symbols[f"NevalashkaPart{number}"]
        hand = t.part(number, cx + side * 152 - size.width / 2, 186.0)
        hcx = hand.cx
        hand.body(ellipse(hcx, hand.cy, 40, 38.5, rotation=side * 30), SKIN)
        hand.body(ellipse(hcx - side * 4, hand.cy - 26, 14, 10, rotation=side * 40), SKIN)
        hand.mark(shine(ellipse(hcx - 14, hand.cy - 14, 12, 7, rotation=-30), 0.4))
        upper.behind(hand)


@design("Bear")
def bear(t):
    """A teddy bear sitting with its paws out."""
    head = t.part(1, 112.7, 28.0)
    hx, hy = 200.0, head.cy
    head.body(ellipse(hx, hy, 84.8, 75.9), BROWN)
    head.mark(shine(ellipse(hx - 40, hy - 44, 26, 14, rotation=-30), 0.35))
    for x in (hx - 34, hx + 34):
        head.detail("".join(dot_eye(x, hy - 12, 9)))
    head.detail(cheek(hx - 56, hy + 18, 11))
    head.detail(cheek(hx + 56, hy + 18, 11))

    muzzle = t.part(2, hx - 117.697 / 2, 98.0)
    mx, my = hx, muzzle.cy
    muzzle.body(ellipse(mx, my, 56.3, 39.1), lighter_of(BROWN, 0.45))
    muzzle.detail(fill(ellipse(mx, my - 14, 18, 12), BLACK))
    muzzle.detail(fill(ellipse(mx - 5, my - 18, 6, 3.5), WHITE, 0.7))
    muzzle.detail(stroke([(mx, my - 2), (mx, my + 10)], BLACK, 3.5))
    muzzle.detail(path(Path().M(mx - 22, my + 6).Q(mx - 11, my + 22, mx, my + 10).Q(mx + 11, my + 22, mx + 22,
                                                                                   my + 6).d,
                       fill="none", stroke=BLACK, stroke_width=3.5, stroke_linecap="round"))
    head.behind(muzzle)

    for number, x in ((3, 106.0), (4, 232.0)):
        ear = t.part(number, x, 8.0)
        ex = ear.cx
        ear.body(ellipse(ex, ear.y + 34, ear.w / 2 - 2.5, 31.5), BROWN)
        ear.detail(fill(ellipse(ex, ear.y + 38, 15, 17), lighter_of(BROWN, 0.45)))
        ear.behind(head)

    body = t.part(7, hx - 195.224 / 2, 170.0)
    bx, by = hx, body.cy
    body.body(ellipse(bx, by, 95.1, 78.1), BROWN)
    body.mark(fill(ellipse(bx, by + 14, 56, 50), lighter_of(BROWN, 0.45)),
              shade(ellipse(bx, by + 90, 120, 40), 0.15))
    body.behind(head)

    for number, side in ((5, -1), (6, 1)):
        size = t.symbols[f"BearPart{number}"]
        arm = t.part(number, hx + side * 133 - size.width / 2, 172.0)
        ax, ay = arm.cx, arm.cy
        paw = tube([(ax + side * 24, ay + 22), (ax - side * 2, ay + 2), (ax - side * 22, ay - 20)],
                   [50, 52, 50])
        arm.body(paw, BROWN)
        arm.detail(fill(ellipse(ax - side * 22, ay - 20, 14, 13), lighter_of(BROWN, 0.45)))
        arm.mark(shine(ellipse(ax + side * 4, ay - 8, 16, 7, rotation=-side * 40), 0.35))
        arm.behind(head)
        body.behind(arm)

    for number, x in ((8, 38.0), (9, 230.0)):
        leg = t.part(number, x, 262.0)
        lx, ly = leg.cx, leg.cy
        leg.body(ellipse(lx, ly, 63.3, 65.6), BROWN)
        leg.detail(outlined(ellipse(lx + (8 if number == 9 else -8), ly + 10, 38, 42), lighter_of(BROWN, 0.45), 3))
        for k, (dx, dy) in enumerate(((-20, -30), (0, -38), (20, -30))):
            leg.detail(fill(circle(lx + dx + (8 if number == 9 else -8), ly + 10 + dy * 0.2 - 12, 7),
                            lighter_of(BROWN, 0.2)))
        body.behind(leg)
        for arm in (t.parts[5], t.parts[6]):
            arm.behind(leg)


def _segment(t, number, centre, widths, colour, stripe=None):
    shape = tube(centre, widths)
    p = t.part_around(number, kit.extent(shape))
    p.body(shape, colour)
    if stripe:
        for k in range(1, len(centre) - 1):
            x, y = centre[k]
            p.mark(fill(circle(x, y, widths[k] * 0.16), stripe))
    x0, y0, x1, y1 = shape.bbox()
    p.mark(shade(kit.Poly([(x0 - 5, (y0 + y1) / 2 + 12), (x1 + 5, (y0 + y1) / 2 + 12), (x1 + 5, y1 + 5),
                           (x0 - 5, y1 + 5)]), 0.12))
    return p


@design("Snake")
def snake(t):
    """A wooden toy snake coiled in an S, its tongue out."""
    neck = _segment(t, 2, [(86, 181), (78, 238), (100, 290), (146, 316)], [72, 70, 68, 66], GREEN, LIME)
    low = _segment(t, 6, [(168, 326), (236, 344), (304, 334), (336, 302)], [64, 62, 60, 58], LIME, GREEN)
    rise = _segment(t, 5, [(342, 294), (348, 264), (342, 240)], [56, 52, 50], GREEN, LIME)
    tail = _segment(t, 7, [(340, 236), (290, 226), (232, 228), (188, 232)], [36, 30, 24, 20], LIME, GREEN)
    low.behind(neck)
    rise.behind(low)
    tail.behind(rise)

    tip = t.part(4, 142.0, 214.0)
    tip.body(ellipse(tip.cx, tip.cy, 16.7, 15.6), YELLOW)
    tip.mark(shine(circle(tip.cx - 5, tip.cy - 5, 5), 0.6))
    tail.behind(tip)

    head = t.part(1, 16.0, 8.0)
    shape = smooth([(90, 16), (150, 36), (162, 96), (140, 148), (112, 178), (70, 181), (30, 150), (22, 90),
                    (40, 36)])
    head.body(shape, GREEN)
    head.mark(shine(ellipse(66, 50, 26, 12, rotation=-25), 0.4),
              shade(ellipse(96, 176, 80, 34), 0.14))
    for e in eye(72, 84, 20, (0.4, 0.1)):
        head.detail(e)
    for e in eye(122, 78, 17, (0.5, 0.1)):
        head.detail(e)
    head.detail(smile(118, 128, 40, 16, 4.0))
    head.detail(cheek(58, 126, 11))
    neck.behind(head)

    tongue = t.part(3, 150.0, 118.0)
    fork = smooth([(152, 126), (176, 140), (190, 124), (188, 146), (193, 168), (172, 154), (156, 140)])
    tongue.body(fork, RED)
    tongue.behind(head)


def _leg(p, points, widths, colour, hoof=BLACK):
    shape = p.body(tube(points, widths), colour)
    end, before = points[-1], points[-2]
    dx, dy = end[0] - before[0], end[1] - before[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    w = widths[-1]
    p.mark(fill(kit.Poly([(end[0] - uy * w - ux * w * 0.2, end[1] + ux * w - uy * w * 0.2),
                          (end[0] + uy * w - ux * w * 0.2, end[1] - ux * w - uy * w * 0.2),
                          (end[0] + uy * w + ux * w, end[1] - ux * w + uy * w),
                          (end[0] - uy * w + ux * w, end[1] + ux * w + uy * w)]), hoof))
    return shape


@design("Horse")
def horse(t):
    """A galloping horse, mane and tail flying, over a tuft of grass."""
    coat, dark = BROWN, "#6B3E22"
    body = t.part(2, 96.0, 150.0)
    body.body(rrect(98.5, 152.5, 183, 76.27, 38), coat)
    body.mark(shine(ellipse(170, 168, 60, 9), 0.3), shade(ellipse(190, 236, 110, 24), 0.16))

    head = t.part(10, 250.0, 10.0)
    neck = tube([(284, 178), (300, 124), (318, 64)], [56, 52, 46])
    head.body(neck, coat)
    skull = smooth([(300, 52), (318, 26), (346, 38), (371, 92), (366, 112), (346, 114), (320, 92), (300, 76)])
    head.body(skull, coat)
    head.body(polygon([(310, 32), (312, 13), (326, 30)], r=3), coat)
    head.detail("".join(dot_eye(330, 56, 6)))
    head.detail(fill(ellipse(360, 104, 4, 3), dark))
    head.mark(shine(ellipse(300, 120, 8, 30, rotation=22), 0.25))

    mane = t.part(6, 170.0, 40.0)
    flow = smooth([(306, 47), (296, 60), (284, 92), (256, 96), (226, 86), (196, 88), (174, 70), (204, 60),
                   (230, 50), (262, 47), (286, 46)])
    mane.body(flow, dark)
    mane.mark(stroke([(280, 58), (200, 72)], lighter_of(dark, 0.3), 3), stroke([(276, 76), (222, 80)],
                                                                                lighter_of(dark, 0.3), 3))
    mane.behind(head)

    tail = t.part(4, 20.0, 130.0)
    tail.body(smooth([(92, 164), (70, 150), (40, 160), (24, 196), (26, 248), (50, 226), (62, 196), (92, 188)]),
              dark)
    tail.mark(stroke([(80, 164), (42, 190), (36, 230)], lighter_of(dark, 0.3), 3))
    tail.behind(body)

    saddle = t.part(7, 150.0, 118.0)
    saddle.body(smooth([(157, 150), (172, 127), (206, 127), (224, 146), (223, 157), (159, 157)]), RED)
    saddle.detail(stroke([(164, 148), (218, 148)], YELLOW, 4))
    body.behind(saddle)

    legs = {
        5: ([(262, 228), (258, 288), (265, 338)], [30, 26, 24]),
        9: ([(292, 226), (318, 252), (328, 298)], [28, 24, 22]),
        8: ([(140, 228), (136, 262), (146, 296)], [30, 26, 24]),
        3: ([(108, 228), (86, 256), (66, 288)], [30, 26, 24]),
    }
    for number, (points, widths) in legs.items():
        leg = t.part_around(number, kit.extent(tube(points, widths)))
        _leg(leg, points, widths, coat, dark)
        leg.behind(body)
        leg.behind(head)
    body.behind(head)
    t.parts[9].behind(t.parts[5])
    t.parts[3].behind(t.parts[8])

    grass = t.part(1, 170.0, 352.0)
    blades = [(172, 388)]
    for k in range(9):
        x = 182 + k * 17
        blades += [(x, 370 - (k % 2) * 8), (x + 8, 388)]
    blades += [(328, 388)]
    grass.body(polygon(blades + [(328, 389), (172, 389)], r=2), GREEN)
    grass.behind(t.parts[5])


@design("RockingHorse")
def rocking_horse(t):
    """A dappled rocking horse standing on the bar of a red rocker."""
    coat = "#FFF6E8"
    rocker = t.part(4, 21.45, 274.0)
    bow = [(200 + dx, 381 - 0.003 * dx * dx) for dx in range(-162, 163, 6)]
    rocker.body(rrect(140, 330, 14, 50, 4), darker_of(RED, 0.15))
    rocker.body(rrect(258, 330, 14, 50, 4), darker_of(RED, 0.15))
    rocker.body(rrect(112, 300, 188, 30, 10), RED)
    rocker.body(tube(bow, [26] * len(bow)), RED)
    rocker.mark(stroke([(x, y - 4) for x, y in bow[2:-2]], YELLOW, 4),
                stroke([(122, 310), (290, 310)], YELLOW, 4))

    body = t.part(3, 120.0, 30.0)
    legs = ((166, 214, 142, 304), (184, 222, 176, 306), (232, 214, 264, 304), (214, 222, 230, 306))
    for k, (x0, y0, x1, y1) in enumerate(legs):
        body.body(tube([(x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2), (x1, y1)], [28, 26, 26]),
                  darker_of(coat, 0.07) if k % 2 else coat)
    body.body(ellipse(200, 194, 78, 42), coat)
    body.body(tube([(238, 178), (258, 116), (266, 72)], [58, 50, 44]), coat)
    for x, y, r in ((170, 186, 9), (196, 206, 7), (222, 184, 8), (150, 206, 6), (250, 140, 6), (236, 200, 6)):
        body.mark(fill(circle(x, y, r), "#C9D3E0"))
    body.mark(fill(rrect(168, 148, 64, 22, 8), RED))
    body.detail(stroke([(174, 174), (226, 174)], YELLOW, 4))
    body.mark(shade(ellipse(200, 238, 90, 26), 0.12))
    body.mark(fill(smooth([(272, 56), (260, 90), (248, 128), (234, 166), (224, 150), (234, 116), (244, 80),
                           (256, 50)]), GOLD))
    for x0, y0, x1, y1 in legs:
        body.mark(fill(circle(x1, y1 - 4, 12), darker_of(coat, 0.5)))
    body.behind(rocker)

    head = t.part(1, 250.0, 8.0)
    skull = smooth([(262, 40), (290, 14), (330, 22), (364, 90), (362, 122), (340, 132), (310, 108), (272, 86)])
    head.body(skull, coat)
    head.body(polygon([(278, 30), (286, 10.5), (298, 26)], r=3), coat)
    head.body(smooth([(262, 36), (282, 20), (296, 36), (284, 62), (268, 84), (256, 64)]), GOLD)
    head.detail("".join(dot_eye(310, 50, 7)))
    head.detail(fill(ellipse(350, 114, 5, 3.5), darker_of(coat, 0.4)))
    head.detail(stroke([(300, 86), (326, 104), (348, 90)], RED, 4))
    head.detail(stroke([(326, 104), (326, 124)], RED, 4))
    head.mark(shine(ellipse(320, 40, 16, 8, rotation=40), 0.4))
    body.behind(head)

    tail = t.part(2, 40.0, 120.0)
    tail.body(smooth([(122, 182), (100, 160), (66, 150), (44, 176), (48, 224), (66, 210), (84, 192), (120, 198)]),
              GOLD)
    tail.mark(stroke([(106, 176), (72, 172), (56, 204)], darker_of(GOLD, 0.2), 3))
    tail.behind(body)


@design("Clown")
def clown(t):
    """A clown: cone hat, red nose, ruff and big shoes."""
    face = t.part(2, 116.8, 86.0)
    fx, fy = 200.0, face.cy
    face.body(ellipse(fx, fy, 80.7, 54.9), "#FFF1E6")
    face.mark(cheek(fx - 56, fy + 18, 14), cheek(fx + 56, fy + 18, 14))

    hat = t.part(1, 164.0, 2.0)
    cone = polygon([(170, 100), (230, 100), (204, 26), (196, 26)], r=4)
    hat.body(cone, BLUE)
    hat.body(circle(200, 20.5, 16), YELLOW)
    hat.mark(fill(polygon([(186, 70), (214, 70), (218, 82), (182, 82)]), YELLOW))
    hat.mark(fill(circle(200, 50, 5), WHITE))
    face.behind(hat)

    for number, x, side in ((3, 46.0, -1), (4, 264.3, 1)):
        hair = t.part(number, x, 100.0)
        hx, hy = hair.cx, hair.cy
        curls = [(hx + side * 20, hy - 12, 19), (hx - side * 4, hy - 14, 18), (hx - side * 22, hy, 18),
                 (hx - side * 8, hy + 14, 17), (hx + side * 16, hy + 12, 18)]
        hair.merged = True
        for cx, cy, r in curls:
            hair.body(circle(cx, cy, r), ORANGE)
        for cx, cy, r in curls:
            hair.mark(stroke(kit.arc(cx, cy, r * 0.6, r * 0.6, 200, 290), darker_of(ORANGE, 0.2), 3))
        hair.behind(face)

    nose = t.part(7, 200 - 65.416 / 2, 128.0)
    nose.body(ellipse(200, nose.cy, 30.2, 34.0), RED)
    nose.mark(shine(ellipse(190, nose.cy - 14, 9, 6, rotation=-30), 0.6))

    for number, x in ((10, 148.0), (11, 226.8)):
        e = t.part(number, x, 112.0)
        e.body(ellipse(e.cx, e.cy, 10.1, 16.0), WHITE)
        e.detail(fill(ellipse(e.cx + 1, e.cy + 3, 5.5, 8), BLACK))
        e.detail(fill(circle(e.cx - 1, e.cy - 1, 2), WHITE))
        e.behind(nose)
        face.behind(e)
    face.behind(nose)

    mouth = t.part(12, 147.7, 160.0)
    grin = kit.Poly(kit.arc(200, 160, 50, 40, 10, 170, step=2) + kit.arc(200, 166, 36, 22, 160, 20, step=2))
    mouth.body(grin, RED)
    mouth.behind(nose)
    face.behind(mouth)

    body = t.part(13, 134.0, 196.0)
    suit = smooth([(150, 222), (200, 214), (250, 222), (262, 262), (246, 284), (200, 287), (154, 284), (138, 262)])
    body.body(suit, YELLOW)
    ruff = [(136 + k * 16, 214 + (6 if k % 2 else 0)) for k in range(9)]
    body.body(polygon([(136, 200)] + [(264, 200)] + ruff[::-1], r=3), WHITE)
    for y in (242, 270):
        body.detail(outlined(circle(200, y, 8), RED, 2.5))
    body.mark(fill(circle(164, 256, 7), BLUE), fill(circle(236, 252, 7), GREEN), fill(circle(180, 280, 6), RED),
              fill(circle(226, 280, 6), BLUE))
    body.behind(face)
    body.behind(mouth)

    for number, side in ((5, -1), (6, 1)):
        x = 50.0 if side < 0 else 262.2
        arm = t.part(number, x, 200.0)
        ax = arm.cx
        sleeve = tube([(ax - side * 22, 222), (ax - side * 6, 270), (ax + side * 8, 304)], [36, 34, 32])
        arm.body(sleeve, GREEN)
        arm.body(circle(ax + side * 14, 318, 20), WHITE)
        arm.mark(fill(circle(ax - side * 10, 254, 6), YELLOW))
        arm.behind(body)

    for number, side in ((8, -1), (9, 1)):
        x = 90.0 if side < 0 else 200.9
        leg = t.part(number, x, 279.0)
        lx = leg.cx
        leg.body(tube([(lx - side * 2, 304), (lx - side * 6, 344)], [40, 38]), BLUE)
        leg.body(smooth([(lx - side * 30, 392), (lx - side * 34, 362), (lx, 348), (lx + side * 40, 360),
                         (lx + side * 50, 382), (lx + side * 30, 395)]), RED)
        leg.mark(shine(ellipse(lx + side * 20, 362, 12, 5), 0.5))
        leg.mark(stroke([(lx - side * 22, 300), (lx + side * 18, 300)], YELLOW, 5),
                 stroke([(lx - side * 24, 318), (lx + side * 16, 318)], YELLOW, 5))
        leg.behind(body)


@design("Kosmonavt")
def kosmonavt(t):
    """An astronaut waving, in a white suit with a chest pack."""
    suit = "#F4F7FB"
    helmet = t.part(5, 104.2, 4.0)
    hx, hy = 200.0, helmet.cy
    helmet.body(ellipse(hx, hy, 93.3, 58.8), suit)
    visor = ellipse(hx, hy + 4, 70, 40)
    helmet.detail(outlined(visor, NAVY, 3.0))
    helmet.detail(fill(circle(hx, hy + 10, 30), SKIN))
    helmet.detail(fill(kit.Poly(kit.arc(hx, hy + 6, 31, 26, 180, 360)), BROWN))
    for x in (hx - 11, hx + 11):
        helmet.detail("".join(dot_eye(x, hy + 12, 4.5)))
    helmet.detail(cheek(hx - 19, hy + 22, 5))
    helmet.detail(cheek(hx + 19, hy + 22, 5))
    helmet.detail(smile(hx, hy + 26, 14, 6, 2.5))
    helmet.detail(fill(ellipse(hx - 40, hy - 10, 16, 8, rotation=-25), WHITE, 0.55))
    helmet.detail(fill(circle(hx + 44, hy + 16, 4), WHITE, 0.5))
    helmet.mark(shade(ellipse(hx, hy + 60, 100, 20), 0.12))

    body = t.part(1, 97.9, 102.0)
    torso = polygon([(110, 128), (290, 128), (300, 170), (296, 300), (208, 300), (208, 390), (192, 390),
                     (192, 300), (104, 300), (100, 170)], r=14)
    body.body(torso, suit)
    body.body(rrect(108, 286, 84, 104, 14), suit)
    body.body(rrect(208, 286, 84, 104, 14), suit)
    body.mark(fill(rrect(100, 276, 200, 14, 4), BLUE))
    body.mark(shade(rrect(100, 330, 200, 70, 0), 0.08))
    body.behind(helmet)

    pack = t.part(2, 114.9, 142.0)
    pack.body(rrect(117.4, 144.5, 165.24, 132.52, 18), METAL)
    pack.detail(outlined(rrect(134, 160, 132, 44, 8), NAVY, 2.5))
    for k, colour in enumerate((RED, YELLOW, GREEN, SKY)):
        pack.detail(outlined(circle(156 + k * 30, 236, 10), colour, 2.5))
    for k in range(4):
        pack.detail(fill(rrect(146 + k * 28, 176, 16, 12, 3), GREEN if k % 2 else YELLOW))
    pack.mark(shine(rrect(122, 148, 156, 10, 5), 0.4))
    body.behind(pack)

    for number, side in ((3, -1), (4, 1)):
        x = 24.0 if side < 0 else 300.0
        arm = t.part(number, x, 128.0)
        ax = arm.cx
        sleeve = tube([(ax - side * 14, 152), (ax + side * 2, 178), (ax + side * 10, 204)], [40, 38, 36])
        arm.body(sleeve, suit)
        arm.body(circle(ax + side * 12, 204, 20), BLUE)
        arm.mark(fill(rrect(ax - 30, 168, 60, 8, 3), BLUE))
        body.behind(arm)

    for number, x in ((6, 108.0), (7, 216.8)):
        boot = t.part(number, x, 340.0)
        bx = boot.cx
        boot.body(rrect(boot.x + 2.5, 342.5, 70.21, 52.15, (14, 14, 10, 10)), NAVY)
        boot.mark(fill(rrect(boot.x, 382, 76, 16, 0), darker_of(NAVY, 0.3)),
                  shine(rrect(bx - 24, 348, 48, 6, 3), 0.35))
        body.behind(boot)
