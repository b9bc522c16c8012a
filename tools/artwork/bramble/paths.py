"""Where the generator reads and writes, relative to the repository root."""
from pathlib import Path

REPO = Path(__file__).resolve().parents[3]
TEXTURES = REPO / "artwork" / "textures"      # manifest.tsv and the SVG drawings
MANIFEST = TEXTURES / "manifest.tsv"
ASSETS = REPO / "assets"
ATLASES = ASSETS / "textures"                 # "../textures/X.xml" at run time
PARTICLES = ASSETS / "textures" / "particles"
FONTS = ASSETS / "fonts"
