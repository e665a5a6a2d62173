"""The enemies' files. They share one page with their marks, so that a crowd is one batch."""

from effects.pictures import droplet
from kit import *

from .bombs import CHERRY, pip
from .marks import debris, marks
from .roster import ENEMIES, views_of
from .views import SHOWN_AT

PIXELS_PER_UNIT = 0.45


@job(seconds=8)
def skeletons(out):
    with Atlas(out, "gameScene/enemy/enemies", PIXELS_PER_UNIT) as atlas:
        for number, build in ENEMIES.items():
            for view in views_of(number):
                atlas.add(f"gameScene/enemy/enemy_{number}_{view.number}", build(view))
        for path, rig in marks().items():
            atlas.add(f"gameScene/{path}", rig, PIXELS_PER_UNIT / SHOWN_AT)


@job
def crumbs(out):
    for number in (1, 2):
        out.png(f"gameScene/effect/battle/effect_suipian_e1_{number}.png", debris(number))
    for number, piece in ((4, droplet(CHERRY)), (5, pip())):
        write_particles(out, f"gameScene/elements/enemy_{number}_lizi.plist",
                        Picture(24, 24).fit(piece, 12, 12, 22, 22), count=90, life=(0.36, 0.04), duration=0.1,
                        size=(20, 6), end_size=10, speed=(440, 140), gravity=(0, -500), spread=(20, 20), spin=(0, 180),
                        end_spin=(0, 360), end_colour="#FFFFFFA0")
