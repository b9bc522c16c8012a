"""Toys of simple solids: the letter cubes, the ring pyramid, the beach ball,
the toy phone and the toy piano."""
import math

from ..style import INK
from . import kit
from .kit import circle, ellipse, polygon, rrect, tube
from .looks import (BERRY, BLUE, CREAM, GOLD, GREEN, ORANGE, PLUM, RED, SKY, TEAL, WHITE, YELLOW, darker_of,
                    fill, letters, lighter_of, outlined, shade, shine, stroke)
from . import design


def cube(p, colour, letter, depth=0.24, letter_colour=WHITE):
    """A block seen from the front, a little from above and from the right:
    front face, top and side, with a letter on the front."""
    x, y, w, h = p.inner()
    dx = w * depth
    dy = dx * 0.82
    fw, fh = w - dx, h - dy
    front = polygon([(x, y + dy), (x + fw, y + dy), (x + fw, y + h), (x, y + h)], r=7)
    top = polygon([(x, y + dy), (x + dx, y), (x + w, y), (x + fw, y + dy)], r=4)
    side = polygon([(x + fw, y + dy), (x + w, y), (x + w, y + h - dy), (x + fw, y + h)], r=4)
    p.body(top, lighter_of(colour, 0.35))
    p.body(side, darker_of(colour, 0.2))
    p.body(front, colour)
    inset = min(fw, fh) * 0.12
    panel = polygon([(x + inset, y + dy + inset), (x + fw - inset, y + dy + inset),
                     (x + fw - inset, y + h - inset), (x + inset, y + h - inset)], r=6)
    p.detail(fill(panel, lighter_of(colour, 0.18)))
    p.detail(letters(letter, min(fw, fh) * 0.72, x + fw / 2, y + dy + fh / 2, fill=letter_colour, stroke=INK,
                     stroke_width=2.5, stroke_linejoin="round"))
    p.mark(shine(polygon([(x, y + dy), (x + fw, y + dy), (x + fw, y + dy + fh * 0.12), (x, y + dy + fh * 0.12)]),
                 0.3))


@design("Cubes")
def cubes(t):
    b4 = t.part(4, 56.7, 396 - 150.91 - 20)
    b1 = t.part(1, 56.7 + 137.8 + 1.5, 396 - 138.6 - 20)
    b3 = t.part(3, 130, 0)
    b3.y = round(b1.y + 16 - b3.h, 3)
    b2 = t.part(2, 150, 0)
    b2.y = round(b3.y + 20 - b2.h, 3)
    cube(b4, RED, "A")
    cube(b1, BLUE, "B")
    cube(b3, GREEN, "C")
    cube(b2, YELLOW, "D", letter_colour=ORANGE)
    b4.behind(b3)
    b1.behind(b3)
    b3.behind(b2)


@design("Piramidka")
def piramidka(t):
    colours = {2: BLUE, 3: GREEN, 4: YELLOW, 5: ORANGE, 6: RED}
    tops = {6: 306.0, 5: 248.0, 4: 199.5, 3: 158.0, 2: 117.0}
    rings = {}
    for k in range(6, 1, -1):
        size = t.symbols[f"PiramidkaPart{k}"]
        p = t.part(k, 200 - size.width / 2, tops[k] - 3)
        x, y, w, h = p.inner()
        p.body(kit.rrect(x, y, w, h, h / 2), colours[k])
        p.mark(shine(kit.rrect(x + h * 0.35, y + h * 0.12, w - h * 0.7, h * 0.22, h * 0.11), 0.45),
               shade(kit.rrect(x + h * 0.2, y + h * 0.68, w - h * 0.4, h * 0.5, h * 0.25), 0.18))
        rings[k] = p
    for k in range(6, 2, -1):
        rings[k].behind(rings[k - 1])
    top = t.part(1, 200 - 58.6201 / 2, 4)
    x, y, w, h = top.inner()
    r = w / 2
    top.body(kit.rrect(200 - 9, y + r * 1.6, 18, h - r * 1.6, 4), lighter_of(YELLOW, 0.2))
    top.body(polygon([(200 - r * 0.55, y + r * 1.5), (200 + r * 0.55, y + r * 1.5), (200 + r * 0.3, y + r * 2.35),
                      (200 - r * 0.3, y + r * 2.35)], r=3), PLUM)
    top.body(kit.circle(200, y + r, r), BERRY)
    top.mark(shine(kit.circle(200 - r * 0.35, y + r * 0.6, r * 0.32), 0.55))
    top.behind(rings[2])


