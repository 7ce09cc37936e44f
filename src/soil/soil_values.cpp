// Soil values at a depth below the pile head, from the layer-end property profile.
//
// Every property is given at the top and the bottom of each layer (rows 2a-1 and 2a of the profile)
// and varies linearly in between, so an interface between two layers shows as two rows of equal
// depth. Inside a layer the value is the linear one; exactly at an interface the two layers' values
// are combined by the rule of each property (a value below 1e-20 counts as not given there).
// All depth comparisons are exact unless a tolerance is stated.
#include <cmath>
#include <string>

#include "engine/output.h"
#include "engine/pile.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/soil.h"
#include "engine/status.h"
#include "soil/soil.h"
#include "soil/soil_text.h"

namespace tavri {

namespace {

using Profile_Column = Fixed_Table<double, 1, Max_Profile_Rows>;

enum class Interface_Rule { Core, E50 };

// Linear value of column P between rows j1 and j2 of the given depth column at depth X.
double Row_Interpolation(const Profile_Column& D, const Profile_Column& P, int32_t j1, int32_t j2, double X) {
  return P[j1] + (P[j2] - P[j1]) * (X - D[j1]) / (D[j2] - D[j1]);
}

// The profile lookup shared by J, eps50, phi and RQD. `below` is set when X lies below the profile
// (or the profile has fewer than two rows); the result is then 0.
double Profile_Lookup(const Profile_Column& P, double X, Interface_Rule rule, bool tip_rule, bool& below) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  const int32_t n = s.NumProfilePoints;
  below = false;
  // A depth within the rounding of node positions of a profile depth stands on it.
  const double tol = fn_Position_Tolerance();
  int32_t i = 0;
  for (int32_t j = 2; j <= n; ++j)
    if (s.XProfile[j] >= X - tol) {
      i = j;
      break;
    }
  if (n < 2 || i == 0) {
    below = true;
    return 0.0;
  }
  if (fn_Same_Position(X, s.XProfile[n])) return P[i];
  if (!fn_Same_Position(X, s.XProfile[i])) return Row_Interpolation(s.XProfile, P, i - 1, i, X);
  if (!fn_Same_Position(s.XProfile[i + 1], X)) return P[i];  // a layer end that is not an interface
  const double u = P[i];      // upper layer's bottom value
  const double l = P[i + 1];  // lower layer's top value
  if (tip_rule && fn_Same_Position(X, Pile_Geometry.PileLength)) return u;
  if (rule == Interface_Rule::E50) {
    if (u < 1e-20) return l < 1e-20 ? u : l;
    return 0.5 * (u + l);
  }
  double v = u < 1e-20 ? l : 0.5 * (u + l);
  if (l < 1e-20) v = u;
  return v;
}

// A depth in feet (US customary, internal inches / 12) or metres.
double Depth_In_Output_Units(double X) { return Run_Options.IUNITS == i_Units_SI ? X : X / 12.0; }

void Raise_Phi_Below_Profile(double X) {
  const bool si = Run_Options.IUNITS == i_Units_SI;
  const double d = Depth_In_Output_Units(X);
  const std::string head = "Problem:  The value for a pile station depth is ";
  Write_Message_Lines({"", "**** Input Data Error No. 4 ****", "",
                       "An error was detected that is related to an incompatibility                 ",
                       "between the input data defining the embedment of the pile and",
                       "the maximum depth of the soil shear strength data.", "",
                       head + fn_Shortest_Fixed(d, 3, Output_Report_File.decimal) + (si ? " meters." : " feet."),
                       "This depth is below the deepest extent of the input data for", "soil friction angle versus depth.",
                       "", "Solution:  Please revise the input data by either extending ",
                       "the maximum depth for soil friction angle or shorten the ", "pile to correct this problem.", ""},
                      Message_Destination::Report_Only);
  Write_Message_Lines({"", "**** Input Data Error No. 4 ****", "",
                       "An error was detected that is related to an incompatibility",
                       "between the input data defining the embedment of the pile and",
                       "the maximum depth of the soil shear strength data.", "",
                       head + fn_Shortest_Fixed(d, 3, Runtime_Message_File.decimal) + (si ? " meters" : " feet"),
                       "This depth is below the deepest extent of the input data for", "soil friction angle versus depth.",
                       "", "Solution:  Please revise the input data by either extending ",
                       "the maximum depth for soil friction angle or shorten the ", "pile to correct this problem.", ""},
                      Message_Destination::Messages_Only);
  Set_Error_Status("INP00004", 104);
}

void Raise_Unit_Weight_Below_Profile(double X) {
  const bool si = Run_Options.IUNITS == i_Units_SI;
  const double d = Depth_In_Output_Units(X);
  const std::string head = "Problem:  The value for a pile nodal depth is ";
  Write_Message_Lines({"", "**** Input Data Error No. 15 ****", "",
                       "An error was encountered due to an incompatibility between the data ",
                       "defining pile penetration depth and effective unit weights versus depth. ", "",
                       head + fn_Shortest_Fixed(d, 4, Runtime_Message_File.decimal) + (si ? " meters. " : " feet."),
                       "          This depth is below the deepest extent of the input data for",
                       "          effective unit weight versus depth.", "",
                       "Solution: Please revise the input data by either extending the maximum",
                       "          depth for effective unit weight or shorten the length of pile",
                       "          to be within the range of defined soil layers.", ""},
                      Message_Destination::Messages_Only);
  Write_Message_Lines({"", "**** Input Data Error No. 15 ****", "",
                       "An error was encountered due to an incompatibility between the data ",
                       "defining pile penetration depth and effective unit weights versus depth. ", "",
                       head + fn_Shortest_Fixed(d, 4, Output_Report_File.decimal) + (si ? " m " : " ft"),
                       "          The pile penetration depth is below the deepest extent of the input ",
                       "          data for effective unit weight versus depth.", "",
                       "Solution: Please revise the input data by either extending the maximum",
                       "          depth for effective unit weight or shorten the length of pile",
                       "          to be within the range of defined soil layers.", ""},
                      Message_Destination::Report_Only);
  Set_Error_Status("INP00015", 115);
}

void Raise_Strength_Average_Below_Profile(double X, double deepest) {
  for (Output_Sink* sink : {&Output_Report_File, &Runtime_Message_File}) {
    const char dec = sink->decimal;
    Write_Message_Lines({"**** Input Data Error No. 3 ****", "",
                         "An error was detected that is related to an incompatibility",
                         "between the input data defining the embedment of the pile and",
                         "the maximum depth of the soil shear strength data.", "",
                         "Problem:  The value for a pile station depth is " + fn_Format_Exponent(X, 12, 4, dec),
                         "          This depth is " + fn_Format_Exponent(X - deepest, 12, 4, dec) +
                             " below the deepest extent of the ",
                         "          input data for soil shear strength versus depth.", "",
                         "Solution: Please revise the input data by either extending the maximum",
                         "          depth for soil shear strength or shorten the pile to correct",
                         "          this problem.", ""},
                        sink == &Output_Report_File ? Message_Destination::Report_Only
                                                    : Message_Destination::Messages_Only);
  }
  Set_Error_Status("INP00003", 103);
}

void Raise_RQD_Below_Profile(double X) {
  for (Output_Sink* sink : {&Output_Report_File, &Runtime_Message_File}) {
    Write_Message_Lines({"**** Input Data Error No. 31 ****", "",
                         "An error was detected that is related to an incompatibility",
                         "between the input data defining the embedment of the pile and",
                         "the maximum depth of the soil shear strength data.", "",
                         "Problem:  The value for a pile station depth is " + fn_Format_Exponent(X, 12, 4, sink->decimal),
                         "This depth is below the deepest extent of the input data for", "RQD versus depth.", "",
                         "Solution:  Revise the input data by either extending the ",
                         "maximum depth for RQD or shorten the pile to correct this ", "problem.", ""},
                        sink == &Output_Report_File ? Message_Destination::Report_Only
                                                    : Message_Destination::Messages_Only);
  }
  Set_Error_Status("INP00031", 131);
}

void Raise_RQD_Out_Of_Range(double rqd) {
  for (Output_Sink* sink : {&Runtime_Message_File, &Output_Report_File}) {
    Write_Message_Lines({"**** Input Data Error No. 49 ****", "",
                         "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                         "was found to be invalid because it was either less than zero or more than ", "100 percent.",
                         "", "Solution:  Check your input data and revise in the data for RQD.", "",
                         "The interpolated value of RQD = " + fn_Format_Exponent(rqd, 12, 4, sink->decimal) + " %", ""},
                        sink == &Output_Report_File ? Message_Destination::Report_Only
                                                    : Message_Destination::Messages_Only);
  }
  Set_Error_Status("INP00049", 149);
}

// Trapezoidal average of a piecewise-linear profile from its first row down to X, divided by the
// depth below the ground surface. `error_number` is raised when X lies below the profile by more than
// a millionth of a node spacing.
double Profile_Average(const Profile_Column& D, const Profile_Column& V, int32_t n, double X, double d,
                       int32_t error_number) {
  double sum = 0.0;
  for (int32_t i = 2; i <= n; ++i) {
    if (D[i] <= X) {
      sum += 0.5 * (V[i] + V[i - 1]) * (D[i] - D[i - 1]) / d;
      continue;
    }
    const double seg = D[i] - D[i - 1];
    if (!(seg < 1e-6)) {
      const double slope = (V[i] - V[i - 1]) / seg;
      const double dx = X - D[i - 1];
      sum += 0.5 * (2.0 * V[i - 1] + slope * dx) * dx / d;
    }
    return sum;
  }
  const int32_t np = Soil_Property_Profile.NumProfilePoints;
  const double deepest = np >= 1 ? Soil_Property_Profile.XProfile[np] : 0.0;
  if (deepest >= X || X - deepest < Pile_Mesh.IncrementLength * 1e-6) return sum;
  if (error_number == 3) Raise_Strength_Average_Below_Profile(X, deepest);
  else Raise_Unit_Weight_Below_Profile(X);
  return sum;
}

// The first positive effective unit weight of the profile (the last one when none is positive).
double First_Positive_Unit_Weight() {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  const int32_t m = s.NumUnitWeightPoints;
  for (int32_t j = 1; j <= m; ++j)
    if (s.EffUnitWeight[j] > 0.0) return s.EffUnitWeight[j];
  return m >= 1 ? s.EffUnitWeight[m] : 0.0;
}

}  // namespace

