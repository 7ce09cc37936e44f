// Soil layer echo: layer blocks, completed layer tops and Hoek-Brown constants, the liquefied-sand
// depth warning, the unit-weight check and the summary table.
#include <gtest/gtest.h>

#include "engine/output.h"
#include "engine/state/job_texts.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/soil.h"
#include "report/report_internal.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// Each test starts from freshly rebuilt soil, option, geometry and warning tables in US units with
// a 30 ft pile; Layer fills one layer row and Run captures the report and message text of one
// Write_Soil_Layer_Properties call, replacing the text kept from any earlier call.
class Soil_Echo : public ::testing::Test {
 protected:
  std::string report, messages;
  void SetUp() override {
    // Every lambda has its own type, so the unary plus turns each captureless lambda into a plain
    // function pointer; only then can they share one braced list and one loop variable.
    for (auto reset : {+[] { Rebuild_In_Place(Run_Options); }, +[] { Rebuild_In_Place(Soil_Layer_Table); },
                       +[] { Rebuild_In_Place(Soil_Property_Profile); }, +[] { Rebuild_In_Place(Pile_Geometry); },
                       +[] { Rebuild_In_Place(Warning_Register); }, +[] { Rebuild_In_Place(User_PY_Curve_Table); }})
      reset();
    Rebuild_In_Place(PY_Criterion_Names);
    Run_Options.IUNITS = 1;
    Set_Unit_Labels(1);
    // The 30 ft pile is shorter than the 40 ft layer bottoms used below, which is what makes the
    // report say the lowest layer extends 10.000 ft below the pile tip.
    Pile_Geometry.PileLength = 30.0;
  }
  // Layer a owns two profile slots, 2a-1 for its top and 2a for its bottom, so layer 2 writes unit
  // weights 3 and 4; tests fill Cohesion, FrictionAngle and HBmi with the same indexing.
  void Layer(int32_t a, int32_t code, double top, double bottom, double w_top = 110.0, double w_bottom = 115.0) {
    // The layer count only grows, so calling Layer(1, ...) again in a loop keeps one layer, and
    // adding layer 2 makes two.
    Soil_Layer_Table.i_Number_of_Layers = std::max(Soil_Layer_Table.i_Number_of_Layers, a);
    Soil_Layer_Table.i_SoilLayer_py_Type[a] = code;
    Soil_Layer_Table.XLayerTop[a] = top;
    Soil_Layer_Table.XLayerBottom[a] = bottom;
    Soil_Property_Profile.EffUnitWeight[2 * a - 1] = w_top;
    Soil_Property_Profile.EffUnitWeight[2 * a] = w_bottom;
  }
  void Run() {
    const Run_Files_Text files = Capture_Run_Files([] { Write_Soil_Layer_Properties(); });
    report = files.report;
    messages = files.messages;
  }
};

