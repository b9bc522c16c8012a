"""The night-city backdrops (two skies and four city layers each), the
drifting clouds and the twinkling stars.

Skies are opaque over the whole canvas (they are drawn without blending).
City layers are opaque along their whole bottom edge and width, transparent
above the roofs, and get darker and lower the nearer they are; they are
clipped to their view box, so the skyline may run off both sides."""
from ..style import PALETTE, mix, rng
from ..svg import Drawing, Path, circle, circle_d, g, path, polygon_d, rect, rounded_rect_d, star_points


def rect_d(x, y, w, h):
    return polygon_d([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])

THEMES = {
    "2013": {"sky": ("#0B1433", "#24386E", "#3A5594"), "moon": PALETTE["moon"],
             "layers": ["#0A0F24", "#131C3F", "#1F2C5C", "#34477F"], "window": PALETTE["window"]},
    "2014": {"sky": ("#120B30", "#35245F", "#6A4A8E"), "moon": "#FFE3F1",
             "layers": ["#0E0A22", "#1C1440", "#2D2160", "#473584"], "window": "#FFC2E0"},
}

# Per layer (1 nearest .. 4 farthest): building heights as shares of the layer
# height, building widths, window size and how many windows are lit.
LAYERS = {
    1: {"heights": (0.35, 0.95), "widths": (40, 95), "window": 5.0, "lit": 0.4, "glow": 0.95},
    2: {"heights": (0.35, 0.96), "widths": (35, 85), "window": 5.0, "lit": 0.35, "glow": 0.85},
    3: {"heights": (0.3, 0.96), "widths": (30, 75), "window": 4.5, "lit": 0.32, "glow": 0.75},
    4: {"heights": (0.3, 0.97), "widths": (30, 70), "window": 4.0, "lit": 0.3, "glow": 0.6},
}


def sky(d: Drawing, theme):
    w, h = d.symbol.width, d.symbol.height
    top, middle, bottom = THEMES[theme]["sky"]
    fill = d.linear([(0, top), (0.6, middle), (1, bottom)], 0, 0, 0, h)
    r = rng(d.symbol.short)
    parts = [rect(0, 0, w, h, fill=fill)]
    # faint dust of stars; the bright twinkling ones are separate images
    for _ in range(90):
        parts.append(circle(r.uniform(4, w - 4), r.uniform(4, h * 0.7), r.uniform(0.6, 1.6), fill="#FFFFFF",
                            fill_opacity=round(r.uniform(0.15, 0.5), 2)))
    mx, my = (610, 170) if theme == "2013" else (150, 210)
    halo = d.radial([(0, THEMES[theme]["moon"], 0.35), (1, THEMES[theme]["moon"], 0)], mx, my, 120)
    parts.append(circle(mx, my, 120, fill=halo))
    if theme == "2013":  # a crescent: the disc clipped to all but a bite (a mask would cost a full-size pass)
        bite = d.clip(path(rect_d(0, 0, w, h) + circle_d(mx + 22, my - 14, 46), clip_rule="evenodd"))
        parts.append(circle(mx, my, 52, fill=THEMES[theme]["moon"], clip_path=bite))
    else:
        parts.append(circle(mx, my, 52, fill=THEMES[theme]["moon"]))
        parts += [circle(mx - 16, my - 10, 9, fill="#000000", fill_opacity=0.08),
                  circle(mx + 14, my + 16, 12, fill="#000000", fill_opacity=0.07),
                  circle(mx + 18, my - 20, 6, fill="#000000", fill_opacity=0.08)]
    # a low haze over the horizon, where the city stands
    haze = d.linear([(0, bottom, 0), (1, mix(bottom, "#FFFFFF", 0.15), 0.8)], 0, h * 0.6, 0, h)
    parts.append(rect(0, h * 0.6, w, h * 0.4, fill=haze))
    return g(*parts)


