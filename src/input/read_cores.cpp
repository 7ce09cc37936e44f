// Core or insert of a drilled shaft with casing and core: a steel pipe, an H-section or an AISC shape.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/state/sections.h"
#include "engine/status.h"
#include "input/read_sections.h"

namespace tavri {

namespace {

using namespace section_input;

constexpr std::string_view Pipe_Core_Line = "Steel Pipe Section Core";

constexpr std::array<std::pair<std::string_view, Core_Type_Code>, 5> Core_Lines = {{
    {Pipe_Core_Line, Core_Type_Code::PipeCore},
    {"Steel H Strong Axis Section Core", Core_Type_Code::HStrongAxisCore},
    {"Steel H Weak Axis Section Core", Core_Type_Code::HWeakAxisCore},
    {"Steel AISC Strong Axis Section Core", Core_Type_Code::AISCStrongAxisCore},
    {"Steel AISC Weak Axis Section Core", Core_Type_Code::AISCWeakAxisCore},
}};

// A pipe core may have no wall (a hole in the shaft), never one thicker than half its diameter.
bool Read_Pipe_Dimensions(Section_Record& rec) {
  if (!fn_Read_Value(rec.CoreOuterDiameter, "the outside diameter of the core")) return false;
  if (!fn_Outside_Diameter_Valid(rec.CoreOuterDiameter, "the pipe core")) return false;
  if (!fn_Read_Value(rec.CoreWallThickness, "the wall thickness of the core")) return false;
  if (!fn_Steel_Wall_Fits(rec.CoreWallThickness, rec.CoreOuterDiameter, false, "the pipe core")) return false;
  Convert_SI({&rec.CoreOuterDiameter, &rec.CoreWallThickness}, Mm_Per_M);
  return true;
}

bool Read_H_Dimensions(Section_Record& rec) {
  if (!fn_Read_H_Shape_Lines({&rec.SectionWidth, "the flange width of the core"},
                             {&rec.SectionDepth, "the depth of the core"},
                             {&rec.FlangeThickness, "the flange thickness of the core"},
                             {&rec.WebThickness, "the web thickness of the core"}))
    return false;
  Convert_SI({&rec.SectionWidth, &rec.SectionDepth, &rec.FlangeThickness, &rec.WebThickness}, Mm_Per_M);
  return true;
}

// Area, second moment and plastic modulus of an AISC core, each above zero.
bool Read_AISC_Core_Properties(Section_Record& rec) {
  return fn_Read_Checked_Value(rec.CoreArea, "the area of the core", Input_Error_Section_Property,
                               Section_Unit::Area) &&
         fn_Read_Checked_Value(rec.CoreMomentOfInertia, "the moment of inertia of the core",
                               Input_Error_Section_Property, Section_Unit::Inertia) &&
         fn_Read_Checked_Value(rec.CorePlasticModulus, "the plastic section modulus of the core",
                               Input_Error_Section_Property, Section_Unit::Plastic_Modulus);
}

}  // namespace

// Core: the core line ("Steel Pipe Section Core", "Steel H Strong Axis Section Core", "Steel H Weak
// Axis Section Core", "Steel AISC Strong Axis Section Core", "Steel AISC Weak Axis Section Core"; any
// other line is a pipe core); its dimensions (pipe: diameter, wall; H: b, d, tf, tw; AISC: two codes,
// two text lines, pipe or H dimensions, area, inertia, plastic modulus); yield stress; modulus; for a
// pipe one more line, "Core filled with concrete" or anything else for an empty core.
// Writes: CoreType, the core dimensions (SI /1000, area /1e6, inertia /1e12, modulus /1e9),
//   CoreYieldStress, CoreModulus, b_FillCoreWithConcrete, b_PipeCore.
// Raises: the reading errors of the input cursor; Input Data Errors, each on the line of the value:
//   45 for a core dimension not above zero, 40 for a pipe core wall below zero or of more than half
//   the core diameter, 46 for H flanges or a web that do not fit the shape, 47 for an AISC core area,
//   second moment or plastic modulus not above zero, 43 and 41 for a yield stress or a modulus of the
//   core steel not above zero (a pipe core without a wall excepted).
void Read_Core_Data() {
  Section_Record& rec = fn_Current_Record();
  Write_Section_Progress("Reading core property data for Section ");
  if (!Read_Line_Whole("the core line")) return;
  rec.CoreType = static_cast<int32_t>(Core_Type_Code::PipeCore);
  for (const auto& [text, code] : Core_Lines)
    if (fn_Line_Equals(text)) rec.CoreType = static_cast<int32_t>(code);
  bool pipe = fn_Line_Equals(Pipe_Core_Line);

  switch (static_cast<Core_Type_Code>(rec.CoreType)) {
    case Core_Type_Code::PipeCore:
      if (!Read_Pipe_Dimensions(rec)) return;
      pipe = true;
      break;
    case Core_Type_Code::HStrongAxisCore:
    case Core_Type_Code::HWeakAxisCore:
      if (!Read_H_Dimensions(rec)) return;
      break;
    case Core_Type_Code::AISCStrongAxisCore:
    case Core_Type_Code::AISCWeakAxisCore:
      if (!fn_Read_Value(rec.AISCTypeCode, "the AISC shape type code")) return;
      if (!fn_Read_Value(rec.AISCSecondCode, "the second AISC shape code")) return;
      if (!fn_Read_Text_Line(rec.AISCSectionTypeText, "the AISC section type line")) return;
      if (!fn_Read_Text_Line(rec.AISCSectionName, "the AISC section name line")) return;
      if (rec.AISCTypeCode == AISC_Pipe_Type_Code) {
        if (!Read_Pipe_Dimensions(rec)) return;
        pipe = true;
      } else if (!Read_H_Dimensions(rec)) {
        return;
      }
      if (!Read_AISC_Core_Properties(rec)) return;
      Convert_SI({&rec.CoreArea}, Mm2_Per_M2);
      Convert_SI({&rec.CoreMomentOfInertia}, Mm4_Per_M4);
      Convert_SI({&rec.CorePlasticModulus}, Mm3_Per_M3);
      break;
  }
  // A pipe core without a wall has no steel whose values matter; every other core has.
  const bool with_steel = !pipe || rec.CoreWallThickness > 0.0;
  if (!fn_Read_Value(rec.CoreYieldStress, "the yield stress of the core steel")) return;
  if (with_steel &&
      !fn_Section_Stress_Above_Zero(rec.CoreYieldStress, Input_Error_Yield_Stress, "yield stress of the core steel"))
    return;
  if (!fn_Read_Value(rec.CoreModulus, "the elastic modulus of the core steel")) return;
  if (with_steel &&
      !fn_Section_Stress_Above_Zero(rec.CoreModulus, Input_Error_Modulus, "elastic modulus of the core steel"))
    return;
  rec.b_FillCoreWithConcrete = false;
  if (pipe) {
    if (!Read_Line_Whole("the core fill line")) return;
    rec.b_FillCoreWithConcrete = fn_Line_Equals("Core filled with concrete");
  }
  rec.b_PipeCore = pipe;
}

}  // namespace tavri
