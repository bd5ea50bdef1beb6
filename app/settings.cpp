// Where the settings file lives, and the line on standard error when it cannot be saved.
#include "app/settings.h"

#include <QStandardPaths>
#include <cstdio>

#include "l10n/translation.h"

namespace quarvent {

QString SettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/quarvent/quarvent.conf");
}

SettingsStore LoadSettings() {
  SettingsStore settings(SettingsFile().toStdString());
  settings.Load();
  return settings;
}

void SaveSettings(SettingsStore& settings) {
  const std::optional<std::string> error = settings.Save();
  if (!error) return;
  const QString text =
      l10n::Tr("Settings", "quarvent: Einstellung nicht gespeichert in %1: %2")
          .arg(QString::fromStdString(settings.File().string()), QString::fromStdString(*error));
  std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

}  // namespace quarvent
