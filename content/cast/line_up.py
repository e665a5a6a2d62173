"""The whole cast on one sheet. From content/: /usr/bin/python3 -m cast.line_up ../docs/cast.png"""

import sys

from enemies.roster import enemy_picture
from kit import INK, WHITE, Picture, linear, rect
from kit.palette import CREAM, GOLD, NIGHT

from . import portraits
from .clothes import FULL_SETS
from .guns import GUNS
from .headwear import FACE_WEAR, HATS, SCARVES
from .partners import PARTNERS

WIDTH, HEIGHT, MARGIN = 1600, 1290, 24
ENEMY_NAMES = ("Gummy bear", "Jelly", "Cupcake", "Cherry bomb", "Melon bomb", "Catapult", "Fries archer", "Sausage",
               "Burger Overlord", "His last form")


def shelf(sheet, bottom, height, pictures, scale, names=(), floor=22):
    """A panel with the pictures standing side by side, each taking room by its width."""
    sheet.draw(rect(MARGIN, bottom, WIDTH - 2 * MARGIN, height, 22), CREAM, light=False, depth=5)
    spans = [picture.visible_bounds()[::2] for picture in pictures]
    gap = (WIDTH - 2 * MARGIN - sum(right - left for left, right in spans) * scale) / (len(pictures) + 1)
    x = MARGIN + gap
    for index, (picture, (left, right)) in enumerate(zip(pictures, spans)):
        sheet.place(picture, (x - left * scale, bottom + floor), scale)
        if names:
            sheet.text(names[index], x + (right - left) * scale / 2, bottom + 22, 22, INK, line=0)
        x += (right - left) * scale + gap


def line_up():
    sheet = Picture(WIDTH, HEIGHT).fill(rect(0, 0, WIDTH, HEIGHT), NIGHT)
    sheet.text("Tamo: the cast", WIDTH / 2, 1245, 56, linear((0, 1270), (0, 1225), WHITE, GOLD), line=4)
    friends = [portraits.hero(view=2, line=4)] + [portraits.partner(n, view=1 + (n in (2, 4, 6)), line=4)
                                                  for n in PARTNERS]
    shelf(sheet, 850, 350, friends, 0.84, ["Tamo", *(partner.look.__name__ for partner in PARTNERS.values())], 62)
    shelf(sheet, 570, 264, [enemy_picture(number) for number in range(1, 11)], 0.41, ENEMY_NAMES, 58)
    shelf(sheet, 444, 110, [portraits.weapon(number) for number in GUNS], 0.6, floor=34)
    outfits = zip(HATS, (201, 209, 203, 204, 205, 206, 207, 208, 211, 202, 210, 212))
    shelf(sheet, 234, 194, [portraits.hero(weapon=None, costumes=outfit) for outfit in outfits], 0.47)
    others = [portraits.hero(weapon=None, costumes=[number]) for number in (*SCARVES, *FACE_WEAR, *FULL_SETS)]
    shelf(sheet, 24, 194, others, 0.47, floor=30)
    return sheet


if __name__ == "__main__":
    line_up().save(sys.argv[1])
