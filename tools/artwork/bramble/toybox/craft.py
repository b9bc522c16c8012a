"""Toys that fly or float: rocket, flying saucer, aeroplane, helicopter and
ship."""
import math

from . import design, kit
from .kit import circle, ellipse, polygon, rrect, smooth, tube
from .looks import (BERRY, BLACK, BLUE, GLASS, GREEN, LIME, METAL, METAL_DARK, NAVY, ORANGE, RED, SKIN, SKY,
                    TEAL, TYRE, WHITE, YELLOW, darker_of, dot_eye, fill, outlined, shade, shine, smile, stroke)



@design("Rocket")
def rocket(t):
    """A space rocket: nose cone, porthole, fins and nozzle."""
    dy = 16.0
    tip, widest, bottom = 20.0 + dy, 170.0 + dy, 304.0 + dy

    def profile(y):
        if y <= widest:
            return 86.0 * (1 - ((widest - y) / (widest - tip)) ** 2)
        return 86.0 - 20.0 * ((y - widest) / 148.0) ** 2

    seam = lambda dx: 108.0 + dy   # noqa: E731
    nose_shape = kit.band(200, profile, tip, bottom, None, seam)
    nose = t.part_around(1, kit.extent(nose_shape))
    nose.body(nose_shape, RED)
    nose.mark(shine(ellipse(176, 80 + dy, 12, 26, rotation=20), 0.4))
    body_shape = kit.band(200, profile, tip, bottom, seam, None)
    body = t.part_around(5, kit.extent(body_shape))
    body.body(body_shape, "#F4F6FA")
    body.mark(shade(kit.Holed(rrect(0, 0, 400, 400), ellipse(184, 200 + dy, 82, 130)), 0.12),
              fill(rrect(100, 266 + dy, 200, 12, 0), RED))
    port = t.part(4, 200 - 87.0703 / 2, 146.0 + dy)
    port.body(circle(200, port.cy, 41.0), METAL)
    port.detail(outlined(circle(200, port.cy, 30), NAVY, 3))
    port.detail(fill(ellipse(190, port.cy - 10, 10, 7, rotation=-30), WHITE, 0.7))
    for k in range(8):
        a = math.pi * k / 4
        port.detail(fill(circle(200 + 37 * math.cos(a), port.cy + 37 * math.sin(a), 2.5), METAL_DARK))
    body.behind(port)
    nozzle = t.part(6, 200 - 131.42 / 2, 303.5 + dy)
    nx, ny, nw, nh = nozzle.inner()
    nozzle.body(polygon([(nx + 16, ny), (nx + nw - 16, ny), (nx + nw, ny + nh), (nx, ny + nh)], r=5), METAL_DARK)
    nozzle.mark(fill(rrect(nx, ny + nh - 12, nw, 12, 0), darker_of(METAL_DARK, 0.3)))
    for number, side in ((2, -1), (3, 1)):
        size = t.symbols[f"RocketPart{number}"]
        x = 130.75 - size.width if side < 0 else 269.25
        fin = t.part(number, x, 186.0 + dy)
        fx, fy, fw, fh = fin.inner()
        inner = fx + fw if side < 0 else fx
        outer = fx if side < 0 else fx + fw
        fin.body(polygon([(inner, fy), (inner, fy + fh * 0.72), (outer, fy + fh), (outer, fy + fh * 0.58)], r=10),
                 RED)
        fin.mark(fill(polygon([(outer, fy + fh * 0.62), (inner, fy + fh * 0.2), (inner, fy + fh * 0.32),
                               (outer, fy + fh * 0.74)]), WHITE, 0.9))
        fin.behind(body)


