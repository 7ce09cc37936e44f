// Equivalent elastoplastic (bilinear) curve of a computed moment-curvature curve: elastic through the
// point of first yield (first cracking for prestressed sections), then a plastic plateau Mp chosen by
// bisection so that the area under the bilinear curve beyond first yield equals that under the curve.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/state/options.h"
#include "section/section.h"
#include "section/section_report.h"

namespace tavri {

namespace {

constexpr int32_t Bisection_Evaluations = 50;
constexpr double Area_Tolerance = 1e-4;

}  // namespace

// Builds (and reports) the four-point elastoplastic curve of thrust k.
// Reads: WorkCurvature, McMoment, i_McNumPoints, i_FirstYieldPoint, i_FirstCrackPoint of k; ConcreteModulus.
// Writes: EPCurvature, EPMoment, EPEI, McCrackingMoment, McCrackedInertia, b_EPCurveBuilt of k.
// Raises: Runtime Error 52 when a value of the curve is not a finite number (the table heading stands
// above the error; none of its rows is written).
void Compute_Elastoplastic_Curve(int32_t k) {
  auto& mc = Moment_Curvature_Work;
  const auto& w = Section_Work;
  const int32_t n = mc.i_McNumPoints[k];
  const int32_t iy = fn_Is_Prestressed() ? mc.i_FirstCrackPoint[k] : mc.i_FirstYieldPoint[k];
  mc.McCrackingMoment[k] = mc.i_FirstCrackPoint[k] >= 1 ? mc.McMoment(k, mc.i_FirstCrackPoint[k]) : 0.0;
  mc.b_EPCurveBuilt[k] = false;
  Write_Moment_Curvature_Header(1, 1);
  // Without a reference point, or without an interval beyond it, there is no bilinear equivalent: the
  // computed curve is kept for this thrust.
  if (iy < 1 || iy >= n - 1) {
    if (!Option_Flags.PrintSummaryOnly)
      Write_Text_Line("     No equivalent elastoplastic curve for axial thrust no. " + fn_Int_Text(k) +
                      (iy < 1 ? ": the curve has no point of first yield." : ": the curve ends at first yield."));
    return;
  }
  const double phi_y = mc.WorkCurvature(k, iy), My = mc.McMoment(k, iy), EIy = My / phi_y;

  double sum = mc.McMoment(k, iy), lower = sum, upper = sum;
  for (int32_t j = iy + 2; j <= n; ++j) {
    const double M = mc.McMoment(k, j);
    sum += M;
    lower = std::min(lower, M);
    upper = std::max(upper, M);
  }
  double Mp = sum / (n - iy);
  double A = 0.0;
  for (int32_t j = iy + 1; j <= n - 1; ++j)
    A += 0.5 * (mc.McMoment(k, j) + mc.McMoment(k, j + 1)) * (mc.WorkCurvature(k, j + 1) - mc.WorkCurvature(k, j));

  for (int32_t evaluation = 1; evaluation <= Bisection_Evaluations; ++evaluation) {
    const double phi_p = Mp / EIy;
    double D = 0.0;
    for (int32_t j = iy + 1; j <= n - 1; ++j) {
      const double phi = mc.WorkCurvature(k, j + 1);
      const double Mep = phi < phi_p ? EIy * phi : Mp;
      D += 0.5 * (phi - mc.WorkCurvature(k, j)) * (Mep - mc.McMoment(k, j + 1));
    }
    if (std::fabs(D) / A < Area_Tolerance || evaluation == Bisection_Evaluations) break;
    if (D > 0.0) {
      upper = Mp;
      Mp = (Mp + lower) / 2.0;
    } else {
      lower = Mp;
      Mp = (Mp + upper) / 2.0;
    }
  }

  const double phi_u = mc.WorkCurvature(k, n);
  const double curvature[4] = {0.0, phi_y, Mp / EIy, phi_u};
  const double moment[4] = {0.0, My, Mp, Mp};
  const double ei[4] = {EIy, EIy, EIy, Mp / phi_u};
  for (int32_t j = 1; j <= 4; ++j) {
    mc.EPCurvature(k, j) = curvature[j - 1];
    mc.EPMoment(k, j) = moment[j - 1];
    mc.EPEI(k, j) = ei[j - 1];
  }
  mc.b_EPCurveBuilt[k] = true;
  Check_Elastoplastic_Values(k);
  if (fn_Run_Stopped()) return;

  if (Option_Flags.PrintSummaryOnly) return;
  const int32_t W = mc.i_MCColumnWidth, g = mc.i_MCColumnGap;
  for (int32_t j = 1; j <= 4; ++j) {
    for (double v : {mc.EPCurvature(k, j), mc.EPMoment(k, j), mc.EPEI(k, j)}) {
      Write_Real_Value(v, W);
      Write_Blanks(g);
    }
    Write_Blank_Line();
  }
  Write_Blank_Line();
  const bool si = fn_Section_SI();
  // The lines below the curve take the table's column width W; a plastic moment below 1000 in
  // magnitude stands four columns further right, in a field four columns narrower.
  const double mp = si ? Mp : Mp / 12.0;
  const std::string_view mp_unit = si ? "kN-m  " : "kip-ft";
  if (std::fabs(mp) < 1000.0) Write_Labelled_Value("     Mp     =     ", mp, mp_unit, W - 4);
  else Write_Labelled_Value("     Mp     = ", mp, mp_unit, W);
  if (mc.McCrackingMoment[k] > 0.0) {
    mc.McCrackedInertia[k] = EIy / w.ConcreteModulus;
    Write_Labelled_Value("     Icr    = ",
                         si ? mc.McCrackedInertia[k] : mc.McCrackedInertia[k] / (12.0 * 12.0 * 12.0 * 12.0),
                         si ? "m^4   " : "ft^4  ", W);
  }
  Write_Labelled_Value("     Phi yi = ", Mp / EIy, si ? "rad/m ," : "rad/in ", W);
  Write_Labelled_Value("     Phi p  = ", phi_u - Mp / EIy, si ? "rad/m ," : "rad/in ", W);
}

}  // namespace tavri
