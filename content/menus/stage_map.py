"""The stage map: a postcard for each stage, and the frames, arrows and signs round them."""

from effects.pictures import bang, flame, sweat
from elements import chest
from elements.scenery import scenery
from kit import *
from kit.palette import BLUE, CREAM, MINT, RED, TOMATO, YELLOW
from places import buildings, indoors, nature, story_props, street

from . import things
from .hub import chevron
from .scenes import *
from .style import *

WIDTH, HEIGHT = 340, 220
WINDOW = box(WIDTH / 2, 113, 308, 182, 16)
HORIZON = 104
STORY_STAGES = 20
BATCHES = 3


def outdoors(sky, floor, far=None):
    """`far` is "city", "lake" or, by default, hills."""
    p, above = Picture(), rect(0, HORIZON - 10, WIDTH, HEIGHT - HORIZON)
    p.fill(above, vertical(above, *sky))
    tint = mix(WHITE, sky[1], 0.35)
    arrange(p, [(soft_cloud(70, tint), 120, 182, 1), (soft_cloud(50, tint), 262, 190, -1)])
    if far == "city":
        skyline(p, 0, WIDTH, HORIZON, 74, mix(sky[0], sky[2], 0.45), alpha(CREAM, 0.7))
    else:
        hills(p, WIDTH, HORIZON, 44, mix("#74C078", sky[1], 0.45))
    if far == "lake":
        ground(p, rect(0, 60, WIDTH, HORIZON - 46), mix(WATER, sky[1], 0.25))
    return ground(p, rect(0, 0, WIDTH, HORIZON - (18 if far == "lake" else 0)), mix(floor, sky[0], 0.12))


def room(wall, floor):
    p, back = Picture(), rect(0, HORIZON, WIDTH, HEIGHT)
    stripes(p.fill(back, wall), back, alpha(WHITE, 0.14), 18)
    return ground(p, rect(0, 0, WIDTH, HORIZON), floor).fill(rect(0, HORIZON - 3, WIDTH, 7), shade(wall, 1.5))


def mark(text, colour=YELLOW):
    return lettering(Picture(), text, 0, 0, 40, colour)


def shining(picture, size=80):
    return Picture().place(chest.rays(size * 0.85)).place(sticker(Picture().fit(picture, 0, 0, size, size), 3))


def treasure(number, size=80):
    return shining(chest.find(number), size)


def thought(*pictures):
    width = 56 * len(pictures) + 14
    p = Picture().flat(box(0, 0, width, 58, 26), WHITE).flat(circle(-width / 2 - 6, -26, 6), WHITE)
    for index, picture in enumerate(pictures):
        p.fit(picture, (index - (len(pictures) - 1) / 2) * 54, 0, 50, 48)
    return p


def running(weapon=10, mood=None):
    return hero("run", 0.1, 3, weapon, mood=mood)


def firing(weapon):
    return hero("shot", 0.05, 2, weapon)


