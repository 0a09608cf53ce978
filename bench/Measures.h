#pragma once

#include <cstddef>

namespace bench {

/// How many times `new` has been called.
size_t AllocationCount();
/// The seconds that this thread has spent on a processor, which other programs on the machine do not add to.
double ProcessorSeconds();

/// What is allocated and not yet freed.
double HeapMegabytes();
double ResidentMegabytes();
/// The most that has been resident since `ForgetPeakMemory`.
double PeakMegabytes();
void ForgetPeakMemory();

} // namespace bench
