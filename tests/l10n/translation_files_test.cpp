// The translation files as the program uses them: one for each language the game speaks besides
// its own, each built into the program as written, with the placeholders of its source texts
// and the line width of the texts written for a terminal.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <optional>
#include <vector>

#include "l10n/language.h"
#include "l10n/terminal_columns.h"
#include "l10n/translation.h"
#include "tests/support/in_language.h"

namespace quarvent::l10n {
namespace {

struct Entry {
  QString context;
  QString source;
  QStringList translations;  // one, or one for each plural form
};

struct TranslationFile {
  QString path;
  QString language;  // the TS element's language attribute
  std::vector<Entry> entries;
};

TranslationFile Read(const QString& path) {
  TranslationFile file{path, {}, {}};
  QFile device(path);
  if (!device.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot open " << path.toStdString();
    return file;
  }
  QXmlStreamReader xml(&device);
  QString context;
  Entry entry;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == u"message") file.entries.push_back(entry);
      continue;
    }
    const auto name = xml.name();
    if (name == u"TS") {
      file.language = xml.attributes().value(QStringLiteral("language")).toString();
    } else if (name == u"name") {
      context = xml.readElementText();
    } else if (name == u"message") {
      entry = Entry{context, {}, {}};
    } else if (name == u"source") {
      entry.source = xml.readElementText();
    } else if (name == u"translation") {
      if (xml.attributes().value(QStringLiteral("numerus")) != u"yes") {
        entry.translations << xml.readElementText(QXmlStreamReader::SkipChildElements);
      }
    } else if (name == u"numerusform") {
      entry.translations << xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return file;
}

std::vector<TranslationFile> AllFiles() {
  std::vector<TranslationFile> files;
  for (const QString& path : QString::fromUtf8(QUARVENT_TS_FILES).split(u'|', Qt::SkipEmptyParts)) {
    files.push_back(Read(path));
  }
  return files;
}

std::optional<Language> LanguageOfCode(const QString& code) {
  for (const Language language : kLanguages) {
    if (code.toStdString() == LanguageCode(language)) return language;
  }
  return std::nullopt;
}

// %1 to %99 as Qt's arg() fills them in; %n is a plural's count and may be left out.
QSet<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%[1-9][0-9]?"));
  QSet<QString> found;
  for (const auto& match : placeholder.globalMatch(text)) found.insert(match.captured());
  return found;
}

bool WrappedForATerminal(const QString& text) {
  const QStringList lines = text.split(u'\n');
  return lines.size() > 1 && std::all_of(lines.begin(), lines.end(),
                                         [](const QString& l) { return TerminalColumns(l) <= 80; });
}

TEST(TranslationFiles, OneForEveryLanguageButTheGamesOwn) {
  QStringList want;
  for (const Language language : kLanguages) {
    if (language != Language::German) want << QString::fromUtf8(LanguageCode(language).data());
  }
  QStringList have;
  for (const TranslationFile& file : AllFiles()) {
    have << file.language;
    EXPECT_TRUE(file.path.endsWith(QStringLiteral("_%1.ts").arg(file.language)))
        << file.path.toStdString() << " says it is " << file.language.toStdString();
  }
  std::sort(want.begin(), want.end());
  std::sort(have.begin(), have.end());
  EXPECT_EQ(have, want);
}

TEST(TranslationFiles, BuiltInAsWrittenWithTheSourcesPlaceholders) {
  for (const TranslationFile& file : AllFiles()) {
    const std::optional<Language> language = LanguageOfCode(file.language);
    ASSERT_TRUE(language.has_value()) << file.path.toStdString();
    const testing::InLanguage speaking(*language);
    EXPECT_FALSE(file.entries.empty()) << file.path.toStdString();
    for (const Entry& entry : file.entries) {
      SCOPED_TRACE(file.language.toStdString() + ": " + entry.source.toStdString());
      ASSERT_FALSE(entry.translations.isEmpty());
      if (entry.translations.size() == 1) {
        EXPECT_EQ(Tr(entry.context.toUtf8().constData(), entry.source.toUtf8().constData()),
                  entry.translations.front());
      }
      QSet<QString> sourcePlaceholders = Placeholders(entry.source);
      for (const QString& translation : entry.translations) {
        EXPECT_EQ(Placeholders(translation), sourcePlaceholders) << translation.toStdString();
        // Help texts are wrapped for a terminal of 80 columns; so are their translations,
        // where a Chinese, Japanese or Korean character takes two.
        if (WrappedForATerminal(entry.source)) {
          for (const QString& line : translation.split(u'\n')) {
            EXPECT_LE(TerminalColumns(line), 80) << line.toStdString();
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace quarvent::l10n
