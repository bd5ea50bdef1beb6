// Colours as people with a colour vision deficiency, or a greyscale picture, show them, and the
// CIELAB distance between two colours: for checks that a board's kinds of cell stay apart.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quarvent::testing {

// How a colour is seen: with normal vision, as a dichromat (severity 1.0), or in greyscale.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Greyscale };
inline constexpr std::array<Vision, 4> kDeficientVisions = {
    Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia, Vision::Greyscale};
std::string_view VisionName(Vision vision);

struct Lab {
  double l = 0;
  double a = 0;
  double b = 0;
};

// `rgb` (0xRRGGBB, sRGB; a higher byte is ignored) as `vision` sees it, in CIELAB (D65).
//
// sRGB is linearised with the standard's piecewise curve (x / 12.92 up to 0.04045, else
// ((x + 0.055) / 1.055)^2.4). A dichromat's view is the matrix of Machado, Oliveira and
// Fernandes (2009) for severity 1.0 applied to the linear values, clamped to [0, 1]. Greyscale
// is the Rec. 709 luma of the encoded values (0.2126 R' + 0.7152 G' + 0.0722 B'), as a picture
// turned grey shows it, taken as a grey. The linear values go to XYZ with the sRGB matrix and
// to CIELAB with the D65 white.
Lab SeenAs(std::uint32_t rgb, Vision vision);

// CIE76: the straight distance in CIELAB, about 2.3 for a just noticeable difference.
double DeltaE76(const Lab& x, const Lab& y);
double DeltaE76(std::uint32_t x, std::uint32_t y, Vision vision);

}  // namespace quarvent::testing
