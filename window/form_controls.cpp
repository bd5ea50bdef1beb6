// The window's controls: where each sits, how it looks, and how it follows the scale.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "assets/assets.h"
#include "l10n/translation.h"
#include "window/accessibility.h"
#include "window/board_view.h"
#include "window/form_controls.h"
#include "window/form_texts.h"
#include "window/game_style.h"
#include "window/image_view.h"
#include "window/info_group_box.h"
#include "window/picture_box.h"
#include "window/window_scale.h"

namespace quarvent {
namespace {

constexpr int kClientWidth = kUnscaledClientSize.width();
constexpr int kClientHeight = kUnscaledClientSize.height();
constexpr int kPanel1Width = 148;
constexpr int kMemo1Height = 247;
constexpr int kGroupBox1Height = 291;
constexpr int kPanel1Bevel = 1;     // one raised bevel line around the side panel
constexpr int kPanel2Bevel = 2;     // outer and inner lowered bevel lines
constexpr int kFrameClearance = 4;  // between the Info texts and the group's frame

QFont SansFont(int pixelSize) {
  QFont font;
  font.setFamilies(FontFamilies(QStringLiteral("MS Sans Serif"), false));
  font.setPixelSize(pixelSize);
  return font;
}

QFont SerifFont(int pixelSize, bool bold, bool italic) {
  QFont font;
  font.setFamilies(FontFamilies(QStringLiteral("Times New Roman"), true));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// Black with light and dark bevel edges, as the side panel and its group show.
QPalette BlackPalette() {
  QPalette palette;
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
    palette.setColor(role, Qt::black);
  }
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, Qt::white);
  }
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Midlight, QColor(0xC0, 0xC0, 0xC0));
  palette.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
  palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
  palette.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
  return palette;
}

template <class Panel = QFrame>
Panel* BlackPanel(QWidget* parent, QFrame::Shadow shadow, int bevel) {
  auto* panel = new Panel(parent);
  panel->setFrameStyle(QFrame::Panel | shadow);
  panel->setLineWidth(bevel);
  panel->setPalette(BlackPalette());
  panel->setAutoFillBackground(true);
  return panel;
}

QLabel* InfoLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// Texts are drawn at the scaled size, rounded down so that a label's text still
// fits the box it fits at the game's own size.
int FontPixels(int pixels, double scale) { return std::max(1, int(pixels * scale)); }

// A rectangle of the game's own layout at `scale`.
QRect AtScale(QRect rect, double scale) {
  return {quarvent::AtScale(rect.x(), scale), quarvent::AtScale(rect.y(), scale),
          quarvent::AtScale(rect.width(), scale), quarvent::AtScale(rect.height(), scale)};
}

// The pause cover's two lines; the second, smaller, grows with the window as the first does.
QString PauseText(double scale) {
  return QStringLiteral("%1<br><span style=\"font-size:%2px\">%3</span>")
      .arg(l10n::Tr("Window", "Pause").toHtmlEscaped(), QString::number(FontPixels(18, scale)),
           l10n::Tr("Window", "Weiter mit P").toHtmlEscaped());
}

// How long the note on a refused zoom step stays.
constexpr int kZoomNoteMs = 4000;