def postcards():
    """Each stage's name, backdrop and things: the story's twenty, then the four free maps."""
    portal, bomb = story_props.portal().pose(), story_props.bomb().pose()
    red, green = foe(GUMMY, 2, "run", 0.2, ("3_red",)), foe(GUMMY, skin=("1_green",))
    boss, fleeing = foe(OVERLORD, 2, "angry", 0.5), foe(OVERLORD, 3, "run", 0.3)
    shocked = hero(view=2, weapon=None, mood="shock")
    fountain, camera = scenery()["obj_park_spring"].pose(), scenery()["obj_tvstation_camera_2"].pose()
    blossom, autumn = tree(nature.BLOSSOM[0]), tree(nature.AUTUMN[0])
    return [
        ("开端", "It begins", outdoors(DAWN, PAVING), [
            (prop(buildings.bakery), 95, 98, 0.26), (tree(), 190, 100, 0.36), (saucer(), 272, 176, 0.17, -10),
            (foe(JELLY), 292, 72, -0.24),
            (shocked, 112, 52, 0.4), (mark("!"), 166, 158, 1, -12), (red, 226, 52, -0.34)]),
        ("失散的伙伴", "Lost friends", outdoors(DAY, LAWN), [
            (prop(buildings.house, 1), 62, 98, 0.25), (prop(street.washing_line), 170, 92, 0.36),
            (prop(street.slide), 282, 78, 0.4),
            (hero(view=2), 112, 50, 0.38), (thought(head(PIM), head(TEVO), mark("?")), 246, 168, 0.78)]),
        ("特工塔莫", "Agent Tamo", outdoors(DAY, ROAD, "city"), [
            (prop(buildings.television_centre), 212, 98, 0.22), (prop(street.traffic_light), 40, 88, 0.45),
            (friend(VELNA, "run", 0.3, 3), 72, 54, 0.32), (hero("run", 0.1, 2, costumes=(204, 305)), 152, 48, 0.38),
            (foe(CUPCAKE), 284, 50, -0.28)]),
        ("穿越市区", "Across the city", outdoors(SUNSET, ROAD, "city"), [
            (prop(buildings.supermarket), 215, 100, 0.21), (prop(street.car, 1), 62, 84, 0.36),
            (firing(20), 105, 48, 0.36),
            (foe(CHERRY, 2, "run", 0.3), 224, 54, -0.28), (green, 286, 48, -0.3)]),
        ("火线追踪", "On the trail", room("#FBE7B8", "#BFE3CF"), [
            *((prop(indoors.gondola, variant), 48 + variant * 70, 96, 0.56) for variant in range(3)),
            (prop(indoors.fridge), 290, 96, 0.56),
            (prop(indoors.trolley), 48, 58, 0.5), (hero(view=2, weapon=None), 132, 48, 0.38),
            (things.magnifier(), 186, 92, 0.5), (treasure(2, 84), 260, 104, 1)]),
        ("作战会议", "The plan", room("#8C86BE", "#6F8FD0"), [
            (chest.city_map(), 170, 160, 0.46, 3), (friend(TEVO, view=2), 74, 62, 0.36),
            (friend(VELNA, view=2), 262, 62, -0.34),
            (prop(indoors.news_desk), 170, 62, 0.42), (hero(view=4), 168, 34, 0.32), (camera, 308, 48, -0.6)]),
        ("西区传送门", "The west portal", outdoors(SUNSET, "#B7A9A6", "city"), [
            (prop(street.wagon), 80, 96, 0.36), (prop(street.container, 1), 270, 96, 0.34), (portal, 244, 58, 0.68),
            (friend(TEVO, view=2), 52, 56, 0.32), (firing(21), 122, 48, 0.36)]),
        ("公园之战", "The last portal", outdoors(DAY, LAWN), [
            (blossom, 40, 96, 0.52), (prop(buildings.pavilion), 288, 96, 0.32), (portal, 178, 72, 0.62),
            (bang(YELLOW, 24), 140, 150, 1),
            (firing(11), 78, 48, 0.35), (foe(MELON), 268, 48, -0.27)]),
        ("恐怖大魔王", "The Overlord", outdoors(STORM, SAND, "lake"), [
            (prop(street.tent), 48, 84, 0.3), (boss, 226, 46, -0.33), (hero(view=2, mood="shock"), 88, 50, 0.29),
            (sweat(), 56, 130, 1.2)]),
        ("一丝曙光", "A ray of hope", outdoors(DAWN, EARTH), [
            (prop(buildings.barn), 72, 98, 0.22), (prop(street.scarecrow), 300, 80, 0.5),
            (prop(nature.haystack), 152, 94, 0.4),
            (treasure(3, 88), 226, 126, 1), (hero(view=2, mood="happy"), 116, 48, 0.36)]),
        ("皮姆的鼻子", "Pim's nose", room("#A9C4DC", "#D5E6F0"), [
            (prop(indoors.pallet_rack), 84, 96, 0.5), (prop(indoors.ice_blocks), 300, 60, 0.45),
            (running(), 66, 52, 0.32),
            (friend(PIM, "run", 0.1, 3), 156, 50, 0.4), (treasure(4, 84), 252, 132, 1)]),
        ("最后的宝物", "The last treasure", outdoors(DAY, SAND, "lake"), [
            (prop(buildings.lighthouse), 298, 84, 0.32), (prop(buildings.cabin), 56, 84, 0.3),
            (prop(street.boat), 140, 96, 0.24),
            (treasure(5, 92), 222, 130, 1), (friend(DORO, view=2), 70, 50, 0.28), (hero(view=2), 142, 48, 0.33)]),
        ("三件宝物", "Three treasures", outdoors(SUNSET, LAWN), [
            (prop(buildings.carousel), 62, 90, 0.3), (prop(buildings.big_top), 282, 90, 0.3),
            (treasure(3, 52), 96, 160, 1),
            (treasure(5, 52), 248, 160, 1), (treasure(4, 42), 172, 175, 1),
            (hero("victory", 0.62, mood="fierce"), 172, 46, 0.37)]),
        ("追击", "The chase", outdoors(DAY, ROAD, "city"), [
            (prop(street.bus), 96, 94, 0.3), (prop(street.cones), 172, 78, 0.32), (puff_of_dust(16), 180, 62, 1),
            (fleeing, 252, 54, 0.31), (sweat(), 200, 168, 1.3), (running(12, "fierce"), 92, 48, 0.35)]),
        ("大对决", "The showdown", outdoors(SUNSET, PAVING), [
            (prop(buildings.town_hall), 170, 100, 0.24), (firing(32), 72, 46, 0.42), (foe(OVERLORD), 258, 48, -0.31),
            (bang(RED, 34), 156, 112, 1), (mark("VS"), 154, 112, 0.9, 8)]),
        ("街区的炸弹", "A bomb in town", outdoors(DAY, "#D98A6A"), [
            (prop(buildings.school), 140, 100, 0.24), (prop(street.goal), 292, 92, 0.3), (bomb, 236, 56, 0.82),
            (shocked, 98, 48, 0.36), (mark("!"), 150, 150, 0.9, -10)]),
        ("争分夺秒", "Against the clock", outdoors(MIDNIGHT, ROAD, "city"), [
            (prop(buildings.office), 50, 96, 0.24), (fountain, 196, 84, 0.42), (prop(street.lamp), 312, 80, 0.5),
            (bomb, 262, 54, 0.66),
            (friend(TIKK, "run", 0.1, 3), 62, 52, 0.28), (running(22, "fierce"), 136, 48, 0.35)]),
        ("公园深处", "Deep in the park", outdoors(MIDNIGHT, "#5FA868"), [
            (pine(), 36, 88, 0.6), (autumn, 122, 98, 0.48), (pine(), 206, 98, 0.5), (autumn, 300, 88, 0.6),
            (bomb, 226, 62, 0.62),
            (prop(nature.toadstools), 286, 48, 0.5), (prop(nature.toadstools, 1), 172, 52, 0.34),
            (hero(view=2, weapon=31), 96, 48, 0.35)]),
        ("电视台危机", "Live on air", room("#B04A6A", "#C99B66"), [
            (prop(indoors.mixing_desk), 96, 98, 0.44), (prop(indoors.studio_light), 306, 86, -0.6),
            (bomb, 214, 70, 0.8),
            (camera, 42, 52, 0.7), (firing(40), 122, 46, 0.34), (foe(SAUSAGE), 288, 44, -0.28)]),
        ("终极一战", "The final battle", outdoors(STORM, "#A98A8A", "lake"), [
            (saucer(), 78, 170, 0.24, 10), (flame(), 318, 62, 1.3), (flame(), 160, 74, 0.9),
            (foe(LAST_FORM, 2, "angry", 0.5), 240, 46, -0.31),
            (friend(GORM, view=2), 48, 54, 0.27), (firing(41), 108, 46, 0.33)]),
        ("街区", "Town", outdoors(DAY, PAVING), [
            (prop(buildings.house), 62, 92, 0.27), (prop(buildings.shop, 1), 172, 92, 0.27),
            (prop(buildings.house, 2), 282, 92, 0.27),
            (running(), 104, 48, 0.27), (things.biscuit_heap(3), 200, 62, 0.55), (red, 276, 50, -0.24)]),
        ("市区", "City", outdoors(DAWN, ROAD, "city"), [
            (prop(buildings.office), 58, 94, 0.24), (prop(buildings.city_shop), 160, 94, 0.24),
            (prop(buildings.office, 1), 282, 94, 0.26),
            (prop(street.car), 250, 56, 0.44), (firing(13), 86, 48, 0.28), (foe(FRIES), 172, 50, -0.24)]),
        ("湖畔", "Lakeside", outdoors(DAWN, SAND, "lake"), [
            (pine(), 38, 82, 0.5), (prop(street.boat, 1), 176, 94, 0.32), (prop(nature.ducks), 250, 94, 0.28),
            (prop(street.parasol), 288, 58, 0.66),
            (prop(street.campfire), 196, 52, 0.45), (hero(view=2, weapon=50, costumes=(201, 305)), 112, 48, 0.32)]),
        ("公园", "Park", outdoors(DAY, LAWN), [
            (blossom, 44, 92, 0.56), (tree(), 300, 92, 0.54), (fountain, 176, 78, 0.5),
            (prop(street.balloons), 262, 60, 0.5),
            (hero("victory", 0.62, weapon=51), 96, 48, 0.3), (foe(JELLY), 300, 48, -0.22)]),
    ]


