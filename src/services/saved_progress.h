#pragma once

#include <string>

#include "data/ids.h"

// The JSON text in which the server keeps one kind of progress, from the data model as it is now.
std::string progressText(SaveType type);

// Writes such a text back into the data model. Nothing in it is trusted: levels and counts are clamped, unknown ids,
// extra elements and values of the wrong kind are ignored, and a slot that holds what is not bought, or what an earlier
// slot holds, is emptied, each with a line in the log.
void restoreProgress(SaveType type, const std::string& text);
