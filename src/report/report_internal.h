// Routines and helpers shared by the files of the report; not called from outside the report.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/report_lines.h"

namespace tavri {

// ---- input checks (input_echo.cpp) ----
// A failed input check: the block of lines to the runtime message file and the report, then the status.
void Fail_Check(std::string_view identifier, int32_t status, std::initializer_list<std::string_view> lines);

// ---- title page, date and options (title_page.cpp) ----
void Write_Title_Page();
void Write_Long_Name(std::string_view name);
void Write_Date_And_Time();
void Write_Program_Options();

// ---- echo sections of the input (structural_echo.cpp, echo_loads.cpp, echo_py_depths.cpp, soil_echo.cpp) ----
void Write_Pile_Structural_Properties();
void Write_Buckling_Control_Data();
void Write_Distributed_Lateral_Loads();
void Write_Pile_Head_Loading();
void Write_Tip_Shear_Resistance_Curve();
void Write_Tip_Moment_Resistance_Curve();
void Write_PY_Output_Depths();
void Write_Soil_Layer_Properties();
// One 19-character line of the display name of a p-y criterion, without ending the line.
void Write_PY_Criterion_Name_Line1(int32_t& code);
void Write_PY_Criterion_Name_Line2(int32_t& code);

// ---- load-case results (load_case_results.cpp) ----
// Largest moment and shear along the pile and per section while the nodes of case i_Case are walked.
void Track_Nodal_Maxima(int32_t i, int32_t i_Case);

// ---- LRFD section checks (lrfd_summary.cpp) ----
// One check table of every section in every combination with the columns of LRFD_Table_Layout.
void Write_LRFD_Section_Checks();
// The combination and section of the greatest moment and shear capacity fractions.
void Write_LRFD_Max_Capacity_Summary();

}  // namespace tavri