QImage Picture(const char* resource) {
  return QImage(resource).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

FormControls::FormControls(QWidget& w) : window(w) {
  InstallAccessibleWidgets();
  window.setObjectName("Form1");
  window.setWindowTitle(ui::Text(ui::kWindowTitle));
  window.setWindowIcon(pictures::WindowIcon());
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);  // the window colour beyond the board
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.resize(kClientWidth, kClientHeight);
  window.move(189, 110);

  board = new BoardView(&window);
  board->setObjectName("PaintBox1");

  sidePanel = BlackPanel(&window, QFrame::Raised, kPanel1Bevel);
  sidePanel->setObjectName("Panel1");

  doorButton = new QToolButton(sidePanel);
  doorButton->setObjectName("SpeedButton1");
  doorButton->hide();

  editLog = new QPlainTextEdit(sidePanel);
  editLog->setObjectName("Memo1");
  editLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editLog->setPalette(QApplication::palette());
  editLog->hide();

  codeGenButton = new QPushButton(ui::Text(ui::kCodeGenCaption), sidePanel);
  codeGenButton->setObjectName("BitBtn3");
  codeGenButton->setIcon(window.style()->standardIcon(QStyle::SP_DialogApplyButton));
  codeGenButton->hide();

  resetButton = new ImageView(sidePanel);
  resetButton->setObjectName("Image321");
  // One picture at every scale, filling the box's width: never a second copy beside it.
  resetButton->setPicture(Picture(pictures::kResetButton));
  resetButton->setPlacement(ImageView::Placement::TopLeft);
  resetButton->setScaling(ImageView::Scaling::Resize);
  resetButton->setOuterColor(Qt::black);
  resetButton->setCursor(Qt::PointingHandCursor);
  resetButton->hide();

  key = new ImageView(sidePanel);
  key->setObjectName("Image322");
  key->setPicture(Picture(pictures::kKey));
  key->setPlacement(ImageView::Placement::TopLeft);
  key->setScaling(ImageView::Scaling::Resize);
  key->hide();

  countdownPanel = BlackPanel<CountdownPanel>(sidePanel, QFrame::Sunken, kPanel2Bevel);
  countdownPanel->setObjectName("Panel2");
  countdownPanel->hide();

  tensDigit = new PictureBox(countdownPanel);
  tensDigit->setObjectName("Image1");
  unitsDigit = new PictureBox(countdownPanel);
  unitsDigit->setObjectName("Image2");
  ResetCountdownDigits();

  infoGroup = new InfoGroupBox(ui::Text(ui::kInfosCaption), sidePanel);
  infoGroup->setObjectName("GroupBox1");
  infoGroup->setPalette(BlackPalette());
  infoGroup->setAutoFillBackground(true);

  authorLabel = InfoLabel(infoGroup, ui::Text(ui::kAuthorLine));
  websiteLabel = InfoLabel(infoGroup, ui::Text(ui::kWebsiteLine));
  contactLabel = InfoLabel(infoGroup, ui::Text(ui::kContactLine));
  solutionLabel = InfoLabel(infoGroup, ui::Text(ui::kSolutionLine));
  authorLabel->setObjectName("Label1");
  websiteLabel->setObjectName("Label2");
  contactLabel->setObjectName("Label4");
  solutionLabel->setObjectName("Label5");

  winBanner = new ImageView(&window);
  winBanner->setObjectName("Image323");
  winBanner->setPicture(Picture(pictures::WinBanner(l10n::LanguageCode(l10n::CurrentLanguage()))));
  winBanner->setPlacement(ImageView::Placement::Centered);
  // Fitted to its box, so that it grows with the window like everything else.
  winBanner->setScaling(ImageView::Scaling::Resize);
  winBanner->setOuterColor(Qt::white);
  winBanner->hide();

  // Over the board while the game is paused, so that a paused game cannot be
  // studied; clicks on it reach nothing.
  // It says how to go on.
  pauseCover = new QLabel(&window);
  pauseCover->setTextFormat(Qt::RichText);
  pauseCover->setObjectName("PauseCover");
  pauseCover->setAlignment(Qt::AlignCenter);
  pauseCover->setAutoFillBackground(true);
  QPalette coverPalette = pauseCover->palette();
  coverPalette.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
  coverPalette.setColor(QPalette::WindowText, Qt::white);
  pauseCover->setPalette(coverPalette);
  pauseCover->hide();

  // Right under the win banner, over the board: after a win the game's time.
  winTime = new QLabel(&window);
  winTime->setObjectName("WinTime");
  winTime->setAlignment(Qt::AlignCenter);
  winTime->setWordWrap(true);
  winTime->setAutoFillBackground(true);
  QPalette timePalette = winTime->palette();
  timePalette.setColor(QPalette::Window, Qt::white);
  timePalette.setColor(QPalette::WindowText, Qt::black);
  winTime->setPalette(timePalette);
  winTime->hide();

  // Over the top of the "Infos" group for a few seconds: why the window did not grow.
  zoomNote =
      new QLabel(l10n::Tr("Window", "Größer passt das Fenster nicht auf den Bildschirm"), &window);
  zoomNote->setObjectName("ZoomNote");
  zoomNote->setAlignment(Qt::AlignCenter);
  zoomNote->setWordWrap(true);
  zoomNote->setFrameStyle(QFrame::Box | QFrame::Plain);
  zoomNote->setAutoFillBackground(true);
  QPalette notePalette = zoomNote->palette();
  notePalette.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
  notePalette.setColor(QPalette::WindowText, Qt::white);
  zoomNote->setPalette(notePalette);
  zoomNote->hide();
  zoomNoteTimer = new QTimer(&window);
  zoomNoteTimer->setObjectName("ZoomNoteTimer");
  zoomNoteTimer->setSingleShot(true);
  zoomNoteTimer->setInterval(kZoomNoteMs);
  QObject::connect(zoomNoteTimer, &QTimer::timeout, zoomNote, &QWidget::hide);

  DescribeControls(*this);
  ApplyScale(scale);
}

