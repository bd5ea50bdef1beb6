// Why a level cannot be won, in one sentence for a player or a level designer.
#pragma once

#include "game/message.h"
#include "solver/plan.h"

namespace quarvent::solver {

// The reason a plan does not exist (context kLevelTextContext); empty for a
// level that can be won.
inline Message WhyUnwinnable(Verdict verdict) {
  switch (verdict) {
    case Verdict::NoDoors:
      return QUARVENT_TEXT("Level", "das Gebäude hat keine Türen, die sich schließen ließen");
    case Verdict::UncrossableDoor:
      return QUARVENT_TEXT("Level",
                           "eine Tür lässt sich nicht in beiden Richtungen zwischen zwei Räumen "
                           "durchqueren und schließt sich daher nie");
    case Verdict::TooManyOddRegions:
      return QUARVENT_TEXT("Level",
                           "ein Weg durch jede Tür genau einmal braucht null oder zwei Bereiche "
                           "mit einer ungeraden Zahl von Türen, aber es sind mehr");
    case Verdict::Disconnected:
      return QUARVENT_TEXT("Level",
                           "die Türen bilden getrennte Gruppen, die kein einzelner Weg verbindet");
    case Verdict::NoRoute:
      return QUARVENT_TEXT("Level",
                           "die Auslösereihe, die Türen oder der Ausgang sind vom Start aus nicht "
                           "erreichbar");
    case Verdict::Solvable:
      break;
  }
  return Message::Value("");
}

}  // namespace quarvent::solver