@design("Ufo")
def ufo(t):
    """A flying saucer with an alien under its glass dome."""
    dome = t.part(1, 100.0, 16.0)
    dx, dy_, dw, dh = dome.inner()
    glass = ellipse(200, 100, 97.45, 80.6)
    dome.body(glass, GLASS)
    dome.detail(outlined(circle(200, 112, 34), LIME, 3))
    for x in (186, 214):
        dome.detail(outlined(ellipse(x, 108, 8, 11), WHITE, 2))
        dome.detail(fill(ellipse(x + 1, 110, 4.5, 6.5), BLACK))
    dome.detail(smile(200, 128, 18, 6, 3))
    for side in (-1, 1):
        dome.detail(stroke([(200 + side * 14, 82), (200 + side * 24, 58)], LIME, 3.5))
        dome.detail(outlined(circle(200 + side * 25, 55, 6), BERRY, 2))
    dome.mark(fill(rrect(120, 130, 160, 60, 0), LIME), shine(ellipse(150, 60, 26, 14, rotation=-35), 0.55))
    cap = t.part(7, 80.69, 160.0)
    cap.body(ellipse(200, cap.cy, 116.8, 38.2), METAL)
    cap.mark(shine(ellipse(160, cap.cy - 22, 60, 10), 0.4))
    dome.behind(cap)
    rim = t.part(8, 57.7, 210.0)
    rim.body(ellipse(200, rim.cy, 139.8, 56.6), TEAL)
    rim.mark(shade(ellipse(200, rim.cy + 58, 160, 40), 0.18), fill(ellipse(200, rim.cy - 4, 139.8, 10), WHITE, 0.35))
    cap.behind(rim)
    for number, x, y, colour in ((3, 100.0, 258.0, YELLOW), (4, 182.6, 282.0, RED), (5, 265.2, 258.0, GREEN)):
        light = t.part(number, x, y)
        light.body(circle(light.cx, light.cy, 14.9), colour)
        light.mark(shine(circle(light.cx - 4, light.cy - 5, 5), 0.7))
        rim.behind(light)
    for number, x, colour in ((2, 138.0, ORANGE), (6, 241.0, BERRY)):
        light = t.part(number, x, 180.0)
        light.body(ellipse(light.cx, light.cy, light.w / 2 - 2.5, light.h / 2 - 2.5), colour)
        light.mark(shine(circle(light.cx - 3, light.cy - 3, 3), 0.7))
        cap.behind(light)
    for number, x, y, top in ((11, 70.0, 300.0, 134.0), (10, 174.5, 310.0, 200.0), (9, 262.0, 300.0, 273.0)):
        leg = t.part(number, x, y)
        foot_y = leg.y + leg.h - 26
        leg.body(tube([(top, leg.y + 12), (leg.cx, foot_y)], [16, 14]), METAL_DARK)
        leg.body(rrect(leg.x + 5, foot_y + 4, leg.w - 10, 19.5, 6), METAL)
        rim.behind(leg)
        leg.behind(t.parts[4])


@design("Ship")
def ship(t):
    """A little steamer on the waves: hull with portholes, deck cabin,
    wheelhouse and a lifebuoy."""
    waves = t.part(4, 12.0, 338.0)
    top = []
    for k in range(0, 41):
        x = 14.5 + k * (371.18 / 40)
        top.append((x, 352 + 8 * math.sin(k * math.pi / 5)))
    waves.body(polygon(top + [(385.68, 393.1), (14.5, 393.1)], r=6), SKY)
    waves.mark(stroke([(30 + k * 40, 376) for k in range(9)], WHITE, 3, stroke_opacity=0.6))
    hull = t.part(8, 24.0, 232.0)
    shape = polygon([(28, 236), (372, 236), (352, 300), (318, 338), (82, 338), (44, 300)], r=14)
    hull.body(shape, NAVY)
    hull.mark(fill(rrect(0, 308, 400, 40, 0), RED), fill(rrect(0, 300, 400, 8, 0), WHITE))
    hull.behind(waves)
    for number, x in ((5, 86.0), (6, 172.0), (7, 258.0)):
        port = t.part(number, x, 250.0)
        r = min(port.w, port.h) / 2 - 2.5
        port.body(circle(port.cx, port.cy, r), METAL)
        port.detail(outlined(circle(port.cx, port.cy, r - 7), GLASS, 2.5))
        port.detail(fill(ellipse(port.cx - 5, port.cy - 5, 5, 3.5, rotation=-30), WHITE, 0.7))
        hull.behind(port)
    cabin = t.part(9, 44.0, 154.0)
    cx0, cy0, cw, ch = cabin.inner()
    cabin.body(rrect(cx0, cy0, cw, ch, 10), WHITE)
    cabin.mark(fill(rrect(cx0, cy0, cw, 12, 0), RED))
    for k in range(6):
        cabin.detail(outlined(rrect(cx0 + 118 + k * 27, cy0 + 24, 18, 30, 5), GLASS, 2.5))
    cabin.behind(hull)
    buoy = t.part(1, 58.0, 118.0)
    r = 42.0
    buoy.body(kit.Holed(circle(buoy.cx, buoy.cy, r), circle(buoy.cx, buoy.cy, r * 0.5)), WHITE)
    for k in range(4):
        a0 = 90 * k + 20
        band = kit.Poly(kit.arc(buoy.cx, buoy.cy, r + 3, r + 3, a0, a0 + 45) +
                        kit.arc(buoy.cx, buoy.cy, r * 0.45, r * 0.45, a0 + 45, a0)[::1])
        buoy.mark(fill(band, RED))
    cabin.behind(buoy)
    house = t.part(2, 176.0, 86.0)
    hx, hy, hw, hh = house.inner()
    house.body(rrect(hx + 4, hy + 10, hw - 8, hh - 10, 8), WHITE)
    house.body(rrect(hx, hy, hw, 14, 6), RED)
    house.detail(outlined(rrect(hx + 72, hy + 24, 34, 26, 5), GLASS, 2.5))
    cabin.behind(house)
    port = t.part(3, 194.0, 98.0)
    port.body(circle(port.cx, port.cy, 22.0), METAL)
    port.detail(outlined(circle(port.cx, port.cy, 14), GLASS, 2.5))
    house.behind(port)


