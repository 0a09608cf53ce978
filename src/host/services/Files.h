#pragma once

// The files of the game: how each is read, written, kept aside and guarded. Each concern has its own header, which
// states the rule that it serves; this one gathers them for a caller that uses several.

#include "host/services/DataDirectoryLock.h"
#include "host/services/DataFileReading.h"
#include "host/services/FileError.h"
#include "host/services/KeepingAside.h"
#include "host/services/Temporaries.h"
#include "host/services/WholeFileWrite.h"
