// Form1's controls: where each sits, how it looks, and how it follows a resize.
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
#include "window/board_view.h"
#include "window/close_keys.h"
#include "window/form_texts.h"
#include "window/image_view.h"
#include "window/info_group_box.h"
#include "window/main_window.h"
#include "window/picture_box.h"
#include "window/window_scale.h"

namespace quarvent {
namespace {

constexpr int kClientWidth = kUnscaledClientSize.width();
constexpr int kClientHeight = kUnscaledClientSize.height();
constexpr int kPanel1Width = 148;
constexpr int kMemo1Height = 247;
constexpr int kGroupBox1Height = 291;
constexpr int kPanel1Bevel = 1;  // one raised bevel line around the side panel
constexpr int kPanel2Bevel = 2;  // outer and inner lowered bevel lines

QFont SansFont(int pixelSize) {
  QFont font("MS Sans Serif");
  font.setPixelSize(pixelSize);
  return font;
}

QFont SerifFont(int pixelSize, bool bold, bool italic) {
  QFont font("Times New Roman");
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

QFrame* BlackPanel(QWidget* parent, QFrame::Shadow shadow, int bevel) {
  auto* panel = new QFrame(parent);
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

QTimer* Timer(QObject* parent, int intervalMs, bool running) {
  auto* timer = new QTimer(parent);
  timer->setInterval(intervalMs);
  if (running) timer->start();
  return timer;
}

QImage Picture(const char* resource) {
  return QImage(resource).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

void TForm1::CreateControls() {
  setObjectName("Form1");
  setWindowTitle(ui::WindowTitle());
  setWindowIcon(pictures::WindowIcon());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);  // the window colour beyond the board
  setPalette(palette);
  setAutoFillBackground(true);
  resize(kClientWidth, kClientHeight);
  move(189, 110);

  PaintBox1 = new BoardView(this);
  PaintBox1->setObjectName("PaintBox1");
  connect(PaintBox1, &BoardView::pressed, this, &TForm1::PaintBox1MouseDown);

  Panel1 = BlackPanel(this, QFrame::Raised, kPanel1Bevel);
  Panel1->setObjectName("Panel1");

  SpeedButton1 = new QToolButton(Panel1);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->hide();
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);

  Memo1 = new QPlainTextEdit(Panel1);
  Memo1->setObjectName("Memo1");
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setPalette(QApplication::palette());
  Memo1->hide();

  BitBtn3 = new QPushButton(ui::kCodeGenCaption, Panel1);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  BitBtn3->hide();
  connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);

  Image321 = new ImageView(Panel1);
  Image321->setObjectName("Image321");
  Image321->setPicture(Picture(pictures::kResetButton));
  Image321->setPlacement(ImageView::Placement::Tiled);
  Image321->setScaling(ImageView::Scaling::Optimal);
  Image321->setOuterColor(Qt::black);
  Image321->setCursor(Qt::PointingHandCursor);
  Image321->hide();
  connect(Image321, &ImageView::clicked, this, &TForm1::Image321Click);

  Image322 = new ImageView(Panel1);
  Image322->setObjectName("Image322");
  Image322->setPicture(Picture(pictures::kKey));
  Image322->setPlacement(ImageView::Placement::TopLeft);
  Image322->setScaling(ImageView::Scaling::Resize);
  Image322->hide();

  Panel2 = BlackPanel(Panel1, QFrame::Sunken, kPanel2Bevel);
  Panel2->setObjectName("Panel2");
  Panel2->hide();

  Image1 = new PictureBox(Panel2);
  Image1->setObjectName("Image1");
  Image2 = new PictureBox(Panel2);
  Image2->setObjectName("Image2");
  ResetCountdownDigits();

  GroupBox1 = new InfoGroupBox(ui::Text(ui::kInfosCaption), Panel1);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setPalette(BlackPalette());
  GroupBox1->setAutoFillBackground(true);

  Label1 = InfoLabel(GroupBox1, ui::Text(ui::kAuthorLine));
  Label2 = InfoLabel(GroupBox1, ui::Text(ui::kWebsiteLine));
  Label4 = InfoLabel(GroupBox1, ui::Text(ui::kContactLine));
  Label5 = InfoLabel(GroupBox1, ui::Text(ui::kSolutionLine));
  Label1->setObjectName("Label1");
  Label2->setObjectName("Label2");
  Label4->setObjectName("Label4");
  Label5->setObjectName("Label5");

  Image323 = new ImageView(this);
  Image323->setObjectName("Image323");
  Image323->setPicture(Picture(pictures::WinBanner(l10n::LanguageCode(l10n::CurrentLanguage()))));
  Image323->setPlacement(ImageView::Placement::Centered);
  Image323->setScaling(ImageView::Scaling::Optimal);
  Image323->setOuterColor(Qt::white);
  Image323->hide();

  // Over the board while the game is paused, so that a paused game cannot be
  // studied; clicks on it reach nothing.
  // It says how to go on.
  PauseCover = new QLabel(
      QStringLiteral("%1<br><span style=\"font-size:18px\">%2</span>")
          .arg(l10n::Tr("Window", "Pause"), l10n::Tr("Window", "Weiter mit P").toHtmlEscaped()),
      this);
  PauseCover->setTextFormat(Qt::RichText);
  PauseCover->setObjectName("PauseCover");
  PauseCover->setAlignment(Qt::AlignCenter);
  PauseCover->setAutoFillBackground(true);
  QPalette coverPalette = PauseCover->palette();
  coverPalette.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
  coverPalette.setColor(QPalette::WindowText, Qt::white);
  PauseCover->setPalette(coverPalette);
  PauseCover->hide();

  // Right under the win banner, over the board: after a win the game's time.
  WinTime = new QLabel(this);
  WinTime->setObjectName("WinTime");
  WinTime->setAlignment(Qt::AlignCenter);
  WinTime->setWordWrap(true);
  WinTime->setFont(SansFont(11));
  WinTime->setAutoFillBackground(true);
  QPalette timePalette = WinTime->palette();
  timePalette.setColor(QPalette::Window, Qt::white);
  timePalette.setColor(QPalette::WindowText, Qt::black);
  WinTime->setPalette(timePalette);
  WinTime->setGeometry(0, 340, 337, 40);
  WinTime->hide();

  // Painting and key polling run from the window's creation on; the countdown
  // waits for the escape phase.
  Timer1 = Timer(this, 1000, true);
  Timer2 = new PollingTimer(10, this);
  Timer3 = Timer(this, 1000, false);
  // The countdown's seconds fall due on the window's clock; a coarse timer
  // would run them a twentieth of a second early or late.
  Timer3->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  connect(Timer2, &PollingTimer::timeout, this, &TForm1::Timer2Timer);
  connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
  connect(&gameKeys_, &GameKeys::pressed, this, &TForm1::GameKeyPressed);
  connect(&gameKeys_, &GameKeys::closeRequested, this, &TForm1::EndGame);
  CloseOnCloseKeys(*this);
  ZoomOnZoomKeys(*this, [this](Zoom zoom) { ZoomKeyPressed(zoom); });

  ApplyScale(scale_);
}

void TForm1::ApplyScale(double scale) {
  scale_ = scale;
  setFont(SansFont(FontPixels(11, scale)));
  GroupBox1->setFont(SansFont(FontPixels(11, scale)));
  Label1->setFont(SerifFont(FontPixels(16, scale), true, false));
  Label2->setFont(SerifFont(FontPixels(16, scale), true, false));
  Label4->setFont(SerifFont(FontPixels(16, scale), true, false));
  Label5->setFont(SerifFont(FontPixels(13, scale), false, true));
  PauseCover->setFont(SansFont(FontPixels(40, scale)));
  Panel1->setLineWidth(AtScale(kPanel1Bevel, scale));
  Panel2->setLineWidth(AtScale(kPanel2Bevel, scale));
  if (auto* group = qobject_cast<InfoGroupBox*>(GroupBox1)) group->SetScale(scale);
  PaintBox1->SetScale(scale);
  // The board's squares stay sharp at every scale; the pictures are smoothed once
  // the player has enlarged the window.
  const bool smooth = scale != 1.0;
  for (ImageView* view : {Image321, Image322, Image323}) view->setSmooth(smooth);
  for (PictureBox* box : {Image1, Image2}) box->SetSmooth(smooth);
  ArrangeControls();
}

void TForm1::ResetCountdownDigits() {
  Image1->SetPicture(QImage(pictures::kDigit6));
  Image2->SetPicture(QImage(pictures::kDigit0));
}

// At the game's own scale the board area fills the client area left of the
// side panel, which keeps its width at the right edge; inside the panel the
// memo and the "Infos" group stack from the bottom up. Other controls keep
// their places. Enlarged, the whole content keeps these proportions at its
// scaled size, centred in the window on the window's colour.
void TForm1::ArrangeControls() {
  const double f = scale_;
  QRect content = rect();
  if (f != 1.0) {
    const QSize size = ScaledClientSize(f);
    content = QRect(QPoint(std::max(0, (width() - size.width()) / 2),
                           std::max(0, (height() - size.height()) / 2)),
                    size);
  }
  const int x0 = content.left();
  const int y0 = content.top();
  const int w = content.width();
  const int h = content.height();
  const int panelWidth = AtScale(kPanel1Width, f);
  const int panelBevel = AtScale(kPanel1Bevel, f);
  Panel1->setGeometry(x0 + w - panelWidth, y0, panelWidth, h);
  PaintBox1->setGeometry(x0, y0, std::max(0, w - panelWidth), h);
  PauseCover->setGeometry(PaintBox1->geometry());
  Image323->setGeometry(AtScale(QRect(0, 200, 337, 137), f).translated(x0, y0));

  SpeedButton1->setGeometry(AtScale(QRect(40, 208, 15, 17), f));
  BitBtn3->setGeometry(AtScale(QRect(8, 208, 25, 17), f));
  Image321->setGeometry(AtScale(QRect(0, 72, 137, 129), f));
  Image322->setGeometry(AtScale(QRect(8, 8, 49, 25), f));
  Panel2->setGeometry(AtScale(QRect(64, 16, 57, 49), f));

  const int innerWidth = panelWidth - 2 * panelBevel;
  int bottom = h - panelBevel;
  if (!Memo1->isHidden()) {
    bottom -= AtScale(kMemo1Height, f);
    Memo1->setGeometry(panelBevel, bottom, innerWidth, AtScale(kMemo1Height, f));
  }
  const int groupHeight = AtScale(kGroupBox1Height, f);
  bottom -= groupHeight;
  GroupBox1->setGeometry(panelBevel, bottom, innerWidth, groupHeight);
  Label1->setGeometry(AtScale(QRect(8, 16, 121, 57), f));
  Label2->setGeometry(AtScale(QRect(9, 64, 144, 57), f));
  Label4->setGeometry(AtScale(QRect(8, 142, 136, 144), f));
  Label5->setGeometry(AtScale(QRect(8, 232, 137, 51), f));

  const int digitWidth = AtScale(23, f);
  const int panel2Bevel = AtScale(kPanel2Bevel, f);
  const int digitHeight = Panel2->height() - 2 * panel2Bevel;
  Image1->setGeometry(panel2Bevel, panel2Bevel, digitWidth, digitHeight);
  Image2->setGeometry(Panel2->width() - panel2Bevel - digitWidth, panel2Bevel, digitWidth,
                      digitHeight);
}

// A window resized or maximised by the player, or by the window manager, shows
// the largest step that fits it; below 1.5 that is the game's own layout.
void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const double fitting = LargestScaleThatFits(size());
  if (fitting != scale_) {
    ApplyScale(fitting);
  } else {
    ArrangeControls();
  }
}

void TForm1::SetScale(double scale) {
  ApplyScale(ValidScale(scale).value_or(kSmallestScale));
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QSize frame = frameGeometry().size() - size();
  resize(ScaledClientSize(scale_));
  // An enlarged window that would reach past the screen's free area moves back into it.
  const QScreen* where = screen();
  if (scale_ == kSmallestScale || where == nullptr) return;
  const QRect room = where->availableGeometry();
  const QSize outer = ScaledClientSize(scale_) + frame;
  const QPoint corner = frameGeometry().topLeft();
  const QPoint inside(
      std::max(room.left(), std::min(corner.x(), room.right() + 1 - outer.width())),
      std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - outer.height())));
  if (inside != corner) move(inside);
}

QSize TForm1::RoomForContent() const {
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return size();
  const QScreen* where = screen();
  if (where == nullptr) return size();
  const QSize frame = frameGeometry().size() - size();
  return where->availableGeometry().size() - frame;
}

void TForm1::ZoomKeyPressed(Zoom zoom) {
  double wanted = kSmallestScale;
  if (zoom == Zoom::In) {
    wanted = NextLargerScale(scale_);
    // A step that would not fit the screen is refused.
    if (LargestScaleThatFits(RoomForContent()) < wanted) return;
  } else if (zoom == Zoom::Out) {
    wanted = NextSmallerScale(scale_);
  }
  if (wanted == scale_) return;
  SetScale(wanted);
  emit scaleChosen(wanted);
}

}  // namespace quarvent