void FormControls::ApplyScale(double newScale) {
  scale = newScale;
  window.setFont(SansFont(FontPixels(11, scale)));
  infoGroup->setFont(SansFont(FontPixels(11, scale)));
  authorLabel->setFont(SerifFont(FontPixels(16, scale), true, false));
  websiteLabel->setFont(SerifFont(FontPixels(16, scale), true, false));
  contactLabel->setFont(SerifFont(FontPixels(16, scale), true, false));
  solutionLabel->setFont(SerifFont(FontPixels(13, scale), false, true));
  pauseCover->setFont(SansFont(FontPixels(40, scale)));
  pauseCover->setText(PauseText(scale));
  winTime->setFont(SansFont(FontPixels(11, scale)));
  QFont noteFont = SansFont(FontPixels(11, scale));
  noteFont.setBold(true);
  zoomNote->setFont(noteFont);
  zoomNote->setLineWidth(AtScale(1, scale));
  sidePanel->setLineWidth(AtScale(kPanel1Bevel, scale));
  countdownPanel->setLineWidth(AtScale(kPanel2Bevel, scale));
  infoGroup->SetScale(scale);
  board->SetScale(scale);
  // The board's squares stay sharp at every scale; the pictures are smoothed once
  // the player has enlarged the window.
  const bool smooth = scale != 1.0;
  for (ImageView* view : {resetButton, key, winBanner}) view->setSmooth(smooth);
  for (PictureBox* box : {tensDigit, unitsDigit}) box->SetSmooth(smooth);
  Arrange();
}

CountdownPanel& FormControls::Countdown() const {
  return *static_cast<CountdownPanel*>(countdownPanel);
}

void FormControls::ResetCountdownDigits() {
  tensDigit->SetPicture(QImage(pictures::kDigit6));
  unitsDigit->SetPicture(QImage(pictures::kDigit0));
}

