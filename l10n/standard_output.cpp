// Flushes standard output and says in one line, in the reader's language, when it was lost.
#include "l10n/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "l10n/translation.h"

namespace quarvent::l10n {
namespace {

// The reason of the first failed flush; a write that failed earlier left only
// the stream's error flag, without a reason.
int lostErrno = 0;

}  // namespace

bool StandardOutputWritten() {
  std::cout.flush();
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (!flushed && lostErrno == 0) lostErrno = errno;
  return flushed && !std::ferror(stdout) && !std::cout.fail();
}

int FinishStandardOutput(const char* program, int status) {
  if (StandardOutputWritten()) return status;
  const QString reason = lostErrno != 0 ? QString::fromLocal8Bit(std::strerror(lostErrno))
                                        : Tr("Output", "Schreibfehler");
  const QString line =
      QString::fromLocal8Bit(program) + QStringLiteral(": ") +
      Tr("Output", "die Standardausgabe ließ sich nicht schreiben: %1").arg(reason) +
      QStringLiteral("\n");
  std::fputs(line.toUtf8().constData(), stderr);
  return status == 0 ? 1 : status;
}

}  // namespace quarvent::l10n
