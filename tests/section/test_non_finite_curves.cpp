// Moment-curvature curves and EI tables must hold finite values: a curve value that is not a finite
// number ends the run with Runtime Error 52 before the curve is tabled, plotted or used.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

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
  Fresh_Section_Run();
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

// The frame of Runtime Error 52 with its Problem and Solution each on one line (as Unwrapped shows it).
std::string Block(const std::string& curve, const std::string& value) {
  return "\n\n**** Runtime Error No. 52 ****\n\n"
         "Problem:  The " + curve + " of section 1 for axial thrust no. 1 holds a value that is not a finite "
         "number: the " + value + ".\n"
         "Solution: Check the dimensions and material properties of the section in the input data.\n\n";
}

// Every line of the frame of Runtime Error 52 fits 90 columns; a Problem or Solution text that does not
// continues on lines indented by 10 blanks. The frame ends at the empty line after its Solution.
void Expect_Wrapped_Frame(const std::string& text) {
  const std::size_t at = text.find("**** Runtime Error No. 52 ****");
  ASSERT_NE(at, std::string::npos) << text;
  bool in_text = false, solution = false;
  for (const std::string& line : Lines_Of(text.substr(at))) {
    EXPECT_LE(line.size(), 90u) << line;
    if (line.starts_with("Problem:") || line.starts_with("Solution:")) {
      in_text = true;
      solution = solution || line.starts_with("Solution:");
    } else if (line.empty()) {
      if (solution) return;
      in_text = false;
    } else if (in_text) {
      EXPECT_TRUE(line.starts_with("          ") && line[10] != ' ') << line;
    }
  }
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
      // A tapered elastic-plastic pipe: E I = 1e300 lb-in^2 at the top, 1e300 x 1e10 at the bottom. The
      // bottom yield curvature Mp / EI / 100 is zero, and its first moment 0 x EI is not a number.
      {"tapered elastic-plastic section beyond the largest double at the bottom",
       [](Section_Record& r) {
         r.SectionType = 12;
         r.ElasticShape = 3;
         r.ElasticModulus = 1e300;
         r.MomentOfInertiaTop = 1.0;
         r.MomentOfInertiaBottom = 1e10;
         r.PlasticMomentTop = r.PlasticMomentBottom = 1e6;
       },
       "moment-curvature table at the bottom", "bending moment of point 1", "Line 5f"},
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
    for (const std::string* text : {&out.report, &out.messages}) {
      EXPECT_TRUE(Contains(Unwrapped(*text), block)) << *text;
      Expect_Wrapped_Frame(*text);
    }
    EXPECT_FALSE(Contains(out.plot, c.curve_record));
    EXPECT_FALSE(Contains(out.report, "Not-a-Num"));
  }
}

// A tapered elastic pipe whose EI is finite at the top (E = 1e300 psi, I = 1 in^4) but overflows at
// the bottom (I = 1e10 in^4: EI = 1e310 lb-in^2): the bottom table is tested as well as the top one,
// and the whole run ends with Runtime Error 52 naming the bottom table before any curve is plotted.
TEST(Section_Curves, The_Bottom_Table_Of_A_Tapered_Elastic_Section_Is_Tested_In_A_Whole_Run) {
  const std::filesystem::path input =
      std::filesystem::path(TAVRI_TEST_DATA) / "section" / "elastic_tapered_ei_overflow_at_bottom.in";
  const Run_Result r = Run_File(input);
  EXPECT_EQ(r.code, 252) << r.report;
  // The top table holds 1e300 / 1000 kip-in^2 and moments up to 1500 rad/in x 1e300 lb-in^2: finite.
  // The first value of the bottom table that is not finite is the moment 10 rad/in x 1e310 lb-in^2.
  const std::string problem =
      "Problem:  The moment-curvature table at the bottom of section 1 for axial thrust no. 1 holds a value that is "
      "not a finite number: the bending moment of point 1.\n"
      "Solution: Check the dimensions and material properties of the section in the input data.\n";
  for (const std::string* file : {&r.report, &r.messages}) {
    EXPECT_TRUE(Contains(*file, "**** Runtime Error No. 52 ****\n\n")) << *file;
    EXPECT_TRUE(Contains(Unwrapped(*file), problem)) << *file;
    Expect_Wrapped_Frame(*file);
  }
  EXPECT_TRUE(Contains(r.report, "The analysis ended due to runtime error No. 52."));
  EXPECT_FALSE(Contains(r.plot, "Line 5e"));
  EXPECT_FALSE(Contains(r.report, "Not-a-Num"));
}

// The columns of a computed curve, with the name the error gives each.
struct Curve_Column {
  MC_Point_Table* table;
  std::string value;
};
std::vector<Curve_Column> Curve_Columns() {
  auto& mc = Moment_Curvature_Work;
  return {{&mc.WorkCurvature, "curvature"},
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
          {&mc.McBarTensStrain, "bar tension strain"}};
}