TEST_F(Soil_Echo, Soft_Clay_Block_With_Default_E50_And_The_Completed_Layer_Top) {
  Layer(1, 1, 0.0, 10.0);
  Soil_Property_Profile.Cohesion[1] = 500.0;
  Soil_Property_Profile.Cohesion[2] = 700.0;
  // Layer 1 ends at 10 ft while this layer is given a top of 12 ft; the check after Run expects
  // XLayerTop[2] to be moved up to 10.
  Layer(2, 6, 12.0, 40.0);  // read with a gap: the echo makes it start at 10 ft
  Soil_Property_Profile.FrictionAngle[3] = Soil_Property_Profile.FrictionAngle[4] = 35.0;
  // With a nonzero subgrade k at top and bottom of layer 2, the report is expected to carry no
  // note about default subgrade k values.
  Soil_Layer_Table.kLayerTop[2] = Soil_Layer_Table.kLayerBottom[2] = 90.0;
  Run();
  // Write_Real_Value in 12 columns: zero with 4 decimals, 10 to 1000 with 6.
  const std::string block1 =
      "Layer 1 is soft clay, p-y criteria by Matlock, 1970\n\n" +
      Value_Line("   Distance from top of pile to top of layer", "      0.0000 ft") +
      Value_Line("   Distance from top of pile to bottom of layer", "   10.000000 ft") +
      Value_Line("   Effective unit weight at top of layer", "  110.000000 pcf") +
      Value_Line("   Effective unit weight at bottom of layer", "  115.000000 pcf") +
      Value_Line("   Undrained cohesion at top of layer", "  500.000000 psf") +
      Value_Line("   Undrained cohesion at bottom of layer", "  700.000000 psf") +
      Value_Line("   Epsilon-50 at top of layer", "      0.0000") + Value_Line("   Epsilon-50 at bottom of layer", "      0.0000") +
      "\n   NOTE: Default values for Epsilon-50 will be computed for this layer.\n\n";
  // The expected head is an 80-dash rule, the title indented by 23 blanks, another rule, then the
  // layer count taken from i_Number_of_Layers.
  const std::string head = std::string(80, '-') + "\n" + Blanks(23) + "Soil and Rock Layering Information\n" +
                           std::string(80, '-') + "\n\nThe soil profile is modelled using 2 layers\n\n";
  // Comparing only the prefix of head plus block1 fixes the exact text of layer 1 while leaving
  // the later blocks to the find checks.
  EXPECT_EQ(report.substr(0, head.size() + block1.size()), head + block1);
  EXPECT_DOUBLE_EQ(Soil_Layer_Table.XLayerTop[2], 10.0);
  EXPECT_NE(report.find("Layer 2 is sand, p-y criteria by Reese et al., 1974\n\n" +
                        Value_Line("   Distance from top of pile to top of layer", "   10.000000 ft")),
            std::string::npos);
  EXPECT_NE(report.find(Value_Line("   Friction angle at top of layer", "   35.000000 deg.")), std::string::npos);
  EXPECT_EQ(report.find("Default values for subgrade k"), std::string::npos);
  // 10.000 ft is the 40 ft bottom of layer 2 less the 30 ft pile length set in SetUp.
  EXPECT_NE(report.find(" (Depth of the lowest soil layer extends 10.000 ft below the pile tip)\n\n"), std::string::npos);
  // Summary: fixed part, then cohesion, friction, E50 and kpy columns in that order.
  EXPECT_NE(report.find(Blanks(24) + "Summary of Input Soil Properties\n"), std::string::npos);
  // Fixed columns come first, then one 13-character heading per property column; the kpy column
  // heading is all blanks.
  EXPECT_NE(report.find(std::string("Layer         Soil Type          Layer      Effective   ") + " Undrained" + Blanks(3) +
                        " Angle of " + Blanks(3) + "    E50   " + Blanks(3) + Blanks(10) + Blanks(3) + "\n"),
            std::string::npos);
  EXPECT_NE(report.find("-----   -------------------   ----------   ----------   ----------   ----------   ----------   ----------   \n"),
            std::string::npos);
  // Row of layer 1: number, name, depth, unit weight, cohesion, "--" for friction, default E50, "--" for kpy.
  // Write_Real_Value in 10 columns: 0 with 2 decimals, 110 with 4.
  EXPECT_NE(report.find("  1     " + std::string("       Soft        ") + "   " + "      0.00   " + "  110.0000   " +
                        "  500.0000   " + "    --       " + "  default    " + "    --       \n"),
            std::string::npos);
  // Unit weights of 110 and 115 pcf sit inside the range checked later, so no warning reaches the
  // message file.
  EXPECT_EQ(messages, "");
}

