#pragma once

#include "engine/skeleton/skeleton.h"

// The second way to load a skeleton: an armature is registered once from its file and then made by name. The file is
// skeleton JSON under any ending, with its atlas beside it under the same base name, which is the armature's name.
namespace engine::armatures {

void addFile(const std::string& file);

// An unknown name is reported and gives an empty skeleton.
std::shared_ptr<Skeleton> create(const std::string& name);

void clear();

}  // namespace engine::armatures
