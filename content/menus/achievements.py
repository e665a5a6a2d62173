"""The achievements' cards, each with its own heading, and the notice that one has been earned."""

from cast import portraits
from effects import pictures as effects
from effects.throws import pop, scatter
from elements.drops import biscuit, material
from kit import *
from kit.palette import BISCUIT, BLUE, CREAM, GOLD, GREEN, MINT, ORANGE, PINK, PURPLE, RED, SKY, STEEL, TOMATO, YELLOW
from places import story_props
from rescue.items import item_picture
from tables.quoted import ACHIEVEMENT_TARGETS, quoted_values
from weapons import foods

from . import things
from .scenes import *
from .style import *

FOLDER = "achievementScene/070_icon_chengjiu"
CARD_WIDTH, CARD_HEIGHT = 290, 536
BATCHES = 2
BRONZE = "#E09A62"


def at(picture, x=0, y=0, size=100, turn=0):
    """A picture made `size` across and centred on (x, y) of a heading's subject. A negative size faces left."""
    return Picture().fit(picture, 0, 0, abs(size), abs(size)), x, y, size / abs(size), turn


def gun(number, x=0, y=0, size=104, turn=18):
    return at(portraits.weapon(number), x, y, size, turn)


def medal(text, colour=GOLD):
    return at(things.medal(text, colour, 4), 38, -22, 56)


def armed(number, *shots):
    """A gun below a spray of what it fires."""
    places = (40, 32, 36, 20), (4, 40, 28, -30), (46, -20, 28, 60)
    return [gun(number, -8, -10, 96), *(at(shot, *place) for shot, place in zip(shots * 3, places))]


def prized(number):
    return [at(effects.bang(YELLOW, 40), size=106), gun(number, size=112)]


def team(level, colour, *partners):
    places = (-26, 18), (24, 22), (-26, -22), (8, -24)
    return [*(at(head(number, "happy"), *place, 60) for number, place in zip(partners, places)), medal(level, colour)]


def rack(level, colour, *numbers):
    return [*(gun(number, -12, 36 / len(numbers) * (len(numbers) - 1) - index * 36, 86, 10)
              for index, number in enumerate(numbers)),
            medal(level, colour)]


def earth():
    globe = circle(0, 0, 46)
    land = (blob((-40, 26), (-10, 34), (-4, 12), (-20, -2), (-14, -28), (-34, -12))
            | blob((14, 30), (44, 20), (40, -16), (22, -24), (12, 4)))
    return Picture(line=2.5).draw(globe, SKY, marks=[(land, GREEN)])


def badge(name, colour):
    return symbol(Picture(), name, 0, 0, 50, colour)


def ranked(title, english, subject, *arguments):
    """A heading whose medal shows the achievement's target."""
    return title, english, subject(ACHIEVEMENT_TARGETS[title], *arguments)


def lone_gun(target, weapon):
    return [gun(weapon, -8, 10), medal(target)]


def family(target):
    return [at(badge("heart", PINK), size=112), *team(target, GOLD, TEVO, VELNA, PIM, 0)]


