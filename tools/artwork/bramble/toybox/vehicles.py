"""Toys on wheels and tracks: bus, London bus, police car, fire engine,
box truck, tractor (with the one luminance mask of the toys), excavator,
steam locomotive, tank and cannon."""
import math

from .. import lettering
from ..svg import el, g, path
from . import design, kit
from .kit import circle, ellipse, polygon, rrect, smooth, tube
from .looks import (BLACK, BLUE, CREAM, GLASS, GOLD, GREEN, KHAKI, KHAKI_DARK, METAL, METAL_DARK, ORANGE, RED,
                    TYRE, WHITE, WOOD, WOOD_DARK, YELLOW, darker_of, fill, outlined, shade, shine, stroke, wheel,
                    window)


def _wheel_part(t, number, x, y, hub=METAL):
    p = t.part(number, x, y)
    wheel(p, p.cx, p.cy, min(p.w, p.h) / 2 - 2.5, hub=hub)
    return p


def _window_part(t, number, x, y, r=8.0, right=0.0, left=0.0):
    """A window filling its box; `right` and `left` move the top of that side
    inwards, leaning the side like a windscreen."""
    p = t.part(number, x, y)
    x0, y0, w, h = p.inner()
    window(p, polygon([(x0 + left, y0), (x0 + w - right, y0), (x0 + w, y0 + h), (x0, y0 + h)], r=r))
    return p


def _exhaust(p, cap=16.0):
    """An exhaust pipe filling part p: a stem under a wide cap."""
    x, y, w, h = p.inner()
    p.body(rrect(p.cx - 7.5, y + cap - 4, 15, h - cap + 4, 3.5), METAL_DARK)
    p.body(rrect(x, y, w, cap, 7), METAL_DARK)
    p.mark(shine(rrect(p.cx - 5, y + cap + 4, 4, h - cap - 8, 2), 0.4))


def _beacon(p, colours):
    """Warning lights on a dark base filling part p, one dome per colour."""
    x, y, w, h = p.inner()
    base = 16.0
    p.body(rrect(x, y + h - base, w, base, 5), METAL_DARK)
    step = w / len(colours)
    for k, colour in enumerate(colours):
        cx = x + step * (k + 0.5)
        p.body(kit.Poly(kit.arc(cx, y + h - base, step / 2 - 6, h - base - 2, 180, 360)), colour)
        p.mark(shine(ellipse(cx - step * 0.14, y + 14, 5, 8), 0.6))


def _text(text, size, x, baseline, colour, outline=None):
    d = lettering.outline(text, size, x, baseline, anchor="middle")
    if outline:
        return path(d, fill=colour, stroke=outline, stroke_width=2, stroke_linejoin="round")
    return path(d, fill=colour)


@design("Bus")
def bus(t):
    """A yellow bus driving right: windows, folding door, windscreen."""
    body = t.part(1, 13.0, 86.0)
    x0, y0, w, h = body.inner()
    body.body(rrect(x0, y0, w, h, (24, 40, 16, 16)), YELLOW)
    body.mark(fill(rrect(x0 - 4, 232, w + 8, 16, 0), BLACK),
              fill(rrect(x0 - 4, 254, w + 8, 6, 0), BLACK),
              shine(rrect(x0 + 10, y0 + 6, w - 60, 8, 4), 0.45),
              shade(rrect(x0 - 4, 276, w + 8, 40, 0), 0.14))
    body.detail(_text("SCHOOL", 20, 120, 222, BLACK))
    for k, number in enumerate((3, 4)):
        win = _window_part(t, number, 36.0 + k * 92, 104.0)
        body.behind(win)
    for x in (200,):
        body.detail(outlined(rrect(x - 6, 106.5, 28, 60, 8), GLASS, 3))
    door = t.part(6, 236.0, 110.0)
    dx0, dy0, dw, dh = door.inner()
    door.body(rrect(dx0, dy0, dw, dh, 6), darker_of(YELLOW, 0.1))
    for k in range(2):
        pane = rrect(dx0 + 6 + k * (dw / 2 - 3), dy0 + 8, dw / 2 - 9, dh - 40, 4)
        door.detail(outlined(pane, GLASS, 2.5))
    door.detail(stroke([(dx0 + dw / 2, dy0 + 4), (dx0 + dw / 2, dy0 + dh - 4)], darker_of(YELLOW, 0.4), 3))
    body.behind(door)
    screen = _window_part(t, 5, 320.0, 100.0, r=10, right=14)
    body.behind(screen)
    light = t.part(2, 364.0, 206.0)
    lx0, ly0, lw, lh = light.inner()
    light.body(rrect(lx0, ly0, lw, lh, lw / 2), WHITE)
    light.mark(fill(rrect(lx0, ly0 + lh * 0.55, lw, lh, 0), ORANGE))
    body.behind(light)
    for number, x in ((7, 52.0), (8, 302.0)):
        body.behind(_wheel_part(t, number, x, 266.0))


