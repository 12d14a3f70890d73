#pragma once

#include <memory>

// An owning pointer to a FluidSynth object, freed with the library's own delete function, e.g.
// FluidPtr<fluid_synth_t, delete_fluid_synth>.
template <auto Delete>
struct FluidDeleter {
  template <typename T>
  void operator()(T* p) const { Delete(p); }
};

template <typename T, auto Delete>
using FluidPtr = std::unique_ptr<T, FluidDeleter<Delete>>;
