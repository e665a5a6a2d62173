"""The loading picture: the friends pick up a trail of paw prints, which the game lays towards a fleeing gummy bear."""

from cast.hero import hero_rig
from cast.partners import partner_rig
from cast.views import VIEWS as CAST_VIEWS
from effects.pictures import puff, sweat
from effects.throws import pop
from enemies.roster import ENEMIES
from enemies.views import VIEWS as ENEMY_VIEWS
from kit import *
from kit.palette import CHOCOLATE, CREAM
from menus.actors import Actor
from menus.glyphs import glyph
from menus.scenes import *
from menus.style import GILDED, lettering
from places import buildings, nature

SCREEN = box(0, 0, 1304, 744)
HORIZON, ROAD_EDGE = -70, -150
LOOP = 2
SHADOW_ALPHA = 80


def sky(colours):
    return Picture().fill(SCREEN, linear((0, 360), (0, HORIZON), *colours))


def building(kind, scale, variant=0):
    """Without the faint shadow that it casts on a map, which here would fall on the sky."""
    image, bounds = Picture().place(prop(kind, variant), scale=scale).trimmed(1)
    image.putalpha(image.getchannel("A").point(lambda level: max(0,
                                                                 level - SHADOW_ALPHA) * 255 // (255 - SHADOW_ALPHA)))
    return Picture().image(image, bounds[:2])


def street():
    """Biscuit Street, from the roofs down."""
    p = Picture()
    with p.clip(SCREEN):
        p.place(hills(Picture(), 1400, 250, 150, "#A6DC9A", seed=3), (-700, HORIZON - 250))
        ground(p, rect(-660, ROAD_EDGE, 1320, HORIZON - ROAD_EDGE), LAWN)
        p.flat(rect(-660, -380, 1320, 380 + ROAD_EDGE), SAND, 5, "#D9B877")
        ground(p, rect(-660, -380, 1320, 368 + ROAD_EDGE), SAND)
        return arrange(p, [(tree(), -612, -92, 1.1), (tree(nature.BLOSSOM[0]), -190, -88, 1), (pine(), 196, -84, 0.8),
                           (building(buildings.bakery, 0.68), -410, -108, 1), (prop(nature.bush), -600, -134, 0.7),
                           (building(buildings.house, 0.5, 1), 320, -98, 1),
                           (building(buildings.shop, 0.58), 545, -106, 1),
                           (prop(nature.bush, 1), 440, -128, 0.55)])


def backdrop():
    rig = Rig()
    rig.slot("sky", "root", sky(SUNSET), detail=0.1)
    rig.slot("street", "root", street())
    drifting = [(saucer(), 450, 250, 0.36), (saucer(), 570, 180, 0.17), (soft_cloud(190, CREAM), -450, 250, 1)]
    drifters = [rig.part(f"drifter{index}", Picture().place(picture, scale=scale), at=(x, y), local=True)
                for index, (picture, x, y, scale) in enumerate(drifting)]
    cast = [Actor(rig, "tevo", partner_rig(TEVO, CAST_VIEWS[1], FINE_LINE + 1), (-150, -146), 0.72),
            Actor(rig, "pim", partner_rig(PIM, CAST_VIEWS[1], FINE_LINE + 1), (150, -150), 0.66),
            Actor(rig, "tamo", hero_rig(CAST_VIEWS[1], FINE_LINE), (0, -164), 0.95, skins=["qiang_10"])]
    letters = [rig.part(f"letter{index}", lettering(Picture(), letter, 0, 0, 76, GILDED), at=(index * 68 - 136, 250),
                        local=True)
               for index, letter in enumerate("正在追踪中")]
    rig.slot("english", "root", Picture().text("LOADING", 0, 184, 28, CREAM, 3, spacing=6))

    waiting = rig.animation("2_chixu", LOOP)
    for index, name in enumerate(drifters):
        waiting.move(name, wave((0, 7), index / 3))
    for index, name in enumerate(letters):
        waiting.move(name, wave((0, 6), -index / 7, cycles=2))
    for actor in cast:
        actor.act(waiting, "1_idle")
    return rig


def runaway():
    rig = Rig()
    bear = Actor(rig, "bear", ENEMIES[GUMMY](ENEMY_VIEWS[2]), (-4, 0), 0.56, skins=["3_red"])
    running = rig.animation("1_chixu", 0.4)
    bear.act(running, "run")
    pop(running, puff(CREAM, 14), at=(-36, 10), drift=(-26, 8))
    pop(running, sweat(), at=(-44, 112), drift=(-22, 10), size=(1, 1.2))
    return rig


@job(seconds=3)
def loading_picture(out):
    with Atlas(out, "loadingScene/loading") as atlas:
        atlas.add("loadingScene/100_ani_bg", backdrop())
        atlas.add("loadingScene/100_ani_xiong", runaway())
    out.png("loadingScene/100_pic_jiaoyin.png",
            Picture(52, 52).fill(glyph("paw", 26, 26, 46, -90), alpha(CHOCOLATE, 0.8)))
