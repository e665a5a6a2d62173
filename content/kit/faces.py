"""Eyes, brows and mouths that make all characters look related. Each draws on a picture."""

from .palette import INK, PINK, WHITE, alpha, light
from .shapes import arc, blob, circle, ellipse, polygon, rect

THROAT = "#7A2444"
TONGUE = "#FF7D96"


def eye(picture, x, y, radius, mood="open", iris=None, look=(0.2, 0), side=1, narrow=0.8):
    """`radius` is half the height. `side` is 1 for an eye to the right of the nose, -1 for one to the left.

    Moods: open, wide, angry, sad, sleepy, dot, happy, shut, hurt, dead, dizzy.
    """
    rx, pen = radius * narrow, max(picture.line_width, radius * 0.26)

    def at(*points):
        return [(x + u * rx * side, y + v * radius) for u, v in points]

    if mood == "happy":
        return picture.line(at((-0.95, -0.3), (0, 0.4), (0.95, -0.3)), width=pen)
    if mood == "shut":
        return picture.line(at((-0.95, -0.1), (0, -0.45), (0.95, -0.1)), width=pen)
    if mood == "hurt":
        return picture.line(at((0.8, 0.55), (-0.75, -0.05), (0.8, -0.55)), width=pen, smooth=False)
    if mood == "dead":
        return picture.line(at((-0.75, 0.6), (0.75, -0.6)), width=pen).line(at((-0.75, -0.6), (0.75, 0.6)), width=pen)
    if mood == "dot":
        picture.fill(ellipse(x, y, rx, radius), INK)
        return picture.fill(circle(x - rx * 0.25, y + radius * 0.38, rx * 0.4), WHITE)

    ball = ellipse(x, y, rx, radius)
    lids = {"angry": (0.1, 1.0), "sad": (0.9, 0.15), "sleepy": (0.25, 0.25)}
    if mood in lids:
        inner, outer = lids[mood]
        ball -= polygon(*at((-1.3, inner), (1.3, outer), (1.3, 2), (-1.3, 2)))
    picture.fill(ball.moved(0, picture.line_width * 0.3), INK, grow=picture.line_width * 0.7)
    picture.flat(ball, WHITE, line=picture.line_width * 0.55)
    with picture.clip(ball):
        if mood == "dizzy":
            turns = [arc(x, y, (rx * step / 44, radius * step / 44), step * 22, step * 22 + 1)[0]
                     for step in range(3, 38)]
            return picture.line(turns, width=pen * 0.55)
        size = 0.36 if mood == "wide" else 0.86 if iris else 0.6
        cx, cy = x + look[0] * rx, y + look[1] * radius
        if iris:
            disc = ellipse(cx, cy, rx * size, radius * size)
            picture.fill(disc, iris).fill(disc - disc.moved(0, radius * size * 0.5), light(iris))
        pupil = size * 0.7 if iris else size
        picture.fill(ellipse(cx, cy + radius * 0.03, rx * pupil, radius * pupil * 1.08), INK)
        picture.fill(circle(cx - rx * size * 0.35, cy + radius * size * 0.42, rx * size * 0.36), WHITE)
    return picture


def brow(picture, x, y, length, slant=0, side=1, colour=INK, width=None):
    """A positive slant frowns, a negative one worries."""
    width = width or picture.line_width * 1.2
    points = [(x - side * length / 2, y - slant * length / 2), (x, y + length * 0.1),
              (x + side * length / 2, y + slant * length / 2)]
    return picture.line(points, colour, (width * 1.15, width * 0.7))


def blush(picture, x, y, radius, colour=PINK):
    return picture.fill(ellipse(x, y, radius, radius * 0.6), alpha(colour, 0.65))


def mouth(picture, x, y, width, mood="smile"):
    """(x, y) is the middle of the upper lip.

    Moods: smile, cat, frown, flat, wobble, grin, shout, oh, teeth, fangs, tongue.
    """
    half, pen = width / 2, picture.line_width * 0.75

    def at(*points):
        return [(x + u * half, y + v * half, *sharp) for u, v, *sharp in points]

    lines = {
        "smile": [[(-1, 0.15), (0, -0.35), (1, 0.15)]],
        "cat": [[(0, 0.1), (side * 0.45, -0.3), (side, 0.1)] for side in (-1, 1)],
        "frown": [[(-0.8, -0.45), (0, -0.05), (0.8, -0.45)]],
        "flat": [[(-0.7, -0.15), (0.7, -0.15)]],
        "wobble": [[(-1, -0.3), (-0.5, 0), (0, -0.3), (0.5, 0), (1, -0.3)]],
    }
    if mood == "tongue":
        picture.flat(blob(*at((-0.35, -0.15, 0), (-0.3, -0.9), (0.2, -1.15), (0.6, -0.8), (0.55, -0.15, 0))), TONGUE,
                     line=pen * 0.8)
        mood = "flat"
    if mood in lines:
        for points in lines[mood]:
            picture.line(at(*points), width=pen)
        return picture
    if mood == "teeth":
        picture.flat(rect(x - half, y - half * 0.7, width, half * 0.75, half * 0.35), WHITE, line=pen)
        for u in (-0.35, 0.35):
            picture.line(at((u, 0), (u, -0.7)), width=pen * 0.55)
        return picture

    grin = blob(*at((-1, 0.1, 0), (0, -0.05), (1, 0.1, 0), (0.6, -0.75), (0, -1), (-0.6, -0.75)))
    opening = {"grin": grin, "fangs": grin, "oh": ellipse(x, y - half * 0.5, half * 0.45, half * 0.55),
               "shout": blob(*at((0, 0.1), (0.7, -0.2), (0.85, -1.1), (0, -1.4), (-0.85, -1.1), (-0.7, -0.2)))}[mood]
    picture.flat(opening, THROAT, line=pen, marks=[(ellipse(x, opening.bounds[1], half * 0.62, half * 0.5), TONGUE)])
    if mood == "fangs":
        for side in (-1, 1):
            picture.fill(polygon(*at((side * 0.75, 0.1), (side * 0.25, 0.05), (side * 0.5, -0.5))) & opening, WHITE)
    return picture
