// The window icon: a written sheet of paper with a quill standing on it, drawn anew per size.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <array>
#include <cmath>
#include <numbers>

#include "pictures.h"

namespace quarvent::picturegen {
namespace {

// Where the quill's nib touches the paper, in 128ths of the icon size.
constexpr double kNibX = 44, kNibY = 104;

const QColor kPaperOutline(0x55, 0x55, 0x5c);
const QColor kPaperLight(0xff, 0xff, 0xfc);
const QColor kPaperShade(0xe8, 0xe4, 0xd6);
const QColor kFold(0xd4, 0xce, 0xbc);
const QColor kWriting(0x6a, 0x7c, 0xa8);
const QColor kInk(0x1c, 0x2a, 0x6c);
const QColor kVaneLight(0xfc, 0xfc, 0xff);
const QColor kVaneShade(0xb6, 0xbe, 0xd2);
const QColor kVaneOutline(0x5c, 0x64, 0x7c);
const QColor kShaft(0x6a, 0x58, 0x44);
const QColor kNib(0x24, 0x24, 0x2a);

// At 16 pixels every pixel is placed by hand, as a drawing scaled down that far turns to mush.
// Each letter names a colour (see SmallIconColour); '.' is transparent.
constexpr std::array<const char*, 16> kSmallIcon = {
    "...............o",  //
    "kkkkkkkkkkkkovgo",  //
    "kwwwwwwwwwwovvgo",  //
    "kwllllllwwovvggo",  //
    "kwwwwwwwwovvggo.",  //
    "kwllllllovvggo..",  //
    "kwwwwwwovvggo...",  //
    "kwlllwovvggok...",  //
    "kwwwwovggowwk...",  //
    "kwllogowwwwwk...",  //
    "kwwwswwwwwwwk...",  //
    "kwlslllwwwwwk...",  //
    "kwnwwwwwwwwwk...",  //
    "kniiiwwwwwwwk...",  //
    "kwwwwwwwwwwwk...",  //
    "kkkkkkkkkkkkk...",  //
};

QColor SmallIconColour(char code) {
  switch (code) {
    case 'k':
      return kPaperOutline;
    case 'w':
      return kPaperLight;
    case 'l':
      return kWriting;
    case 'v':
      return kVaneLight;
    case 'g':
      return kVaneShade;
    case 'o':
      return kVaneOutline;
    case 's':
      return kShaft;
    case 'n':
      return kNib;
    case 'i':
      return kInk;
    default:
      return Qt::transparent;
  }
}

QImage DrawSmallIcon() {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) image.setPixelColor(x, y, SmallIconColour(kSmallIcon[y][x]));
  }
  return image;
}

// The sheet with its folded corner and lines of writing; edges lie on whole pixels.
void DrawPaper(QPainter& painter, int size) {
  const auto px = [size](double units) { return std::round(units * size / 128.0); };
  const double line = std::max(1.0, px(2));
  const double left = px(10), top = px(6), right = px(96), bottom = px(122), fold = px(26);

  const QPolygonF sheet({QPointF(left, top), QPointF(right - fold, top), QPointF(right, top + fold),
                         QPointF(right, bottom), QPointF(left, bottom)});
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 40));
  painter.drawPolygon(sheet.translated(line, line));

  QLinearGradient paperLight(left, top, right, bottom);
  paperLight.setColorAt(0.0, kPaperLight);
  paperLight.setColorAt(1.0, kPaperShade);
  painter.setBrush(paperLight);
  painter.drawPolygon(sheet);

  const QPolygonF corner(
      {QPointF(right - fold, top), QPointF(right - fold, top + fold), QPointF(right, top + fold)});
  painter.setBrush(kFold);
  painter.drawPolygon(corner);

  // Lines of writing, of uneven length as in a real letter; the quill writes the next one.
  const std::array<double, 7> lengths = {0.55, 0.9, 0.8, 0.95, 0.7, 0.9, 0.85};
  const double writingLeft = left + px(12);
  const double writingWidth = right - px(12) - writingLeft;
  const double lineStep = px(12);
  const double lineWidth = std::max(1.0, px(3));
  painter.setBrush(kWriting);
  for (std::size_t row = 0; row < lengths.size(); ++row) {
    const double y = top + px(20) + static_cast<double>(row) * lineStep;
    if (y + lineWidth > px(kNibY - 10)) break;
    double width = writingWidth * lengths[row];
    if (row == 0) width = std::min(width, right - fold - px(6) - writingLeft);
    painter.drawRect(QRectF(writingLeft, y, std::round(width), lineWidth));
  }

  // Outline drawn on the pixel centres so it stays one sharp pixel wide.
  painter.setBrush(Qt::NoBrush);
  QPen outline(kPaperOutline, line);
  outline.setJoinStyle(Qt::MiterJoin);
  painter.setPen(outline);
  const double inset = line / 2;
  painter.drawPolygon(
      QPolygonF({QPointF(left + inset, top + inset), QPointF(right - fold, top + inset),
                 QPointF(right - inset, top + fold), QPointF(right - inset, bottom - inset),
                 QPointF(left + inset, bottom - inset)}));
  painter.drawPolyline(QPolygonF({QPointF(right - fold + inset, top + inset),
                                  QPointF(right - fold + inset, top + fold - inset),
                                  QPointF(right - inset, top + fold - inset)}));
}

