#pragma once

#include <QString>

// The benchmarks' figures gathered into one table by scripts/benchmarks.sh: each row goes to the
// file named by VANTELO_BENCH_TABLE, as "what|figure" on a line of its own; nothing is written when
// the variable is unset. A benchmark's own report on stdout stays as it is.
namespace BenchTable {

void row(const QString& what, const QString& figure);

// "median / p99 / worst" of three figures in milliseconds.
QString spread(double median, double p99, double worst);

}  // namespace BenchTable