double fn_Linear_In_Layer(double x_top, double x_bot, double v_top, double v_bot, double X) {
  const double t = x_bot - x_top;
  if (t == 0.0) return v_top;
  return v_top + (X - x_top) * (v_bot - v_top) / t;
}

// Reads: Soil_Layer_Table (XLayerTop, XLayerBottom).
double fn_Layer_Value_at_Depth_X(const Profile_Column& col, int32_t i_Layer, double X) {
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;
  return fn_Linear_In_Layer(l.XLayerTop[i_Layer], l.XLayerBottom[i_Layer], col[2 * i_Layer - 1], col[2 * i_Layer], X);
}

// Reads: Soil_Property_Profile.XProfile.
double fn_Layer_Row_Value_at_Depth_X(const Profile_Column& col, int32_t i_Layer, double X) {
  const Profile_Column& x = Soil_Property_Profile.XProfile;
  return fn_Linear_In_Layer(x[2 * i_Layer - 1], x[2 * i_Layer], col[2 * i_Layer - 1], col[2 * i_Layer], X);
}

// p-y J factor at depth X: 0 below the profile.
// Reads: Soil_Property_Profile (XProfile, JFactor), Pile_Geometry.PileLength.
double fn_J_at_Depth_X(double X) {
  bool below = false;
  return Profile_Lookup(Soil_Property_Profile.JFactor, X, Interface_Rule::Core, true, below);
}

