"""The files of shots, scenery and drops. They share one page, since they mingle on the map."""

from kit import *
from kit.palette import HOSTILE_RED
from weapons.flashes import muzzle_flashes, reload_dial
from weapons.shots import enemy_shots, hero_shots, partner_shots
from weapons.streams import hero_streams, wall_spark

from .chest import chest, find, halo, hint
from .drops import drops
from .scenery import SPOUT_HEIGHT, WATER, scenery
from .signs import fence, speech_bubble

PIXELS_PER_UNIT = 1.25
# The game puts the fountain's emitter this far above its foot.
EMITTER_HEIGHT = 600
FINDS = range(1, 6)


@job(seconds=3)
def skeletons(out):
    others = {"obj_common_treasurebox": chest(), "effect_xuanzhuan_1": halo(), "090_ani_duihuakuang": speech_bubble()}
    folders = {
        "effect/weapon/bullet/zidan_": hero_shots() | hero_streams(),
        "effect/weapon/bullet/enbullet_": enemy_shots(),
        "effect/weapon/bullet/": partner_shots() | {"baozha_30": wall_spark()},
        "effect/weapon/qianghuo/qianghuo_": muzzle_flashes(),
        "effect/weapon/reload/": {"zidan_reload": reload_dial()},
        "elements/": scenery() | drops() | others,
    }
    with Atlas(out, "gameScene/elements/elements", PIXELS_PER_UNIT) as atlas:
        for prefix, rigs in folders.items():
            for name, rig in rigs.items():
                atlas.add(f"gameScene/{prefix}{name}", rig)


@job
def pictures(out):
    out.png("gameScene/elements/battleZoneCollision.png", fence())
    out.png("gameScene/elements/chestOpenTip.png", hint(168, 52, "打开宝箱", "Open (Enter)"))
    out.png("gameScene/elements/chestUnlockTip.png", hint(340, 68, "找到了！按确认键继续", "Found it! Press OK or Enter"))
    for number in FINDS:
        out.png(f"gameScene/elements/090_pic_daoju_{number}.png", find(number))


@job
def particles(out):
    def drop(colour):
        return Picture(20, 20).draw(circle(10, 10, 7.5), colour, line=1.4, ink=shade(colour, 2)).gloss(7.5, 13, 2.6)
    write_particles(out, "gameScene/elements/obj_park_spring_lizi.plist", drop(light(WATER)), count=70, life=(1, 0.1),
                    size=(10, 3), end_size=8, angle=(90, 20), speed=(230, 30), gravity=(0, -640),
                    offset=(0, SPOUT_HEIGHT - EMITTER_HEIGHT), end_colour="#FFFFFF90")
    write_particles(out, "gameScene/effect/weapon/bullet/lizi_enemy_7.plist", drop(HOSTILE_RED), count=10,
                    life=(0.3, 0.05), size=(10, 2), end_size=3, speed=(20, 10), spread=(4, 4))
