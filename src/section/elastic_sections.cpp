// Sections without a slice analysis: elastic sections (constant EI), elastic-plastic sections (elastic up
// to the plastic moment, then a plateau) and sections given by the user's moment-EI curves. Each fills
// the section's EI tables for every axial thrust and writes its plot records.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/report_lines.h"
#include "engine/state/axial_thrust_list.h"
#include "engine/state/lrfd_results.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "section/section.h"
#include "section/section_report.h"

namespace tavri {

namespace {


// Shapes whose properties vary linearly from the top to the bottom of the section.
bool fn_Linear_Shape(int32_t shape) { return shape == 1 || shape == 2 || shape == 3 || shape == 6 || shape == 9; }

// Curves per section: one per distinct factored thrust in an LRFD run, else one per listed thrust.
int32_t fn_Thrust_Count() {
  const int32_t n = Option_Flags.UseLRFD ? LRFD_Factored_Loads.i_NumUniqueThrusts : Axial_Thrust_List.i_NumThrustValues;
  return std::clamp(n, 0, i_Max_Section_Thrusts);
}

struct Curve_Labels {
  const char* count;
  const char* head_top;
  const char* point_top;
  const char* head_bottom;
  const char* point_bottom;
  const char* point_word;
};

// Plot records of the curves of an elastic or elastic-plastic section.
void Plot_Curves(int32_t s, bool bottom_too, const Curve_Labels& l) {
  auto& t = Section_EI_Tables;
  const int32_t n = fn_Thrust_Count();
  const double to_in_lbs = fn_Is_US() ? 1000.0 : 1.0;
  Plot_Integer(n);
  Plot_Label(l.count);
  const std::string S = fn_Int_Text(s);
  for (int32_t k = 1; k <= n; ++k) {
    const std::string K = fn_Int_Text(k);
    for (int32_t end = 0; end <= (bottom_too ? 1 : 0); ++end) {
      const bool top = end == 0;
      auto& M = top ? t.MomentTable : t.MomentTableBottom;
      auto& EI = top ? t.EITable : t.EITableBottom;
      auto& C = top ? t.CurvatureTable : t.CurvatureTableBottom;
      const int32_t points = top ? t.i_NumCurvePoints(s, k) : t.i_NumCurvePointsBottom(s, k);
      Plot_Integer(points);
      Plot_Text(std::string(10, ' '));
      Plot_Real(Axial_Thrust_List.ThrustValues[k]);
      Plot_Real(M(s, k, i_Max_Curve_Points));
      Plot_Label(top ? l.head_top : l.head_bottom);
      if (top) t.NominalMomentCapacity(s, k) = M(s, k, i_Max_Curve_Points) * to_in_lbs;
      else t.NominalMomentCapacityBottom(s, k) = M(s, k, i_Max_Curve_Points) * to_in_lbs;
      for (int32_t p = 1; p <= points; ++p) {
        Plot_Real(M(s, k, p));
        Plot_Real(EI(s, k, p));
        Plot_Real(C(s, k, p));
        Plot_Label(std::string(top ? l.point_top : l.point_bottom) + S + ", AxLd#=" + K + l.point_word + fn_Int_Text(p));
      }
    }
  }
}

// Straight line over depth through the section's top and bottom values.
double fn_Along(double top, double bottom, double x, const Section_Record& rec) {
  if (rec.SectionLength == 0.0) return top;
  const double slope = (bottom - top) / rec.SectionLength;
  return bottom + slope * (x - rec.SectionBottomDepth);
}

// Nominal moment and shear capacity of every node of an elastic-plastic section.
void Node_Capacities(int32_t s, const Section_Record& rec) {
  const int32_t first = Section_Node_Range.i_TopNodeInSection[s], last = Section_Node_Range.i_BottomNodeInSection[s];
  if (first < 1 || last < first) return;  // no nodes assigned (analysis of bending properties only)
  auto& nodes = Node_Arrays;
  const double pi = Section_Work.Pi;
  auto V = [&](double x) { return rec.b_Tapered ? fn_Along(rec.ShearCapacity, rec.ShearCapacityBottom, x, rec) : rec.ShearCapacity; };
  const int32_t shape = rec.ElasticShape;
  const double c_top = shape == 1 ? rec.ElasticDepthTop / 2 : rec.ElasticWidthTop / 2;
  const double fy = rec.MomentOfInertiaTop != 0.0 ? rec.PlasticMomentTop * c_top / rec.MomentOfInertiaTop : 0.0;
  for (int32_t i = first; i <= std::min(last, Node_Array_Capacity); ++i) {
    if (i == 1) {
      nodes.MnNode[1] = rec.PlasticMomentTop;
      nodes.VnNode[1] = V(0.0);
      continue;
    }
    const double x = nodes.XNode[i];
    if (!(rec.SectionTopDepth < x && x <= rec.SectionBottomDepth)) continue;
    double Mn = fn_Along(rec.PlasticMomentTop, rec.PlasticMomentBottom, x, rec);
    nodes.VnNode[i] = V(x);
    const double w = fn_Along(rec.ElasticWidthTop, rec.ElasticWidthBottom, x, rec);
    const double d = fn_Along(rec.ElasticDepthTop, rec.ElasticDepthBottom, x, rec);
    const bool width_varies = rec.ElasticWidthTop != rec.ElasticWidthBottom;
    const bool depth_varies = rec.ElasticDepthTop != rec.ElasticDepthBottom;
    switch (shape) {
      case 1:
        Mn = (width_varies || depth_varies) ? w * d * d * d / 12 * fy / (d / 2) : rec.PlasticMomentTop;
        break;
      case 2: case 6:
        Mn = width_varies ? pi / 64 * std::pow(w, 4) * fy / (w / 2) : rec.PlasticMomentTop;
        break;
      case 3:
        Mn = (width_varies || depth_varies) ? pi / 64 * (std::pow(w, 4) - std::pow(w - 2 * d, 4)) * fy / (w / 2)
                                            : rec.PlasticMomentTop;
        break;
      case 4: case 5:
        Mn = rec.PlasticMomentTop;
        break;
      default:
        break;
    }
    nodes.MnNode[i] = Mn;
  }
}

}  // namespace

// Elastic section: a straight moment-curvature line of slope E I for every thrust.
// Reads: the section record (E, moments of inertia, shape), Axial_Thrust_List.
// Writes: Section_EI_Tables of the section (top and, for linear shapes, bottom); plot records; report line.
// Raises: Runtime Error 52 when a table value is not a finite number (before any record is written).
void Compute_Elastic_Section_Stiffness(int32_t& section) {
  const int32_t s = section;
  const Section_Record& rec = Section_Records[s];
  auto& t = Section_EI_Tables;
  Section_Work.Pi = 3.141592653589793;
  const double scale = fn_Is_US() ? 1000.0 : 1.0;
  const bool linear = fn_Linear_Shape(rec.ElasticShape);
  for (int32_t k = 1; k <= fn_Thrust_Count(); ++k) {
    for (int32_t end = 0; end <= (linear ? 1 : 0); ++end) {
      const double EI = rec.ElasticModulus * (end == 0 ? rec.MomentOfInertiaTop : rec.MomentOfInertiaBottom);
      for (int32_t p = 1; p <= i_Max_Curve_Points; ++p) {
        const double curvature = 10.0 * p;
        double M = curvature * EI;
        if (std::fabs(M) < 9.9999e-99) M = 0.0;
        (end == 0 ? t.CurvatureTable : t.CurvatureTableBottom)(s, k, p) = curvature;
        (end == 0 ? t.EITable : t.EITableBottom)(s, k, p) = EI / scale;
        (end == 0 ? t.MomentTable : t.MomentTableBottom)(s, k, p) = M / scale;
      }
      (end == 0 ? t.i_NumCurvePoints : t.i_NumCurvePointsBottom)(s, k) = i_Max_Curve_Points;
    }
    t.i_EPCurveUsed(s, k) = 0;
    t.i_EPHingePoint(s, k) = 0;
  }
  for (int32_t k = 1; k <= fn_Thrust_Count(); ++k) {
    Check_EI_Table_Values(s, k, linear);
    if (fn_Run_Stopped()) return;
  }
  const bool si = !fn_Is_US();
  Plot_Curves(s, linear,
              {"Line 3e : Number of axial thrusts for elastic section",
               si ? "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section"
                  : "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section",
               si ? "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="
                  : "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
               si ? "Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at bottom of section"
                  : "Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at bottom of section",
               si ? "Line 5eb : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="
                  : "Line 5eb : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
               ", CurvPnt#="});
  Write_Text_Line("Moment-curvature properties were derived from elastic section properties");
  Write_Text_Line("");
  Write_Text_Line("");
}

// Elastic-plastic section: elastic to the plastic moment, then a plateau to 11 times the yield curvature.
// Reads: the section record, Axial_Thrust_List, Section_Node_Range, XNode.
// Writes: Section_EI_Tables of the section, MnNode and VnNode of its nodes; plot records; report and
//         runtime message lines.
// Raises: Runtime Error 52 when a table value is not a finite number (before any record is written).
void Compute_Elastic_Plastic_Section_Stiffness(int32_t& section) {
  const int32_t s = section;
  const Section_Record& rec = Section_Records[s];
  auto& t = Section_EI_Tables;
  Section_Work.Pi = 3.141592653589793;
  Sink_Write_Line(Runtime_Message_File, "Start of computing elastic-plastic stiffness and moment capacity of Section " + fn_Int_Text(s));
  const double scale = fn_Is_US() ? 1000.0 : 1.0;
  const bool linear = fn_Linear_Shape(rec.ElasticShape);
  for (int32_t k = 1; k <= fn_Thrust_Count(); ++k) {
    for (int32_t end = 0; end <= (linear ? 1 : 0); ++end) {
      const double EI = rec.ElasticModulus * (end == 0 ? rec.MomentOfInertiaTop : rec.MomentOfInertiaBottom);
      const double Mp = end == 0 ? rec.PlasticMomentTop : rec.PlasticMomentBottom;
      const double c1 = Mp / EI / 100.0;  // 1 percent of the yield curvature
      for (int32_t p = 1; p <= i_Max_Curve_Points; ++p) {
        double curvature, M, stiffness;
        if (p <= 100) {
          curvature = p * c1;
          stiffness = EI;
          M = curvature * EI;
          if (std::fabs(M) < 9.9999e-99) M = 0.0;
        } else {
          curvature = 100.0 * c1 + 20.0 * c1 * (p - 100);
          M = (1.0 + 2e-8 * (p - 100)) * Mp;  // a plateau that still rises, so the moment keeps increasing
          stiffness = M / curvature;
        }
        (end == 0 ? t.CurvatureTable : t.CurvatureTableBottom)(s, k, p) = curvature;
        (end == 0 ? t.EITable : t.EITableBottom)(s, k, p) = stiffness / scale;
        (end == 0 ? t.MomentTable : t.MomentTableBottom)(s, k, p) = M / scale;
      }
      (end == 0 ? t.i_NumCurvePoints : t.i_NumCurvePointsBottom)(s, k) = i_Max_Curve_Points;
    }
    t.i_EPCurveUsed(s, k) = 0;
    t.i_EPHingePoint(s, k) = 0;
  }
  for (int32_t k = 1; k <= fn_Thrust_Count(); ++k) {
    Check_EI_Table_Values(s, k, linear);
    if (fn_Run_Stopped()) return;
  }
  Node_Capacities(s, rec);
  const bool si = !fn_Is_US();
  Plot_Curves(s, linear,
              {"Line 3f : Number of axial thrusts for elastic-plastic section",
               si ? "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section"
                  : "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section",
               si ? "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="
                  : "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
               si ? "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at bottom of section"
                  : "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at bottom of section",
               si ? "Line 5fb: Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="
                  : "Line 5fb : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
               ", Pnt#="});
  Write_Text_Line("Moment-curvature properties were derived from elastic-plastic section properties");
  Write_Text_Line("");
  Write_Text_Line("");
  Sink_Write_Line(Runtime_Message_File, "Completed computing elastic-plastic stiffness of Section " + fn_Int_Text(s));
}

// The user's moment-EI curves of a section, refined to up to 150 points by linear steps of moment and EI.
// Reads: the section record's user curves, IUNITS.
// Writes: ThrustValues, i_NumThrustValues, Section_EI_Tables of the section, b_ElasticPlasticSection;
//         three report lines and the plot records of the curves.
// Raises: Runtime Error 52 when a table value is not a finite number (before the plot records).
void Copy_User_Moment_EI_Curves(const Section_Record& rec) {
  auto& w = Section_Work;
  auto& t = Section_EI_Tables;
  const int32_t s = Run_Status.i_CurrentSection;
  const bool us = fn_Is_US();
  const double scale = us ? 1000.0 : 1.0;
  const int32_t T = std::clamp(rec.i_NumUserThrusts, 0, i_Max_Section_Thrusts);
  Plot_Integer(T);
  Plot_Label("Line 3b : Number of axial thrusts for input M-EI section");
  Axial_Thrust_List.i_NumThrustValues = T;
  for (int32_t k = 1; k <= T; ++k) {
    Axial_Thrust_List.ThrustValues[k] = rec.UserThrust[k] / scale;
    const int32_t n = std::clamp(rec.i_NumUserPoints[k], 0, i_Max_Curve_Points);
    w.UserCurveMoment.Fill(0.0);
    w.UserCurveEI.Fill(0.0);
    w.UserCurveCurvature.Fill(0.0);
    const int32_t L = (n >= 1 && rec.UserMoment(1, k) != 0.0) ? 1 : 0;
    if (L == 1) w.UserCurveEI[0] = rec.UserEI(1, k) / scale;
    for (int32_t p = 1; p <= n; ++p) {
      w.UserCurveMoment[L + p - 1] = rec.UserMoment(p, k) / scale;
      w.UserCurveEI[L + p - 1] = rec.UserEI(p, k) / scale;
      w.UserCurveCurvature[L + p - 1] = rec.UserCurvature(p, k);
    }
    const int32_t G = L + n - 1;
    const int32_t steps = G >= 1 ? (i_Max_Curve_Points - n) / G : 0;
    auto store = [&](int32_t p, double M, double EI) {
      t.MomentTable(s, k, p) = M;
      t.EITable(s, k, p) = EI;
      t.CurvatureTable(s, k, p) = EI != 0.0 ? M / EI : 0.0;
    };
    if (steps < 1) {  // copied unchanged, without a leading point
      for (int32_t p = 1; p <= n; ++p) store(p, rec.UserMoment(p, k) / scale, rec.UserEI(p, k) / scale);
      t.i_NumCurvePoints(s, k) = n;
    } else {
      int32_t p = 0;
      for (int32_t j = 0; j < G; ++j) {
        const double M0 = w.UserCurveMoment[j], M1 = w.UserCurveMoment[j + 1];
        const double E0 = w.UserCurveEI[j], E1 = w.UserCurveEI[j + 1];
        for (int32_t i = 0; i < steps; ++i) store(++p, M0 + (M1 - M0) * i / steps, E0 + (E1 - E0) * i / steps);
      }
      store(++p, w.UserCurveMoment[G], w.UserCurveEI[G]);
      t.i_NumCurvePoints(s, k) = p;
    }
    if (k == 1) {
      Write_Text_Line("Moment-Curvature properties for Section " + fn_Int_Text(s) + " were determined from input nonlinear ");
      Write_Text_Line("M-EI properties. Bending stiffness values for computations will be determined by ");
      Write_Text_Line("interpolation along and in between curves using curvature and axial thrust values. ");
      Write_Text_Line("");
    }
    // The nominal capacity is held in in-lbs (US customary) or kN-m like every other section's.
    double Mmax = 0.0;
    for (int32_t p = 1; p <= t.i_NumCurvePoints(s, k); ++p) Mmax = p == 1 ? t.MomentTable(s, k, 1) : std::max(Mmax, t.MomentTable(s, k, p));
    t.NominalMomentCapacity(s, k) = Mmax * scale;
    if (rec.b_ElasticPerfectlyPlastic && n >= 3) {
      Run_Status.b_ElasticPlasticSection = true;
      for (int32_t p = 1; p <= 3; ++p) {
        t.MomentTable(s, k, p) = rec.UserMoment(p, k) / scale;
        t.EITable(s, k, p) = rec.UserEI(p, k) / scale;
        t.CurvatureTable(s, k, p) = rec.UserCurvature(p, k);
      }
      t.i_NumCurvePoints(s, k) = 3;
      t.i_EPCurveUsed(s, k) = 1;
      t.i_EPHingePoint(s, k) = 2;
    } else {
      t.i_EPCurveUsed(s, k) = 0;
      t.i_EPHingePoint(s, k) = 0;
    }
  }
  for (int32_t k = 1; k <= T; ++k) {
    Check_EI_Table_Values(s, k, false);
    if (fn_Run_Stopped()) return;
  }
  const std::string S = fn_Int_Text(s);
  for (int32_t k = 1; k <= T; ++k) {
    Plot_Integer(t.i_NumCurvePoints(s, k));
    Plot_Text(std::string(10, ' '));
    Plot_Real(Axial_Thrust_List.ThrustValues[k]);
    Plot_Real(t.NominalMomentCapacity(s, k) / scale);
    Plot_Label((us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                   : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ") + S);
    for (int32_t p = 1; p <= t.i_NumCurvePoints(s, k); ++p) {
      Plot_Real(t.MomentTable(s, k, p));
      Plot_Real(t.EITable(s, k, p));
      Plot_Real(t.CurvatureTable(s, k, p));
      Plot_Label(std::string(us ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
                                : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=") +
                 S + ", AxLd#=" + fn_Int_Text(k) + ", CurvPnt#=" + fn_Int_Text(p));
    }
  }
}

}  // namespace tavri