@design("LondonBus")
def london_bus(t):
    """A red double-decker bus driving left."""
    dy = 20.0
    upper = t.part(1, 30.0, 46.0 + dy)
    ux, uy, uw, uh = upper.inner()
    upper.body(rrect(ux, uy, uw, uh, (30, 18, 4, 4)), RED)
    upper.mark(shine(rrect(ux + 12, uy + 4, uw - 40, 6, 3), 0.4))
    lower = t.part(7, 16.6, 151.5 + dy)
    lx, ly, lw, lh = lower.inner()
    lower.body(rrect(lx, ly, lw, lh, (10, 6, 12, 12)), RED)
    lower.mark(fill(rrect(lx - 4, ly + lh - 26, lw + 8, 8, 0), CREAM),
               shade(rrect(lx - 4, ly + lh - 18, lw + 8, 30, 0), 0.16))
    x = 38.0
    for number in (2, 3, 4, 5, 6):
        win = _window_part(t, number, x, 52.0 + dy, r=6)
        upper.behind(win)
        x += win.w + 12.6
    sign = t.part(13, 138.0, 88.0 + dy)
    sx, sy, sw, sh = sign.inner()
    sign.body(rrect(sx, sy, sw, sh, 6), CREAM)
    sign.detail(_text("LONDON", 19, sign.cx, sign.cy + 7, RED))
    upper.behind(sign)
    screen = _window_part(t, 8, 22.0, 162.0 + dy, r=8, left=10)
    lower.behind(screen)
    x = 104.0
    for number in (9, 10, 11):
        win = _window_part(t, number, x, 166.0 + dy, r=6)
        lower.behind(win)
        x += win.w + 12.5
    door = t.part(12, 300.0, 162.0 + dy)
    dx0, dy0, dw, dh = door.inner()
    door.body(rrect(dx0, dy0, dw, dh, 6), darker_of(RED, 0.25))
    door.detail(outlined(rrect(dx0 + 8, dy0 + 8, dw - 16, dh * 0.45, 5), GLASS, 2.5))
    door.detail(stroke([(dx0 + dw - 12, dy0 + dh * 0.6), (dx0 + dw - 12, dy0 + dh - 8)], METAL, 4))
    lower.behind(door)
    for number, x in ((14, 44.0), (15, 230.0)):
        w = _wheel_part(t, number, x, 252.0 + dy)
        lower.behind(w)
        door.behind(w)


@design("PoliceCar")
def police_car(t):
    """A white police car with a blue stripe, siren on the roof."""
    dy = 10.0
    body = t.part(6, 12.3, 196.0 + dy)
    shape = polygon([(15, 236 + dy), (30, 218 + dy), (110, 212 + dy), (300, 212 + dy), (378, 232 + dy),
                     (385, 260 + dy), (385, 318.5 + dy), (15, 318.5 + dy)], r=14)
    body.body(shape, WHITE)
    body.mark(fill(rrect(0, 262 + dy, 400, 22, 0), BLUE), shade(rrect(0, 298 + dy, 400, 30, 0), 0.14),
              shine(rrect(40, 218 + dy, 300, 6, 3), 0.5))
    body.detail(_text("POLICE", 22, 200, 280 + dy, WHITE))
    cabin = t.part(5, 80.0, 52.0 + dy)
    cabin.body(polygon([(84, 220 + dy), (108, 86 + dy), (140, 58 + dy), (262, 58 + dy), (290, 84 + dy),
                        (306, 220 + dy)], r=12), WHITE)
    cabin.mark(fill(rrect(60, 160 + dy, 260, 10, 0), BLUE))
    cabin.detail(stroke([(192, 98 + dy), (192, 214 + dy)], darker_of(WHITE, 0.3), 3))
    body.behind(cabin)
    rear = _window_part(t, 3, 118.0, 96.0 + dy, r=6, left=14)
    front = _window_part(t, 4, 196.0, 92.0 + dy, r=6, right=18)
    cabin.behind(rear)
    cabin.behind(front)
    siren = t.part(1, 178.5, 22.0 + dy)
    sx, sy, sw, sh = siren.inner()
    siren.body(rrect(sx, sy + sh * 0.7, sw, sh * 0.3, 3), METAL_DARK)
    siren.body(kit.Poly(kit.arc(siren.cx, sy + sh * 0.72, sw / 2 - 2, sh * 0.72, 180, 360)), RED)
    siren.mark(fill(rrect(siren.cx, sy - 5, sw, sh, 0), BLUE), shine(ellipse(siren.cx - 8, sy + 8, 5, 4), 0.6))
    cabin.behind(siren)
    tail = t.part(2, 12.3, 228.0 + dy)
    tx, ty, tw, th = tail.inner()
    tail.body(rrect(tx, ty, tw, th, 6), RED)
    tail.mark(shine(rrect(tx + 3, ty + 4, tw / 3, th - 8, 2), 0.4))
    body.behind(tail)
    lamp = t.part(7, 335.0, 236.0 + dy)
    lamp.body(ellipse(lamp.cx, lamp.cy, lamp.w / 2 - 2.5, lamp.h / 2 - 2.5), YELLOW)
    lamp.mark(fill(circle(lamp.cx + 4, lamp.cy + 2, 12), WHITE), shine(circle(lamp.cx - 6, lamp.cy - 8, 5), 0.6))
    body.behind(lamp)
    for number, x in ((8, 56.0), (9, 262.0)):
        body.behind(_wheel_part(t, number, x, 282.0 + dy))


