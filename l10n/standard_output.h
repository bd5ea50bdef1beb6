// Ends a program's standard output: flushed, and a lost write told on stderr.
#pragma once

namespace quarvent::l10n {

// Flushes standard output (C's stdout and C++'s std::cout). Returns `status` when
// everything written has reached it; otherwise writes one line on stderr, naming
// `program` and the reason (a full disk, /dev/full, a closed pipe), and returns 1
// when `status` was 0, else `status`.
int FinishStandardOutput(const char* program, int status);

// Whether everything written to standard output so far has reached it; flushes it.
// Says nothing: FinishStandardOutput tells.
bool StandardOutputWritten();

}  // namespace quarvent::l10n
