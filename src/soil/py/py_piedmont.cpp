// Piedmont residual soil: initial modulus from one field test, linear start, logarithmic middle
// branch and a constant ultimate resistance from 0.0375 b on.
#include <cmath>
#include <string>

#include "engine/output.h"
#include "engine/pile.h"
#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "engine/status.h"
#include "report/report.h"
#include "soil/py/py_curve_shapes.h"
#include "soil/py/py.h"
#include "soil/py/py_support.h"
#include "soil/soil.h"

namespace tavri {

double fn_Piedmont_Modulus(int32_t test_code, double v, int32_t iunits) {
  const bool si = iunits == i_Units_SI;
  switch (test_code) {
    case 1: return si ? 151.684660449696 * v / 0.0254 : 22.0 * v;
    case 2: return si ? 0.813581360593824 * v / 0.0254 : 0.813581360593824 * v;
    case 3: return si ? (v / 6.894757293168) * 0.52400155404 / 0.0254 : 0.076 * v;
    case 4: return si ? (v / 6.894757293168) * 1.6202679631499999 / 0.0254 : 0.235 * v;
    default: return 0.0;
  }
}

double fn_Piedmont_p(double E, double b, double y) {
  if (y < 0.001 * b) return E * b * y;
  if (y < 0.0375 * b) return E * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b));
  return 0.00811202840151955 * E * b * b;
}

namespace {

// The profile column of a field test; nullptr for an unknown test code.
const Fixed_Table<double, 1, Max_Profile_Rows>* Test_Column(int32_t code) {
  const Soil_Property_Profile_Type& P = Soil_Property_Profile;
  switch (code) {
    case 1: return &P.SPTBlowcount;
    case 2: return &P.ConeTipResistance;
    case 3: return &P.DilatometerModulus;
    case 4: return &P.PressuremeterModulus;
    default: return nullptr;
  }
}

// Test value of the layer at depth z, linear between the layer's two profile rows; 0 for an unknown
// test. Rows that do not descend (the bottom row given at or above the top one) give the top value.
double Layer_Test_Value(int32_t a, int32_t code, double z) {
  const Fixed_Table<double, 1, Max_Profile_Rows>* col = Test_Column(code);
  if (!col) return 0.0;
  const Fixed_Table<double, 1, Max_Profile_Rows>& x = Soil_Property_Profile.XProfile;
  if (!(x[2 * a] - x[2 * a - 1] > 0.0)) return (*col)[2 * a - 1];
  return fn_Layer_Row_Value_at_Depth_X(*col, a, z);
}

void Print_Curve(int32_t a, int32_t k, double x, double b, int32_t code, double v, double E, double pm, double ym) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  Write_PY_Title("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
  Write_PY_Line_Integer("Soil Layer Number", a, 10);
  Write_PY_Depth_Lines(a, x, x - Pile_Geometry.XGroundSurface, fn_Unit_Length());
  Write_PY_Line_Fixed("Pile diameter", b, 12, 3, fn_Unit_Length());
  const std::string_view stress = us ? " psi" : " kPa";
  switch (code) {
    case 1:
      Write_PY_Line_Label_Text("Type of Field Test", "Standard Penetration Test");
      Write_PY_Line_Fixed("SPT  N60-value", v, 12, 3, us ? " blows/ft" : " blows/0.3 m");
      break;
    case 2:
      Write_PY_Line_Label_Text("Type of Field Test", "Cone Penetration Test");
      Write_PY_Line_Fixed("CPT qc", v, 12, 3, stress);
      break;
    case 3:
      Write_PY_Line_Label_Text("Type of Field Test", "Dilatometer Test");
      Write_PY_Line_Fixed("DMT Edmt", v, 12, 3, stress);
      break;
    case 4:
      Write_PY_Line_Label_Text("Type of Field Test", "Pressuremeter Test");
      Write_PY_Line_Fixed("DMT Epmt", v, 12, 3, stress);
      break;
    default: break;
  }
  std::string unit(fn_Unit_Stress());
  unit += "/";
  unit += fn_Unit_Length();
  Write_PY_Line_Fixed("Initial p-y Modulus from Field Tests", E, 12, 3, unit);
  Write_PY_Multiplier_Lines(pm, ym);
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Single_Curve_Record(k, "Piedmont residual");
  // 0, 0.001 b, 13 equal steps to 0.0375 b, then 1.05 times that.
  const double y_last = 1.05 * 0.0375 * b;
  const double stretch = fn_PY_Extension_Ratio(k, y_last);
  double y = 0.0;
  for (int32_t j = 1; j <= 17; ++j) {
    if (j == 2) y = 0.001 * b;
    else if (j >= 3 && j <= 15) y += (0.0375 * b - 0.001 * b) / 14.0;
    else if (j == 16) y = 0.0375 * b;
    else if (j == 17) y = y_last;
    const double ys = y * stretch;
    const double p = fn_Piedmont_p(E, b, ys);
    Write_PY_Curve_Point(j, ym * ys, pm * p, "Piedmont residual soil");
  }
}

}  // namespace

// p-y criterion of Piedmont residual soil ("Piedmont"): the initial modulus from the layer's field
// test. The deflection is measured from the moving soil; the nodes carry no soil-movement load.
// Reads: Current_Layer_Nodes, Node_Arrays, Soil_Property_Profile, Pile_Geometry, Run_Options,
//        PY_Output_Depth_Table.
// Writes: EsNode, PYDiameter, PYConeTipResistance (the test value); in output mode the report block,
//         table and plot records of each curve.
// Raises: the errors of the multipliers.
void Compute_PY_Piedmont(int32_t& i_Layer) {
  const int32_t a = i_Layer;
  const bool output = fn_PY_Output_Mode();
  const int32_t code = Soil_Property_Profile.FieldTestCode[2 * a - 1];
  for (int32_t i = Current_Layer_Nodes.i_TopNodeCurLayer; i <= Current_Layer_Nodes.i_BottomNodeCurLayer; ++i) {
    const double z = fn_PY_Point_Depth(i);
    double pm = 1.0, ym = 1.0;
    if (!fn_PY_Multipliers(z, pm, ym)) return;
    Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[i]);
    if (fn_Run_Stopped()) return;
    const double b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = b;
    const double v = Layer_Test_Value(a, code, z);
    PY_Work_Values.PYConeTipResistance = v;
    const double E = fn_Piedmont_Modulus(code, v, Run_Options.IUNITS);
    if (output) {
      Print_Curve(a, i, z, b, code, v, E, pm, ym);
      continue;
    }
    const double y = fn_PY_Relative_Deflection(i) / ym;
    Node_Arrays.EsNode[i] = y < 1e-14 ? E * b / ym : pm * fn_Piedmont_p(E, b, y) / (ym * y);
  }
}

}  // namespace tavri