@design("Pozhezhna")
def fire_engine(t):
    """A red fire engine with its ladder, hose locker and beacon."""
    chassis = t.part(8, 14.0, 258.0)
    cx0, cy0, cw, ch = chassis.inner()
    chassis.body(rrect(cx0, cy0, cw, ch, 12), METAL_DARK)
    chassis.mark(fill(rrect(cx0 - 2, cy0 + 8, cw + 4, 10, 0), WHITE, 0.8))
    rear = t.part(7, 14.0, 118.0)
    rx, ry, rw, rh = rear.inner()
    rear.body(rrect(rx, ry, rw, rh, 10), RED)
    rear.mark(fill(rrect(rx - 2, ry + rh - 30, rw + 4, 10, 0), WHITE), shine(rrect(rx + 8, ry + 5, rw - 16, 6, 3),
                                                                               0.4))
    chassis.behind(rear)
    cab = t.part(2, 240.0, 80.0)
    cab.body(polygon([(243, 257), (243, 92), (330, 92), (382, 152), (382, 257)], r=12), RED)
    cab.mark(fill(rrect(230, 226, 160, 10, 0), WHITE), shine(rrect(250, 97, 70, 6, 3), 0.4))
    cab.detail(stroke([(252, 196), (290, 196)], darker_of(RED, 0.35), 3))
    cab.detail(outlined(rrect(350, 238, 26, 14, 5), YELLOW, 2))
    rear.behind(cab)
    chassis.behind(cab)
    glass = _window_part(t, 4, 300.0, 100.0, r=6, right=40)
    cab.behind(glass)
    beacon = t.part(1, 262.0, 18.0)
    _beacon(beacon, (BLUE, RED))
    cab.behind(beacon)
    ladder = t.part(6, 40.0, 76.0)
    lx, ly, lw, lh = ladder.inner()
    ladder.body(rrect(lx, ly + lh * 0.12, lw, 10, 4), METAL)
    ladder.body(rrect(lx, ly + lh - 10, lw, 10, 4), METAL)
    for k in range(8):
        ladder.body(rrect(lx + 6 + k * (lw - 20) / 7, ly + lh * 0.12 + 6, 8, lh * 0.88 - 12, 2), METAL)
    ladder.body(rrect(lx + lw - 18, ly, 16, lh, 4), METAL_DARK)
    rear.behind(ladder)
    locker = t.part(5, 32.0, 132.0)
    kx, ky, kw, kh = locker.inner()
    locker.body(rrect(kx, ky, kw, kh, 6), darker_of(RED, 0.25))
    for k in range(4):
        locker.detail(outlined(ellipse(locker.cx, ky + 20 + k * 24, kw / 2 - 8, 10), YELLOW, 2.5))
    rear.behind(locker)
    extinguisher = t.part(3, 176.0, 160.0)
    ex, ey, ew, eh = extinguisher.inner()
    extinguisher.body(rrect(ex + 6, ey + 16, ew - 12, eh - 16, 12), RED)
    extinguisher.body(rrect(ex + ew / 2 - 6, ey + 6, 12, 12, 3), BLACK)
    extinguisher.body(polygon([(ex + ew / 2 + 4, ey + 8), (ex + ew, ey), (ex + ew, ey + 8), (ex + ew / 2 + 4, ey + 14)]),
                      BLACK)
    extinguisher.mark(fill(rrect(ex + 6, ey + eh * 0.45, ew, 12, 0), WHITE),
                      shine(rrect(ex + 11, ey + 22, 5, eh - 32, 2), 0.5))
    rear.behind(extinguisher)
    for number, x in ((9, 44.0), (10, 256.0)):
        chassis.behind(_wheel_part(t, number, x, 292.0))


