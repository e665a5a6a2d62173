"""The hub, and the background, bars and focus marks that it shares with the screens that it leads to."""

from cast import portraits
from cast.hero import hero_rig
from cast.partners import partner_rig
from cast.views import VIEWS
from effects.pictures import bang, droplet, hoop, little_star, splash, twinkle
from effects.throws import fling, pop, scatter
from elements.chest import chest
from elements.drops import biscuit, material
from kit import *
from kit.palette import BISCUIT, BLUE, CREAM, GOLD, MINT, NIGHT, ORANGE, PINK, PURPLE, TOMATO, WOOD, YELLOW
from places import buildings, nature, street
from weapons import foods

from . import things
from .actors import Actor
from .scenes import *
from .style import *

HERO_X = 752
HERO_FOOTING = 42  # above his skeleton's origin, which is hidden by the bottom bar
STREET_Y = 352
BAR_TOP = 264
LIGHT_ORIGIN = -200, 200  # in the hero's skeleton


def bunting(p, start, end, sag, count):
    def at(share):
        x, y = (first + (last - first) * share for first, last in zip(start, end))
        return x, y - 4 * sag * share * (1 - share)
    for flag in range(count):
        (left, left_y), (right, right_y) = at((flag + 0.12) / count), at((flag + 0.88) / count)
        tip = (left + right) / 2 + (right_y - left_y) * 0.8, (left_y + right_y) / 2 - 27
        p.flat(polygon((left, left_y), (right, right_y), tip, round=2), (TOMATO, GOLD, MINT, WHITE, PINK)[flag % 5],
               1.5)
    return p.line([at(step / 20) for step in range(21)])


def square(p):
    """The paved square, with a round mosaic where the hero stands."""
    paving = rect(0, 0, SCREEN_WIDTH, STREET_Y)
    p.fill(paving, vertical(paving, "#F6E7C8", "#DDBF98"))
    y, depth, row = STREET_Y, 11, 0
    while y > 0:
        width = depth * 4.2
        for column in range(-18, 15):
            x = HERO_X + (column + row % 2 / 2) * width
            tint = alpha(WHITE, 0.35) if (column * 7 + row * 3) % 5 < 2 else alpha(WOOD, 0.13)
            p.fill(rect(x, y - depth + 2, width - 3, depth - 2, depth * 0.3), tint)
        y, depth, row = y - depth, depth * 1.16, row + 1
    p.flat(rect(-5, STREET_Y - 3, SCREEN_WIDTH + 10, 9), "#EFE9F2", 1.5, "#9A8FA8")
    for radius, colour in (250, "#C98B62"), (240, CREAM), (218, TOMATO), (190, GOLD), (160, CREAM):
        p.fill(ellipse(HERO_X, 298, radius, radius * 0.17), colour)
    return p


def background():
    p = Picture(SCREEN_WIDTH, SCREEN_HEIGHT)
    p.fill(rect(*p.frame), linear((0, SCREEN_HEIGHT), (0, 380), "#3C9FF2", "#8FD8FF", "#FFF6D6"))
    p.glow(HERO_X, 450, 380, "#FFFBE0")
    arrange(p, [(soft_cloud(260), 560, 560, 1), (soft_cloud(200), 1010, 590, -1), (soft_cloud(200), 20, 640, 1),
                (soft_cloud(110), 800, 672, 1), (saucer(), 610, 668, 0.17, 10), (saucer(), 930, 655, 0.1, -12)])
    skyline(p, 400, 1120, 370, 150, "#B4D6F2", alpha(WHITE, 0.7), seed=4)
    hills(p, SCREEN_WIDTH, STREET_Y, 90, "#A6DC9A", seed=2)
    hills(p, SCREEN_WIDTH, STREET_Y - 10, 52, "#7CC873", seed=7)
    square(p)
    base = STREET_Y + 4
    arrange(p, [(tree(), 900, base + 8, 0.45), (tree(nature.SUMMER[2]), 492, base, 0.8),
                (tree(nature.BLOSSOM[0]), 965, base, 0.85), (prop(buildings.house, 1), 40, base, 0.56),
                (prop(buildings.bakery), 305, base - 2, 0.6), (prop(buildings.house, 2), 1305, base, 0.6),
                (prop(buildings.shop), 1110, base - 2, 0.56)])
    bunting(p, (455, 560), (1004, 548), 26, 17)
    return arrange(p, [(prop(street.lamp), 150, 318, 0.95), (prop(street.bench), 214, 312, 0.55),
                       (prop(street.ice_cream_cart), 1085, 292, 0.7), (prop(street.balloons), 1185, 296, 0.8),
                       (prop(nature.bush, 1), 30, 256, 1.15), (prop(nature.bush, 2), 112, 250, 0.8),
                       (prop(nature.bush, 3), 1255, 254, 1.05)])


