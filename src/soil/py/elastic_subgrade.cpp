// Elastic subgrade: a linear soil spring whose modulus is the layer's subgrade modulus k times the pile
// width b, k varying linearly from the layer top to its bottom. The p-y curve is the straight line
// p = k b y at every deflection, so the secant modulus does not depend on the deflection.
#include <cstdint>
#include <string_view>

#include "engine/pile.h"
#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "report/report.h"
#include "soil/py/py.h"
#include "soil/py/py_support.h"
#include "soil/soil.h"

namespace tavri {

namespace {

constexpr int32_t Num_Curve_Points = 17;
constexpr double Point_Step = 0.0125;  // deflection step of the printed curve, in pile widths (0 to 0.2 b)

void Print_Curve(int32_t a, int32_t i, double z, double k, double b, double p_mult, double y_mult) {
  const bool si = Run_Options.IUNITS == i_Units_SI;
  const double scale = si ? 1.0 : 1.0 / 12.0;  // report depths in feet or metres
  Write_PY_Title("p-y Curve for Elastic Subgrade");
  Write_PY_Line_Integer("Soil Layer Number", a, 10);
  Write_PY_Line_Fixed(fn_PY_Layer_Top_Label(a), Soil_Layer_Table.XLayerTop[a] * scale, 12, 3, fn_Unit_Depth());
  const std::string_view curve_unit = si ? fn_Unit_Length() : fn_Unit_Depth();
  Write_PY_Line_Fixed("Depth of p-y curve below pile head", z * scale, 12, 3, curve_unit);
  Write_PY_Line_Fixed("Depth of p-y curve below ground surface", (z - Pile_Geometry.XGroundSurface) * scale, 12, 3,
                      curve_unit);
  Write_PY_Line_Fixed("Pile diameter", b, 12, 3, fn_Unit_Length());
  Write_PY_Line_Fixed("Elastic subgrade modulus", k, 12, 3, fn_Unit_Subgrade_Modulus());
  Write_PY_Multiplier_Lines(p_mult, y_mult);

  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Curve_Record(PY_Output_Depth_Table.Record[i].PYOutputDepth, Num_Curve_Points, false, 1,
                       si ? "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. "
                          : "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
                       i);

  // The printed line is stretched to the largest computed deflection when asked (a pile without
  // width prints no usable line either way).
  double stretch = 1.0;
  const double y_last = (Num_Curve_Points - 1) * Point_Step * b;  // 0.2 b
  if (PY_Output_Depth_Table.ExtendPYCurvesMaximumDisp == 1 && PY_Output_Depth_Table.PYOutputMaxDeflection[i] > y_last)
    stretch = PY_Output_Depth_Table.PYOutputMaxDeflection[i] / y_last;
  for (int32_t j = 1; j <= Num_Curve_Points; ++j) {
    const double y = (j - 1) * Point_Step * b * stretch;
    Write_PY_Curve_Point(j, y_mult * y, p_mult * k * b * y, "elastic subgrade");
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
  const bool output_mode = fn_PY_Output_Mode();
  for (int32_t i = Current_Layer_Nodes.i_TopNodeCurLayer; i <= Current_Layer_Nodes.i_BottomNodeCurLayer; ++i) {
    const double z = fn_PY_Point_Depth(i);
    const double k = fn_Layer_Row_Value_at_Depth_X(Soil_Property_Profile.ElasticSubgradeModulus, a, z);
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
    Set_PY_Soil_Movement_Load(i);
  }
}

}  // namespace tavri
