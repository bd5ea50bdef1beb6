// The window's own texts: title, captions and the lines of the "Infos" group.
#pragma once

#include <QString>

namespace quarvent::ui {

inline const QString kApplicationName = QStringLiteral("Quarvent");
// The trailing space belongs to the title.
inline const QString kWindowTitle =
    QStringLiteral("Quarvent - Das logische und mathematische Problem ");
inline const QString kInfosCaption = QStringLiteral("Infos");
inline const QString kCodeGenCaption = QStringLiteral("CodeGen");

inline const QString kAuthorLine = QStringLiteral("Game created by Kim Muster");
inline const QString kWebsiteLine = QStringLiteral("Website: www.example.org");
inline const QString kContactLine =
    QStringLiteral("Schickt eure Code-Anfragen an info@example.org");
inline const QString kSolutionLine =
    QStringLiteral("Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail");

}  // namespace quarvent::ui
