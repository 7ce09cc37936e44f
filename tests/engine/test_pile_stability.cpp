// Inertia of the secant stiffness of the pile under axial thrust: the thrusts at which it loses
// positive definiteness against the critical loads of beam-columns known in closed form.
//
// Free-standing column of free length L clamped at its base (a very stiff subgrade): the critical
// thrusts are (2j - 1)^2 pi^2 EI / (4 L^2), j = 1, 2, ...; between the j-th and the (j+1)-th the
// stiffness has j negative pivots.
//
// Semi-infinite beam-column EI y'''' + P y'' + k y = 0 (k the soil modulus per unit length), written
// with beta^4 = k / (4 EI): a homogeneous solution that decays with depth is Re(C e^(r x)) with
// r = -a + i b, a^2 = beta^2 - P / (4 EI), b^2 = beta^2 + P / (4 EI). It satisfies two homogeneous head
// conditions for some C != 0 only at the critical thrust:
//   free head (M = EI y'' = 0, V = EI y''' + P y' = 0): Im(r + P / (EI r)) = 0, i.e. P = sqrt(k EI);
//   head fixed against rotation, pinned or clamped (y' = 0 or y = 0 with one of y'' = 0, y' = 0):
//   these need r^2 or r real, a = 0, i.e. P = 2 sqrt(k EI), the buckling load of the infinite beam.
// The free tip of a long pile is a free end too: for the head conditions above the tip must stand in
// stiffer soil, or it buckles first at sqrt(k EI).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/solver.h"
#include "engine/state/codes.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "elastic_test_pile.h"

