/*
 * Builds GL programs from a vertex and a fragment source and shares those made from files.
 * `create` looks in a weak cache and reads and compiles on a miss; the constructor compiles both
 * stages into one program and links it. Without a context a Shader stays an empty shell that its
 * destructor ignores.
 */
#include "engine/graphics/shader.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/core/log.h"
#include "engine/files/asset_error.h"
#include "engine/files/files.h"
#include "engine/files/weak_cache.h"
#include "engine/graphics/gl_context.h"

namespace engine {
namespace {

using InfoLog = std::array<char, 1024>;

// The program owns the compiled stage from here on.
void compileInto(GLuint program, GLenum kind, const Shader::Source& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.text.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // Only marks the stage for deletion: it lives as long as it is attached, so its status and log
    // can still be read.
    glDeleteShader(stage);

    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return;
    InfoLog log{};
    glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
    // The constructor is about to fail, so ~Shader will not run to delete the program.
    glDeleteProgram(program);
    throw AssetError(source.name, log.data());
}

void link(GLuint program, const std::string& name) {
    // Locations take effect at linking, so they are bound before it. Being the same in every
    // program, they let the renderer describe its vertices once a frame.
    glBindAttribLocation(program, Shader::Position, "position");
    glBindAttribLocation(program, Shader::Uv, "uv");
    glBindAttribLocation(program, Shader::Tint, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    InfoLog log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw AssetError(name, log.data());
}

}  // namespace

std::shared_ptr<Shader> Shader::create(const std::string& vertexFile, const std::string& fragmentFile) {
    static WeakCache<Shader> known;
    const auto build = [&] {
        return std::make_shared<Shader>(Source{vertexFile, files::read(vertexFile)},
                                        Source{fragmentFile, files::read(fragmentFile)});
    };
    // The context's number in the key keeps programs of a lost context from being found. A failed
    // load leaves an expired entry, so the next call tries again.
    return known.get(concat(gl::currentContext, ' ', vertexFile, ' ', fragmentFile),
                     [&] { return loadOrReport(build); });
}

Shader::Shader(const Source& vertex, const Source& fragment) : context_(gl::currentContext) {
    if (!gl::isAvailable()) return;
    program_ = glCreateProgram();
    compileInto(program_, GL_VERTEX_SHADER, vertex);
    compileInto(program_, GL_FRAGMENT_SHADER, fragment);
    link(program_, fragment.name);
    projectionUniform_ = glGetUniformLocation(program_, "projection");
}

Shader::~Shader() {
    if (gl::isAlive(context_)) glDeleteProgram(program_);
}

void Shader::use(const float* projection) const {
    // glUniform calls act on the current program, so this must come first. `picture` is left at
    // its initial value, texture unit 0.
    glUseProgram(program_);
    glUniformMatrix4fv(projectionUniform_, 1, GL_FALSE, projection);
}

}  // namespace engine