@design("Truck")
def truck(t):
    """A box truck whose cargo box reaches over the cab."""
    cargo = t.part(2, 8.0, 76.0)
    cargo.body(polygon([(10.5, 78.5), (328.5, 78.5), (328.5, 136), (276, 136), (276, 218.3), (10.5, 218.3)], r=10),
               BLUE)
    cargo.mark(fill(rrect(0, 196, 290, 10, 0), WHITE), shine(rrect(20, 84, 290, 7, 3), 0.4))
    gift = rrect(96, 104, 80, 72, 8)
    cargo.detail(outlined(gift, RED, 3))
    cargo.detail(path("M136 104V176M96 134H176", fill="none", stroke=YELLOW, stroke_width=10))
    cargo.detail(outlined(ellipse(124, 98, 14, 9, rotation=-25), YELLOW, 2.5))
    cargo.detail(outlined(ellipse(148, 98, 14, 9, rotation=25), YELLOW, 2.5))
    cargo.detail(_text("TOYS", 30, 230, 168, WHITE))
    cab = t.part(3, 260.0, 140.0)
    cab.body(polygon([(281, 143), (344, 143), (392.5, 206), (392.5, 281), (281, 281)], r=10), ORANGE)
    cab.mark(shine(rrect(286, 147, 52, 6, 3), 0.45), fill(rrect(270, 256, 140, 10, 0), darker_of(ORANGE, 0.25)))
    cab.detail(outlined(rrect(372, 246, 20, 14, 5), YELLOW, 2))
    side = _window_part(t, 1, 292.0, 152.0, r=6)
    cab.behind(side)
    chassis = t.part(4, 20.0, 224.0)
    hx, hy, hw, hh = chassis.inner()
    chassis.body(rrect(hx, hy, hw, hh, 12), METAL_DARK)
    chassis.mark(shine(rrect(hx + 10, hy + 5, hw - 20, 5, 2), 0.25))
    chassis.behind(cab)
    chassis.behind(cargo)
    for number, x in ((5, 40.0), (6, 240.0)):
        chassis.behind(_wheel_part(t, number, x, 290.0))


@design("Traktor")
def traktor(t):
    """A green tractor: big rear wheel, cab with a window shine, exhaust pipe."""
    rear_wheel = t.part(6, 6.0, 244.0)
    wheel(rear_wheel, rear_wheel.cx, rear_wheel.cy, 74.0, hub=YELLOW, bolts=6)
    for k in range(12):
        a = 2 * math.pi * k / 12
        c, s = math.cos(a), math.sin(a)
        rear_wheel.detail(stroke([(rear_wheel.cx + 62 * c, rear_wheel.cy + 62 * s),
                                  (rear_wheel.cx + 72 * c, rear_wheel.cy + 72 * s)], darker_of(TYRE, 0.4), 5))
    front_wheel = t.part(8, 278.0, 282.0)
    wheel(front_wheel, front_wheel.cx, front_wheel.cy, 54.6, hub=YELLOW)

    chassis = t.part(5, 24.0, 196.0)
    chassis.body(rrect(26.5, 198.5, 316.62, 96, 16), GREEN)
    chassis.mark(shade(rrect(20, 262, 330, 40, 0), 0.16), shine(rrect(40, 203, 280, 6, 3), 0.35))
    chassis.behind(rear_wheel)
    chassis.behind(front_wheel)

    cab = t.part(1, 14.0, 40.0)
    cab.body(polygon([(22, 222), (26, 58), (172, 58), (178, 222)], r=10), GREEN)
    cab.body(rrect(16.5, 42.5, 164.54, 22, 8), darker_of(GREEN, 0.2))
    glass = rrect(40, 76, 120, 102, 10)
    cab.detail(outlined(glass, GLASS, 3))
    cab.detail(*_traktor_glare())
    cab.detail(stroke([(100, 78), (100, 176)], darker_of(GREEN, 0.2), 4))
    chassis.behind(cab)

    beacon = t.part(7, 60.0, 0.0)
    _beacon(beacon, (ORANGE,))
    cab.behind(beacon)

    hood = t.part(4, 186.0, 128.0)
    hx, hy, hw, hh = hood.inner()
    hood.body(rrect(hx, hy, hw, hh, (8, 30, 4, 4)), GREEN)
    for k in range(4):
        hood.detail(stroke([(hx + 20 + k * 18, hy + 30), (hx + 20 + k * 18, hy + hh - 14)], darker_of(GREEN, 0.25), 4))
    hood.mark(shine(rrect(hx + 8, hy + 6, hw - 40, 6, 3), 0.4))
    chassis.behind(hood)

    grille = t.part(3, 300.0, 150.0)
    gx, gy, gw, gh = grille.inner()
    grille.body(rrect(gx, gy, gw, gh, 14), darker_of(GREEN, 0.15))
    grille.detail(outlined(rrect(gx + 14, gy + 14, gw - 28, gh * 0.55, 6), METAL_DARK, 2.5))
    for k in range(5):
        grille.detail(stroke([(gx + 24 + k * (gw - 48) / 4, gy + 22), (gx + 24 + k * (gw - 48) / 4, gy + gh * 0.55 + 6)],
                             METAL, 3))
    grille.detail(outlined(circle(gx + gw / 2, gy + gh - 26, 14), YELLOW, 2.5))
    grille.detail(fill(circle(gx + gw / 2 - 4, gy + gh - 30, 4), WHITE, 0.8))
    hood.behind(grille)
    chassis.behind(grille)
    grille.behind(front_wheel)

    pipe = t.part(2, 230.0, 34.0)
    _exhaust(pipe, cap=18)
    pipe.behind(hood)


