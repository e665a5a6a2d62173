"""The hero's and the partners' panels, and the layout file that places them.

Every picture costs a draw call, so all that never changes in a panel is one picture.
"""

from cast import portraits
from effects.pictures import twinkle
from effects.throws import orbit
from elements.drops import biscuit
from kit import *
from kit.palette import BLUE, CREAM, GOLD, GREEN, MINT, NIGHT, ORANGE, PINK, PURPLE, SKY, TOMATO, YELLOW
from menus.style import plate, rosette, sunburst, symbol, vertical

FOLDER = "gameScene/ui"

HERO_PANEL_AT = 30, 598
HP_AT, HP_WIDTH, HP_HEIGHT, HP_RIM = (128, 82), 80, 20, 6
EXP_AT, EXP_WIDTH = (152, 55), 122
LEVEL_AT, BISCUITS_AT = (24, 24), (166, 25)
DIGIT_CELL = 13, 26

PARTNER_PANELS_AT = (912, 640), (1088, 640)
PARTNER_FACE = 32, 32  # where the game puts the glow
PARTNER_HP_AT, PARTNER_HP_WIDTH = (62, 24), 92
PARTNERS = {"tefu": ORANGE, "pimu": GREEN, "weina": PINK, "duoluo": PURPLE, "xiaodi": SKY, "gaomu": TOMATO}


def medallion(p, x, y, radius, colour, rim=CREAM):
    """A round window in a rim, for a face or a thing to lie on."""
    window = circle(x, y, radius * 0.84)
    plate(p, circle(x, y, radius), rim, lip=radius * 0.07, line=2, shine=False).flat(window, colour, 1.5)
    return sunburst(p, window, (x, y), colour)


def faded(picture):
    """The picture as a dim grey image, for what is used up or knocked out."""
    image = picture.render()
    grey = image.convert("L").point(lambda level: 38 + level * 0.55).convert("RGBA")
    grey.putalpha(image.getchannel("A"))
    return Picture(*image.size).image(grey)


def filling(width, height, colour, round=0):
    """Square-ended, it is the same all along, so it can be stretched."""
    shape = rect(0, 0, width, height, round)
    p = Picture(width, height).fill(shape, vertical(shape, light(colour, 0.35), colour, shade(colour, 0.9)))
    return p.fill(rect(round, height * 0.66, width - 2 * round, height * 0.16), alpha(WHITE, 0.5))


def tube(width, height, rim, left, right):
    """The part that shows of a round-ended tube running from x = left to x = right."""
    p = Picture(width, height)
    for inset, colour in (0, INK), (2, CREAM), (rim - 1.5, INK), (rim, NIGHT):
        p.fill(rect(left + inset, inset, right - left - 2 * inset, height - 2 * inset, max(9 - inset, 2)), colour)
    return p


def hp_tube(width, left, right):
    return tube(width, HP_HEIGHT + 2 * HP_RIM, HP_RIM, left, right)


def hero_plate():
    p = Picture(290, 116)
    p.place(hp_tube(48, -20, 80), (HP_AT[0] - 48, HP_AT[1] - HP_HEIGHT / 2 - HP_RIM))
    p.flat(rect(80, EXP_AT[1] - 8, EXP_AT[0] + EXP_WIDTH - 76, 16, 8), NIGHT).text("EXP", 133, EXP_AT[1], 16, SKY, 0,
                                                                                   spacing=1)
    p.fill(rect(EXP_AT[0], EXP_AT[1] - 4, EXP_WIDTH, 8, 4), INK)
    p.flat(rect(140, BISCUITS_AT[1] - 13, 106, 26, 13), alpha(NIGHT, 0.85)).fit(biscuit(), 144, BISCUITS_AT[1], 34, 34)
    medallion(p, 62, 62, 47, SKY, GOLD).fit(portraits.head(line=4.5), 62, 67, 92, 92)
    symbol(p, "heart", 115, HP_AT[1], 29, TOMATO)
    return rosette(p, *LEVEL_AT, 21, BLUE).text("Lv", LEVEL_AT[0] - 6, LEVEL_AT[1] + 19, 15, YELLOW)


