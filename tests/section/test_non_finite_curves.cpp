// Moment-curvature curves and EI tables must hold finite values: a curve value that is not a finite
// number ends the run with Runtime Error 52 before the curve is tabled, plotted or used.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/state/axial_thrust_list.h"
#include "engine/state/options.h"
#include "section_fixtures.h"
#include "test_support.h"

namespace tavri_test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Section 1 of a US customary lateral-load run with one axial thrust of zero.
Section_Record& Fresh_Section_Record() {
  Fresh_Section_State();
  Rebuild_In_Place(Section_Records);
  Rebuild_In_Place(Axial_Thrust_List);
  Rebuild_In_Place(Run_Options);
  Rebuild_In_Place(Option_Flags);
  Rebuild_In_Place(Section_EI_Tables);
  Rebuild_In_Place(Run_Status);
  Rebuild_In_Place(Warning_Register);
  Run_Options.IUNITS = i_Units_USCS;
  Run_Options.i_Analysis_Type = 3;
  Run_Status.i_CurrentSection = 1;
  Section_Control.i_Number_of_Sections = 1;
  Axial_Thrust_List.i_NumThrustValues = 1;
  Axial_Thrust_List.ThrustValues[1] = 0.0;
  Section_Record& r = Section_Records[1];
  r.SectionLength = 240.0;
  return r;
}

// 24 in steel pipe with a 0.5 in wall, Fy = 36 ksi, E = 29000 ksi.
void Steel_Pipe(Section_Record& r) {
  r.SectionType = 4;
  r.PileDiameter = 24.0;
  r.CasingThickness = 0.5;
  r.SteelYieldStress = 36000.0;
  r.SteelModulus = 29e6;
}

std::string Block(const std::string& curve, const std::string& value) {
  return "\n\n**** Runtime Error No. 52 ****\n\n"
         "Problem:  The " + curve + " of section 1 for axial thrust no. 1 holds a value that is\n"
         "          not a finite number: the " + value + ".\n"
         "Solution: Check the dimensions and the material properties of the section in the input data.\n\n";
}

