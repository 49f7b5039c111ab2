#pragma once

#include "Recipe.h"
#include "Synth.h"

#include <string>
#include <vector>

// A RIFF WAVE file: the 16-byte PCM format chunk first, then the data, then a LIST INFO
// chunk when the recipe names any info entries.
std::vector<unsigned char> EncodeWave(const Recipe& recipe, const Channels& samples);
