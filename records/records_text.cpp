// Words the records are shown in; marked for translation, filled with the figures.
#include "records/records_text.h"

namespace quarvent::records {
namespace {

// The four outcomes are given as translatable words in the form the records list needs, to stand
// before "nach" and the time.
Message OutcomeWord(Outcome outcome) {
  switch (outcome) {
    case Outcome::Won:
      return QUARVENT_TEXT("Records", "gewonnen");
    case Outcome::Lost:
      return QUARVENT_TEXT("Records", "verloren");
    case Outcome::GaveUp:
      return QUARVENT_TEXT("Records", "aufgegeben");
    case Outcome::Quit:
      return QUARVENT_TEXT("Records", "abgebrochen");
  }
  // Reached only by a value that matches no case above. It is shown as a plain sign that is not
  // marked for translation.
  return Message::Value("?");
}

// "2024-05-01T12:34:56+0200" as "2024-05-01 12:34".
std::string ShortWhen(std::string_view when) {
  // Takes the date, the separator, hours and minutes, leaving out seconds and zone. A shorter text
  // is copied whole, since substr stops at the end.
  std::string text(when.substr(0, 16));
  // Index 10 is the "T" between date and time. The size check keeps the write inside a text that
  // holds no more than a date.
  if (text.size() > 10) text[10] = ' ';
  return text;
}

}  // namespace

// Division gives the seconds and the remainder the one decimal: 834 becomes 83 and 4, 5 becomes 0
// and 5. Expects zero or more, as the remainder of a negative count has a sign of its own.
Message TimeText(std::int64_t tenths) {
  return Message(QUARVENT_TEXT("Records", "%1,%2 s"))
      .Arg(std::to_string(tenths / 10))
      .Arg(std::to_string(tenths % 10));
}

// Only words the figures Summarize has worked out; nothing is counted here. The records in
// `s.last` are views, so the text they were summed from must still be alive during the call.
std::vector<Message> RecordsMessage(const Summary& s, bool daily,
                                    const std::optional<std::string>& error) {
  std::vector<Message> lines;
  lines.push_back(Message(QUARVENT_TEXT("Records", "Dieses Gebäude – Spiele: %1, gewonnen: %2"))
                      .Arg(s.games)
                      .Arg(s.wins));
  if (s.bestTenths) {
    lines.push_back(Message(QUARVENT_TEXT("Records", "Bestzeit: %1")).Arg(TimeText(*s.bestTenths)));
  }
  // Summarize sets this only when the helped win beats the best time: with a best of 900 tenths, a
  // helped 834 is shown and a helped 950 is not.
  if (s.bestHelpedTenths) {
    lines.push_back(Message(QUARVENT_TEXT("Records", "Schnellster Sieg mit Hilfe: %1"))
                        .Arg(TimeText(*s.bestHelpedTenths)));
  }
  if (s.lastCount > 0) {
    lines.push_back(QUARVENT_TEXT("Records", "Die letzten Spiele:"));
    // Bounded by lastCount, not the array's size: the slots beyond it hold empty records.
    for (std::size_t i = 0; i < s.lastCount; ++i) {
      const Record& r = s.last[i];
      // Both patterns take the same six figures in the same order, so one chain of Arg calls
      // serves either.
      lines.push_back(Message(r.edited ? QUARVENT_TEXT("Records",
                                                       "%1  %2 nach %3 (Tipps: %4, Resets: %5, "
                                                       "zurückgenommen: %6) – bearbeitet")
                                       : QUARVENT_TEXT("Records",
                                                       "%1  %2 nach %3 (Tipps: %4, Resets: %5, "
                                                       "zurückgenommen: %6)"))
                          .Arg(ShortWhen(r.when))
                          .Arg(OutcomeWord(r.outcome))
                          .Arg(TimeText(r.tenths))
                          .Arg(r.hints)
                          .Arg(r.resets)
                          .Arg(r.undos));
    }
  }
  lines.push_back(Message::Value(""));
  // The difficulty's number is the index, just as Summarize fills the array. A difficulty without
  // a best time gets a dash, so the line keeps its three places.
  const auto best = [&](Difficulty d) {
    const std::optional<std::int64_t>& tenths = s.bestOfDifficulty[static_cast<std::size_t>(d)];
    return tenths ? TimeText(*tenths) : Message::Value("–");
  };
  lines.push_back(
      Message(
          QUARVENT_TEXT("Records", "Bestzeiten aller Gebäude – leicht: %1, normal: %2, schwer: %3"))
          .Arg(best(Difficulty::Easy))
          .Arg(best(Difficulty::Normal))
          .Arg(best(Difficulty::Hard)));
  // The two conditions are those of Helped; resets do not cost a best time. Change both together.
  lines.push_back(QUARVENT_TEXT(
      "Records", "Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge."));
  if (s.editedGames > 0) {
    lines.push_back(QUARVENT_TEXT("Records",
                                  "Bearbeitete Spiele (mit den Kartenwerkzeugen geändert) zählen "
                                  "weder als Sieg noch als Bestzeit."));
  }
  if (daily) {
    lines.push_back(
        Message(s.todayWon
                    ? QUARVENT_TEXT("Records", "Gebäude des Tages: heute gewonnen, Serie: %1")
                    : QUARVENT_TEXT("Records",
                                    "Gebäude des Tages: heute noch nicht gewonnen, "
                                    "Serie: %1"))
            .Arg(s.streak));
  }
  // The number of buildings stands first in the sentence but is filled last: %3 goes by the order
  // of the Arg calls, not by its place in the text.
  lines.push_back(Message(QUARVENT_TEXT("Records", "Alle Gebäude (%3) – Spiele: %1, gewonnen: %2"))
                      .Arg(s.totalGames)
                      .Arg(s.totalWins)
                      .Arg(s.buildings));
  if (s.skipped > 0) {
    lines.push_back(
        Message(QUARVENT_TEXT("Records", "Unlesbare Zeilen übersprungen: %1")).Arg(s.skipped));
  }
  // A file that could not be read comes in as empty text, so the figures above are zeros; this
  // line tells why.
  if (error) {
    lines.push_back(
        Message(QUARVENT_TEXT("Records", "Die Spielstände sind nicht lesbar: %1")).Arg(*error));
  }
  return lines;
}

Message RecordsOffMessage() {
  return QUARVENT_TEXT("Records", "Dieses Spiel führt keine Spielstände (--no-records).");
}

Message EditedWinTimeMessage(std::int64_t tenths) {
  return Message(QUARVENT_TEXT("Records", "Zeit: %1 – bearbeitet, kein Sieg für die Spielstände"))
      .Arg(TimeText(tenths));
}

Message WinTimeMessage(std::int64_t tenths, std::optional<std::int64_t> previousBest, bool helped,
                       bool recordsKept) {
  // Comes first, because without records there is no best time to compare with, whatever the other
  // arguments say.
  if (!recordsKept) return Message(QUARVENT_TEXT("Records", "Zeit: %1")).Arg(TimeText(tenths));
  if (helped) {
    return Message(QUARVENT_TEXT("Records", "Zeit: %1 – mit Hilfe, keine Bestzeit"))
        .Arg(TimeText(tenths));
  }
  // An equal time is no new best: 834 after 834 goes on to the last form, which shows both.
  if (!previousBest || tenths < *previousBest) {
    return Message(QUARVENT_TEXT("Records", "Zeit: %1 – Bestzeit für dieses Gebäude!"))
        .Arg(TimeText(tenths));
  }
  // `previousBest` holds a value here, as the check above returns when it is empty.
  return Message(QUARVENT_TEXT("Records", "Zeit: %1 – Bestzeit: %2"))
      .Arg(TimeText(tenths))
      .Arg(TimeText(*previousBest));
}

}  // namespace quarvent::records