@design("Plane")
def plane(t):
    """A propeller plane seen a little from above: far wing over the body,
    near wing in front of it."""
    dy = -30.0
    body = t.part(4, 44.0, 180.0 + dy)
    shape = polygon([(47, 204 + dy), (230, 184 + dy), (300, 186 + dy), (326, 206 + dy), (326, 236 + dy),
                     (300, 258 + dy), (220, 260 + dy), (47, 228 + dy)], r=12)
    body.body(shape, RED)
    body.body(ellipse(329, 222 + dy, 4.5, 38), METAL_DARK)
    body.mark(fill(rrect(40, 224 + dy, 300, 8, 0), WHITE), shine(ellipse(220, 196 + dy, 80, 5), 0.4))
    body.detail(outlined(circle(318, 222 + dy, 8), YELLOW, 2))
    canopy = t.part(7, 200.0, 120.0 + dy)
    cx0, cy0, cw, ch = canopy.inner()
    canopy.body(kit.Poly(kit.arc(canopy.cx, cy0 + ch, cw / 2, ch, 180, 360)), GLASS)
    canopy.detail(outlined(circle(canopy.cx + 6, cy0 + ch - 26, 16), SKIN, 2.5))
    canopy.detail(fill(kit.Poly(kit.arc(canopy.cx + 6, cy0 + ch - 28, 17, 15, 180, 360)), BLUE))
    canopy.detail(outlined(rrect(canopy.cx + 10, cy0 + ch - 34, 16, 8, 4), YELLOW, 2))
    canopy.mark(shine(ellipse(canopy.cx - 26, cy0 + 24, 14, 8, rotation=-35), 0.55))
    body.behind(canopy)
    far = t.part(2, 110.0, 140.0 + dy)
    fx, fy, fw, fh = far.inner()
    far.body(polygon([(fx + 40, fy), (fx + 100, fy), (fx + fw, fy + fh), (fx + 110, fy + fh)], r=10),
             darker_of(YELLOW, 0.12))
    far.behind(body)
    far.behind(canopy)
    near = t.part(6, 37.0, 236.0 + dy)
    nx, ny, nw, nh = near.inner()
    near.body(polygon([(nx + 90, ny), (nx + nw, ny), (nx + 130, ny + nh), (nx, ny + nh)], r=14), YELLOW)
    near.mark(shine(polygon([(nx + 90, ny), (nx + nw, ny), (nx + nw - 20, ny + 10), (nx + 80, ny + 10)]), 0.4),
              fill(circle(nx + 110, ny + nh / 2 + 10, 16), RED))
    body.behind(near)
    fin = t.part(1, 36.0, 96.0 + dy)
    fx, fy, fw, fh = fin.inner()
    fin.body(polygon([(fx, fy + 8), (fx + 26, fy), (fx + fw, fy + fh), (fx + 8, fy + fh)], r=8), RED)
    fin.mark(fill(polygon([(fx, fy + 30), (fx + fw, fy + 36), (fx + fw, fy + 48), (fx, fy + 42)]), WHITE))
    fin.behind(body)
    tail = t.part(3, 10.0, 220.0 + dy)
    sx, sy, sw, sh = tail.inner()
    tail.body(rrect(sx, sy, sw, sh, sh / 2), darker_of(RED, 0.15))
    body.behind(tail)
    gear = t.part(5, 150.0, 340.0 + dy)
    gx, gy, gw, gh = gear.inner()
    gear.body(rrect(gx + 10, gy + gh / 2 - 3, gw - 20, 6, 3), METAL_DARK)
    for x in (gx + gh / 2, gx + gw - gh / 2):
        gear.body(circle(x, gy + gh / 2, gh / 2), TYRE)
        gear.detail(fill(circle(x, gy + gh / 2, 4), METAL))
    gear.behind(near)


