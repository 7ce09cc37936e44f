// The values of a section's moment-curvature curves must be finite numbers before they are tabled,
// plotted or used by the EI update of the pile: a curve with a non-number or an infinity (from a zero
// modulus, a vanishing yield curvature or an overflow) is no result, and the run ends with Runtime
// Error 52 naming the curve, the point and the value.
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/output.h"
#include "engine/status.h"
#include "section/section.h"

namespace tavri {

namespace {

struct Point_Value {
  std::string_view Quantity;
  double Value;
};

// Reads: i_CurrentSection. Raises: Runtime Error 52 ("RUN00052", 252).
void Raise_Non_Finite_Curve(std::string_view curve, int32_t k, std::string_view quantity, std::string_view point) {
  std::vector<std::string> lines;
  const std::string where = "The " + std::string(curve) + " of section " + fn_Int_Text(Run_Status.i_CurrentSection) +
                            " for axial thrust no. " + fn_Int_Text(k);
  Append_Wrapped_Text(lines, "Problem:  ",
                      where + " holds a value that is not a finite number: the " + std::string(quantity) +
                          std::string(point) + ".");
  Append_Wrapped_Text(lines, "Solution: ",
                      "Check the dimensions and material properties of the section in the input data.");
  lines.emplace_back();
  Raise_Runtime_Error(52, lines);
}

std::string Point_Text(int32_t p) { return " of point " + fn_Int_Text(p); }

}  // namespace

// Reads: Moment_Curvature_Work rows of thrust k (points 1..i_McNumPoints(k) and the nominal moment).
// Raises: Runtime Error 52 at the first value that is not a finite number, point by point.
// A column is read only over the points written in this run: an element never written is a fresh
// zero, which is finite, and reaching it would build it and zero its page for nothing. The stress
// columns of the parts a section kind lacks (casing, core, confined and cover concrete of a plain
// shaft) are never written.
void Check_Moment_Curvature_Values(int32_t k) {
  const auto& mc = Moment_Curvature_Work;
  const int32_t n = mc.i_McNumPoints[k];
  struct Column {
    std::string_view Quantity;
    std::span<const double> Written;  // points 1.. of the curve that were written
  };
  const auto written = [k, n](const MC_Point_Table& t) { return t.Built_Row_Span(k, 1, n); };
  const Column columns[] = {{"curvature", written(mc.WorkCurvature)},
                            {"bending moment", written(mc.McMoment)},
                            {"EI", written(mc.McEI)},
                            {"neutral-axis depth", written(mc.McNeutralAxis)},
                            {"compression strain", written(mc.McMaxCompStrain)},
                            {"tension strain", written(mc.TensionFibreStrain)},
                            {"concrete stress", written(mc.McMaxConcStress)},
                            {"steel stress", written(mc.McMaxSteelStress)},
                            {"casing stress", written(mc.McMaxCasingStress)},
                            {"core stress", written(mc.McMaxCoreStress)},
                            {"confined concrete stress", written(mc.McMaxConfStress)},
                            {"cover concrete stress", written(mc.McMaxCoverStress)},
                            {"bar tension strain", written(mc.McBarTensStrain)}};
  for (int32_t p = 1; p <= n; ++p) {
    const auto at = static_cast<std::size_t>(p - 1);
    for (const Column& c : columns)
      if (at < c.Written.size() && !std::isfinite(c.Written[at]))
        return Raise_Non_Finite_Curve("moment-curvature curve", k, c.Quantity, Point_Text(p));
  }
  if (!std::isfinite(mc.McNominalMoment[k]))
    Raise_Non_Finite_Curve("moment-curvature curve", k, "nominal moment capacity", "");
}

// Reads: EPCurvature, EPMoment, EPEI of thrust k. Raises: Runtime Error 52.
void Check_Elastoplastic_Values(int32_t k) {
  const auto& mc = Moment_Curvature_Work;
  for (int32_t j = 1; j <= 4; ++j) {
    const Point_Value values[] = {
        {"curvature", mc.EPCurvature(k, j)}, {"bending moment", mc.EPMoment(k, j)}, {"EI", mc.EPEI(k, j)}};
    for (const Point_Value& v : values)
      if (!std::isfinite(v.Value))
        return Raise_Non_Finite_Curve("elastoplastic moment-curvature curve", k, v.Quantity, Point_Text(j));
  }
}

// Reads: Section_EI_Tables of section s and thrust level k (the bottom tables too when asked).
// Raises: Runtime Error 52.
void Check_EI_Table_Values(int32_t s, int32_t k, bool bottom_too) {
  const auto& t = Section_EI_Tables;
  for (int32_t end = 0; end <= (bottom_too ? 1 : 0); ++end) {
    const bool top = end == 0;
    const auto& M = top ? t.MomentTable : t.MomentTableBottom;
    const auto& EI = top ? t.EITable : t.EITableBottom;
    const auto& C = top ? t.CurvatureTable : t.CurvatureTableBottom;
    const int32_t n = top ? t.i_NumCurvePoints(s, k) : t.i_NumCurvePointsBottom(s, k);
    for (int32_t p = 1; p <= n; ++p) {
      const Point_Value values[] = {{"curvature", C(s, k, p)}, {"bending moment", M(s, k, p)}, {"EI", EI(s, k, p)}};
      for (const Point_Value& v : values)
        if (!std::isfinite(v.Value))
          return Raise_Non_Finite_Curve(top ? "moment-curvature table at the top" : "moment-curvature table at the bottom",
                                        k, v.Quantity, Point_Text(p));
    }
  }
}

}  // namespace tavri
