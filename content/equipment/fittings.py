"""The small parts that the screens share: attribute rows, price tags, badges, slots and effects."""

from effects.pictures import hoop, little_star, twinkle
from effects.throws import pop, scatter
from elements.drops import biscuit
from kit import *
from kit.palette import BISCUIT, CREAM, GOLD, LIME, MINT, NIGHT, ORANGE, PINK, PURPLE, SKY, TOMATO, YELLOW
from menus.glyphs import glyph
from menus.style import (DUSK, GILDED, bar, card_frame, focus_frame, lettering, plate, rays, rosette, symbol, trough,
                         well)
from menus.things import cheese

from .cards import SLOT, slot_window

ROW_WIDTH = 282
BAR = ROW_WIDTH - 6, 12

# By file: the words, the symbol and its colour.
ATTRIBUTES = {
    "partnerScene/040_icon_xx_1dengji": ("等级", "Level", "star", GOLD),
    "partnerScene/040_icon_xx_2shengming": ("生命", "Health", "heart", PINK),
    "partnerScene/040_icon_xx_3weili": ("威力", "Power", "bolt", ORANGE),
    "partnerScene/040_icon_xx_4shesu": ("射速", "Interval", "clock", SKY),
    "partnerScene/040_icon_xx_5fanwei": ("范围", "Range", "target", MINT),
    "weaponScene/030_icon_xx_2shesu": ("射速", "Interval", "clock", SKY),
    "weaponScene/030_icon_xx_3shuliang": ("弹量", "Ammo", "fish", YELLOW),
    "weaponScene/030_icon_xx_4sudu": ("换弹", "Reload", "again", MINT),
}


def attribute_row():
    p = plate(Picture(ROW_WIDTH, 37), box(ROW_WIDTH / 2, 19.5, ROW_WIDTH - 4, 31, 11), DUSK, lip=2, line=2, shine=False)
    return p.fill(rect(136, 7, ROW_WIDTH - 142, 24, 8), shade(NIGHT, 0.6))


def attribute_title(chinese, english, icon, colour):
    p = symbol(Picture(132, 30), icon, 15, 16, 19, colour)
    p.text(chinese, 30, 15.5, 21, align="left", spacing=1)
    return p.text(english, 77, 13.5, 15, light(SKY), 0, align="left", fit=50)


def skill_box(chinese, english, height):
    """A heading, over the place where the skill is described."""
    p = Picture(ROW_WIDTH, height)
    plate(p, box(ROW_WIDTH / 2, height / 2 + 1, ROW_WIDTH - 4, height - 6, 11), PURPLE, lip=2, line=2, shine=False)
    p.fill(rect(5, 7, ROW_WIDTH - 10, height - 36, 8), shade(NIGHT, 3))
    symbol(p, "sparkle", 20, height - 15, 19, YELLOW).text(chinese, 35, height - 16, 20, align="left", spacing=1)
    return p.text(english, ROW_WIDTH - 14, height - 17, 15, CREAM, 0, align="right", spacing=0.6)


def price_tag():
    p = plate(Picture(220, 56), box(110, 30, 196, 43, 21), GOLD, lip=4, shine=False)
    return well(p, box(133, 29.5, 134, 30, 15), NIGHT, 1.5, 3)


def in_use_badge():
    return symbol(rosette(Picture(56, 56), 27, 30, 24, MINT), "tick", 27, 31, 23)


def word_badge(word, colour, fill):
    badge = lettering(plate(Picture(), box(0, 0, 58, 28, 11), colour, lip=3, line=2), word, -1, 0, 24, fill, fit=46)
    return Picture(70, 52).place(badge, (34, 27), rotate=-14)


def slot_frame():
    p = plate(Picture(*SLOT), box(100, 52, 193, 87, 21), CREAM, lip=4, shine=False)
    return well(p, slot_window(), DUSK)


def row_selector():
    """The plate behind a row's title, with arrows that nudge up and down."""
    rig = Rig()
    board = plate(Picture(), rect(-112, -24, 258, 53, 20), BISCUIT, shine=False)
    rig.slot("board", "root", well(board, rect(-60, -20, 200, 45, 15), NIGHT, 1.5, 3))
    nudging = rig.animation("030_ani_xzq_1", 0.8)
    for direction, side in ("up", 1), ("down", -1):
        rig.part(direction, symbol(Picture(), direction, -85, 3 + side * 11, 19))
        nudging.move(direction, hop((0, side * 3)))
    return rig


