"""The speech bubble and the fence of a battle zone."""

from kit import *
from kit.palette import CREAM, GOLD, HOSTILE_PINK, NIGHT


def speech_bubble():
    """Its tail points at (0, 0). The game mirrors it both ways, so it has no light side."""
    balloon = rect(-306, 44, 324, 162, 30) | blob((-74, 50, 0), (-44, 18), (-4, 2, 0), (-24, 24), (-28, 50, 0))
    rig = Rig()
    rig.slot("balloon", "root", Picture().flat(balloon.grown(4), CREAM).fill(balloon, mix(NIGHT, "#4A66A8", 0.55)))
    talking = rig.animation("1_idle", 0.9)
    for index in range(3):
        dot = rig.part(f"dot{index}", Picture().fill(circle(0, 0, 3.5), GOLD), at=(-62 + 13 * index, 50), local=True)
        talking.scale(dot, wave(0.35, -index / 5, about=0.9))
    return rig


def fence():
    """One post of a ring that runs both across and down the screen: a traffic cone in a hostile glow."""
    picture = Picture(50, 50)
    picture.fill(ellipse(25, 15, 25, 14), radial((25, 15), 25, alpha(HOSTILE_PINK, 0.8), alpha(HOSTILE_PINK, 0.25)))
    picture.draw(polygon((6, 11), (25, 3), (44, 11), (25, 20), round=4), shade(HOSTILE_PINK), light=False, line=1.6)
    cone = blob((13, 13, 0), (25, 8), (37, 13, 0), (28, 45), (22, 45))
    return picture.draw(cone, HOSTILE_PINK, line=1.6,
                        marks=[(ellipse(25, 35, 20, 13) - ellipse(25, 44, 20, 13), WHITE)])