# The cab window's shine in the finished picture is the luminance mask
# "Traktor_Mask_0" over the group "Traktor_Maskee_0" (a white sheet over the
# glass): the mask's white band shows the sheet fully, its grey band (#808080)
# at half opacity, its black band not at all, and outside the bands nothing
# shows. The part's own drawing paints the same result without the mask.
GLARE_BANDS = ((WHITE, 1.0, 66, 90), ("#808080", 128 / 255, 96, 112), ("#000000", 0.0, 118, 140))


def _band(x0, x1, top=80.0, bottom=174.0, lean=34.0):
    return polygon([(x0 + lean, top), (x1 + lean, top), (x1, bottom), (x0, bottom)])


def _traktor_glare():
    """(part drawing, finished drawing) of the cab window's shine."""
    plain = "".join(fill(_band(a, b), WHITE, opacity) for _, opacity, a, b in GLARE_BANDS if opacity > 0)
    mask = el("mask", *(fill(_band(a, b), colour) for colour, _, a, b in GLARE_BANDS), id="Traktor_Mask_0",
              maskUnits="userSpaceOnUse", x="0", y="0", width="400", height="400")
    masked = g(fill(rrect(42, 78, 116, 98, 8), WHITE), id="Traktor_Maskee_0", mask="url(#Traktor_Mask_0)")
    return plain, g(mask, masked)


