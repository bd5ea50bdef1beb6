// Reads a drawing through the careful file reader and parses it.
#include "game/level_file.h"

#include <cerrno>
#include <cstring>

#include "files/regular_file.h"

namespace quarvent {
namespace {

LevelReading Refused(Message what) {
  LevelReading reading;
  reading.problems.push_back({0, 0, std::move(what)});
  return reading;
}

// Why the system could not open or read the file, in the reader's words where
// the cause is a common one.
Message SystemReason(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
      return QUARVENT_TEXT("Level", "es gibt sie nicht");
    case EACCES:
      return QUARVENT_TEXT("Level", "keine Erlaubnis, sie zu lesen");
    default:
      // Value marks the system's text as not translatable, so RenderTo shows it as it is instead
      // of looking it up.
      return Message::Value(std::strerror(errorNumber));
  }
}

Message RefusalMessage(const FileRefusal& refusal) {
  switch (refusal.fault) {
    case FileFault::CannotOpen:
      return Message(QUARVENT_TEXT("Level", "kann nicht geöffnet werden: %1"))
          .Arg(SystemReason(refusal.errorNumber));
    case FileFault::CannotRead:
      return Message(QUARVENT_TEXT("Level", "kann nicht gelesen werden: %1"))
          .Arg(SystemReason(refusal.errorNumber));
    case FileFault::Directory:
      return QUARVENT_TEXT("Level", "ist ein Verzeichnis, keine gewöhnliche Datei");
    case FileFault::Fifo:
      return QUARVENT_TEXT("Level", "ist ein FIFO, keine gewöhnliche Datei");
    case FileFault::Socket:
      return QUARVENT_TEXT("Level", "ist ein Socket, keine gewöhnliche Datei");
    case FileFault::Device:
      return QUARVENT_TEXT("Level", "ist ein Gerät, keine gewöhnliche Datei");
    // These leave the switch for the general wording at the end, so every fault yields a message.
    case FileFault::Special:
    case FileFault::None:
      break;
    case FileFault::TooLarge:
      // The values fill the places in call order: bytes %1, rows %2, characters per row %3.
      return Message(QUARVENT_TEXT("Level",
                                   "ist größer, als eine Zeichnung sein kann (%1 Bytes: %2 Zeilen "
                                   "mit je %3 Zeichen und CRLF)"))
          .Arg(std::to_string(kMaxDrawingBytes))
          .Arg(BoardHeight)
          .Arg(BoardWidth);
  }
  return QUARVENT_TEXT("Level", "ist keine gewöhnliche Datei");
}

}  // namespace

LevelReading LoadLevelFile(const std::string& path) {
  FileRefusal refusal;
  const auto bytes = ReadRegularFile(path, kMaxDrawingBytes, &refusal);
  // The temporary string outlives the call that views it, and the reading owns its texts, so
  // nothing points into it afterwards. An empty file that was read also goes this way, not to
  // Refused.
  if (bytes) return ReadLevel(std::string(bytes->begin(), bytes->end()));
  return Refused(RefusalMessage(refusal));
}

}  // namespace quarvent