def _bent(p, q, bend, n=40):
    """A gently bent line from p to q (a quadratic curve)."""
    mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
    dx, dy = q[0] - p[0], q[1] - p[1]
    cx, cy = mx - dy * bend, my + dx * bend
    return [((1 - t) ** 2 * p[0] + 2 * (1 - t) * t * cx + t * t * q[0],
             (1 - t) ** 2 * p[1] + 2 * (1 - t) * t * cy + t * t * q[1]) for t in (i / n for i in range(n + 1))]


@design("Ball")
def ball(t):
    """A beach ball seen a little from above: six gores around the cap."""
    cx, cy, r = 200.0, 200.0, 175.0
    pole = (128.0, 103.5)
    bend = -0.043
    seams = [192.0, 243.4, 290.2, 360.7, 425.0, 487.0, 552.0]   # where the gores meet the rim, degrees
    order = [1, 2, 3, 5, 6, 7]
    colours = {1: RED, 2: WHITE, 3: BLUE, 5: YELLOW, 6: WHITE, 7: GREEN}
    cap_r = 17.3
    cap = t.part_around(4, (pole[0] - cap_r - 2, pole[1] - cap_r - 2, pole[0] + cap_r + 2, pole[1] + cap_r + 2))
    cap.body(kit.circle(pole[0], pole[1], cap_r), WHITE)
    cap.mark(shine(kit.circle(pole[0] - 5, pole[1] - 5, 6), 0.6))
    glow = kit.ellipse(cx - 62, cy - 78, 78, 52, rotation=-35)
    dusk = kit.Holed(kit.circle(cx, cy, r + 10), kit.circle(cx - 22, cy - 26, r - 8))
    half = kit.OUT / 2 + kit.GAP / 2          # each gore's outline ends half a gap short of the seam
    hidden = cap_r + kit.CUT                   # what the cap cuts away around the pole
    rim = r - kit.OUT / 2

    def side(seam, toward):
        """The seam moved by `half` towards the gore on side `toward` (+1: clockwise)."""
        out = []
        for i, (x, y) in enumerate(seam):
            a, b = seam[max(0, i - 1)], seam[min(len(seam) - 1, i + 1)]
            dx, dy = b[0] - a[0], b[1] - a[1]
            length = math.hypot(dx, dy)
            out.append((x - dy / length * half * toward, y + dx / length * half * toward))
        inside = [q for q in out if math.hypot(q[0] - cx, q[1] - cy) < rim
                  and math.hypot(q[0] - pole[0], q[1] - pole[1]) > hidden - 6]
        return inside

    lines = [_bent(pole, (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))), bend, 60)
             for a in seams]
    for i, number in enumerate(order):
        start = side(lines[i], +1)
        end = side(lines[i + 1], -1)
        a0 = math.degrees(math.atan2(start[-1][1] - cy, start[-1][0] - cx))
        a1 = math.degrees(math.atan2(end[-1][1] - cy, end[-1][0] - cx))
        a1 += 360 * math.ceil((a0 - a1) / 360)
        b0 = math.degrees(math.atan2(end[0][1] - pole[1], end[0][0] - pole[0]))
        b1 = math.degrees(math.atan2(start[0][1] - pole[1], start[0][0] - pole[0]))
        b1 += 360 * math.ceil((b0 - b1) / 360)
        outline = start + kit.arc(cx, cy, rim, rim, a0, a1, step=3)[1:-1] + end[::-1] \
            + kit.arc(pole[0], pole[1], hidden - 6, hidden - 6, b0, b1, step=2)[1:-1]
        gore = kit.Poly(kit.dedupe(outline))
        seen = [q for q in gore.points if math.hypot(q[0] - pole[0], q[1] - pole[1]) > hidden]
        extent = (min(q[0] for q in seen) - kit.OUT / 2, min(q[1] for q in seen) - kit.OUT / 2,
                  max(q[0] for q in seen) + kit.OUT / 2, max(q[1] for q in seen) + kit.OUT / 2)
        p = t.part_around(number, extent)
        p.body(gore, colours[number])
        p.mark(shine(glow, 0.32), shade(dusk, 0.14))
        p.behind(cap)


