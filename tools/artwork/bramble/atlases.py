"""The five atlas layouts: for each atlas, one SubTexture per listed symbol,
named by its short name, exactly its design size, at whole-unit positions
with a gutter between entries, packed on shelves into the smallest sheet
within 2048 x 2048 design units."""
import math

from . import manifest, paths

GUTTER = 4          # design units between entries: at least 2 px at texture scale 0.5
MAX_SIDE = 2048

ATLASES = {
    "CommonTexturesAtlas1": ["Cloud3", "Cloud2", "Cloud1", "WhiteStarSmall", "WhiteStarMedium", "WhiteStarBig",
                             "MenuBackground2014City4", "MenuBackground2013City4", "MenuBackground2014",
                             "MenuBackground2013"],
    "CommonTexturesAtlas2": ["MenuBackground2014City3", "MenuBackground2014City2", "MenuBackground2014City1",
                             "MenuBackground2013City3", "MenuBackground2013City2", "MenuBackground2013City1"],
    "CommonTexturesAtlas3": ["ConfirmUpButton", "ConfirmDownButton", "CloseUpButton", "CloseDownButton",
                             "BackUpButton", "BackDownButton", "DialogBackground"],
    "GameTexturesAtlas": ["PauseAd", "BestScore", "CandyJar", "RestartUpButton", "RestartDownButton",
                          "PauseUpButton", "PauseDownButton", "NextUpButton", "NextDownButton", "MenuUpButton",
                          "MenuDownButton", "ContinueUpButton", "ContinueDownButton"],
}


def _frames(stem, count, sep=""):
    return [f"{stem}{sep}{n}" for n in range(count, 0, -1)]


ATLASES["GameItemsAtlas"] = (
    [f"LaserEffectRedStringState{n}" for n in (4, 3, 2, 1)] + ["LaserEffectRedRight", "LaserEffectRedLeft"]
    + [f"LaserEffectBlueStringState{n}" for n in (4, 3, 2, 1)] + ["LaserEffectBlueRight", "LaserEffectBlueLeft"]
    + ["TimerPlus", "TimerMinus", "TimeMachine", "Shield", "FrostEffect", "CandyLollipop", "CandyJar",
       "CandyHorn", "CandyBoy"]
    + _frames("EnergyBallPurpleState", 6)
    + _frames("BoxMetalDamagedD", 13) + _frames("BoxMetalDamagedC", 13) + _frames("BoxMetalDamagedB", 13)
    + _frames("BoxMetalDamagedA", 13) + _frames("box_metal_grey_state", 13, "_") + _frames("BoxWoodTnt", 13)
    + _frames("BoxWoodDamaged", 13) + _frames("box_brown_state", 13, "_") + _frames("PaperBoxGreen", 13)
    + _frames("PaperBoxYellow", 13) + _frames("PaperBoxRed", 13))


def pack(entries, width_limit):
    """Shelf packing, tallest first (ties in list order). Returns
    {name: (x, y)} and the sheet's extent, or None when it does not fit."""
    order = sorted(range(len(entries)), key=lambda i: (-entries[i][2], i))
    places = {}
    x = y = shelf = 0
    extent_w = extent_h = 0.0
    for i in order:
        name, w, h = entries[i]
        if x > 0 and x + w > width_limit:
            x, y, shelf = 0, y + shelf, 0
        places[name] = (x, y)
        extent_w, extent_h = max(extent_w, x + w), max(extent_h, y + h)
        x = math.ceil(x + w + GUTTER)
        shelf = max(shelf, math.ceil(h + GUTTER))
    if extent_w > MAX_SIDE or extent_h > MAX_SIDE:
        return None
    return places, extent_w, extent_h


def best_packing(entries):
    widest = max(w for _, w, _ in entries)
    best = None
    for limit in range(math.ceil(widest), MAX_SIDE + 1, 8):
        result = pack(entries, limit)
        if result and (best is None or result[1] * result[2] < best[1] * best[2]):
            best = result
    if best is None:
        raise ValueError("atlas does not fit 2048 x 2048")
    return best


def layout_xml(names, symbols) -> str:
    table = manifest.by_short(symbols)
    entries = [(n, table[n].width, table[n].height) for n in names]
    places, _, _ = best_packing(entries)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<TextureAtlas>"]
    for name in names:
        x, y = places[name]
        s = table[name]
        lines.append(f'    <SubTexture name="{name}" x="{x}" y="{y}" width="{s.width_text}" height="{s.height_text}"/>')
    lines.append("</TextureAtlas>")
    return "\n".join(lines) + "\n"


def write(symbols, out):
    for atlas, names in ATLASES.items():
        out.file(paths.ATLASES / f"{atlas}.xml", layout_xml(names, symbols).encode("utf-8"))