def headings():
    """In the order of their ids: the title, its English, and what is shown; grouped by colour."""
    gummy, bomb = foe(GUMMY, skin=("3_red",)), story_props.bomb().pose("2_off")
    story = [
        ("危险的早晨", "A risky morning", [at(head(0, "shock"), -20, 8, 84), at(gummy, 36, -8, -80)]),
        ("我是特工！", "Secret agent", [at(hero(view=2, costumes=(204, 305), shadow=False), size=112)]),
        ("名侦探塔莫", "Ace detective", [at(head(0), -12, 6, 92), at(things.magnifier(), 24, -12, 76)]),
        ("幕后黑手", "The mastermind",
         [at(foe(OVERLORD).silhouette("#4A3470"), size=112), at(lettering(Picture(), "?", 0, 0, 60, YELLOW), size=50)]),
        ("不放走一个", "None escapes",
         [at(foe(OVERLORD, 3, "run", 0.3), 10, 0, 104), at(badge("target", RED), -30, -18, 54)]),
        ("大对决", "The showdown", [at(foe(OVERLORD), 28, 10, -88), at(head(0, "fierce", 2), -12, -24, 66)]),
        ("世界和平", "World peace",
         [at(earth(), size=92), at(badge("heart", PINK), 36, 30, 40, -15), at(head(0, "happy"), -30, -24, 56)]),
        ("拆弹部队", "Bomb squad", [at(bomb, size=112)]),
    ]
    feasts = [
        ("消遣小食", "A light snack", [at(things.biscuit_heap(2), size=80)]),
        ("开胃菜", "The starter", [at(things.dish(), 0, -30, 112), at(things.biscuit_heap(3), 0, 2, 80)]),
        ("绝对大餐", "A real feast",
         [at(things.dish(), 0, -38, 120), at(things.biscuit_heap(5), 0, 4, 104), at(badge("star", WHITE), 42, 34, 26)]),
    ]
    hunts = [
        ("第一滴血", "First blood", [at(effects.splat(RED, 40), size=108), at(gummy, size=92, turn=-30)]),
        ("地球保卫者", "Earth's guardian",
         [at(earth(), -12, 6, 88), at(symbol(badge("shield", GOLD), "paw", 0, 2, 24), 28, -16, 66)]),
        ("鸡蛋飞啊飞", "Flying eggs", armed(11, foods.fried_egg(), foods.egg())),
        ("肉汁四溅", "Gravy everywhere", armed(12, foods.drumstick())),
        ("早上好！", "Good morning!", armed(21, foods.toast())),
        ("油腻腻", "Buttered up", armed(22, foods.butter())),
        ("来点汽水？", "Fancy a soda?", armed(30, effects.bubble())),
        ("小心触电！", "High voltage", armed(31, effects.bolt(), foods.doughnut())),
        ("甜心小子", "Sweetheart", armed(40, badge("heart", PINK), foods.chocolate_piece())),
        ("夏威夷风情", "Aloha", armed(50, foods.coconut_half(), foods.coconut())),
        ("王牌对王牌", "Ace of aces", [gun(23, 8, 18, -88, -25), gun(13, -14, -8, 88, 25), medal("ACE")]),
    ]
    names = (("尽职主人", "A devoted owner"), ("最好的伙伴", "Best friend"), ("女朋友", "Girlfriend"), ("最漂亮的猫", "Best in show"),
             ("猫鼠一家亲", "Cat and mouse"), ("流浪猫", "The stray"))
    friends = [(*name, [at(head(number), size=104), at(badge("heart", TOMATO), 42, -30, 30, -12)])
               for number, name in enumerate(names, 1)] + [
        ranked("好伙伴", "Good company", team, BRONZE, DORO, TIKK),
        ranked("同仇敌忾", "Side by side", team, BRONZE, TEVO, VELNA, PIM),
        ranked("精英团队", "The elite", team, STEEL, TIKK, GORM, TEVO),
        ranked("复仇猫联盟", "League of cats", team, GOLD, GORM, DORO, VELNA, 0),
        ranked("完美幸福生活", "Happy ever after", family),
    ]
    arms = [
        ("打成筛子", "Full of holes", prized(13)), ("BOMB！！！", "Kaboom", prized(23)), ("彩虹鸟", "Rainbow bird", prized(32)),
        ("热辣四射", "Red hot", prized(41)), ("喧哗刺客", "A noisy assassin", prized(51)),
        ranked("机关枪达人", "Machine-gun pro", rack, STEEL, 10, 11),
        ranked("机关枪王牌", "Machine-gun ace", rack, GOLD, 12, 13),
        ranked("霰弹枪达人", "Shotgun pro", rack, STEEL, 20, 21),
        ranked("霰弹枪王牌", "Shotgun ace", rack, GOLD, 22, 23),
        ranked("激光枪达人", "Laser pro", rack, STEEL, 30, 31),
        ranked("激光枪王牌", "Laser ace", rack, GOLD, 31, 32),
        ranked("喷枪达人", "Sprayer pro", lone_gun, 40),
        ranked("榴弹达人", "Grenade pro", lone_gun, 50),
    ]
    names = ("埃及艳后", "Queen of the Nile"), ("千年之前", "Ages ago"), ("超级英雄", "Superhero"), ("超人来啦！", "Up and away!")
    outfits = [(*name, [at(portraits.costume(number), size=112)]) for number, name in enumerate(names, 401)]
    groups = (BLUE, story), (ORANGE, feasts), (TOMATO, hunts), (MINT, friends), (PURPLE, arms), (PINK, outfits)
    looks = {entry[0]: (colour, *entry) for colour, entries in groups for entry in entries}
    return [looks[title] for title in ACHIEVEMENT_TARGETS]


