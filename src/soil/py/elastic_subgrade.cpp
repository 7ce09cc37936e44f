// Elastic subgrade: a linear soil spring whose modulus is the layer's subgrade modulus k times the pile
// width b, k varying linearly from the layer top to its bottom. The p-y curve is the straight line
// p = k b y at every deflection, so the secant modulus does not depend on the deflection.
#include <string>
#include <string_view>

#include "engine/output.h"
#include "engine/pile.h"
#include "engine/state/input_curves.h"
#include "engine/state/job_texts.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "engine/status.h"
#include "report/report.h"
#include "soil/py/py.h"
#include "soil/py/py_support.h"
#include "soil/soil.h"

namespace tavri {

namespace {

constexpr int32_t Num_Curve_Points = 17;
constexpr double Point_Step = 0.0125;  // deflection step of the printed curve, in pile widths (0 to 0.2 b)

// A report line: the label, "= " from column 56, the value and, when given, one blank and the unit.
void Write_Value_Line(std::string_view label, const std::string& value, std::string_view unit = {}) {
  Sink_Put(Output_Report_File, label);
  Sink_Pad_To_Column(Output_Report_File, 55);
  Sink_Put(Output_Report_File, "= ");
  Sink_Put(Output_Report_File, value);
  if (!unit.empty()) {
    Sink_Put(Output_Report_File, " ");
    Sink_Put(Output_Report_File, unit);
  }
  Sink_End_Line(Output_Report_File);
}

std::string F(double x, int w, int d) { return fn_Format_Fixed(x, w, d, Output_Report_File.decimal); }

// Subgrade modulus of layer a at depth z, linear between the layer's two profile rows. A layer
// without thickness takes its top value.
double Subgrade_Modulus_At(int32_t a, double z) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  const int32_t t = 2 * a - 1, b = 2 * a;
  const double thickness = s.XProfile[b] - s.XProfile[t];
  if (thickness == 0.0) return s.ElasticSubgradeModulus[t];
  return s.ElasticSubgradeModulus[t] +
         (z - s.XProfile[t]) * (s.ElasticSubgradeModulus[b] - s.ElasticSubgradeModulus[t]) / thickness;
}

void Print_Curve(int32_t a, int32_t i, double z, double k, double b, double p_mult, double y_mult) {
  const bool si = Run_Options.IUNITS == i_Units_SI;
  const Unit_Labels_Type& u = Unit_Labels;
  const double scale = si ? 1.0 : 1.0 / 12.0;  // report depths in feet or metres
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Write_Blank_Line();
  Write_Blank_Line();
  Write_Text_Line("p-y Curve for Elastic Subgrade");
  Write_Blank_Line();
  Write_Value_Line("Soil Layer Number            ", fn_Format_Integer(a, 10));
  const std::string top_label = "Depth of top of Layer " + fn_Int_Text(a) + (si ? " below pile head" : " below pile head  ");
  Write_Value_Line(top_label, F(Soil_Layer_Table.XLayerTop[a] * scale, 12, 3), u.UnitDepth.Trimmed());
  const std::string_view curve_unit = si ? u.UnitLength.Trimmed() : u.UnitDepth.Trimmed();
  Write_Value_Line("Depth of p-y curve below pile head      ", F(z * scale, 12, 3), curve_unit);
  Write_Value_Line("Depth of p-y curve below ground surface ", F((z - Pile_Geometry.XGroundSurface) * scale, 12, 3),
                   curve_unit);
  Write_Value_Line("Pile diameter              ", F(b, 12, 3), u.UnitLength.Trimmed());
  Write_Value_Line("Elastic subgrade modulus   ", F(k, 12, 3), u.UnitSubgradeModulus.Trimmed());
  Write_Value_Line("p-multiplier               ", F(p_mult, 12, 5));
  Write_Value_Line("y-multiplier               ", F(y_mult, 12, 5));

  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_Real(PY_Output_Depth_Table.Record[i].PYOutputDepth);
  Plot_Integer(Num_Curve_Points);
  Plot_Label(std::string(si ? "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. "
                            : "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ") +
             fn_Int_Text(i));

  double stretch = 1.0;
  const double y_last = (Num_Curve_Points - 1) * Point_Step * b;  // 0.2 b
  if (PY_Output_Depth_Table.ExtendPYCurvesMaximumDisp == 1 && PY_Output_Depth_Table.PYOutputMaxDeflection[i] > y_last)
    stretch = PY_Output_Depth_Table.PYOutputMaxDeflection[i] / y_last;
  for (int32_t j = 1; j <= Num_Curve_Points; ++j) {
    const double y = (j - 1) * Point_Step * b * stretch;
    const double y_printed = y_mult * y;
    const double p_printed = p_mult * k * b * y;
    Write_PY_Table_Row(y_printed, p_printed);
    Plot_Real(y_printed);
    Plot_Real(p_printed);
    Plot_Label("Line 8(" + fn_Int_Text(j) +
               (si ? "): y(m),  p(kN/m),  for elastic subgrade" : "): y(in), p(lb/in), for elastic subgrade"));
  }
}

}  // namespace

// p-y criterion "Elast SG" for layer a.
// Reads: Current_Layer_Nodes, Soil_Property_Profile (XProfile, ElasticSubgradeModulus of rows 2a-1, 2a),
//   Soil_Layer_Table.XLayerTop, Node_Arrays (XNode, XNodeVertical, SoilMovementNode), PY_Output_Depth_Table,
//   Pile_Geometry.XGroundSurface, Option_Flags (soil movement), Run_Options.IUNITS, Unit_Labels.
// Writes: PY_Work_Values.PYDiameter; analysis mode: EsNode and, with soil movement, LatLoadNode;
//   output mode: the report block, the p-y table and the plot records "Line 7" and "Line 8".
// Raises: nothing of its own (returns when a multiplier lookup leaves a positive status).
void Compute_PY_Elastic_Subgrade(int32_t& i_Layer) {
  const int32_t a = i_Layer;
  const bool output_mode = PY_Output_Depth_Table.PYOutputMode == 1;
  for (int32_t i = Current_Layer_Nodes.i_TopNodeCurLayer; i <= Current_Layer_Nodes.i_BottomNodeCurLayer; ++i) {
    const double z = output_mode ? PY_Output_Depth_Table.XPYOutputDepth[i] : Node_Arrays.XNodeVertical[i];
    const double k = Subgrade_Modulus_At(a, z);
    double p_mult = 1.0, y_mult = 1.0;
    if (!fn_PY_Multipliers(z, p_mult, y_mult)) return;
    Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[i]);
    const double b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = b;
    if (output_mode) {
      Print_Curve(a, i, z, k, b, p_mult, y_mult);
      continue;
    }
    Node_Arrays.EsNode[i] = p_mult * k * b / y_mult;
    if (Option_Flags.UseSoilMovementONE || Option_Flags.UseSoilMovementALL)
      Node_Arrays.LatLoadNode[i] = Node_Arrays.EsNode[i] * Node_Arrays.SoilMovementNode[i] +
                                   fn_Dist_Load_at_Node(i, Run_Status.i_DistLoadProfile);
  }
}

}  // namespace tavri