namespace {

using namespace tavri;
using namespace tavri_test;

constexpr double Pi = 3.141592653589793;

// Smallest thrust at which the stiffness has more than `pivots` negative pivots, by bisection.
double Critical_Thrust(int32_t pivots, double upper) {
  double lo = 0.0, hi = upper;
  EXPECT_GT(fn_Negative_Stiffness_Pivots(hi), pivots);
  for (int k = 0; k < 80; ++k) {
    const double mid = 0.5 * (lo + hi);
    (fn_Negative_Stiffness_Pivots(mid) > pivots ? hi : lo) = mid;
  }
  return hi;
}

// A free-standing column: free length 300 in above a subgrade so stiff that it clamps the column at
// the ground surface, 2 in node spacing.
void Set_Up_Column(double ei, int32_t head_type) {
  Elastic_Test_Pile p;
  p.increments = 200;
  p.length = 400.0;
  p.ei = ei;
  p.k = 1.0e14;
  Set_Up_Elastic_Pile_Nodes(p);
  for (int32_t i = 1; i <= p.N(); ++i)
    if (Node_Arrays.XNode[i] < 300.0) Node_Arrays.EsNode[i] = 0.0;
  Pile_End_Conditions.i_HeadLoadType = head_type;
}

TEST(Pile_Stability, Free_Standing_Column_Loses_One_Mode_At_Each_Euler_Load) {
  const double ei = 1.0e10, L = 300.0;
  Set_Up_Column(ei, i_Head_Shear_Moment);
  const double p1 = Pi * Pi * ei / (4.0 * L * L);
  // The stiff subgrade clamps the column between the ground node and the node below it, so the
  // column acts about half a node spacing longer: (300 / 301)^2 = 0.9934.
  EXPECT_NEAR(Critical_Thrust(0, 3.0 * p1) / p1, 1.0, 0.01);
  EXPECT_NEAR(Critical_Thrust(1, 12.0 * p1) / (9.0 * p1), 1.0, 0.01);
  EXPECT_NEAR(Critical_Thrust(2, 30.0 * p1) / (25.0 * p1), 1.0, 0.01);
  // Every pivot positive without thrust and under tension.
  EXPECT_EQ(fn_Negative_Stiffness_Pivots(0.0), 0);
  EXPECT_EQ(fn_Negative_Stiffness_Pivots(-5.0 * p1), 0);
}

TEST(Pile_Stability, Head_Restraint_Against_Rotation_Raises_The_Critical_Thrust_Of_The_Column) {
  // Column clamped at the base and guided at the head (slope held, free to sway): P = pi^2 EI / L^2,
  // four times the free-headed column. A rotational restraint lies between the two.
  const double ei = 1.0e10, L = 300.0;
  const double p1 = Pi * Pi * ei / (4.0 * L * L);
  Set_Up_Column(ei, i_Head_Shear_Slope);
  const double guided = Critical_Thrust(0, 8.0 * p1);
  EXPECT_NEAR(guided / (4.0 * p1), 1.0, 0.01);
  Set_Up_Column(ei, i_Head_Shear_Rot_Stiffness);
  Pile_End_Conditions.HeadRotStiffness = 0.0;
  EXPECT_NEAR(Critical_Thrust(0, 8.0 * p1) / p1, 1.0, 0.01);
  Pile_End_Conditions.HeadRotStiffness = 4.0 * ei / L;  // a restraint as stiff as the column's own
  const double restrained = Critical_Thrust(0, 8.0 * p1);
  EXPECT_GT(restrained, 1.1 * p1);
  EXPECT_LT(restrained, 0.9 * guided);
}

// Column clamped at the base x = L and free to sway at the head x = 0 (no head shear), its head
// restrained against rotation by a spring R. With k^2 = P / EI the deflection solves
// y'''' + k^2 y'' = 0, y = A + B x + C cos kx + D sin kx. The variation of the energy
//   1/2 int EI y''^2 dx + 1/2 R y'(0)^2 - 1/2 P int y'^2 dx
// gives the head conditions EI y''' + P y' = 0 (no shear) and EI y'' = R y' (the spring's moment):
//   no shear:  EI k^2 B = 0, so B = 0;
//   spring:    -EI k^2 C = R k D, so D = -(EI k / R) C;
// and at the base y'(L) = 0: -C k sin kL + D k cos kL = 0, so with rho = R L / EI and u = kL
//   rho sin u + u cos u = 0,
// whose first root lies between pi/2 (R = 0: the free-headed cantilever) and pi (R infinite: the
// guided column). The critical thrust is P = u^2 EI / L^2. The root is found by bisection: the left
// side is rho > 0 at pi/2 and -pi < 0 at pi.
double Restrained_Cantilever_Root(double rho) {
  double lo = 0.5 * Pi, hi = Pi;
  for (int k = 0; k < 100; ++k) {
    const double mid = 0.5 * (lo + hi);
    (rho * std::sin(mid) + mid * std::cos(mid) > 0.0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

TEST(Pile_Stability, Rotational_Restraint_Of_The_Head_Gives_The_Critical_Thrust_Of_The_Restrained_Column) {
  // The root at the limits and at a value worked by hand: rho = 1 gives tan u = -u, u = 2.0288.
  EXPECT_NEAR(Restrained_Cantilever_Root(1.0e-12), 0.5 * Pi, 1e-9);
  EXPECT_NEAR(Restrained_Cantilever_Root(1.0e12), Pi, 1e-9);
  EXPECT_NEAR(Restrained_Cantilever_Root(1.0), 2.028758, 1e-6);

  // The stiff subgrade clamps the column between the ground node and the node below it: the column
  // acts half a node spacing longer than its free length (see the free-headed column above).
  const double ei = 1.0e10, h = 2.0, L = 300.0 + 0.5 * h;
  // From a soft restraint (a tenth of the column's own EI / L) to a stiff one (20 EI / L). The mesh of
  // 150 increments over the free length is within 0.01 % of these roots; halving the restraint would
  // lower the critical thrusts by 3.6 % to 21 %.
  for (double rho : {0.1, 0.5, 1.0, 4.0, 20.0}) {
    SCOPED_TRACE(rho);
    Set_Up_Column(ei, i_Head_Shear_Rot_Stiffness);
    Pile_End_Conditions.HeadRotStiffness = rho * ei / L;
    const double u = Restrained_Cantilever_Root(rho);
    const double p_cr = u * u * ei / (L * L);
    EXPECT_NEAR(Critical_Thrust(0, 8.0 * p_cr) / p_cr, 1.0, 0.001);
  }
}

TEST(Pile_Stability, Long_Pile_In_Constant_Subgrade_Buckles_At_The_Semi_Infinite_Beam_Column_Load) {
  struct Head_Case {
    const char* name;
    int32_t head_type;
    double factor;  // critical thrust / sqrt(k EI)
  };
  const Head_Case cases[] = {
      {"free head", i_Head_Shear_Moment, 1.0},
      {"head held against rotation", i_Head_Shear_Slope, 2.0},
      {"pinned head", i_Head_Deflection_Moment, 2.0},
      {"clamped head", i_Head_Deflection_Slope, 2.0},
  };
  Elastic_Test_Pile p;
  p.ei = 1.0e10;
  p.k = 1000.0;
  p.increments = 500;
  p.length = 60.0 / p.Beta();  // beta L = 60: long against the decay length and the buckling wave
  const double p_cr = std::sqrt(p.k * p.ei);
  for (const Head_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set_Up_Elastic_Pile_Nodes(p);
    // The lowest third in soil 100 times stiffer: its free end buckles only at 10 sqrt(k EI).
    for (int32_t i = 1; i <= p.N(); ++i)
      if (Node_Arrays.XNode[i] > 2.0 * p.length / 3.0) Node_Arrays.EsNode[i] = 100.0 * p.k;
    Pile_End_Conditions.i_HeadLoadType = c.head_type;
    EXPECT_NEAR(Critical_Thrust(0, 3.0 * p_cr) / (c.factor * p_cr), 1.0, 0.01);
  }
}

TEST(Pile_Stability, Only_Compression_That_Adds_A_Negative_Pivot_Exceeds_The_Buckling_Load) {
  const double ei = 1.0e10, L = 300.0;
  const double p1 = Pi * Pi * ei / (4.0 * L * L);
  Set_Up_Column(ei, i_Head_Shear_Moment);
  for (double factor : {-2.0, 0.0, 0.5, 0.95}) {
    Pile_End_Conditions.AxialLoad = factor * p1;
    EXPECT_FALSE(fn_Thrust_Exceeds_Buckling_Load()) << factor;
  }
  for (double factor : {1.05, 5.0, 8.6, 20.0}) {
    Pile_End_Conditions.AxialLoad = factor * p1;
    EXPECT_TRUE(fn_Thrust_Exceeds_Buckling_Load()) << factor;
  }
  // A negative rotational restraint makes the pile indefinite without any thrust: that is no buckling.
  Set_Up_Column(ei, i_Head_Shear_Rot_Stiffness);
  Pile_End_Conditions.HeadRotStiffness = 2.0 * ei * -0.6 / 2.0;  // t = h R / (2 EI) = -0.6
  ASSERT_GT(fn_Negative_Stiffness_Pivots(0.0), 0);
  Pile_End_Conditions.AxialLoad = 0.1 * p1;
  EXPECT_FALSE(fn_Thrust_Exceeds_Buckling_Load());
}

TEST(Pile_Stability, Tip_Springs_Stiffen_A_Short_Pile) {
  // A 300 in column standing on nothing but a tip shear spring and a tip moment spring: with a very
  // stiff rotational spring and a very stiff shear spring the tip is clamped.
  const double ei = 1.0e10, L = 300.0;
  const double p1 = Pi * Pi * ei / (4.0 * L * L);
  Elastic_Test_Pile p;
  p.increments = 150;
  p.length = L;
  p.ei = ei;
  p.k = 0.0;
  Set_Up_Elastic_Pile_Nodes(p);
  Pile_End_Conditions.i_HeadLoadType = i_Head_Shear_Moment;
  const int32_t n = p.N();
  EXPECT_GT(fn_Negative_Stiffness_Pivots(0.1 * p1), 0);  // a column without support
  Option_Flags.UseTipShear = true;
  Option_Flags.UseTipMoment = true;
  Node_Arrays.YNode[n] = 0.01;
  Node_Arrays.YNode[n - 1] = 0.02;  // tip rotation -0.01 / h
  Pile_End_Conditions.TipShear = 0.01 * 1.0e12;
  Pile_End_Conditions.TipMoment = (0.01 / p.H()) * 1.0e16;  // opposes the rotation
  EXPECT_NEAR(Critical_Thrust(0, 3.0 * p1) / p1, 1.0, 0.01);
}

}  // namespace