TEST(Section_Curves, Every_Value_Of_A_Computed_Curve_Is_Tested) {
  auto& mc = Moment_Curvature_Work;
  std::vector<Curve_Column> cases = Curve_Columns();
  cases.push_back({nullptr, "nominal moment capacity"});
  for (const Curve_Column& c : cases) {
    SCOPED_TRACE(c.value);
    Fresh_Section_Record();
    Run_Status.i_CurrentSection = 3;
    mc.i_McNumPoints[2] = 4;
    if (c.table) (*c.table)(2, 3) = NaN;
    else mc.McNominalMoment[2] = -Inf;
    const Run_Files_Text out = Capture_Run_Files([] { Check_Moment_Curvature_Values(2); });
    EXPECT_EQ(Run_Status.ErrorStatus, 252);
    const std::string where = c.table ? c.value + " of point 3" : c.value;
    EXPECT_TRUE(Contains(Unwrapped(out.report), "Problem:  The moment-curvature curve of section 3 for axial thrust "
                                                "no. 2 holds a value that is not a finite number: the " + where + ".\n"))
        << out.report;
  }
  // A value beyond the points of the curve is not part of it.
  Fresh_Section_Record();
  mc.i_McNumPoints[1] = 4;
  mc.McEI(1, 5) = NaN;
  Capture_Run_Files([] { Check_Moment_Curvature_Values(1); });
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

// ---- the values a computed curve writes, by section kind ----

// The same shaft in a 0.5 in permanent casing (fy 36 ksi), with a core when `core` is 0 (a 12 in
// pipe with a 0.5 in wall) or 1 (a strong-axis H of 10 x 10 in, flanges and web 0.5 in).
void Cased_Shaft(Section_Record& r, int32_t core = -1) {
  Drilled_Shaft_Record(r);
  r.SectionType = core < 0 ? 2 : 3;
  r.CasingThickness = 0.5;
  r.SteelYieldStress = 36000.0;
  r.SteelModulus = 29e6;
  if (core < 0) return;
  r.CoreType = core;
  r.b_PipeCore = core == 0;
  r.CoreOuterDiameter = 12.0;
  r.CoreWallThickness = 0.5;
  r.SectionWidth = r.SectionDepth = 10.0;
  r.FlangeThickness = r.WebThickness = 0.5;
  r.CoreYieldStress = 36000.0;
  r.CoreModulus = 29e6;
}

// The test of a computed curve reads the values its curve wrote and no others. Every curve writes its
// curvatures, moments, EI, neutral axes, strains and bar tension strains; of the largest stresses only
// those of the parts its section has. A non-finite value planted in any column the curve wrote is
// Runtime Error 52; a column it did not write is never reached, not even by the test of the curve
// (its elements stay unbuilt: no page of them is touched).
TEST(Section_Curves, The_Test_Of_A_Curve_Reads_Every_Value_Its_Section_Kind_Writes) {
  struct Case {
    const char* name;
    std::function<void(Section_Record&)> section;
    int32_t kind;
    std::vector<std::string> stresses;  // the largest stresses the curve of the section writes
  };
  const Case cases[] = {
      {"drilled shaft with bars",
       [](Section_Record& r) { Drilled_Shaft_Record(r); },
       3,
       {"concrete stress", "steel stress"}},
      {"drilled shaft in a permanent casing",
       [](Section_Record& r) { Cased_Shaft(r); },
       6,
       {"concrete stress", "steel stress", "casing stress"}},
      {"cased shaft with a pipe core",
       [](Section_Record& r) { Cased_Shaft(r, 0); },
       7,
       {"concrete stress", "steel stress", "casing stress", "core stress"}},
      {"cased shaft with a strong-axis H core",
       [](Section_Record& r) { Cased_Shaft(r, 1); },
       14,
       {"concrete stress", "steel stress", "casing stress", "core stress"}},
      {"confined drilled shaft",
       [](Section_Record& r) {
         Drilled_Shaft_Record(r);
         r.b_ConfinedSection = true;
         r.ConfinementType = 1;
         r.NumTransverseBars = 1;
         r.TransverseBarArea = 0.2;
         r.TransverseBarDiameter = 0.5;
         r.TransverseBarSpacing = 3.0;
         r.TransverseBarYieldStress = 60000.0;
       },
       13,
       {"steel stress", "confined concrete stress", "cover concrete stress"}},
      {"steel pipe", [](Section_Record& r) { Steel_Pipe(r); }, 9, {"casing stress"}},
      {"steel H pile, strong axis",
       [](Section_Record& r) {
         r.SectionType = 15;
         r.SectionDepth = 14.21;
         r.SectionWidth = 14.885;
         r.FlangeThickness = r.WebThickness = 0.805;
         r.SteelYieldStress = 50000.0;
         r.SteelModulus = 29e6;
       },
       16,
       {"casing stress"}},
  };
  const std::vector<std::string> every_curve = {"curvature",          "bending moment", "EI",
                                                "neutral-axis depth", "compression strain", "tension strain",
                                                "bar tension strain"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.section(Fresh_Section_Record());
    const Run_Files_Text run = Capture_Run_Files([] { Process_Section_EI(); });
    ASSERT_EQ(Run_Status.ErrorStatus, 0) << run.report;
    EXPECT_EQ(fn_Section_Kind(), c.kind);
    const int32_t n = Moment_Curvature_Work.i_McNumPoints[1];
    ASSERT_GE(n, 3);
    for (const Curve_Column& column : Curve_Columns()) {
      SCOPED_TRACE(column.value);
      const auto written_by = [&](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), column.value) != names.end();
      };
      const bool written = !column.table->Built_Row_Span(1, 1, n).empty();
      EXPECT_EQ(written, written_by(every_curve) || written_by(c.stresses));
      if (!written) continue;
      double& value = (*column.table)(1, 3);
      const double kept = value;
      value = NaN;
      const Run_Files_Text out = Capture_Run_Files([] { Check_Moment_Curvature_Values(1); });
      value = kept;
      EXPECT_EQ(Run_Status.ErrorStatus, 252);
      EXPECT_TRUE(Contains(Unwrapped(out.report), Block("moment-curvature curve", column.value + " of point 3"))) << out.report;
      Run_Status.ErrorStatus = 0;
    }
  }
}

