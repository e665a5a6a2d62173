"""The bitmap font of every label, and the TrueType font of the debug overlays."""

import re
from pathlib import Path

from kit import WHITE, Picture, job, text_shape
from kit.packing import pack, paste_pages
from kit.shapes import FONT, text_context

PROJECT = Path(__file__).resolve().parents[2]
SOURCE_SUFFIXES = {".h", ".cpp", ".inc", ".py", ".txt", ".json", ".xml"}
TRUETYPE = Path("/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf")

NAME = "000_wenzi_26"
SIZE = 25
LINE_HEIGHT = 26
BASE = 22
OUTLINE = 1.7


def characters():
    """ASCII, and every other character that the game's sources hold."""
    found = set(map(chr, range(32, 127)))
    for folder in "src", "content":
        for path in (PROJECT / folder).rglob("*"):
            if path.suffix in SOURCE_SUFFIXES:
                found.update(re.findall(r"[^\x00-\x7f]", path.read_text(encoding="utf-8")))
    return "".join(sorted(found))


def glyph(character):
    """The image of a character, and its offset from the top left of the line."""
    shape = text_shape(character, 0, -LINE_HEIGHT / 2, SIZE, align="left")
    image, (left, _, _, top) = Picture(line=OUTLINE).flat(shape, WHITE).trimmed(1)
    return image, round(left), round(-top)


@job(inputs=[characters], seconds=3)
def bitmap_font(out):
    held = characters()
    glyphs = [glyph(character) for character in held]
    images = [image for image, _, _ in glyphs]
    places = pack([image.size for image in images])
    (page,) = paste_pages(images, places)
    measure = text_context(SIZE)
    lines = [
        f'info face="{FONT}" size={SIZE} bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        'padding=0,0,0,0 spacing=1,1',
        f"common lineHeight={LINE_HEIGHT} base={BASE} scaleW={page.width} scaleH={page.height} pages=1 packed=0",
        f'page id=0 file="{NAME}.png"',
        f"chars count={len(held)}",
    ]
    for character, (image, left, top), (_, x, y) in zip(held, glyphs, places):
        lines.append(f"char id={ord(character)} x={x} y={y} width={image.width} height={image.height} xoffset={left} "
                     f"yoffset={top} xadvance={round(measure.text_extents(character).x_advance)} page=0 chnl=15")
    out.text(f"fonts/{NAME}.fnt", "\n".join(lines) + "\n")
    out.png(f"fonts/{NAME}.png", page)


@job
def debug_font(out):
    out.bytes("fonts/Marker Felt.ttf", TRUETYPE.read_bytes())
