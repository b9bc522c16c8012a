"""The artwork generator: draws every artwork symbol of the manifest as SVG,
and bakes the atlas layouts, particle images and the bitmap font."""