def bottom_bar():
    """A wooden counter with a night-blue cloth."""
    p = Picture(SCREEN_WIDTH, 280)
    cloth, beam = rect(0, 0, SCREEN_WIDTH, BAR_TOP - 20), rect(-10, BAR_TOP - 46, SCREEN_WIDTH + 20, 46)
    p.fill(cloth, vertical(cloth, "#1B2640", DUSK))
    paw_prints(p, rect(0, 70, SCREEN_WIDTH, 140), alpha(WHITE, 0.045))
    skyline(p, -10, SCREEN_WIDTH, 0, 88, "#27375A", alpha(GOLD, 0.16), seed=9)
    awning(p, SCREEN_WIDTH / 2, BAR_TOP - 50, SCREEN_WIDTH, 44, (TOMATO, CREAM), 32)
    plate(drop_shadow(p, beam, 5), beam, BISCUIT, shine=False)
    for index in range(22):
        x, y = index * 61, BAR_TOP - 10 - index * 13 % 30
        p.line([(x, y), (x + 30, y + 1.5), (x + 74, y)], alpha(WOOD, 0.35), (0.5, 2.5, 0.5))
    return p


def tip_bar():
    return well(Picture(740, 36), rect(28, 5, 704, 29, 12), NIGHT, depth=3)


def sign_board(left, right):
    p = ropes(Picture(), [(left + 36, 74), (right - 36, 74)], 170)
    board = rect(left, 14, right - left, 64, 26)
    return plate(drop_shadow(p, board, 5), board, BISCUIT, shine=False)


def purse_sign():
    p = sign_board(-215, 235)
    for x, icon, scale in (-85, biscuit(1.6), 1.55), (135, things.cheese(4), 0.62):
        well(p, box(x - 4, 45, 168, 40, 18)).place(icon, (x - 92, 46), scale, 8)
    return p


def row_sign(chinese, english, colour, icon):
    p = sign_board(-205, 105)
    plate(p, rect(-196, 25, 292, 46, 19), colour, lip=2, line=2)
    lettering(symbol(p, icon, -166, 48, 30), chinese, -140, 48, 32, align="left")
    return p.text(english, 42, 45, 20, CREAM, spacing=1, fit=84)


def top_bar():
    rig = Rig()
    rig.part("sign", None)
    signs = {"000": purse_sign(), "020": row_sign("剧情模式", "STORY", TOMATO, "flag"),
             "021": row_sign("自由模式", "FREE PLAY", MINT, "star")}
    for number, sign in signs.items():
        rig.attach("sign", number, sign)
        names = (f"{number}_ani_zs_{phase}" for phase in ("1xialuo", "2jingzhi", "3shangsheng"))
        for animation in hang(rig, "sign", *names, height=150):
            animation.show("sign", number)
    return rig


def chevron(x, y, size, direction, colour=GOLD):
    return plate(Picture(), glyph(direction, x, y, size).grown(2), colour, lip=3, shine=False)


def focus_arrows():
    rig = Rig()
    nudging = rig.animation("000_ani_zyjd_1", 0.8)
    for direction, side in ("left", -1), ("right", 1):
        rig.part(direction, chevron(side * 112, 0, 24, direction, WHITE), detail=1.6)
        nudging.move(direction, hop((side * 7, 0)))
    return rig


