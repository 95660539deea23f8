/*
 * Measures how far apart two colours look, with no state kept between calls. `Least` asks
 * `Between` for each kind of vision, and `Between` sends both colours through `ToLab` and compares
 * the results with `Ciede2000`. `ToLab` undoes the sRGB curve first, because both the vision
 * matrices and the conversion to XYZ work on linear light.
 */
#include "catalog/ColourDifference.h"

#include <algorithm>
#include <cmath>

namespace Brivo::Kickline::Catalog {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

constexpr double kPi = 3.14159265358979323846;

// Linear-light RGB as seen with the cones of one kind missing.
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};

// Undoes the sRGB transfer curve after clamping to 0..1; a channel of 0.5 becomes about 0.214.
double Linear(float channel) {
    const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Cube root with a straight line below (6/29)^3, about 0.0089, where the root would get too steep.
// At 0 it gives 4/29, which makes L exactly 116 * 4/29 - 16 = 0 for black.
double LabF(double t) {
    constexpr double kDelta = 6.0 / 29.0;
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3.0 * kDelta * kDelta) + 4.0 / 29.0;
}

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

/// Hue angle in degrees, 0 to 360; 0 for a grey.
double Hue(double a, double b) {
    if (a == 0.0 && b == 0.0) return 0.0;
    const double h = std::atan2(b, a) * 180.0 / kPi;
    return h < 0.0 ? h + 360.0 : h;
}

}  // namespace

ColourDifference::Lab ColourDifference::ToLab(kl::Color colour, Vision vision) {
    std::array<double, 3> rgb{Linear(colour.r), Linear(colour.g), Linear(colour.b)};
    if (vision != Vision::Normal) {
        const Matrix& m = vision == Vision::Deuteranopia ? kDeuteranopia : kProtanopia;
        std::array<double, 3> seen{};
        // The matrices can leave the 0..1 range: pure blue gives -0.228 in the first row, which
        // becomes 0. The result goes to a separate array because each row needs all three original
        // channels.
        for (std::size_t i = 0; i < 3; ++i)
            seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
        rgb = seen;
    }
    // sRGB primaries, D65 white.
    const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    // Dividing by the white point brings white to 1 on each axis, hence L = 100 and a = b = 0.
    const double fx = LabF(x / 0.95047);
    const double fy = LabF(y);
    const double fz = LabF(z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double ColourDifference::Ciede2000(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double cMean7 = std::pow(0.5 * (c1 + c2), 7.0);
    // Stretches the a axis for dull colours: g is 0.5 at zero chroma and falls towards 0 as chroma
    // grows.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double c1p = std::hypot(a1, first.b);
    const double c2p = std::hypot(a2, second.b);
    const double h1p = Hue(a1, first.b);
    const double h2p = Hue(a2, second.b);
    // True when either colour has no chroma. Its hue is then 0, so the hue difference stays 0 and
    // the plain sum in `hMean` is the other colour's hue.
    const bool grey = c1p * c2p == 0.0;

    double dh = 0.0;
    if (!grey) {
        dh = h2p - h1p;
        // Takes the short way round the circle: from 350 to 10 degrees, -340 becomes 20.
        if (dh > 180.0) dh -= 360.0;
        if (dh < -180.0) dh += 360.0;
    }
    const double dL = second.L - first.L;
    const double dC = c2p - c1p;
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2.0));

    const double lMean = 0.5 * (first.L + second.L);
    const double cMeanP = 0.5 * (c1p + c2p);
    double hMean = h1p + h2p;
    // The mean hue must lie on the shorter arc too: 350 and 10 are 340 apart and sum to 360, so
    // 360 is taken off and the mean is 0, not 180.
    if (!grey) {
        if (std::fabs(h1p - h2p) <= 180.0)
            hMean = 0.5 * (h1p + h2p);
        else
            hMean = 0.5 * (h1p + h2p + (h1p + h2p < 360.0 ? 360.0 : -360.0));
    }
    const double t =
        1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
        0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
    // Peaks at 30 for a mean hue of 275 and fades quickly on both sides, so the term `rT`, which
    // couples chroma and hue, matters mainly among blues.
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cMeanP7 = std::pow(cMeanP, 7.0);
    const double rC = 2.0 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7.0)));
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    const double sL = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sC = 1.0 + 0.045 * cMeanP;
    const double sH = 1.0 + 0.015 * cMeanP * t;
    const double rT = -std::sin(Radians(2.0 * dTheta)) * rC;
    const double l = dL / sL;
    const double c = dC / sC;
    const double h = dH / sH;
    // `rT` is zero or negative around its peak, so rounding could push the sum just below 0; the
    // floor keeps the root from giving NaN.
    return std::sqrt(std::max(0.0, l * l + c * c + h * h + rT * c * h));
}

double ColourDifference::Between(kl::Color first, kl::Color second, Vision vision) {
    return Ciede2000(ToLab(first, vision), ToLab(second, vision));
}

double ColourDifference::Least(kl::Color first, kl::Color second) {
    double least = Between(first, second, Vision::Normal);
    for (const Vision v : kVisions)
        least = std::min(least, Between(first, second, v));
    return least;
}

}  // namespace Brivo::Kickline::Catalog
