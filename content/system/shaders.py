"""The shaders. Positions arrive in screen space, and both the picture and the tint are premultiplied."""

from pipeline.jobs import job

VERTEX = """\
attribute vec2 position;
attribute vec2 uv;
attribute vec4 tint;
uniform mat4 projection;
varying mediump vec2 pictureUv;
varying mediump vec4 pictureTint;

void main() {
    pictureUv = uv;
    pictureTint = tint;
    gl_Position = projection * vec4(position, 0.0, 1.0);
}
"""

FRAGMENT = """\
precision mediump float;
uniform sampler2D picture;
varying mediump vec2 pictureUv;
varying mediump vec4 pictureTint;

void main() {
    vec4 colour = texture2D(picture, pictureUv) * pictureTint;
    gl_FragColor = vec4(%s, colour.a);
}
"""

FLUSHED = "mix(colour.rgb, vec3(1.0, 0.35, 0.3) * colour.a, 0.7)"
GRAY = "vec3(dot(colour.rgb, vec3(0.299, 0.587, 0.114)))"


@job
def shaders(out):
    out.text("shader/common.vsh", VERTEX)
    out.text("shader/sprite.vsh", VERTEX)
    out.text("shader/hurt.fsh", FRAGMENT % FLUSHED)
    out.text("shader/gray.fsh", FRAGMENT % GRAY)