@design("Ekskavator")
def excavator(t):
    """A yellow wheeled excavator digging with its bucket."""
    chassis = t.part(8, 44.0, 262.0)
    chassis.body(rrect(*chassis.inner(), 14), METAL_DARK)
    for number, x in ((9, 44.0), (10, 168.0)):
        chassis.behind(_wheel_part(t, number, x, 300.0))
    body = t.part(7, 40.0, 180.0)
    bx, by, bw, bh = body.inner()
    body.body(rrect(bx, by, bw, bh, (18, 10, 8, 8)), YELLOW)
    body.mark(shine(rrect(bx + 8, by + 6, bw - 20, 6, 3), 0.45), shade(rrect(bx, by + bh - 20, bw, 24, 0), 0.14))
    body.detail(stroke([(bx + 110, by + 30), (bx + 150, by + 30)], darker_of(YELLOW, 0.35), 4))
    body.detail(stroke([(bx + 110, by + 44), (bx + 150, by + 44)], darker_of(YELLOW, 0.35), 4))
    chassis.behind(body)
    weight = t.part(3, 8.0, 222.0)
    wx, wy, ww, wh = weight.inner()
    weight.body(rrect(wx, wy, ww, wh, (20, 6, 6, 20)), METAL)
    for k in range(4):
        weight.detail(stroke([(wx + 24 + k * 26, wy + 10), (wx + 14 + k * 26, wy + wh - 10)], METAL_DARK, 3))
    body.behind(weight)
    chassis.behind(weight)
    cab = t.part(1, 104.0, 76.0)
    cx0, cy0, cw, ch = cab.inner()
    cab.body(rrect(cx0, cy0, cw, ch, (16, 24, 4, 4)), YELLOW)
    cab.detail(outlined(polygon([(cx0 + 44, cy0 + 14), (cx0 + cw - 28, cy0 + 14), (cx0 + cw - 10, cy0 + 60),
                                 (cx0 + 44, cy0 + 60)], r=6), GLASS, 3))
    cab.detail(outlined(rrect(cx0 + 10, cy0 + 14, 26, 46, 5), GLASS, 3))
    cab.mark(shine(rrect(cx0 + 6, cy0 + 4, cw - 30, 5, 2), 0.5))
    body.behind(cab)
    pipe = t.part(2, 56.0, 118.0)
    _exhaust(pipe, cap=14)
    pipe.behind(body)
    boom_line = [(226, 180), (276, 124), (336, 110)]
    boom = t.part_around(6, kit.extent(tube(boom_line, [34, 30, 26])))
    boom.body(tube(boom_line, [34, 30, 26]), YELLOW)
    boom.detail(outlined(circle(228, 178, 8), METAL_DARK, 2))
    boom.mark(shine(tube([(234, 172), (276, 120)], [6, 6]), 0.4))
    cab.behind(boom)
    body.behind(boom)
    arm_line = [(346, 116), (352, 170), (350, 220)]
    arm = t.part_around(5, kit.extent(tube(arm_line, [28, 24, 22])))
    arm.body(tube(arm_line, [28, 24, 22]), YELLOW)
    arm.detail(outlined(circle(346, 116, 7), METAL_DARK, 2))
    boom.behind(arm)
    bucket = t.part(4, 318.0, 224.0)
    ux, uy, uw, uh = bucket.inner()
    scoop = polygon([(ux + 14, uy), (ux + uw, uy + 4), (ux + uw - 6, uy + uh - 18), (ux + uw - 20, uy + uh - 12),
                     (ux, uy + uh * 0.48)], r=6)
    bucket.body(scoop, METAL)
    for k in range(3):
        tx = ux + uw - 34 + k * 10
        bucket.body(polygon([(tx, uy + uh - 16), (tx + 8, uy + uh - 16), (tx + 4, uy + uh)], r=1.5), METAL_DARK)
    bucket.detail(outlined(circle(ux + uw - 20, uy + 10, 6), METAL_DARK, 2))
    arm.behind(bucket)



@design("Locomotive")
def locomotive(t):
    """A steam locomotive puffing smoke."""
    frame = t.part(4, 40.0, 304.0)
    frame.body(rrect(42.5, 306.5, 281.05, 16, 6), METAL_DARK)
    for x in (88.0, 180.0, 272.0):
        frame.body(circle(x, 352.0, 42.0), TYRE)
        frame.detail(outlined(circle(x, 352.0, 28), RED, 2.5))
        frame.detail(fill(circle(x, 352.0, 8), GOLD))
        for k in range(6):
            a = math.pi * k / 3
            frame.detail(stroke([(x + 9 * math.cos(a), 352 + 9 * math.sin(a)),
                                 (x + 26 * math.cos(a), 352 + 26 * math.sin(a))], darker_of(RED, 0.3), 3))
    frame.detail(stroke([(88, 362), (272, 362)], METAL, 6))
    body = t.part(1, 88.0, 154.0)
    body.body(rrect(90.5, 268, 300, 36.44, 8), METAL_DARK)
    body.body(polygon([(336, 270), (391, 304.4), (336, 304.4)], r=3), RED)
    body.body(rrect(104, 166, 250, 104, (8, 52, 52, 8)), BLUE)
    body.body(rrect(320, 160, 30, 110, 10), darker_of(BLUE, 0.2))
    for x in (160, 230, 300):
        body.detail(stroke([(x, 168), (x, 266)], GOLD, 5))
    body.mark(shine(rrect(110, 174, 220, 10, 5), 0.4), shade(rrect(100, 240, 260, 40, 0), 0.14))
    body.detail(outlined(circle(335, 186, 9), YELLOW, 2.5))
    cab = t.part(3, 4.0, 146.0)
    cab.body(rrect(12, 170, 80, 134, 6), RED)
    cab.body(rrect(6.5, 148.5, 88.86, 24, 8), darker_of(RED, 0.25))
    cab.detail(outlined(rrect(28, 190, 46, 44, 6), GLASS, 3))
    cab.mark(shine(rrect(18, 176, 6, 120, 3), 0.35))
    body.behind(cab)
    frame.behind(body)
    frame.behind(cab)
    fittings = t.part(5, 124.0, 64.0)
    fittings.body(rrect(126.5, 150, 224, 14, 6), GOLD)
    fittings.body(kit.Poly(kit.arc(165, 152, 24, 30, 180, 360)), GOLD)
    fittings.body(kit.Poly(kit.arc(235, 152, 30, 40, 180, 360)), GOLD)
    fittings.body(polygon([(326, 152), (322, 90), (316, 66.5), (359.5, 66.5), (352, 90), (348, 152)], r=4),
                  BLACK)
    fittings.mark(shine(ellipse(226, 126, 8, 12), 0.5), shine(ellipse(158, 134, 6, 8), 0.5))
    fittings.behind(body)
    smoke = t.part(2, 258.0, 0.0)
    smoke.merged = True
    for cx, cy, r in ((290, 46, 24), (320, 30, 28), (352, 40, 26), (336, 54, 16), (364, 22, 16)):
        smoke.body(circle(cx, cy, r), "#EEF1F6")
    smoke.mark(shade(ellipse(330, 76, 80, 16), 0.1))
    smoke.behind(fittings)