TEST(Section_Curves, A_Curve_Value_That_Is_Not_Finite_Is_Runtime_Error_52) {
  struct Case {
    const char* name;
    std::function<void(Section_Record&)> section;
    std::string curve, value;
    const char* curve_record;  // the plot records of the curve, which are not written
  };
  const Case cases[] = {
      // Fy = 0 and P = 0 make the curvature step (1.7 Fy/Es - P/(A Es)) / c / 80 zero: the first point
      // has no curvature and no moment, and its EI M / phi is 0 / 0.
      {"steel pipe without yield stress", [](Section_Record& r) { Steel_Pipe(r); r.SteelYieldStress = 0.0; },
       "moment-curvature curve", "EI of point 1", "Line 5acd"},
      // Without a wall the area is zero and P / (A Es) = 0 / 0: the first curvature is not a number.
      {"steel pipe without wall", [](Section_Record& r) { Steel_Pipe(r); r.CasingThickness = 0.0; },
       "moment-curvature curve", "curvature of point 1", "Line 5acd"},
      // E I = 1e300 x 1e10 lb-in^2 overflows; the moment of the first point (curvature 10) with it.
      {"elastic section beyond the largest double",
       [](Section_Record& r) {
         r.SectionType = 11;
         r.ElasticShape = 4;
         r.ElasticModulus = 1e300;
         r.MomentOfInertiaTop = 1e10;
       },
       "moment-curvature table at the top", "bending moment of point 1", "Line 5e"},
      // A zero plastic moment makes the yield curvature zero: the plateau from point 101 has no
      // curvature and no moment, and its EI is 0 / 0.
      {"elastic-plastic section without plastic moment",
       [](Section_Record& r) {
         r.SectionType = 12;
         r.ElasticShape = 4;
         r.ElasticModulus = 29e6;
         r.MomentOfInertiaTop = 1000.0;
         r.PlasticMomentTop = 0.0;
       },
       "moment-curvature table at the top", "EI of point 101", "Line 5f"},
      // 100 points are copied unchanged (no room to refine them); point 7 has an infinite EI.
      {"user moment-EI curve",
       [](Section_Record& r) {
         r.SectionType = 13;
         r.i_NumUserThrusts = 1;
         r.i_NumUserPoints[1] = 100;
         for (int32_t p = 1; p <= 100; ++p) {
           r.UserMoment(p, 1) = 1000.0 * p;
           r.UserEI(p, 1) = 1e9 / p;
         }
         r.UserEI(7, 1) = Inf;
       },
       "moment-curvature table at the top", "EI of point 7", "Line 5b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.section(Fresh_Section_Record());
    const Run_Files_Text out = Capture_Run_Files([] { Process_Section_EI(); });
    EXPECT_EQ(Run_Status.ErrorStatus, 252);
    const std::string block = Block(c.curve, c.value);
    EXPECT_TRUE(Contains(out.report, block)) << out.report;
    EXPECT_TRUE(Contains(out.messages, block));
    EXPECT_FALSE(Contains(out.plot, c.curve_record));
    EXPECT_FALSE(Contains(out.report, "Not-a-Num"));
  }
}

TEST(Section_Curves, Every_Value_Of_A_Computed_Curve_Is_Tested) {
  auto& mc = Moment_Curvature_Work;
  using Point_Table = decltype(mc.McMoment);
  struct Case {
    Point_Table* table;
    const char* value;
  };
  const Case cases[] = {{&mc.WorkCurvature, "curvature"},
                        {&mc.McMoment, "bending moment"},
                        {&mc.McEI, "EI"},
                        {&mc.McNeutralAxis, "neutral-axis depth"},
                        {&mc.McMaxCompStrain, "compression strain"},
                        {&mc.TensionFibreStrain, "tension strain"},
                        {&mc.McMaxConcStress, "concrete stress"},
                        {&mc.McMaxSteelStress, "steel stress"},
                        {&mc.McMaxCasingStress, "casing stress"},
                        {&mc.McMaxCoreStress, "core stress"},
                        {&mc.McMaxConfStress, "confined concrete stress"},
                        {&mc.McMaxCoverStress, "cover concrete stress"},
                        {&mc.McBarTensStrain, "bar tension strain"},
                        {nullptr, "nominal moment capacity"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Fresh_Section_Record();
    Run_Status.i_CurrentSection = 3;
    mc.i_McNumPoints[2] = 4;
    if (c.table) (*c.table)(2, 3) = NaN;
    else mc.McNominalMoment[2] = -Inf;
    const Run_Files_Text out = Capture_Run_Files([] { Check_Moment_Curvature_Values(2); });
    EXPECT_EQ(Run_Status.ErrorStatus, 252);
    const std::string where = c.table ? std::string(c.value) + " of point 3" : std::string(c.value);
    EXPECT_TRUE(Contains(out.report, "Problem:  The moment-curvature curve of section 3 for axial thrust no. 2 holds "
                                     "a value that is\n          not a finite number: the " + where + ".\n"))
        << out.report;
  }
  // A value beyond the points of the curve is not part of it.
  Fresh_Section_Record();
  mc.i_McNumPoints[1] = 4;
  mc.McEI(1, 5) = NaN;
  Capture_Run_Files([] { Check_Moment_Curvature_Values(1); });
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

TEST(Section_Curves, Every_Point_Of_An_Elastoplastic_Curve_Is_Tested) {
  auto& mc = Moment_Curvature_Work;
  for (int32_t j = 1; j <= 4; ++j) {
    SCOPED_TRACE(j);
    Fresh_Section_Record();
    mc.EPEI(1, j) = Inf;
    const Run_Files_Text out = Capture_Run_Files([] { Check_Elastoplastic_Values(1); });
    EXPECT_EQ(Run_Status.ErrorStatus, 252);
    EXPECT_TRUE(Contains(out.report, Block("elastoplastic moment-curvature curve", "EI of point " + std::to_string(j))));
  }
}

}  // namespace
}  // namespace tavri_test