def postcard(number, chinese, english, backdrop, subjects):
    """A free map has no number."""
    p = Picture(WIDTH, HEIGHT)
    with p.clip(WINDOW):
        arrange(p.place(backdrop), subjects).fill(WINDOW - WINDOW.moved(0, -4), alpha(INK, 0.25))
    colour = BLUE if number else MINT
    plate(p, rect(30, 11, 232, 33, 13), shade(colour, 0.4), lip=3, line=2)
    lettering(p, chinese, 70, 28, 22, align="left", fit=104)
    p.text(english, 254, 26, 15, CREAM, 1.6, align="right", fit=176 - 19.5 * len(chinese))
    rosette(p, 36, 35, 30)
    return lettering(p, str(number), 34, 35, 32) if number else symbol(p, "star", 36, 36, 28)


def frame():
    return well(plate(Picture(WIDTH, HEIGHT), box(WIDTH / 2, 113, 330, 204, 26), CREAM, shine=False), WINDOW)


def pointer():
    """The hero looks over the upper edge of the chosen card."""
    rig, paws = Rig(), Picture()
    rig.part("head", None, at=(0, 6), shows="calm")
    for mood in "calm", "happy":
        rig.attach("head", mood, Picture().fit(head(0, mood, line=4.6), 0, 48, 112, 100))
    for x in -48, 48:
        paws.draw(ellipse(x, 5, 15, 12), WHITE, line=2.5).fill(capsule((x - 5, -5), (x - 5, 2), 2).twinned(x), INK)
    rig.slot("paws", "root", paws)
    peeking = rig.animation("1_idle", 2.4).rotate("head", wave(6)).move("head", hop((0, 3), cycles=2))
    peeking.show("head", {1.5: "happy", 2.1: "calm"})
    return rig