@design("Phone")
def phone(t):
    """A toy rotary phone: handset on top, a dial of ten coloured buttons."""
    dy = -28.0
    body = t.part(15, 123.0, 172.0 + dy)
    bx, by, bw, bh = body.inner()
    body.body(polygon([(bx + 18, by), (bx + bw - 18, by), (bx + bw, by + bh), (bx, by + bh)], r=16), RED)
    body.mark(shine(rrect(bx + 24, by + 6, bw - 48, 6, 3), 0.4), shade(rrect(bx - 4, by + bh - 20, bw + 8, 24, 0),
                                                                        0.16))
    handset = t.part(1, 140.8, 80.0 + dy)
    hx, hy, hw, hh = handset.inner()
    handset.body(tube([(hx + 24, hy + hh - 26), (hx + 30, hy + 20), (hx + hw / 2, hy + 13), (hx + hw - 30, hy + 20),
                       (hx + hw - 24, hy + hh - 26)], [26, 24, 22, 24, 26]), RED)
    for side in (0, 1):
        cx = hx + 23 + side * (hw - 46)
        handset.body(ellipse(cx, hy + hh - 14, 23, 14), darker_of(RED, 0.1))
    handset.mark(shine(rrect(hx + 36, hy + 6, hw - 72, 5, 2.5), 0.45))
    body.behind(handset)
    dial = t.part(3, 123.7, 196.0 + dy)
    cx, cy = 200.0, dial.cy
    dial.body(ellipse(cx, cy, 73.8, 77.7), CREAM)
    dial.mark(shade(kit.Holed(ellipse(cx, cy, 80, 84), ellipse(cx - 6, cy - 6, 70, 74)), 0.14))
    body.behind(dial)
    colours = [RED, ORANGE, YELLOW, GREEN, TEAL, SKY, BLUE, PLUM, BERRY, RED]
    for k, number in enumerate(range(4, 14)):
        angle = math.radians(-60 - 30 * k)
        size = t.symbols[f"PhonePart{number}"]
        px, py = cx + 52 * math.cos(angle), cy + 54 * math.sin(angle)
        button = t.part(number, px - size.width / 2, py - size.height / 2)
        button.body(ellipse(px, py, size.width / 2 - 2.5, size.height / 2 - 2.5), colours[k])
        button.detail(letters(str((k + 1) % 10), 14, px, py, fill=WHITE))
        dial.behind(button)
    stop = t.part(2, cx + 48, cy - 10)
    sx, sy, sw, sh = stop.inner()
    stop.body(polygon([(sx, sy), (sx + sw, sy + sh * 0.3), (sx + sw, sy + sh), (sx + 4, sy + sh * 0.7)], r=3),
              "#AEB8C4")
    dial.behind(stop)
    hub = t.part(14, cx - 43.8501 / 2, cy - 30.9253 / 2)
    hub.body(ellipse(cx, cy, 19.4, 12.9), YELLOW)
    hub.mark(shine(ellipse(cx - 6, cy - 5, 7, 4), 0.6))
    dial.behind(hub)


