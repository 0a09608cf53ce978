#pragma once

#include <cstddef>

namespace bench {

/// How many times this thread has called `new`.
size_t AllocationCount();
/// The seconds that this process has spent on processors, all its threads together, which other programs on the
/// machine do not add to.
double ProcessorSeconds();
/// The clock on the wall, which counts whatever else the machine does too.
double WallSeconds();

/// What is allocated and not yet freed.
double HeapMegabytes();
double ResidentMegabytes();
/// The most that has been resident since `ForgetPeakMemory`.
double PeakMegabytes();
void ForgetPeakMemory();

} // namespace bench