def arrows():
    """Each stands clear of the sign that it belongs to."""
    rig = Rig()
    for name, direction, (x, y), nudge in (("1_shang", "up", (0, 60), (0, 8)), ("2_xia", "down", (0, -52), (0, -8)),
                                           ("3_zuo", "right", (60, -84), (8, 0))):
        rig.part(direction, chevron(x, y, 28, direction), hidden=True)
        rig.animation(name, 0.8).show(direction).move(direction, hop(nudge))
    return rig


def row_label(chinese, english, colour):
    return caption(plate(Picture(152, 52), box(76, 28, 144, 42, 18), colour, lip=3), chinese, english, 76, 29, 21)


def half_text_panel():
    """The screen adds its mirror image."""
    p = plate(Picture(420, 88), rect(4, 6, 500, 73, 24), CREAM, lip=3, shine=False)
    return rivet(well(p, rect(26, 11, 500, 61, 14), DUSK, depth=3), 15, 42, 5)


@job(each=range(BATCHES), seconds=4)
def stages(out, batch):
    for index, card in list(enumerate(postcards()))[batch::BATCHES]:
        if index < STORY_STAGES:
            out.png(f"mapScene/020_icon_ditu_juqing{index + 1}.png", postcard(index + 1, *card))
        else:
            out.png(f"mapScene/020_icon_ditu_ziyou{index + 1 - STORY_STAGES}.png", postcard(None, *card))


@job
def signs(out):
    out.png("mapScene/020_icon_ditu_1.png", frame())
    out.png("mapScene/020_icon_ditu_r.png", Picture(388, 264).place(focus_frame(384, 262), (194, 132)))
    out.png("mapScene/020_icon_suo.png",
            Picture(80, 88).place(sticker(Picture().place(things.padlock(), scale=0.78), 3), (40, 44)))
    out.png("mapScene/020_pic_jianjiebg.png", half_text_panel())
    out.png("mapScene/020_icon_guanka_1juqing.png", row_label("剧情模式", "Story", TOMATO))
    out.png("mapScene/020_icon_guanka_2ziyou.png", row_label("自由模式", "Free play", MINT))
    with Atlas(out, "mapScene/marks") as atlas:
        atlas.add("mapScene/020_ani_jiaodian", pointer())
        atlas.add("mapScene/020_ani_jiantou1", arrows())
