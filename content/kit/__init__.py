"""The drawing, rigging and packing tools that all art is made with. See ../README.md."""

from pipeline.jobs import job

from . import palette
from .atlas import Atlas
from .faces import blush, brow, eye, mouth
from .motion import IN, LINEAR, OUT, OVERSHOOT, SMOOTH, STEP, eased, hop, wave
from .palette import INK, WHITE, alpha, light, linear, mix, radial, shade
from .particles import write_particles
from .picture import Picture
from .preview import contact_sheet, grid
from .rig import Rig
from .shapes import (arc, blob, box, capsule, circle, ellipse, heart, path, polar, polygon, rect, spline, star, stroke,
                     text_shape, union)