@design("Tank")
def tank(t):
    """A toy tank: tracks round its road wheels, turret with a raised gun."""
    track = t.part(13, 46.0, 240.0)
    outer = rrect(48.5, 242.5, 303.105, 151.765, 75.88)
    hole = rrect(64.5, 258.5, 271.1, 119.8, 59.9)
    track.body(kit.Holed(outer, hole), KHAKI_DARK)
    for k in range(28):
        a = 2 * math.pi * k / 28
        track.mark(fill(ellipse(200 + 150 * math.cos(a), 318.4 + 74 * math.sin(a), 5, 5), darker_of(KHAKI_DARK, 0.3)))
    wheels = ((1, 119.0, 320.0), (6, 189.7, 350.4), (7, 241.2, 350.4), (2, 292.0, 302.0), (3, 172.0, 277.2),
              (4, 206.0, 277.2), (5, 240.0, 277.2))
    for number, cx, cy in wheels:
        size = t.symbols[f"TankPart{number}"]
        p = t.part(number, cx - size.width / 2, cy - size.height / 2)
        wheel(p, cx, cy, min(size.width, size.height) / 2 - 2.5, hub=KHAKI, tyre=METAL_DARK,
              bolts=6 if size.width > 60 else 4)
    hull = t.part(8, 41.0, 96.0)
    hull.body(rrect(46, 98.5, 64, 130, 8), KHAKI)
    hull.body(polygon([(60, 214), (84, 158), (306, 158), (352, 214)], r=8), KHAKI)
    hull.body(rrect(43.5, 208, 313.5, 30.5, 10), darker_of(KHAKI, 0.15))
    hull.mark(shine(rrect(90, 162, 200, 6, 3), 0.35), fill(circle(200, 190, 12), YELLOW))
    for x in (70, 330):
        hull.detail(fill(circle(x, 223, 4), darker_of(KHAKI, 0.45)))
    track.behind(hull)
    turret = t.part(11, 100.0, 28.0)
    top = smooth([(108, 150), (114, 108), (140, 62), (200, 40), (258, 56), (286, 100), (288, 150)], closed=False)
    dome = polygon([(104, 164)] + top + [(290, 164)], r=8)
    turret.body(dome, KHAKI)
    turret.mark(shine(ellipse(160, 76, 34, 14, rotation=-20), 0.35), shade(ellipse(200, 170, 110, 36), 0.16))
    turret.detail(outlined(circle(230, 118, 10), darker_of(KHAKI, 0.25), 2.5))
    hull.behind(turret)
    gun = t.part(9, 248.0, 38.0)
    line = [(258, 100), (376, 58)]
    gun.body(tube(line, [22, 20]), darker_of(KHAKI, 0.2))
    gun.body(rrect(364, 46, 24, 26, 6, rotation=-21), darker_of(KHAKI, 0.35))
    gun.behind(turret)
    hatch = t.part(10, 150.0, 4.0)
    hatch.body(kit.Poly(kit.arc(177.5, 36, 24, 29, 180, 360)), darker_of(KHAKI, 0.12))
    hatch.mark(shine(ellipse(170, 16, 8, 5), 0.45))
    turret.behind(hatch)
    mast = t.part(12, 112.0, 6.0)
    mast.body(rrect(115, 12, 5, 60, 2.5), METAL_DARK)
    mast.body(polygon([(120, 10), (137.5, 17), (120, 26)], r=2), RED)
    mast.behind(turret)


