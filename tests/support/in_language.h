// Runs a part of a test in a chosen language and goes back to the one before.
#pragma once

#include "l10n/translation.h"

namespace quarvent::testing {

class InLanguage {
 public:
  explicit InLanguage(l10n::Language language) : previous_(l10n::CurrentLanguage()) {
    l10n::UseLanguage(language);
  }
  ~InLanguage() { l10n::UseLanguage(previous_); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;

 private:
  l10n::Language previous_;
};

}  // namespace quarvent::testing
