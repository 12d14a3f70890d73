#include "listening/FourierTransform.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>

FourierTransform::FourierTransform(std::size_t size) : size_(size), bitReversed_(size), twiddles_(size / 2) {
  assert(size >= 2 && (size & (size - 1)) == 0);
  int bits = 0;
  while ((std::size_t{1} << bits) < size) ++bits;
  for (std::size_t i = 0; i < size; ++i) {
    std::size_t reversed = 0;
    for (int b = 0; b < bits; ++b)
      if (i & (std::size_t{1} << b)) reversed |= std::size_t{1} << (bits - 1 - b);
    bitReversed_[i] = reversed;
  }
  for (std::size_t k = 0; k < size / 2; ++k)
    twiddles_[k] = std::polar(1.0, -2.0 * std::numbers::pi * double(k) / double(size));
}

void FourierTransform::forward(std::vector<std::complex<double>>& data) const { transform(data, false); }

void FourierTransform::inverse(std::vector<std::complex<double>>& data) const {
  transform(data, true);
  const double scale = 1.0 / double(size_);
  for (auto& value : data) value *= scale;
}

void FourierTransform::transform(std::vector<std::complex<double>>& data, bool inverse) const {
  assert(data.size() == size_);
  for (std::size_t i = 0; i < size_; ++i)
    if (i < bitReversed_[i]) std::swap(data[i], data[bitReversed_[i]]);
  for (std::size_t half = 1; half < size_; half *= 2) {
    const std::size_t stride = size_ / (2 * half);
    for (std::size_t start = 0; start < size_; start += 2 * half) {
      for (std::size_t k = 0; k < half; ++k) {
        std::complex<double> twiddle = twiddles_[k * stride];
        if (inverse) twiddle = std::conj(twiddle);
        const std::complex<double> odd = data[start + k + half] * twiddle;
        data[start + k + half] = data[start + k] - odd;
        data[start + k] += odd;
      }
    }
  }
}