// At the game's own scale the board area fills the client area left of the
// side panel, which keeps its width at the right edge; inside the panel the
// memo and the "Infos" group stack from the bottom up. Other controls keep
// their places. Enlarged, the whole content keeps these proportions at its
// scaled size, centred in the window on the window's colour.
void FormControls::Arrange() {
  const double f = scale;
  QRect content = window.rect();
  if (f != 1.0) {
    const QSize size = ScaledClientSize(f);
    content = QRect(QPoint(std::max(0, (window.width() - size.width()) / 2),
                           std::max(0, (window.height() - size.height()) / 2)),
                    size);
  }
  const int x0 = content.left();
  const int y0 = content.top();
  const int w = content.width();
  const int h = content.height();
  const int panelWidth = AtScale(kPanel1Width, f);
  const int panelBevel = AtScale(kPanel1Bevel, f);
  sidePanel->setGeometry(x0 + w - panelWidth, y0, panelWidth, h);
  // The note on a refused step lies over the panel, wherever a widened window puts it.
  zoomNote->setGeometry(AtScale(QRect(4, 226, 140, 64), f).translated(sidePanel->pos()));
  board->setGeometry(x0, y0, std::max(0, w - panelWidth), h);
  pauseCover->setGeometry(board->geometry());
  winBanner->setGeometry(AtScale(QRect(0, 200, 337, 137), f).translated(x0, y0));
  // The time line sits just under the banner's box, as wide as it.
  winTime->setGeometry(AtScale(QRect(0, 340, 337, 40), f).translated(x0, y0));

  doorButton->setGeometry(AtScale(QRect(40, 208, 15, 17), f));
  codeGenButton->setGeometry(AtScale(QRect(8, 208, 25, 17), f));
  resetButton->setGeometry(AtScale(QRect(0, 72, 137, 129), f));
  key->setGeometry(AtScale(QRect(8, 8, 49, 25), f));
  countdownPanel->setGeometry(AtScale(QRect(64, 16, 57, 49), f));

  const int innerWidth = panelWidth - 2 * panelBevel;
  int bottom = h - panelBevel;
  if (!editLog->isHidden()) {
    bottom -= AtScale(kMemo1Height, f);
    editLog->setGeometry(panelBevel, bottom, innerWidth, AtScale(kMemo1Height, f));
  }
  const int groupHeight = AtScale(kGroupBox1Height, f);
  bottom -= groupHeight;
  infoGroup->setGeometry(panelBevel, bottom, innerWidth, groupHeight);
  authorLabel->setGeometry(AtScale(QRect(8, 16, 121, 57), f));
  websiteLabel->setGeometry(AtScale(QRect(9, 64, 144, 57), f));
  contactLabel->setGeometry(AtScale(QRect(8, 142, 136, 144), f));
  solutionLabel->setGeometry(AtScale(QRect(8, 232, 137, 51), f));
  // The labels' boxes reach into the group's frame, the website line's even past the group.
  // Their texts wrap short of the frame, with room for an italic letter's overhang: longer
  // translations must not touch it.
  const int frameLine = std::max(1, int(f));
  const int textRight = infoGroup->width() - 2 * frameLine - AtScale(kFrameClearance, f);
  for (QLabel* label : {authorLabel, websiteLabel, contactLabel, solutionLabel}) {
    label->setContentsMargins(0, 0, std::max(0, label->geometry().right() + 1 - textRight), 0);
  }

  const int digitWidth = AtScale(23, f);
  const int panel2Bevel = AtScale(kPanel2Bevel, f);
  const int digitHeight = countdownPanel->height() - 2 * panel2Bevel;
  tensDigit->setGeometry(panel2Bevel, panel2Bevel, digitWidth, digitHeight);
  unitsDigit->setGeometry(countdownPanel->width() - panel2Bevel - digitWidth, panel2Bevel,
                          digitWidth, digitHeight);
}

void FormControls::SetScale(double wanted) {
  ApplyScale(ValidScale(wanted).value_or(kSmallestScale));
  if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QSize frame = window.frameGeometry().size() - window.size();
  window.resize(ScaledClientSize(scale));
  // An enlarged window that would reach past the screen's free area moves back into it.
  const QScreen* where = window.screen();
  if (scale == kSmallestScale || where == nullptr) return;
  const QRect room = where->availableGeometry();
  const QSize outer = ScaledClientSize(scale) + frame;
  const QPoint corner = window.frameGeometry().topLeft();
  const QPoint inside(
      std::max(room.left(), std::min(corner.x(), room.right() + 1 - outer.width())),
      std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - outer.height())));
  if (inside != corner) window.move(inside);
}

std::optional<double> FormControls::Zoom(quarvent::Zoom zoom) {
  double wanted = kSmallestScale;
  if (zoom == quarvent::Zoom::In) {
    wanted = NextLargerScale(scale);
    if (LargestScaleThatFits(RoomForContent()) < wanted) {
      ShowZoomRefused();
      return std::nullopt;
    }
  } else if (zoom == quarvent::Zoom::Out) {
    wanted = NextSmallerScale(scale);
  }
  if (wanted == scale) return std::nullopt;
  zoomNote->hide();
  SetScale(wanted);
  return wanted;
}

void FormControls::ShowZoomRefused() {
  zoomNote->raise();
  zoomNote->show();
  zoomNoteTimer->start();
}

QSize FormControls::RoomForContent() const {
  if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return window.size();
  const QScreen* where = window.screen();
  if (where == nullptr) return window.size();
  const QSize frame = window.frameGeometry().size() - window.size();
  return where->availableGeometry().size() - frame;
}

}  // namespace quarvent
