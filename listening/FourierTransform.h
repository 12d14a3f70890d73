#pragma once

#include <complex>
#include <cstddef>
#include <vector>

// A radix-2 fast Fourier transform of one fixed power-of-two size, its twiddles and bit-reversed
// order computed once. Written here rather than taken from a library: the pitch tracker needs one
// size only, and the free FFT libraries at hand are either GPL or another package to ship.
class FourierTransform {
 public:
  explicit FourierTransform(std::size_t size);  // size: a power of two, at least 2

  std::size_t size() const { return size_; }

  // In place: forward is sum x[n] e^(-2 pi i k n / N); the inverse carries the 1/N.
  void forward(std::vector<std::complex<double>>& data) const;
  void inverse(std::vector<std::complex<double>>& data) const;

 private:
  void transform(std::vector<std::complex<double>>& data, bool inverse) const;

  std::size_t size_;
  std::vector<std::size_t> bitReversed_;
  std::vector<std::complex<double>> twiddles_;  // e^(-2 pi i k / N), k < N/2
};
