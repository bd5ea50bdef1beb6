// Holds the translator the program handed over; the sound thread only reads it.
#include "audio/sound_texts.h"

#include <atomic>

namespace quarvent {
namespace {

std::atomic<SoundTextTranslator> translator{nullptr};

}  // namespace

void TranslateSoundTextsWith(SoundTextTranslator translate) { translator.store(translate); }

std::string SoundText(const char* source, const std::string& first, const std::string& second) {
  const SoundTextTranslator translate = translator.load();
  const std::string text = translate != nullptr ? translate(kSoundTextContext, source) : source;
  // One pass, so that a %2 inside the first value stays as it is.
  std::string out;
  out.reserve(text.size() + first.size() + second.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 1 < text.size() && (text[at + 1] == '1' || text[at + 1] == '2')) {
      out += text[at + 1] == '1' ? first : second;
      ++at;
    } else {
      out += text[at];
    }
  }
  return out;
}

}  // namespace quarvent
