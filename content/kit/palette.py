"""The game's colours. A colour is "#RRGGBB" or "#RRGGBBAA"; a fill is a colour or a gradient."""

import functools
from dataclasses import dataclass

import cairo

INK = "#2B2340"
WHITE = "#FFFFFF"

NIGHT = "#22304A"
CREAM = "#FFF4DC"
GOLD = "#FFC83D"
MINT = "#4FD1A5"
TOMATO = "#F2543D"

HOSTILE_PINK = "#FF3D8B"
HOSTILE_RED = "#FF3B3B"
FRIENDLY_YELLOW = "#FFE14D"
FRIENDLY_CYAN = "#4DE3FF"

SLATE = "#7C9BD0"
SKY = "#6EC6FF"
BLUE = "#3F7FE0"
PURPLE = "#9468DC"
PINK = "#FF9DB8"
RED = "#E23D4B"
ORANGE = "#FF9440"
YELLOW = "#FFE14D"
LIME = "#A8DC4E"
GREEN = "#4DB85C"
BISCUIT = "#E9B363"
WOOD = "#B97A4A"
CHOCOLATE = "#74452F"
STEEL = "#B4BED2"
CHARCOAL = "#4A4660"
SKIN = "#FFCFA6"

SHADE_FILTER = (0.80, 0.76, 0.88)


@functools.cache
def rgba(colour):
    """The four channels, each from 0 to 1."""
    return tuple(channel / 255 for channel in bytes.fromhex((colour[1:] + "FF")[:8]))


def from_rgba(channels):
    return "#" + bytes(max(0, min(255, round(channel * 255))) for channel in channels).hex().upper()


def mix(first, second, share=0.5):
    return from_rgba(a + (b - a) * share for a, b in zip(rgba(first), rgba(second)))


def alpha(colour, opacity):
    return from_rgba((*rgba(colour)[:3], opacity))


def shade(colour, depth=1):
    """The colour in shadow: darker and a little towards plum."""
    *channels, opacity = rgba(colour)
    return from_rgba((*(c * f ** depth for c, f in zip(channels, SHADE_FILTER)), opacity))


def light(colour, share=0.4):
    return mix(colour, alpha("#FFFDF2", rgba(colour)[3]), share)


@dataclass
class Gradient:
    kind: type
    geometry: tuple
    stops: tuple

    def pattern(self):
        pattern = self.kind(*self.geometry)
        for index, stop in enumerate(self.stops):
            offset, colour = (index / (len(self.stops) - 1), stop) if isinstance(stop, str) else stop
            pattern.add_color_stop_rgba(offset, *rgba(colour))
        return pattern


def linear(start, end, *stops):
    """A gradient between two points. Stops are evenly spread colours, or (offset, colour) pairs."""
    return Gradient(cairo.LinearGradient, (*start, *end), stops)


def radial(centre, radius, *stops):
    return Gradient(cairo.RadialGradient, (*centre, 0, *centre, radius), stops)


def as_pattern(fill):
    return cairo.SolidPattern(*rgba(fill)) if isinstance(fill, str) else fill.pattern()