// Strain at half the maximum stress at depth X (0 = not given; 0 below the profile). At an interface
// the mean of the two layers unless the upper layer gives none.
// Reads: Soil_Property_Profile (XProfile, Epsilon50), Pile_Geometry.PileLength.
double fn_E50_at_Depth_X(double X) {
  bool below = false;
  return Profile_Lookup(Soil_Property_Profile.Epsilon50, X, Interface_Rule::E50, true, below);
}

// Friction angle in degrees at depth X.
// Reads: Soil_Property_Profile (XProfile, FrictionAngle), Pile_Geometry.PileLength, Run_Options.IUNITS.
// Raises: Input Data Error 4 below the profile (returns 0).
double fn_Phi_at_Depth_X(double X) {
  bool below = false;
  const double v = Profile_Lookup(Soil_Property_Profile.FrictionAngle, X, Interface_Rule::Core, true, below);
  if (below) {
    Raise_Phi_Below_Profile(X);
    return 0.0;
  }
  return v;
}

// Rock quality designation in percent at depth X (no pile-tip rule).
// Reads: Soil_Property_Profile (XProfile, RQD).
// Raises: Input Data Error 31 below the profile, 49 for a value outside 0..100 (both return 0).
double fn_RQD_at_Depth_X(double X) {
  bool below = false;
  const double v = Profile_Lookup(Soil_Property_Profile.RQD, X, Interface_Rule::Core, false, below);
  if (below) {
    Raise_RQD_Below_Profile(X);
    return 0.0;
  }
  if (v < 0.0 || v > 100.0) {
    Raise_RQD_Out_Of_Range(v);
    return 0.0;
  }
  return v;
}

