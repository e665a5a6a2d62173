"""The carried weapons' icons and the ammunition counter."""

from cast import portraits
from cast.guns import GUNS
from kit import *
from kit.palette import CHOCOLATE, CREAM, FRIENDLY_CYAN, GOLD, LIME, MINT, NIGHT, ORANGE, PINK, RED, SKY, STEEL, YELLOW
from menus.glyphs import glyph
from menus.style import DUSK, plate, sunburst, vertical

from .status import FOLDER, filling, tube

FAMILY_COLOURS = {1: SKY, 2: MINT, 3: "#B79BF0", 4: YELLOW, 5: PINK}
SPENT = alpha(NIGHT, 0.6)
GAUGE_HEIGHT, GAUGE_RIM, GAUGE_END = 26, 5, 16


def weapon_icon(weapon=None):
    p, window = Picture(62, 62), box(31, 33, 49, 46, 11)
    plate(p, box(31, 33, 58, 54, 15), CREAM if weapon else STEEL, lip=3, line=2, shine=False).flat(window, DUSK, 1.2)
    if not weapon:
        return p.fill(glyph("paw", 31, 33, 26), alpha(WHITE, 0.25))
    sunburst(p, window, (31, 33), FAMILY_COLOURS[weapon // 10])
    return p.fit(Picture().place(portraits.weapon(weapon, 4.5), rotate=24), 31, 33, 58, 54)


def cartridge(is_full):
    """So slim that a row of them shares its outlines."""
    p = Picture(5, 18).fill(rect(0, 1, 5, 17), INK if is_full else SPENT)
    body = rect(0.5, 2.5, 3.5, 14, 1.6)
    return p.fill(body, vertical(body, WHITE, (0.35, YELLOW), (0.4, GOLD), ORANGE) if is_full else alpha(WHITE, 0.22))


def shell():
    shape = rect(4, 3, 12, 20, 3)
    return shape, Picture(20, 26, 1.6).draw(shape, RED, depth=3, marks=[(rect(0, 0, 20, 9), GOLD)])


def battery():
    shape = rect(3.5, 3, 13, 18, 3) | rect(7, 19, 6, 4.5, 1)
    return shape, Picture(20, 26, 1.6).draw(shape, FRIENDLY_CYAN, depth=2).flat(glyph("bolt", 10, 12, 12), WHITE, 0.9)


def grenade():
    shape = circle(12, 11.5, 9) | rect(9, 18, 6, 5.5, 1.5)
    p = Picture(24, 26, 1.6).draw(shape, LIME, depth=3, marks=[(rect(0, 19.5, 24, 7), CHOCOLATE)])
    return shape, p.gloss(8.5, 14.5, 2.6)


def gauge():
    inside = GAUGE_HEIGHT - 2 * GAUGE_RIM
    fill_end = Picture(GAUGE_END, inside).place(filling(40, inside, ORANGE, 5), (GAUGE_RIM, 0))
    return {"_xc_k1": tube(GAUGE_END, GAUGE_HEIGHT, GAUGE_RIM, 0, 60),
            "_xc_k2": tube(32, GAUGE_HEIGHT, GAUGE_RIM, -20, 60),
            "_xc1": fill_end, "_xc2": filling(32, inside, ORANGE)}


@job
def weapon_icons(out):
    for weapon in 0, *GUNS:
        out.png(f"{FOLDER}/weapon/battleui_wuqitubiao{weapon}.png", weapon_icon(weapon))


@job
def ammunition(out):
    pictures = {"1jiqiang": cartridge(True), "1jiqiang_h": cartridge(False)}
    for name, (shape, full) in {"2xiandanqiang": shell(), "3jiguangqiang": battery(),
                                "5liudanqiang": grenade()}.items():
        pictures |= {name: full, f"{name}_h": Picture(*full.frame[2:]).flat(shape, SPENT, 1.4, alpha(CREAM, 0.6))}
    pictures |= {f"4penhuoqiang{part}": picture for part, picture in gauge().items()}
    for name, picture in pictures.items():
        out.png(f"{FOLDER}/bullet/ui_zidan_{name}.png", picture)
