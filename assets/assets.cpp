// Builds the window icon from the sizes drawn for it.
#include "assets/assets.h"

namespace quarvent::pictures {

QIcon WindowIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 128}) {
    icon.addFile(QStringLiteral(":/pictures/icon_%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace quarvent::pictures
