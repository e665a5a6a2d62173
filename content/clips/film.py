"""A film is one rig about the middle of the screen, with one animation. All times are seconds from its start."""

from dataclasses import replace

from cast.hero import hero_rig
from cast.partners import partner_rig
from cast.views import VIEWS as CAST_VIEWS
from enemies.roster import ENEMIES
from enemies.views import VIEWS as ENEMY_VIEWS
from hud.loading import SCREEN
from kit import *
from kit.motion import Key
from kit.palette import GOLD
from kit.rig import Animation
from menus.actors import Actor
from menus.scenes import FINE_LINE
from menus.style import rays

BLACK = "#000000"
BAR_TOP = -280  # of the black bar that holds the subtitles and the host's skip hint
FADE = 0.3


def friend_rig(number, view=2):
    """Number 0 is the hero."""
    seen = CAST_VIEWS[view - 1]
    return partner_rig(number, seen, FINE_LINE) if number else hero_rig(seen, FINE_LINE)


def foe_rig(number):
    return ENEMIES[number](ENEMY_VIEWS[1])


class Film:
    def __init__(self, seconds):
        self.rig = Rig()
        self.play = self.rig.animation("play", seconds)
        self.camera = "root"
        self.span = 0, seconds

    def shot(self, name, start, end, zoom=(1, 1)):
        """What is added from now on shows between these times, through a camera that zooms."""
        self.span = start, end
        self.play.scale(self.rig.bone(name), {0: 0, start: 1, end: 0}, STEP)
        self.camera = self.rig.bone(f"{name}_camera", name)
        self.play.scale(self.camera, {start: zoom[0], end: zoom[1]})

    def prop(self, name, picture, at=(0, 0), **options):
        """A picture that is drawn about (0, 0)."""
        return self.rig.part(name, picture, self.camera, at, local=True, **options)

    def actor(self, name, source, at, scale, *actions, skins=(), hidden=()):
        """The actions fill the shot."""
        actor = Actor(self.rig, name, source, at, scale, self.camera, skins, hidden)
        start, end = self.span
        take = Animation(self.rig, end - start)
        actor.act(take, *actions)
        for timeline, keys in take.timelines.items():
            waiting = [Key(0, keys[0].value, STEP)] if start else []
            self.play.timelines[timeline] = waiting + [replace(key, time=start + key.time) for key in keys]
        return actor

    def moods(self, actor, moods):
        self.play.show(actor.own("face"), {time: actor.wear("face", mood) for time, mood in moods.items()})

    def burst(self, name, colours, at=(0, 0)):
        """A backdrop of turning rays."""
        self.prop(name, Picture().fill(SCREEN, radial(at, 760, *colours)), detail=0.15)
        beams = Picture().fill(rays(0, 0, 900, 14), radial((0, 0), 900, alpha(WHITE, 0.3), alpha(WHITE, 0.06)))
        start, end = self.span
        self.play.rotate(self.prop(f"{name}_rays", beams, at, detail=0.5), {start: 0, end: (start - end) * 14}, LINEAR)

    def spring_up(self, name, time):
        self.play.scale(name, {time: 0, time + 0.3: 1}, OVERSHOOT)

    def shake(self, bone, time, strength=10):
        self.play.move(bone, {time + step * 0.05: (0, strength * share) for step,
                              share in enumerate((0, -1, 0.7, -0.5, 0.3, 0))})

    def finish(self, subtitles, flashes=()):
        """Lays the subtitles, by their start times, and the fades over everything else. Returns the rig."""
        rig, play, end = self.rig, self.play, self.play.duration
        rig.slot("flash", "root", Picture().fill(SCREEN.grown(60), WHITE), opacity=0, detail=0.05)
        play.fade("flash", {0: 0} | {time + lag: opacity for time in flashes for lag,
                                     opacity in ((-0.08, 0), (0, 1), (0.18, 0))})
        rig.slot("bar", "root", Picture().fill(rect(-660, BAR_TOP - 90, 1320, 90), BLACK))
        rig.slot("subtitle", hidden=True)
        for time, (chinese, english) in subtitles.items():
            words = Picture().text(chinese, 0, BAR_TOP - 28, 32, line=0, spacing=2)
            rig.attach("subtitle", f"at{time}", words.text(english, 0, BAR_TOP - 60, 20, GOLD, 0, spacing=0.6))
        play.show("subtitle", {time: f"at{time}" for time in subtitles})
        rig.slot("darkness", "root", Picture().fill(SCREEN.grown(60), BLACK), detail=0.05)
        play.fade("darkness", {0: 1, FADE: 0, end - FADE: 0, end: 1})
        return rig