def digits():
    width, height = DIGIT_CELL
    p = Picture(width * 10, height)
    for digit in range(10):
        p.text(str(digit), width * (digit + 0.5), height / 2, 23, line=1.6, fit=width - 3.2)
    return p


def partner_tag(number, colour, mood):
    """His face, and the trough of his hit points beside it."""
    x, y = PARTNER_HP_AT
    p = Picture(160, 72).place(tube(x + PARTNER_HP_WIDTH + 5, 22, 5, 40, x + PARTNER_HP_WIDTH + 5), (0, y - 11))
    medallion(p, PARTNER_FACE[0], PARTNER_FACE[1] + 1, 29, colour)
    return p.fit(portraits.head(number, mood, line=5.5), PARTNER_FACE[0], PARTNER_FACE[1] + 5, 60, 62)


def skill_glow():
    rig = Rig()
    rig.part("halo", Picture().blur(circle(0, 0, 39) - circle(0, 0, 31), 2.5,
                                    YELLOW).fill(circle(0, 0, 34) - circle(0, 0, 31.5), WHITE))
    rig.part("bolt", symbol(Picture(), "bolt", 33, 22, 24, YELLOW), at=(33, 22))
    charged = rig.animation("1_chixu", 1.2).scale(("halo", "bolt"), wave(0.06, cycles=2, about=1.04))
    orbit(charged, [twinkle(WHITE, 8)] * 3, (0, 0), (35, 35))
    return rig


def node(kind, tag, at, anchor=(0, 0.5), **fields):
    return {"type": kind, "tag": tag, "x": at[0], "y": at[1], "anchorX": anchor[0], "anchorY": anchor[1], **fields}


def layout():
    counter = {"image": "digits.png", "cellWidth": DIGIT_CELL[0], "cellHeight": DIGIT_CELL[1], "text": "0"}
    hero = [node("sprite", 392, HP_AT, image="hp_frame.png"),
            node("sprite", 116, (HP_AT[0] + HP_WIDTH, HP_AT[1]), (0.5, 0.5), image="hp_cap.png"),
            node("bar", 393, HP_AT, image="hp.png"),
            node("button", 359, (0, 0), (0, 0), image="hero.png", pressedImage="hero.png"),
            node("bar", 389, EXP_AT, image="exp.png", percent=0),
            node("digits", 397, LEVEL_AT, (0.5, 0.5), **counter),
            node("digits", 398, BISCUITS_AT, **counter)]
    partner = [node("sprite", 419, (0, 0), (0, 0), image="../battleui_tbtouxiang_1tefu.png"),
               node("bar", 418, PARTNER_HP_AT, image="partner_hp.png")]
    return {"children": [node("node", 361, HERO_PANEL_AT, (0, 0), children=hero),
                         *(node("node", tag, at, (0, 0), children=partner) for tag,
                           at in zip((420, 622), PARTNER_PANELS_AT))]}


@job
def hero_panel(out):
    out.json(f"{FOLDER}/csb/Scene_battleui.csb", layout())
    pictures = {"hero": hero_plate(), "digits": digits(), "hp": filling(HP_WIDTH, HP_HEIGHT, MINT),
                "hp_frame": hp_tube(HP_WIDTH, -20, HP_WIDTH + 20), "hp_cap": hp_tube(HP_RIM + 1, -40, HP_RIM + 1),
                "exp": filling(EXP_WIDTH, 8, SKY, 4), "partner_hp": filling(PARTNER_HP_WIDTH, 12, MINT, 2)}
    for name, picture in pictures.items():
        out.png(f"{FOLDER}/csb/{name}.png", picture)


@job
def partner_panels(out):
    for number, (name, colour) in enumerate(PARTNERS.items(), 1):
        out.png(f"{FOLDER}/battleui_tbtouxiang_{number}{name}.png", partner_tag(number, colour, "calm"))
        out.png(f"{FOLDER}/battleui_tbtouxiang_{number}{name}_h.png", faded(partner_tag(number, colour, "dead")))
    with Atlas(out, f"{FOLDER}/skill_glow") as atlas:
        atlas.add(f"{FOLDER}/battleui_ani_tbtouxiang", skill_glow())
