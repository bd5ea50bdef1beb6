// Reads and writes the remembered scale with Qt's settings, guarding against damaged files.
#include "app/scale_setting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include "window/main_window.h"
#include "window/window_scale.h"

namespace quarvent {
namespace {

const QString kScaleKey = QStringLiteral("window/scale");
// The game writes a few dozen bytes; anything much larger is not its file.
constexpr qint64 kLargestSettingsFile = 64 * 1024;

// QSettings reads a whole file at once and would wait forever on a FIFO: only a
// plain file of a sensible size is handed to it.
bool Readable(const QString& file) {
  const QFileInfo info(file);
  return info.exists() && info.isFile() && info.size() <= kLargestSettingsFile;
}

}  // namespace

QString SettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/quarvent/quarvent.conf");
}

std::optional<double> RememberedScale() {
  const QString file = SettingsFile();
  if (!Readable(file)) return std::nullopt;
  const QSettings settings(file, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return std::nullopt;
  return ParseScale(settings.value(kScaleKey).toString());
}

void RememberScale(double scale) {
  const QString file = SettingsFile();
  const QFileInfo info(file);
  // Something that is not a file in its place is left alone, and nothing is kept.
  if (info.exists() && !info.isFile()) return;
  // A damaged file is replaced: Qt would not write over a file it could not read, and
  // what the file held is lost either way.
  if (info.exists() &&
      (!Readable(file) || QSettings(file, QSettings::IniFormat).status() != QSettings::NoError)) {
    QFile::remove(file);
  }
  QDir().mkpath(info.path());
  QSettings settings(file, QSettings::IniFormat);
  settings.setValue(kScaleKey, QString::number(scale));
  settings.sync();
}

}  // namespace quarvent

namespace quarvent {

void UseStartingScale(TForm1& form, std::optional<double> forThisRun) {
  double scale = forThisRun.value_or(RememberedScale().value_or(kSmallestScale));
  if (const QScreen* screen = form.screen()) {
    scale = std::min(scale, LargestScaleThatFits(screen->availableGeometry().size()));
  }
  if (scale != kSmallestScale) form.SetScale(scale);
  QObject::connect(&form, &TForm1::scaleChosen, &form,
                   [](double chosen) { RememberScale(chosen); });
}

}  // namespace quarvent
