#pragma once

#include "Recipe.h"

#include <vector>

// The rendered clip: one buffer of samples in [-1, 1] per channel, peak and fades applied.
using Channels = std::vector<std::vector<double>>;

// Renders every element of the recipe, then fades and scales the mix to the recipe's peak.
Channels Render(const Recipe& recipe);