def hero_show(weapon, costumes, companion):
    """The hero in the square with a partner; now and then they show off."""
    rig = Rig()
    partner = Actor(rig, "partner", partner_rig(companion, VIEWS[1], FINE_LINE + 0.8), (-176, HERO_FOOTING + 2), 0.68)
    tamo = Actor(rig, "tamo", hero_rig(VIEWS[0 if costumes else 1], FINE_LINE), (22, HERO_FOOTING), 1.12,
                 skins=[f"qiang_{weapon}", *portraits.skins_of(costumes)])
    idle, move = rig.animation("1_idle", 2), rig.animation("2_move", 1.6)
    tamo.act(idle, "1_idle").act(move, *(["victory"] if costumes else ["3_shot"] * 4))
    partner.act(idle, "1_idle").act(move, *(["1_idle"] if costumes else ["run"] * 4))
    for index in range(7):
        start = index * 0.16
        if costumes:
            pop(move, little_star(GOLD, 16), 0.2 + start * 0.8, 0.8 + start * 0.8, polar(170, index * 30, (10, 220)),
                drift=(0, 30))
        else:
            fling(move, foods.popcorn(), start, start + 0.6, (106, 68), (190 + index * 37 % 110, 36),
                  16 + index * 29 % 40, 200, size=(0.7, 1.3))
    return rig


def hero_light():
    rig = Rig()
    centre = -LIGHT_ORIGIN[0], 0
    beams = Picture().fill(rays(0, 0, 290), radial((0, 0), 290, WHITE, alpha(CREAM, 0.6), alpha(CREAM, 0)))
    rig.part("beams", beams, at=centre, local=True, detail=0.5)
    turning = rig.animation("1_chixu", 4).rotate("beams", [0, -30], LINEAR)
    for index in range(6):
        pop(turning, twinkle(WHITE, 15), index * 0.6, index * 0.6 + 0.9, polar(175, index * 137, centre), (0.2, 1.2))
    return rig


def tomato_splat():
    rig = Rig()
    mess = Picture().draw(splash(84, 9, 3), TOMATO, depth=9).fill(splash(48, 7, 5), light(TOMATO, 0.25))
    for index in range(7):
        mess.flat(ellipse(*polar(16 + index * 5, index * 137), 6, 3.5, index * 50), YELLOW, 1)
    rig.part("mess", mess, hidden=True)
    rig.part("tomato", things.tomato())
    hit = 0.1
    thrown = rig.animation("1_chixu", 0.7).show("tomato", {hit: None}).show("mess", {hit: True})
    thrown.move("tomato", {0: (150, -170), hit: (0, 0)}, LINEAR).scale("tomato", {0: 2.4, hit: 1}, LINEAR)
    thrown.scale("mess", {hit: 0.5, 0.2: 1.08, 0.3: 1, 0.7: (0.96, 1.1)}).move("mess", {0.3: (0, 0), 0.7: (0, -24)}, IN)
    thrown.fade("mess", {0.5: 1, 0.7: 0})
    scatter(thrown, [droplet(TOMATO, 9)] * 9, 170, hit, 0.45)
    return rig


def unlocking():
    rig = Rig()
    opening = rig.animation("1_jiesuo", 1.2)
    pop(opening, hoop(YELLOW, 80, 10), 0, 0.5, size=(0.3, 1.7))
    scatter(opening, [little_star(GOLD, 15), twinkle(WHITE, 16)] * 6, 165, 0.05, 0.9, spin=160)
    fling(opening, things.padlock(is_open=True), 0, 1.2, (36, -38), (80, 150), 70, -40, size=(0.8, 1.1))
    return rig


def waiting():
    """Biscuits chase each other round the hero's head."""
    rig = Rig()
    disc = Picture().flat(circle(0, 0, 96), alpha(NIGHT, 0.85), OUTLINE, CREAM).fit(head(0), 0, 2, 96, 96)
    rig.slot("disc", "root", caption(disc, "加载中", "Loading", 0, -130, 28))
    ring = Picture()
    for index in range(8):
        ring.place(biscuit(), polar(73, index * 36), 0.9 - index * 0.07)
    rig.part("ring", ring)
    rig.animation("1_idle", 1.2).rotate("ring", [0, -360], LINEAR)
    return rig


