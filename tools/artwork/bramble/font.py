"""The bitmap font "Gabriela": white glyphs baked from Comfortaa Bold (SIL
Open Font License, from Debian's fonts-comfortaa) into one PNG page with an
AngelCode XML descriptor, and the licence beside them. Text fields tint the
white glyphs with their colour."""
import gzip
import io
from pathlib import Path

from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont

from . import lettering, paths

FACE = "Gabriela"
SIZE = 88            # the size most texts ask for; others scale from it
PADDING = 2          # transparent pixels around each glyph, against bleeding
SHEET_WIDTH = 1024
LICENCE = Path("/usr/share/doc/fonts-comfortaa/OFL.txt.gz")

CHARACTERS = (
    [chr(c) for c in range(0x20, 0x7F)]                       # ASCII
    + [chr(c) for c in range(0x400, 0x460)]                   # Cyrillic: Russian, Ukrainian, Belarusian
    + ["\u0490", "\u0491"]                                    # Ґ ґ
    + list("’‘“”«»–—…№ʼ·•©°×")
)


def _kerning(characters):
    """Pair adjustments of the font's GPOS table for the characters baked,
    in pixels at SIZE (glyph pairs and class pairs)."""
    font = TTFont(lettering.BOLD)
    cmap = font.getBestCmap()
    scale = SIZE / font["head"].unitsPerEm
    glyph_of = {ord(c): cmap[ord(c)] for c in characters if ord(c) in cmap}
    wanted = {g: cp for cp, g in glyph_of.items()}
    pairs = {}
    gpos = font["GPOS"].table
    for lookup in gpos.LookupList.Lookup:
        for sub in lookup.SubTable:
            if lookup.LookupType == 9:
                sub = sub.ExtSubTable
            if getattr(sub, "LookupType", lookup.LookupType) != 2:
                continue
            coverage = sub.Coverage.glyphs
            if sub.Format == 1:
                for first, pair_set in zip(coverage, sub.PairSet):
                    for record in pair_set.PairValueRecord:
                        value = getattr(record.Value1, "XAdvance", 0) if record.Value1 else 0
                        if value and first in wanted and record.SecondGlyph in wanted:
                            pairs.setdefault((wanted[first], wanted[record.SecondGlyph]), value)
            elif sub.Format == 2:
                class1 = sub.ClassDef1.classDefs
                class2 = sub.ClassDef2.classDefs
                for first in coverage:
                    if first not in wanted:
                        continue
                    row = sub.Class1Record[class1.get(first, 0)]
                    for second in wanted:
                        record = row.Class2Record[class2.get(second, 0)]
                        value = getattr(record.Value1, "XAdvance", 0) if record.Value1 else 0
                        if value:
                            pairs.setdefault((wanted[first], wanted[second]), value)
    # pairs under 2 px at the baked size are invisible at the sizes the game uses
    return {k: round(v * scale) for k, v in sorted(pairs.items()) if abs(round(v * scale)) >= 2}


def _glyph(font, ch):
    """The glyph's tight coverage and its box relative to the pen at the
    baseline, or None for a glyph that paints nothing (the space)."""
    scratch = Image.new("L", (3 * SIZE, 3 * SIZE), 0)
    ImageDraw.Draw(scratch).text((SIZE, 2 * SIZE), ch, font=font, fill=255, anchor="ls")
    box = scratch.getbbox()
    if box is None:
        return None, None
    return scratch.crop(box), (box[0] - SIZE, box[1] - 2 * SIZE)


def bake():
    font = ImageFont.truetype(lettering.BOLD, SIZE)
    ascent, descent = font.getmetrics()
    glyphs = [(ch, *_glyph(font, ch), round(font.getlength(ch))) for ch in CHARACTERS]

    # shelf packing in character order
    places = {}
    x = y = shelf = 0
    for ch, image, _, _ in glyphs:
        if image is None:
            places[ch] = (0, 0)
            continue
        cw, chh = image.width + 2 * PADDING, image.height + 2 * PADDING
        if x + cw > SHEET_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        places[ch] = (x, y)
        x += cw
        shelf = max(shelf, chh)
    height = 1
    while height < y + shelf:
        height *= 2

    alpha = Image.new("L", (SHEET_WIDTH, height), 0)
    chars = []
    for ch, image, offset, advance in glyphs:
        px, py = places[ch]
        if image is None:
            w = h = xoff = yoff = 0
        else:
            alpha.paste(image, (px + PADDING, py + PADDING))
            w, h = image.width + 2 * PADDING, image.height + 2 * PADDING
            xoff, yoff = offset[0] - PADDING, ascent + offset[1] - PADDING
        chars.append(f'    <char id="{ord(ch)}" x="{px}" y="{py}" width="{w}" height="{h}" xoffset="{xoff}" '
                     f'yoffset="{yoff}" xadvance="{advance}" page="0" chnl="15"/>')
    sheet = Image.new("RGBA", alpha.size, (255, 255, 255, 0))
    sheet.putalpha(alpha)

    kerning = _kerning(CHARACTERS)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<font>",
             f'    <info face="{FACE}" size="{SIZE}" bold="1" italic="0" charset="" unicode="1" stretchH="100" '
             f'smooth="1" aa="1" padding="{PADDING},{PADDING},{PADDING},{PADDING}" spacing="0,0"/>',
             f'    <common lineHeight="{ascent + descent}" base="{ascent}" scaleW="{SHEET_WIDTH}" '
             f'scaleH="{height}" pages="1" packed="0"/>',
             "    <pages>", f'        <page id="0" file="{FACE}.png"/>', "    </pages>",
             f'    <chars count="{len(chars)}">', *["    " + c for c in chars], "    </chars>",
             f'    <kernings count="{len(kerning)}">',
             *[f'        <kerning first="{a}" second="{b}" amount="{v}"/>' for (a, b), v in kerning.items()],
             "    </kernings>", "</font>"]
    buffer = io.BytesIO()
    sheet.save(buffer, format="PNG", optimize=True)
    return buffer.getvalue(), ("\n".join(lines) + "\n").encode("utf-8")


def write(out):
    png, xml = bake()
    out.file(paths.FONTS / f"{FACE}.png", png)
    out.file(paths.FONTS / f"{FACE}.xml", xml)
    notice = (f'The bitmap font "{FACE}" ({FACE}.png, {FACE}.xml) is baked by tools/artwork from\n'
              "Comfortaa Bold, Copyright 2011 The Comfortaa Project Authors, with Reserved Font\n"
              'Name "Comfortaa", licensed under the SIL Open Font License 1.1, reproduced below.\n'
              "It is a modified version and so does not carry the reserved name.\n\n")
    out.file(paths.FONTS / f"{FACE}-LICENSE.txt", notice.encode("utf-8") + gzip.decompress(LICENCE.read_bytes()))
