#pragma once

#include <memory>
#include <string>

namespace engine {

// A GLSL ES program. It is given `attribute vec2 position`, `attribute vec2 uv`, `attribute vec4 tint`,
// `uniform mat4 projection` and `uniform sampler2D picture`; picture and tint have their alpha multiplied in.
class Shader {
public:
    // The program of two files, shared while anybody holds it. A faulty one is reported and gives null,
    // which nodes take as the standard shader.
    static std::shared_ptr<Shader> create(const std::string& vertexFile, const std::string& fragmentFile);

    struct Source {
        std::string name;
        std::string text;
    };
    enum Attribute : unsigned { Position, Uv, Tint };

    // Throws AssetError.
    Shader(const Source& vertex, const Source& fragment);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Makes this the current program; `projection` is a column-major 4 by 4 matrix.
    void use(const float* projection) const;

private:
    unsigned program_ = 0;
    int context_ = 0;
    int projectionUniform_ = -1;
};

}  // namespace engine