def upgrade_glow():
    """Plays over a card, so its rays leave the middle free."""
    rig = Rig()
    glare = radial((0, 0), 300, (0.3, alpha(YELLOW, 0.75)), (1, alpha(ORANGE, 0)))
    halo = (rays(0, 0, 300, 14) & rect(-300, -96, 600, 400)) - box(0, 0, 192, 192, 32)
    rig.part("halo", Picture().fill(halo, glare), detail=0.6)
    rig.part("words", lettering(Picture(), "LEVEL UP!", 0, 150, 62, GILDED), at=(0, 150))
    burst = rig.animation("1_kaishi", 0.6).fade("halo", [0, 1]).scale("words", [0, 1], OVERSHOOT)
    pop(burst, hoop(YELLOW, 110, 10), 0, 0.5, size=(0.6, 2))
    scatter(burst, [little_star(GOLD, 16), twinkle(WHITE, 16)] * 6, 240, 0, 0.6, spin=160)
    lasting = rig.animation("2_open", 1.6).fade("halo", [1, 0.6, 1]).scale("words", wave(0.04, about=1))
    for index in range(6):
        start, x = index * 0.16, (130 + index * 23 % 50) * (-1) ** index
        pop(lasting, symbol(Picture(), "up", 0, 0, 26, MINT), start, start + 0.8, (x, -50), (0.7, 1.1), drift=(0, 130))
    return rig


@job
def rows(out):
    out.png("partnerScene/040_icon_xx_bg.png", attribute_row())
    for name, look in ATTRIBUTES.items():
        out.png(f"{name}.png", attribute_title(*look))
    out.png("weaponScene/030_icon_xx_5miaoshu.png", skill_box("满级特技", "Top-level skill", 70))
    out.png("partnerScene/040_icon_xx_6miaoshu.png", skill_box("伙伴技能", "Skill", 92))
    out.png("partnerScene/040_icon_cao_bg.png", trough(BAR[0] + 2, BAR[1] + 2))
    out.png("partnerScene/040_icon_cao_1.png", bar(*BAR, GOLD))
    out.png("partnerScene/040_icon_cao_2.png", bar(*BAR, LIME))
    out.png("weaponScene/030_icon_cao_max.png", Picture(*BAR).fill(rect(2, 2, BAR[0] - 4, BAR[1] - 4, 4), "#6478AE"))


@job
def marks(out):
    out.png("weaponScene/030_pic_black.png", Picture(640, 360).fill(rect(0, 0, 640, 360), alpha("#141A33", 0.62)))
    out.png("partnerScene/040_icon_xb_jiage.png", price_tag())
    out.png("partnerScene/040_icon_xb_binggan.png", Picture(50, 50).fit(biscuit(1.5), 26, 25, 38, 38))
    out.png("partnerScene/040_icon_xb_nailao.png", Picture(50, 50).fit(cheese(4.5), 27, 26, 44, 40))
    out.png("partnerScene/040_icon_xb_xing.png", symbol(Picture(44, 44), "star", 22, 23, 28, YELLOW, 12))
    out.png("partnerScene/040_icon_xb_yizhuangbei.png", in_use_badge())
    out.png("weaponScene/030_pic_ace.png", word_badge("ACE", PURPLE, GILDED))
    out.png("weaponScene/030_pic_new.png", word_badge("NEW", TOMATO, WHITE))
    for screen in "weaponScene", "partnerScene":
        out.png(f"{screen}/030_icon_xbqiang_bg.png", slot_frame())
    out.png("partnerScene/040_icon_xb_tb_r.png", Picture(260, 160).place(focus_frame(248, 148), (130, 81)))
    out.png("shopScene/000_icon_xb_bg.png", card_frame(PURPLE, rim=BISCUIT))


@job
def effects(out):
    with Atlas(out, "weaponScene/effects") as atlas:
        atlas.add("weaponScene/030_ani_xzq", row_selector())
        atlas.add("weaponScene/105_ani_shengji", upgrade_glow())
    spark = Picture(48, 48).glow(24, 24, 22, alpha(WHITE, 0.6)).fill(glyph("sparkle", 24, 24, 42), WHITE)
    write_particles(out, "weaponScene/106_lizi_yanhua.plist", spark, count=70, duration=0.35, life=(1.3, 0.5),
                    size=(34, 12), end_size=8, speed=(260, 110), gravity=(0, -190), end_spin=(0, 240),
                    colour="#E0C090", end_colour="#FFB06000", colour_variance="#60607000", additive=True)
