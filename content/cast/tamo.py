"""Tamo himself, as he looks with nothing on."""

from kit import WHITE, blob, circle, ellipse, polygon, stroke

from .character import Cat
from .guns import MUZZLE
from .views import BEHIND

SLATE = "#7FA0D8"
STRIPE = "#5876B5"


class Tamo(Cat):
    fur = SLATE
    iris = "#3DBE62"
    moods = {"calm": ("open", "cat", None), "fierce": ("angry", "fangs", None)}
    rest = {"r_arm": 45, "r_out": 26, "r_reach": 1.25}
    muzzle = MUZZLE
    aims = True

    def paint_head(self, head):
        for x, low in (-19, 42), (0, 32), (19, 42):
            head.patch(polygon((x - 7, 70), (x, low), (x + 7, 70), round=3), STRIPE)
        for around in -92, 92:
            for y, half in (14, 17), (-6, 21):
                head.patch(stroke([(-half, y + 2), (0, y), (half, y + 2)], (2, 11, 2)), STRIPE, around)
        for y, half in (42, 30), (18, 42), (-6, 36), (-28, 22):
            head.patch(stroke([(-half, y + 4), (0, y - 2), (half, y + 4)], (2, 12, 2)), STRIPE, BEHIND)

    def paint_body(self, body):
        body.patch(blob((0, 140), (19, 112), (23, 72), (0, 50), (-23, 72), (-19, 112)), WHITE)
        for y in 108, 88:
            body.patch(stroke([(-24, y + 3), (0, y - 2), (24, y + 3)], (2, 10, 2)), STRIPE, BEHIND)

    def danglers(self, view):
        kinked = stroke([(0, 0), (-46, 2), (-76, 28), (-64, 52), (-92, 72)], 18, smooth=False)
        marks = [(circle(-94, 74, 22), WHITE), (ellipse(-46, 2, 5, 20, 30), STRIPE),
                 (ellipse(-74, 28, 5, 20, 80), STRIPE)]
        return [self.tail(view, self.picture().draw(kinked, self.fur, depth=5, light=False, marks=marks))]
