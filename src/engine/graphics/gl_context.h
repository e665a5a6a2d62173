#pragma once

// Whether there is a GL context, and which. Textures and shaders held by statics outlive the context that made them
// and must then leave GL alone.
namespace engine::gl {

// Every context has a number of its own; 0 while there is none.
inline int currentContext = 0;

inline bool isAvailable() {
    return currentContext != 0;
}

inline bool isAlive(int context) {
    return context != 0 && context == currentContext;
}

}  // namespace engine::gl
