#pragma once

// The resident memory of this process, as the system counts it.
namespace ResidentMemory {

// Megabytes (MiB) resident now; -1 where the system does not say.
double mib();

}  // namespace ResidentMemory