def button_subjects():
    """By file name: the words, the colour and what is shown, about the middle of the card."""
    return {
        "1baowu": ("宝物", "Shop", PURPLE, [(things.biscuit_heap(2), 34, 12, 0.9), (things.cheese(), -30, 30, 0.6, 15),
                                           (chest().pose("2_open", 0.02), 0, -52, 1.15),
                                          (material(102), 50, -30, 1.1)]),
        "2zhandou": ("战斗", "Battle", TOMATO,
                     [(bang(YELLOW, 60), 0, 5, 1.15), (foe(GUMMY, skin=("1_green",)), 46, -44, -0.36, -10),
                                              (hero("shot", 0.05, 2, shadow=False), -22, -58, 0.44)]),
        "3wuqi": ("武器", "Weapons", ORANGE, [(portraits.weapon(10), 0, 0, 1, 16), (foods.popcorn(), 104, 74, 1.1),
                                            (foods.popcorn(), 76, 96, 0.8)]),
        "4huoban": ("伙伴", "Partners", MINT, [(friend(VELNA, shadow=False), 34, 0, 0.44),
                                             (friend(PIM, mood="happy", shadow=False), -34, 0, 0.48)]),
        "5shizhuang": ("时装", "Costumes", PINK, [(head(0, costumes=(111, 306)), 0, -124, 0.62)]),
        "6chengjiu": ("成就", "Trophies", BLUE,
                      [(things.trophy(), 0, 8, 1.12), (little_star(), -58, -10, 1.3), (little_star(), 58, -4, 1)]),
    }


def button_icon(chinese, english, colour, subject):
    p, window = Picture(200, 200), box(100, 103, 164, 158, 20)
    sunburst(p, window, (100, 120), colour)
    with p.clip(window | rect(0, 100, 200, 100)):
        p.place(sticker(Picture().fit(arrange(Picture(), subject), 0, 0, 146, 128), 3), (100, 124))
    plate(p, box(100, 45, 150, 46, 16), shade(colour, 0.5), lip=3)
    lettering(p, chinese, 66, 46, 31)
    return p.text(english, 135, 43, 19, CREAM, spacing=0.5, fit=62)


@job(seconds=3)
def backdrop(out):
    out.png("mainScene/000_pic_bg.png", background())
    out.png("mainScene/000_pic_xb_bg.png", bottom_bar())
    out.png("mainScene/000_pic_xb_tishi.png", tip_bar())


@job(seconds=3)
def buttons(out):
    out.png("mainScene/000_icon_xb_bg.png", card_frame())
    out.png("mainScene/000_icon_xb_bg_r.png", Picture(252, 252).place(focus_frame(), (126, 126)))
    out.png("mainScene/000_icon_queren.png", key_hint("ok", "确认", "Select"))
    out.png("mainScene/000_icon_caidan.png", key_hint("back", "菜单", "Menu"))
    out.png("mainScene/000_icon_fanhui.png", key_hint("back", "返回", "Back"))
    for name, look in button_subjects().items():
        out.png(f"mainScene/000_icon_xb_{name}.png", button_icon(*look))


@job(seconds=2)
def marks(out):
    with Atlas(out, "mainScene/marks") as atlas:
        for name, rig in (("000_ani_zs", top_bar()), ("000_ani_zyjd", focus_arrows()),
                          ("010_ani_zazhong", tomato_splat()),
                          ("010_ani_jiesuo", unlocking()), ("101_ani_loading", waiting())):
            atlas.add(f"mainScene/{name}", rig)


@job(seconds=3)
def heroes(out):
    with Atlas(out, "mainScene/heroes") as atlas:
        atlas.add("mainScene/010_ani_tamo1", hero_show(10, (), PIM))
        atlas.add("mainScene/010_ani_tamo2", hero_show(32, (301,), VELNA))
        atlas.add("mainScene/010_ani_guang", hero_light())