@design("Pianino")
def pianino(t):
    """A toy upright piano with rainbow keys, a rosette on its front, music
    on its stand and notes in the air."""
    body = t.part(17, 11.0, 124.0)
    body.body(rrect(36, 320, 28, 75, 6), darker_of(BERRY, 0.25))
    body.body(rrect(336, 320, 28, 75, 6), darker_of(BERRY, 0.25))
    body.body(rrect(20, 142, 360, 190, 14), BERRY)
    body.body(rrect(13.5, 126.5, 373.01, 26, 10), darker_of(BERRY, 0.2))
    body.body(rrect(24, 254, 352, 20, 6), darker_of(BERRY, 0.3))
    body.mark(shine(rrect(24, 146, 340, 8, 4), 0.35))
    for x in (60, 340):
        body.detail(outlined(circle(x, 200, 14), GOLD, 2.5))
    keys = [9, 10, 11, 12, 13, 14, 15, 16]
    colours = [RED, ORANGE, YELLOW, GREEN, TEAL, SKY, BLUE, PLUM]
    x = 40.4
    for number, colour in zip(keys, colours):
        key = t.part(number, x, 262.0)
        kx, ky, kw, kh = key.inner()
        key.body(rrect(kx, ky, kw, kh, (3, 3, 10, 10)), colour)
        key.mark(shine(rrect(kx + 4, ky + 6, 6, kh - 20, 3), 0.45))
        body.behind(key)
        x += key.w + 1.5
    rosette = t.part(2, 200 - 121.167 / 2, 136.0)
    rc = (200.0, rosette.cy)
    for k in range(8):
        a = math.pi * k / 4
        rosette.body(circle(rc[0] + 38 * math.cos(a), rc[1] + 38 * math.sin(a), 20.5), GOLD)
    rosette.body(circle(*rc, 40), YELLOW)
    rosette.merged = True
    rosette.detail(outlined(circle(*rc, 22), ORANGE, 2.5))
    body.behind(rosette)
    stand = t.part(1, 200 - 166.724 / 2, 60.0)
    sx, sy, sw, sh = stand.inner()
    stand.body(rrect(sx, sy, sw, sh, 6), WHITE)
    for k in range(4):
        stand.detail(stroke([(sx + 12, sy + 14 + k * 10), (sx + sw - 12, sy + 14 + k * 10)], "#9AA7B8", 1.6))
    for k, (nx, ny) in enumerate(((sx + 30, sy + 36), (sx + 60, sy + 26), (sx + 96, sy + 40), (sx + 128, sy + 30))):
        stand.detail(_note_mark(nx, ny, 6))
    body.behind(stand)
    notes = ((6, 22.0, 30.0, BLUE), (3, 74.0, 86.0, RED), (5, 92.0, 6.0, GREEN), (7, 302.0, 18.0, ORANGE),
             (4, 356.0, 62.0, PLUM), (8, 300.0, 78.0, TEAL))
    for number, x, y, colour in notes:
        note = t.part(number, x, y)
        nx, ny, nw, nh = note.inner()
        r = nw * 0.26
        note.body(polygon([(nx + r * 1.6, ny + nh - r * 0.9), (nx + r * 1.6, ny), (nx + nw, ny + nh * 0.22),
                           (nx + nw, ny + nh * 0.42), (nx + r * 1.6 + 7, ny + nh * 0.26),
                           (nx + r * 1.6 + 7, ny + nh - r * 0.9)], r=2), colour)
        note.body(ellipse(nx + r * 1.15, ny + nh - r * 0.85, r * 1.1, r * 0.78, rotation=-20), colour)
        note.mark(shine(ellipse(nx + r, ny + nh - r * 1.1, r * 0.4, r * 0.25, rotation=-20), 0.5))


def _note_mark(x, y, r):
    return (fill(ellipse(x, y, r, r * 0.75, rotation=-20), "#2B2530")
            + stroke([(x + r * 0.9, y), (x + r * 0.9, y - r * 3)], "#2B2530", 1.8))
