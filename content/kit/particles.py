"""Particle files."""

import plistlib
import posixpath

from .palette import WHITE, rgba
from .shapes import pair

GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA = 1, 770, 771
FOR_EVER = -1


def write_particles(out, path, picture, *, count, life, size, end_size=None, duration=FOR_EVER, angle=(90, 180),
                    speed=0, gravity=(0, 0), offset=(0, 0), spread=(0, 0), colour=WHITE, end_colour="#FFFFFF00",
                    colour_variance="#00000000", spin=0, end_spin=0, radial=0, tangential=0, radius=None, end_radius=0,
                    orbit=0, additive=False):
    """Writes the plist `path` and its picture beside it. A quantity is a number or (mean, variance).

    With a `radius` the particles circle the emitter at `orbit` degrees a second; otherwise they fly and fall.
    """
    texture = path.removesuffix(".plist") + ".png"
    values = {
        "textureFileName": posixpath.basename(texture), "maxParticles": count, "duration": float(duration),
        "emitterType": 0 if radius is None else 1, "yCoordFlipped": 1,
        "blendFuncSource": GL_SRC_ALPHA, "blendFuncDestination": GL_ONE if additive else GL_ONE_MINUS_SRC_ALPHA,
    }
    for name, vector in ("gravity", gravity), ("sourcePosition", offset), ("sourcePositionVariance", spread):
        values[f"{name}x"], values[f"{name}y"] = map(float, pair(vector))
    quantities = {
        "particleLifespan": life, "startParticleSize": size,
                  "finishParticleSize": size if end_size is None else end_size,
        "angle": angle, "speed": speed, "rotationStart": spin, "rotationEnd": end_spin, "radialAcceleration": radial,
        "tangentialAcceleration": tangential, "maxRadius": radius or 0, "minRadius": end_radius,
                  "rotatePerSecond": orbit,
    }
    for name, quantity in quantities.items():
        mean, variance = quantity if isinstance(quantity, tuple) else (quantity, 0)
        values[name], values[name.replace("Acceleration", "Accel") + "Variance"] = float(mean), float(variance)
    colours = {"startColor": colour, "finishColor": end_colour, "startColorVariance": colour_variance,
               "finishColorVariance": colour_variance}
    for name, value in colours.items():
        values |= {name + channel: round(level, 3)
                   for channel, level in zip(("Red", "Green", "Blue", "Alpha"), rgba(value))}
    out.bytes(path, plistlib.dumps(values))
    out.png(texture, picture)
