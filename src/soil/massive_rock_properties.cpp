// Poisson's ratio and the input rock mass modulus of a massive-rock layer at a depth: linear between
// the layer's top row (2L-1) and bottom row (2L) of the property profile, each with its own range
// checks. The errors store their status directly and carry no identifier.
#include <string>
#include <string_view>

#include "engine/output.h"
#include "engine/state/job_texts.h"
#include "engine/state/run_status.h"
#include "engine/state/soil.h"
#include "engine/status.h"
#include "soil/py/py_rock_cemented.h"
#include "soil/soil_text.h"

namespace tavri {

namespace {

struct Property_Texts {
  int32_t Out_Of_Range, No_Thickness, Below_Zero, Too_High;  // error numbers (Too_High 0: none)
  std::string_view Range_Text;      // "The nodal point depth is out-of-range for ... for layer "
  std::string_view Thickness_Text;  // "The depth range for ... is less than or equal to zero for layer "
  std::string_view Low_Text, High_Text, Value_Label;
};

constexpr Property_Texts Poisson_Texts{
    83, 84, 85, 86, "The nodal point depth is out-of-range for Poisson's ratio for layer ",
    "The depth range for Poisson's ratio is less than or equal to zero for layer ",
    "The interpolated value for Poisson's ratio is less than or equal to zero for layer ",
    "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ",
    "Interpolated value of Poisson's ratio = "};

constexpr Property_Texts Em_Texts{87, 88, 89, 0, "The nodal point depth is out-of-range for rock mass modulus for layer ",
                                  "The depth range for rock mass modulus is less than or equal to zero for layer ",
                                  "The interpolated value for rock mass modulus is less than zero for layer ", "",
                                  "Interpolated value of rock mass modulus = "};

std::string Heading(int32_t n) { return "***** Input Error No. " + fn_Int_Text(n) + " *****"; }

std::string Layer_Text(std::string_view text, int32_t L) { return std::string(text) + fn_Int_Text(L) + "."; }

// "<label>= ," then the depth (F0.3), one blank and the three-character length unit.
std::string Depth_Line(std::string_view label, double x) {
  return std::string(label) + "," + fn_Shortest_Fixed(x, 3, Output_Report_File.decimal) + " " +
         std::string(Unit_Labels.UnitLength.View());
}

void Raise_Out_Of_Range(const Property_Texts& t, int32_t L, double top, double bottom, double z) {
  const std::string head = Heading(t.Out_Of_Range), what = Layer_Text(t.Range_Text, L);
  const std::string l1 = Depth_Line("Top depth of layer         = ", top);
  const std::string l2 = Depth_Line("Bottom depth of layer      = ", bottom);
  const std::string l3 = Depth_Line("Nodal point depth of layer = ", z);
  Write_Message_Lines({"", "", head, "", what, "", l1, l2, l3, "Please revise the input data for this layer.", ""});
  Run_Status.ErrorStatus = 100 + t.Out_Of_Range;
}

void Raise_No_Thickness(const Property_Texts& t, int32_t L, double top, double bottom) {
  const std::string head = Heading(t.No_Thickness), what = Layer_Text(t.Thickness_Text, L);
  Write_Message_Lines({"", "", head, "", what, ""}, Message_Destination::Report_Only);
  Write_Message_Lines({"", "", head, "", what, ""}, Message_Destination::Messages_Only);
  const std::string l1 = Depth_Line("Top depth of layer         = ", top);
  const std::string l2 = Depth_Line("Bottom depth of layer      = ", bottom);
  Write_Message_Lines({l1, l2, "", "Please revise the input data for this layer.", ""});
  Run_Status.ErrorStatus = 100 + t.No_Thickness;
}

void Raise_Value_Out_Of_Range(int32_t n, std::string_view text, std::string_view value_label, int32_t L, double v) {
  const std::string head = Heading(n), what = Layer_Text(text, L);
  const std::string value = std::string(value_label) + fn_Format_Exponent(v, 10, 3, Output_Report_File.decimal);
  Write_Message_Lines({"", "", head, "", what, "", value, "Please revise the input data for this layer.", ""});
  Run_Status.ErrorStatus = 100 + n;
}

// Linear value of `column` between the rows of layer L at depth z, with the checks of `t`.
template <typename Column>
double Layer_Value(const Column& column, const Property_Texts& t, int32_t L, double z) {
  const Soil_Property_Profile_Type& p = Soil_Property_Profile;
  const double top = p.XProfile[2 * L - 1], bottom = p.XProfile[2 * L];
  if (z < top || z > bottom) {
    Raise_Out_Of_Range(t, L, top, bottom, z);
    return 0.0;
  }
  if (bottom - top <= 0.0) {
    Raise_No_Thickness(t, L, top, bottom);
    return 0.0;
  }
  const double v_top = column[2 * L - 1], v_bottom = column[2 * L];
  const double v = v_top + (z - top) * (v_bottom - v_top) / (bottom - top);
  if (t.Too_High != 0) {
    if (v <= 0.0) {
      Raise_Value_Out_Of_Range(t.Below_Zero, t.Low_Text, t.Value_Label, L, v);
      return 0.0;
    }
    if (v >= 0.5) {
      Raise_Value_Out_Of_Range(t.Too_High, t.High_Text, t.Value_Label, L, v);
      return 0.0;
    }
  } else if (v < 0.0) {
    Raise_Value_Out_Of_Range(t.Below_Zero, t.Low_Text, t.Value_Label, L, v);
    return 0.0;
  }
  Run_Status.ErrorStatus = 0;
  return v;
}

}  // namespace

// Reads: Soil_Property_Profile (XProfile, PoissonRatio), Unit_Labels. Writes: ErrorStatus.
// Raises: Input Errors 83, 84, 85, 86 (statuses 183-186, stored directly).
double fn_Poisson_at_Depth_X(double z, int32_t i_Layer) {
  return Layer_Value(Soil_Property_Profile.PoissonRatio, Poisson_Texts, i_Layer, z);
}

// Reads: Soil_Property_Profile (XProfile, RockMassModulus), Unit_Labels. Writes: ErrorStatus.
// Raises: Input Errors 87, 88, 89 (statuses 187-189, stored directly). A modulus of 0 is accepted.
double fn_Em_at_Depth_X(int32_t i_Layer, double z) {
  return Layer_Value(Soil_Property_Profile.RockMassModulus, Em_Texts, i_Layer, z);
}

}  // namespace tavri
