#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Runs `work` for each number below `count`, on up to `threads` threads counting the caller's, which take the
/// numbers in turn, and returns when all are done. The work must share nothing that it changes. The first exception
/// stops the numbers not yet taken and is thrown again here.
///
/// The game runs on one thread; this is only for work that is cut into independent parts and joined before anything
/// else sees it, such as drawing pictures.
void DoAtOnce(int count, int threads, const std::function<void(int)>& work);

/// How many threads are worth starting for work on this many items: one for each `perThread`, at most `most`, and no
/// more than the machine's cores.
int ThreadsFor(int64_t items, int64_t perThread, int most);

} // namespace engine