@design("Helicopter")
def helicopter(t):
    """A helicopter facing left: glass cockpit, rotor, tail rotor, wheels."""
    body = t.part(3, 96.0, 96.0)
    body.body(tube([(250, 182), (320, 166), (372, 150)], [60, 36, 24]), ORANGE)
    body.body(polygon([(352, 150), (372, 98.5), (391.7, 98.5), (384, 190), (360, 176)], r=8), ORANGE)
    body.body(rrect(130, 118, 150, 188, 34), ORANGE)
    body.mark(fill(rrect(100, 240, 300, 14, 0), WHITE), shade(rrect(100, 270, 300, 50, 0), 0.14),
              shine(rrect(150, 124, 100, 6, 3), 0.4))
    body.detail(outlined(rrect(226, 150, 36, 40, 8), GLASS, 2.5))
    cockpit = t.part(2, 20.0, 104.0)
    bubble = kit.Poly(smooth([(186, 108), (120, 110), (52, 150), (24, 214), (48, 266), (120, 278), (186, 276)],
                             closed=False))
    cockpit.body(bubble, GLASS)
    cockpit.detail(outlined(circle(120, 176, 22), SKIN, 2.5))
    cockpit.detail(fill(kit.Poly(kit.arc(120, 172, 23, 21, 180, 360)), BLUE))
    cockpit.detail("".join(dot_eye(110, 180, 3.5)))
    cockpit.detail(smile(114, 190, 12, 5, 2.5))
    cockpit.detail(stroke([(96, 214), (150, 214)], METAL_DARK, 5))
    cockpit.mark(shine(ellipse(78, 160, 16, 30, rotation=30), 0.5), fill(rrect(0, 236, 200, 60, 0), ORANGE))
    body.behind(cockpit)
    rotor = t.part(1, 58.0, 4.0)
    rx, ry, rw, rh = rotor.inner()
    hub = (rotor.cx, rotor.cy + 6)
    for a, b in (((rx + 8, ry + 8), (rx + rw - 8, ry + rh - 8)), ((rx + 8, ry + rh - 8), (rx + rw - 8, ry + 8))):
        rotor.body(tube([a, hub, b], [10, 14, 10]), METAL_DARK)
    rotor.body(ellipse(hub[0], hub[1], 20, 12), METAL)
    mast = t.part(6, 176.0, 98.0)
    mx, my, mw, mh = mast.inner()
    mast.body(rrect(mast.cx - 8, my, 16, mh - 10, 4), METAL)
    mast.body(rrect(mx, my + mh - 18, mw, 18, 8), darker_of(ORANGE, 0.2))
    mast.behind(rotor)
    mast.behind(cockpit)
    body.behind(mast)
    tail_rotor = t.part(4, 346.0, 92.0)
    cx, cy = tail_rotor.cx, tail_rotor.cy
    for a in (62, -62):
        tail_rotor.body(ellipse(cx, cy, 38, 6, rotation=a), METAL_DARK)
    tail_rotor.body(circle(cx, cy, 7), METAL)
    body.behind(tail_rotor)
    for number, x, y in ((5, 86.0, 270.0), (7, 236.0, 296.0)):
        leg = t.part(number, x, y)
        lx, ly, lw, lh = leg.inner()
        leg.body(rrect(leg.cx - 5, ly, 10, lh - 30, 4), METAL_DARK)
        leg.body(circle(leg.cx, ly + lh - 19, 19), TYRE)
        leg.detail(fill(circle(leg.cx, ly + lh - 19, 7), METAL))
        leg.behind(body)
        leg.behind(cockpit)
