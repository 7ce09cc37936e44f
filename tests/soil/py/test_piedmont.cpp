// Piedmont residual soil: moduli by field test and unit system, curve branches, the routine on a pile.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/soil.h"
#include "soil/py/py.h"
#include "soil/py/py_curve_shapes.h"
#include "py_criterion_fixture.h"

using namespace tavri;
using namespace tavri_test;

namespace {

TEST(Piedmont, Moduli_By_Test_And_Unit_System) {
  EXPECT_NEAR(fn_Piedmont_Modulus(1, 10.0, i_Units_USCS), 220.0, 1e-12);
  EXPECT_EQ(fn_Piedmont_Modulus(5, 10.0, i_Units_USCS), 0.0);
  // SI moduli are the US customary ones converted pci -> kN/m^3, with the stress-type test values
  // converted psi -> kPa on the way in.
  const double pci = 6.894757293168 / 0.0254, psi = 6.894757293168;
  EXPECT_NEAR(fn_Piedmont_Modulus(1, 10.0, i_Units_SI), 220.0 * pci, 1e-3);
  EXPECT_NEAR(fn_Piedmont_Modulus(2, 100.0 * psi, i_Units_SI), fn_Piedmont_Modulus(2, 100.0, i_Units_USCS) * pci, 1e-3);
  EXPECT_NEAR(fn_Piedmont_Modulus(3, 1000.0 * psi, i_Units_SI), fn_Piedmont_Modulus(3, 1000.0, i_Units_USCS) * pci,
              0.01);
  EXPECT_NEAR(fn_Piedmont_Modulus(4, 1000.0 * psi, i_Units_SI), fn_Piedmont_Modulus(4, 1000.0, i_Units_USCS) * pci,
              0.01);
}

TEST(Piedmont, Curve_Branches) {
  const double E = 220.0, b = 24.0;
  EXPECT_NEAR(fn_Piedmont_p(E, b, 0.01), E * b * 0.01, 1e-12);
  EXPECT_NEAR(fn_Piedmont_p(E, b, 0.024), 0.001 * E * b * b, 1e-9);  // both branches at 0.001 b
  const double y = 0.5;
  EXPECT_NEAR(fn_Piedmont_p(E, b, y), E * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b)), 1e-9);
  EXPECT_NEAR(fn_Piedmont_p(E, b, 0.9), 0.00811202840151955 * E * b * b, 1e-9);
  EXPECT_NEAR(fn_Piedmont_p(E, b, 50.0), 0.00811202840151955 * E * b * b, 1e-9);
  // The logarithmic branch nearly meets the ultimate value at 0.0375 b.
  EXPECT_NEAR(fn_Piedmont_p(E, b, 0.0375 * b * (1 - 1e-12)), 0.00811202840151955 * E * b * b, 2e-3 * E * b * b * 0.0081);
}

// ---- The criterion routine on a pile -------------------------------------------------------------

TEST(Piedmont_Routine, Moduli_From_The_SPT_Value) {
  Lay_Out_One_Layer(12);
  Soil_Property_Profile.FieldTestCode[1] = 1;
  Set_Column(Soil_Property_Profile.SPTBlowcount, {10, 10});
  Set_Deflections(0.5);
  Compute_PY_All_Layers(2);
  // E = 220, b = 24: 0.001 b = 0.024 < 0.5 < 0.0375 b = 0.9.
  EXPECT_NEAR(Node_Arrays.EsNode[5], 220.0 * 24.0 * (1.0 - 0.21624703162973105 * std::log(500.0 / 24.0)), 1e-9);
  Set_Deflections(0.0);
  Compute_PY_All_Layers(2);
  EXPECT_NEAR(Node_Arrays.EsNode[5], 220.0 * 24.0, 1e-9);
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Piedmont(a); }, layer, 120.0);
  EXPECT_EQ(Count_PY_Rows(c.report), 17);
  EXPECT_TRUE(Contains(c.report, Value_Line("Type of Field Test", "Standard Penetration Test")));
  EXPECT_TRUE(Contains(c.report, PY_Row(0.024, 0.001 * 220 * 24 * 24))) << c.report;
  EXPECT_TRUE(Contains(c.plot, "Line 8(17): y(in), p(lb/in), for Piedmont residual soil\n"));
}

}  // namespace

namespace {

// SPT N60 = 10: E = 220 pci, Es = E b = 5280 lb/in^2 on the linear start of the curve.
TEST(Piedmont_Whole_Run, Small_Load_Follows_The_Constant_Initial_Modulus) {
  std::string log;
  const double y = Run_Head_Deflection("1\n12 0.0 90.0\n60 1 10 0 0 0\n60 1 10 0 0 0\n", 1000.0, &log);
  const double expected = Head_Deflection_Constant_Modulus(1000.0, 5280.0);
  EXPECT_NEAR(y, expected, 0.01 * expected) << log;
}

}  // namespace
