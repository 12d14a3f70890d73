#pragma once

#include "sound/AudioOutput.h"

#include <vector>

// A factory that tries the given outputs in turn and opens the first that can, say a sound
// server's own output and then FluidSynth's drivers; when none can, the failure names each one's
// reason.
AudioOutputFactory firstOutputThatOpens(std::vector<AudioOutputFactory> choices);