def city(d: Drawing, theme, layer):
    w, h = d.symbol.width, d.symbol.height
    params = LAYERS[layer]
    colour = THEMES[theme]["layers"][layer - 1]
    window = THEMES[theme]["window"]
    r = rng(d.symbol.short)
    silhouette = Path()
    extras, windows = [], []
    x = -r.uniform(0, 20)
    while x < w:
        bw = r.uniform(*params["widths"])
        top = h * (1 - r.uniform(*params["heights"]))
        left, right = x, x + bw
        silhouette.M(left, h + 1).V(top).H(right).V(h + 1).Z()
        roof = r.random()
        if roof < 0.2:   # gable
            extras.append(polygon_d([(left, top + 0.5), ((left + right) / 2, top - bw * 0.3), (right, top + 0.5)]))
        elif roof < 0.35:   # dome
            rr = bw * 0.3
            extras.append(Path().M((left + right) / 2 - rr, top + 0.5)
                          .A(rr, rr * 0.8, 0, False, True, (left + right) / 2 + rr, top + 0.5).Z().d)
        elif roof < 0.5:   # antenna
            ax = left + bw * r.uniform(0.3, 0.7)
            extras.append(Path().M(ax - 1.2, top + 0.5).V(top - h * 0.12).H(ax + 1.2).V(top + 0.5).Z().d)
            extras.append(circle_d(ax, top - h * 0.12, 2.2))
        elif roof < 0.6:   # step
            extras.append(Path().M(left + bw * 0.2, top + 0.5).V(top - h * 0.06).H(right - bw * 0.2).V(top + 0.5)
                          .Z().d)
        size = params["window"]
        gap = size * 1.9
        cols = max(1, int((bw - gap) // gap))
        rows = max(0, int((h - top - gap) // gap))
        x0 = left + (bw - cols * gap) / 2 + (gap - size) / 2
        for row in range(rows):
            for col in range(cols):
                if r.random() < params["lit"]:
                    windows.append(rect(x0 + col * gap, top + gap * 0.8 + row * gap, size, size * 1.25,
                                        fill=window, fill_opacity=params["glow"]))
        x = right
    clip = d.clip(rect(0, 0, w, h))
    body = path(silhouette.d + "".join(extras), fill=colour)
    return g(body, *windows, clip_path=clip)


def cloud(d: Drawing):
    """Puffs over a flat bottom, white and slightly see-through."""
    w, h = d.symbol.width, d.symbol.height
    r = rng(d.symbol.short)
    base_y = h - 2
    count = 4 + int(w // 110)
    # one winding direction for every piece, so the pieces unite
    shapes = rounded_rect_d(w * 0.06, base_y - h * 0.32, w * 0.88, h * 0.32, h * 0.16)
    for k in range(count):
        t = (k + 0.5) / count
        radius = min(h * r.uniform(0.28, 0.45) * (1.2 - abs(t - 0.5)), h - 4)
        cx = 2 + radius + t * (w - 4 - 2 * radius) if count > 1 else w / 2
        cy = base_y - radius * r.uniform(0.55, 1.0)
        radius = min(radius, cy - 2, base_y - cy + radius)
        shapes += circle_d(cx, max(cy, radius + 2), radius)
    clip = d.clip(rect(0, 0, w, base_y))
    shade = d.linear([(0, "#FFFFFF", 0), (1, "#C9D6EE", 0.9)], 0, h * 0.45, 0, base_y)
    return g(g(path(shapes, fill="#FFFFFF"), path(shapes, fill=shade), clip_path=clip), opacity="0.85")


def star(d: Drawing):
    s = d.symbol.width
    c = s / 2
    glow = d.radial([(0, "#FFFFFF", 0.7), (0.4, "#FFFFFF", 0.2), (1, "#FFFFFF", 0)], c, c, c - 0.5)
    spikes = polygon_d(star_points(c, c, c - 1, c * 0.16, 4))
    return g(circle(c, c, c - 0.5, fill=glow), path(spikes, fill="#FFFFFF"), circle(c, c, c * 0.18, fill="#FFFFFF"))


def draw(symbols, out):
    for symbol in symbols:
        d = Drawing(symbol)
        name = symbol.short
        if name.startswith("MenuBackground"):
            theme = name[len("MenuBackground"):len("MenuBackground") + 4]
            rest = name[len("MenuBackground") + 4:]
            d.add(city(d, theme, int(rest[4:])) if rest else sky(d, theme))
        elif name.startswith("Cloud"):
            d.add(cloud(d))
        else:
            d.add(star(d))
        out.svg(symbol, d.svg())
