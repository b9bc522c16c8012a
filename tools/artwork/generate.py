#!/usr/bin/python3
"""Regenerates the game's artwork: every symbol drawing of the manifest
(artwork/textures/**.svg), the atlas layouts, the particle images and the
bitmap font. Deterministic: a re-run rewrites nothing.

    tools/artwork/generate.py                  everything
    tools/artwork/generate.py --only buttons   the drawings of some modules
    tools/artwork/generate.py --check          exit 1 if anything would change
    tools/artwork/generate.py --contact-sheet sheet.png
"""
import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from bramble import manifest, modules  # noqa: E402
from bramble.output import Output  # noqa: E402


def draw(symbols, out, only):
    sources = []
    for symbol in symbols:
        if symbol.source not in sources:
            sources.append(symbol.source)
    for source in sources:
        if only and source not in only:
            continue
        mine = [s for s in symbols if s.source == source]
        module = modules.load(source)
        if module is None:
            print(f"{source}: no drawing module yet, {len(mine)} symbols left as they are")
            continue
        out.expect(mine)
        module.draw(mine, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--only", help="comma-separated drawing modules; skips the other outputs")
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a file would change")
    parser.add_argument("--contact-sheet", metavar="PNG", help="also render every drawing into one labelled sheet")
    args = parser.parse_args()

    symbols = manifest.read()
    out = Output(check_only=args.check)
    only = set(args.only.split(",")) if args.only else None
    draw(symbols, out, only)
    if out.missing():
        sys.exit(f"not drawn by their modules: {', '.join(out.missing()[:10])}")
    if not only:
        from bramble import atlases, particles, font
        atlases.write(symbols, out)
        particles.write(out)
        font.write(out)
    print(out.report())
    if args.contact_sheet:
        from bramble import contact
        contact.write(symbols, Path(args.contact_sheet))
    if args.check and out.written:
        sys.exit(1)


if __name__ == "__main__":
    main()