def heading(colour, chinese, english, subject):
    p, window = Picture(244, 120), box(122, 57, 238, 108, 16)
    sunburst(well(p, window, colour), window, (184, 58), colour)
    p.place(sticker(Picture().fit(arrange(Picture(), subject), 0, 0, 106, 100), 2.5), (184, 60))
    return caption(p, chinese.replace("！", "!"), english, 68, 36, 25, fit=118)  # the wide mark leaves a gap


def card():
    p = Picture(CARD_WIDTH, CARD_HEIGHT)
    face = rect(17, 19, CARD_WIDTH - 34, CARD_HEIGHT - 33, 20)
    well(plate(p, rect(5, 10, CARD_WIDTH - 10, CARD_HEIGHT - 14, 30), BISCUIT, shine=False), face, CREAM)
    paw_prints(p, face, alpha(BISCUIT, 0.14), 70)
    well(p, rect(28, 256, 234, 136, 16), DUSK).fill(rect(40, 323, 210, 2), alpha(WHITE, 0.12))
    watermark = things.trophy().silhouette(alpha(WHITE, 0.12))
    well(p, rect(28, 84, 234, 164, 16), light(DUSK, 0.1)).place(watermark, (145, 124), 0.62)
    return well(p, rect(86, 33, 168, 34, 17)).place(things.trophy(4.5), (54, 51), 0.42)


def claimed_stamp():
    p = ribbon(rosette(Picture(), 0, 0, 50, MINT), 0, -16, 84, 32, TOMATO)
    lettering(symbol(p, "tick", 0, 20, 28), "已领取", 0, -16, 21)
    return Picture(136, 140).place(p.text("Claimed", 0, -41, 14), (68, 78), rotate=10)


def rewards():
    pictures = {"1nailao": things.cheese(4), "2binggan": biscuit(1.5)}
    pictures |= {name: item_picture(item) for item, name in enumerate(("3ufo", "4yaokongqi", "5lajiao"), 11)}
    return pictures | {name: material(item, 1.5)
                       for item, name in enumerate(("6yumao", "7zhubao", "8pige", "9suiyin", "10tiesi", "11tongsi"), 101)}


def notice():
    """The screen writes the title above (100, 0)."""
    rig = Rig()
    rig.bone("notice", at=(60, 30))
    board = box(70, 32, 280, 96, 30)
    p = well(plate(drop_shadow(Picture(), board), board, GOLD), box(100, 13, 184, 36, 16))
    rig.slot("board", "notice", caption(p, "达成成就", "Achievement earned", 100, 57, 23))
    rig.part("cup", sticker(things.trophy()), "notice", (-56, 38), local=True)
    appearing = rig.animation("1_chuxian", 0.5).scale("notice", {0: 0, 0.3: 1}, OVERSHOOT)
    scatter(appearing, [effects.little_star(), effects.twinkle()] * 5, 220, 0.1, at=(60, 30), spin=180)
    staying = rig.animation("2_chixu", 4.3).rotate("cup", wave(7, cycles=4))
    for index in range(5):
        pop(staying, effects.twinkle(WHITE, 14), index * 0.8, index * 0.8 + 0.7, polar(46, index * 100, (-56, 44)))
    rig.animation("3_jieshu", 0.3).scale("notice", {0: 1, 0.1: 1.08, 0.3: 0})
    return rig


@job(each=range(BATCHES), inputs=[quoted_values], seconds=4)
def pictures(out, batch):
    for number, look in list(enumerate(headings(), 1))[batch::BATCHES]:
        out.png(f"{FOLDER}_{number}.png", heading(*look))


@job
def cards(out):
    out.png(f"{FOLDER}_bg.png", card())
    out.png(f"{FOLDER}_bg_r.png", Picture(340, 586).place(focus_frame(332, 580), (170, 293)))
    out.png(f"{FOLDER}_iconbg.png", rosette(Picture(96, 96), 48, 48, 29))
    out.png(f"{FOLDER}_jindu.png", bar(166, 34))
    out.png(f"{FOLDER}_yiwancheng.png", claimed_stamp())
    for name, picture in rewards().items():
        out.png(f"{FOLDER}jp_{name}.png",
                Picture(56, 56).place(sticker(Picture().fit(picture, 0, 0, 46, 46), 2), (26, 29)))
    with Atlas(out, "achievementScene/notice") as atlas:
        atlas.add("achievementScene/000_ani_chengjiu", notice())