// Strain factor k_rm of weak rock at depth X in layer a. At an interface the lower layer's value
// holds when it is given, else the upper layer's.
// Reads: Soil_Property_Profile (XProfile, krm), Pile_Geometry.PileLength.
double fn_krm_at_Depth_X(double X, int32_t i_Layer) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  const int32_t n = s.NumProfilePoints;
  if (n < 1) return 0.0;
  const double tol = fn_Position_Tolerance();  // the rounding of node positions
  int32_t i = n;
  for (int32_t j = 2; j <= n; ++j)
    if (s.XProfile[j - 1] + tol < X && X <= s.XProfile[j] + tol) {
      i = j;
      break;
    }
  if (fn_Same_Position(X, s.XProfile[n])) return s.krm[n];
  if (i < n && !fn_Same_Position(X, Pile_Geometry.PileLength) && fn_Same_Position(X, s.XProfile[i])) {
    if (s.XProfile[i + 1] == s.XProfile[i]) return s.krm[i + 1] > 0.0 ? s.krm[i + 1] : s.krm[i];
    return s.krm[i];
  }
  if (fn_Same_Position(X, s.XProfile[i])) return s.krm[i];
  return Row_Interpolation(s.XProfile, s.krm, 2 * i_Layer - 1, 2 * i_Layer, X);
}

// Initial rock modulus Eir of weak-rock layer a at depth X, linear between the layer's top and bottom.
// Reads: Soil_Layer_Table (XLayerTop, XLayerBottom, kLayerTop, kLayerBottom).
// Raises: Runtime Error 20 for a layer of no thickness (returns 0).
double fn_Eir_at_Depth_X(int32_t i_Layer, double X) {
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;
  if (l.XLayerTop[i_Layer] == l.XLayerBottom[i_Layer]) {
    Set_Error_Status("RUN00020", 220);
    Write_Message_Lines({"**** Runtime Error No. 20 ****", "",
                         "Problem:  The top and bottom elevations for weak rock layer are equal.",
                         "Solution: Correct the input data for elevations defining weak rock layer.", ""});
    return 0.0;
  }
  const int32_t a = i_Layer;
  return fn_Linear_In_Layer(l.XLayerTop[a], l.XLayerBottom[a], l.kLayerTop[a], l.kLayerBottom[a], X);
}