// The equivalent elastoplastic curve of a sound drilled shaft, built once more after its yield
// curvature was set to 1e-320 (finite, but the elastic stiffness My / phi_y overflows): Runtime Error 52
// names its EI at point 1, and none of its rows nor the lines below them (Mp, Phi yi, Phi p) is written.
// The heading and the column heads stand before the curve is built, as those of the computed curve do.
TEST(Section_Curves, An_Elastoplastic_Curve_That_Is_Not_Finite_Is_Not_Tabled) {
  auto& mc = Moment_Curvature_Work;
  Drilled_Shaft_Record(Fresh_Section_Record()).b_ComputeElastoPlastic = true;
  const Run_Files_Text sound = Capture_Run_Files([] { Process_Section_EI(); });
  ASSERT_EQ(Run_Status.ErrorStatus, 0) << sound.report;
  ASSERT_TRUE(mc.b_EPCurveBuilt[1]);
  // The table of the sound curve, as a reference for what must not be written below.
  EXPECT_TRUE(Contains(sound.report, "     Phi yi = "));
  EXPECT_TRUE(Contains(sound.report, "     Mp     = "));

  const int32_t iy = mc.i_FirstYieldPoint[1];
  ASSERT_GE(iy, 1);
  ASSERT_GT(mc.McMoment(1, iy), 0.0);
  mc.WorkCurvature(1, iy) = 1e-320;
  const Run_Files_Text out = Capture_Run_Files([] { Compute_Elastoplastic_Curve(1); });
  EXPECT_EQ(Run_Status.ErrorStatus, 252);
  const std::string block = Block("elastoplastic moment-curvature curve", "EI of point 1");
  EXPECT_TRUE(Contains(Unwrapped(out.report), block)) << out.report;
  EXPECT_TRUE(Contains(Unwrapped(out.messages), block));
  for (const char* line : {"     Mp     =", "     Phi yi =", "     Phi p  =", "     Icr    =", "*****",
                           "Infinity", "Not-a-Num"})
    EXPECT_FALSE(Contains(out.report, line)) << line << "\n" << out.report;
  // The heading and the column heads stand, then the error block follows the rule under the column
  // heads at once and is the last thing written: no row before it, none after it.
  EXPECT_TRUE(Contains(out.report, "Equivalent Elastoplastic (CALTRANS) Moment Curvature"));
  const std::size_t rule = out.report.rfind("------------- ");
  ASSERT_NE(rule, std::string::npos) << out.report;
  EXPECT_EQ(Unwrapped(out.report.substr(out.report.find('\n', rule) + 1)), block) << out.report;
}

TEST(Section_Curves, Every_Point_Of_An_Elastoplastic_Curve_Is_Tested) {
  auto& mc = Moment_Curvature_Work;
  for (int32_t j = 1; j <= 4; ++j) {
    SCOPED_TRACE(j);
    Fresh_Section_Record();
    mc.EPEI(1, j) = Inf;
    const Run_Files_Text out = Capture_Run_Files([] { Check_Elastoplastic_Values(1); });
    EXPECT_EQ(Run_Status.ErrorStatus, 252);
    EXPECT_TRUE(Contains(Unwrapped(out.report), Block("elastoplastic moment-curvature curve", "EI of point " + std::to_string(j))));
  }
}

}  // namespace
}  // namespace tavri_test