@design("Cannon")
def cannon(t):
    """A cannon on its wheel firing: smoke, a flying ball and a stack of balls."""
    hub = t.part(1, 139.7 - 113.284 / 2, 284.7 - 111.775 / 2)
    wheel_part = t.part(2, 30.0, 176.0)
    cx, cy = 139.7, 284.7
    hub.body(circle(cx, cy, 53.4), METAL)
    hub.detail(outlined(circle(cx, cy, 22), METAL_DARK, 2.5))
    for k in range(8):
        a = 2 * math.pi * k / 8
        hub.detail(fill(circle(cx + 38 * math.cos(a), cy + 38 * math.sin(a), 4.5), METAL_DARK))
    hub.mark(shine(circle(cx - 20, cy - 22, 14), 0.4))
    ring = kit.Holed(circle(cx, cy, 106.2), circle(cx, cy, 84.0))
    for k in range(10):
        wheel_part.body(rrect(cx - 7, cy - 92, 14, 70, 3, rotation=0).rotated(36 * k, cx, cy), WOOD)
    wheel_part.body(ring, WOOD_DARK)
    wheel_part.mark(fill(kit.Holed(circle(cx, cy, 106.5), circle(cx, cy, 100)), METAL_DARK))
    wheel_part.behind(hub)

    barrel = t.part(8, 70.0, 70.0)
    barrel.body(tube([(112, 188), (232, 96)], [60, 48]), BLACK)
    barrel.body(rrect(212, 76, 28, 60, 8, rotation=-38), darker_of(METAL_DARK, 0.3))
    barrel.mark(stroke([(124, 166), (216, 96)], WHITE, 5, stroke_opacity=0.3),
                fill(rrect(150, 118, 14, 70, 3, rotation=-38), GOLD))
    barrel.behind(wheel_part)
    barrel.behind(hub)
    trail = t.part(7, 20.0, 232.0)
    trail.body(tube([(70, 253), (40, 368)], [34, 30]), WOOD)
    trail.mark(stroke([(66, 260), (38, 362)], WOOD_DARK, 3))
    trail.behind(wheel_part)
    trail.behind(hub)

    balls = ((3, 252.0, 326.0), (4, 328.0, 329.0), (5, 288.0, 264.0))
    parts = {}
    for number, x, y in balls:
        b = t.part(number, x, y)
        b.body(ellipse(b.cx, b.cy, b.w / 2 - 2.5, b.h / 2 - 2.5), BLACK)
        b.mark(shine(ellipse(b.cx - 10, b.cy - 12, 10, 7, rotation=-30), 0.5))
        parts[number] = b
    parts[3].behind(parts[5])
    parts[4].behind(parts[5])

    flying = t.part(6, 326.0, 4.0)
    flying.body(circle(366, 34, 25), BLACK)
    flying.mark(shine(ellipse(358, 24, 8, 6, rotation=-30), 0.5))
    for x0, y0 in ((334, 52), (342, 64), (354, 70)):
        flying.body(rrect(x0, y0 - 2.5, 18, 5, 2.5, rotation=-40), METAL)

    def cloud(p, puffs, colour="#E4E9F0"):
        p.merged = True
        for x, y, r in puffs:
            p.body(circle(x, y, r), colour)
        p.mark(shade(ellipse(p.cx, p.y + p.h, p.w, p.h * 0.3), 0.08))

    smoke = t.part(12, 200.0, 14.0)
    cloud(smoke, ((262, 88, 40), (250, 46, 28), (290, 50, 24), (236, 122, 28), (286, 126, 30)))
    smoke.mark(fill(circle(236, 96, 20), ORANGE, 0.9), fill(circle(236, 96, 10), YELLOW))
    barrel.behind(smoke)
    puff = t.part(9, 282.0, 86.0)
    cloud(puff, ((340, 150, 40), (322, 112, 22), (370, 118, 22), (312, 188, 24), (366, 190, 24)))
    puff.behind(smoke)
    little = t.part(10, 130.0, 4.0)
    cloud(little, ((168, 40, 30), (150, 72, 18), (180, 76, 20)))
    little.behind(smoke)
    little.behind(barrel)
    wisp = t.part(11, 330.0, 222.0)
    cloud(wisp, ((364, 252, 26), (350, 292, 18), (378, 292, 16)))
    wisp.behind(puff)
    wisp.behind(parts[5])
