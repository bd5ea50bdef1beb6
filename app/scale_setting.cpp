// The remembered scale: one number in the settings file, read and written as text.
#include "app/scale_setting.h"

#include <QScreen>
#include <memory>

#include "window/main_window.h"
#include "window/window_scale.h"

namespace quarvent {
namespace {

// The key Qt's settings used, so that the files of earlier versions are read.
constexpr const char* kScaleKey = "window/scale";

}  // namespace

std::optional<double> RememberedScale(const SettingsStore& settings) {
  const std::optional<std::string> text = settings.Value(kScaleKey);
  if (!text) return std::nullopt;
  return ParseScale(QString::fromStdString(*text));
}

std::optional<double> RememberedScale() { return RememberedScale(LoadSettings()); }

void RememberScale(SettingsStore& settings, double scale) {
  settings.Set(kScaleKey, QString::number(scale).toStdString());
  SaveSettings(settings);
}

void RememberScale(double scale) {
  SettingsStore settings = LoadSettings();
  RememberScale(settings, scale);
}

void UseStartingScale(TForm1& form, std::optional<double> forThisRun) {
  // One store for the run: a choice that could not be saved goes in with the next one.
  auto settings = std::make_shared<SettingsStore>(LoadSettings());
  const QScreen* screen = form.screen();
  const QSize room = screen != nullptr ? screen->availableGeometry().size() : QSize();
  std::optional<double> chosen = forThisRun;
  if (!chosen) chosen = RememberedScale(*settings);
  // Without a choice of the player's the screen decides; never larger than it holds.
  double scale = chosen.value_or(screen != nullptr ? FirstStartScale(room) : kSmallestScale);
  if (screen != nullptr) scale = std::min(scale, LargestScaleThatFits(room));
  if (scale != kSmallestScale) form.SetScale(scale);
  QObject::connect(&form, &TForm1::scaleChosen, &form,
                   [settings](double chosen) { RememberScale(*settings, chosen); });
}

}  // namespace quarvent