// Intact rock modulus Ei of layer a at depth X. Sets the status word to 0 on success.
// Reads: Soil_Property_Profile (XProfile, IntactRockModulus).
// Raises: status 99 (no message) for X below the layer or a layer without thickness (returns 0).
double fn_Intact_Modulus_at_Depth_X(int32_t i_Layer, double X) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  const int32_t top = 2 * i_Layer - 1, bottom = 2 * i_Layer;
  if (X > s.XProfile[bottom] || s.XProfile[bottom] - s.XProfile[top] <= 0.0) {
    Run_Status.ErrorStatus = 99;
    return 0.0;
  }
  Run_Status.ErrorStatus = 0;
  return Row_Interpolation(s.XProfile, s.IntactRockModulus, top, bottom, X);
}

// Cone tip resistance of layer a at depth X, linear between the layer's two rows.
// Reads: Soil_Property_Profile (XProfile, ConeTipResistance).
double fn_qc_at_Depth_X(int32_t i_Layer, double X) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  return Row_Interpolation(s.XProfile, s.ConeTipResistance, 2 * i_Layer - 1, 2 * i_Layer, X);
}

// Effective unit weight at depth X. At an interface the lower layer's top value holds (no averaging);
// at the ground surface the first positive unit weight of the profile.
// Reads: Soil_Property_Profile (XUnitWeightProfile, EffUnitWeight, NumUnitWeightPoints),
//   Pile_Geometry.XGroundSurface, Pile_Mesh.IncrementLength.
// Raises: Input Data Error 15 below the profile (returns 0).
double fn_Unit_Weight_at_Depth_X(double X) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  const int32_t m = s.NumUnitWeightPoints;
  const double tol = fn_Position_Tolerance();  // the rounding of node positions
  if (X < Pile_Geometry.XGroundSurface - tol) return 0.0;
  if (m >= 2 && X - Pile_Geometry.XGroundSurface < 1e-6) return First_Positive_Unit_Weight();
  for (int32_t i = 2; i <= m; ++i) {
    if (s.XUnitWeightProfile[i] > X + tol) {
      if (s.XUnitWeightProfile[i] - s.XUnitWeightProfile[i - 1] < 1e-6) return 0.0;
      return Row_Interpolation(s.XUnitWeightProfile, s.EffUnitWeight, i - 1, i, X);
    }
  }
  if (m < 1) {
    Raise_Unit_Weight_Below_Profile(X);
    return 0.0;
  }
  const double deepest = s.XUnitWeightProfile[m];
  if (X == deepest || (X > deepest && X - deepest < Pile_Mesh.IncrementLength * 1e-6)) return s.EffUnitWeight[m];
  Raise_Unit_Weight_Below_Profile(X);
  return 0.0;
}

// Mean effective unit weight from the ground surface down to X.
// Reads: Soil_Property_Profile, Pile_Geometry.XGroundSurface, Pile_Mesh.IncrementLength.
// Raises: Input Data Error 15 below the profile (returns the sum accumulated so far).
double fn_Avg_Unit_Weight_to_Depth_X(double X) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  if (X < Pile_Geometry.XGroundSurface) return 0.0;
  const double d = X - Pile_Geometry.XGroundSurface;
  if (s.NumProfilePoints >= 2 && d < 1e-6) return First_Positive_Unit_Weight();
  return Profile_Average(s.XUnitWeightProfile, s.EffUnitWeight, s.NumUnitWeightPoints, X, d, 15);
}

// Mean undrained shear strength from the ground surface down to X.
// Reads: Soil_Property_Profile (XProfile, Cohesion), Pile_Geometry.XGroundSurface, Pile_Mesh.IncrementLength.
// Raises: Input Data Error 3 below the profile (returns the sum accumulated so far); the errors of fn_c
//   at the ground surface.
double fn_Avg_c_to_Depth_X(double X) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  if (X < Pile_Geometry.XGroundSurface) return 0.0;
  const double d = X - Pile_Geometry.XGroundSurface;
  if (s.NumProfilePoints >= 2 && d < 1e-6) return fn_c(X);
  return Profile_Average(s.XProfile, s.Cohesion, s.NumProfilePoints, X, d, 3);
}

}  // namespace tavri