TEST_F(Soil_Echo, Massive_Rock_Takes_Its_Hoek_Brown_Constant_From_The_Rock_Type) {
  struct Case {
    int32_t rock_type;
    double mi;
    const char* line;
  };
  // Each case pairs a rock type code with the mi value and line the report must show; with code 0
  // the top mi of 11.5 is kept and copied over the bottom value of 3.0.
  const Case cases[] = {
      {35, 32.0, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32\n"},
      {39, 25.0, "   The rock type is (igneous) perioditite, Hoek-Brown Material Constant mi = 25\n"},
      {43, 4.0, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4\n"},
      {0, 11.5, ""},  // no rock type: the top value stays and is copied to the bottom row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rock_type);
    // The same single rock layer is rebuilt for every case, so each run sees only its own rock
    // type.
    Layer(1, 13, 0.0, 40.0, 140.0, 140.0);
    Soil_Property_Profile.RockTypeCode[1] = c.rock_type;
    Soil_Property_Profile.HBmi[1] = 11.5;
    // A bottom mi that differs from the top makes it visible when the echo overwrites the bottom
    // row.
    Soil_Property_Profile.HBmi[2] = 3.0;
    Run();
    EXPECT_DOUBLE_EQ(Soil_Property_Profile.HBmi[1], c.mi);
    EXPECT_DOUBLE_EQ(Soil_Property_Profile.HBmi[2], c.mi);
    if (*c.line) EXPECT_NE(report.find(c.line), std::string::npos);
    else EXPECT_EQ(report.find("The rock type is"), std::string::npos);
  }
  // After the loop the report is that of the last case, rock type 0, so the option line is printed
  // even with no rock type named.
  EXPECT_NE(report.find("   Option 1 will be used to compute values of rock mass modulus for the p-y curve \n"
                        "            in massive rock.\n"),
            std::string::npos);
}

TEST_F(Soil_Echo, Liquefied_Sand_Deeper_Than_Six_Metres_Is_Warned) {
  struct Case {
    int32_t units;
    double bottom;
    bool warned;
  };
  // The cases straddle the limit in both unit systems: 6 m is about 19.685 ft, so 19.7 ft and 6.01
  // m are warned while 19.6 ft and 6.0 m are not.
  for (Case c : {Case{1, 19.7, true}, Case{1, 19.6, false}, Case{2, 6.01, true}, Case{2, 6.0, false}}) {
    SCOPED_TRACE(c.bottom);
    // Rebuilding the register per case makes occurrence 354 count only this run, giving exactly 1
    // or 0.
    Rebuild_In_Place(Warning_Register);
    Run_Options.IUNITS = c.units;
    Set_Unit_Labels(c.units);
    Layer(1, 8, 0.0, c.bottom, 18.0, 18.0);  // SI-looking weights: only the warning matters here
    Run();
    EXPECT_EQ(Warning_Register.WarningOccurrences[354], c.warned ? 1 : 0);
    EXPECT_EQ(report.find("recommended depth") != std::string::npos, c.warned);
  }
  // The last case, 6.0 m in SI, is not warned, so the register left after the loop holds no
  // occurrence.
  EXPECT_EQ(Warning_Register.WarningOccurrences[354], 0);
}

TEST_F(Soil_Echo, Unit_Weight_At_The_Limit_Is_Questioned) {
  // The top weight of layer 1 is exactly 20 pcf, and the report names it as the minimum, so a
  // value equal to the lower limit is questioned; 139.9 below the upper limit is not singled out.
  Layer(1, 1, 0.0, 10.0, 20.0, 60.0);
  Layer(2, 1, 10.0, 40.0, 139.9, 70.0);
  Run();
  EXPECT_EQ(messages, "\n**** Warning - Possible Input Data Error ****\n\n"
                      "Values entered for effective unit weights of soil were outside the limits of \n"
                      "20 pcf or 140 pcf.\n\nThis data may be erroneous. Please check your data.\n\n");
  // The report copy of the warning reads "20 pcf to 140 pcf" and adds the minimum value line with
  // its layer, which the message file copy does not have.
  EXPECT_NE(report.find("\n**** Warning - Possible Input Data Error ****\n\n"
                        "Values entered for effective unit weights of soil were outside the limits of \n"
                        "20 pcf to 140 pcf.\n\n"
                        "The minimum input value, in layer   1, for effective unit weight = 20.00 pcf\n\n"
                        "This data may be erroneous. Please check your data.\n\n"),
            std::string::npos);
  // Moving that one weight just inside the limit leaves 60, 139.9 and 70 pcf, all accepted, so the
  // message file stays empty.
  Soil_Property_Profile.EffUnitWeight[1] = 20.1;
  Run();
  EXPECT_EQ(messages, "");
}

TEST_F(Soil_Echo, Generic_Units_Cannot_Be_Checked_Once_Per_Group) {
  Run_Options.IUNITS = 3;
  // Even a rock-only profile gets the generic-units block once.
  Layer(1, 10, 0.0, 40.0);  // rock only
  Run();
  const std::string block = "\n**** Warning ****\n\n\nValues of effective unit weight cannot be checked because \n"
                            "generic units have been selected.\n\n";
  EXPECT_EQ(messages, block);
  // Adding a second layer of another code makes one run write the block twice, one copy per layer
  // group.
  Layer(2, 1, 40.0, 50.0);
  Run();
  EXPECT_EQ(messages, block + block);
}

}  // namespace