// The quill, drawn in its own frame: the nib at the origin, the feather along +x.
void DrawQuill(QPainter& painter, int size) {
  const double scale = size / 128.0;
  const QPointF nib(kNibX * scale, kNibY * scale);
  const QPointF tip(124 * scale, 4 * scale);
  const QPointF axis = tip - nib;
  const double length = std::hypot(axis.x(), axis.y());
  const double angle = std::atan2(axis.y(), axis.x()) * 180 / std::numbers::pi;

  painter.save();
  painter.translate(nib);
  painter.rotate(angle);

  // The vane: wide on the upper side, narrow on the lower, widest a third of the way up.
  const double vaneStart = 0.26 * length;
  // Small icons get a broader feather, or it would thin out to a line.
  const double broaden = size < 64 ? 1.25 : 1.0;
  const double upperWidth = 17 * scale * broaden, lowerWidth = 9 * scale * broaden;
  QPainterPath vane;
  constexpr int kSamples = 40;
  vane.moveTo(vaneStart, 0);
  for (int i = 1; i <= kSamples; ++i) {
    const double t = static_cast<double>(i) / kSamples;
    const double bulge = std::pow(std::sin(std::numbers::pi * std::pow(t, 0.7)), 0.8);
    vane.lineTo(vaneStart + t * (length - vaneStart), -upperWidth * bulge);
  }
  for (int i = kSamples - 1; i >= 0; --i) {
    const double t = static_cast<double>(i) / kSamples;
    const double bulge = std::pow(std::sin(std::numbers::pi * std::pow(t, 0.6)), 0.9);
    vane.lineTo(vaneStart + t * (length - vaneStart), lowerWidth * bulge);
  }
  vane.closeSubpath();
  // Split barbs, as on a real feather, once there is room to see them.
  if (size >= 96) {
    for (const double at : {0.42, 0.63, 0.8}) {
      const double x = vaneStart + at * (length - vaneStart);
      QPainterPath notch;
      notch.moveTo(x, -upperWidth * 1.2);
      notch.lineTo(x - 7 * scale, -upperWidth * 0.35);
      notch.lineTo(x - 3 * scale, -upperWidth * 1.2);
      notch.closeSubpath();
      vane = vane.subtracted(notch);
    }
  }

  QLinearGradient vaneLight(0, -upperWidth, 0, lowerWidth);
  vaneLight.setColorAt(0.0, kVaneLight);
  vaneLight.setColorAt(0.55, kVaneLight);
  vaneLight.setColorAt(1.0, kVaneShade);
  painter.setBrush(vaneLight);
  painter.setPen(QPen(kVaneOutline, std::max(1.0, 1.6 * scale)));
  painter.drawPath(vane);

  if (size >= 48) {
    painter.setPen(QPen(kVaneShade, std::max(0.8, 1.0 * scale)));
    for (int i = 1; i < 9; ++i) {
      const double x = vaneStart + i * (length - vaneStart) / 10;
      painter.drawLine(QPointF(x, -1.5 * scale), QPointF(x + 9 * scale, -upperWidth * 0.7));
      painter.drawLine(QPointF(x, 1.5 * scale), QPointF(x + 6 * scale, lowerWidth * 0.6));
    }
  }

  // The shaft runs the whole length, the hollow barrel below the vane lighter than the rest.
  painter.setPen(QPen(kShaft, std::max(1.0, 2.6 * scale), Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(0.12 * length, 0), QPointF(length - 2 * scale, 0));
  painter.setPen(
      QPen(QColor(0xe8, 0xdc, 0xb8), std::max(1.0, 3.4 * scale), Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(0.13 * length, 0), QPointF(vaneStart, 0));

  // The cut nib, dark with ink.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kNib);
  painter.drawPolygon(QPolygonF(
      {QPointF(0, 0), QPointF(0.13 * length, -2.6 * scale), QPointF(0.13 * length, 2.6 * scale)}));
  painter.restore();

  // A last stroke of wet ink leading to the nib.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kInk, std::max(1.0, 2.2 * scale), Qt::SolidLine, Qt::RoundCap));
  QPainterPath ink;
  ink.moveTo(nib + QPointF(-24 * scale, 6 * scale));
  ink.cubicTo(nib + QPointF(-16 * scale, -4 * scale), nib + QPointF(-10 * scale, 10 * scale),
              nib + QPointF(-1 * scale, 1 * scale));
  painter.drawPath(ink);
}

}  // namespace

QImage DrawWindowIcon(int size) {
  if (size <= 16) return DrawSmallIcon();
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawPaper(painter, size);
  DrawQuill(painter, size);
  painter.end();
  return image;
}

}  // namespace quarvent::picturegen
